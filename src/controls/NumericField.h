#pragma once
// What every numeric edit field shares: the limits and the held number, the
// key filter, the lost-focus timing and the signal to the window. A field is
// made with its conversion (the text for a held number, the number for a typed
// text) and its keys; its lost-focus sequence is its own. Value -1 is blank and
// shows as an empty text.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "controls/FocusLoss.h"

class NumericField : public QLineEdit {
    Q_OBJECT

public:
    struct Conversion {
        std::function<std::string(int32_t)> toText;
        std::function<int32_t(std::string_view)> fromText;
        bool acceptsPoint = false;
        // Tab and keypad Enter end the edit (the lost-focus sequence runs) rather
        // than move on as ordinary keys.
        bool tabEndsEditing = true;
    };

    int32_t MaxAllow = 0;
    int32_t MinAllow = 0;
    int32_t Value = 0;
    int32_t LastValue = 0;

    // Clamps Value into MinAllow..MaxAllow (the upper limit first).
    virtual void MaxMin();
    void Value2Text();
    // Blank: Value -1, empty text; LastValue stays.
    virtual void BlankOut();
    // Reads the text into Value through the conversion.
    virtual void Text2Value();
    // The commit: LastValue takes Value (not clamped), and the text shows it.
    void OK_Promulgate();
    // A window's opening of the field: the limits, then value as the commit
    // (shown as it stands, unclamped, until the field's next edit).
    void OpenWith(int32_t minAllow, int32_t maxAllow, int32_t value);

signals:
    void TellWindowLostFocus();

protected:
    NumericField(Conversion conversion, QWidget* parent);

    virtual void LostFocus() = 0;
    // The one-decimal fields' lost-focus sequence: the text keeps its first
    // point and one digit after it, is read, clamped, shown again, and the
    // window is told.
    void endDecimalEdit();
    // The text as the field last wrote it, to tell an edit from a visit.
    const QString& writtenText() const { return written_; }
    void writeText(const QString& text);
    std::string typed() const;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Conversion conversion_;
    FocusLoss loss_;
    QString written_;
};
