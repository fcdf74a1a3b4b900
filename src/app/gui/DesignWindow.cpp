/*
 * Carries a design window from the building of its controls to its closing. MakeWindow builds and
 * connects the controls, and RunOpening fills them, fits their texts and notes the tracked values
 * that Dirty compares with later. Controls placed straight on the body go into one Anchoring,
 * which moves them when the body is resized and tells how small the body may get. FocusWatcher and
 * SetFocus share chosen_, so that committing a field does not take the focus from the control just
 * picked. Until opened_ is set, activation and resizing do not reach the window's own handlers.
 */
#include "app/gui/DesignWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <algorithm>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/CaptionFit.h"
#include "app/gui/LayoutColours.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"

// Notes the control that a field of its window is losing the focus to, until
// that control has the focus. The focus events reach the controls, not the
// window, so the watcher listens to the application.
class FocusWatcher : public QObject {
public:
    // The window is the parent, so the watcher goes when the window does, and the toolkit then
    // drops it from the application's filters.
    explicit FocusWatcher(DesignWindow* window) : QObject(window), window_(window) {
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            if (widget == window_->chosen_) window_->chosen_ = nullptr;
        } else if (event->type() == QEvent::FocusOut && window_->isAncestorOf(widget)) {
            // The toolkit names the new focus widget before the old one hears of its loss.
            QWidget* next = QApplication::focusWidget();
            // Null when the focus goes to nothing or out of this window, so an older choice does
            // not linger.
            window_->chosen_ = next && next != widget && window_->isAncestorOf(next) ? next : nullptr;
        }
        return false;
    }

private:
    DesignWindow* window_;
};

DesignWindow::DesignWindow(const DesignInputs& given, const std::string& className, QSize designSize)
    : ShellWindow(className), given_(given), anchors_(designSize) {
    new FocusWatcher(this);
}

DesignWindow::DesignWindow(const DesignInputs& given, const std::string& className, const QString& title)
    : DesignWindow(given, className, QSize(kDesignWidth, kDesignHeight)) {
    SetUpDesignFrame(title);
}

void DesignWindow::SetAccessor(const char* itemName,
                               const std::function<QWidget*(const DesignInputs&)>& accessor) {
    // The application hands in its own design when the menu item makes the window.
    AppGui::Get().SetWindowAccessor(itemName, [accessor] { return accessor(App::Get().Inputs()); });
}

// The memory names two fields of the window manager, and both must be given: with either null, the
// window opens at the layout's size and rememberSize stores nothing.
void DesignWindow::OpenFrame(SizeMemory memory) {
    sizeMemory_ = memory;
    const windowManager* wm = Manager();
    if (wm && memory.width && memory.height)
        SetContentSize(wm->*memory.width, wm->*memory.height);
    else
        SetContentSize(kDesignWidth, kDesignHeight);
    MoveToTheLayoutsPlace();
}

void DesignWindow::rememberSize() const {
    windowManager* wm = Manager();
    if (!wm || !sizeMemory_.width || !sizeMemory_.height) return;
    const QSize size = RememberedSize();
    wm->*sizeMemory_.width = size.width();
    wm->*sizeMemory_.height = size.height();
}

void DesignWindow::SetUpDesignFrame(const QString& title) {
    SetUpResizableFrame(title, QSize(kDesignWidth, kDesignHeight), QSize(kMaxWidth, kMaxHeight));
}

// The handlers are connected before the opening runs, so changes made by OpenControls and Open can
// already reach them.
void DesignWindow::MakeWindow() {
    BuildControls();
    ControlsBuilt();
    ConnectHandlers();
    RunOpening([this] {
        OpenControls();
        Open();
    });
}

void DesignWindow::RunOpening(const std::function<void()>& opening) {
    // Every swatch stands for a colour of this window's design, whichever design that is.
    for (squColor* swatch : findChildren<squColor*>()) swatch->SetPalette(design().PAL.get());
    platform::qt::GuardedCall(this, "Open", [&] { opening(); });
    // Only now do the labels and buttons hold the texts the opening gave them, and the fitting
    // measures those texts. The values are noted after it, so what the opening itself filled in
    // does not count as an edit.
    settleControls();
    // The controls the opening shows decide what the body can give up.
    if (Resizable()) FitToWorkArea();
    saved_ = TrackedValues();
    // With openedNoted_ set, the opening values already held stay the ones to compare with.
    if (!openedNoted_) openedOn_ = saved_;
    LocalChange = false;
    opened_ = true;
}

