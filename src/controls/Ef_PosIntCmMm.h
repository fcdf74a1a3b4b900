#pragma once
// A length typed in whole centimetres and kept in millimetres (Value = typed
// × 10; the text shows Value div 10). maxMinChange tells which limit the last
// clamp on losing the focus hit.
#include "controls/UnitScaledField.h"

class Ef_PosIntCmMm : public UnitScaledField {
    Q_OBJECT

public:
    explicit Ef_PosIntCmMm(QWidget* parent = nullptr) : UnitScaledField(10, true, parent) {}

    int32_t maxMinChange = 0;  // +1 upper limit hit, -1 lower, 0 neither

    void MaxMin() override;
};
