/*
 * Sorts a focus-out by its reason: a popup is ignored, a lost window activation is queued through
 * ModalGuard, and anything else runs the sequence at once.
 */
#include "controls/FocusLoss.h"

#include <QFocusEvent>

#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"

void FocusLoss::FocusOut(QWidget* field, const QFocusEvent& event, std::function<void()> sequence) {
    switch (event.reason()) {
        case Qt::PopupFocusReason: return;
        case Qt::ActiveWindowFocusReason: {
            // A later FocusIn raises the counter: a call queued at 3 finds 4 and does nothing,
            // even if the focus has left again.
            const uint64_t generation = generation_;
            // The field is the context: deleted with its window, the call is dropped.
            platform::qt::ModalGuard::WhenClear(field, [this, field, generation, sequence = std::move(sequence)] {
                if (generation != generation_ || field->hasFocus()) return;
                platform::qt::GuardedCall(field, "LostFocus", sequence);
            });
            return;
        }
        default: platform::qt::GuardedCall(field, "LostFocus", sequence);
    }
}
