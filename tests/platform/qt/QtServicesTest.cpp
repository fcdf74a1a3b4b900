// The person's questions must start on the safe answer: closing a question,
// pressing Escape, or Return when no button is the default never answers Yes
// or OK, and never repeats an earlier answer. Messages turn carriage returns
// into line breaks. Every dialog here is answered from a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScreen>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <functional>
#include <ostream>
#include <string>

#include "EventLoop.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/QtServices.h"

using platform::qt::ModalGuard;
using platform::qt::QtServices;
using testing_qt::OnNextModal;
using testing_qt::PressKey;
using testing_qt::ProcessPostedEvents;
using testing_qt::SpinUntil;

namespace {

// The order matters twice: questionName uses the value as an index into its list of names, and
// PrintTo writes it as a number. For an OKCancel question ClickYes presses OK and ClickNo would
// press Cancel.
enum class Act { Return, Escape, Close, ClickYes, ClickNo };

// One row of the table below: which question is asked, with which default, what the person does,
// and what must come of it. answer is what the call returns, also when the act did nothing and the
// test had to close the box.
struct QuestionCase {
    const char* kind;  // "YesNo" or "OKCancel"
    // 1 makes Yes or OK the default and 2 makes No or Cancel the default. Other values, such as 0,
    // 3 and -1 in the table, must leave the question without a default button.
    int32_t defaultButton;
    Act act;
    bool answer;
    bool closesOnAct;  // false: the act leaves the question open (then it is closed)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuestionCase; without it a failure prints the raw bytes of the row. A row with default 1 and
// Act::Close prints "YesNo default 1 act 2".
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.kind << " default " << c.defaultButton << " act " << static_cast<int>(c.act);
}

class Questions : public ::testing::TestWithParam<QuestionCase> {};

// The text must match exactly, so a mnemonic ampersand or a translated label would not be found.
// The result is null when no button matches or when the match is not a QPushButton; the box keeps
// ownership, so the pointer is good only while the box lives.
QPushButton* buttonWithText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// The handler is armed before the question is asked, because the asking call does not return until
// the box is closed. The handler copies what it sees into locals, and these are compared after the
// call has returned.
TEST_P(Questions, AnswerFollowsTheButtonAndDefaultsToSafe) {
    const QuestionCase& c = GetParam();
    // kind is a C string, so it is turned into a std::string first; == on the pointers would
    // compare addresses, not letters.
    const bool yesNo = std::string(c.kind) == "YesNo";
    const QString yesText = yesNo ? "Yes" : "OK";
    const QString noText = yesNo ? "No" : "Cancel";
    QtServices services;
    bool stillOpenAfterAct = false;
    QString shownText, shownTitle, defaultText;
    // Capturing by reference works because the handler runs while the asking call below is still
    // on the stack. A failed ASSERT_ in here leaves only the lambda, not the test.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownTitle = box->windowTitle();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        // defaultButton() tells only what was set on the box, while a QDialog can also make an
        // auto-default button its default when that button gets the focus. Asking each button
        // catches this: with defaultButton 0 the text must still be empty, or Return would answer
        // something.
        for (QAbstractButton* b : box->buttons())
            if (auto* pb = qobject_cast<QPushButton*>(b); pb && pb->isDefault()) defaultText = pb->text();
        // With no default the focus must still rest on No or Cancel, because Space presses the
        // focused button whether or not it is the default. Only default 1 is left out, since there
        // the caller asked for Yes or OK.
        if (c.defaultButton != 1) {
            ASSERT_NE(box->focusWidget(), nullptr);
            EXPECT_EQ(qobject_cast<QPushButton*>(box->focusWidget())->text(), noText)
                << "Space on the focused button gives the safe answer";
        }
        QPushButton* yes = buttonWithText(box, yesText);
        QPushButton* no = buttonWithText(box, noText);
        ASSERT_NE(yes, nullptr);
        ASSERT_NE(no, nullptr);
        // These calls act at once, so the box's visibility right after the switch shows what the
        // act did.
        switch (c.act) {
            case Act::Return: PressKey(box, Qt::Key_Return); break;
            case Act::Escape: PressKey(box, Qt::Key_Escape); break;
            case Act::Close: box->close(); break;
            case Act::ClickYes: yes->click(); break;
            case Act::ClickNo: no->click(); break;
        }
        // Read before the close below, which would hide the difference between an act that
        // answered and one that did nothing. For default 0 and Return this is true, and the close
        // then makes the call return false.
        stillOpenAfterAct = box->isVisible();
        // A box left open would keep the asking call from returning, and the test would hang.
        if (stillOpenAfterAct) box->close();
    });
    const bool answer = yesNo ? services.AskYesNo("Save the design?", c.defaultButton, "Confirm")
                              : services.AskOKCancel("Save the design?", c.defaultButton, "Confirm");
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(stillOpenAfterAct, !c.closesOnAct);
    EXPECT_EQ(shownText, "Save the design?");
    EXPECT_EQ(shownTitle, "Confirm");
    // Default 1 expects "Yes" or "OK", 2 expects "No" or "Cancel", and other values expect the
    // empty string that defaultText holds when no button is the default.
    const QString expectedDefault = c.defaultButton == 1 ? yesText : c.defaultButton == 2 ? noText : QString();
    EXPECT_EQ(defaultText, expectedDefault);
}

