#pragma once
// A displacement typed in whole kilograms and kept in grams (Value = typed ×
// 1000). Losing the focus leaves the typed text as it is; the commit shows the
// nearest whole kilogram.
#include "controls/UnitScaledField.h"

class Ef_PosIntKgMmCubed : public UnitScaledField {
    Q_OBJECT

public:
    explicit Ef_PosIntKgMmCubed(QWidget* parent = nullptr) : UnitScaledField(1000, false, parent, true) {}
};
