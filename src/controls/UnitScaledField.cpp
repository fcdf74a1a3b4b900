#include "controls/UnitScaledField.h"

#include "model/fields/FieldNumbers.h"

UnitScaledField::UnitScaledField(int32_t factor, bool rewriteOnLostFocus, QWidget* parent, bool showsNearest)
    : NumericField({[this](int32_t value) { return shownText(value); },
                    [factor](std::string_view text) { return FieldNumbers::ScaledFromText(text, factor); }},
                   parent),
      factor_(factor),
      rewriteOnLostFocus_(rewriteOnLostFocus),
      showsNearest_(showsNearest) {}

std::string UnitScaledField::shownText(int32_t value) const {
    int32_t shown = value;
    if (showsNearest_ && value != FieldNumbers::kBlank && factor_ > 1) {
        // Half a unit away from zero first, in 64 bits so the largest values cannot overflow.
        const int64_t half = factor_ / 2;
        const int64_t nearest = (static_cast<int64_t>(value) + (value < 0 ? -half : half)) / factor_ * factor_;
        // Never above the largest value the field takes (999 999 mm² stays 9999 cm²).
        if (MaxAllow <= 0 || nearest <= MaxAllow) shown = static_cast<int32_t>(nearest);
    }
    return FieldNumbers::ScaledText(shown, factor_);
}

void UnitScaledField::LostFocus() {
    // Read back only what was edited; an empty text is blank whoever wrote it.
    if (text() != writtenText() || text().isEmpty()) Text2Value();
    MaxMin();
    if (rewriteOnLostFocus_) Value2Text();
    emit TellWindowLostFocus();
}
