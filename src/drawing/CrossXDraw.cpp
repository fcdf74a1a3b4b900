// Frames, station orders, fog and contour shades, the outline dispatch and the
// presentation painters of the cross-section window.
#include "drawing/CrossXDraw.h"

#include <algorithm>
#include <cmath>

#include "drawing/BirdviewDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/design/Palette.h"
#include "drawing/LocationPanel.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"

namespace CrossXDraw {

namespace {
const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);
constexpr int32_t kCornerSquare = 15;  // pixels
constexpr double kTipDotRadius = 4.0;  // mm
}  // namespace

// ---- Frames ----

bool SectionExtents(int32_t key, int32_t maxSeamWth, int32_t highestDeck, int32_t draft, int32_t seamHtLow,
                    Extents& out) {
    // Half the seam width rounded down, plus 1 mm; 1 mm more margin on the
    // sides the key names.
    const int32_t w = (maxSeamWth + 2) / 2;
    const int32_t D = highestDeck, d = draft, L = seamHtLow;
    // The tens of the key choose the halves: 0 to 2 show both sides of each section, 10 to 12 the
    // bow on the left and the stern on the right, and 20 to 22 the right half alone. The last
    // digit chooses the height: 0 all of it, 1 from the low seam up, 2 from the waterline down. A
    // seam width of 2000 gives w = 1001, so key 0 spans -1002 to 1002.
    switch (key) {
        case 0: out = {-w - 1, w + 1, -d - 1, D + 1}; return true;
        case 1: out = {-w - 1, w, L - 1, D}; return true;
        case 2: out = {-w - 1, w, -d - 1, 0}; return true;
        case 10: out = {-w - 1, w, -d - 1, D}; return true;
        case 11: out = {-w - 1, w, L - 1, D}; return true;
        case 12: out = {-w - 1, w, -d - 1, 0}; return true;
        case 20: out = {0, w, -d, D}; return true;
        case 21: out = {0, w, L, D}; return true;
        case 22: out = {0, w, -d, 0}; return true;
        // An unknown key leaves the caller's extents untouched, so the result must be checked
        // before out is used.
        default: return false;
    }
}

Extents PlanExtents(int32_t length, int32_t maxSeamWth) {
    // Integer division truncates towards zero on both sides.
    return {-10, length + 10, (-maxSeamWth - 10) / 2, (maxSeamWth + 10) / 2};
}

Extents ProfileExtents(int32_t length, int32_t highestDeck, int32_t draft) {
    return {-10, length + 10, -(draft + 10), highestDeck + 10};
}

// Rounds to the nearest 10 mm, then keeps the result on the hull: 1234.6 becomes 1235 and then
// 1240, while 5186 on a hull of 5187 becomes 5190 and is cut to 5187.
int32_t LocatorClick(double mm, int32_t length) {
    const int32_t whole = platform::ToInt32(std::round(mm));
    // The sum is made in 64 bits because adding 5 to the largest 32-bit value would overflow.
    const int32_t nearest = static_cast<int32_t>((static_cast<int64_t>(whole) + 5) / 10 * 10);
    // std::clamp needs its lower bound not to exceed the upper, so a negative length counts as 0.
    return std::clamp(nearest, 0, std::max(length, 0));
}

// InitialDimension takes no arguments, so all four limits must be in the canvas before it is
// called.
void Frame(cnIsotropic& canvas, const Extents& e) {
    canvas.xMax = e.xMax;
    canvas.xMin = e.xMin;
    canvas.yMax = e.yMax;
    canvas.yMin = e.yMin;
    canvas.InitialDimension();
}

// ---- Ranges ----

std::vector<int32_t> StationsUp(int32_t start, int32_t stop, int32_t interval) {
    std::vector<int32_t> out;
    // An interval of 0 or less would never reach the end of the loop, so it gives no stations.
    // StationsDown keeps the same rule.
    if (interval < 1) return out;
    // The 64-bit counter lets the last step pass stop without overflowing, even near the top of
    // the 32-bit range.
    for (int64_t i = start; i <= stop; i += interval) out.push_back(static_cast<int32_t>(i));
    return out;
}

