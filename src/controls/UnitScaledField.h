#pragma once
// A whole number typed in a display unit and kept in a finer unit: Value =
// typed × factor, and the text shows Value div factor (or the nearest whole unit). The unit fields differ
// only in their factor, in whether leaving the field rewrites its text, and
// in the length field noting which limit it hit.
//
// A value that is no whole number of display units (5187 mm shows "518") is
// kept as it is when the field is left without an edit: only a text that
// differs from the one the field last wrote is read back.
#include <cstdint>
#include <string>

#include "controls/NumericField.h"

class UnitScaledField : public NumericField {
    Q_OBJECT

public:
    // rewriteOnLostFocus false keeps the typed text until the window commits.
    // showsNearest: the text shows the nearest whole display unit instead of
    // Value div factor, for quantities the program works out itself (a
    // displacement of 199 996 g is 200 kg, not 199), so a value never drifts
    // down by one each time it is worked out again.
    UnitScaledField(int32_t factor, bool rewriteOnLostFocus, QWidget* parent, bool showsNearest = false);

protected:
    void LostFocus() override;

private:
    std::string shownText(int32_t value) const;

    const int32_t factor_;
    const bool rewriteOnLostFocus_;
    const bool showsNearest_;
};
