// What the window manager is handed for each question window: its buttons in
// the title bar, its size limits, and what Escape does. The yes/no question was
// fixed at its opening size with a close box only, and Escape answered No; the
// save dialog had no minimise button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/gui/ShellFixture.h"
#include "app/gui/QuestionWindow.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "windows/okcancel/winOKCancel.h"
#include "windows/save/winSave.h"
#include "windows/yesno/WinYesNo.h"

namespace {

struct FrameCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    bool close, minimise, maximise;
    // The content's limits, the menu bar not counted; equal when not resizable.
    QSize minimum, maximum;
    bool escapeCloses;
};

int barHeight(QDialog& w) {
    auto* q = qobject_cast<QuestionWindow*>(&w);
    return q ? q->Bar()->sizeHint().height() : 0;
}

const FrameCase kFrames[] = {
    {"YesNo", [] { return std::make_unique<WinYesNo>(); }, true, true, true, QSize(64, 64), QSize(32000, 32000),
     false},
    {"OKCancel", [] { return std::make_unique<winOKCancel>(); }, true, true, false, QSize(400, 250),
     QSize(400, 250), false},
    {"Save", [] { return std::make_unique<winSave>(*App::Get().Oskra); }, false, true, false, QSize(655, 474),
     QSize(655, 474), true},
};

class QuestionFrame : public ShellFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        App& app = App::Get();
        app.sGlobalMessage = "Do you really want to quit StrakeonPro?";
        app.sGlobalWindowTitle = "Confirm Quit";
        app.iGlobalInteger = 2;
    }
};

TEST_P(QuestionFrame, HandsTheWindowManagerItsButtonsAndSizeLimits) {
    const FrameCase& c = GetParam();
    std::unique_ptr<QDialog> w = c.make();
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the buttons are the ones named, no more";
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
    w->show();
    const int bar = barHeight(*w);
    EXPECT_EQ(w->minimumSize(), c.minimum + QSize(0, bar));
    EXPECT_EQ(w->maximumSize(), c.maximum + QSize(0, bar));
    w->close();
}

TEST_P(QuestionFrame, EscapeClosesOnlyTheSaveDialog) {
    const FrameCase& c = GetParam();
    std::unique_ptr<QDialog> w = c.make();
    // Each question starts on its safe answer; the other one, set here, is what
    // an Escape that answered would overwrite.
    App::Get().fGlobalBoolean = true;
    w->show();
    testing_qt::PressKey(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->isVisible(), !c.escapeCloses);
    if (qobject_cast<QuestionWindow*>(w.get())) {
        EXPECT_TRUE(App::Get().fGlobalBoolean) << "Escape answers nothing";
    }
    w->close();
}

INSTANTIATE_TEST_SUITE_P(QuestionWindows, QuestionFrame, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// The yes/no question opens at its layout's size and takes any size within its
// limits, and no control moves: none is anchored to the right or bottom edge.
TEST(YesNoFrame, TheYesNoQuestionResizesWithItsControlsInPlace) {
    App::Get().sGlobalMessage = "Save the design first?";
    App::Get().iGlobalInteger = 2;
    WinYesNo w;
    w.show();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isVisible(); }));
    const int bar = w.Bar()->sizeHint().height();
    EXPECT_EQ(w.size(), QSize(400, 250 + bar));
    EXPECT_EQ(w.Body()->size(), QSize(400, 250));
    for (const QSize asked : {QSize(1200, 900), QSize(64, 64 + bar), QSize(30, 20), QSize(2400, 1600)}) {
        w.resize(asked);
        testing_qt::ProcessPostedEvents();
        EXPECT_EQ(w.size(), asked.expandedTo(QSize(64, 64 + bar)).boundedTo(QSize(32000, 32000 + bar)))
            << asked.width() << " x " << asked.height();
        EXPECT_EQ(w.pbYes->geometry(), QRect(310, 197, 69, 20));
        EXPECT_EQ(w.pbNo->geometry(), QRect(229, 197, 69, 20));
        EXPECT_EQ(w.stMessage->geometry(), QRect(95, 45, 280, 130));
        EXPECT_EQ(w.cnCaution->geometry(), QRect(15, 14, 55, 49));
    }
    w.close();
}

// A message too long for the text area still grows the window that opens, and
// the grown size is still only the opening size.
TEST(YesNoFrame, ALongYesNoQuestionOpensTallerAndStillResizes) {
    std::string longMessage;
    for (int i = 0; i < 30; ++i) longMessage += "A line of the question that wraps. ";
    App::Get().sGlobalMessage = longMessage;
    App::Get().iGlobalInteger = 2;
    WinYesNo w;
    w.show();
    const int bar = w.Bar()->sizeHint().height();
    EXPECT_GT(w.Body()->height(), 250);
    EXPECT_EQ(w.height(), w.Body()->height() + bar);
    EXPECT_GE(w.stMessage->height(), w.stMessage->heightForWidth(w.stMessage->width())) << "no line cut";
    EXPECT_LT(w.stMessage->geometry().bottom(), w.pbNo->y());
    EXPECT_EQ(w.minimumSize(), QSize(64, 64 + bar));
    w.close();
}

}  // namespace
