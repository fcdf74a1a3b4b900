#include "platform/qt/GuardedCall.h"

#include <string>

#include "platform/MessageBatch.h"

namespace platform::qt {

void ReportEscapedException(const QObject* owner, const char* event) {
    std::string name = "unknown";
    if (owner) {
        const QString objectName = owner->objectName();
        name = objectName.isEmpty() ? owner->metaObject()->className() : objectName.toStdString();
    }
    try {
        platform::ShowMessage("Exception:" + name + ":" + event);
    } catch (...) {
        // Reporting must not throw back into the event loop either.
    }
}

}  // namespace platform::qt
