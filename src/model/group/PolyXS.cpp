#include "model/group/PolyXS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/group/XsecGroup.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {

constexpr double kNoPoint = -99999.0;
// Sections are a few hundred millimetres; a value beyond this is no outline but
// a fault, and would make the 5 mm loops run on for ever.
constexpr double kLargestCoordinate = 1.0e6;

// A corner within this height of the keel lies on the keel level.
constexpr double kFlatBottom = 0.01;
// A flat run shorter than this adds no row: it holds no area worth a row.
constexpr double kLeastFlatRun = 0.5;
// Just below the waterline, beyond the outline functions' own tolerance there.
constexpr double kWaterRun = 0.05;

bool fMissing(double x) { return !std::isfinite(x) || x == kNoPoint; }

// The smallest multiple of 5 above the whole number (the next one when it is a
// multiple itself), counted from 0 so that every station's rows share heights.
int32_t iNextMultipleOf5Above(int32_t y) {
    const int32_t q = y / 5 - ((y % 5 != 0 && y < 0) ? 1 : 0);  // floor division
    return q * 5 + 5;
}

// Where the underwater outline leaves the keel level, found on the outline
// itself; 0 for a section without a bottom of its own or without draft.
double rFlatBottomEnd(const CrossSection& s, const CrossSection::OutlineSolver& outline) {
    const double d = s.rDraft;
    if (!(d > 0.0) || s.iTypeBottom <= 0) return 0.0;
    const auto onKeel = [&](double x) {
        const double y = outline.HullY_X(x);
        return !fMissing(y) && y <= -d + kFlatBottom;
    };
    double lo = std::max(s.rMinHalfKeel, 0.0);
    double hi = s.rWatHalfWth;
    if (!(hi > lo) || !onKeel(lo)) return 0.0;
    if (s.iTypeBottom == 13 && s.yFirst == -d && s.xFirst > hi) return s.xFirst;  // out past the waterline point
    if (onKeel(hi)) return hi;
    // The outline rises monotonically from the keel: bisection to a hundredth
    // of a millimetre.
    const double keel = lo;
    for (int32_t i = 0; i < 40 && hi - lo > 0.01; ++i) {
        const double mid = (lo + hi) / 2;
        (onKeel(mid) ? lo : hi) = mid;
    }
    // A bottom that rises from the keel corner itself has no flat run.
    return lo > keel + kLeastFlatRun ? lo : 0.0;
}

// Nearest whole number, halves away from zero, as platform::RoundToInt32 rounds,
// without its library call for the values a section holds; others (beyond the
// range, not finite) go to it. Adding the largest double below one half, with
// v's sign, carries a half (and only a half or more) over to the next whole
// number, which the cut towards zero then keeps.
int32_t Round(double v) {
    if (!(std::fabs(v) < 1.0e9)) return platform::RoundToInt32(v);
    return static_cast<int32_t>(v + std::copysign(0.49999999999999994, v));
}

void RequireUsable(double v, int32_t station) {
    if (!std::isfinite(v) || std::fabs(v) > kLargestCoordinate) {
        throw std::domain_error("CreatePoly: the section at station " + std::to_string(station) +
                                " has no usable outline");
    }
}

}  // namespace

void PolyXS::CreatePoly_(int32_t) {}

