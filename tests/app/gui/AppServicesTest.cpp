// The program's questions reach its own question windows through the services,
// and a closed question answers No or Cancel whatever was answered before.
#include "app/gui/AppServices.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "app/App.h"
#include "model/curves/GeneralMethods.h"
#include "platform/qt/EventLoop.h"
#include "windows/okcancel/winOKCancel.h"
#include "windows/yesno/WinYesNo.h"

// Installs a real AppServices and asks questions through GeneralMethods, so the whole path from
// the call to the window and back is exercised. A question blocks until its modal window closes,
// so the handler that clicks or closes it must be registered beforehand.
class AppServicesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::InstallServices(&services_); }
    // services_ is destroyed with the fixture after this, so its address must not stay installed.
    void TearDown() override { platform::InstallServices(nullptr); }
    AppServices services_;
};

TEST_F(AppServicesTest, YesNoQuestionsAreAskedInTheYesNoWindow) {
    std::string title;
    testing_qt::OnNextModal([&title](QWidget* modal) {
        auto* w = qobject_cast<WinYesNo*>(modal);
        ASSERT_NE(w, nullptr);
        // Copied out before the click, because the click ends the question and the window need not
        // outlive it.
        title = w->windowTitle().toStdString();
        w->pbYes->click();
    });
    EXPECT_TRUE(GeneralMethods::fYesNo("Do you really want to quit StrakeonPro?", 2, "Confirm Quit"));
    EXPECT_EQ(title, "Confirm Quit");
    testing_qt::OnNextModal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(GeneralMethods::fYesNo("Do you really want to quit StrakeonPro?", 2, "Confirm Quit"));
    // Closing must leave the shared flag false as well as the returned answer.
    EXPECT_FALSE(App::Get().fGlobalBoolean);
}

TEST_F(AppServicesTest, OKCancelQuestionsAreAskedInTheOKCancelWindow) {
    testing_qt::OnNextModal([](QWidget* modal) {
        auto* w = qobject_cast<winOKCancel*>(modal);
        ASSERT_NE(w, nullptr);
        // The click ends the modal question, which lets the fOKCancel call below return true.
        w->pbOK->click();
    });
    EXPECT_TRUE(GeneralMethods::fOKCancel("Are you sure that you wish to restore the Generic values?", 2,
                                          "Decide Whether to Restore Generic parameters"));
    testing_qt::OnNextModal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(GeneralMethods::fOKCancel("Are you sure that you wish to restore the Generic values?", 2,
                                           "Decide Whether to Restore Generic parameters"));
}
