#pragma once
// When a numeric field's lost-focus sequence runs. A focus-out to another
// control or from clearing the window's focus runs it at once, before the call
// that moved the focus returns. Opening a popup (a context menu, a menu of the
// menu bar) is no loss: the field keeps its window's focus. When the whole
// window loses the activation (another window, a dialog, closing or deleting
// the window), the sequence runs later from the event loop, once no modal
// dialog is open, and only if the field has not had the focus back meanwhile
// and still exists: a window being deleted is never called from its fields.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QFocusEvent;

class FocusLoss {
public:
    void FocusIn() { ++generation_; }
    void FocusOut(QWidget* field, const QFocusEvent& event, std::function<void()> sequence);

private:
    uint64_t generation_ = 0;  // focus-ins so far; a late sequence belongs to one
};