std::vector<int32_t> StationsDown(int32_t start, int32_t stop, int32_t interval) {
    std::vector<int32_t> out;
    if (interval < 1) return out;
    // Counting begins at stop, so the stations can differ from those of StationsUp: 10 to 25 by 10
    // gives 25 and 15 here, but 10 and 20 there.
    for (int64_t i = stop; i >= start; i -= interval) out.push_back(static_cast<int32_t>(i));
    return out;
}

namespace {
// The place of a station in its range, 0 at one end and 1 at the other; 0 for
// a range of one station, which has no length to divide by.
double fraction(int32_t numerator, int32_t start, int32_t stop) {
    if (stop == start) return 0.0;
    // The subtraction is done in doubles so that a very wide range cannot overflow.
    return static_cast<double>(numerator) / (static_cast<double>(stop) - start);
}

// The range's stations in the order a style draws them: down from the stop
// for the bow style, so the section nearest the bow is drawn last, on top; up
// from the start for the stern style; none for another style.
std::vector<int32_t> drawingOrder(int32_t style, int32_t bowStyle, int32_t sternStyle, const Range& r) {
    if (style == bowStyle) return StationsDown(r.start, r.stop, r.interval);
    if (style == sternStyle) return StationsUp(r.start, r.stop, r.interval);
    return {};
}
}  // namespace

// The grey runs from 0 at the end the style draws towards to 250 at the far end, so nearer
// sections come out darker. For station 50 in 0 to 200 the bow style gives 0.25 * 250 = 62.5,
// rounded to 63, and the stern style gives 188. A station outside the range is held to 0..255.
int32_t FogGrey(int32_t style, int32_t station, int32_t start, int32_t stop) {
    const double f = style == kFogBow ? fraction(station - start, start, stop) : fraction(stop - station, start, stop);
    const double g = std::round(f * 250.0);
    return static_cast<int32_t>(std::clamp(g, 0.0, 255.0));
}

// Divides the range into twelve bands. In 0 to 200, station 100 gives ceil(6.0) = 6, and station 0
// gives 0, which is raised to 1.
int32_t ContourBand(int32_t station, int32_t start, int32_t stop, int32_t widestStation) {
    const double f = fraction(station - start, start, stop);
    const double c = std::ceil(f * 12.0);
    int32_t k = c < 1.0 ? 1 : c > 12.0 ? 12 : static_cast<int32_t>(c);
    // The order turns round for the whole range, depending on where the range starts and not on
    // the station. If it starts before the widest station, band 6 becomes 7 and the start gets
    // band 12.
    if (start < widestStation) k = 13 - k;
    return k;
}

platform::Color ContourColour(const Palette& p, int32_t band) {
    switch (band) {
        case 1: return p.cs01;
        case 2: return p.cs02;
        case 3: return p.cs03;
        case 4: return p.cs04;
        case 5: return p.cs05;
        case 6: return p.cs06;
        case 7: return p.cs07;
        case 8: return p.cs08;
        case 9: return p.cs09;
        case 10: return p.cs10;
        case 11: return p.cs11;
        case 12: return p.cs12;
        // ContourBand stays within 1 to 12, so black appears only for a band that comes from
        // elsewhere.
        default: return kBlack;
    }
}

// ---- Outline dispatch ----

bool ProvideSide(const CrossSection& s, int32_t sideType, TwoRealArray& tra) {
    // False means no side was provided and the array still holds what it held before, so a caller
    // must not stroke it. Type 4 shares the curve of type 2.
    switch (sideType) {
        case 0: s.ProvideSideArrayHollow(tra); return true;
        case 1: s.ProvideSideArrayStraight(tra); return true;
        case 2:
        case 4: s.ProvideSideArrayBezier(tra); return true;
        case 3: s.ProvideSideArraySponson(tra); return true;
        default: return false;
    }
}

bool ProvideDeck(const CrossSection& s, int32_t deckType, TwoRealArray& tra) {
    switch (deckType) {
        case 0: s.ProvideDeckArrayEllipse(tra); return true;
        case 1: s.ProvideDeckArrayArch(tra); return true;
        case 2: s.ProvideDeckArrayBezier(tra); return true;
        default: return false;
    }
}

// ---- Painter ----

Painter::Painter(cnIsotropic& main, const XsecGroup& xg, const Settings& settings)
    : main_(main), xg_(xg), settings_(settings) {}

