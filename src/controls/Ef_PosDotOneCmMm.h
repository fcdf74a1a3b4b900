#pragma once
// Centimetres with one decimal, kept in whole millimetres (value = typed × 10,
// rounded) and shown with the decimal only when it is not zero. Leaving the
// field empty keeps it blank (-1) and tells the window nothing. Tab and keypad
// Enter are ordinary keys here: Tab moves on to the next control.
#include <QLineEdit>
#include <cstdint>

#include "controls/FocusLoss.h"

class Ef_PosDotOneCmMm : public QLineEdit {
    Q_OBJECT

public:
    explicit Ef_PosDotOneCmMm(QWidget* parent = nullptr);

    int32_t lastValue = 0;
    int32_t value = 0;
    int32_t maxAllow = 0;
    int32_t minAllow = 0;

    // Blank: value -1, empty text; lastValue stays.
    void BlankOut();
    void Value2Text();
    void OK_Promulgate();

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
