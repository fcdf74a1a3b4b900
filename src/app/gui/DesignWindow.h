#pragma once
// The frame every design window shares, so that a rule of the frame holds in
// all of them: controls placed at the layout's positions and following a
// resized window by their anchors, the remembered size, the window kept on the
// screen's available area, the guarded window events (Activate on activation
// and on a show where nothing activates, KeyDown, Resized), the commit of a
// field being typed in, the changes counted against the last save, and every
// one-shot timer stopped when the window closes.
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/DesignInputs.h"
#include "app/gui/Anchoring.h"
#include "app/gui/ShellWindow.h"
#include "app/gui/WindowControls.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/SingleInstance.h"

class QLabel;
class windowManager;
class QPushButton;

class DesignWindow : public ShellWindow {
    Q_OBJECT

public:
    // The edges a control keeps its distances to when the window is resized.
    enum Anchor : int {
        None = Anchoring::None,
        Bottom = Anchoring::Bottom,
        Right = Anchoring::Right,
        RightBottom = Anchoring::Right | Anchoring::Bottom,
        LeftRight = Anchoring::Left | Anchoring::Right,
        LeftRightBottom = Anchoring::Left | Anchoring::Right | Anchoring::Bottom,
        TopBottom = Anchoring::Top | Anchoring::Bottom,
        All = Anchoring::Left | Anchoring::Top | Anchoring::Right | Anchoring::Bottom,
    };

    // given: the design the window shows and edits, with its preferences.
    // designSize: the body's size in the layout, the size anchors count from.
    DesignWindow(const DesignInputs& given, const std::string& className, QSize designSize);
    // A resizable window of the layouts' size, titled so.
    DesignWindow(const DesignInputs& given, const std::string& className, const QString& title);

    // The layouts' size of a design window's body, and twice that as its limit.
    static constexpr int32_t kDesignWidth = 1020;
    static constexpr int32_t kDesignHeight = 722;
    static constexpr int32_t kMaxWidth = 2 * kDesignWidth;
    static constexpr int32_t kMaxHeight = 2 * kDesignHeight;

    // The window's own events, raised by the frame (each guarded).
    virtual void Activate() {}
    // By default Space, when no control takes it, presses the Refresh button
    // given to SetRefreshButton; the key goes on to the window either way.
    virtual bool KeyDown();
    // By default the timer given to SetResizeTimer starts again: one redraw a
    // moment after the last resize, not in the resize itself.
    virtual void Resized();
    virtual void Close() {}
    // Compares the values the window tracks with the ones it opened on (a
    // difference is an edit of the window's own) and with the ones last saved,
    // or opened on when not saved since (a difference makes the design unsaved).
    // Neither mark is cleared here. A field being typed in commits first.
    virtual void Dirty();

    // The window has edits of its own since it opened: its tracked values
    // differ from the ones it opened on, or a setting it counts has changed.
    bool LocalChange = false;

    void NoteUnsavedChanges() override { Dirty(); }
    // The values the window tracks, as they now stand, count as saved.
    void DesignSaved() override { saved_ = TrackedValues(); }

    // A field being typed in commits through its own lost-focus handling; then
    // the window itself holds the focus, so no control is given it behind the
    // person's back. Inside the commit of a field that the person left for
    // another control of the window, that control keeps the focus: the commit's
    // handlers and drawing call this too, and taking the focus there would lose
    // the person's next keys.
    void SetFocus();
    // While one is held, SetFocus leaves the focus where it is: a command that
    // only draws anew (Restore Default Colors) leaves the focus as it found it.
    struct FocusHeld {
        FocusHeld() { ++held_; }
        ~FocusHeld() { --held_; }
        FocusHeld(const FocusHeld&) = delete;
        FocusHeld& operator=(const FocusHeld&) = delete;
    };

    // The design the window was given, which it edits or shows, and the
    // preferences and stability store given with it.
    Kayak& design() const { return given_.design; }
    Pref& prefer() const { return given_.prefer; }
    PriorStability& priors() const { return given_.priors; }
    Kayak* ShownDesign() const override { return &given_.design; }

    // Makes the menu item open the window of class W, made on first use on
    // what the application hands in.
    template <class W>
    static void OpenedBy(const char* itemName) {
        SetAccessor(itemName, [](const DesignInputs& given) {
            return static_cast<QWidget*>(&platform::qt::SingleInstance<W>::Get(given));
        });
    }

    // Whether the opening has run: events before it are not the window's yet.
    bool Opened() const { return opened_; }


    // The controls the window listed as it made them, in that order (timers
    // included).
    const std::vector<QObject*>& Controls() const { return controls_; }

protected:
    // What leaving the window does to its design, by the window's kind: the
    // shape windows keep the location, seam and waterline in order (Kayak::
    // ApplyOrderRules); the side view also brings the deck up to date.
    enum class LeavingRules { None, Order, OrderAndDeck };
    virtual LeavingRules RulesOnLeaving() const { return LeavingRules::None; }
    void Leaving() override;

    // The window manager's two fields that keep a window's body size from one
    // closing to the next opening.
    struct SizeMemory {
        int32_t windowManager::*width = nullptr;
        int32_t windowManager::*height = nullptr;
    };
    // The content size the window opens at: the one kept in the window
    // manager's fields (the layouts' size without one), within the limits, at
    // the layouts' place on the screen. The size goes back there on closing.
    void OpenFrame(SizeMemory memory);

    // The resizable frame of a design window of the layouts' size.
    void SetUpDesignFrame(const QString& title);
    // The window made in the layouts' order: its controls, what the window builds
    // over them, their handlers, then the opening (each control's own opening
    // first, then the window's).
    void MakeWindow();
    virtual void BuildControls() {}
    virtual void ControlsBuilt() {}
    virtual void ConnectHandlers() {}
    virtual void OpenControls() {}
    virtual void Open() {}

