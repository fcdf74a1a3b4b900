/*
 * Hands the half-width conversions to NumericField, whose endDecimalEdit finishes the edit when
 * the focus leaves.
 */
#include "controls/EditField_PosIntDotHalf.h"

#include "model/fields/FieldNumbers.h"

EditField_PosIntDotHalf::EditField_PosIntDotHalf(QWidget* parent)
    : NumericField({FieldNumbers::HalfWidthText, FieldNumbers::HalfWidthFromText, true}, parent) {}

void EditField_PosIntDotHalf::LostFocus() { endDecimalEdit(); }
