#include "visual/SliceDraw.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "drawing/BirdviewDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/design/Palette.h"
#include "model/design/UpToDateManager.h"
#include "drawing/CrossXDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "platform/Graphics.h"
#include "platform/MessageBatch.h"

namespace SliceDraw {

using platform::Color;

namespace {

const Color kBlack = Color::RGB(0, 0, 0);
const Color kSeamGrey = Color::RGB(200, 200, 200);

// A shape function's "no point there", or anything that is not a number.
bool NoPoint(double v) { return !std::isfinite(v) || v <= CrossSectionConstants::kNoPoint + 0.5; }

// The last station both the plan's length and the section list hold.
int32_t LastStation(const Kayak& k) {
    const int32_t byLength = k.BV->iLen / 10;
    const int32_t held = static_cast<int32_t>(k.XG->axXS.size()) - 1;
    return std::min(byLength, held);
}

// Whether the stations are up to date, so that nothing a redraw does renews
// them: a re-solve near an end otherwise brings them up to date in the middle
// of the redraw, and nothing kept may outlive the values it was made from.
bool SectionsCurrent(const Kayak& k) {
    const XsecGroup& xg = *k.XG;
    return k.UM->allXS_Up2D && k.UM->dimXG_Up2D && xg.iLenCM >= 0 &&
           xg.axXS.size() == static_cast<size_t>(xg.iLenCM) + 1;
}

// The extra section re-solved at a millimetre. The planes of one redraw come
// back to the same millimetres at the ends of their runs, so a redraw's
// resolver keeps each section it solved (a copy answers as the extra section
// does) and, when done, leaves the extra section at the last millimetre asked
// for, as solving every time would. A single plane, and a redraw of stations
// that are not up to date, solve every time.
class Resolver {
public:
    Resolver(Kayak& k, bool keep) : k_(k) {
        keep = keep && SectionsCurrent(k);
        if (keep && k.iLen > 0) slot_.assign(static_cast<size_t>(k.iLen) + 1, -1);
    }
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    const CrossSection& At(int32_t mm, Result& r) {
        asked_ = mm;
        const bool kept = mm >= 0 && static_cast<size_t>(mm) < slot_.size();
        if (kept && slot_[static_cast<size_t>(mm)] >= 0) return solved_[static_cast<size_t>(slot_[static_cast<size_t>(mm)])];
        const CrossSection& s = solve(mm, r);
        if (!kept) return s;
        slot_[static_cast<size_t>(mm)] = static_cast<int32_t>(solved_.size());
        solved_.push_back(s);
        return solved_.back();
    }
    // The extra section left at the last millimetre asked for.
    void Finish(Result& r) {
        if (asked_ != kNone && asked_ != solvedAt_) solve(asked_, r);
    }

private:
    static constexpr int32_t kNone = -1;
    const CrossSection& solve(int32_t mm, Result& r) {
        k_.XG->iPointXS = mm;
        k_.UM->MarkStale(DesignResult::specificXS);
        k_.XG->UpdateSpecificXS();
        ++r.resolves;
        solvedAt_ = mm;
        return k_.XG->SpecificXS;
    }
    Kayak& k_;
    std::vector<int32_t> slot_;        // by millimetre: the kept section, or -1
    std::deque<CrossSection> solved_;  // stays where it is as it grows
    int32_t asked_ = kNone, solvedAt_ = kNone;
};

// The underwater ends and the side curve of every station, built once for a
// whole redraw rather than at each of the planes that cut it; the sections
// answer through them exactly as they do alone. Only for stations that are up
// to date.
class StationMemos {
public:
    explicit StationMemos(const Kayak& k) {
        if (!SectionsCurrent(k)) return;
        const int32_t last = LastStation(k);
        for (int32_t i = 1; i <= last; ++i)
            memos_.push_back(std::make_unique<CrossSection::ShapeMemo>(k.XG->axXS[static_cast<size_t>(i)]));
    }
    StationMemos(const StationMemos&) = delete;
    StationMemos& operator=(const StationMemos&) = delete;

private:
    std::vector<std::unique_ptr<CrossSection::ShapeMemo>> memos_;
};

void DrawRun(cnIsotropic& canvas, bool reflect, Result& r) {
    const int32_t ub = canvas.TRA.uBound();
    if (ub < 1) return;
    if (reflect)
        canvas.DrawTRA_AndReflection();
    else
        canvas.DrawTRA();
    ++r.runs;
    r.segments += ub;
}

// One pass of the station loop for one plane. `inside` tells whether the plane
// cuts a section, `value` gives the point's y (a half-width or a height) at a
// position, `endPoint` what goes at a run's end where the first outside
// millimetre m is found (false: nothing). They are the plane's own lambdas, so
// the loop over every station calls them directly.
template <class Inside, class Value, class EndPoint>
void RunPass(cnIsotropic& canvas, Kayak& k, Resolver& resolver, bool reflect, const Inside& inside,
             const Value& value, const EndPoint& endPoint, Result& r) {
    TwoRealArray& tra = canvas.TRA;
    bool open = false;
    int32_t entry = -1;
    const int32_t last = LastStation(k);

    // Both ends of the run, then the run itself; `forward` false where the run
    // ended on a point that could not be had, so there is nothing to refine.
    auto finish = [&](int32_t i, bool forward) {
        for (int32_t m = entry - 1; m >= std::max(0, entry - 9); --m) {
            const CrossSection& s = resolver.At(m, r);
            if (inside(s)) {
                const double v = value(s, m);
                if (NoPoint(v)) {
                    ++r.dropped;
                    break;
                }
                tra.insert(0, m, v);
                continue;
            }
            double x = 0.0, y = 0.0;
            if (endPoint(s, m, tra.get2(0), tra.uBound(), x, y, true)) tra.insert(0, x, y);
            break;
        }
        if (forward) {
            for (int32_t m = 10 * i - 9; m <= std::min(10 * i - 1, k.iLen - 1); ++m) {
                const CrossSection& s = resolver.At(m, r);
                if (inside(s)) {
                    const double v = value(s, m);
                    if (NoPoint(v)) {
                        ++r.dropped;
                        break;
                    }
                    tra.append(m, v);
                    continue;
                }
                double x = 0.0, y = 0.0;
                if (endPoint(s, m, tra.get2(tra.uBound()), tra.uBound(), x, y, false)) tra.append(x, y);
                break;
            }
        }
        DrawRun(canvas, reflect, r);
        open = false;
    };

    for (int32_t i = 1; i <= last; ++i) {
        const int32_t p = 10 * i;
        const CrossSection& s = k.XG->axXS[static_cast<size_t>(i)];
        const bool in = inside(s);
        if (in) {
            const double v = value(s, p);
            if (NoPoint(v)) {
                // A side that does not settle has no point here: the run ends
                // at the last station it has, instead of a stroke to -99999.
                ++r.dropped;
                if (open) finish(i, false);
                continue;
            }
            if (!open) {
                tra.myRedim(-1);
                entry = p;
                open = true;
            }
            tra.append(p, v);
        } else if (open) {
            finish(i, true);
        }
    }
    if (open) DrawRun(canvas, reflect, r);
}

void SetPen(cnIsotropic& canvas, const ViewSettings& s, const Palette& pal, double level, double low, double range) {
    Color c;
    if (LevelColour(s, pal, level, low, range, c)) canvas.Graphics().SetColor(c);
}

void Add(Result& into, const Result& r) {
    into.runs += r.runs;
    into.segments += r.segments;
    into.resolves += r.resolves;
    into.dropped += r.dropped;
}

// A plan-view plane, drawn with its mirror image. Where `closes` accepts a run's
// end (the section there, the run's last value, its upper bound), the run ends
// on the centre line half a millimetre beyond its last point.
template <class Inside, class Value, class Closes>
Result PlanPass(cnIsotropic& canvas, Kayak& k, Resolver& resolver, const Inside& inside, const Value& value,
                const Closes& closes) {
    auto endPoint = [&closes](const CrossSection& c, int32_t m, double endValue, int32_t ub, double& x, double& y,
                              bool backward) {
        if (!closes(c, endValue, ub)) return false;
        x = backward ? m + 0.5 : m - 0.5;
        y = 0.0;
        return true;
    };
    Result r;
    RunPass(canvas, k, resolver, true, inside, value, endPoint, r);
    canvas.Graphics().SetColor(kBlack);
    return r;
}

// Every level's plane of one redraw, through one resolver that keeps what it
// solves, with the totals and the count of levels.
template <class Plane>
Result EachLevel(Kayak& k, const std::vector<int32_t>& levels, const Plane& plane) {
    Result all;
    Resolver resolver(k, true);
    for (int32_t level : levels) {
        Add(all, plane(level, resolver));
        ++all.levels;
    }
    resolver.Finish(all);
    return all;
}

int32_t HullTop(const Sideview& sv) { return std::max(sv.iSeamHtBow, sv.iSeamHtStern); }

}  // namespace

const std::vector<std::string>& SchemeNames() {
    static const std::vector<std::string> names{"Monochrome", "Contour", "Rainbow", "Gradient", "Grayscale"};
    return names;
}

Frame PlanFrame(const Birdview& bv) {
    const int32_t half = (bv.iMaxSeamWth + 10) / 2;
    return {-10, bv.iLen + 10, -half, half};
}

Frame ProfileFrame(const Sideview& sv) { return {-10, sv.iLen + 10, -(sv.iDft + 10), sv.iHighestDeck + 10}; }

void Fit(cnIsotropic& canvas, const Frame& f) {
    canvas.xMin = f.xMin;
    canvas.xMax = f.xMax;
    canvas.yMin = f.yMin;
    canvas.yMax = f.yMax;
    canvas.InitialDimension();
}

void ClearPlan(cnIsotropic& canvas, const Kayak& k) {
    platform::Graphics& g = canvas.Graphics();
    g.ClearRect(0, 0, g.Width(), g.Height());
    canvas.WhiteBackground();
    BirdviewDraw::DrawBirdSeamIso(*k.BV, canvas, k.PAL->colorBirdSeam, k.PAL->colorMinSeam);
}

void ClearProfile(cnIsotropic& canvas, Kayak& k) {
    platform::Graphics& g = canvas.Graphics();
    g.ClearRect(0, 0, g.Width(), g.Height());
    canvas.WhiteBackground();
    SideviewDraw::DrawRockerIso(*k.SV, canvas, kBlack);
    SideviewDraw::DrawSideSeamIso(*k.SV, canvas, kSeamGrey);
    SideviewDeckDraw::DrawDeckIso(*k.SV, canvas, kBlack);
}

double Fraction(double level, double low, double range) {
    if (range == 0.0 || !std::isfinite(range)) return 0.0;
    const double t = (level - low) / range;
    if (!std::isfinite(t)) return 0.0;
    return std::clamp(t, 0.0, 1.0);
}

Color CalcRainbowColor(double t) {
    double hue = 0.94 * t + 0.205;
    if (hue > 1.0) hue -= 1.0;
    return Color::HSV(hue, 1.0, 1.0);
}

double GradientHue(double t, double h1, double h2) {
    if (h2 == h1) {
        h1 -= 0.01;
        if (h1 < 0.0) {
            h1 = 0.01;
            h2 = 0.02;
        }
    }
    double d = 0.0;
    int wrap = 0;  // +1 upward, -1 downward
    if (h2 < h1) {
        if (h2 + 1.0 - h1 < h1 - h2) {
            d = h2 + 1.0 - h1;
            wrap = 1;
        } else {
            d = h2 - h1;
        }
    } else {
        if (h1 + 1.0 - h2 < h2 - h1) {
            d = h2 - (h1 + 1.0);
            wrap = -1;
        } else {
            d = h2 - h1;
        }
    }
    double hue = h1 + d * t;
    if (wrap == 1 && hue > 1.0) hue -= 1.0;
    if (wrap == -1 && hue < 0.0) hue += 1.0;
    return hue;
}

Color CalcGradientColor(double t, Color start, Color stop) {
    const double hue = GradientHue(t, start.Hue(), stop.Hue());
    const double sat = start.Saturation() + (stop.Saturation() - start.Saturation()) * t;
    const double val = start.Value() + (stop.Value() - start.Value()) * t;
    return Color::HSV(hue, sat, val);
}

Color CalcGrayscaleColor(double t) {
    const int32_t grey = static_cast<int32_t>(255.0 - 235.0 * t);
    return Color::RGB(grey, grey, grey);
}

int32_t ContourBand(double t) { return static_cast<int32_t>(std::ceil(12.0 * t - 0.01)); }

Color ContourColour(const Palette& palette, int32_t band) { return CrossXDraw::ContourColour(palette, band); }

bool LevelColour(const ViewSettings& s, const Palette& palette, double level, double low, double range, Color& out) {
    const double t = Fraction(level, low, range);
    switch (s.scheme) {
        case kMonochrome: out = s.mono; return true;
        case kContour: out = ContourColour(palette, ContourBand(t)); return true;
        case kRainbow: out = CalcRainbowColor(t); return true;
        case kGradient: out = CalcGradientColor(t, s.gradStart, s.gradStop); return true;
        case kGrayscale: out = CalcGrayscaleColor(t); return true;
        default: return false;
    }
}

void DrawContourBar(platform::Graphics& bar, int32_t scheme, const Palette& palette) {
    const int32_t width = bar.Width();
    const int32_t height = bar.Height();
    if (scheme != kContour) {
        bar.ClearRect(0, 0, width, height);
        return;
    }
    const auto w = static_cast<int32_t>(std::lround(width / 12.0));
    for (int32_t i = 1; i <= 12; ++i) {
        bar.SetColor(ContourColour(palette, i));
        const int32_t left = (i - 1) * w;
        const int32_t right = i == 12 ? width : i * w;
        bar.FillRect(left, 0, right - left, height);
    }
}

namespace {
std::vector<int32_t> CountUp(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> out;
    if (step < 1) return out;  // the slider never gives one; no endless loop
    for (int64_t v = from; v <= to; v += step) out.push_back(static_cast<int32_t>(v));
    return out;
}
}  // namespace

std::vector<int32_t> DeckLevels(int32_t seamHtLow, int32_t highestDeck, int32_t slab) {
    return CountUp(seamHtLow, highestDeck, slab);
}

std::vector<int32_t> HullLevels(int32_t seamHtBow, int32_t seamHtStern, int32_t draft, int32_t slab) {
    return CountUp(-std::max(seamHtBow, seamHtStern), draft, slab);
}

std::vector<int32_t> SideLevels(int32_t maxSeamWth, int32_t slab) { return CountUp(0, maxSeamWth, slab); }

// ---- Deck view ----

namespace {
Result DeckPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level, Resolver& resolver) {
    const int32_t low = k.SV->iSeamHtLow;
    SetPen(canvas, s, *k.PAL, level, low, k.SV->iHighestDeck - low);
    auto inside = [level](const CrossSection& c) { return c.rDeckHt >= level && level >= c.rSeamHt; };
    auto value = [level](const CrossSection& c, int32_t) { return c.rEllipseDeckX_Y(level); };
    auto closes = [level](const CrossSection& c, double, int32_t ub) {
        return std::abs(level - c.rDeckHt) < std::abs(level - c.rSeamHt) && ub > 2;
    };
    return PlanPass(canvas, k, resolver, inside, value, closes);
}
}  // namespace