// Several rows set the act against the default on purpose: default 1 with Close or Escape must
// give false, and default 2 with ClickYes must give true, so neither the default alone nor a fixed
// answer can pass. Rows with false in the last column are those where Return finds no default.
const QuestionCase kQuestions[] = {
    {"YesNo", 1, Act::Return, true, true},
    {"YesNo", 2, Act::Return, false, true},
    {"YesNo", 0, Act::Return, false, false},  // no default: Return answers nothing
    {"YesNo", 3, Act::Return, false, false},
    {"YesNo", -1, Act::Return, false, false},
    {"YesNo", 1, Act::Close, false, true},  // a closed window counts as No
    {"YesNo", 1, Act::Escape, false, true},
    {"YesNo", 2, Act::ClickYes, true, true},
    {"YesNo", 1, Act::ClickNo, false, true},
    {"OKCancel", 1, Act::Return, true, true},
    {"OKCancel", 2, Act::Return, false, true},
    {"OKCancel", 0, Act::Return, false, false},
    {"OKCancel", 1, Act::Close, false, true},
    {"OKCancel", 1, Act::Escape, false, true},
    {"OKCancel", 2, Act::ClickYes, true, true},
};

// GoogleTest takes only letters, digits and underscores in these names, and they must be unique
// within the suite. A minus sign is therefore spelled out: the row with -1 becomes
// "YesNo_defaultMinus1_Return".
std::string questionName(const ::testing::TestParamInfo<QuestionCase>& info) {
    // Must list the names in the order of Act, one for each enumerator, as the value is used as
    // the index without a range check.
    static const char* const acts[] = {"Return", "Escape", "Close", "ClickYes", "ClickNo"};
    const int32_t d = info.param.defaultButton;
    return std::string(info.param.kind) + "_default" + (d < 0 ? "Minus" + std::to_string(-d) : std::to_string(d)) +
           "_" + acts[static_cast<int>(info.param.act)];
}

INSTANTIATE_TEST_SUITE_P(QtServices, Questions, ::testing::ValuesIn(kQuestions), questionName);

