/*
 * Converts between square millimetres in Value and whole square centimetres in the text. Key
 * presses pass the number filter, and a focus-out reaches LostFocus through loss_. LostFocus reads
 * an edited text, clamps, shows the result and tells the window; LastValue moves only in
 * OK_Promulgate.
 */
#include "controls/Ef_PosIntSquCmMm.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

namespace {
constexpr int32_t kFactor = 100;
}

Ef_PosIntSquCmMm::Ef_PosIntSquCmMm(QWidget* parent) : QLineEdit(parent) {}

// Noting the text in written_ is what lets LostFocus recognise a text nobody edited.
void Ef_PosIntSquCmMm::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

void Ef_PosIntSquCmMm::MaxMin() {
    Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow);
}

void Ef_PosIntSquCmMm::Value2Text() { writeText(FieldEvents::FromUtf8(FieldNumbers::ScaledText(Value, kFactor))); }

void Ef_PosIntSquCmMm::BlankOut() {
    Value = FieldNumbers::kBlank;
    writeText(QString());
}

void Ef_PosIntSquCmMm::Text2Value() { Value = FieldNumbers::ScaledFromText(FieldEvents::Utf8(text()), kFactor); }

void Ef_PosIntSquCmMm::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

// An unedited text is not read back, because it is rounded: a Value of 149 shows as 1, which would
// come back as 100.
void Ef_PosIntSquCmMm::LostFocus() {
    // Read back only what was edited; an empty text is blank whoever wrote it.
    if (text() != written_ || text().isEmpty()) Text2Value();
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

bool Ef_PosIntSquCmMm::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void Ef_PosIntSquCmMm::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void Ef_PosIntSquCmMm::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
