#include "platform/qt/ModalGuard.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/qt/HeldKeyGate.h"

namespace platform::qt {
namespace {

// How often to look again when a modal widget without a guard is open.
constexpr int kPollMs = 25;

int32_t guards = 0;

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> action;
};
std::vector<Waiting> waiting;

void post(QObject* context, std::function<void()> action) {
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

}  // namespace

ModalGuard::ModalGuard() { ++guards; }

ModalGuard::~ModalGuard() {
    if (--guards > 0) return;
    // Queued, so the actions run after the code that asked the question has had
    // its answer and returned to the event loop.
    auto ready = std::move(waiting);
    waiting.clear();
    for (auto& w : ready)
        if (w.context) post(w.context, std::move(w.action));
}

int32_t ModalGuard::Count() { return guards; }

bool ModalGuard::Active() {
    if (guards > 0) return true;
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget();
}

void ModalGuard::WhenClear(QObject* context, std::function<void()> action) {
    if (!context) return;
    if (guards > 0) {
        waiting.push_back({context, std::move(action)});
    } else if (Active()) {
        QTimer::singleShot(kPollMs, context, [context, action = std::move(action)]() mutable {
            WhenClear(context, std::move(action));
        });
    } else {
        post(context, std::move(action));
    }
}

int ModalGuard::Exec(QDialog& dialog) {
    ModalGuard guard;
    HeldKeyGate gate(dialog);
    return dialog.exec();
}

}  // namespace platform::qt
