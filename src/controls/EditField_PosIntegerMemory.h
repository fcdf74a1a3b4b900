#pragma once
// A whole number between limits that remembers the value at the last commit
// (LastValue), so its window can tell an edit from a mere visit. Value -1 is
// blank (an empty text).
#include <QLineEdit>
#include <cstdint>

#include "controls/FocusLoss.h"

class EditField_PosIntegerMemory : public QLineEdit {
    Q_OBJECT

public:
    explicit EditField_PosIntegerMemory(QWidget* parent = nullptr);

    int32_t LastValue = 0;
    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t Value = 0;

    // Blanks the field and remembers the number it held in LastValue.
    void BlankOut();
    // Reads the text into Value, clamped; the text is left alone.
    void MaxMin();
    void Value2Text();
    // Stores v clamped; the value it replaces goes to LastValue.
    void AssignValue(int32_t v);
    // The commit: LastValue takes Value (not clamped), and the text shows it.
    void OK_Promulgate();
    // Nothing to do: this field reads its text in MaxMin.
    void Text2Value();

signals:
    void TellWindowLostFocus();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void LostFocus();

    FocusLoss loss_;
};
