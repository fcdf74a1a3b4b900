/*
 * Clamps Value and records the limit hit, both from one ClampNoting result.
 */
#include "controls/Ef_PosIntCmMm.h"

#include "model/fields/FieldNumbers.h"

void Ef_PosIntCmMm::MaxMin() {
    const FieldNumbers::Clamped c = FieldNumbers::ClampNoting(Value, MinAllow, MaxAllow);
    Value = c.value;
    maxMinChange = c.limitHit;
}
