/*
 * Draws the wetted-surface analysis on four canvases: two graphs along the hull, a locator of the
 * whole boat and one cross section. The figures come from the WettedSurface functions, and the
 * code here sets scales, colours and drawing order. Scales for the girth graph, locator and
 * section are set by separate Dimension functions, which must run before the matching draw
 * function. Drawing the graphs returns the largest difference, so the caller need not compute the
 * series again.
 */
#include "analysis/WettedSurfaceDraw.h"

#include <algorithm>
#include <cmath>

#include "analysis/WettedSurface.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnGraph.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"

namespace WettedSurfaceDraw {
namespace {

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kRed = platform::Color::RGB(255, 0, 0);
const platform::Color kMagenta = platform::Color::RGB(255, 0, 255);

constexpr double kPi = 3.141592653589793;

// Must follow the same rule as n in WettedSurface::Stations, so that both graphs span the same
// stations.
int32_t stationCount(const Kayak& design) { return std::max(platform::ToInt32(design.iLen * 0.1), 0); }

void frame(cnIsotropic& canvas, const WettedSurface::Frame& f) {
    // InitialDimension takes no limits here, so the four fields have to be filled before the call.
    canvas.xMin = f.xMin;
    canvas.xMax = f.xMax;
    canvas.yMin = f.yMin;
    canvas.yMax = f.yMax;
    canvas.InitialDimension();
}

}  // namespace

void DimensionGirthGraph(cnGraph& upper, const Kayak& design) {
    // DrawGraphs scales only the lower graph and relies on this call for the upper one.
    upper.InitialDimension(0, stationCount(design), 0, WettedSurface::GraphTop(WettedSurface::LargestGirth(design)));
}

double DrawGraphs(cnGraph& upper, cnGraph& lower, const Kayak& design) {
    const WettedSurface::Series s = WettedSurface::ComputeSeries(design);
    const int32_t first = s.range.first;
    const int32_t last = s.range.last;
    auto at = [](const std::vector<double>& v, int32_t j) { return v[static_cast<size_t>(j)]; };

    upper.WhiteBackground();
    // The half-circle series is 0 at station first - 1, so the red curve rises from the axis
    // there. As first is at least 1, j - 1 never drops below station 0.
    double previous = 0.0;
    for (int32_t j = first; j <= last; ++j) {
        // Both curves share one canvas and are drawn piece by piece, so the colour has to change
        // twice per station.
        upper.Graphics().SetColor(kRed);
        const double h = at(s.hemi, j);
        upper.DrawRealLine(j - 1, previous, j, h);
        previous = h;
        upper.Graphics().SetColor(kBlack);
        upper.DrawRealLine(j - 1, at(s.girth, j - 1), j, at(s.girth, j));
    }

    lower.colorBackground(design.PAL->colorPaleYellow);
    lower.Graphics().SetColor(kMagenta);
    // This scale depends on the largest difference and can only be set once the series exists.
    lower.InitialDimension(0, s.range.n, 0, WettedSurface::GraphTop(s.maxDifference));
    for (int32_t i = first; i <= last; ++i) lower.DrawRealLine(i - 1, at(s.difference, i - 1), i, at(s.difference, i));
    lower.Graphics().SetColor(kBlack);
    upper.Graphics().SetColor(kBlack);
    return s.maxDifference;
}

// Both graphs run from 0 to the same n, so one station number marks the same place in each.
void DrawLocationLine(cnGraph& upper, cnGraph& lower, int32_t station, platform::Color colour) {
    upper.DrawColorVertical(station, colour);
    lower.DrawColorVertical(station, colour);
}

void DimensionLocator(cnIsotropic& locator, const Kayak& design) {
    frame(locator, WettedSurface::LocatorFrame(design.iLen, design.BV->iMaxSeamWth));
}

void DrawLocator(cnIsotropic& locator, Kayak& design, bool plan, bool profile, const LocatorColours& colours) {
    GeneralMethods::ClearCanvas(locator.Graphics());
    if (plan) {
        BirdviewDraw::DrawBirdSeamIso(*design.BV, locator, colours.birdSeam, colours.birdSeam);
        BirdviewDraw::DrawBirdWaterIso(*design.BV, locator, colours.birdWater, colours.birdWater);
    }
    if (profile) {
        SideviewDraw::DrawRockerIso(*design.SV, locator, colours.rocker);
        SideviewDraw::DrawSideSeamIso(*design.SV, locator, colours.sideSeam);
        SideviewDeckDraw::DrawDeckIso(*design.SV, locator, colours.sideDeck);
    }
    // Drawn last so that the plan and profile curves do not cover it. The position comes from the
    // design, whereas DrawSection takes its location as an argument.
    locator.DrawVerticalLine(design.iLocation, colours.location);
}

void DimensionSection(cnIsotropic& section, const Kayak& design) {
    // All four inputs belong to the whole design, not to one location, so the scale holds still
    // while the location changes.
    frame(section, WettedSurface::SectionFrame(design.CA->iMaxArea, design.SV->iDft, design.BV->iMaxSeamWth,
                                               design.SV->iHighestDeck));
}

void DrawSection(cnIsotropic& section, const Kayak& design, int32_t location, platform::Color outline) {
    platform::Graphics& g = section.Graphics();
    GeneralMethods::ClearCanvas(g);
    section.WhiteBackground();
    section.DrawWaterRect(design.PAL->colorWater);
    // The same compared area feeds ComputeSeries, which keeps this half circle in step with the
    // red curve. The radius is the one behind the girth formula: 15708 mm² gives 100 mm.
    const double area = WettedSurface::rComparedArea(design, location);
    const double r = area > 0.0 ? std::sqrt(2.0 * area / kPi) : 0.0;
    g.SetColor(design.PAL->colorPaleRed);
    section.DrawFillDownHemiCircleCenterRadius(0, 0, r);
    g.SetColor(kRed);
    section.DrawDownHemiCircleCenterRadius(0, 0, r);

    const auto& sections = design.XG->axXS;
    // StationOf answers 0 even for an empty list, so this return must come before the indexing.
    // The half circle is already drawn by then.
    if (sections.empty()) return;
    const CrossSection& xs =
        sections[static_cast<size_t>(WettedSurface::StationOf(location, static_cast<int32_t>(sections.size())))];
    g.SetColor(outline);
    // A reference to the canvas's own array: each Provide call puts a new outline into it and
    // DrawTRA_AndMirror draws what it holds. Every part must therefore be drawn before the next
    // one is provided.
    TwoRealArray& tra = section.TRA;
    xs.ProvideHullDrawArray(tra);
    section.DrawTRA_AndMirror();
    bool side = true;
    switch (design.XG->iSideType) {
        case 0: xs.ProvideSideArrayHollow(tra); break;
        case 1: xs.ProvideSideArrayStraight(tra); break;
        case 2:
        case 4: xs.ProvideSideArrayBezier(tra); break;
        case 3: xs.ProvideSideArraySponson(tra); break;
        // With no side provided the array still holds the hull, and drawing would only repeat it.
        default: side = false; break;
    }
    if (side) section.DrawTRA_AndMirror();
    bool deck = true;
    switch (design.XG->iDeckType) {
        case 0: xs.ProvideDeckArrayEllipse(tra); break;
        case 1: xs.ProvideDeckArrayArch(tra); break;
        case 2: xs.ProvideDeckArrayBezier(tra); break;
        // Skipped for the same reason as an unknown side: the array still holds the part provided
        // before.
        default: deck = false; break;
    }
    if (deck) section.DrawTRA_AndMirror();
}

}  // namespace WettedSurfaceDraw
