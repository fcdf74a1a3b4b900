#include "EventLoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

namespace testing_qt {
namespace {

constexpr int kPollMs = 10;
constexpr int kAppearTimeoutMs = 5000;
constexpr int kCloseWatchdogMs = 1000;

void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void poll(std::shared_ptr<QElapsedTimer> clock, std::function<void(QWidget*)> act, int delayMs) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (clock->elapsed() < kAppearTimeoutMs)
            QTimer::singleShot(kPollMs, qApp, [clock, act, delayMs] { poll(clock, act, delayMs); });
        else
            ADD_FAILURE() << "no modal dialog appeared";
        return;
    }
    QPointer<QWidget> target(modal);
    QTimer::singleShot(delayMs, qApp, [target, act] {
        if (!target) return;
        act(target.data());
        QTimer::singleShot(kCloseWatchdogMs, qApp, [target] {
            if (target && target->isVisible()) {
                ADD_FAILURE() << "a modal dialog was left open";
                closeModal(target.data());
            }
        });
    });
}

}  // namespace

void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool SpinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        Spin(5);
    }
    return true;
}

void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void OnNextModal(std::function<void(QWidget*)> act, int delayMs) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QTimer::singleShot(kPollMs, qApp, [clock, act = std::move(act), delayMs] { poll(clock, act, delayMs); });
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

}  // namespace testing_qt
