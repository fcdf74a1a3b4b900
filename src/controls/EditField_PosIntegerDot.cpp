#include "controls/EditField_PosIntegerDot.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

EditField_PosIntegerDot::EditField_PosIntegerDot(QWidget* parent) : QLineEdit(parent) {}

void EditField_PosIntegerDot::MaxMin() { Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow); }

void EditField_PosIntegerDot::Value2Text() { setText(FieldEvents::FromUtf8(FieldNumbers::TenthsText(Value))); }

void EditField_PosIntegerDot::BlankOut() {
    Value = FieldNumbers::kBlank;
    setText(QString());
}

void EditField_PosIntegerDot::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

void EditField_PosIntegerDot::Text2Value() { Value = FieldNumbers::TenthsFromText(FieldEvents::Utf8(text())); }

void EditField_PosIntegerDot::LostFocus() {
    if (!text().isEmpty()) setText(FieldEvents::FromUtf8(FieldNumbers::CleanPoint(FieldEvents::Utf8(text()))));
    Text2Value();
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

bool EditField_PosIntegerDot::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), true, true))
        return true;
    return QLineEdit::event(event);
}

void EditField_PosIntegerDot::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void EditField_PosIntegerDot::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
