#include "controls/UnitScaledField.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

UnitScaledField::UnitScaledField(int32_t factor, bool rewriteOnLostFocus, QWidget* parent)
    : QLineEdit(parent), factor_(factor), rewriteOnLostFocus_(rewriteOnLostFocus) {}

void UnitScaledField::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

void UnitScaledField::MaxMin() { Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow); }

void UnitScaledField::Value2Text() { writeText(FieldEvents::FromUtf8(FieldNumbers::ScaledText(Value, factor_))); }

void UnitScaledField::BlankOut() {
    Value = FieldNumbers::kBlank;
    writeText(QString());
}

void UnitScaledField::Text2Value() { Value = FieldNumbers::ScaledFromText(FieldEvents::Utf8(text()), factor_); }

void UnitScaledField::OK_Promulgate() {
    LastValue = Value;
    Value2Text();
}

void UnitScaledField::LostFocus() {
    // Read back only what was edited; an empty text is blank whoever wrote it.
    if (text() != written_ || text().isEmpty()) Text2Value();
    MaxMin();
    if (rewriteOnLostFocus_) Value2Text();
    emit TellWindowLostFocus();
}

bool UnitScaledField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), false, true))
        return true;
    return QLineEdit::event(event);
}

void UnitScaledField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void UnitScaledField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
