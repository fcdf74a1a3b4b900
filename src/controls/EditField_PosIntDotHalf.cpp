#include "controls/EditField_PosIntDotHalf.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

EditField_PosIntDotHalf::EditField_PosIntDotHalf(QWidget* parent) : QLineEdit(parent) {}

void EditField_PosIntDotHalf::MaxMin() { value = FieldNumbers::Clamp(value, MinAllow, MaxAllow); }

void EditField_PosIntDotHalf::Value2Text() { setText(FieldEvents::FromUtf8(FieldNumbers::HalfWidthText(value))); }

void EditField_PosIntDotHalf::BlankOut() {
    value = FieldNumbers::kBlank;
    setText(QString());
}

void EditField_PosIntDotHalf::OK_Promulgate() {
    LastValue = value;
    Value2Text();
}

void EditField_PosIntDotHalf::Text2Value() { value = FieldNumbers::HalfWidthFromText(FieldEvents::Utf8(text())); }

void EditField_PosIntDotHalf::LostFocus() {
    if (!text().isEmpty()) setText(FieldEvents::FromUtf8(FieldNumbers::CleanPoint(FieldEvents::Utf8(text()))));
    Text2Value();
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

bool EditField_PosIntDotHalf::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), true, true))
        return true;
    return QLineEdit::event(event);
}

void EditField_PosIntDotHalf::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void EditField_PosIntDotHalf::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
