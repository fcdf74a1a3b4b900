// The text fields. Ef_OnlyCopy beeps at every typed key but lets the text be
// copied. Ef_NoCommaNoReturn drops its reserved characters silently, refuses
// growth at maxChar with a message at most once a second, and escapes its text
// for the design. Guards the fault where only typed keys were checked: pasted
// "~" or "|" went into the note and came back from the file as a comma or a
// line break, and a paste could pass the length limit.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "FieldHarness.h"
#include "controls/Ef_NoCommaNoReturn.h"
#include "controls/Ef_OnlyCopy.h"
#include "platform/Clock.h"

namespace {

class TextFields : public FieldHarness {
protected:
    Ef_NoCommaNoReturn* note(int32_t maxChar, const QString& text = QString()) {
        auto* n = Add<Ef_NoCommaNoReturn>();
        n->maxChar = maxChar;
        n->setText(text);
        Focus(n);
        n->moveCursor(QTextCursor::End);
        return n;
    }
    // As if the last refusal for length was long ago.
    static void longAgo(Ef_NoCommaNoReturn* n) {
        n->lastShowedMessage = static_cast<int32_t>(platform::Clock::Ticks()) - 1000;
    }
};

TEST_F(TextFields, OnlyCopyBeepsAtEveryKeyButCopies) {
    auto* f = Add<Ef_OnlyCopy>();
    f->setText("5187");
    Focus(f);
    struct K {
        int key;
        const char* text;
    };
    const K keys[] = {{Qt::Key_7, "7"}, {Qt::Key_A, "a"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Left, ""},
                      {Qt::Key_Right, ""}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Return, "\r"}};
    for (const K& k : keys) Press(f, k.key, k.text);
    EXPECT_EQ(f->text(), "5187");
    EXPECT_EQ(services_.beeps, 7);
    EXPECT_TRUE(f->hasFocus());

    QGuiApplication::clipboard()->setText("before");
    Press(f, Qt::Key_A, "\x01", Qt::ControlModifier);
    Press(f, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5187");
    EXPECT_EQ(services_.beeps, 7) << "copying is no typed key";
    f->paste();
    EXPECT_EQ(f->text(), "5187") << "nothing can be pasted into it";
}

TEST_F(TextFields, ReservedCharactersAreDroppedSilently) {
    auto* n = note(100, "ab");
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Backslash, "\\"}, {Qt::Key_AsciiTilde, "~"}, {Qt::Key_QuoteDbl, "\""}, {Qt::Key_Bar, "|"}};
    for (const auto& [key, text] : keys) Press(n, key, text);
    Press(n, Qt::Key_Eacute, QString(QChar(0xE9)));
    EXPECT_EQ(n->text(), "ab");
    EXPECT_EQ(services_.beeps, 0);
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(TextFields, CommasAndReturnsAreTyped) {
    auto* n = note(100);
    Type(n, "a,b");
    Press(n, Qt::Key_Return, "\r");
    Type(n, "c");
    EXPECT_EQ(n->text(), "a,b\rc") << "a typed line break is a carriage return";
    EXPECT_EQ(services_.beeps, 0);
}

TEST_F(TextFields, LengthLimitMessageAtMostOnceASecond) {
    auto* n = note(5, "abcde");
    longAgo(n);
    Type(n, "f");
    EXPECT_EQ(n->text(), "abcde");
    EXPECT_EQ(services_.beeps, 1);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0], "Edit field restricted to 5 or fewer characters.");
    Type(n, "gh");
    EXPECT_EQ(n->text(), "abcde");
    EXPECT_EQ(services_.messages.size(), 1u) << "refusals within a second are silent";
    EXPECT_EQ(services_.beeps, 1);
    longAgo(n);
    Type(n, "i");
    EXPECT_EQ(services_.messages.size(), 2u) << "after a pause the message comes again";
}

TEST_F(TextFields, EditingKeysStillWorkAtTheLimit) {
    auto* n = note(5, "abcde");
    longAgo(n);
    Press(n, Qt::Key_Left);
    Press(n, Qt::Key_Right);
    Press(n, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_EQ(n->text(), "abcde") << "keypad Enter passes, but the full note takes no line break";
    EXPECT_EQ(services_.beeps, 0);
    for (const auto& refused : {std::pair<int, const char*>{Qt::Key_Return, "\r"},
                                                      {Qt::Key_Up, ""}, {Qt::Key_Delete, "\x7f"}}) {
        longAgo(n);
        Press(n, refused.first, refused.second);
    }
    EXPECT_EQ(services_.beeps, 3) << "Return, the up arrow and forward delete are refused at the limit";
    EXPECT_EQ(n->text(), "abcde");
    Press(n, Qt::Key_Backspace, "\b");
    EXPECT_EQ(n->text(), "abcd");
    Press(n, Qt::Key_Tab, "\t");
    EXPECT_FALSE(n->hasFocus()) << "Tab moves on to the next control";
}

TEST_F(TextFields, LimitNeverSetRefusesEveryGrowth) {
    auto* n = note(0);
    longAgo(n);
    Type(n, "a");
    EXPECT_EQ(n->text(), "");
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0], "Edit field restricted to 0 or fewer characters.");
}

