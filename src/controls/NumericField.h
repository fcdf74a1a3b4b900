#pragma once
// What every numeric edit field shares: the limits and the held number, the
// key filter, the lost-focus timing and the signal to the window. A field is
// made with its conversion (the text for a held number, the number for a typed
// text) and its keys; its lost-focus sequence is its own. Value -1 is blank and
// shows as an empty text.
//
// Undo and redo reach only what the person typed in the present edit: an edit
// begins with the text shown when the field takes the focus, and a text that
// code shows while the field has the focus begins the history anew (the line
// edit drops its history whenever its text is set). An edit that a popup
// menu interrupted, or a loss of the window's activation whose lost-focus
// sequence never ran, goes on when the focus comes back, its history with it.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "controls/FocusLoss.h"
#include "model/design/DesignLimits.h"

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
    // A field's opening on a value: its limits, the value (not clamped) and
    // the commit that shows it.
    void OpenAt(int32_t min, int32_t max, int32_t value);
    void OpenAt(DesignLimits::Span limits, int32_t value) { OpenAt(limits.min, limits.max, value); }
    // A value that code has moved, committed and shown, unless the field holds
    // it committed already; true when the field changed. A value set without
    // its commit is shown too.
    bool ReloadValue(int32_t value);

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
    // Drops the line edit's undo and redo history, keeping the text, the caret
    // and the selection.
    void forgetHistory();

    const Conversion conversion_;
    FocusLoss loss_;
    QString written_;
    bool editing_ = false;  // from a focus-in to the lost-focus sequence that ends it
};