TEST(QtServices, TheSaveChangesQuestionKeepsTheChangesUnlessAButtonSaysOtherwise) {
    // Return, Escape and a close all answer Cancel: the command that would lose
    // the changes does not go on by accident.
    using Answer = platform::Services::SaveAnswer;
    // Separate from Act because this question has three buttons. A failure prints the value as a
    // number, counted from Return as 0.
    enum class SaveAct { Return, Escape, Close, ClickSave, ClickDontSave, ClickCancel };
    const std::pair<SaveAct, Answer> cases[] = {
        {SaveAct::Return, Answer::Cancel},        {SaveAct::Escape, Answer::Cancel},
        {SaveAct::Close, Answer::Cancel},         {SaveAct::ClickSave, Answer::Save},
        {SaveAct::ClickDontSave, Answer::DontSave}, {SaveAct::ClickCancel, Answer::Cancel},
    };
    // One object serves all the cases, so an answer kept from an earlier round would show:
    // ClickCancel comes right after ClickDontSave and must still give Cancel.
    QtServices services;
    for (const auto& [act, expected] : cases) {
        QString shownText, shownTitle, defaultText;
        QStringList buttons;
        // act is a structured binding, which C++17 does not let a lambda capture by name; the
        // init-capture makes an ordinary copy of it. A new handler is armed in each round because
        // each one serves a single box.
        OnNextModal([&, act = act](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            shownTitle = box->windowTitle();
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            switch (act) {
                case SaveAct::Return: PressKey(box, Qt::Key_Return); break;
                case SaveAct::Escape: PressKey(box, Qt::Key_Escape); break;
                case SaveAct::Close: box->close(); break;
                case SaveAct::ClickSave: buttonWithText(box, "Save")->click(); break;
                case SaveAct::ClickDontSave: buttonWithText(box, "Don't Save")->click(); break;
                case SaveAct::ClickCancel: buttonWithText(box, "Cancel")->click(); break;
            }
            // Ends the question if the act left it open, so that the call below can return.
            if (box->isVisible()) box->close();
        });
        // The message goes in with a carriage return and must be shown with a line feed, as the
        // check on shownText after it demands.
        EXPECT_EQ(services.AskSaveChanges("Save the changes?\rThey are lost otherwise.", "Unsaved"), expected)
            << static_cast<int>(act);
        EXPECT_EQ(shownText, "Save the changes?\nThey are lost otherwise.");
        EXPECT_EQ(shownTitle, "Unsaved");
        // The default is the reason Return is expected to give Cancel in the table above.
        EXPECT_EQ(defaultText, "Cancel");
        // Sorted so that the check depends on which buttons there are and not on the order in
        // which the box lists them.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "Don't Save", "Save"}));
    }
}

// Both questions go through the same object and both have Yes as default. The first is answered
// Yes, so a stored result that the second call did not reset would come back as true when its box
// is merely closed.
TEST(QtServices, ClosingAQuestionNeverRepeatsTheEarlierAnswer) {
    QtServices services;
    OnNextModal([](QWidget* modal) { buttonWithText(qobject_cast<QMessageBox*>(modal), "Yes")->click(); });
    ASSERT_TRUE(services.AskYesNo("First?", 1, "One"));
    OnNextModal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(services.AskYesNo("Second?", 1, "Two"));
}

TEST(QtServices, QuestionShowsTheCautionIconAndRaisesTheGuard) {
    QtServices services;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Starts at -1, which differs from the expected 1, so a handler that never ran fails the check
    // instead of passing by chance.
    int guards = -1;
    OnNextModal([&](QWidget* modal) {
        icon = qobject_cast<QMessageBox*>(modal)->icon();
        // Counted while the box is open, where it must be 1; after the call it must be 0 again, so
        // the guard lasts as long as the question does.
        guards = ModalGuard::Count();
        modal->close();
    });
    services.AskOKCancel("Restore the generic design?", 2, "Restore");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(guards, 1);
    EXPECT_EQ(ModalGuard::Count(), 0);
}

TEST(QtServices, CarriageReturnsInAMessageBecomeLineBreaks) {
    QtServices services;
    QString shown;
    // Starts as AutoText, the value that would let Qt guess at markup, so the PlainText expected
    // below can only have been read from the box.
    Qt::TextFormat format = Qt::AutoText;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        shown = box->text();
        format = box->textFormat();
        PressKey(box, Qt::Key_Return);
    });
    // Covers a single return, two in a row and a return with a line feed. "\r\r" must give two
    // breaks, which leaves an empty line, while "\r\n" must give one.
    services.MessageBox("Seam width 12<b>\rcorrected\r\rLength\r\nchanged");
    EXPECT_EQ(shown, "Seam width 12<b>\ncorrected\n\nLength\nchanged");
    EXPECT_EQ(format, Qt::PlainText) << "a '<' in a message is shown, not read as markup";
}

// A box that names a long path: a file name of 250 characters, without a space,
// ran past the box's right edge, so the person could not read where the file went.
struct LongPathCase {
    // Used both in failure output and as the test's name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* box;
    // Opens the box and returns once it is closed. An answer from the box is dropped, since only
    // the layout and the copied text are tested.
    std::function<void(QtServices&, const std::string&)> show;
};

void PrintTo(const LongPathCase& c, std::ostream* os) { *os << c.box; }

class LongPaths : public ::testing::TestWithParam<LongPathCase> {};

