#pragma once
// A full width typed in centimetres with one decimal, kept as the half width in
// whole millimetres (value = typed × 5, an odd full millimetre rounding up) and
// shown as the full width again, without the decimal when it is whole.
// value -1 is blank.
#include <QLineEdit>
#include <cstdint>

#include "controls/FocusLoss.h"

class EditField_PosIntDotHalf : public QLineEdit {
    Q_OBJECT

public:
    explicit EditField_PosIntDotHalf(QWidget* parent = nullptr);

    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t value = 0;
    int32_t LastValue = 0;

    // Clamps value into MinAllow..MaxAllow (the upper limit first).
    void MaxMin();
    void Value2Text();
    // Blank: value -1, empty text; LastValue stays.
    void BlankOut();
    void OK_Promulgate();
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