// The bounds check for all station access in the painter: a null result means there is nothing to
// draw, and callers skip that station.
const CrossSection* Painter::Section(int32_t station) const {
    if (station < 0 || static_cast<size_t>(station) >= xg_.axXS.size()) return nullptr;
    return &xg_.axXS[static_cast<size_t>(station)];
}

bool Painter::IsEndStation(int32_t station) const {
    // The tips: station 0 and the station at the length, which exists only for
    // a length of whole centimetres (the same test the sections make).
    return station == 0 || static_cast<int64_t>(station) * 10 == settings_.length;
}

bool Painter::tooBig(int32_t station) const {
    const CrossSection* s = Section(station);
    return s && s->iTypeBottom == 13;
}

// Used only for counting: an outline whose last index is below 1 has no line between two points
// and is left out of the totals.
bool Painter::hasSegment() const { return main_.TRA.uBound() >= 1; }

// Strokes whatever outline main_.TRA holds at the moment, in the current colour, so both must be
// set first. For keys 10 to 12 a bow station gets only the mirrored half and a stern station only
// the plain one, which puts the two on opposite sides of the centreline.
void Painter::strokeByKey(int32_t station) {
    switch (settings_.key) {
        case 0:
        case 1:
        case 2: main_.DrawTRA_AndMirror(); break;
        case 10:
        case 11:
        case 12:
            if (isBow(station))
                main_.DrawTRA_OnlyMirror();
            else
                main_.DrawTRA();
            break;
        case 20:
        case 21:
        case 22: main_.DrawTRA(); break;
        default: break;
    }
}

void Painter::DrawPerPresentation(int32_t station) { strokeByKey(station); }

// Chooses halves by key just as strokeByKey does, and hands the point x, y on to the opaque
// strokes.
void Painter::DrawPerPresentationOpaque(int32_t station, double x, double y) {
    switch (settings_.key) {
        case 0:
        case 1:
        case 2: main_.DrawTRA_AndMirrorOpaque(x, y); break;
        case 10:
        case 11:
        case 12:
            if (isBow(station))
                main_.DrawTRA_OnlyMirrorOpaque(x, y);
            else
                main_.DrawTRA_Opaque(x, y);
            break;
        case 20:
        case 21:
        case 22: main_.DrawTRA_Opaque(x, y); break;
        default: break;
    }
}

void Painter::WhatColor(int32_t station, int32_t part) {
    platform::Graphics& g = main_.Graphics();
    const Colours& c = settings_.colours;
    // The location colour is settled before sameColour is looked at, so that setting does not
    // affect it.
    if (part == kLocation) {
        g.SetColor(tooBig(station) ? c.areaTooBig : c.location);
        return;
    }
    // Any other part leaves the pen colour as it was.
    if (part < kDeck || part > kHull) return;
    // With one colour for everything, the too-big colour covers deck, side and hull alike; with
    // separate colours, only the hull shows it.
    if (settings_.sameColour) {
        g.SetColor(tooBig(station) ? c.areaTooBig : c.hullXS);
        return;
    }
    const bool bow = isBow(station);
    switch (part) {
        case kDeck: g.SetColor(bow ? c.bowDeck : c.sternDeck); break;
        case kSide: g.SetColor(bow ? c.bowSide : c.sternSide); break;
        default: g.SetColor(tooBig(station) ? c.areaTooBig : bow ? c.bowHull : c.sternHull); break;
    }
}

// Sets no colour itself, so the caller chooses one first, as RefreshLocationDraw does. A tip
// station is marked with a dot on the centreline at seam height in place of an outline.
void Painter::DrawLocationX(cnIsotropic& canvas, int32_t station) {
    const CrossSection* s = Section(station);
    if (!s) return;
    if (IsEndStation(station)) {
        canvas.DrawFillCircleCenterRadius(0.0, s->rSeamHt, kTipDotRadius);
        return;
    }
    LocationPanel::ProvideSectionOutline(*s, settings_.sideType, settings_.deckType, main_.TRA,
                                         [&] { DrawPerPresentation(station); });
}

void Painter::DrawDeckAt(int32_t station) {
    const CrossSection* s = Section(station);
    // The type is tested before the colour is set, so an unknown deck type changes neither the pen
    // nor the drawing.
    if (!s || !ProvideDeck(*s, settings_.deckType, main_.TRA)) return;
    WhatColor(station, kDeck);
    DrawPerPresentation(station);
}

