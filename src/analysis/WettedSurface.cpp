/*
 * Compares the wetted girth of a hull's sections with that of a half circle of equal area, and
 * prepares the numbers, texts and frames that show the result. The series calculation fixes the
 * range of stations, reads the stored girths and then fills half circle and difference inside that
 * range. Stations lie 10 mm apart, so a location in millimetres and an index into the sections
 * differ by a factor of ten. The functions only read the design and keep no state.
 */
#include "analysis/WettedSurface.h"

#include <algorithm>
#include <cmath>

#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/group/AreaShortfall.h"
#include "platform/NumberText.h"

namespace WettedSurface {
namespace {

constexpr double kPi = 3.141592653589793;
// Below this a half circle has no girth worth dividing by: the location lies
// at or beyond the water entry or exit.
constexpr double kNoGirth = 1e-11;

int32_t sectionCountOf(const Kayak& design) { return static_cast<int32_t>(design.XG->axXS.size()); }

double girthAt(const Kayak& design, int32_t station) {
    // A station without a section counts as girth 0, which lets callers run over the whole length
    // even when there are fewer sections.
    if (station < 0 || station >= sectionCountOf(design)) return 0.0;
    return design.XG->axXS[static_cast<size_t>(station)].rWetSurOneSec;
}

}  // namespace

double rHemisphereCircumference(double area) {
    if (!(area > 0.0)) return 0.0;
    // A half circle has A = pi r² / 2, so r = sqrt(2A / pi) and its arc is pi r. An area of 15708
    // gives r = 100 and a girth of about 314.16.
    return kPi * std::sqrt(2.0 * area / kPi);
}

double rComparedArea(const Kayak& design, int32_t locationMm) {
    const double area = design.CA->rAreaAtPoint(locationMm);
    const int32_t count = sectionCountOf(design);
    if (count <= 0) return area;
    const CrossSection& xs = design.XG->axXS[static_cast<size_t>(StationOf(locationMm, count))];
    const double held = AreaShortfall::rHeldArea(xs);
    // The section's own area is the yardstick for a shortfall, while the minimum keeps the curve's
    // value where that is already the smaller one.
    return held < xs.rArea ? std::min(area, held) : area;
}

StationRange Stations(int32_t length, int32_t enter, int32_t leave, int32_t sectionCount) {
    StationRange r;
    // Length 5000, entry 123 and exit 4871 give n = 500, first = 12 and last = 488, provided there
    // are at least 489 sections.
    r.n = std::max(platform::ToInt32(length * 0.1), 0);
    r.first = platform::ToInt32(std::floor(enter * 0.1));
    r.last = platform::ToInt32(std::ceil(leave * 0.1));
    // A design whose entry or exit lies at a tip (or beyond) would read a
    // station before the bow or past the last section.
    r.first = std::max(r.first, 1);
    // This can leave last below first, as with no sections at all; loops from first to last then
    // do nothing.
    r.last = std::min({r.last, r.n, sectionCount - 1});
    return r;
}

Series ComputeSeries(const Kayak& design) {
    Series s;
    s.range = Stations(design.iLen, design.iEnter, design.iLeave, sectionCountOf(design));
    const size_t size = static_cast<size_t>(s.range.n) + 1;
    s.girth.assign(size, 0.0);
    s.hemi.assign(size, 0.0);
    s.difference.assign(size, 0.0);
    // Girth is filled for the whole length, not just first to last, because the drawn curve starts
    // at station first - 1.
    for (int32_t j = 0; j <= s.range.n; ++j) s.girth[static_cast<size_t>(j)] = girthAt(design, j);
    for (int32_t j = s.range.first; j <= s.range.last; ++j) {
        const size_t i = static_cast<size_t>(j);
        s.hemi[i] = rHemisphereCircumference(rComparedArea(design, 10 * j));
        s.difference[i] = s.girth[i] - s.hemi[i];
        // The maximum starts at 0, so a station where the half circle is longer than the girth
        // does not lower it.
        if (s.difference[i] > s.maxDifference) s.maxDifference = s.difference[i];
    }
    return s;
}

int32_t LargestGirth(const Kayak& design) {
    const int32_t n = std::max(platform::ToInt32(design.iLen * 0.1), 0);
    int32_t g = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double girth = girthAt(design, i);
        // The fraction is dropped at each step: after 812 a girth of 812.7 passes the test but
        // leaves g at 812.
        if (static_cast<double>(g) < girth) g = platform::ToInt32(girth);
    }
    return g;
}

double GraphTop(double largest) { return std::max(largest * 1.05, 1.0); }