Result DrawDeckHorizPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level) {
    Resolver resolver(k, false);
    return DeckPlane(canvas, k, s, level, resolver);
}

Result DrawDeckSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s) {
    platform::MessageBatch batch;
    ClearPlan(canvas, k);
    auto plane = [&](int32_t level, Resolver& resolver) { return DeckPlane(canvas, k, s, level, resolver); };
    const Result all = EachLevel(k, DeckLevels(k.SV->iSeamHtLow, k.SV->iHighestDeck, s.slab), plane);
    canvas.Graphics().SetColor(kBlack);
    BirdviewDraw::DrawBirdSeamIso(*k.BV, canvas, k.PAL->colorBirdSeam, k.PAL->colorMinSeam);
    return all;
}

// ---- Hull view ----

void DrawHullWater(cnIsotropic& canvas, const Kayak& k, Color water) {
    const auto a = static_cast<int32_t>(std::ceil(k.iEnter / 10.0));
    const auto b = static_cast<int32_t>(std::floor(k.iLeave / 10.0));
    const int32_t held = static_cast<int32_t>(k.XG->axXS.size()) - 1;
    double x0 = k.iEnter, w0 = 0.0;
    for (int32_t i = std::max(a, 0); i <= std::min(b, held); ++i) {
        const double x = 10.0 * i;
        const double w = k.XG->axXS[static_cast<size_t>(i)].rWatHalfWth;
        canvas.DrawFill4VertexPoly(x0, w0, x, w, x, -w, x0, -w0, water);
        x0 = x;
        w0 = w;
    }
    canvas.DrawFill4VertexPoly(x0, w0, k.iLeave, 0.0, k.iLeave, 0.0, x0, -w0, water);
    canvas.Graphics().SetColor(kBlack);
}

