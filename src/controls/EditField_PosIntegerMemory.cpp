#include "controls/EditField_PosIntegerMemory.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

EditField_PosIntegerMemory::EditField_PosIntegerMemory(QWidget* parent) : QLineEdit(parent) {}

void EditField_PosIntegerMemory::BlankOut() {
    LastValue = Value;
    Value = FieldNumbers::kBlank;
    setText(QString());
}

void EditField_PosIntegerMemory::MaxMin() {
    Value = FieldNumbers::Clamp(FieldNumbers::WholeFromText(FieldEvents::Utf8(text())), MinAllow, MaxAllow);
}

void EditField_PosIntegerMemory::Value2Text() { setText(FieldEvents::FromUtf8(FieldNumbers::WholeText(Value))); }

void EditField_PosIntegerMemory::AssignValue(int32_t v) {
    const int32_t clamped = FieldNumbers::Clamp(v, MinAllow, MaxAllow);
    LastValue = Value;
    Value = clamped;
    Value2Text();
}

void EditField_PosIntegerMemory::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

void EditField_PosIntegerMemory::Text2Value() {}

void EditField_PosIntegerMemory::LostFocus() {
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

bool EditField_PosIntegerMemory::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void EditField_PosIntegerMemory::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void EditField_PosIntegerMemory::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
