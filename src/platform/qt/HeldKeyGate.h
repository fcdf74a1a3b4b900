#pragma once
// Keeps a key that was already down when a dialog opened from acting in it. The
// window system repeats a held key as pairs of a release and a press at one
// moment; a key still down from before (the person holding it, or a tool that
// pressed the key that closed the last box and sent its release to that box,
// gone by then) would answer each new box as soon as it has the focus, before
// anyone has seen it. While the gate is alive, the dialog's window gets only
// the presses that began while it was open; a key held from before acts again
// once it is pressed anew. Releases pass: a button acts on one only after its press.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <set>

class QKeyEvent;
class QWidget;

namespace platform::qt {

class HeldKeyGate : public QObject {
public:
    explicit HeldKeyGate(QWidget& dialog);
    ~HeldKeyGate() override;
    HeldKeyGate(const HeldKeyGate&) = delete;
    HeldKeyGate& operator=(const HeldKeyGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a press the dialog has not had before repeats a key held from before.
    bool repeatsHeldKey(const QKeyEvent& press, uint64_t key) const;

    QPointer<QWidget> dialog_;
    std::set<uint64_t> pressedHere_;            // keys whose own press reached the dialog
    std::map<uint64_t, uint64_t> lastRelease_;  // each key's latest release, by its time
};

}  // namespace platform::qt
