#pragma once
// A whole number between limits, typed in digits. Losing the focus reads the
// text, clamps the number into MinAllow..MaxAllow, shows it again and tells the
// window. Value -1 is blank (an empty text).
#include <QLineEdit>
#include <cstdint>

#include "controls/FocusLoss.h"

class EditField_PosInteger : public QLineEdit {
    Q_OBJECT

public:
    explicit EditField_PosInteger(QWidget* parent = nullptr);

    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t Value = 0;

    // Reads the text into Value, clamped, and shows Value.
    void MaxMin();
    void Value2Text();
    void BlankOut();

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