namespace {
Result HullPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level, Resolver& resolver) {
    const int32_t top = HullTop(*k.SV);
    SetPen(canvas, s, *k.PAL, level, -top, k.SV->iDft + top);
    auto inside = [level](const CrossSection& c) { return c.rDraft >= level && level >= -c.rSeamHt; };
    auto value = [level](const CrossSection& c, int32_t) {
        const double h = -level;
        if (level < 0) return c.rBezierSideX_Y(h);
        if (level > 0) return c.rHullX_Y(h);
        return c.rWatHalfWth;
    };
    auto closes = [](const CrossSection& c, double endValue, int32_t ub) {
        return endValue < 0.9 * c.rSeamHalfWth && ub > 2;
    };
    return PlanPass(canvas, k, resolver, inside, value, closes);
}
}  // namespace

Result DrawHullHorizPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level) {
    Resolver resolver(k, false);
    return HullPlane(canvas, k, s, level, resolver);
}

Result DrawHullSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s) {
    platform::MessageBatch batch;
    ClearPlan(canvas, k);
    if (s.waterOn) DrawHullWater(canvas, k, s.water);
    const StationMemos memos(k);
    auto plane = [&](int32_t level, Resolver& resolver) { return HullPlane(canvas, k, s, level, resolver); };
    const Result all = EachLevel(k, HullLevels(k.SV->iSeamHtBow, k.SV->iSeamHtStern, k.SV->iDft, s.slab), plane);
    BirdviewDraw::DrawBirdSeamIso(*k.BV, canvas, k.PAL->colorBirdSeam, k.PAL->colorMinSeam);
    return all;
}

