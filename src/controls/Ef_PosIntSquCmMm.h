#pragma once
// An area typed in whole square centimetres and kept in square millimetres
// (Value = typed × 100; the text shows the nearest whole square centimetre).
#include "controls/UnitScaledField.h"

class Ef_PosIntSquCmMm : public UnitScaledField {
    Q_OBJECT

public:
    explicit Ef_PosIntSquCmMm(QWidget* parent = nullptr) : UnitScaledField(100, true, parent, true) {}
};
