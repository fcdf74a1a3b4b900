#pragma once
// The hull's section at one station. One half of the section is described: x the
// half-breadth from the centreline, y the height above the design waterline
// (negative below), millimetres, square millimetres, radians.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "model/sections/SectionShapes.h"

class Kayak;
class TwoRealArray;

class CrossSection {
public:
    CrossSection() = default;
    explicit CrossSection(int32_t station) : iPoint(station) {}
    // A section of the given design at a station.
    CrossSection(Kayak& design, int32_t station) : iPoint(station), owner_(&design) {}

    // The design whose curves and shape settings the section is computed from;
    // set by the section group that holds it (or at construction). Computing a
    // section that belongs to no design is a std::logic_error.
    void SetOwner(Kayak* design) { owner_ = design; }
    Kayak* Owner() const { return owner_; }

    int32_t iPoint = 0;  // station, mm from the bow tip

    // ---- properties and bottom ----
    // Landmarks: keel point (0, -rDraft), keel corner (rMinHalfKeel, -rDraft),
    // waterline point (rWatHalfWth, 0), seam point (rSeamHalfWth, rSeamHt),
    // deck-top point (0, rDeckHt). The underwater quadrant runs from the keel
    // corner to the waterline point. X_ip and X_sp are measured from the keel
    // corner; every other coordinate is in the section frame.

    double rDeckHt = 0.0;       // deck height on the centreline
    double rSeamHt = 0.0;       // seam height
    double rDraft = 0.0;        // keel depth below the waterline (negative above it)
    double rSeamHalfWth = 0.0;  // seam half-width
    double rWatHalfWth = 0.0;   // waterline half-width
    int32_t iTypeIntersection = 0;  // 3 bottom leg the longer (or equal), 4 side leg
    double Y_ip = 0.0;              // intersection of the two angle-limit lines
    double X_sp = 0.0;              // iso point, keel-corner frame
    double Y_sp = 0.0;
    double rQuadChord = 0.0;       // base of the isosceles triangle; -1 not computed
    double rQuadAngle = 0.0;       // angle of the limit quadrilateral at the intersection
    double rQuadArea = 0.0;        // limit quadrilateral
    double rQuadDiaArcArea = 0.0;  // keel strip side, waterline and the diagonal arc
    double rQuadIsoArcArea = 0.0;  // ... the longer leg to the iso point and the iso arc
    double rIsoAngle = 0.0;        // chord angle of the iso arc; 0 not computed
    double rQuadNearCorner = 0.0;  // length of the shorter leg
    double rArea = 0.0;            // underwater area of the whole section
    int32_t iTypeBottom = 0;       // -2 .. 13
    double rMinHalfKeel = 0.0;     // keel half-width
    double rMaxKeelAng = 0.0;      // keel angle limit, from the vertical
    double rMaxWatAng = 0.0;       // waterline angle limit, from the horizontal
    double rActualWatAng = 0.0;    // hull angle at the waterline, from the horizontal
    double rWetSurOneSec = 0.0;    // wetted girth of both halves
    double X_ip = 0.0;
    double rQuadFarCorner = 0.0;   // length of the longer leg
    double xFirst = 0.0;           // corner of a bottom without arc
    double yFirst = 0.0;
    double xCenter = 0.0;          // bottom arc
    double yCenter = 0.0;
    double rRadius = 0.0;          // -1: no arc
    double angStart = 0.0;         // counter-clockwise from +x about the centre
    double angEnd = 0.0;
    // True when the builder of the classified type could not construct its bottom
    // and the section fell back to a corner bottom (type 12) that holds its area.
    bool fBuildFailed = false;

    // Recomputes the whole section from its design at iPoint.
    void UpdateProperties();
    // The steps of the update, each relying on the ones before.
    void UpdateHexPoints();
    void GetIntersectionPoint();
    void UnderwaterQuadAssignBasicProperties();
    void DetermineBottomType();
    // Runs the builder of iTypeBottom (none for types 0, -1 and -2).
    void BuildBottom();

