#pragma once
// The program's own front-to-back list of its windows; Qt's stacking order is
// not reliable across platforms. A registered window enters the list at the
// front when it is shown, moves to the front when it is activated, and leaves
// when it is closed (hidden by code) or destroyed. Minimising keeps it listed.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::qt {

class WindowList : public QObject {
    Q_OBJECT

public:
    static WindowList& Instance();

    // Makes `window` one of the program's windows under its class name
    // ("winCurveArea"); called from the window's constructor. The object name
    // becomes the class name when it has none.
    void Register(QWidget* window, const std::string& className);

    QWidget* Front() const;
    // Index 0 is the front window, 1 the one behind it; null beyond the list.
    QWidget* At(int32_t index) const;
    int32_t Count() const;
    // Class names front to back.
    std::vector<std::string> ClassNames() const;

    static std::string ClassName(const QWidget* window);
    // True once a registered window that was shown has been closed.
    static bool IsClosed(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowList() = default;
    void windowDestroyed(QObject* window) { remove(window); }
    void toFront(QWidget* window);
    void remove(const QObject* window);
    void prune() const;

    mutable std::vector<QPointer<QWidget>> order_;
};

}  // namespace platform::qt
