/*
 * Converts window coordinates to page coordinates and repeats the conversion when the page or its
 * parent moves. Add stores each control with its window rectangle, so Follow can recompute from
 * the original and no rounding or drift builds up. An event filter on the page and on stack_ leads
 * to Follow, and watchStack moves the second filter along when the page gets another parent.
 */
#include "windows/threed/TabPagePlacer.h"

#include <QEvent>
#include <QWidget>

TabPagePlacer::TabPagePlacer(QWidget* page, QWidget* panel, QPoint panelLeftTop)
    : QObject(page), page_(page), panel_(panel), panelLeftTop_(panelLeftTop) {
    page_->installEventFilter(this);
    watchStack();
}

void TabPagePlacer::watchStack() {
    QWidget* parent = page_->parentWidget();
    if (parent == stack_) return;
    if (stack_) stack_->removeEventFilter(this);
    stack_ = parent != panel_ ? parent : nullptr;
    if (stack_) stack_->installEventFilter(this);
}

QRect TabPagePlacer::onPage(const QRect& windowRect) const {
    // The panel follows the window through its anchors; the page's offset within
    // the panel is measured, not assumed.
    const QPoint pageInPanel = panel_->isAncestorOf(page_) ? page_->mapTo(panel_, QPoint(0, 0)) : QPoint();
    // With the panel at 802, 4 and the page at 2, 30 inside it, a control at 826, 40 lands at 22,
    // 6 on the page.
    return windowRect.translated(-(panelLeftTop_ + pageInPanel));
}

void TabPagePlacer::Add(QWidget* control, const QRect& windowRect) {
    placed_.push_back({control, windowRect});
    control->setGeometry(onPage(windowRect));
}

void TabPagePlacer::Follow() {
    for (const Placed& p : placed_) {
        const QRect r = onPage(p.windowRect);
        if (p.control->geometry() != r) p.control->setGeometry(r);
    }
}

bool TabPagePlacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ || watched == stack_) {
        switch (event->type()) {
            case QEvent::ParentChange:
                watchStack();
                Follow();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show: Follow(); break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
