// The yes/no question window: what it shows, its default button, and that
// every way out but Yes answers No; Escape is no way out.
#include "windows/yesno/WinYesNo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "model/curves/GeneralMethods.h"
#include "platform/qt/EventLoop.h"

namespace {

void ask(int32_t defaultButton, const std::string& message = "Save it?", const std::string& title = "Question") {
    App& app = App::Get();
    app.sGlobalMessage = message;
    app.iGlobalInteger = defaultButton;
    app.sGlobalWindowTitle = title;
}

void pressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(WinYesNoTest, ShowsTheChannelsMessageTitleAndDefaultButton) {
    ask(2, "Do you really want to quit StrakeonPro?", "Confirm Quit");
    WinYesNo window;
    EXPECT_EQ(window.windowTitle(), "Confirm Quit");
    EXPECT_EQ(window.stMessage->text(), "Do you really want to quit StrakeonPro?");
    EXPECT_TRUE(window.pbNo->isDefault());
    EXPECT_FALSE(window.pbYes->isDefault());
    EXPECT_EQ(window.pbNo->geometry(), QRect(229, 197, 69, 20));  // No stands left of Yes
    EXPECT_EQ(window.pbYes->geometry(), QRect(310, 197, 69, 20));
}

TEST(WinYesNoTest, ButtonsAnswer) {
    for (bool yes : {true, false}) {
        ask(1);
        testing_qt::OnNextModal([yes](QWidget* modal) {
            auto* w = qobject_cast<WinYesNo*>(modal);
            ASSERT_NE(w, nullptr);
            (yes ? w->pbYes : w->pbNo)->click();
        });
        EXPECT_EQ(WinYesNo::Ask(), yes);
        EXPECT_EQ(App::Get().fGlobalBoolean, yes);
    }
}

TEST(WinYesNoTest, ClosingTheWindowAnswersNoAfterAnEarlierYes) {
    // Before: a close left the previous question's answer in the channel.
    ask(1);
    testing_qt::OnNextModal([](QWidget* modal) { qobject_cast<WinYesNo*>(modal)->pbYes->click(); });
    ASSERT_TRUE(WinYesNo::Ask());
    ask(1);
    bool openAfterEscape = false;
    testing_qt::OnNextModal([&openAfterEscape](QWidget* modal) {
        // Neither button is the cancel button: Escape answers nothing.
        pressKey(modal, Qt::Key_Escape);
        openAfterEscape = modal->isVisible();
        modal->close();
    });
    EXPECT_FALSE(WinYesNo::Ask());
    EXPECT_TRUE(openAfterEscape);
}

TEST(WinYesNoTest, ReturnAnswersTheDefaultButtonAndNothingWithoutOne) {
    for (const auto& [defaultButton, answer] : {std::pair{1, true}, std::pair{2, false}}) {
        ask(defaultButton);
        testing_qt::OnNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Return); });
        EXPECT_EQ(WinYesNo::Ask(), answer) << defaultButton;
    }
    for (int32_t none : {0, 3, -1}) {
        ask(none);
        bool stillOpen = false;
        testing_qt::OnNextModal([&stillOpen](QWidget* modal) {
            auto* w = qobject_cast<WinYesNo*>(modal);
            pressKey(w, Qt::Key_Return);
            stillOpen = w->isVisible();
            w->pbYes->click();
        });
        EXPECT_TRUE(WinYesNo::Ask());
        EXPECT_TRUE(stillOpen) << none;
    }
}

TEST(WinYesNoTest, TwoQuestionsInARowShowTheirOwnTexts) {
    std::vector<std::string> seen;
    for (const char* title : {"First", "Second"}) {
        ask(2, std::string("Message of ") + title, title);
        testing_qt::OnNextModal([&seen](QWidget* modal) {
            auto* w = qobject_cast<WinYesNo*>(modal);
            seen.push_back(w->windowTitle().toStdString() + "|" + w->stMessage->text().toStdString());
            w->pbNo->click();
        });
        WinYesNo::Ask();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"First|Message of First", "Second|Message of Second"}));
}

TEST(WinYesNoTest, AReturnHeldSinceBeforeTheQuestionDoesNotAnswerIt) {
    // The window system repeats a held key as a release and a press at one
    // moment; the repeat of a Return that closed an earlier box answered Yes
    // before the question was seen. A Return pressed in the question answers it.
    for (const bool pressedAfresh : {false, true}) {
        ask(1);
        bool openAfterRepeats = false;
        testing_qt::OnNextModal([&](QWidget* modal) {
            auto* w = qobject_cast<WinYesNo*>(modal);
            for (const uint64_t time : {1040, 1080}) {
                testing_qt::SendWindowKey(w, QEvent::KeyRelease, Qt::Key_Return, time, true);
                testing_qt::SendWindowKey(w, QEvent::KeyPress, Qt::Key_Return, time, true);
            }
            openAfterRepeats = w->isVisible();
            if (!openAfterRepeats) return;
            if (pressedAfresh)
                testing_qt::SendWindowKey(w, QEvent::KeyPress, Qt::Key_Return, 1500);
            else
                w->pbNo->click();
        });
        EXPECT_EQ(WinYesNo::Ask(), pressedAfresh);
        EXPECT_TRUE(openAfterRepeats) << pressedAfresh;
    }
}
