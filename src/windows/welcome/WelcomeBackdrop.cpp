#include "windows/welcome/WelcomeBackdrop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace WelcomeBackdrop {
namespace {

// The profile in unit coordinates: x from the bow (0) to the stern (1), y the
// height above the waterline in hull lengths (positive up).
double sheer(double x) {
    // Higher at the ends, lowest a little aft of the middle, as in a touring kayak.
    const double t = 2.0 * x - 1.1;
    return 0.030 + 0.018 * t * t + 0.010 * std::pow(std::max(0.0, 0.25 - x) * 4.0, 3.0);
}

double keel(double x) {
    // Full depth in the middle; towards the ends the keel rises in a curved stem
    // to meet the sheer at the bow and stern tips.
    const double s = std::sin(3.14159265358979 * std::clamp(x, 0.0, 1.0));
    const double full = std::pow(s, 0.35);
    return -0.028 * full + sheer(x) * (1.0 - std::pow(s, 0.25));
}

}  // namespace

QImage Picture(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width();
    const double h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    const double water = h * 0.66;
    QLinearGradient sky(0, 0, 0, water);
    sky.setColorAt(0.0, QColor(120, 160, 215));
    sky.setColorAt(0.7, QColor(230, 215, 200));
    sky.setColorAt(1.0, QColor(250, 220, 180));
    p.fillRect(QRectF(0, 0, w, water), sky);
    QLinearGradient sea(0, water, 0, h);
    sea.setColorAt(0.0, QColor(70, 110, 150));
    sea.setColorAt(1.0, QColor(20, 45, 80));
    p.fillRect(QRectF(0, water, w, h - water), sea);

    // The hull, bow on the left.
    const double left = w * 0.08;
    const double length = w * 0.84;
    const double scale = length;
    auto at = [&](double x, double y) { return QPointF(left + x * length, water - y * scale); };
    const int n = 120;
    QPainterPath hull;
    hull.moveTo(at(0.0, sheer(0.0)));
    for (int i = 1; i <= n; ++i) {
        const double x = double(i) / n;
        hull.lineTo(at(x, sheer(x)));
    }
    for (int i = n; i >= 0; --i) {
        const double x = double(i) / n;
        hull.lineTo(at(x, keel(x)));
    }
    hull.closeSubpath();

    // Reflection first, under the hull.
    p.save();
    p.setClipRect(QRectF(0, water, w, h - water));
    p.translate(0, 2 * water);
    p.scale(1, -1);
    p.setOpacity(0.25);
    p.fillPath(hull, QColor(150, 40, 30));
    p.restore();
    p.setOpacity(1.0);

    QLinearGradient paint(0, water - 0.06 * scale, 0, water + 0.03 * scale);
    paint.setColorAt(0.0, QColor(205, 70, 45));
    paint.setColorAt(1.0, QColor(120, 30, 20));
    p.fillPath(hull, paint);

    // Station lines across the side, as in a lines drawing.
    p.setPen(QPen(QColor(255, 235, 215, 110), 1.0));
    for (int s = 1; s < 10; ++s) {
        const double x = s / 10.0;
        p.drawLine(at(x, sheer(x)), at(x, keel(x)));
    }
    // Waterline on the hull, between the points where the keel crosses it.
    double entry = 0.0;
    double exit = 1.0;
    for (int i = 0; i <= n; ++i) {
        const double x = double(i) / n;
        if (keel(x) < 0.0) {
            if (entry == 0.0) entry = x;
            exit = x;
        }
    }
    p.setPen(QPen(QColor(255, 250, 240, 160), 1.2));
    p.drawLine(at(entry, 0.0), at(exit, 0.0));

    // Deck line and cockpit coaming.
    p.setPen(QPen(QColor(60, 20, 15), 2.0));
    QPainterPath deck;
    deck.moveTo(at(0.0, sheer(0.0)));
    for (int i = 1; i <= n; ++i) {
        const double x = double(i) / n;
        deck.lineTo(at(x, sheer(x)));
    }
    p.drawPath(deck);
    const QPointF c0 = at(0.46, sheer(0.46));
    const QPointF c1 = at(0.60, sheer(0.60));
    QPainterPath coaming;
    coaming.moveTo(c0);
    coaming.cubicTo(c0 + QPointF(0, -0.012 * scale), c1 + QPointF(0, -0.012 * scale), c1);
    p.setBrush(QColor(40, 25, 20));
    p.drawPath(coaming);

    // A few ripples on the water.
    p.setPen(QPen(QColor(200, 220, 240, 90), 1.0));
    for (int r = 0; r < 7; ++r) {
        const double y = water + 14 + r * (h - water - 20) / 7.0;
        const double x0 = w * (0.05 + 0.11 * ((r * 37) % 7));
        p.drawLine(QPointF(x0, y), QPointF(x0 + w * (0.10 + 0.02 * (r % 3)), y));
    }
    return image;
}

}  // namespace WelcomeBackdrop
