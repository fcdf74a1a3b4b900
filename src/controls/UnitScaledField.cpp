#include "controls/UnitScaledField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cstdint>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

UnitScaledField::UnitScaledField(int32_t factor, bool rewriteOnLostFocus, QWidget* parent, bool showsNearest)
    : QLineEdit(parent), factor_(factor), rewriteOnLostFocus_(rewriteOnLostFocus), showsNearest_(showsNearest) {}

void UnitScaledField::writeText(const QString& text) {
    written_ = text;
    setText(text);
}

void UnitScaledField::MaxMin() { Value = FieldNumbers::Clamp(Value, MinAllow, MaxAllow); }

void UnitScaledField::Value2Text() {
    int32_t shown = Value;
    if (showsNearest_ && Value != FieldNumbers::kBlank && factor_ > 1) {
        // Half a unit away from zero first, in 64 bits so the largest values cannot overflow.
        const int64_t half = factor_ / 2;
        const int64_t nearest = (static_cast<int64_t>(Value) + (Value < 0 ? -half : half)) / factor_ * factor_;
        // Never above the largest value the field takes (999 999 mm² stays 9999 cm²).
        if (MaxAllow <= 0 || nearest <= MaxAllow) shown = static_cast<int32_t>(nearest);
    }
    writeText(FieldEvents::FromUtf8(FieldNumbers::ScaledText(shown, factor_)));
}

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
