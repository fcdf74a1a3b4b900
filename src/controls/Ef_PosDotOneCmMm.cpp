/*
 * On losing the focus, cuts the text to one decimal, then reads, clamps, rewrites and reports it;
 * an empty text stops at blank.
 */
#include "controls/Ef_PosDotOneCmMm.h"

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

Ef_PosDotOneCmMm::Ef_PosDotOneCmMm(QWidget* parent)
    : NumericField({FieldNumbers::CentimetreText, FieldNumbers::MillimetresFromText, true, false}, parent) {}

void Ef_PosDotOneCmMm::LostFocus() {
    setText(FieldEvents::FromUtf8(FieldNumbers::CleanPoint(typed())));
    if (text().isEmpty()) {
        value = FieldNumbers::kBlank;
        return;
    }
    Text2Value();
    // The upper limit wins: with minAllow 50 and maxAllow 30, minAllow itself drops to 30.
    if (maxAllow < minAllow) minAllow = maxAllow;
    if (maxAllow < value) value = maxAllow;
    if (value < minAllow) value = minAllow;
    Value2Text();
    emit TellWindowLostFocus();
}
