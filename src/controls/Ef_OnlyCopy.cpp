#include "controls/Ef_OnlyCopy.h"

#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "platform/MessageBatch.h"

Ef_OnlyCopy::Ef_OnlyCopy(QWidget* parent) : QLineEdit(parent) {
    // Read-only also keeps paste and cut of the context menu out; the window
    // still sets the text.
    setReadOnly(true);
}

bool Ef_OnlyCopy::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool passesFocusOn = !acceptsTab_ && FieldEvents::IsTab(*key);
        if (!passesFocusOn && !FieldEvents::BypassesFilter(*key)) {
            platform::SystemBeep();
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}
