#pragma once
// The constructions of the section's Bezier side and its three decks as plain
// functions of the station's values and the group's settings. The section's own
// shapes and the group's outline builders both call them, so that a drawn
// outline and the hull's numbers come from one curve.
#include <cstdint>
#include <vector>

namespace SectionShapes {

struct Point {
    double x, y;
};
using Points = std::vector<Point>;

// One coordinate of a cubic Bezier segment in power form.
struct Cubic {
    double A = 0, B = 0, C = 0, D = 0;
    // MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t, in its order of operations; inline,
    // as every outline search ends on one.
    double At(double t) const { return ((A * t) * t) * t + (B * t) * t + C * t + D; }
};
struct Curve {
    Cubic x, y;
    // From the start, the end, the control next to the start and the one next
    // to the end.
    static Curve Of(double x0, double y0, double x3, double y3, double x1, double y1, double x2, double y2);
};
// n + 1 points of the curve, evenly spaced in t from 0 to 1.
Points Sample(const Curve& c, int32_t n);

// The deck top the decks use: a deck at or below the seam is taken flat at
// seam height. Inline: the elliptic deck asks it at every half-breadth.
inline double DeckTop(double deckHt, double seamHt) { return deckHt > seamHt ? deckHt : seamHt; }

// The Bezier side from the waterline point (raised to the keel where the keel
// lies above the water) to the seam point, leaving along the waterline angle and
// meeting the seam vertically. Fractions are the group's settings over 10;
// lowerEndSeamHt is the lower of the two end seam heights. armFromStart: the
// waterline control's height is measured from the side's start rather than
// from the waterline (the two agree whenever the keel is under water).
struct SideValues {
    double watHalfWth, seamHalfWth, seamHt, draft, waterAngle;
    double watFraction, seamFraction, lowerEndSeamHt;
    bool armFromStart;
};
Curve BezierSide(const SideValues& v);

// The Bezier deck from the seam point, leaving it vertically, to the deck top
// on the centreline, reached horizontally.
Curve BezierDeck(double seamHalfWth, double seamHt, double top, double seamFraction, double peakFraction);

// The quarter ellipse from the seam point to the deck top: 21 points, 4.5
// degrees apart.
Points EllipseDeck(double seamHalfWth, double seamHt, double top);

// The arched deck: a seam fairing circle, a main arc (or, for straight sides,
// their common tangent) and a peak fairing circle of the same radius.
struct ArchSettings {
    double fairRadius;   // requested fairing radius, mm (0 or more)
    int32_t peak;        // flatness of the sides, 0 a full arch
    bool straight;       // straight sides between the fairing circles
    bool singleCentres;  // fairing centres held in single precision
};
struct Arch {
    // A deck without breadth or without a rise of a micrometre above the seam
    // has no arch: it is the chord from the seam point to the deck top (flat at
    // seam height when the deck does not rise).
    bool chord = false;
    bool straight = false;
    bool singleCentres = false;
    double w = 0, seamHt = 0, top = 0, r = 0;
    // Straight: the angle of the common tangent and its touch points.
    double theta = 0, t1x = 0, t1y = 0, t2x = 0, t2y = 0;
    // Arch: the main circle and its touch points on the peak (TA) and seam (TB)
    // circles.
    double cx = 0, cy = 0, R = 0, phi1 = 0, phi2 = 0, tax = 0, tay = 0, tbx = 0, tby = 0;

    double PeakY(double x) const;
    double SeamY(double x) const;
    double PeakX(double y) const;
    double SeamX(double y) const;
};
Arch BuildArch(double seamHalfWth, double seamHt, double top, const ArchSettings& settings);
// The deck's points from the seam to the deck top: 10 for straight sides, else 20.
Points ArchPoints(const Arch& d);

}  // namespace SectionShapes
