#pragma once
// A window of the program that is not a modal dialog: one of the program's
// windows in the window list under its class name, with its own menu bar of the
// shared actions above a body that holds the controls at fixed positions, in
// the layout's points (one point a pixel). Without a close box it refuses a
// close from the window manager; a close by code runs its Close event.
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class Kayak;
class QLabel;
class QMenuBar;
class QScreen;
class QScrollArea;
class PlacementWatcher;
class windowManager;

class ShellWindow : public QWidget {
    Q_OBJECT

public:
    explicit ShellWindow(const std::string& className, QWidget* parent = nullptr);

    // Where the controls go; positions are from its top-left corner.
    QWidget* Body() const { return body_; }
    QMenuBar* Bar() const { return bar_; }
    // What shows the body below the menu bar: the whole body, or where the
    // work area cannot hold it, a part of it that scrolls.
    QScrollArea* View() const { return view_; }
    // The body's fixed size; the window adds its menu bar above it.
    void SetBodySize(int width, int height);

    // The design the window shows and edits; null for a window that shows none.
    // Saving, the unsaved-changes question and the title work on the design of
    // the window in front.
    virtual Kayak* ShownDesign() const { return nullptr; }
    // The design the window shows; the application's for a window that shows
    // none, or for no window.
    static Kayak* DesignShownBy(QWidget* window);

    // The window's own part of the application's enabling pass, run first.
    virtual void EnableMenuItems() {}
    // Before a command that would discard unsaved changes: mark the design
    // changed if this window holds edits that it has not reported yet.
    virtual void NoteUnsavedChanges() {}
    // The design has just been saved as it now stands: edits made so far are saved.
    virtual void DesignSaved() {}
    // After Restore Default Colors has reset the palette, for the windows that
    // follow it at once: the curve of areas and the side view restore the
    // swatches they restore and redraw; the cross-section window's pop-ups show
    // the palette's reset rows.
    virtual void PaletteRestored() {}

    // Whether the person put the keyboard focus on one of this window's controls
    // since the window was last deactivated: under a window manager the click
    // into a field can arrive before the window's activation. The activation then
    // leaves the focus where the person put it, so no keystroke is lost.
    bool FocusChosenSinceDeactivation() const;

    // The system font at a size in layout points, drawn that many pixels high,
    // so texts fit the boxes the layouts give them.
    static QFont LayoutFont(int points, bool bold = false);
    // How many pixels taller a word-wrapped label must be to show all of its
    // text at its width; 0 when it fits.
    static int ExtraHeightFor(const QLabel* label);
    // A fixed text of a window's layout in the layout font and a colour; it
    // takes no clicks, so a click on it is a click in the window.
    static QLabel* StillText(QWidget* parent, const char* name, const QString& text, QRect rect, int points,
                             bool bold, const QColor& colour, Qt::Alignment align, bool wrap = false);

    // A design window's frame: resizable between its body's limits, with
    // minimise and zoom buttons and no close box; key presses with no control
    // focused come to the window itself; the window sees its body's events.
    // The window's own limits are the body's with the menu bar above, so that
    // neither a drag nor a zoom by the window manager makes it larger than the
    // layout and leaves empty bands beside the body.
    void SetUpResizableFrame(const QString& title, QSize bodySize, QSize bodyMaximum);
    bool Resizable() const { return !bodyLeast_.isEmpty(); }
    // Whether the work area holds a resizable body's least size, so that
    // nothing yields.
    bool RoomHoldsLeast() const;

    // The part of the screen that windows may take: its available area, less
    // the rows and columns that desktop panels and docks reserve.
    static QRect WorkArea(const QScreen* screen);
    // For the window tests, which play a desktop panel that the offscreen
    // platform lacks: the work area taken in place of the screen's own. None
    // in the program.
    static inline std::function<QRect(const QScreen&)> WorkAreaPlayed;
    // For the window tests, which play a window manager's frame: its margins
    // round a window the window system shows framed, in place of the offscreen
    // platform's own. None in the program.
    static inline std::function<QMargins(const QWidget&)> FramePlayed;
    // The room the body has on the work area of the window's screen: the area
    // less the frame's margins at their fullest and the menu bar.
    QSize BodyRoom() const;
    // The menu bar's height, above the body.
    int BarHeight() const;
    // The window's limits and size fitted to that room: where the room holds
    // the layout's sizes, they stand; where it does not, a resizable window's
    // least size yields to the room and a fixed one shows its body scrolling
    // in a view of the room's size, so the frame fits the work area. Redone at
    // each showing by the program, when the frame's margins grow and when the
    // work area changes.
    void FitToWorkArea();
    // The body's size as the window shows it: the body's own, or where it
    // scrolls at the least size its layout holds, the view's.
    QSize ContentSize() const;

