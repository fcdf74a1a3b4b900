#pragma once
// How controls placed at fixed positions follow a resized window: each keeps
// its distances to the edges its locks name (left, top, right, bottom). With
// left and right it stretches by the width change, with right alone it moves;
// the same for top and bottom with the height. Controls inside a container
// that moves (a tab page, a group box) are not registered: they keep their
// place in it.
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class Anchoring {
public:
    enum Lock { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit Anchoring(QSize designSize) : design_(designSize) {}

    void Add(QWidget* widget, const QRect& designRect, int locks) { placed_.push_back({widget, designRect, locks}); }
    bool Empty() const { return placed_.empty(); }

    // Places every registered control for a body of the given size.
    void Follow(QSize size) const {
        const int dw = size.width() - design_.width();
        const int dh = size.height() - design_.height();
        for (const Placed& p : placed_) {
            const QRect r = Place(p.designRect, p.locks, dw, dh);
            if (p.widget->geometry() != r) p.widget->setGeometry(r);
        }
    }

    // The least size the anchors hold for the controls not hidden: every one
    // stays as whole on the body as at the layout's size, none comes over
    // another that it is clear of there, and one that stretches keeps half its
    // layout's length at least, so that a picture stays one. Rows are given up
    // first, then columns.
    QSize Least() const;

    static QRect Place(QRect r, int locks, int dw, int dh) {
        if ((locks & Left) && (locks & Right)) r.setWidth(r.width() + dw);
        else if (locks & Right) r.translate(dw, 0);
        if ((locks & Top) && (locks & Bottom)) r.setHeight(r.height() + dh);
        else if (locks & Bottom) r.translate(0, dh);
        return r;
    }

private:
    // Whether the controls hold a body this much smaller than the layout's.
    bool holds(int dw, int dh) const;

    struct Placed {
        QWidget* widget;
        QRect designRect;
        int locks;
    };
    QSize design_;
    std::vector<Placed> placed_;
};
