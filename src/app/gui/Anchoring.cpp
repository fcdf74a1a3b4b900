/*
 * Finds the smallest body the anchored controls can follow down to, taking one pixel off at a time
 * and testing the controls' places at each size.
 */
#include "app/gui/Anchoring.h"

QSize Anchoring::Least() const {
    // Both changes start at 0 and go down, so the layout's own size comes back when not one pixel
    // can go.
    int dh = 0;
    while (holds(0, dh - 1)) --dh;
    int dw = 0;
    while (holds(dw - 1, dh)) --dw;
    return QSize(design_.width() + dw, design_.height() + dh);
}

bool Anchoring::holds(int dw, int dh) const {
    const QRect body(QPoint(0, 0), design_);
    const QRect smaller(0, 0, design_.width() + dw, design_.height() + dh);
    // An empty body fails, which ends the loops in Least even with no control shown.
    if (smaller.isEmpty()) return false;
    std::vector<const Placed*> shown;
    std::vector<QRect> now;
    for (const Placed& p : placed_) {
        if (p.widget->isHidden()) continue;
        const QRect r = Place(p.designRect, p.locks, dw, dh);
        const bool across = (p.locks & Left) && (p.locks & Right);
        const bool down = (p.locks & Top) && (p.locks & Bottom);
        // A stretching control 101 wide may shrink to 51, as 2 * 50 is below 101.
        if ((across && 2 * r.width() < p.designRect.width()) || (down && 2 * r.height() < p.designRect.height()))
            return false;
        // The part of the control off the body, against the part off it at the layout's size.
        const QSize cut = r.size() - r.intersected(smaller).size();
        const QSize cutThere = p.designRect.size() - p.designRect.intersected(body).size();
        if (cut.width() > cutThere.width() || cut.height() > cutThere.height()) return false;
        shown.push_back(&p);
        now.push_back(r);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (now[i].intersects(now[j]) && !shown[i]->designRect.intersects(shown[j]->designRect)) return false;
    return true;
}
