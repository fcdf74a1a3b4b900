/*
 * Converts between grams in Value and whole kilograms in the text. Key presses pass the number
 * filter first; a focus-out goes through loss_, which decides when LostFocus runs. LostFocus
 * reads, clamps and tells the window, and OK_Promulgate later commits Value and rewrites the text.
 */
#include "controls/Ef_PosIntKgMmCubed.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

namespace {
constexpr int32_t kFactor = 1000;
}

Ef_PosIntKgMmCubed::Ef_PosIntKgMmCubed(QWidget* parent) : QLineEdit(parent) {}

// Every text the field writes itself is noted in written_, so LostFocus can tell an edit from a
// visit.
void Ef_PosIntKgMmCubed::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

void Ef_PosIntKgMmCubed::MaxMin() {
    Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow);
}

void Ef_PosIntKgMmCubed::Value2Text() { writeText(FieldEvents::FromUtf8(FieldNumbers::ScaledText(Value, kFactor))); }

void Ef_PosIntKgMmCubed::BlankOut() {
    Value = FieldNumbers::kBlank;
    writeText(QString());
}

void Ef_PosIntKgMmCubed::Text2Value() { Value = FieldNumbers::ScaledFromText(FieldEvents::Utf8(text()), kFactor); }

void Ef_PosIntKgMmCubed::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

// Without the comparison a mere visit would lose grams: a Value of 1400 shows as 1, and reading
// that back would give 1000.
void Ef_PosIntKgMmCubed::LostFocus() {
    // Read back only what was edited; an empty text is blank whoever wrote it.
    if (text() != written_ || text().isEmpty()) Text2Value();
    MaxMin();
    // The typed text stays until the window commits.
    emit TellWindowLostFocus();
}

bool Ef_PosIntKgMmCubed::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void Ef_PosIntKgMmCubed::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void Ef_PosIntKgMmCubed::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
