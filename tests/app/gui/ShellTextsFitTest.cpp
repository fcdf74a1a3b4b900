// Every message, question and label of the shell fits its box at the default
// font. The second-chance question of File > Open ended in "Would you like a"
// because its window kept the height it has for a short question.
#include <QLabel>
#include <memory>

#include "ShellFixture.h"
#include "TextFit.h"
#include "app/Pref.h"
#include "app/gui/ShellWindow.h"
#include "platform/qt/QtServices.h"
#include "support/AppWindow.h"
#include "windows/about/winAbout.h"
#include "windows/okcancel/winOKCancel.h"
#include "windows/preferences/winPref.h"
#include "windows/save/winSave.h"
#include "windows/welcome/winWelcome.h"
#include "windows/yesno/WinYesNo.h"

namespace {

using platform::qt::SingleInstance;
using testsupport::TextsThatDoNotFit;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

}  // namespace

class ShellTextsFit : public ShellFixture {
protected:
    static void Channel(const std::string& message, const std::string& title) {
        App::Get().sGlobalMessage = message;
        App::Get().iGlobalInteger = 2;
        App::Get().sGlobalWindowTitle = title;
    }
};

TEST_F(ShellTextsFit, EveryQuestionOfTheShellFitsItsWindow) {
    const std::pair<std::string, std::string> questions[] = {
        {AppGui::kQuitQuestion, AppGui::kQuitTitle},
        {AppGui::SecondChanceQuestion(), AppGui::kSecondChanceTitle},
        {AppGui::kRestoreQuestion, AppGui::kRestoreTitle},
        {winSave::kReplaceQuestion, winSave::kReplaceTitle},
        {AppGui::SaveChangesQuestion("Excalibur020508_1345", "opening another design"), AppGui::kSaveChangesTitle},
        // A question far longer than any of ours still shows whole.
        {"A question with many words that wrap over a good many lines of the window, more than the box "
             "was laid out for, and then a few more words so that it needs more than twice the room of a short "
             "one. The end of the question is here.",
         "Long"},
    };
    for (const auto& [message, title] : questions) {
        Channel(message, title);
        WinYesNo yesNo;
        EXPECT_EQ(joined(TextsThatDoNotFit(&yesNo)), "") << message;
        EXPECT_EQ(yesNo.stMessage->text(), platform::qt::QtServices::DialogText(message));
        // The buttons stay below the text.
        EXPECT_GE(yesNo.pbYes->y(), yesNo.stMessage->geometry().bottom()) << message;
        EXPECT_LE(yesNo.pbYes->geometry().bottom(), yesNo.Body()->height()) << message;
        winOKCancel okCancel;
        EXPECT_EQ(joined(TextsThatDoNotFit(&okCancel)), "") << message;
        EXPECT_GE(okCancel.pbOK->y(), okCancel.stMessage->geometry().bottom()) << message;
        EXPECT_LE(okCancel.pbOK->geometry().bottom(), okCancel.Body()->height()) << message;
    }
    // A short question keeps the layout's size below its menu bar.
    Channel(AppGui::kQuitQuestion, AppGui::kQuitTitle);
    WinYesNo shortOne;
    EXPECT_EQ(shortOne.Body()->size(), QSize(400, 250));
}

TEST_F(ShellTextsFit, TheShellWindowsShowEveryTextWhole) {
    for (int32_t unit : {0, 1, 2}) {
        App::Get().Prefer->Imperial = unit;
        // Each shown, as a command shows it, so that closing all closes it again.
        for (QWidget* w : std::initializer_list<QWidget*>{&SingleInstance<winWelcome>::Get(), &SingleInstance<winAbout>::Get(),
                                                          &AppWindow<winPref>()}) {
            w->show();
            EXPECT_EQ(joined(TextsThatDoNotFit(w)), "") << w->objectName().toStdString() << " " << unit;
            w->close();
        }
        winSave save(*App::Get().Oskra);
        EXPECT_EQ(joined(TextsThatDoNotFit(&save)), "") << unit;
        CloseAll();
    }
}

TEST_F(ShellTextsFit, TheCheckFindsATextThatIsCutOff) {
    // The check itself: a label, a wrapped label and a check box too small for their texts.
    QWidget window;
    auto* label = new QLabel(QStringLiteral("0.082 ft^2"), &window);
    label->setObjectName(QStringLiteral("echo"));
    label->setGeometry(0, 0, 20, 20);
    auto* wrapped = new QLabel(QString::fromStdString(AppGui::SecondChanceQuestion()), &window);
    wrapped->setObjectName(QStringLiteral("question"));
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 30, 280, 40);
    auto* box = new QCheckBox(QStringLiteral("Manually Select Location"), &window);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(0, 80, 60, 20);
    const auto misfits = TextsThatDoNotFit(&window);
    ASSERT_EQ(misfits.size(), 3u) << joined(misfits);
    EXPECT_EQ(misfits[0].rfind("echo: ", 0), 0u);
    EXPECT_EQ(misfits[1].rfind("question: ", 0), 0u);
    EXPECT_EQ(misfits[2].rfind("box: ", 0), 0u);
    // Room enough, and nothing is reported.
    label->resize(200, 20);
    wrapped->resize(280, 400);
    box->resize(400, 20);
    EXPECT_EQ(joined(TextsThatDoNotFit(&window)), "");
}

TEST_F(ShellTextsFit, TheCheckFindsALabelMadeSmallerForATextItNoLongerHolds) {
    testsupport::LabelFontWatch watch;
    QWidget window;
    auto label = [&](const char* name, const char* text, int width) {
        auto* l = new QLabel(QString::fromLatin1(text), &window);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(0, 0, width, 22);
        l->setFont(ShellWindow::LayoutFont(13));
        return l;
    };
    // Shrunk to fit its placeholder, then given its value.
    QLabel* readout = label("readout", "Maximum Difference:", 60);
    readout->setFont(ShellWindow::LayoutFont(9));
    readout->setText(QStringLiteral("4.8 cm"));
    // A caption shrunk to fit the text it keeps, and a readout that kept its size.
    label("caption", "Maximum Difference:", 60)->setFont(ShellWindow::LayoutFont(9));
    label("kept", "Maximum Difference:", 60)->setText(QStringLiteral("4.8 cm"));
    // One made larger again once it held its value.
    QLabel* grown = label("grown", "Maximum Difference:", 60);
    grown->setFont(ShellWindow::LayoutFont(9));
    grown->setText(QStringLiteral("4.8 cm"));
    grown->setFont(ShellWindow::LayoutFont(13));
    const auto misfits = watch.FittedToAnotherText(&window);
    ASSERT_EQ(misfits.size(), 1u) << joined(misfits);
    EXPECT_EQ(misfits[0], "readout: \"4.8 cm\" at 9 px, made smaller from 13 px for \"Maximum Difference:\"");
}
