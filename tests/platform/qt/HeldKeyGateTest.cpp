// A box closed by a key press whose release never came (a tool sent the press
// to the box and its release to the box after it had gone): the key stays down
// in the window system, which repeats it as a release and a press at one moment,
// several times a second. Each later box was answered by the next repeat as soon
// as it had the focus, so no message was seen and a question whose default is
// Yes answered Yes. The next box must show, stay modal and wait for its answer;
// a key pressed in it afresh still answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "EventLoop.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/QtServices.h"

using platform::qt::ModalGuard;
using platform::qt::QtServices;
using testing_qt::OnNextModal;
using testing_qt::ProcessPostedEvents;
using testing_qt::SendWindowKey;

namespace {

constexpr QEvent::Type kPress = QEvent::KeyPress;
constexpr QEvent::Type kRelease = QEvent::KeyRelease;

struct Stroke {
    QEvent::Type type;
    int key;
    uint64_t time;  // the window system's milliseconds
    bool autoRepeat;
};

struct HeldCase {
    const char* name;
    int closingKey;  // pressed at 1000 in the first box, never released
    std::vector<Stroke> strokes;  // what the next box gets
    bool answers;  // whether the strokes answer the next box
};

const HeldCase kHeldCases[] = {
    {"RepeatsMarkedByTheToolkit",
     Qt::Key_Return,
     {{kRelease, Qt::Key_Return, 1040, true},
      {kPress, Qt::Key_Return, 1040, true},
      {kRelease, Qt::Key_Return, 1080, true},
      {kPress, Qt::Key_Return, 1080, true}},
     false},
    // The toolkit marks a repeat only when its press had come in with the release.
    {"RepeatTheToolkitLeftUnmarked",
     Qt::Key_Return,
     {{kRelease, Qt::Key_Return, 1040, false}, {kPress, Qt::Key_Return, 1040, false}},
     false},
    {"HeldEscapeRepeats",
     Qt::Key_Escape,
     {{kRelease, Qt::Key_Escape, 1040, true}, {kPress, Qt::Key_Escape, 1040, true}},
     false},
    // Space acts on its release; a Space held from before, repeated and let go,
    // clicked the focused button.
    {"SpaceHeldFromBeforeLetGo",
     Qt::Key_Return,
     {{kRelease, Qt::Key_Space, 1040, false},
      {kPress, Qt::Key_Space, 1040, false},
      {kRelease, Qt::Key_Space, 1080, true},
      {kPress, Qt::Key_Space, 1080, true},
      {kRelease, Qt::Key_Space, 1200, false}},
     false},
    {"PressedInTheBox", Qt::Key_Return, {{kPress, Qt::Key_Return, 1500, false}}, true},
    {"LetGoAndPressedAgain",
     Qt::Key_Return,
     {{kRelease, Qt::Key_Return, 1040, true},
      {kPress, Qt::Key_Return, 1040, true},
      {kRelease, Qt::Key_Return, 1100, false},
      {kPress, Qt::Key_Return, 1500, false}},
     true},
    // A key pressed in the box repeats there as it would anywhere.
    {"SpacePressedInTheBoxRepeatsAndLetGo",
     Qt::Key_Return,
     {{kPress, Qt::Key_Space, 1500, false},
      {kRelease, Qt::Key_Space, 1540, false},
      {kPress, Qt::Key_Space, 1540, false},
      {kRelease, Qt::Key_Space, 1600, false}},
     true},
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// What the program shows after the box the key closed.
enum class Next { Message, QuestionDefaultYes };

class HeldKeys : public ::testing::TestWithParam<std::tuple<HeldCase, Next>> {};

QPushButton* buttonWithText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

TEST_P(HeldKeys, TheNextBoxShowsAndWaitsForItsAnswer) {
    const HeldCase& c = std::get<0>(GetParam());
    const Next next = std::get<1>(GetParam());
    QtServices services;
    bool firstClosed = false;
    OnNextModal([&, key = c.closingKey](QWidget* first) {
        SendWindowKey(first, kPress, key, 1000);
        firstClosed = !first->isVisible();
    });
    services.MessageBox("Data saved as a text file.");
    ASSERT_TRUE(firstClosed) << "the press alone closes the first box";

    bool closedByStrokes = true, modal = false, guarded = false;
    QString shownText;
    OnNextModal([&, strokes = c.strokes](QWidget* modal_) {
        auto* box = qobject_cast<QMessageBox*>(modal_);
        ASSERT_NE(box, nullptr);
        for (const Stroke& s : strokes) {
            SendWindowKey(box, s.type, s.key, s.time, s.autoRepeat);
            ProcessPostedEvents();
        }
        closedByStrokes = !box->isVisible();
        if (closedByStrokes) return;
        modal = box->isModal() && QApplication::activeModalWidget() == box;
        guarded = ModalGuard::Active();
        shownText = box->text();
        buttonWithText(box, next == Next::Message ? "OK" : "No")->click();
    });
    if (next == Next::Message) {
        services.MessageBox("Data saved again.");
    } else {
        const bool yes = services.AskYesNo("Replace the file?", 1, "Replace");
        if (!c.answers) {
            EXPECT_FALSE(yes) << "a key held from before answered Yes";
        }
    }
    EXPECT_EQ(closedByStrokes, c.answers);
    if (c.answers) return;
    EXPECT_TRUE(modal);
    EXPECT_TRUE(guarded);
    EXPECT_EQ(shownText, next == Next::Message ? "Data saved again." : "Replace the file?");
}

std::string heldName(const ::testing::TestParamInfo<std::tuple<HeldCase, Next>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Next::Message ? "_Message" : "_QuestionDefaultYes");
}

INSTANTIATE_TEST_SUITE_P(HeldKeyGate, HeldKeys,
                         ::testing::Combine(::testing::ValuesIn(kHeldCases),
                                            ::testing::Values(Next::Message, Next::QuestionDefaultYes)),
                         heldName);

}  // namespace