    // The classification for the given keel half-width and angle limits, with the
    // codes -4 and -5 for a limit that the area cannot respect; stores no type.
    int32_t iWhichBottom(double keelHalf, double keelAngle, double waterAngle);
    void BotMinus1KeelOnly();
    // Shows every value of the section in one message.
    void DisplayParameters();

    void Bot01LessSquare();
    void Bot02SquareDiagonal();
    void Bot03SlideDiagonalLess();
    void Bot04DiagonalLeast();
    void Bot05DiagonalLess();
    void Bot06ExactDiagonal();
    void Bot07DiagonalMore();
    void BuildDiagonalArc(bool bulging, const char* name);
    void Bot08DiagonalMost();
    void Bot09SlideDiagonalMore();
    void Bot10SquareDiagonal();
    void Bot11LessSquare();
    void Bot12Maximum();
    void Bot13TooBig();
    // The bottom a failed builder leaves: type 12 with one corner placed so that
    // the outline holds the area beyond the keel; sets fBuildFailed.
    void BotCornerFallback();

    // Underwater outline: height at half-breadth x and half-breadth at height y;
    // -99999 where the outline has no point.
    double rHullY_X(double x) const;
    double rHullX_Y(double y) const;

    // Point arrays; each replaces the rows of the list it is given.
    void ProvideHullDrawArray(TwoRealArray& tra) const;
    void ProvideHexArray(TwoRealArray& tra) const;
    void ProvideSeamArray(TwoRealArray& tra) const;
    // Hull, side of sideType and deck of deckType joined from the keel up.
    void ProvideTotalArray(int32_t sideType, int32_t deckType, TwoRealArray& tra) const;

private:
    // A builder that cannot construct its bottom reports the text and leaves a
    // corner bottom that holds the area beyond the keel.
    void FallBackAfterFailedBuild(const std::string& message);
    // ---- end of properties and bottom ----

public:
    // ---- side and deck shapes ----
    // The side runs from its lower end (the waterline point, or the keel corner
    // where the keel lies above the water) to the seam point; the deck from the
    // seam point to the deck-top point. Every operation reads the section's last
    // update and the current design's shape settings at the moment of the call
    // and changes nothing; -99999 answers "no point there". Failed searches and
    // out-of-range beeps go through platform::ShowMessage / SystemBeep, so that a
    // loop over all stations collects them in one batch.

    // By the design's iSideType (0 hollow, 1 straight, 2 and 4 Bezier, 3 sponson)
    // and iDeckType (0 semi-ellipse, 1 arch, 2 Bezier); another code answers 0.
    // The hull-and-side pair answers from the underwater hull below the waterline.
    double rChosenSideHullY_X(double x) const;
    double rChosenSideHullX_Y(double y) const;
    double rChosenSideY_X(double x) const;
    double rChosenSideX_Y(double y) const;
    double rChosenDeckY_X(double x) const;
    double rChosenDeckX_Y(double y) const;

    // Each point array replaces the rows of the list it is given; an end station
    // gives an empty list (the Bezier deck has no end test).
    double rStraightSideY_X(double x) const;
    double rStraightSideX_Y(double y) const;
    void ProvideSideArrayStraight(TwoRealArray& tra) const;

    double rHollowSideY_X(double x) const;
    double rHollowSideX_Y(double y) const;
    void ProvideSideArrayHollow(TwoRealArray& tra) const;

    double rBezierSideY_X(double x) const;
    double rBezierSideX_Y(double y) const;
    void ProvideSideArrayBezier(TwoRealArray& tra) const;

    double rSponsonSideY_X(double x) const;
    double rSponsonSideX_Y(double y) const;
    void ProvideSideArraySponson(TwoRealArray& tra) const;

    double rEllipseDeckY_X(double x) const;
    double rEllipseDeckX_Y(double y) const;
    void ProvideDeckArrayEllipse(TwoRealArray& tra) const;

    double rArchDeckY_X(double x) const;
    double rArchDeckX_Y(double y) const;
    void ProvideDeckArrayArch(TwoRealArray& tra) const;

    double rBezierDeckY_X(double x) const;
    double rBezierDeckX_Y(double y) const;
    void ProvideDeckArrayBezier(TwoRealArray& tra) const;

