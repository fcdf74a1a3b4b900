// The OK/cancel window answers through App's dialog channel. It starts on
// Cancel: closing it answers Cancel even when an earlier question
// left true in fGlobalBoolean (the fault this guards against: a close ran no
// button and handed back the previous answer). Return presses the default
// button the channel names, and none when it names neither; Escape presses
// none, as neither button is the cancel button. Every window here
// is answered from a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <ostream>

#include "app/App.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/ModalGuard.h"
#include "windows/okcancel/winOKCancel.h"

#include "app/gui/TextFit.h"

using testing_qt::OnNextModal;
using testing_qt::PressKey;

namespace {

// Asks questions through App's global fields and answers them from inside the modal loop. For each
// row of the case table the test fills those fields, queues a callback for the next modal window
// and calls Ask(), which returns once the window has closed. The callback performs one act and
// notes what it saw in local variables, which are checked afterwards. The other tests build
// winOKCancel directly, without Ask(), and check its texts, geometry, growth and icon.
enum class Act { Return, Space, Escape, Close, ClickOK, ClickCancel };

// One row of the table: the first three fields set up the question, the last two are what is
// expected of it.
struct AskCase {
    // 1 names OK and 2 names Cancel; the rows with 0 and 3 stand for values that name neither.
    int32_t defaultButton;
    Act act;
    bool earlierAnswer;  // what an earlier question left in the channel
    bool answer;
    // False where the key presses no button, so the window is still open after the act.
    bool closesOnAct;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AskCase. The act prints as its number in the enum.
void PrintTo(const AskCase& c, std::ostream* os) {
    *os << "default " << c.defaultButton << " act " << static_cast<int>(c.act) << " earlier " << c.earlierAnswer;
}

class OKCancelAnswers : public ::testing::TestWithParam<AskCase> {};

TEST_P(OKCancelAnswers, AnswerFollowsTheButtonAndDefaultsToCancel) {
    const AskCase& c = GetParam();
    App& app = App::Get();
    app.sGlobalMessage = "Replace the existing file?";
    app.iGlobalInteger = c.defaultButton;
    app.sGlobalWindowTitle = "Save";
    app.fGlobalBoolean = c.earlierAnswer;
    bool stillOpen = false;
    bool okDefault = false, cancelDefault = false;
    int guards = 0;
    // Queued before Ask(), which does not return while the window is open. The locals captured by
    // reference outlive the callback because Ask() runs in this same function.
    OnNextModal([&](QWidget* modal) {
        auto* w = qobject_cast<winOKCancel*>(modal);
        ASSERT_NE(w, nullptr);
        guards = platform::qt::ModalGuard::Count();
        // Read before the act, while the window is sure to be open.
        okDefault = w->pbOK->isDefault();
        cancelDefault = w->pbCancel->isDefault();
        switch (c.act) {
            case Act::Return: PressKey(w, Qt::Key_Return); break;
            case Act::Space: PressKey(w, Qt::Key_Space); break;
            case Act::Escape: PressKey(w, Qt::Key_Escape); break;
            case Act::Close: w->close(); break;
            case Act::ClickOK: w->pbOK->click(); break;
            case Act::ClickCancel: w->pbCancel->click(); break;
        }
        // Read before the fallback close, which would hide the difference. With {0, Return}
        // nothing is pressed, so stillOpen is true; the close then ends Ask() with Cancel, and
        // without it the test would hang.
        stillOpen = w->isVisible();
        if (stillOpen) w->close();
    });
    EXPECT_EQ(winOKCancel::Ask(), c.answer);
    // The answer has to stand in the channel as well as in the return value.
    EXPECT_EQ(app.fGlobalBoolean, c.answer);
    EXPECT_EQ(stillOpen, !c.closesOnAct);
    EXPECT_EQ(okDefault, c.defaultButton == 1);
    EXPECT_EQ(cancelDefault, c.defaultButton == 2);
    EXPECT_GE(guards, 1) << "shown under a modal guard";
}

// In every row the earlier answer is the opposite of the expected one, so a leftover value cannot
// pass for a right answer; keep this when adding rows. The Space row expects Cancel although OK is
// the default, so Space does not follow the default button.
const AskCase kCases[] = {
    {2, Act::Return, true, false, true},   {1, Act::Return, false, true, true},
    {0, Act::Return, true, false, false},  {3, Act::Return, true, false, false},
    {1, Act::Close, true, false, true},    {2, Act::Close, true, false, true},
    {1, Act::Escape, true, false, false},   {1, Act::Space, true, false, true},
    {2, Act::ClickOK, false, true, true},  {1, Act::ClickCancel, true, false, true},
    {0, Act::ClickOK, false, true, true},
};

// Names must be unique within the suite and hold only letters, digits and underscores; the first
// row becomes default2_Return_afterTrue. Rows that differ only in their expected results would get
// the same name.
std::string caseName(const ::testing::TestParamInfo<AskCase>& info) {
    // Indexed by the value of Act, so the order has to match the enum and a new act needs its name
    // here.
    static const char* const acts[] = {"Return", "Space", "Escape", "Close", "ClickOK", "ClickCancel"};
    return "default" + std::to_string(info.param.defaultButton) + "_" + acts[static_cast<int>(info.param.act)] +
           (info.param.earlierAnswer ? "_afterTrue" : "_afterFalse");
}

INSTANTIATE_TEST_SUITE_P(winOKCancel, OKCancelAnswers, ::testing::ValuesIn(kCases), caseName);

TEST(winOKCancel, OpensFromTheChannel) {
    App& app = App::Get();
    // The channel separates lines with a carriage return, which the label is expected to show as a
    // line feed.
    app.sGlobalMessage = "Restore the generic design?\rThe current one is lost.";
    app.iGlobalInteger = 2;
    app.sGlobalWindowTitle = "Generic design";
    app.fGlobalBoolean = true;
    winOKCancel w;
    EXPECT_FALSE(app.fGlobalBoolean) << "the answer starts on Cancel";
    EXPECT_EQ(w.windowTitle(), "Generic design");
    EXPECT_EQ(w.stMessage->text(), "Restore the generic design?\nThe current one is lost.");
    EXPECT_EQ(w.Body()->size(), QSize(400, 250)) << "the content below the menu bar";
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    // Both buttons share one row and size: Cancel ends at 229 + 69 = 298, 12 pixels before OK
    // begins at 310.
    EXPECT_EQ(w.pbOK->geometry(), QRect(310, 197, 69, 20));
    EXPECT_EQ(w.pbCancel->geometry(), QRect(229, 197, 69, 20));
    EXPECT_EQ(w.stMessage->geometry(), QRect(95, 45, 280, 130));
    EXPECT_EQ(w.cnCaution->geometry(), QRect(15, 14, 55, 49));
    EXPECT_EQ(w.pbOK->text(), "OK");
    EXPECT_EQ(w.pbCancel->text(), "Cancel");
    EXPECT_TRUE(w.stMessage->font().bold());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(winOKCancel, EmptyTitleReplacesTheLayoutTitle) {
    App::Get().sGlobalWindowTitle.clear();
    winOKCancel w;
    EXPECT_EQ(w.windowTitle(), "");
}

TEST(winOKCancel, ALongMessageWrapsAndTheWindowGrowsToShowItWhole) {
    // The label kept its height and a long question ended mid-sentence.
    std::string message;
    // Forty sentences of 51 characters make 2040, far more than the label's usual 130 pixels of
    // height can show.
    for (int i = 0; i < 40; ++i) message += "The deck height at this location is already given. ";
    App::Get().sGlobalMessage = message;
    App::Get().iGlobalInteger = 1;
    winOKCancel w;
    w.show();
    EXPECT_TRUE(w.stMessage->wordWrap());
    EXPECT_EQ(w.stMessage->width(), 280);
    EXPECT_GT(w.stMessage->height(), 130);
    EXPECT_TRUE(testsupport::TextsThatDoNotFit(&w).empty());
    EXPECT_EQ(w.width(), 400);
    // 250 - 130 = 120 pixels surround the label, and that must stay the same: a label 400 high
    // needs a body of 520.
    EXPECT_EQ(w.Body()->height() - w.stMessage->height(), 250 - 130) << "the window grows by what the label grows";
    EXPECT_GE(w.pbOK->y(), w.stMessage->geometry().bottom());
    EXPECT_EQ(w.pbOK->y(), w.pbCancel->y());
    w.close();
}

TEST(winOKCancel, CautionIconIsDrawnAtTheCanvasCorner) {
    App::Get().sGlobalMessage = "?";
    winOKCancel w;
    w.show();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isVisible(); }));
    const QImage& picture = w.cnCaution->Picture();
    const QColor background = w.palette().color(QPalette::Window);
    // One pixel that differs from the background within the first 32 by 32 is enough; both loops
    // test the flag so that the search ends there.
    bool iconNearCorner = false;
    for (int y = 0; y < 32 && !iconNearCorner; ++y)
        for (int x = 0; x < 32 && !iconNearCorner; ++x)
            if (picture.pixelColor(x, y) != background) iconNearCorner = true;
    EXPECT_TRUE(iconNearCorner);
    // The last pixel of the 55 by 49 canvas.
    EXPECT_EQ(picture.pixelColor(54, 48), background) << "beyond the icon the window's background shows";
    w.close();
}

}  // namespace
