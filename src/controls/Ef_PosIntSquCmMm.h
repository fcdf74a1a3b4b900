#pragma once
// An area typed in whole square centimetres and kept in square millimetres
// (Value = typed × 100; the text shows Value div 100).
//
// A value that is no whole number of display units (5187 mm shows "518") is
// kept as it is when the field is left without an edit: only a text that
// differs from the one the field last wrote is read back.
#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "controls/FocusLoss.h"

class Ef_PosIntSquCmMm : public QLineEdit {
    Q_OBJECT

public:
    explicit Ef_PosIntSquCmMm(QWidget* parent = nullptr);

    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t Value = 0;  // -1 is blank
    int32_t LastValue = 0;

    // Clamps Value into MinAllow..MaxAllow (the upper limit first).
    void MaxMin();
    void Value2Text();
    void BlankOut();
    // Reads the text into Value in the kept unit; an empty text is blank.
    void Text2Value();
    // The commit: LastValue takes Value (not clamped), and the text shows it.
    void OK_Promulgate();

signals:
    void TellWindowLostFocus();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void LostFocus();
    void writeText(const QString& text);

    FocusLoss loss_;
    QString written_;  // the text as the field last wrote it
};