    // What the side-curve search works out once for a cubic, whatever its
    // target: the sign that makes it rise, a bound on its evaluation's
    // rounding, its slope's coefficients and its values at the ends; ok false
    // where it is not shown to run one way.
    struct ShapeSearchPrep {
        bool ok = false;
        double sign = 1.0, rounding = 0.0, a3 = 0.0, b2 = 0.0, c1 = 0.0, w0 = 0.0, w1 = 0.0;
    };

private:
    static constexpr double kShapeNoPoint = -99999.0;
    // The program's right angle: two units of the last place above the double
    // nearest pi/2.
    static constexpr double kShapeHalfPi = 1.570796326794897;
    static constexpr double kShapePi = 3.141592653589793;
    static constexpr double kShapeTwoPi = 6.283185307179586;

    // The section's design with its profile and section group; throws
    // std::logic_error when one is missing, so that no shape reads through null.
    const Kayak& ShapeDesign() const;
    Kayak* owner_ = nullptr;
    // 1 at the bow end station (station 0), 2 at the stern end station (the
    // design's length), else 0.
    int32_t iShapeEndStation(const class Kayak& design) const;
    // A side's or deck's half-breadth at a height where no curve is needed: no
    // point for a height that is not a number; at an end station, the centre line
    // at the seam height (within the tolerance) and no point elsewhere. Empty at
    // the other stations.
    std::optional<double> rEndStationX_Y(double y, double tolerance) const;
    // A computed answer that is not finite becomes "no point".
    static double rShapeFinite(double v) { return std::isfinite(v) ? v : kShapeNoPoint; }

    // One coordinate of a cubic Bezier segment in power form, and a segment.
    using ShapeCubic = SectionShapes::Cubic;
    using ShapeCurve = SectionShapes::Curve;
    // Bisects t in [0, 1] until the coordinate lies strictly within 0.01 of the
    // target; only the first 20 evaluations can succeed. `rising` tells which
    // way the coordinate runs with t.
    static bool fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t);
    // The same search, answering exactly as it, for many targets on one cubic
    // (the slice planes ask a station's side at every level): what does not
    // depend on the target is worked out once, and the last answer's root
    // starts the next search's Newton steps. A hint belongs to one cubic and
    // one direction for its whole life.
    struct ShapeSearchHint {
        bool prepared = false;
        ShapeSearchPrep prep;
        double root = -1.0, goal = 0.0, inverseSlope = 0.0;  // root below 0: no answer yet
    };
    static bool fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t, ShapeSearchHint& hint);

    // The hollow and sponson sides: two segments meeting at a third point.
    struct TwoPieceSide {
        double xT = 0, yT = 0;            // the third point
        ShapeCurve lower, upper;
    };
    // hollow: the hollow side's fixed fullness; otherwise the sponson's.
    TwoPieceSide BuildTwoPieceSide(bool hollow) const;
    // The two-piece side's y at x (byX) or its x at y, from the piece the value lies in.
    double rTwoPieceAcross(double value, bool byX, bool hollow) const;
    double rTwoPieceY_X(double x, bool hollow) const;
    double rTwoPieceX_Y(double y, bool hollow) const;
    void ProvideTwoPieceArray(TwoRealArray& tra, bool hollow) const;
    double rSponsonFullness() const;

    // What the hollow, sponson and straight sides answer without their curve: a
    // value that is not a number, an end station, the side's foot (the keel where
    // it lies above the water) and its seam point, and a value beyond those (no
    // point; a half-breadth beyond them beeps when `beep`). Empty where the curve
    // must answer.
    std::optional<double> rSideEndY_X(double x, bool beep) const;
    std::optional<double> rSideEndX_Y(double y) const;

    struct StraightSide;
    StraightSide BuildStraightSide(const class Kayak& design, bool forArray) const;
    using ArchDeck = SectionShapes::Arch;
    ArchDeck BuildArchDeck(const class Kayak& design, bool straight) const;
    ShapeCurve BuildBezierSide(const class Kayak& design) const;
    // The last Bezier side built and the values it was built from: the slice
    // planes ask a section for its side at every level, so it is built again
    // only when one of those values has changed.
    mutable SectionShapes::SideValues sideBuiltFrom_{};
    mutable ShapeCurve sideBuilt_{};
    mutable bool sideKept_ = false;
    ShapeCurve BuildBezierDeck(const class Kayak& design) const;
    // The deck top the deck shapes use: a deck at or below the seam is taken
    // flat at seam height.
    double rShapeDeckTop() const { return SectionShapes::DeckTop(rDeckHt, rSeamHt); }
    // Replaces the list with the points of a shape.
    static void CopyShapePoints(const SectionShapes::Points& pts, TwoRealArray& tra);
    // ---- end of side and deck shapes ----

