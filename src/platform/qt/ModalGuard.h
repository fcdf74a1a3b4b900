#pragma once
// Counts the modal dialogs that are open, so that nothing scheduled (one-shot
// timers) runs underneath a question. Every modal dialog the Qt layer shows
// holds a ModalGuard while it runs; windows shown modally should do the same
// (Exec does it for a QDialog).
#include <QObject>
#include <cstdint>
#include <functional>

class QDialog;

namespace platform::qt {

class ModalGuard {
public:
    ModalGuard();
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

    // Guards that are alive now.
    static int32_t Count();
    // True while a guarded dialog is open, or any other modal widget Qt knows of.
    static bool Active();
    // Runs `action` from the event loop once no modal dialog is open (at once, queued,
    // when none is); never when `context` has been destroyed by then. The action
    // should check Active() again: another dialog may have opened meanwhile.
    static void WhenClear(QObject* context, std::function<void()> action);
    // Shows the dialog modally under a guard, where a key held down since before
    // it opened does nothing until pressed anew (HeldKeyGate); the dialog's result.
    static int Exec(QDialog& dialog);
};

}  // namespace platform::qt