// ---- Side view ----

namespace {
// The waterline's half-width at each millimetre the side view asks, worked out
// once for all the planes of a redraw rather than looked up at every station
// of each; only while the stations are up to date, as for the resolver.
class WaterHalves {
public:
    WaterHalves(const Kayak& k, bool keep) : bv_(*k.BV) {
        if (keep && SectionsCurrent(k) && bv_.iLen >= 0) at_.resize(static_cast<size_t>(bv_.iLen) + 1);
    }
    double At(int32_t p) {
        if (p < 0 || static_cast<size_t>(p) >= at_.size()) return bv_.rWatWthHalfAtPoint(p);
        Slot& slot = at_[static_cast<size_t>(p)];
        if (!slot.known) {
            slot.value = bv_.rWatWthHalfAtPoint(p);
            slot.known = true;
        }
        return slot.value;
    }

private:
    struct Slot {
        double value = 0.0;
        bool known = false;
    };
    const Birdview& bv_;
    std::vector<Slot> at_;
};

Result SagittalPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level, Resolver& resolver,
                     WaterHalves& water) {
    SetPen(canvas, s, *k.PAL, level, 0.0, k.BV->iMaxSeamWth / 2);
    const Sideview& sv = *k.SV;
    auto inside = [level](const CrossSection& c) { return c.rSeamHalfWth >= level; };
    auto endPoint = [&sv](const CrossSection&, int32_t m, double, int32_t, double& x, double& y, bool backward) {
        x = backward ? m + 0.5 : m - 0.5;
        y = sv.rSeamHeightAtPoint(m);
        return true;
    };
    Result r;
    auto deck = [level](const CrossSection& c, int32_t) { return c.rEllipseDeckY_X(level); };
    RunPass(canvas, k, resolver, false, inside, deck, endPoint, r);
    auto hull = [level, &water](const CrossSection& c, int32_t p) {
        if (level < water.At(p)) return c.rHullY_X(level);
        return c.rBezierSideY_X(level);
    };
    RunPass(canvas, k, resolver, false, inside, hull, endPoint, r);
    canvas.Graphics().SetColor(kBlack);
    return r;
}
}  // namespace