std::string MaxDifferenceText(double maxDifferenceMm) { return platform::Format(maxDifferenceMm * 0.1, "###,##0.0"); }

TotalsTexts Totals(double totalCm2, double hemiCm2, int32_t imperial) {
    TotalsTexts t;
    // No underwater area at any station leaves no ratio to show.
    const double ratio = totalCm2 / hemiCm2;
    if (hemiCm2 > 0.0 && std::isfinite(ratio)) t.percent = platform::Format(ratio, "###,##0.0%");
    t.total = platform::Format(totalCm2, "###,##0");
    t.hemi = platform::Format(hemiCm2, "###,##0");
    if (imperial == 0) {
        t.totalImp = std::string();
        t.hemiImp = std::string();
    } else if (imperial == 1 || imperial == 2) {
        // The factor 100 turns cm² into mm², the unit in which Echoes passes its area to the same
        // function.
        t.totalImp = GeneralMethods::sDecimalFootSquared(platform::ToInt32(totalCm2 * 100));
        t.hemiImp = GeneralMethods::sDecimalFootSquared(platform::ToInt32(hemiCm2 * 100));
    }
    return t;
}

std::string LocationText(int32_t locationMm) { return platform::Str(locationMm * 0.1); }

std::string HemiText(double hemiMm) {
    if (!(hemiMm > kNoGirth)) return std::string();
    return platform::Format(hemiMm * 0.1, "###.0");
}

std::string PercentText(double girthMm, double hemiMm) {
    if (!(hemiMm > kNoGirth)) return std::string();
    return platform::Format(girthMm / hemiMm, "###,000.0%");
}

std::optional<LocationEchoes> Echoes(int32_t locationMm, double areaMm2, double girthMm, double hemiMm,
                                     int32_t imperial) {
    LocationEchoes e;
    switch (imperial) {
        // Returns four empty texts, which a caller can tell apart from the nullopt given for an
        // unknown preference.
        case 0: return e;
        case 1:
            e.location = GeneralMethods::sFeetInch(locationMm);
            e.area = GeneralMethods::sDecimal_InchSquared(platform::ToInt32(areaMm2));
            e.girth = GeneralMethods::sFeetInch(girthMm);
            e.hemi = GeneralMethods::sFeetInch(hemiMm);
            return e;
        case 2:
            e.location = GeneralMethods::sDecimalFeet(locationMm);
            e.area = GeneralMethods::sDecimalFootSquared(platform::ToInt32(areaMm2));
            e.girth = GeneralMethods::sDecimalFeet(platform::ToInt32(girthMm));
            e.hemi = GeneralMethods::sDecimalFeet(platform::ToInt32(hemiMm));
            return e;
        default: return std::nullopt;
    }
}

int32_t StationOf(int32_t locationMm, int32_t sectionCount) {
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. With no sections the result is still 0, so callers must check for an empty list
    // before indexing.
    return std::clamp(locationMm / 10, 0, std::max(sectionCount - 1, 0));
}

// Division cuts toward zero: 257 becomes 250, where LocationFromClick would give 260.
int32_t SnapToCentimetre(int32_t value) { return value / 10 * 10; }

int32_t LocationFromClick(double xMm, int32_t length) {
    int32_t l = platform::RoundToInt32(xMm);
    // Saturated at the top so that +5 cannot overflow.
    l = std::min(l, INT32_MAX - 5);
    // 254 becomes 250 and 255 becomes 260. With a length of 5003, a click at 5010 is held to 5003.
    l = (l + 5) / 10 * 10;
    if (l < 0) l = 0;
    if (l > length) l = length;
    return l;
}

Frame LocatorFrame(int32_t length, int32_t maxSeamWidth) {
    Frame f;
    f.xMax = length + 10;
    f.xMin = -10;
    f.yMax = (maxSeamWidth + 10) / 2;
    f.yMin = -((maxSeamWidth + 10) / 2);
    return f;
}

Frame SectionFrame(int32_t maxArea, int32_t draft, int32_t maxSeamWidth, int32_t highestDeck) {
    const double r = std::sqrt(2.0 * std::max(maxArea, 0) / kPi);
    // A largest area of 15708 has a radius of 100, so with a draft of 90 the half circle decides
    // and yMin is -101.
    const int32_t d = platform::ToInt32(std::max(static_cast<double>(draft), r));
    const int32_t w = (maxSeamWidth + 2) / 2;
    Frame f;
    f.xMin = -w;
    f.xMax = w;
    f.yMax = highestDeck + 1;
    f.yMin = -d - 1;
    return f;
}

}  // namespace WettedSurface
