#pragma once
// A whole number between limits that remembers the value at the last commit
// (LastValue), so its window can tell an edit from a mere visit. Value -1 is
// blank (an empty text).
#include "controls/NumericField.h"

class EditField_PosIntegerMemory : public NumericField {
    Q_OBJECT

public:
    explicit EditField_PosIntegerMemory(QWidget* parent = nullptr);

    // Blanks the field and remembers the number it held in LastValue.
    void BlankOut() override;
    // Reads the text into Value, clamped; the text is left alone.
    void MaxMin() override;
    // Stores v clamped; the value it replaces goes to LastValue.
    void AssignValue(int32_t v);
    // Nothing to do: this field reads its text in MaxMin.
    void Text2Value() override {}

protected:
    void LostFocus() override;
};