void Painter::DrawSideAt(int32_t station) {
    const CrossSection* s = Section(station);
    if (!s || !ProvideSide(*s, settings_.sideType, main_.TRA)) return;
    WhatColor(station, kSide);
    DrawPerPresentation(station);
}

void Painter::DrawLocalHex(int32_t station) {
    const CrossSection* s = Section(station);
    if (!s) return;
    s->ProvideHexArray(main_.TRA);
    main_.Graphics().SetColor(settings_.colours.hex);
    DrawPerPresentation(station);
}

void Painter::DrawSeam(int32_t station) {
    const CrossSection* s = Section(station);
    if (!s) return;
    s->ProvideSeamArray(main_.TRA);
    main_.Graphics().SetColor(settings_.colours.seam);
    DrawPerPresentation(station);
}

void Painter::HexSeam(int32_t station, bool hex, bool seam) {
    // Hex first, so the seam line lies on top where they meet.
    if (hex) DrawLocalHex(station);
    if (seam) DrawSeam(station);
}

void Painter::DrawLittleRedCornerSquares() {
    platform::Graphics& g = main_.Graphics();
    g.SetColor(settings_.colours.areaTooBig);
    g.FillRect(0, 0, kCornerSquare, kCornerSquare);
    // The right square is placed from the canvas width in pixels, so it stays in its corner at any
    // model scale.
    g.FillRect(g.Width() - kCornerSquare, 0, kCornerSquare, kCornerSquare);
    g.SetColor(kWhite);
}

void Painter::ClearMainGraphic() {
    // Background and water go down before any outline, since they would cover one drawn earlier.
    GeneralMethods::ClearCanvas(main_.Graphics());
    main_.WhiteBackground();
    if (settings_.water) DrawWater();
}

void Painter::DrawWater() {
    if (settings_.water) main_.DrawWaterRect(settings_.colours.water);
}

void Painter::RefreshLocationDraw(int32_t station, bool showLocation) {
    ClearMainGraphic();
    // The colour must come before DrawLocationX, and the corner squares come last because they
    // change the pen.
    WhatColor(station, kLocation);
    if (showLocation) DrawLocationX(main_, station);
    if (tooBig(station)) DrawLittleRedCornerSquares();
}

// Loads deck, side and hull as one outline. After a true result Section(station) is not null,
// which DrawOpaqueSection relies on.
bool Painter::provideTotal(int32_t station) {
    const CrossSection* s = Section(station);
    if (!s) return false;
    s->ProvideTotalArray(settings_.sideType, settings_.deckType, main_.TRA);
    return true;
}

// Draws part by part and not station by station, so hull lines lie over all sides, and sides over
// all decks. Returns how many outlines had a segment: three stations with all three parts give at
// most nine.
int32_t Painter::DrawSpecifiedSection(const Range& r, bool deck, bool side, bool hull, std::array<int64_t, 4>* ticks) {
    int32_t outlines = 0;
    const std::vector<int32_t> up = StationsUp(r.start, r.stop, r.interval);
    auto pass = [&](bool wanted, int32_t part) {
        if (!wanted) return;
        for (int32_t i : up) {
            const CrossSection* s = Section(i);
            if (!s) continue;
            bool given = true;
            if (part == kDeck)
                given = ProvideDeck(*s, settings_.deckType, main_.TRA);
            else if (part == kSide)
                given = ProvideSide(*s, settings_.sideType, main_.TRA);
            else
                s->ProvideHullDrawArray(main_.TRA);
            // An unknown deck or side type is skipped, or the outline left from the previous
            // station would be stroked again.
            if (!given) continue;
            WhatColor(i, part);
            if (hasSegment()) ++outlines;
            DrawPerPresentation(i);
        }
    };
    std::array<int64_t, 4> t{};
    t[0] = platform::Clock::Ticks();
    pass(deck, kDeck);
    t[1] = platform::Clock::Ticks();
    pass(side, kSide);
    t[2] = platform::Clock::Ticks();
    pass(hull, kHull);
    t[3] = platform::Clock::Ticks();
    // The four readings bracket the three passes, so the difference between neighbours is the time
    // of one pass. A pass not wanted still has its reading.
    if (ticks) *ticks = t;
    return outlines;
}

