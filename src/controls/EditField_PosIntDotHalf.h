#pragma once
// A full width typed in centimetres with one decimal, kept as the half width in
// whole millimetres (value = typed × 5, an odd full millimetre rounding up) and
// shown as the full width again, without the decimal when it is whole.
// value -1 is blank.
#include "controls/NumericField.h"

class EditField_PosIntDotHalf : public NumericField {
    Q_OBJECT

public:
    explicit EditField_PosIntDotHalf(QWidget* parent = nullptr);

    int32_t& value = Value;  // this field's own name for the held number

protected:
    void LostFocus() override;
};