public:
    // The side and deck outline of this section asked at many points in a run,
    // as a polygon of rows 5 mm apart or a mesh of samples across a section
    // asks them: the side and deck curves are built once, and a searched curve
    // is solved by a few Newton steps from the last answer on that curve, to
    // well within the 0.01 mm that the one-point evaluators allow. Points those
    // evaluators treat specially (the ends of a curve, the joint of a two-piece
    // side, a keel above the water, an end station), and curves that are not
    // monotone along their parameter, are answered by those evaluators
    // themselves. The section and its design must not change while it is used.
    class OutlineSolver {
    public:
        explicit OutlineSolver(const CrossSection& section);
        double HullX_Y(double y) const;  // as rHullX_Y
        double HullY_X(double x) const;  // as rHullY_X
        double SideHullX_Y(double y);  // as rChosenSideHullX_Y
        double SideY_X(double x);      // as rChosenSideY_X
        double DeckX_Y(double y);      // as rChosenDeckX_Y
        double DeckY_X(double x);      // as rChosenDeckY_X

        // The parameter of a cubic's last answer and the coordinate it was asked
        // for; monotone tells whether the cubic may be solved for its coordinate
        // at all.
        struct Solved {
            bool monotone = false;
            double t = -1.0;  // none yet
            double target = 0.0;
        };
        // What every point of the underwater outline shares: an end station's
        // single point, and the ends of the bottom between its straight runs.
        struct Hull {
            bool bow = false, stern = false;
            double seamHt = 0.0;
            double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
        };
        static Hull HullOf(const CrossSection& section);

    private:
        const CrossSection& s_;
        Hull hull_;
        bool bezierSide_ = false, twoPieceSide_ = false, bezierDeck_ = false;
        ShapeCurve side_[2];  // the Bezier side, or the lower and the upper piece
        ShapeCurve deck_;
        double footX_ = 0, footY_ = 0, jointX_ = 0, jointY_ = 0;
        Solved sideByY_[2], sideByX_[2], deckByY_, deckByX_;
    };

    // The section's shapes for a run of one-point answers at one station (the
    // rows of a grid or print file): while a memo lives, the section's own
    // outline evaluators take the underwater ends and the side and deck
    // curves from it instead of building them at every call, and so answer
    // exactly as they do without it. The section and its design must not
    // change while it lives. Memos of one section nest; the innermost is used.
    class ShapeMemo {
    public:
        explicit ShapeMemo(const CrossSection& section);
        ~ShapeMemo();
        ShapeMemo(const ShapeMemo&) = delete;
        ShapeMemo& operator=(const ShapeMemo&) = delete;

    private:
        friend class CrossSection;
        const CrossSection& s_;
        const ShapeMemo* outer_;
        OutlineSolver::Hull hull_;
        bool bezierSide_ = false, twoPieceSide_ = false, hollow_ = false;
        bool bezierDeck_ = false, archDeck_ = false, archStraight_ = false;
        int32_t endStation_ = 0;  // as iShapeEndStation
        ShapeCurve side_;
        // The Bezier side's searches by height and by half-width.
        mutable ShapeSearchHint sideByY_, sideByX_;
        TwoPieceSide twoPiece_;
        ShapeCurve deck_;
        ArchDeck arch_;
    };

private:
    // A copy of a section is not covered by the original's memo.
    struct MemoLink {
        const ShapeMemo* memo = nullptr;
        MemoLink() = default;
        MemoLink(const MemoLink&) {}
        MemoLink& operator=(const MemoLink&) { return *this; }
    };
    mutable MemoLink memo_;
};