int32_t Painter::DrawOpaqueSection(int32_t style, const Range& r) {
    int32_t outlines = 0;
    // A style that is neither of the two opaque ones gives an empty order, and the result is 0.
    for (int32_t i : drawingOrder(style, kOpaqueBow, kOpaqueStern, r)) {
        if (!provideTotal(i)) continue;
        if (hasSegment()) ++outlines;
        DrawPerPresentationOpaque(i, 0.0, Section(i)->rSeamHt);
    }
    return outlines;
}

int32_t Painter::DrawFogSection(int32_t style, const Range& r) {
    int32_t outlines = 0;
    platform::Graphics& g = main_.Graphics();
    for (int32_t i : drawingOrder(style, kFogBow, kFogStern, r)) {
        if (!provideTotal(i)) continue;
        // The shade depends on the ends of the range and not on the interval, so a station keeps
        // its grey when the spacing changes.
        const int32_t grey = FogGrey(style, i, r.start, r.stop);
        g.SetColor(platform::Color::RGB(grey, grey, grey));
        if (hasSegment()) ++outlines;
        DrawPerPresentation(i);
        // Black is restored after each section, so later drawing does not inherit the last grey.
        g.SetColor(kBlack);
    }
    return outlines;
}

int32_t Painter::DrawContourSection(const Range& r, Palette& palette) {
    int32_t outlines = 0;
    platform::Graphics& g = main_.Graphics();
    // Contours are drawn from the stop down in every case; this style has no stern variant.
    for (int32_t i : StationsDown(r.start, r.stop, r.interval)) {
        if (!provideTotal(i)) continue;
        // The palette is changed as well as read: contourColor is left at the colour of the last
        // section drawn.
        palette.contourColor = ContourColour(palette, ContourBand(i, r.start, r.stop, settings_.widestStation));
        g.SetColor(palette.contourColor);
        if (hasSegment()) ++outlines;
        DrawPerPresentation(i);
        g.SetColor(kBlack);
    }
    return outlines;
}

int32_t Painter::DrawRangeHex(const Range& r) {
    int32_t outlines = 0;
    for (int32_t i : StationsUp(r.start, r.stop, r.interval)) {
        const CrossSection* s = Section(i);
        if (!s) continue;
        s->ProvideHexArray(main_.TRA);
        // The colour is set for each station, after its hexagon array is loaded and before the
        // stroke uses both.
        main_.Graphics().SetColor(settings_.colours.hex);
        if (hasSegment()) ++outlines;
        DrawPerPresentation(i);
    }
    return outlines;
}

// Picks the painter for a style and passes on its outline count; an unknown style draws nothing
// and gives 0. Only the contour style touches the palette.
int32_t Painter::DrawRange(int32_t style, const Range& r, Palette& palette) {
    switch (style) {
        case kTransparent: return DrawSpecifiedSection(r, true, true, true);
        case kOpaqueBow:
        case kOpaqueStern: return DrawOpaqueSection(style, r);
        case kFogBow:
        case kFogStern: return DrawFogSection(style, r);
        case kContour: return DrawContourSection(r, palette);
        default: return 0;
    }
}

// ---- Locator ----

void DrawLocator(cnIsotropic& locator, const Birdview& bv, Sideview& sv, bool plan, const LocatorColours& c,
                 int32_t location) {
    GeneralMethods::ClearCanvas(locator.Graphics());
    if (plan) {
        // The same colour goes in twice because the plan curves take a separate one for their end
        // lines.
        BirdviewDraw::DrawBirdSeamIso(bv, locator, c.birdSeam, c.birdSeam);
        BirdviewDraw::DrawBirdWaterIso(bv, locator, c.birdWater, c.birdWater);
    } else {
        SideviewDraw::DrawRockerIso(sv, locator, c.rocker);
        SideviewDraw::DrawSideSeamIso(sv, locator, c.sideSeam);
        SideviewDeckDraw::DrawDeckIso(sv, locator, c.sideDeck);
    }
    // The location line is drawn last so that it lies over the curves. It takes the location in
    // model units, whichever view is shown.
    locator.DrawVerticalLine(static_cast<double>(location), c.location);
}

}  // namespace CrossXDraw
