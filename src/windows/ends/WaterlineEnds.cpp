#include "windows/ends/WaterlineEnds.h"

#include "controls/NumericField.h"
#include "model/curves/MathMethods.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"

void WaterlineEnds::Commit(Kayak& k, End end) const {
    const bool entry = end == End::Entry;
    NumericField& field = entry ? *entry_ : *exit_;
    if (field.Value == field.LastValue) return;
    // The deepest rocker, the widest waterline and the largest area lie inside
    // the waterline, a centimetre clear of either end.
    const double inner = entry ? MathMethods::rSmallestOfThree(k.SV->iLocLowRk, k.BV->iLocMaxWL_Wth, k.CA->iLocMaxArea)
                               : MathMethods::rBiggestOfThree(k.SV->iLocLowRk, k.BV->iLocMaxWL_Wth, k.CA->iLocMaxArea);
    const int32_t bound = platform::ToInt32(inner);
    if (entry && field.Value >= bound) field.Value = bound - 10;
    if (!entry && field.Value <= bound) field.Value = bound + 10;
    int32_t& value = entry ? k.iEnter : k.iLeave;
    value = field.Value;
    k.LocationConsistant();
    k.RedundantUpdate();
    // The curve of areas has new ends: the displacement it is held to (or its
    // maximum area, by the mode) keeps the hull's, as the curve's own window does.
    k.CA->DeriveByMode();
    field.Value = value;
    if (entry)
        exit_->MinAllow = k.BV->iEnter + 200;
    else
        entry_->MaxAllow = k.BV->iLen - 200;
    hooks_.echo(&field);
    hooks_.redraw();
    k.UM->ItemChanged(entry ? DesignItem::iEnter : DesignItem::iLeave);
    hooks_.refresh();
    field.OK_Promulgate();
    hooks_.reload();
    hooks_.section();
}