void PolyXS::CreatePoly(int32_t station) {
    const Kayak* design = owner_;
    if (design == nullptr || !design->XG) throw std::logic_error("CreatePoly: the polygon belongs to no design");
    const std::vector<CrossSection>& sections = design->XG->axXS;
    if (station < 0 || static_cast<size_t>(station) >= sections.size()) {
        throw std::out_of_range("CreatePoly: there is no section at station " + std::to_string(station));
    }
    const CrossSection& s = sections[static_cast<size_t>(station)];
    // The side and deck curves built once for all the rows.
    CrossSection::OutlineSolver outline(s);
    const double d = s.rDraft;
    const double k = s.rMinHalfKeel;
    const double hs = s.rSeamHt;
    const double ws = s.rSeamHalfWth;
    const double hd = s.rDeckHt;
    for (const double v : {d, k, hs, ws, hd}) RequireUsable(v, station);

    // A lone build shows its messages in one box; inside a loop over the
    // stations the loop's batch collects them.
    platform::MessageBatch batch;
    // The rows go into columns sized once for the heights 5 mm apart from the
    // keel to the deck top, grown only if a section holds more, then cut to the
    // rows written and moved into the table: the spare table's columns when
    // there is one.
    std::unique_ptr<FourIntegerArray> flat = spare_ ? std::move(spare_) : std::make_unique<FourIntegerArray>();
    flat->sNameForDebug.clear();
    std::vector<int32_t> c1 = std::move(flat->ai1.Items()), c2 = std::move(flat->ai2.Items()),
                         c3 = std::move(flat->ai3.Items()), c4 = std::move(flat->ai4.Items());
    size_t rows = 0;
    const auto size = [&](size_t n) {
        for (std::vector<int32_t>* c : {&c1, &c2, &c3, &c4}) c->resize(n);
    };
    size(static_cast<size_t>(std::fabs(std::max(hs, hd) + d) / 5.0) + 8);
    const auto append = [&](int32_t v1, int32_t v2, int32_t v3, int32_t v4) __attribute__((always_inline)) {
        if (rows == c1.size()) size(2 * rows);
        c1[rows] = v1;
        c2[rows] = v2;
        c3[rows] = v3;
        c4[rows] = v4;
        ++rows;
    };
    int32_t area = 0;  // mm^2, both sides; the unrounded points give it
    double px = 0.0;
    double py = -d;
    bool missing = false;
    const auto add = [&](double x, double y) __attribute__((always_inline)) {
        // Twice the trapezoid on one side: the whole section's strip, cut to a
        // whole number as platform::ToInt32 cuts it (which also refuses NaN).
        const double strip = area + (y - py) * (x + px);
        area = std::fabs(strip) < 2.0e9 ? static_cast<int32_t>(strip) : platform::ToInt32(strip);
        append(Round(x), Round(y), Round(MathMethods::rHypo(x, y)), area);
        px = x;
        py = y;
    };

    append(0, Round(-d), Round(std::fabs(d)), 0);
    // The keel row runs out to where the bottom leaves the keel level: the keel
    // strip, and beyond it any flat run of the bottom (a corner of types 12 and
    // 13 on the keel level, the straight run before a bilge arc). Joined by a
    // chord from the keel to the row 5 mm up, a flat run would be cut off.
    const double keelRun = std::max(k, rFlatBottomEnd(s, outline));
    if (keelRun > 0) {
        append(Round(keelRun), Round(-d),
               Round(std::sqrt(keelRun * keelRun + d * d)), 0);
        px = keelRun;
    }
    // Above the keel level, the corner of a bottom of types 12 and 13 gets a row
    // of its own between the rows 5 mm apart, so no chord cuts it off either.
    const bool cornered = (s.iTypeBottom == 12 || s.iTypeBottom == 13) && std::isfinite(s.xFirst) &&
                          std::isfinite(s.yFirst) && std::fabs(s.xFirst) < kLargestCoordinate &&
                          s.yFirst >= -d + kFlatBottom && s.yFirst < 0.0 && s.xFirst > keelRun;
    bool cornerPending = cornered;
    const auto addCornerBelow = [&](double y) {
        if (!cornerPending || !(s.yFirst < y)) return;
        cornerPending = false;
        add(s.xFirst, s.yFirst);
    };
    // Some bottoms reach the waterline inboard of the waterline point and run out
    // along it (a keel strip alone, a concave bottom): a row where they reach it
    // keeps the last 5 mm from slanting out to the waterline point.
    const int32_t t = s.iTypeBottom;
    bool waterRunPending = d > kWaterRun && (t == -1 || (t >= 1 && t <= 5));
    // The outline answers -99999 where it has no point; such a height is left out
    // and its neighbours join across it, instead of a point 100 m off the centre
    // line adding some 10^6 mm^2.
    for (int32_t y = iNextMultipleOf5Above(Round(py)); y < hs; y += 5) {
        addCornerBelow(y);
        if (waterRunPending && y >= 0) {
            waterRunPending = false;
            const double x = outline.HullX_Y(-kWaterRun);
            if (!fMissing(x) && x >= 0.0 && x < s.rWatHalfWth - kFlatBottom) add(x, 0.0);
        }
        const double x = outline.SideHullX_Y(y);
        if (fMissing(x)) {
            missing = true;
            continue;
        }
        add(x, y);
    }
    add(ws, hs);
    const int32_t seam = static_cast<int32_t>(rows) - 1;
    for (int32_t y = iNextMultipleOf5Above(Round(hs)); y <= hd; y += 5) {
        const double x = outline.DeckX_Y(y);
        if (fMissing(x)) {
            missing = true;
            continue;
        }
        add(x, y);
    }
    area = platform::ToInt32(area + (hd - py) * px);
    append(0, Round(hd), Round(hd), area);
    if (missing) platform::ShowMessage(kMissingPointMessage);

    size(rows);
    flat->ai1.Items() = std::move(c1);
    flat->ai2.Items() = std::move(c2);
    flat->ai3.Items() = std::move(c3);
    flat->ai4.Items() = std::move(c4);
    spare_ = std::move(iFlat);
    iFlat = std::move(flat);
    seamElement = seam;
    Area = area * 0.01;
    iPolyZ = station;
}

void PolyXS::CalcAreaGreen_() {
    const int32_t n = iFlat ? iFlat->uBound() : -1;
    if (n < 2) {
        Area = -1;
        return;
    }
    // Closed along the centre line: the row after the last is row 0 again.
    int64_t sum = 0;
    for (int32_t k = 0; k <= n; ++k) {
        const int32_t next = k == n ? 0 : k + 1;
        sum += static_cast<int64_t>(iFlat->ai1[k]) * iFlat->ai2[next] -
               static_cast<int64_t>(iFlat->ai1[next]) * iFlat->ai2[k];
    }
    Area = static_cast<double>(sum) * 0.01;
}

void PolyXS::CalcArea_() {
    platform::ShowMessage("CalcArea_ no longer used");
    const int32_t n = iFlat ? iFlat->uBound() : -1;
    if (n < 2) {
        Area = -1;
        return;
    }
    double sum = 0.0;
    for (int32_t k = 1; k <= n; ++k) {
        const double xPrevious = k == 1 ? 0.0 : iFlat->ai1[k - 1];
        sum += static_cast<double>(iFlat->ai2[k] - iFlat->ai2[k - 1]) * (iFlat->ai1[k] + xPrevious);
    }
    Area = sum * 0.01;
}

void PolyXS::Empty(Kayak* design) {
    if (iFlat) spare_ = std::move(iFlat);
    iPolyZ = 0;
    seamElement = 0;
    Area = 0.0;
    owner_ = design;
}

void PolyXS::Disk_iFlat() {
    if (!iFlat) return;  // nothing built, nothing to dump
    iFlat->sNameForDebug = "The flat polygon kayak";
    iFlat->diskAllDebug();
}
