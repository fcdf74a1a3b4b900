// Key filters ask Svc().KeyDown(code) about the key event they are handling;
// the answer must be that event's key, keypad Enter must be told apart from
// Return (the numeric fields accept one and refuse the other), and outside a
// key event no key is reported down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <ostream>

#include "EventLoop.h"
#include "platform/Services.h"
#include "platform/qt/KeyState.h"
#include "platform/qt/QtServices.h"

namespace KeyCode = platform::KeyCode;
using platform::qt::KeyState;
using platform::qt::QtServices;
using testing_qt::ProcessPostedEvents;

namespace {

const int32_t kAllCodes[] = {KeyCode::Return,    KeyCode::Tab,       KeyCode::Space,
                             KeyCode::Backspace, KeyCode::KeypadEnter, KeyCode::LeftArrow,
                             KeyCode::RightArrow, KeyCode::DownArrow,  KeyCode::UpArrow};

// A field whose key handler asks the services, as the numeric edit fields do.
class Probe : public QWidget {
public:
    std::function<void()> onKey;

protected:
    void keyPressEvent(QKeyEvent*) override {
        if (onKey) onKey();
    }
};

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::vector<int32_t> down;  // the only codes reported down
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public ::testing::TestWithParam<KeyCase> {
protected:
    QtServices services;
    void SetUp() override { platform::InstallServices(&services); }
    void TearDown() override { platform::InstallServices(nullptr); }
};

TEST_P(KeyTable, ReportsTheKeyOfTheEventBeingHandled) {
    const KeyCase& c = GetParam();
    Probe probe;
    std::vector<int32_t> seen;
    probe.onKey = [&] {
        for (int32_t code : kAllCodes)
            if (platform::Svc().KeyDown(code)) seen.push_back(code);
    };
    QKeyEvent press(QEvent::KeyPress, c.qtKey, c.modifiers);
    QApplication::sendEvent(&probe, &press);
    EXPECT_EQ(seen, c.down);
    ProcessPostedEvents();
    for (int32_t code : kAllCodes) EXPECT_FALSE(platform::Svc().KeyDown(code)) << "after the event, code " << code;
}

const KeyCase kKeys[] = {
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, {KeyCode::KeypadEnter}},
    {"EnterWithoutKeypadFlag", Qt::Key_Enter, Qt::NoModifier, {KeyCode::KeypadEnter}},
    {"Return", Qt::Key_Return, Qt::NoModifier, {KeyCode::Return}},
    {"ReturnWithKeypadFlag", Qt::Key_Return, Qt::KeypadModifier, {KeyCode::KeypadEnter}},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, {KeyCode::Tab}},
    {"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, {KeyCode::Tab}},
    {"Space", Qt::Key_Space, Qt::NoModifier, {KeyCode::Space}},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, {KeyCode::Backspace}},
    {"Left", Qt::Key_Left, Qt::NoModifier, {KeyCode::LeftArrow}},
    {"KeypadRight", Qt::Key_Right, Qt::KeypadModifier, {KeyCode::RightArrow}},
    {"Down", Qt::Key_Down, Qt::NoModifier, {KeyCode::DownArrow}},
    {"Up", Qt::Key_Up, Qt::NoModifier, {KeyCode::UpArrow}},
    {"LetterA", Qt::Key_A, Qt::NoModifier, {}},
    {"ForwardDelete", Qt::Key_Delete, Qt::NoModifier, {}},  // forward delete is not Backspace
};

std::string keyName(const ::testing::TestParamInfo<KeyCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(KeyState, KeyTable, ::testing::ValuesIn(kKeys), keyName);

TEST(KeyState, ModifiersComeFromTheEventBeingHandled) {
    QtServices services;
    Probe probe;
    bool shift = false, control = false, space = false;
    probe.onKey = [&] {
        shift = services.ShiftDown();
        control = services.ControlDown();
        space = services.KeyDown(KeyCode::Space);
    };
    QKeyEvent both(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(&probe, &both);
    EXPECT_TRUE(shift);
    EXPECT_TRUE(control);
    EXPECT_TRUE(space);

    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&probe, &plain);
    EXPECT_FALSE(shift) << "each key event is answered by its own modifiers";
    EXPECT_FALSE(control);
    ProcessPostedEvents();
    EXPECT_FALSE(KeyState::Instance().InKeyEvent());
}

TEST(KeyState, KeyOfAnEventPassedOnToTheParentIsStillReported) {
    // A field that does not take a key passes it on to its window, whose key
    // handler asks about the same key (the Space key pushes Refresh).
    QtServices services;
    Probe window;
    auto* field = new QWidget(&window);
    bool spaceSeenByWindow = false;
    window.onKey = [&] { spaceSeenByWindow = services.KeyDown(KeyCode::Space); };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    EXPECT_TRUE(spaceSeenByWindow);
}

}  // namespace