// Runs once for each kind of box in the table. The checks on the layout and the copied text sit in
// the handler because the label exists only while the box is open.
TEST_P(LongPaths, ThePathWrapsInsideTheBoxAndTheWordsThatFitStayWhole) {
    // The file name is 250 letters plus ".kyk", 254 characters with no place to break. No such
    // file is made; the path is only text here.
    const std::string path = "/home/person/Documents/Strakeon/StrakeonDesigns/" + std::string(250, 'n') + ".kyk";
    const QString shown = "Design saved as " + QString::fromStdString(path) + "\nin the designs folder.";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QtServices services;
    bool seen = false;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QLabel* label = nullptr;
        // A message box holds other labels too, such as the one for its icon, so the label is
        // picked by a piece of the message and by being visible.
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(QStringLiteral("saved as"))) label = l;
        if (label) {
            seen = true;
            QString text = label->text();
            // This and the next check run before the break marks are taken out. They fail if a
            // mark sits in "Design saved as " or in the last line, which is how the test sees that
            // short words stay whole.
            EXPECT_TRUE(text.startsWith(QStringLiteral("Design saved as ")));
            EXPECT_TRUE(text.endsWith(QStringLiteral("\nin the designs folder.")));
            // U+200B is the zero-width space, which lets a line break without showing anything.
            // remove() changes text itself, which is a copy, so the label keeps its marks for the
            // checks that follow.
            EXPECT_EQ(text.remove(QChar(0x200B)), shown) << "the text is the message, only free to break";
            // frameGeometry() is in screen coordinates and includes the window frame, so the whole
            // window has to fit on the usable part of the screen.
            EXPECT_TRUE(area.contains(box->frameGeometry())) << "box " << box->width() << " wide";
            EXPECT_TRUE(box->rect().contains(label->geometry())) << "label " << label->width() << " wide";
            // Every part that cannot break fits the label's width, and every line its height.
            EXPECT_LE(label->minimumSizeHint().width(), label->width());
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            // Selected and copied from the box, the path is the one that was saved.
            const qsizetype from = label->text().indexOf(QLatin1Char('/'));
            // The first length runs from the path's first slash to the end of the message. The
            // second, 40 characters, ends inside the path, so a partial selection must come out
            // without marks as well.
            for (const qsizetype length : {label->text().size() - from, qsizetype{40}}) {
                // Cleared in each round, so a copy that did nothing leaves an empty text and fails
                // instead of passing on the text of the round before.
                QGuiApplication::clipboard()->clear();
                label->setSelection(static_cast<int>(from), static_cast<int>(length));
                QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
                QApplication::sendEvent(label, &copy);
                // Lets posted events run before the clipboard is read, so the check sees the text
                // as it is left once they are done.
                testing_qt::ProcessPostedEvents();
                const QString copied = QGuiApplication::clipboard()->text();
                EXPECT_FALSE(copied.isEmpty());
                EXPECT_FALSE(copied.contains(QChar(0x200B))) << length;
                EXPECT_TRUE(shown.contains(copied)) << copied.toStdString();
            }
            // This looks at the last copy, the one of 40 characters. The prefix is 23 characters
            // long, so the selection has room for it and some marks.
            EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("/home/person/Documents/")));
        }
        // Outside the if, so the call returns even when no label was found; seen then reports the
        // failure.
        box->close();
    });
    GetParam().show(services, "Design saved as " + path + "\rin the designs folder.");
    // Without this the test would pass when no label matched, because all the checks above would
    // have been skipped.
    EXPECT_TRUE(seen) << "no label showed the message";
}

// Each entry shows the same text through a different call, so the plain message and both kinds of
// question must wrap alike.
const LongPathCase kLongPathCases[] = {
    {"Message", [](QtServices& s, const std::string& text) { s.MessageBox(text); }},
    {"YesNo", [](QtServices& s, const std::string& text) { s.AskYesNo(text, 2, "Confirm"); }},
    {"SaveChanges", [](QtServices& s, const std::string& text) { s.AskSaveChanges(text, "Unsaved"); }},
};

INSTANTIATE_TEST_SUITE_P(QtServices, LongPaths, ::testing::ValuesIn(kLongPathCases),
                         [](const ::testing::TestParamInfo<LongPathCase>& info) { return info.param.box; });

