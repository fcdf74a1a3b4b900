#pragma once
// A number with one decimal, kept in tenths (Value = typed × 10) and always
// shown with one decimal. The point may be typed anywhere and often; losing the
// focus keeps the first point and one digit after it. Value -1 is blank.
#include "controls/NumericField.h"

class EditField_PosIntegerDot : public NumericField {
    Q_OBJECT

public:
    explicit EditField_PosIntegerDot(QWidget* parent = nullptr);

protected:
    void LostFocus() override;
};
