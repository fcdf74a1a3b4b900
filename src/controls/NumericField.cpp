/*
 * Holds a number and its text in step through the conversion given at construction. Key presses go
 * through the shared filter, and a focus-out reaches the subclass's LostFocus by way of loss_, at
 * once or later. Reading and clamping change Value alone; OK_Promulgate then copies it to
 * LastValue and shows it.
 */
#include "controls/NumericField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

NumericField::NumericField(Conversion conversion, QWidget* parent)
    : QLineEdit(parent), conversion_(std::move(conversion)) {}

void NumericField::MaxMin() { Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow); }

void NumericField::Value2Text() { writeText(FieldEvents::FromUtf8(conversion_.toText(Value))); }

void NumericField::BlankOut() {
    Value = FieldNumbers::kBlank;
    writeText(QString());
}

void NumericField::Text2Value() { Value = conversion_.fromText(typed()); }

void NumericField::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

void NumericField::OpenAt(int32_t min, int32_t max, int32_t value) {
    MinAllow = min;
    MaxAllow = max;
    Value = value;
    OK_Promulgate();
}

bool NumericField::ReloadValue(int32_t value) {
    // Both numbers must match: a Value set without its commit still differs from LastValue and is
    // shown now.
    if (Value == value && LastValue == value) return false;
    Value = value;
    OK_Promulgate();
    return true;
}

void NumericField::endDecimalEdit() {
    if (!text().isEmpty()) setText(FieldEvents::FromUtf8(FieldNumbers::CleanPoint(typed())));
    Text2Value();
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

void NumericField::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

std::string NumericField::typed() const { return FieldEvents::Utf8(text()); }

bool NumericField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), conversion_.acceptsPoint,
                                     conversion_.tabEndsEditing))
        return true;
    return QLineEdit::event(event);
}

void NumericField::forgetHistory() {
    if (!isUndoAvailable() && !isRedoAvailable()) return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    // Setting the text is the line edit's only way to drop its history; the
    // same text again changes nothing else and signals nothing.
    setText(text());
    // A caret at the selection's start means it was made backwards. Start 2 and length 3 become
    // setSelection(5, -3), which puts the caret back at 2.
    if (start < 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void NumericField::focusInEvent(QFocusEvent* event) {
    // What an earlier visit typed, and kept because its sequence wrote no text,
    // is not this edit's to undo.
    if (!editing_) forgetHistory();
    editing_ = true;
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] {
        // Cleared only when the sequence really runs, so an edit that a popup interrupts keeps its
        // undo history.
        editing_ = false;
        LostFocus();
    });
}
