/*
 * A plain text note that filters input on three paths: key presses in event, pastes and drops in
 * insertFromMimeData, and committed input-method text in inputMethodEvent. Keys are judged singly
 * by FieldKeys; the other two paths go through cleanInsertion, which works to the space room()
 * reports. The editor holds each line break as one newline, and text() and setText translate to
 * and from the style kept in lineBreak_. Text set by code is not held to maxChar.
 */
#include "controls/Ef_NoCommaNoReturn.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>
#include <limits>

#include "controls/FieldEvents.h"
#include "model/fields/FieldKeys.h"
#include "model/fields/NoteText.h"
#include "platform/Clock.h"
#include "platform/MessageBatch.h"
#include "platform/Services.h"

namespace {

// A tick count beyond the int32_t range stays at the largest value instead of wrapping to a
// negative one.
int32_t ticksNow() {
    return static_cast<int32_t>(std::min<int64_t>(platform::Clock::Ticks(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

Ef_NoCommaNoReturn::Ef_NoCommaNoReturn(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);  // Tab moves on to the next control, as in a dialog
}

QString Ef_NoCommaNoReturn::text() const {
    QString s = toPlainText();
    if (lineBreak_ != QStringLiteral("\n")) s.replace(QLatin1Char('\n'), lineBreak_);
    return s;
}

void Ef_NoCommaNoReturn::setText(const QString& text) {
    // The first break found sets the style for the whole text: in "a\r\nb" cr is 1 and lf is 2, so
    // the pair is kept. A text without breaks leaves the earlier style in force.
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    if (cr >= 0 && (lf < 0 || cr < lf))
        lineBreak_ = cr + 1 == lf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    else if (lf >= 0)
        lineBreak_ = QStringLiteral("\n");
    QString shown = text;
    // Pairs go first; otherwise each would turn into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QPlainTextEdit::setPlainText(shown);
}

void Ef_NoCommaNoReturn::RemoveCommaReturn() {
    setText(FieldEvents::FromUtf8(NoteText::RemoveCommaReturn(FieldEvents::Utf8(text()))));
}

void Ef_NoCommaNoReturn::RestoreCommaReturn() {
    setText(FieldEvents::FromUtf8(NoteText::RestoreCommaReturn(FieldEvents::Utf8(text()))));
}

// Counts a line break as one character, even where text() returns two for it.
int32_t Ef_NoCommaNoReturn::length() const { return static_cast<int32_t>(toPlainText().size()); }

int32_t Ef_NoCommaNoReturn::room() const {
    // An insertion replaces the selection, so selected characters count as free: with maxChar 100,
    // 95 characters and 10 of them selected, the room is 100 - (95 - 10) = 15. It is negative when
    // the note is over its limit.
    const auto selected = static_cast<int32_t>(textCursor().selectedText().size());
    return maxChar - (length() - selected);
}

void Ef_NoCommaNoReturn::refuseForLength() {
    if (FieldKeys::LengthMessageDue(lastShowedMessage, platform::Clock::Ticks())) {
        platform::SystemBeep();
        platform::ShowMessage(FieldKeys::LengthMessage(maxChar));
    }
    // Renewed at each refusal, whether or not a message was shown.
    lastShowedMessage = ticksNow();  // read after the message was closed
}

QString Ef_NoCommaNoReturn::cleanInsertion(const QString& text, bool reportCut) {
    bool cut = false;
    const std::string clean = NoteText::CleanInsertion(FieldEvents::Utf8(text), room(), &cut);
    if (cut && reportCut) refuseForLength();
    return FieldEvents::FromUtf8(clean);
}

bool Ef_NoCommaNoReturn::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QPlainTextEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A read-only note takes no key, so no rule of typing applies: nothing is
    // refused, and no limit the field never had is named.
    if (isReadOnly() || FieldEvents::BypassesFilter(*key)) return QPlainTextEdit::event(event);
    const FieldKeys::KeyTest is = FieldEvents::KeyTestOf(*key);
    switch (FieldKeys::NoteField(FieldEvents::Utf8(key->text()), is, length(), maxChar)) {
        // Accepted and reported as handled, so that the refused key does not travel on to the
        // parent widget.
        case FieldKeys::Answer::Drop: key->accept(); return true;
        case FieldKeys::Answer::RefuseForLength:
            refuseForLength();
            key->accept();
            return true;
        default: break;
    }
    // Keypad Enter passes even at the limit, but the full note takes no line break.
    if (is(platform::KeyCode::KeypadEnter) && room() <= 0) {
        key->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void Ef_NoCommaNoReturn::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString clean = cleanInsertion(source->text(), true);
    // With nothing left to insert, the selected text stays instead of being deleted.
    if (clean.isEmpty()) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(clean);
    // textCursor() gives a copy, so the moved cursor has to be handed back.
    setTextCursor(cursor);
}

void Ef_NoCommaNoReturn::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed passes unfiltered; the rules apply once it is committed.
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The event is rebuilt with the cleaned commit text, keeping the composition, its attributes
    // and the range to replace.
    QInputMethodEvent cleaned(event->preeditString(), event->attributes());
    cleaned.setCommitString(cleanInsertion(event->commitString(), true), event->replacementStart(),
                            event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cleaned);
}
