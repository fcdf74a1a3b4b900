/*
 * Hands the whole-number conversions to NumericField and commits the text when the focus leaves.
 */
#include "controls/EditField_PosInteger.h"

#include "model/fields/FieldNumbers.h"

EditField_PosInteger::EditField_PosInteger(QWidget* parent)
    : NumericField({FieldNumbers::WholeText, FieldNumbers::WholeFromText}, parent) {}

void EditField_PosInteger::MaxMin() {
    // Read first, so that the limits apply to the typed number and not to the old Value.
    Text2Value();
    NumericField::MaxMin();
    Value2Text();
}

void EditField_PosInteger::LostFocus() {
    MaxMin();
    emit TellWindowLostFocus();
}