void DesignWindow::Dirty() {
    // Windows that track no values count their edits themselves.
    if (TrackedValues().empty()) return;
    // Taking the focus out of a field commits what is being typed, so it must come before the
    // values are read.
    SetFocus();
    // Two comparisons, neither cut short by the other: values edited back to
    // the opening ones after a save still differ from what the file holds.
    const std::vector<int32_t> now = TrackedValues();
    // Opened on 20, saved at 25 and edited back to 20, a value leaves LocalChange alone but
    // differs from saved_, so the design is marked. Neither mark is cleared here.
    if (now != openedOn_) LocalChange = true;
    if (now != saved_) design().fDirty = true;
}

void DesignWindow::Leaving() {
    const LeavingRules rules = RulesOnLeaving();
    if (rules == LeavingRules::None) return;
    // The order rules come first, so the deck is worked out from values they have already settled.
    design().ApplyOrderRules();
    if (rules == LeavingRules::OrderAndDeck) design().UM->UpdateIfNecessary(DesignResult::deck);
}

bool DesignWindow::SettleLineEdits() {
    // Dirty returns early in a window that tracks no values, before it moves the focus, so the
    // field is committed here for those windows too.
    SetFocus();
    Dirty();
    if (!LocalChange) return false;
    design().ApplyOrderRules();
    return true;
}

void DesignWindow::settleControls() {
    // A group box made after the controls it frames would cover them, as they are its siblings on
    // the body.
    for (QGroupBox* box : Body()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) box->lower();
    for (QLabel* label : findChildren<QLabel*>()) CaptionFit::Fit(label);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        int indicator = 0;
        // The width the text cannot use: the mark and its gap for check boxes and radio buttons,
        // two thirds of the style's margin for push buttons. Other kinds of button keep their
        // font.
        if (qobject_cast<QCheckBox*>(button))
            indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        else if (qobject_cast<QRadioButton*>(button))
            indicator = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                        button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else if (qobject_cast<QPushButton*>(button))
            indicator = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 3;
        else
            continue;
        QFont font = button->font();
        // With 20 of 80 pixels taken, the text must come down to 60 or stop at 9 px. A font sized
        // in points reports -1 here and stays as it is.
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(button->text()) + indicator > button->width())
            font.setPixelSize(font.pixelSize() - 1);
        if (font != button->font()) button->setFont(font);
    }
}

void DesignWindow::placeWidget(QWidget* widget, const char* name, QRect rect, int anchor, QWidget* container,
                               int points) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(LayoutFont(points));
    // For a container at (40, 60) on the body, a rect at (50, 80) becomes (10, 20) inside it. The
    // container must lie within the body for mapTo to work. Such a control is neither anchored nor
    // watched.
    if (container) {
        // The layout gives window coordinates, whatever the container.
        rect.translate(-container->mapTo(Body(), QPoint(0, 0)));
        widget->setGeometry(rect);
        return;
    }
    widget->setGeometry(rect);
    anchors_.Add(widget, rect, anchor);
    // Showing or hiding the control changes what the body can give up, and eventFilter learns of
    // it this way.
    widget->installEventFilter(this);
}

QSize DesignWindow::LeastLayoutHolds() const {
    // Before the controls are placed, nothing yields.
    return anchors_.Empty() ? ShellWindow::LeastLayoutHolds() : anchors_.Least();
}

// Several controls shown or hidden together lead to one fit, queued until the event loop runs
// again. The flag is cleared before the fit, so a change made during it can queue another.
void DesignWindow::fitAnew() {
    if (fitDue_ || !Resizable() || RoomHoldsLeast()) return;
    fitDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitDue_ = false;
            FitToWorkArea();
        },
        Qt::QueuedConnection);
}

// The readout mark is not taken off again: a label once set as a readout is not fitted by a later
// call with caption true. Letters other than R and C align left.
void DesignWindow::SetCaption(QLabel* label, int points, bool bold, char align, bool caption) {
    label->setFont(LayoutFont(points, bold));
    const Qt::Alignment horizontal = align == 'R' ? Qt::AlignRight : align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignVCenter);
    if (caption)
        CaptionFit::Fit(label);
    else
        CaptionFit::MarkReadout(label);
}

