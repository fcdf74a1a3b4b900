// A design saved and then edited back to the values its window opened on: the
// window's comparison stopped at the opening values, found nothing, and never
// asked whether the values differed from the file. Quit ended the program
// without a question and the file kept the edit. From one table over every
// window that tracks values, through the real save dialog; the positive case
// (saved and left alone) asks nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/gui/AppGui.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/Menu.h"
#include "model/design/Kayak.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/save/winSave.h"
#include "windows/sideview/winSideview.h"

namespace {

using platform::qt::SingleInstance;
using Answer = platform::Services::SaveAnswer;

struct TrackingCase {
    const char* name;
    std::function<DesignWindow*()> make;
    // A tracked value's field, a value to type that no order rule corrects, and
    // the value in the design.
    const char* field;
    const char* edit;
    std::function<int32_t(const Kayak&)> model;
};

template <class W>
DesignWindow* make() {
    return &AppWindow<W>();
}

const std::vector<TrackingCase>& TrackingWindows() {
    static const std::vector<TrackingCase> cases = {
        {"CurveOfAreas", make<winCurveArea>, "efAb", "120", [](const Kayak& k) { return k.CA->iAb; }},
        {"Plan", make<winBirdview>, "efPb", "120", [](const Kayak& k) { return k.BV->iPb; }},
        {"Side", make<winSideview>, "efSb", "120", [](const Kayak& k) { return k.SV->iSb; }},
    };
    return cases;
}

// The commands that would discard unsaved changes.
const char* const kCommands[] = {"FileQuit", "FileOpen", "ToolRestoreGeneric"};

class UnsavedAfterSave : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<TrackingCase> {
protected:
    void TearDown() override {
        AppGui::Get().QuitAction = nullptr;
        WindowFixture::TearDown();
    }

    // The window on a fresh generic design, with the field's text as opened.
    DesignWindow& Fresh(QLineEdit*& field, std::string& opened) {
        testing_windows::CloseAllWindows();
        App::Get().Open();
        K().XG->UpdateAllXS();
        DesignWindow* w = GetParam().make();
        testing_windows::ShowInFront(*w);
        field = w->findChild<QLineEdit*>(QString::fromLatin1(GetParam().field));
        opened = field ? field->text().toStdString() : std::string();
        return *w;
    }
    // Types into the field and leaves it, as a click elsewhere in the window would.
    static void EnterIn(DesignWindow& w, QLineEdit* field, const std::string& typed) {
        testing_windows::TypeInto(field, typed);
        w.setFocus(Qt::MouseFocusReason);
    }
    // File > Save as the person chooses it: the menu's pass, then the dialog,
    // where the name is typed and Save clicked. Whether the dialog was seen.
    static bool SaveAs(const std::string& name) {
        AppGui::Get().EnableMenuItems();
        bool seen = false;
        testing_qt::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<winSave*>(modal);
            if (!dialog) return;
            seen = true;
            dialog->efName->setText(QString::fromStdString(name));
            dialog->pbSave->click();
        });
        AppGui::Get().Dispatch("FileSave");
        return seen;
    }
    static bool SaveEnabled() { return Menu::Get().Item("FileSave")->isEnabled(); }
    std::vector<std::string> QuestionKinds() const {
        std::vector<std::string> kinds;
        for (const auto& q : services.questions) kinds.push_back(q.kind);
        return kinds;
    }
};

TEST_P(UnsavedAfterSave, EditedBackAfterASaveEveryDiscardingCommandAsks) {
    int32_t saves = 0;
    for (const char* command : kCommands) {
        for (bool editedBack : {true, false}) {
            SCOPED_TRACE(std::string(command) + (editedBack ? ", edited back" : ", left as saved"));
            QLineEdit* field = nullptr;
            std::string opened;
            DesignWindow& w = Fresh(field, opened);
            ASSERT_NE(field, nullptr);
            const int32_t openedValue = GetParam().model(K());
            EnterIn(w, field, GetParam().edit);
            ASSERT_NE(GetParam().model(K()), openedValue) << "the edit reaches the design";
            AppGui::Get().EnableMenuItems();
            ASSERT_TRUE(K().fDirty);
            ASSERT_TRUE(SaveEnabled());
            ASSERT_TRUE(SaveAs("Edited" + std::to_string(++saves)));
            ASSERT_FALSE(K().fDirty) << "saved";
            if (editedBack) {
                EnterIn(w, field, opened);
                ASSERT_EQ(GetParam().model(K()), openedValue);
            }
            AppGui::Get().EnableMenuItems();  // as opening the File menu does
            EXPECT_EQ(SaveEnabled(), editedBack) << "Save follows the difference from the file";
            EXPECT_TRUE(w.LocalChange) << "the window's own edit, counted from its opening";

            services.questions.clear();
            services.saveAnswers = {Answer::Cancel};
            services.answers.clear();  // the other questions answered No / Cancel
            AppGui::Get().Dispatch(command);
            const std::vector<std::string> kinds = QuestionKinds();
            if (editedBack) {
                EXPECT_EQ(kinds, std::vector<std::string>{"SaveChanges"}) << "asked, and Cancel stops the command";
                EXPECT_TRUE(K().fDirty);
                EXPECT_EQ(GetParam().model(K()), openedValue) << "Cancel keeps the design as it stands";
            } else {
                EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), "SaveChanges") == kinds.end())
                    << "nothing unsaved to ask about";
                EXPECT_FALSE(K().fDirty);
            }
        }
    }
}

TEST_P(UnsavedAfterSave, SavingAtTheQuitQuestionWritesTheValueTypedBack) {
    // The file kept the edit while the design held the opening value again.
    int32_t quits = 0;
    AppGui::Get().QuitAction = [&] { ++quits; };
    QLineEdit* field = nullptr;
    std::string opened;
    DesignWindow& w = Fresh(field, opened);
    ASSERT_NE(field, nullptr);
    const int32_t openedValue = GetParam().model(K());
    EnterIn(w, field, GetParam().edit);
    ASSERT_TRUE(SaveAs("Keeper"));
    EnterIn(w, field, opened);
    AppGui::Get().EnableMenuItems();

    services.questions.clear();
    services.saveAnswers = {Answer::Save};
    services.answers = {true};  // replace the file saved before
    bool dialogSeen = false;
    testing_qt::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<winSave*>(modal);
        if (!dialog) return;
        dialogSeen = true;
        dialog->efName->setText(QStringLiteral("Keeper"));
        dialog->pbSave->click();
    });
    AppGui::Get().Dispatch("FileQuit");
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(K().fDirty);
    Kayak fromFile;
    ASSERT_TRUE(fromFile.OpenKayak(winSave::DesignsFolder() / "Keeper"));
    EXPECT_EQ(GetParam().model(fromFile), openedValue);
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, UnsavedAfterSave, ::testing::ValuesIn(TrackingWindows()),
                         [](const ::testing::TestParamInfo<TrackingCase>& info) { return info.param.name; });

}  // namespace
