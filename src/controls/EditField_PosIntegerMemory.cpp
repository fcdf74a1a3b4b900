/*
 * Losing the focus puts the typed number in Value and leaves LastValue alone, so a handler of
 * TellWindowLostFocus can compare the two.
 */
#include "controls/EditField_PosIntegerMemory.h"

#include "model/fields/FieldNumbers.h"

EditField_PosIntegerMemory::EditField_PosIntegerMemory(QWidget* parent)
    : NumericField({FieldNumbers::WholeText, FieldNumbers::WholeFromText}, parent) {}

void EditField_PosIntegerMemory::BlankOut() {
    // Saved before the base blanks the field.
    LastValue = Value;
    NumericField::BlankOut();
}

void EditField_PosIntegerMemory::MaxMin() {
    Value = FieldNumbers::Clamp(FieldNumbers::WholeFromText(typed()), MinAllow, MaxAllow);
}

void EditField_PosIntegerMemory::AssignValue(int32_t v) {
    const int32_t clamped = FieldNumbers::Clamp(v, MinAllow, MaxAllow);
    // Assigning the same number twice leaves LastValue equal to Value.
    LastValue = Value;
    Value = clamped;
    Value2Text();
}

void EditField_PosIntegerMemory::LostFocus() {
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}