QLabel* DesignWindow::Label(const char* name, QRect rect, const char* text, char align, int points, bool bold,
                            int anchor, QWidget* container, bool caption, QColor colour) {
    auto* label = new QLabel(QString::fromUtf8(text), container ? container : Body());
    // The label needs its rect before SetCaption, which fits the text to the label's width.
    placeWidget(label, name, rect, anchor, container, points);
    SetCaption(label, points, bold, align, caption);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

// Only black text is treated as a caption and fitted; a label in another colour is a readout and
// keeps its size.
QLabel* DesignWindow::LayoutLabel(const char* name, int left, int top, int width, int height, const char* text,
                                  char align, int colour, int points, int anchor, QWidget* container, bool bold) {
    return Label(name, QRect(left, top, width, height), text, align, points, bold, anchor, container,
                 colour == LayoutColours::kBlack, LayoutColours::textColour(colour));
}

void DesignWindow::FollowSize() { anchors_.Follow(Body()->size()); }

void DesignWindow::SetContentSize(int32_t width, int32_t height) {
    QWidget* body = Body();
    const QWidget* view = View();
    // The view's maximum is applied last and wins over its minimum. The body may still end up
    // larger than the view when its own minimum asks for more.
    const QSize wanted = QSize(width, height).expandedTo(view->minimumSize()).boundedTo(view->maximumSize());
    // The menu bar stands above the content; the window is the two together.
    body->resize(wanted.expandedTo(body->minimumSize()));
    resize(wanted.width(), wanted.height() + BarHeight());
}

QSize DesignWindow::RememberedSize() const {
    QSize size = ContentSize();
    // Closed zoomed, the window reopens at the size it had before the zoom.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QRect normal = normalGeometry();
        // The normal geometry includes the menu bar: 800 by 622 with a bar of 22 is remembered as
        // 800 by 600.
        if (normal.isValid()) size = QSize(normal.width(), normal.height() - BarHeight());
    }
    // It reopens in its normal state: its frame, menu bar and all, must fit.
    return size.boundedTo(BodyRoom());
}

// Nothing moves while held_ is above zero. The toolkit has already named the new focus widget when
// the old field commits, so a handler calling this at that moment finds chosen_ focused and leaves
// it there. Otherwise the focus goes to the window itself.
void DesignWindow::SetFocus() {
    if (held_ > 0) return;
    if (chosen_ && focusWidget() == chosen_) return;
    chosen_ = nullptr;
    platform::qt::QtServices::ClearFocusIn(this);
    setFocus(Qt::OtherFocusReason);
}

// 8 seconds give 8000. Above 2000000 seconds the period stays at 2000000000, which is below the
// 32-bit limit of 2147483647.
void DesignWindow::ShowTitleNote(platform::qt::OneShotTimer* timer, const std::string& text, int32_t seconds) {
    setWindowTitle(QString::fromStdString(text));
    // In milliseconds without overflow; none for no time.
    timer->SetPeriod(seconds > 0 ? (seconds > 2000000 ? 2000000000 : seconds * 1000) : 0);
    timer->Start();
}

bool DesignWindow::KeyDown() {
    if (refreshButton_ && platform::Svc().KeyDown(platform::KeyCode::Space)) refreshButton_->click();
    return false;
}

void DesignWindow::Resized() {
    if (resizeTimer_) resizeTimer_->Start();
}

void DesignWindow::FocusUnlessChosen() {
    if (!FocusChosenSinceDeactivation()) SetFocus();
}

void DesignWindow::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    // This event comes on losing activation as well, hence the isActiveWindow test. Together with
    // showEvent it can run Activate twice for one showing, so Activate must bear being repeated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
        platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void DesignWindow::showEvent(QShowEvent* event) {
    ShellWindow::showEvent(event);
    // Where the window system activates nothing (offscreen), showing counts as
    // the first activation.
    if (!event->spontaneous() && opened_) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void DesignWindow::keyPressEvent(QKeyEvent* event) {
    // The answer is not used: the key goes on to ShellWindow either way.
    platform::qt::GuardedAnswer(this, "KeyDown", false, [this] { return KeyDown(); });
    ShellWindow::keyPressEvent(event);
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden controls do not count towards the least size, so one that appears may need more room
    // than the window now allows.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && watched != Body() &&
        opened_)
        fitAnew();
    if (watched == Body() && event->type() == QEvent::Resize) {
        // The controls follow the body even before the opening is done; only the window's own
        // Resized waits for it.
        FollowSize();
        if (opened_) platform::qt::GuardedCall(this, "Resized", [this] { Resized(); });
    }
    return ShellWindow::eventFilter(watched, event);
}

void DesignWindow::Closing() {
    Close();
    rememberSize();
    // Timers stop last, so one started by Close is stopped too and does not fire on a closed
    // window.
    for (platform::qt::OneShotTimer* timer : findChildren<platform::qt::OneShotTimer*>()) timer->Stop();
}
