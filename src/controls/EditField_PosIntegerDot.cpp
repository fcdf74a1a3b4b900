/*
 * Hands the tenths conversions to NumericField, whose endDecimalEdit finishes the edit when the
 * focus leaves.
 */
#include "controls/EditField_PosIntegerDot.h"

#include "model/fields/FieldNumbers.h"

EditField_PosIntegerDot::EditField_PosIntegerDot(QWidget* parent)
    : NumericField({FieldNumbers::TenthsText, FieldNumbers::TenthsFromText, true}, parent) {}

void EditField_PosIntegerDot::LostFocus() { endDecimalEdit(); }