    // Where the program places the window each time it shows it, and again
    // once the window manager's frame first comes: where it stands, moved only
    // as far as keeping it on the screen needs, or centred on the screen's
    // available area. Either goes by the frame where one has been reported.
    // A window the platform places gets no position from the program at its
    // showing: the window manager places it as a new window, and the program
    // only keeps it whole on the work area once it has.
    enum class Placement { OnScreen, Centred, ByThePlatform };
    void SetPlacement(Placement placement) { placementMode_ = placement; }
    // Puts the window where the layouts place a window, left 1, top 44, as
    // the place of its content area, menu bar included: a frame, where one
    // comes, stands round it, so every window reads the place alike whatever
    // its frame and whenever the window manager draws it.
    void MoveToTheLayoutsPlace();

    // The margins of the frame round the window as the window system reports
    // them; none before the window manager has reported a frame.
    QMargins FrameMargins() const;
    // Whether the window manager has yet to report the frame round a window
    // that the window system shows framed: for the window tests, which play a
    // window manager whose frame extents come after the window's first
    // exposure, or one that draws no frame (the offscreen platform frames every
    // window at once). None in the program.
    static inline std::function<bool(const QWidget&)> FrameUnreported;
    // The frame's margins at their fullest so far: a zoomed frame can drop its
    // borders, so these are what a window in its normal state needs room for.
    // Until the window manager has framed the window, the frame it will get:
    // the one it last drew round a window of the program, of this one's kind
    // where it has framed one, so that the first showing already fits and
    // stands whole.
    QMargins FullFrameMargins() const;
    // For the window tests, which play a window manager anew in each: the
    // frames drawn round earlier windows are forgotten.
    static void ForgetFramesDrawn() { framedBefore_[0] = framedBefore_[1] = QMargins(); }

protected:
    // The application's window manager; null before the application opens.
    static windowManager* Manager();
    // This window, of this code, is now the current one: the window that
    // announced the code being left runs its rules of leaving (Leaving) on its
    // own design, then the manager records the code. An exception from the
    // design leaves the code unrecorded.
    void NewWindowIs(int32_t code);
    // What leaving the window for another does to the design it shows, by the
    // window's kind; nothing by default.
    virtual void Leaving() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A showing by the program places the window by its placement, and so the
    // frame that the window manager then draws round it; a showing by the
    // window system (a restore) moves nothing.
    void showEvent(QShowEvent* event) override;
    // The window's Close event: it is closing and will be deleted.
    virtual void Closing() {}
    // Where the work area cannot hold a resizable body's least size, the least
    // yields to what the area holds, down to what the window's layout holds
    // (this; none yields by default); below that the body scrolls. Asked only
    // where the area is that small.
    virtual QSize LeastLayoutHolds() const { return bodyLeast_; }

private:
    friend class PressWatcher;
    friend class PlacementWatcher;
    bool event(QEvent* event) override;
    // The view of the body, made once.
    QScrollArea* NewView(QWidget* body);
    // The frame's margins have grown or the window has come to another screen
    // since the limits were last fitted.
    bool FitIsStale() const;
    // A window in its normal state larger than the room its frame leaves, or
    // a fixed one larger than its layout fixed: the window system has sized it
    // after the fit (a window manager applying a size asked before the frame
    // was known).
    bool LargerThanItFits() const;
    // The room the whole window has: the body's room with the menu bar.
    QSize windowRoom() const;
    // Fits the window again where it is larger than it fits. A window manager
    // that kept giving it such a size would be answered without end: a few
    // answers in a row, then its size stands.
    void fitIfLarger();
    static constexpr int32_t kRefitsInARow = 3;
    int32_t oversizedFits_ = 0;
    // The frame last drawn round a window of this one's kind, else of the other kind.
    QMargins framedBefore() const;
    // The margins the window is placed by: its own frame's once reported, else
    // the frame it will get; none where no window has been framed, or where
    // the wait for its own frame ran out.
    QMargins ExpectedFrameMargins() const;
    // Places the window by its placement, frame included: wholly on the
    // screen's available area (a window larger than the area at its top-left
    // corner), centred there where asked. The client's geometry asked of the
    // window system; its own when it stays.
    QRect Place();
    // The window that announced the manager's current code, and that code: a
    // renewed manager (code 100) leaves no window to apply rules for.
    static inline QPointer<ShellWindow> announced_;
    static inline int32_t announcedCode_ = 0;
    QMenuBar* bar_;
    QWidget* body_;
    QScrollArea* view_;
    // The layout's least size of a resizable body; empty for a body of fixed size.
    QSize bodyLeast_;
    // What the limits were last fitted for, and the watch on that screen's work area.
    QMargins fittedMargins_;
    QPointer<QScreen> fittedScreen_;
    // The frame the window manager last drew round a fixed window [0] and a resizable one [1].
    static inline QMargins framedBefore_[2];
    // This window's frame, once placed by it, is the one its kind is drawn with.
    void NoteFrame();
    QMetaObject::Connection workAreaWatch_;
    QPointer<QWidget> focusAtDeactivation_;
    QPointer<QWidget> pressedSinceDeactivation_;
    PlacementWatcher* placement_;
    Placement placementMode_ = Placement::OnScreen;
};