// A read-only note (the particulars window shows the design's so, never setting
// a limit) takes no key at all: none is refused for a length it never had, no
// reserved character is dropped from it, and it neither beeps nor says a word.
TEST_F(TextFields, AReadOnlyNoteTakesNoKeyAndSaysNothing) {
    for (const int32_t maxChar : {0, 5}) {
        SCOPED_TRACE(maxChar);
        auto* n = note(maxChar, "Light, fast");
        n->setReadOnly(true);
        longAgo(n);
        Type(n, "a1,");
        const std::pair<int, const char*> keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Backspace, "\b"},
                                                    {Qt::Key_Delete, "\x7f"}, {Qt::Key_AsciiTilde, "~"},
                                                    {Qt::Key_Left, ""}, {Qt::Key_Space, " "}};
        for (const auto& [key, text] : keys) Press(n, key, text);
        Press(n, Qt::Key_Enter, "\r", Qt::KeypadModifier);
        EXPECT_EQ(n->text(), "Light, fast");
        EXPECT_EQ(services_.beeps, 0);
        for (const std::string& m : services_.messages) ADD_FAILURE() << m;
        services_.messages.clear();
        // It can still be copied from.
        QGuiApplication::clipboard()->setText("before");
        Press(n, Qt::Key_A, "\x01", Qt::ControlModifier);
        Press(n, Qt::Key_C, "\x03", Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Light, fast");
    }
}

TEST_F(TextFields, PastedTextIsCleaned) {
    auto* n = note(100, "Note: ");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a~b|c\"d\\e\xc3\xa9, f"));
    n->paste();
    EXPECT_EQ(n->text(), "Note: abcde, f");
    EXPECT_EQ(services_.beeps, 0);
    // The stored form reads back as the same note.
    const QString shown = n->text();
    n->RemoveCommaReturn();
    EXPECT_EQ(n->text(), "Note: abcde~ f");
    n->RestoreCommaReturn();
    EXPECT_EQ(n->text(), shown);
}

TEST_F(TextFields, PasteIsCutAtTheLimit) {
    auto* n = note(5, "abc");
    longAgo(n);
    QGuiApplication::clipboard()->setText("defgh");
    n->paste();
    EXPECT_EQ(n->text(), "abcde");
    EXPECT_EQ(services_.beeps, 1);
    EXPECT_EQ(services_.messages.size(), 1u);
    // A paste over a selection has the selection's room too.
    n->selectAll();
    QGuiApplication::clipboard()->setText("vwxyz!");
    longAgo(n);
    n->paste();
    EXPECT_EQ(n->text(), "vwxyz");
}

TEST_F(TextFields, ComposedTextIsCleaned) {
    auto* n = note(100, "x");
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("~y|"));
    QApplication::sendEvent(n, &compose);
    EXPECT_EQ(n->text(), "xy");
}

TEST_F(TextFields, EscapedFormRoundTripKeepsTheLineBreaks) {
    auto* n = Add<Ef_NoCommaNoReturn>();
    const char* notes[] = {"Bow, stern\rskeg", "Windows\r\nlines, too", "Unix\nline", "one line, no break"};
    const char* escaped[] = {"Bow~ stern\\skeg", "Windows\\|lines~ too", "Unix|line", "one line~ no break"};
    for (size_t i = 0; i < std::size(notes); ++i) {
        n->setText(notes[i]);
        EXPECT_EQ(n->text().toStdString(), notes[i]);
        n->RemoveCommaReturn();
        EXPECT_EQ(n->text().toStdString(), escaped[i]);
        n->RestoreCommaReturn();
        EXPECT_EQ(n->text().toStdString(), notes[i]);
    }
    EXPECT_EQ(n->blockCount(), 1);
    n->setText("a\r\nb");
    EXPECT_EQ(n->blockCount(), 2) << "a carriage return and line feed is one line break";
}

}  // namespace