// What the person selects or copies from a box whose path was made to wrap is
// the message as it stands: a path pasted with the marks that let it wrap names
// no file, and so does one that lost a mark it holds itself (a folder named so).
// What another writer puts on a clipboard meanwhile stays as it was put. Both
// clipboards where the platform has a selection (X11); the offscreen one has not.
QLabel* labelShowing(QMessageBox* box, const QString& words) {
    // The marks are taken out of a copy before the search, so words that were made free to break
    // are still found. The first visible match is returned, or null if there is none.
    for (QLabel* l : box->findChildren<QLabel*>())
        if (l->isVisible() && QString(l->text()).remove(QChar(0x200B)).contains(words)) return l;
    return nullptr;
}

// at is in the widget's own coordinates. held is the set of buttons still down after the event, so
// a release passes Qt::NoButton, while the button that changed is taken to be the left one.
// sendEvent delivers at once, so the event can live on the stack.
void sendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// Sends only the press, without a release. text is what the key would type and may stay empty, as
// for Ctrl+Insert below.
void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &event);
}

TEST(QtServices, WhatIsSelectedOrCopiedFromABoxIsTheMessageAsItStands) {
    // The folder's own name holds a zero-width space. Taking out all such marks from the copied
    // text would therefore damage the path; only those added for wrapping may go.
    const QString folder = QStringLiteral("/home/person/Kayak") + QChar(0x200B) + QStringLiteral("Designs/");
    const QString path = folder + QString(250, QLatin1Char('n')) + QStringLiteral(".kyk");
    const QString shown = "Design saved as " + path + "\nin the designs folder.";
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The ordinary clipboard is tested on all platforms, the mouse selection only where the
    // platform reports one.
    std::vector<QClipboard::Mode> modes = {QClipboard::Clipboard};
    if (clipboard->supportsSelection()) modes.push_back(QClipboard::Selection);
    QtServices services;
    bool seen = false;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QLabel* label = labelShowing(box, QStringLiteral("saved as"));
        if (label) {
            seen = true;
            // If the label showed the message unchanged, the copies below would match without any
            // mark having been removed, and the test would prove nothing.
            ASSERT_NE(label->text(), shown) << "the path was made free to wrap";
            const auto clear = [&] {
                for (const QClipboard::Mode mode : modes) clipboard->clear(mode);
            };
            // Emptied before each step, so the text found afterwards must have been put there by
            // that step.
            clear();
            sendKey(label, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));  // select all
            sendKey(label, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
            ProcessPostedEvents();
            // Selecting fills the mouse selection where there is one, and Ctrl+C fills the
            // clipboard, so after both steps each mode must hold the exact message, with the
            // folder's own mark still in it.
            for (const QClipboard::Mode mode : modes)
                EXPECT_EQ(clipboard->text(mode).toStdU16String(), shown.toStdU16String()) << "select all, " << mode;

            // From the path's first "/" to the end, copied with the other copy key.
            clear();
            // The slash is looked up separately in the label's text and in the expected one,
            // because positions in the label also count the added marks.
            const qsizetype from = label->text().indexOf(QLatin1Char('/'));
            label->setSelection(static_cast<int>(from), static_cast<int>(label->text().size() - from));
            sendKey(label, Qt::Key_Insert, Qt::ControlModifier);
            ProcessPostedEvents();
            EXPECT_EQ(clipboard->text().toStdU16String(), shown.mid(shown.indexOf(QLatin1Char('/'))).toStdU16String());

            // Selected with the mouse, over the whole text.
            if (clipboard->supportsSelection()) {
                clear();
                // The drag runs from the top left to the bottom right corner, which takes in the
                // whole text. The three events must come in this order, as the move extends the
                // selection begun by the press.
                sendMouse(label, QEvent::MouseButtonPress, QPoint(0, 1), Qt::LeftButton);
                sendMouse(label, QEvent::MouseMove, QPoint(label->width() - 1, label->height() - 1), Qt::LeftButton);
                sendMouse(label, QEvent::MouseButtonRelease, QPoint(label->width() - 1, label->height() - 1),
                          Qt::NoButton);
                ProcessPostedEvents();
                EXPECT_EQ(clipboard->text(QClipboard::Selection).toStdU16String(), shown.toStdU16String());
            }

            // Another writer's text, a mark in it, while the box is open and its text selected.
            const QString others = QStringLiteral("nnn") + QChar(0x200B) + QStringLiteral("nnn");
            for (const QClipboard::Mode mode : modes) {
                clipboard->setText(others, mode);
                ProcessPostedEvents();
                EXPECT_EQ(clipboard->text(mode).toStdU16String(), others.toStdU16String()) << "mode " << mode;
            }
        }
        box->close();
    });
    services.MessageBox(("Design saved as " + path + "\rin the designs folder.").toStdString());
    EXPECT_TRUE(seen) << "no label showed the message";
}