Result DrawSagittalPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level) {
    Resolver resolver(k, false);
    WaterHalves water(k, false);
    return SagittalPlane(canvas, k, s, level, resolver, water);
}

Result DrawSagittalSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s) {
    platform::MessageBatch batch;
    ClearProfile(canvas, k);
    if (s.waterOn) canvas.DrawWaterRect(s.water);
    const StationMemos memos(k);
    WaterHalves water(k, true);
    const Result all = EachLevel(k, SideLevels(k.BV->iMaxSeamWth, s.slab), [&](int32_t level, Resolver& resolver) {
        return SagittalPlane(canvas, k, s, level, resolver, water);
    });
    canvas.Graphics().SetColor(kBlack);
    SideviewDraw::DrawRockerIso(*k.SV, canvas, kBlack);
    SideviewDraw::DrawSideSeamIso(*k.SV, canvas, kSeamGrey);
    SideviewDeckDraw::DrawDeckIso(*k.SV, canvas, kBlack);
    return all;
}

// ---- A section at a station ----

std::vector<std::string> DrawLocationX(cnIsotropic& canvas, const Kayak& k, int32_t station) {
    std::vector<std::string> loaded;
    const CrossSection& s = k.XG->axXS.at(static_cast<size_t>(station));
    if (station == 0 || station == k.iLen / 10) {
        canvas.DrawFillCircleCenterRadius(0.0, s.rSeamHt, 4.0);
        return loaded;
    }
    s.ProvideHullDrawArray(canvas.TRA);
    loaded.push_back("hull");
    switch (k.XG->iSideType) {
        case 0: s.ProvideSideArrayHollow(canvas.TRA); break;
        case 1: s.ProvideSideArrayStraight(canvas.TRA); break;
        case 2: s.ProvideSideArrayBezier(canvas.TRA); break;
        case 3: s.ProvideSideArraySponson(canvas.TRA); break;
        default: break;
    }
    if (k.XG->iSideType >= 0 && k.XG->iSideType <= 3) loaded.push_back("side");
    switch (k.XG->iDeckType) {
        case 0: s.ProvideDeckArrayEllipse(canvas.TRA); break;
        case 1: s.ProvideDeckArrayArch(canvas.TRA); break;
        case 2: s.ProvideDeckArrayBezier(canvas.TRA); break;
        default: break;
    }
    if (k.XG->iDeckType >= 0 && k.XG->iDeckType <= 2) loaded.push_back("deck");
    return loaded;
}

}  // namespace SliceDraw