    // Runs the window's opening guarded, every swatch of the window first handed
    // the palette of the window's design; from then on the frame raises the
    // window's events. The tracked values as opened count as saved.
    void RunOpening(const std::function<void()>& opening);

    // Names a control, gives it the layout font and its place. A control of a
    // container (a group box, a tab page) is given in window coordinates and
    // keeps its place in the container; any other follows the resized window
    // by its anchor.
    template <class W>
    W* Place(W* widget, const char* name, int left, int top, int width, int height, int anchor,
             QWidget* container = nullptr, int points = 12) {
        placeWidget(widget, name, QRect(left, top, width, height), anchor, container, points);
        return widget;
    }
    // A caption or readout: aligned 'L', 'C' or 'R' and vertically centred. A
    // caption is fitted to its box (CaptionFit) now and again after the
    // opening, by the text it then holds; a readout keeps its size.
    static void SetCaption(QLabel* label, int points, bool bold, char align, bool caption);
    // A label placed and captioned so; coloured when a colour is given.
    QLabel* Label(const char* name, QRect rect, const char* text, char align, int points, bool bold, int anchor,
                  QWidget* container, bool caption, QColor colour = QColor());
    // A label in one of the layouts' three text colours: grey echoes and red
    // readouts keep their size, black texts are fitted as captions.
    QLabel* LayoutLabel(const char* name, int left, int top, int width, int height, const char* text, char align,
                        int colour, int points, int anchor, QWidget* container = nullptr, bool bold = false);
    // The Refresh button that Space presses, and the timer a resize restarts.
    void SetRefreshButton(QPushButton* button) { refreshButton_ = button; }
    void SetResizeTimer(platform::qt::OneShotTimer* timer) { resizeTimer_ = timer; }
    // Lists a control among Controls().
    void List(QObject* control) { controls_.push_back(control); }
    // Every placed control to its place for the body's present size.
    void FollowSize();
    // The content size the window opens at: the wanted one, within the limits.
    void SetContentSize(int32_t width, int32_t height);
    // The body's size to remember for the next opening: the size before a
    // zoom, within the room the work area has for it (BodyRoom), so a window
    // never reopens larger than the screen.
    QSize RememberedSize() const;
    // What the anchors of the controls shown hold, once they are placed.
    QSize LeastLayoutHolds() const override;

    // Activation's use of SetFocus: a control the person has just clicked into
    // keeps the focus, since under a window manager the click may come before
    // the activation, and taking the focus then would swallow the first keys.
    void FocusUnlessChosen();

    // A note in the title for some seconds, until the timer restores the
    // window's own title; a later note replaces it and restarts the count.
    void ShowTitleNote(platform::qt::OneShotTimer* timer, const std::string& text, int32_t seconds);

    // A handler of the window, guarded so that no exception reaches the event loop.
    template <class W>
    std::function<void()> Guard(const char* name, void (W::*handler)()) {
        W* self = static_cast<W*>(this);
        return [self, name, handler] { platform::qt::GuardedCall(self, name, [&] { (self->*handler)(); }); };
    }
    // A swatch's mouse-down to a handler of the window, guarded likewise.
    template <class W, class Swatch>
    void OnSwatchDown(Swatch* swatch, const char* name, bool (W::*handler)()) {
        W* self = static_cast<W*>(this);
        swatch->SetMouseDownHandler([self, name, handler](int32_t, int32_t) {
            return platform::qt::GuardedAnswer(self, name, false, [&] { return (self->*handler)(); });
        });
    }

    // The values Dirty compares with the opening and the last save; none by
    // default.
    virtual std::vector<int32_t> TrackedValues() const { return {}; }
    // The tracked values the window's edits are told from, where the window's
    // opening holds them; without it, as the opening leaves them.
    void NoteOpenedValues() {
        openedOn_ = TrackedValues();
        openedNoted_ = true;
    }
    // The menu pass of a window whose edits move the hull's lines: Dirty, then
    // after edits of the window's own the location is held to the hull, the
    // seam and the waterline kept apart and the total volume counted out of
    // date. True when there were such edits, for the window's own part.
    bool SettleLineEdits();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's Close, the size remembered, then every one-shot timer of
    // the window stops: nothing of the window runs after it has closed.
    void Closing() override;

private:
    static inline int held_ = 0;
    static void SetAccessor(const char* itemName, const std::function<QWidget*(const DesignInputs&)>& accessor);
    // After the opening: group boxes that outline controls lie beneath them, so
    // they take none of their clicks; a caption wider than its label or button
    // in this system font is drawn a little smaller rather than cut off, fitted
    // to the text the opening left in it (CaptionFit).
    void settleControls();
    // The body's size into the fields the window opened from.
    void rememberSize() const;
    // Where the work area cannot hold the layouts' size, what the anchors of
    // the controls shown hold is found again, once, after a control is shown
    // or hidden.
    void fitAnew();
    bool fitDue_ = false;
    void placeWidget(QWidget* widget, const char* name, QRect rect, int anchor, QWidget* container, int points);

    friend class FocusWatcher;

    DesignInputs given_;
    Anchoring anchors_;
    QPointer<QWidget> chosen_;
    std::vector<int32_t> saved_;
    std::vector<int32_t> openedOn_;
    bool openedNoted_ = false;
    SizeMemory sizeMemory_;
    std::vector<QObject*> controls_;
    QPushButton* refreshButton_ = nullptr;
    platform::qt::OneShotTimer* resizeTimer_ = nullptr;
    bool opened_ = false;
};
