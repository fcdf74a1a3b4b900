#pragma once
// Handlers called from Qt's event loop (timers, canvas events) must not let an
// exception escape into it. One that does is reported as
// "Exception:<owner>:<event>", the owner named by its object name or else its
// class, and goes no further.
#include <QObject>
#include <utility>

namespace platform::qt {

void ReportEscapedException(const QObject* owner, const char* event);

template <class F>
void GuardedCall(const QObject* owner, const char* event, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ReportEscapedException(owner, event);
    }
}

// For handlers with an answer (true consumes a key or claims a mouse press);
// a failing handler answers `onFailure`.
template <class F>
bool GuardedAnswer(const QObject* owner, const char* event, bool onFailure, F&& handler) {
    try {
        return std::forward<F>(handler)();
    } catch (...) {
        ReportEscapedException(owner, event);
        return onFailure;
    }
}

}  // namespace platform::qt
