/*
 * Chooses the stations along a kayak where cross-sections are taken, and draws and labels them.
 * Start, end and interval come in whole centimetres; ChosenRange turns them into a first station
 * and a count, and LocatePositions into millimetres. DrawLocation marks those positions on a strip
 * and returns them, in the form the two Snap functions take to pull a slider or a station onto
 * one. For a skin, SectionOutline feeds SkinLine, whose points DrawSkin draws. Section curves go
 * through the canvas's one TRA buffer, so each is drawn before the next overwrites it.
 */
#include "export/OutputChoice.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/BirdviewDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/Graphics.h"

namespace OutputChoice {

FieldLimits Limits(int32_t lenMM) {
    const int32_t lcm = lenMM / 10;
    FieldLimits f;
    f.startMax = lcm - 1;
    f.endMax = lcm;
    // A fifth of the length in centimetres, capped at 200: a 5200 mm hull allows 104.
    f.intervalMax = std::min(lenMM / 50, 200);
    return f;
}

// Neither tip of the hull is a station. With s 0, e 520, k 100 and 5200 mm, first is 100, last is
// 519 and count is 419 / 100 + 1 = 5, giving 100 to 500 cm.
Range ChosenRange(int32_t s, int32_t e, int32_t k, int32_t lenMM) {
    const int32_t lcm = lenMM / 10;
    Range r;
    // Leaves before the division below, so k is at least 1 there.
    if (e == 0 || s == lcm || k < 1) return r;
    // A start of 0 means one interval in from the tip; when the end lies short of that, the
    // station at 1 cm stands in.
    r.first = s == 0 ? (e < k ? 1 : k) : s;
    r.last = e == lcm ? lcm - 1 : e;
    r.count = (r.last - r.first) / k + 1;
    if (r.count < 0) r.count = 0;
    return r;
}

int32_t HowManyXS(int32_t s, int32_t e, int32_t k, int32_t lenMM) { return ChosenRange(s, e, k, lenMM).count; }

// The result holds at least one position, in ascending order, which the early break in both Snap
// functions relies on.
std::vector<int32_t> LocatePositions(int32_t s, int32_t e, int32_t k, int32_t lenMM) {
    const Range r = ChosenRange(s, e, k, lenMM);
    std::vector<int32_t> out;
    if (r.count == 0) {
        // The single mark the strip draws for the opening's degenerate choices.
        out.push_back(s == 0 && e < k ? 10 : s * 10);
        return out;
    }
    out.reserve(static_cast<size_t>(r.count));
    for (int32_t i = 0; i < r.count; ++i) out.push_back((r.first + i * k) * 10);
    return out;
}

Extents PlanExtents(int32_t lenMM, int32_t maxSeamWidth) {
    // The width is the full beam, so it is halved about the centreline: 600 gives -305 to 305, a 5
    // mm margin on each side.
    return {-10, lenMM + 10, (-maxSeamWidth - 10) / 2, (maxSeamWidth + 10) / 2};
}

Extents ProfileExtents(int32_t lenMM, int32_t draft, int32_t highestDeck) {
    return {-10, lenMM + 10, -draft - 10, highestDeck + 10};
}

void ApplyExtents(cnIsotropic& canvas, const Extents& e) {
    canvas.xMin = e.xMin;
    canvas.xMax = e.xMax;
    canvas.yMin = e.yMin;
    canvas.yMax = e.yMax;
    // Comes after the four limits so that it works with the new ones, not those of the previous
    // view.
    canvas.InitialDimension();
}

std::vector<int32_t> DrawLocation(cnIsotropic& canvas, Kayak& k, const StripOptions& o, const StripColours& c) {
    GeneralMethods::ClearCanvas(canvas.Graphics());
    const int32_t len = k.iLen;
    // No band when the choice comes down to the single mark at 1 cm, or when the end is not past
    // the start.
    const bool band = !(o.s == 0 && o.e < o.k) && o.s < o.e;
    // The blocks go down first, then the station lines, then the curves, so that the filled areas
    // do not cover the lines.
    if (band) canvas.DrawStartStopVerticalBlock(o.s * 10.0, o.e * 10.0, c.band);
    if (o.bow) canvas.DrawStartStopVerticalBlock(0.0, o.profileLengthCM * 10.0, c.profile);
    if (o.stern) canvas.DrawStartStopVerticalBlock(len - o.profileLengthCM * 10.0, len, c.profile);
    std::vector<int32_t> positions = LocatePositions(o.s, o.e, o.k, len);
    for (int32_t p : positions) canvas.DrawVerticalLine(p, c.location);
    if (o.profileView) {
        SideviewDraw::DrawRockerIso(*k.SV, canvas, c.rocker);
        SideviewDraw::DrawSideSeamIso(*k.SV, canvas, c.sideSeam);
        SideviewDeckDraw::DrawDeckIso(*k.SV, canvas, c.sideDeck);
    } else {
        BirdviewDraw::DrawBirdSeamIso(*k.BV, canvas, c.birdSeam, c.birdSeam);
        BirdviewDraw::DrawBirdWaterIso(*k.BV, canvas, c.birdWater, c.birdWater);
    }
    return positions;
}

Extents PreviewExtents(int32_t maxSeamWidth, int32_t draft, int32_t highestDeck) {
    const int32_t half = (maxSeamWidth + 2) / 2;
    return {-half, half, -draft - 1, highestDeck + 1};
}

// The slider is in centimetres, the positions in millimetres. With positions 1000, 2000 and 3000
// and interval 100, a slider at 130 finds 200, which is 70 away and over half the interval, so it
// goes back to 100; at 150 it goes on to 200. Past the last position it gets the last.
std::optional<int32_t> SnapSlider(int32_t v, std::span<const int32_t> positionsMM, int32_t intervalCM) {
    if (positionsMM.size() < 2) return std::nullopt;
    int32_t p = positionsMM.back() / 10;
    for (int32_t pos : positionsMM) {
        if (pos / 10 >= v) {
            p = pos / 10;
            break;
        }
    }
    return p - v <= intervalCM / 2 ? p : p - intervalCM;
}

int32_t SnapStation(int32_t locationMM, std::span<const int32_t> positionsMM, int32_t intervalCM) {
    if (positionsMM.empty()) return locationMM;
    size_t i = 0;
    for (; i < positionsMM.size(); ++i) {
        if (positionsMM[i] == locationMM) return locationMM;
        if (locationMM < positionsMM[i]) break;
    }
    if (i == 0) return positionsMM.front();
    if (i == positionsMM.size()) return positionsMM.back();
    // Doubling the gap avoids halving an odd interval in whole numbers. Between 1000 and 2000 with
    // interval 100, 1300 gives 1400 > 1000 and goes down; 1500 is a tie and goes up.
    return 2 * (positionsMM[i] - locationMM) > intervalCM * 10 ? positionsMM[i - 1] : positionsMM[i];
}

namespace {
void drawBlack(cnIsotropic& canvas) {
    canvas.Graphics().SetColor(platform::Color{0, 0, 0});
    canvas.DrawTRA_AndMirror();
}
}  // namespace

void DrawPreview(cnIsotropic& canvas, const XsecGroup& group, int32_t station) {
    GeneralMethods::ClearCanvas(canvas.Graphics());
    // The canvas is already cleared, so a station outside the group leaves it blank.
    if (station < 0 || static_cast<size_t>(station) >= group.axXS.size()) return;
    const CrossSection& xs = group.axXS[static_cast<size_t>(station)];
    xs.ProvideHullDrawArray(canvas.TRA);
    drawBlack(canvas);
    switch (group.iSideType) {
        case 0: xs.ProvideSideArrayHollow(canvas.TRA); break;
        case 1: xs.ProvideSideArrayStraight(canvas.TRA); break;
        case 2: xs.ProvideSideArrayBezier(canvas.TRA); break;
        case 3: xs.ProvideSideArraySponson(canvas.TRA); break;
        default: break;
    }
    drawBlack(canvas);
    switch (group.iDeckType) {
        case 0: xs.ProvideDeckArrayEllipse(canvas.TRA); break;
        case 1: xs.ProvideDeckArrayArch(canvas.TRA); break;
        case 2: xs.ProvideDeckArrayBezier(canvas.TRA); break;
        default: break;
    }
    drawBlack(canvas);
}

// The four functions hold a reference to the section, so the section must outlive the outline; the
// measurements are copied.
Outline SectionOutline(const CrossSection& section) {
    Outline o;
    o.draft = section.rDraft;
    o.deckHt = section.rDeckHt;
    o.seamHt = section.rSeamHt;
    o.seamHalfWth = section.rSeamHalfWth;
    o.minHalfKeel = section.rMinHalfKeel;
    o.hullY_X = [&section](double x) { return section.rChosenSideHullY_X(x); };
    o.hullX_Y = [&section](double y) { return section.rChosenSideHullX_Y(y); };
    o.deckY_X = [&section](double x) { return section.rChosenDeckY_X(x); };
    o.deckX_Y = [&section](double y) { return section.rChosenDeckX_Y(y); };
    return o;
}

namespace {
// Compared with ==, so the outline's functions must return exactly this value where the curve has
// no point.
constexpr double kNoPoint = -99999.0;
constexpr double kStep = 8.0;

Point upper(Point p, Point q, double s) {
    Point i;
    MathMethods::PtDistH_FromMidline2PtsHighY(p.x, p.y, q.x, q.y, s, i.x, i.y);
    return i;
}

Point lower(Point p, Point q, double s) {
    Point i;
    MathMethods::PtDistH_FromMidline2PtsLowY(p.x, p.y, q.x, q.y, s, i.x, i.y);
    return i;
}

// Both passes end here, the seam point moved inwards by s but not over the centreline, so the hull
// and deck lines meet.
Point closing(const Outline& o, double s) { return {std::max(o.seamHalfWth - s, 0.0), o.seamHt}; }

// Walks from the keel up to the seam, taking for each chord q to p a point offset by s. Heights
// are capped at the seam and x is kept at or above 0.
std::vector<Point> hullPass(const Outline& o, double s) {
    const double h = o.seamHt;
    const double w = o.seamHalfWth;
    std::vector<Point> rows;
    Point p{0.0, -o.draft};
    const double firstHeight = -o.draft + s;
    rows.push_back({0.0, std::min(firstHeight, h)});
    Point q = p;
    // A flat keel gets a chord of its own, from the centreline to its edge, and the walk then
    // starts from that edge.
    if (o.minHalfKeel > 0) {
        p = {o.minHalfKeel, -o.draft};
        Point i = upper(p, q, s);
        i.x = std::max(i.x, 0.0);
        i.y = std::min(i.y, h);
        rows.push_back(i);
        q = p;
    }
    p.x += 1.0;
    p.y = o.hullY_X(p.x);
    if (p.y == kNoPoint) {
        rows.push_back(closing(o, s));
        return rows;
    }
    // Steps along whichever axis the last chord covered more of: a run of 8 with a rise of 3 goes
    // on in x, while a steep side goes on in y, where steps in x would leave wide gaps.
    bool alongX = (p.y - q.y) < (p.x - q.x);
    Point i = upper(p, q, s);
    for (;;) {
        bool leaveOut = false;
        // An offset past the centreline is pulled back to it, and dropped if it is also below the
        // first row, since the line would otherwise double back down.
        if (i.x < 0) {
            leaveOut = i.y < firstHeight;
            i.x = 0.0;
        }
        i.y = std::min(i.y, h);
        if (!leaveOut) rows.push_back(i);
        if (alongX) {
            p.x += kStep;
            p.y = o.hullY_X(p.x);
            // Written as a negated comparison so that NaN ends the walk as well.
            if (!(p.x < w) || p.y == kNoPoint) break;
        } else {
            p.y += kStep;
            p.x = o.hullX_Y(p.y);
            if (!(p.y < h) || p.x == kNoPoint) break;
        }
        alongX = (p.y - q.y) < (p.x - q.x);
        i = upper(p, q, s);
        q = p;
    }
    rows.push_back(closing(o, s));
    return rows;
}

// The hull walk turned over: from the deck's top down to the seam, with y falling and heights kept
// at or above the seam. Points pulled back to the centreline all stay in.
std::vector<Point> deckPass(const Outline& o, double s) {
    const double h = o.seamHt;
    const double w = o.seamHalfWth;
    std::vector<Point> rows;
    Point q{0.0, o.deckHt};
    rows.push_back({0.0, std::max(o.deckHt - s, h)});
    Point p{1.0, o.deckY_X(1.0)};
    if (p.y == kNoPoint) {
        rows.push_back(closing(o, s));
        return rows;
    }
    bool alongX = (q.y - p.y) < (p.x - q.x);
    Point i = lower(p, q, s);
    for (;;) {
        i.x = std::max(i.x, 0.0);
        i.y = std::max(i.y, h);
        rows.push_back(i);
        if (alongX) {
            p.x += kStep;
            p.y = o.deckY_X(p.x);
            if (!(p.x < w) || p.y == kNoPoint) break;
        } else {
            p.y -= kStep;
            p.x = o.deckX_Y(p.y);
            if (!(p.y > h) || p.x == kNoPoint) break;
        }
        alongX = (q.y - p.y) < (p.x - q.x);
        i = lower(p, q, s);
        q = p;
    }
    rows.push_back(closing(o, s));
    return rows;
}

void drawRows(cnIsotropic& canvas, const std::vector<Point>& rows) {
    // myRedim is given the last index, not the count. Each pass yields at least its first row and
    // the closing point, so that index is never below 1.
    canvas.TRA.myRedim(static_cast<int32_t>(rows.size()) - 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        canvas.TRA.set1(static_cast<int32_t>(r), rows[r].x);
        canvas.TRA.set2(static_cast<int32_t>(r), rows[r].y);
    }
    canvas.DrawTRA_AndMirror();
}
}  // namespace

Skin SkinLine(const Outline& outline, double s) { return {hullPass(outline, s), deckPass(outline, s)}; }

void DrawSkin(cnIsotropic& canvas, const Skin& skin, platform::Color colour) {
    canvas.Graphics().SetColor(colour);
    drawRows(canvas, skin.hull);
    drawRows(canvas, skin.deck);
    // The colour stays set on the shared graphics, so it is put back to black for later drawing.
    canvas.Graphics().SetColor(platform::Color{0, 0, 0});
}

std::string ScaleName(int32_t scale) {
    static const char* const names[] = {"1/16 Size", "1/10 Size", "1/8 Size", "1/6 Size", "1/5 Size",
                                        "1/4 Size",  "1/2 Size",  "2/3 Size", "3/4 Size", "Lifesize"};
    // Scales count from 1, and anything outside 1 to 10 reads as Lifesize, matching the default in
    // ScaledLength; the two lists must keep the same order.
    if (scale < 1 || scale > 10) scale = 10;
    return names[scale - 1];
}

double ScaledLength(int32_t scale, int32_t lenMM) {
    const double l = lenMM;
    switch (scale) {
        case 1: return l / 16;
        case 2: return l / 10;
        case 3: return l / 8;
        case 4: return l / 6;
        case 5: return l / 5;
        case 6: return l / 4;
        case 7: return l / 2;
        case 8: return (2.0 * lenMM) / 3;
        case 9: return (3.0 * lenMM) / 4;
        default: return l;
    }
}

// Rounds a half up for lengths from 0: 325.5 becomes 3260, then 326, while 325.4 becomes 3259,
// then 325.
int32_t RoundedMM(double mm) { return static_cast<int32_t>(mm * 10 + 5) / 10; }

std::string LengthText(int32_t mm) {
    std::string text = "Length: " + std::to_string(mm / 10);
    if (mm % 10 != 0) text += "." + std::to_string(std::abs(mm % 10));
    return text + " cm";
}

std::string ImperialSuffix(double mm, int32_t imperial) {
    switch (imperial) {
        case 1: return "      " + GeneralMethods::sFeetInch(mm);
        case 2: return "      " + GeneralMethods::sDecimalFeet(static_cast<int32_t>(mm));
        default: return {};
    }
}

// The metric part is rounded to whole millimetres, the imperial part starts from the unrounded
// length. Scale 1 of 5200 mm is 325 mm, shown as "Length: 32.5 cm".
std::string ScaleLengthText(int32_t scale, int32_t lenMM, int32_t imperial) {
    const double s = ScaledLength(scale, lenMM);
    return LengthText(RoundedMM(s)) + ImperialSuffix(s, imperial);
}

ProfileStepper ProfileLimits(int32_t lenMM) {
    const int32_t lcm = lenMM / 10;
    const int32_t tens = lcm / 10 * 10;
    ProfileStepper p;
    // Never longer than the hull: the tens below 90 cm, then the whole
    // centimetres up to 99.
    p.max = tens > 80 ? std::min(99, lcm) : tens;
    p.min = 15;
    // The comparison is strict, so a hull of 300 to 399 mm, whose max is 30, starts at 15.
    p.value = 30 < p.max ? 30 : p.min;
    // Below 200 mm the tens come to 10 at most, under the minimum of 15, so no length fits.
    p.printable = p.max >= p.min;
    return p;
}

std::string GridSkinWarning() {
    return "WARNING\r\rFor most purposes, you do not want the grid output to be adjusted for a skin.\r\r"
           "One exception might be if you were planning to manually draw the cross-sections for a kayak "
           "using this data and wanted to have the cross-sections to be smaller to accommodate  a skin.";
}

}  // namespace OutputChoice
