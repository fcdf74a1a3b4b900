#pragma once
// A whole number between limits, typed in digits. Losing the focus reads the
// text, clamps the number into MinAllow..MaxAllow, shows it again and tells the
// window. Value -1 is blank (an empty text).
#include "controls/NumericField.h"

class EditField_PosInteger : public NumericField {
    Q_OBJECT

public:
    explicit EditField_PosInteger(QWidget* parent = nullptr);

    // Reads the text into Value, clamped, and shows Value.
    void MaxMin() override;

protected:
    void LostFocus() override;
};
