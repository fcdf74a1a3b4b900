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

void NumericField::OpenWith(int32_t minAllow, int32_t maxAllow, int32_t value) {
    MinAllow = minAllow;
    MaxAllow = maxAllow;
    Value = value;
    OK_Promulgate();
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

void NumericField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
