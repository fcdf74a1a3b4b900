#include "controls/EditField_PosInteger.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

EditField_PosInteger::EditField_PosInteger(QWidget* parent) : QLineEdit(parent) {}

void EditField_PosInteger::MaxMin() {
    Value = FieldNumbers::Clamp(FieldNumbers::WholeFromText(FieldEvents::Utf8(text())), MinAllow, MaxAllow);
    Value2Text();
}

void EditField_PosInteger::Value2Text() { setText(FieldEvents::FromUtf8(FieldNumbers::WholeText(Value))); }

void EditField_PosInteger::BlankOut() {
    Value = FieldNumbers::kBlank;
    setText(QString());
}

void EditField_PosInteger::LostFocus() {
    MaxMin();
    emit TellWindowLostFocus();
}

bool EditField_PosInteger::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void EditField_PosInteger::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void EditField_PosInteger::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
