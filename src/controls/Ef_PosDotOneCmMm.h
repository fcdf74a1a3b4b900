#pragma once
// Centimetres with one decimal, kept in whole millimetres (value = typed × 10,
// rounded) and shown with the decimal only when it is not zero. Leaving the
// field empty keeps it blank (-1) and tells the window nothing. Tab and keypad
// Enter are ordinary keys here: Tab moves on to the next control.
#include "controls/NumericField.h"

class Ef_PosDotOneCmMm : public NumericField {
    Q_OBJECT

public:
    explicit Ef_PosDotOneCmMm(QWidget* parent = nullptr);

    // This field's own names for the numbers.
    int32_t& lastValue = LastValue;
    int32_t& value = Value;
    int32_t& maxAllow = MaxAllow;
    int32_t& minAllow = MinAllow;

protected:
    void LostFocus() override;
};
