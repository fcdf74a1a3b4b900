/*
 * Decides what happens to a key press before the edit field sees it. FilterNumberKey lets bypassed
 * keys through, asks FieldKeys::NumberField about the rest and turns the answer into a pass, a
 * beep or the end of the edit. Its result tells the caller whether to stop there or hand the event
 * to the line edit.
 */
#include "controls/FieldEvents.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include "platform/MessageBatch.h"
#include "platform/Services.h"
#include "platform/qt/KeyState.h"
#include "platform/qt/QtServices.h"

namespace FieldEvents {

bool BypassesFilter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: return true;
        default: break;
    }
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Paste) || event.matches(QKeySequence::SelectAll) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

// The key and modifiers are captured by value, so the returned test does not depend on the event
// staying alive.
FieldKeys::KeyTest KeyTestOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return [key, modifiers](int32_t keyCode) { return platform::qt::KeyState::Matches(keyCode, key, modifiers); };
}

bool IsTab(const QKeyEvent& event) {
    return platform::qt::KeyState::Matches(platform::KeyCode::Tab, event.key(), event.modifiers());
}

bool FilterNumberKey(QWidget* field, QKeyEvent& event, bool acceptPoint, bool tabEndsEditing) {
    if (BypassesFilter(event)) return false;
    switch (FieldKeys::NumberField(Utf8(event.text()), KeyTestOf(event), acceptPoint, tabEndsEditing)) {
        case FieldKeys::Answer::ClearFocusThenPass:
            // The field's lost-focus sequence has run when this returns, so the value is already
            // read. Tab then stops here, while another key with this answer still goes on to the
            // line edit.
            ClearWindowFocus(field);
            if (IsTab(event)) {
                event.accept();
                return true;
            }
            return false;
        case FieldKeys::Answer::Pass: return false;
        default:
            platform::SystemBeep();
            event.accept();
            return true;
    }
}

void ClearWindowFocus(QWidget* field) { platform::qt::QtServices::ClearFocusIn(field); }

}  // namespace FieldEvents