// Manually choosing where to save, under a long name that is taken: the
// chooser's question whether to replace the file ran the name past its right
// edge. It wraps as the program's boxes do, copies as they do, starts on No,
// and only Yes hands the file back; otherwise the chooser stays open.
TEST(QtServices, TheSaveChoosersReplaceQuestionWrapsTheNameAndOnlyYesReplaces) {
    enum class Answer { ClickNo, Escape, ClickYes };
    // The second value says whether the chooser hands the file back. Only ClickYes does; after the
    // other two the chooser must still be open.
    const std::pair<Answer, bool> cases[] = {
        {Answer::ClickNo, false}, {Answer::Escape, false}, {Answer::ClickYes, true}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QString(250, QLatin1Char('n')) + QStringLiteral(".kyk");
    const QString file = QDir(dir.path()).filePath(name);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << "a file system that takes a 254-character name";
        // The known content is read back after each answer. The file is closed at the end of this
        // block, before a chooser looks for it.
        f.write("kept");
    }
    const QString question = name + QStringLiteral(" already exists.\nDo you want to replace it?");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QtServices services;
    for (const auto& [answer, replaces] : cases) {
        bool asked = false, openAfterAnswer = false;
        QString title, chooserTitle;
        // Two modal windows are nested here: this handler serves the chooser and arms a second one
        // for the replace question. The order is needed because accept() below opens that question
        // and returns only when it is answered.
        OnNextModal([&, answer = answer](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            chooserTitle = chooser->windowTitle();
            chooser->setDirectory(dir.path());
            // Typed as a person would; the chooser keeps a selected name out of a field that has the focus.
            auto* field = chooser->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // Captures by reference, which holds because this handler runs inside accept(), while
            // the outer handler and its locals are still alive.
            OnNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                asked = true;
                title = box->windowTitle();
                QLabel* label = labelShowing(box, QStringLiteral("already exists"));
                ASSERT_NE(label, nullptr) << "no label showed the question";
                EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), question);
                EXPECT_TRUE(area.contains(box->frameGeometry())) << "box " << box->width() << " wide";
                EXPECT_TRUE(box->rect().contains(label->geometry())) << "label " << label->width() << " wide";
                EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "the name runs past the edge";
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
                QGuiApplication::clipboard()->clear();
                // Selects the label's whole text with its added marks, while the clipboard must
                // receive the plain question.
                label->setSelection(0, static_cast<int>(label->text().size()));
                sendKey(label, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
                ProcessPostedEvents();
                EXPECT_EQ(QGuiApplication::clipboard()->text(), question);
                QAbstractButton* yes = nullptr;
                QAbstractButton* no = nullptr;
                // The buttons are told apart by role, not by text, so the test does not depend on
                // how they are labelled.
                for (QAbstractButton* b : box->buttons()) {
                    if (box->buttonRole(b) == QMessageBox::YesRole) yes = b;
                    if (box->buttonRole(b) == QMessageBox::NoRole) no = b;
                }
                ASSERT_NE(yes, nullptr);
                ASSERT_NE(no, nullptr);
                EXPECT_EQ(box->defaultButton(), no) << "Return answers No";
                switch (answer) {
                    case Answer::ClickNo: no->click(); break;
                    case Answer::Escape: PressKey(box, Qt::Key_Escape); break;
                    case Answer::ClickYes: yes->click(); break;
                }
                if (box->isVisible()) box->close();
            });
            // QFileDialog makes accept() protected, so it is called through the base class and
            // still reaches the chooser's own version, which asks before it takes an existing
            // name.
            static_cast<QDialog*>(chooser)->accept();  // public in QDialog, virtual
            openAfterAnswer = chooser->isVisible();
            // After No or Escape the chooser is still waiting for another name. It is cancelled
            // here so that ChooseSaveFile can return, and the result is then empty.
            if (openAfterAnswer) chooser->reject();
        });
        const auto chosen = services.ChooseSaveFile("Generic", {"Kayak design", {"kyk"}});
        const int a = static_cast<int>(answer);
        EXPECT_TRUE(asked) << a;
        EXPECT_EQ(title, chooserTitle) << a;
        EXPECT_EQ(openAfterAnswer, !replaces) << a;
        // After Yes the result must be the full path in the temporary folder; after No or Escape
        // it must hold no value at all.
        EXPECT_EQ(chosen, replaces ? std::optional(platform::Path(file.toStdString())) : std::nullopt) << a;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "kept") << "the chooser only names the file";
    }
}

