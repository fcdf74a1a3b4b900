#include "controls/Ef_PosIntCmMm.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

namespace {
constexpr int32_t kFactor = 10;
}

Ef_PosIntCmMm::Ef_PosIntCmMm(QWidget* parent) : QLineEdit(parent) {}

void Ef_PosIntCmMm::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

void Ef_PosIntCmMm::MaxMin() {
    const FieldNumbers::Clamped c = FieldNumbers::ClampNoting(Value, MinAllow, MaxAllow);
    Value = c.value;
    maxMinChange = c.limitHit;
}

void Ef_PosIntCmMm::Value2Text() { writeText(FieldEvents::FromUtf8(FieldNumbers::ScaledText(Value, kFactor))); }

void Ef_PosIntCmMm::BlankOut() {
    Value = FieldNumbers::kBlank;
    writeText(QString());
}

void Ef_PosIntCmMm::Text2Value() { Value = FieldNumbers::ScaledFromText(FieldEvents::Utf8(text()), kFactor); }

void Ef_PosIntCmMm::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

void Ef_PosIntCmMm::LostFocus() {
    // Read back only what was edited; an empty text is blank whoever wrote it.
    if (text() != written_ || text().isEmpty()) Text2Value();
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

bool Ef_PosIntCmMm::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void Ef_PosIntCmMm::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void Ef_PosIntCmMm::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
