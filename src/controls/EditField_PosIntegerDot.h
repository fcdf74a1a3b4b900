#pragma once
// A number with one decimal, kept in tenths (Value = typed × 10) and always
// shown with one decimal. The point may be typed anywhere and often; losing the
// focus keeps the first point and one digit after it. Value -1 is blank.
#include <QLineEdit>
#include <cstdint>

#include "controls/FocusLoss.h"

class EditField_PosIntegerDot : public QLineEdit {
    Q_OBJECT

public:
    explicit EditField_PosIntegerDot(QWidget* parent = nullptr);

    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t Value = 0;
    int32_t LastValue = 0;

    // Clamps Value into MinAllow..MaxAllow (the upper limit first).
    void MaxMin();
    void Value2Text();
    // Blank: Value -1, empty text; LastValue stays.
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