// "\r\n" must count as one line end: replacing each return on its own would give "a\n\nb". Plain
// line feeds and the empty text pass through unchanged.
TEST(QtServices, DialogTextConvertsEveryLineEnd) {
    EXPECT_EQ(QtServices::DialogText("a\rb"), "a\nb");
    EXPECT_EQ(QtServices::DialogText("a\r\nb"), "a\nb");
    EXPECT_EQ(QtServices::DialogText("a\nb"), "a\nb");
    EXPECT_EQ(QtServices::DialogText("\r"), "\n");
    EXPECT_EQ(QtServices::DialogText(""), "");
}

TEST(QtServices, ColourPickerKeepsTheColourOnCancel) {
    QtServices services;
    // Passed to PickColor and compared after the call: it must keep its value on cancel and take
    // the picked one on accept.
    platform::Color colour = platform::Color::RGB(10, 20, 30);
    QString title;
    OnNextModal([&](QWidget* modal) {
        auto* picker = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(picker, nullptr);
        title = picker->windowTitle();
        EXPECT_EQ(picker->currentColor(), QColor(10, 20, 30)) << "starts on the caller's colour";
        // The picker is moved to another colour before the cancel, so a version that wrote the
        // current colour back in either case would be caught.
        picker->setCurrentColor(QColor(200, 0, 0));
        picker->reject();
    });
    EXPECT_FALSE(services.PickColor(colour, "Pick Color"));
    EXPECT_EQ(colour, platform::Color::RGB(10, 20, 30));
    EXPECT_EQ(title, "Pick Color");

    OnNextModal([](QWidget* modal) {
        auto* picker = qobject_cast<QColorDialog*>(modal);
        picker->setCurrentColor(QColor(200, 100, 0));
        picker->accept();
    });
    EXPECT_TRUE(services.PickColor(colour, "Pick Color"));
    EXPECT_EQ(colour, platform::Color::RGB(200, 100, 0));
}

// The extensions of one type are joined by spaces within one filter, and a type with an empty list
// gets "*", so it matches any file.
TEST(QtServices, NameFiltersFromFileTypes) {
    const std::vector<platform::FileType> types = {
        {"Kayak design", {"kyk", "txt"}}, {"Any file", {}}};
    EXPECT_EQ(QtServices::NameFilters(types), QStringList({"Kayak design (*.kyk *.txt)", "Any file (*)"}));
}

TEST(QtServices, OpenChooserAnswersNothingOnCancelAndTheFileOnAccept) {
    QtServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("hull.kyk");
    {
        // An empty file is enough, but it has to exist, since the test expects the open chooser to
        // accept its name.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    OnNextModal([](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
    EXPECT_FALSE(services.ChooseOpenFile({{"Kayak design", {"kyk"}}}).has_value());

    QStringList filters;
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        filters = chooser->nameFilters();
        chooser->setDirectory(dir.path());
        // Typed as a person would: the directory listing is still loading.
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("hull.kyk");
        static_cast<QDialog*>(chooser)->accept();  // public in QDialog, virtual
    });
    const auto chosen = services.ChooseOpenFile({{"Kayak design", {"kyk"}}});
    // Stops the test here if nothing was chosen, because the next check reads the value.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, platform::Path(file.toStdString()));
    EXPECT_EQ(filters, QStringList({"Kayak design (*.kyk)"}));
}

TEST(QtServices, ChoosersStartInTheFolderTheyAreGiven) {
    // File > Open started in the working folder, far from the designs.
    QtServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These stay empty if a handler does not run, and then the comparison with the folder at the
    // end fails.
    QString openStart, saveStart;
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        openStart = chooser->directory().absolutePath();
        chooser->reject();
    });
    EXPECT_FALSE(services.ChooseOpenFile({{"Kayak design", {"kyk"}}}, platform::Path(dir.path().toStdString())));
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        saveStart = chooser->directory().absolutePath();
        chooser->reject();
    });
    EXPECT_FALSE(services.ChooseSaveFile("Generic", {"Kayak design", {"kyk"}}, platform::Path(dir.path().toStdString())));
    // Both sides are compared as absolute paths, so a difference in spelling does not count as a
    // different folder.
    EXPECT_EQ(openStart, QDir(dir.path()).absolutePath());
    EXPECT_EQ(saveStart, QDir(dir.path()).absolutePath());
}

TEST(QtServices, SaveChooserOffersTheSuggestedNameWithTheTypesExtension) {
    QtServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        chooser->setDirectory(dir.path());
        // The name is given without an extension and the result must end in "Generic.kyk", so the
        // extension comes from the file type. The folder is new and empty, so no replace question
        // gets in the way.
        chooser->selectFile("Generic");
        static_cast<QDialog*>(chooser)->accept();  // public in QDialog, virtual
    });
    const auto chosen = services.ChooseSaveFile("Generic", {"Kayak design", {"kyk"}});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, platform::Path(QDir(dir.path()).filePath("Generic.kyk").toStdString()));

    OnNextModal([](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
    EXPECT_FALSE(services.ChooseSaveFile("Generic", {"Kayak design", {"kyk"}}).has_value());
}

TEST(QtServices, ClearFocusRunsTheFieldsFocusOutBeforeReturning) {
    QtServices services;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    // A second field that could take the focus. ClearFocus must not just pass the focus on to it,
    // which is why focusWidget() is expected to be null.
    auto* other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    int focusOuts = 0;
    // Counts the focus-out events of the field it watches. It returns false so that the field
    // still handles the event itself.
    struct Watch : QObject {
        int* count;
        explicit Watch(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut) ++*count;
            return false;
        }
    } watch(&focusOuts);
    field->installEventFilter(&watch);
    window.show();
    window.activateWindow();
    // Window activation goes through the event loop and may come late. A field gets the keyboard
    // focus only in an active window, so both waits must succeed before the focus can be taken
    // away.
    ASSERT_TRUE(SpinUntil([&] { return QApplication::activeWindow() == &window; }));
    field->setFocus();
    ASSERT_TRUE(SpinUntil([&] { return field->hasFocus(); }));

    services.ClearFocus();
    // Checked without running the event loop in between, so a focus-out that was only posted would
    // leave the count at 0.
    EXPECT_EQ(focusOuts, 1) << "the focus-out ran inside ClearFocus";
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "no control keeps the focus";

    services.ClearFocus();
    EXPECT_EQ(focusOuts, 1) << "a field that no longer has the focus reports nothing";
    field->removeEventFilter(&watch);
}

TEST(QtServices, SpeechWithoutAnEngineShowsTheText) {
    QtServices services;
    // The box is shown only as a stand-by for speech, so on a machine with an engine there would
    // be none to check.
    if (QtServices::SpeechAvailable()) GTEST_SKIP() << "a speech engine is installed here";
    QString shown;
    bool sawBox = false;
    OnNextModal([&](QWidget* modal) {
        sawBox = true;
        shown = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    // Returns only after the handler has closed the box, so the captured values can be read right
    // away.
    services.Speak("Limit reached");
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(shown, "Limit reached");
    EXPECT_FALSE(services.SpeechBusy());
}

// A yield runs what is pending (here a queued call) and comes back after a short
// moment, also when nothing is pending: a wait polling with it neither spins
// nor blocks.
TEST(QtServices, YieldToEventsRunsWhatIsPendingAndReturns) {
    QtServices services;
    bool ran = false;
    // A timer of 0 ms runs only when events are handled, so ran turns true only if the yield below
    // lets it.
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    services.YieldToEvents();
    EXPECT_TRUE(ran);
    // The queued call has already run, so this yield has nothing of the test's own to wait for and
    // must still come back.
    services.YieldToEvents();
    EXPECT_LT(clock.elapsed(), 2000);
    // Two yields come to about 40 ms. The lower limit of 30 leaves room for timers that fire a
    // little early, and the wide upper limit of 2000 allows for a slow machine while still
    // catching a yield that blocks.
    EXPECT_GE(clock.elapsed(), 30) << "two yields of about 20 ms each";
}

}  // namespace
