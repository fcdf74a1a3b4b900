// The slice window's drawing without the window: frames, levels, the colour of
// a level in each scheme, the contour bar, the three views on a recording
// canvas (points checked against the sections' own fields by a second formula),
// the invariants over designs and shape types, and the section at a station.
#include "visual/SliceDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "app/Palette.h"
#include "app/UpToDateManager.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/DrawTestSupport.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoIntArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"

using platform::Color;
using platform::RecordingGraphics;
using namespace SliceDraw;

namespace {

// ---- Frames ----

TEST(SliceFrame, PlanFrameFitsTheCanvasAsWorkedByHand) {
    Birdview bv;
    bv.iLen = 5000;
    bv.iMaxSeamWth = 580;
    const Frame f = PlanFrame(bv);
    EXPECT_EQ(f, (Frame{-10, 5010, -295, 295}));
    RecordingGraphics g(1010, 180);
    cnIsotropic c(g);
    Fit(c, f);
    // 180/590 is not below 1010/5020, so m = 1009/5020.
    EXPECT_NEAR(c.xToPixel, 1009.0 / 5020.0, 1e-12);
    EXPECT_EQ(c.xZeroPix, 2);
    EXPECT_EQ(c.yZeroPix, 89);
    const double m = 1009.0 / 5020.0;
    EXPECT_EQ(std::lround(5000 * m) + c.xZeroPix, 1007);  // stern column
    EXPECT_EQ(c.yZeroPix - std::lround(290 * m), 31);      // widest seam rows
    EXPECT_EQ(c.yZeroPix + std::lround(290 * m), 147);
}

TEST(SliceFrame, OddAndZeroSeamWidthsAndTheDraft) {
    const std::pair<int32_t, int32_t> cases[] = {{585, 297}, {0, 5}, {580, 295}, {1, 5}};
    for (auto [seam, half] : cases) {
        Birdview bv;
        bv.iLen = 5000;
        bv.iMaxSeamWth = seam;
        const Frame f = PlanFrame(bv);
        EXPECT_EQ(f.yMax, half) << seam;
        EXPECT_EQ(f.yMin, -half) << seam;
    }
    Sideview sv;
    sv.iLen = 5000;
    sv.iDft = 140;
    sv.iHighestDeck = 390;
    EXPECT_EQ(ProfileFrame(sv), (Frame{-10, 5010, -150, 400}));
}

// ---- Levels ----

TEST(SliceLevels, HullDeckAndSideLevels) {
    auto hull20 = HullLevels(330, 180, 140, 20);
    ASSERT_EQ(hull20.size(), 24u);
    EXPECT_EQ(hull20.front(), -330);
    EXPECT_EQ(hull20.back(), 130);
    for (int32_t v : hull20) EXPECT_TRUE(v != 0 && v != 140) << v;
    auto hull10 = HullLevels(180, 330, 140, 10);  // the higher end counts, whichever it is
    ASSERT_EQ(hull10.size(), 48u);
    EXPECT_EQ(hull10.front(), -330);
    EXPECT_EQ(hull10.back(), 140);

    auto deck = DeckLevels(150, 335, 10);
    ASSERT_EQ(deck.size(), 19u);
    EXPECT_EQ(deck.back(), 330);
    EXPECT_EQ(DeckLevels(150, 330, 10).back(), 330);

    auto side = SideLevels(580, 50);
    ASSERT_EQ(side.size(), 12u);
    EXPECT_EQ(side.back(), 550);
    EXPECT_TRUE(SideLevels(580, 0).empty());  // no endless loop on a zero step
}

// ---- Colours ----

TEST(SliceColour, ContourBands) {
    struct Case {
        double twelveT;
        int32_t band;
    };
    const Case cases[] = {{0.0, 0}, {5.0, 5}, {5.02, 6}, {0.0012, 0}, {0.0102, 1}, {12.0, 12}, {1.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(ContourBand(c.twelveT / 12.0), c.band) << c.twelveT;
    Palette p;
    EXPECT_EQ(ContourColour(p, 0), Color::RGB(0, 0, 0));
    EXPECT_EQ(ContourColour(p, 5), Color::RGB(0, 255, 255));
    EXPECT_EQ(ContourColour(p, 12), Color::RGB(128, 0, 0));
}

TEST(SliceColour, RainbowGreyAndGradientHues) {
    // Channels are whole numbers, so a hue read back is good to about 1/255.
    const double tol = 0.005;
    EXPECT_NEAR(CalcRainbowColor(0.0).Hue(), 0.205, tol);
    EXPECT_NEAR(CalcRainbowColor(0.5).Hue(), 0.675, tol);
    EXPECT_NEAR(CalcRainbowColor(1.0).Hue(), 0.145, tol);
    EXPECT_EQ(CalcRainbowColor(0.795 / 0.94), Color::RGB(255, 0, 0));  // hue exactly 1 stays red

    EXPECT_EQ(CalcGrayscaleColor(0.0), Color::RGB(255, 255, 255));
    EXPECT_EQ(CalcGrayscaleColor(1.0), Color::RGB(20, 20, 20));
    EXPECT_EQ(CalcGrayscaleColor(0.25), Color::RGB(196, 196, 196));

    EXPECT_NEAR(GradientHue(0.75, 0.875, 0.125), 0.0625, 1e-12);
    EXPECT_NEAR(GradientHue(0.5, 0.875, 0.125), 1.0, 1e-12);
    EXPECT_NEAR(GradientHue(0.5, 0.25, 0.75), 0.5, 1e-12);  // half a turn: the direct way
    EXPECT_NEAR(GradientHue(0.0, 0.3, 0.3), 0.29, 1e-12);
    EXPECT_NEAR(GradientHue(1.0, 0.3, 0.3), 0.3, 1e-12);
    EXPECT_NEAR(GradientHue(0.0, 0.005, 0.005), 0.01, 1e-12);
    EXPECT_NEAR(GradientHue(1.0, 0.005, 0.005), 0.02, 1e-12);

    Palette p;
    struct Mid {
        Color a, b;
        double hue;
    };
    const Mid mids[] = {{p.colorGradStartDeck, p.colorGradStopDeck, 1.0 / 6},
                        {p.colorGradStartHull, p.colorGradStopHull, 0.5},
                        {p.colorGradStartSag, p.colorGradStopSag, 0.75}};
    for (const Mid& m : mids) EXPECT_NEAR(CalcGradientColor(0.5, m.a, m.b).Hue(), m.hue, tol);
}

TEST(SliceColour, FractionIsHeldAndZeroRangeIsTheLowEnd) {
    EXPECT_DOUBLE_EQ(Fraction(30, 10, 40), 0.5);
    EXPECT_DOUBLE_EQ(Fraction(580, 0, 290), 1.0);  // side levels past the half width
    EXPECT_DOUBLE_EQ(Fraction(-5, 0, 290), 0.0);
    EXPECT_DOUBLE_EQ(Fraction(7, 7, 0), 0.0);
    Palette p;
    ViewSettings s;
    Color c;
    s.scheme = kGrayscale;
    ASSERT_TRUE(LevelColour(s, p, 580, 0, 290, c));
    EXPECT_EQ(c, Color::RGB(20, 20, 20));  // not beyond the darkest grey
    s.scheme = kContour;
    ASSERT_TRUE(LevelColour(s, p, 7, 7, 0, c));
    EXPECT_EQ(c, Color::RGB(0, 0, 0));
    s.scheme = 5;
    EXPECT_FALSE(LevelColour(s, p, 7, 0, 10, c));
}

TEST(SliceColour, ContourBarCells) {
    Palette p;
    struct Case {
        int32_t width, lastCell;
    };
    for (const Case& c : {Case{180, 15}, Case{185, 20}, Case{178, 13}}) {
        RecordingGraphics g(c.width, 15);
        DrawContourBar(g, kContour, p);
        const auto fills = g.CallsOf("FillRect");
        ASSERT_EQ(fills.size(), 12u) << c.width;
        EXPECT_EQ(fills[0].args, (std::vector<int32_t>{0, 0, 15, 15}));
        EXPECT_EQ(fills[0].colour, p.cs01);
        EXPECT_EQ(fills[11].args[0], 165);
        EXPECT_EQ(fills[11].args[2], c.lastCell) << c.width;
        EXPECT_EQ(fills[11].colour, p.cs12);
    }
    RecordingGraphics g(180, 15);
    DrawContourBar(g, kRainbow, p);
    EXPECT_EQ(g.Count("FillRect"), 0u);
    EXPECT_EQ(g.Count("ClearRect"), 1u);
}

// ---- The views on the design ----

class SliceViews : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        K().XG->UpdateAllXS();
    }
    static void MakeCanoe() {
        Kayak& k = K();
        k.iLen = 9000;
        k.iEnter = 300;
        k.iLeave = 8700;
        k.CA->iLocMaxArea = 4500;
        k.CA->iMaxArea = 120000;
        k.BV->iMaxWL_Wth = 820;
        k.BV->iMaxSeamWth = 900;
        k.BV->iLocMaxWL_Wth = 4500;
        k.BV->iLocMaxSeamWth = 4500;
        k.SV->iSeamHtBow = 600;
        k.SV->iSeamHtStern = 550;
        k.SV->iSeamHtLow = 330;
        k.SV->iLocSeamHtLow = 4500;
        k.SV->iLocLowRk = 4600;
        k.SV->iDft = 180;
        TwoIntArray deck;
        for (auto [x, y] : {std::pair{100, 640}, {1500, 420}, {4500, 380}, {7500, 420}, {8900, 590}}) {
            deck.append(x, y);
        }
        k.SV->aiDeckLocHt = deck;
        k.RedundantUpdate();
        k.XG->UpdateAllXS();
    }
    static ViewSettings Settings(int32_t slab, int32_t scheme = kMonochrome, bool water = false) {
        ViewSettings s;
        s.slab = slab;
        s.scheme = scheme;
        s.mono = Color::RGB(255, 0, 0);
        s.gradStart = Color::RGB(0, 255, 0);
        s.gradStop = Color::RGB(0, 0, 255);
        s.water = Color::RGB(223, 255, 255);
        s.waterOn = water;
        return s;
    }
    // Every line end on the canvas or within a few pixels of it: no point of
    // -99999 and nothing that is not a number reached the drawing.
    static void ExpectOnCanvas(const RecordingGraphics& g, const char* what) {
        for (const auto& call : g.CallsOf("DrawLine")) {
            for (size_t i = 0; i < 4; ++i) {
                const int32_t limit = (i % 2 == 0) ? g.Width() : g.Height();
                ASSERT_GE(call.args[i], -5) << what;
                ASSERT_LE(call.args[i], limit + 5) << what;
            }
        }
    }
};

// Deck plane points at the stations: the ellipse half-width worked as
// seam half-width × sqrt(1 − u²), u the plane's fraction from seam to deck top.
TEST_F(SliceViews, DeckPlanePointsFollowTheEllipseOfEachSection) {
    Kayak& k = K();
    RecordingGraphics g(1010, 180);
    cnIsotropic c(g);
    Fit(c, PlanFrame(*k.BV));
    const double level = k.SV->iSeamHtLow + 60;
    const Result r = DrawDeckHorizPlane(c, k, Settings(10), level);
    ASSERT_GE(r.runs, 1);
    const TwoRealArray& tra = c.TRA;
    int32_t checked = 0;
    for (int32_t row = 0; row <= tra.uBound(); ++row) {
        const double x = tra.get1(row);
        if (std::fmod(x, 10.0) != 0.0) continue;
        const CrossSection& s = k.XG->axXS[static_cast<size_t>(x / 10)];
        const double u = (level - s.rSeamHt) / (s.rDeckHt - s.rSeamHt);
        EXPECT_NEAR(tra.get2(row), s.rSeamHalfWth * std::sqrt(1 - u * u), 1e-6) << x;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_NE(k.XG->iPointXS, XsecGroup::kNoExtraSection);
}

// Below the water the plane leaves the hull as the keel rises: the outline
// closes on the centre line half a millimetre beyond the last millimetre inside.
TEST_F(SliceViews, HullPlaneBelowWaterClosesOnTheCentreLine) {
    Kayak& k = K();
    RecordingGraphics g(1010, 180);
    cnIsotropic c(g);
    Fit(c, PlanFrame(*k.BV));
    const Result r = DrawHullHorizPlane(c, k, Settings(20), 100);
    ASSERT_EQ(r.runs, 1);
    const TwoRealArray& tra = c.TRA;
    ASSERT_GT(tra.uBound(), 3);
    EXPECT_EQ(tra.get2(0), 0.0);
    EXPECT_EQ(tra.get2(tra.uBound()), 0.0);
    EXPECT_DOUBLE_EQ(std::fmod(tra.get1(0), 1.0), 0.5);
    EXPECT_DOUBLE_EQ(std::fmod(tra.get1(tra.uBound()), 1.0), 0.5);
    // Each tip is half a millimetre beyond the last millimetre refined inside.
    EXPECT_DOUBLE_EQ(tra.get1(1), tra.get1(0) + 0.5);
    EXPECT_DOUBLE_EQ(tra.get1(tra.uBound() - 1), tra.get1(tra.uBound()) - 0.5);
    // Just inside the tips the stations really are deeper than the plane, and
    // the millimetre beyond each tip is not.
    k.XG->iPointXS = static_cast<int32_t>(tra.get1(0) - 0.5);
    k.UM->MarkStale(DesignResult::specificXS);
    k.XG->UpdateSpecificXS();
    EXPECT_LT(k.XG->SpecificXS.rDraft, 100);
}

// At the waterline the outline's points are the waterline half-widths that
// bound the water: each station's line end lies on a corner of the waterplane.
TEST_F(SliceViews, WaterlinePlaneMeetsTheWaterEdge) {
    Kayak& k = K();
    RecordingGraphics g(1010, 180);
    cnIsotropic c(g);
    Fit(c, PlanFrame(*k.BV));
    DrawHullWater(c, k, Color::RGB(223, 255, 255));
    std::set<std::pair<int32_t, int32_t>> corners;
    for (const auto& call : g.CallsOf("FillPolygon")) {
        for (size_t i = 1; i + 1 < call.args.size(); i += 2) corners.insert({call.args[i], call.args[i + 1]});
    }
    g.Clear();
    DrawHullHorizPlane(c, k, Settings(20), 0);
    int32_t met = 0, ends = 0;
    for (const auto& call : g.CallsOf("DrawLine")) {
        ++ends;
        if (corners.count({call.args[0], call.args[1]})) ++met;
    }
    ASSERT_GT(ends, 100);
    // All but the refined millimetres near the ends fall on a water corner.
    EXPECT_GT(met, ends * 8 / 10);
}

// The centre plane: one run per pass from station 1 to the last, unrefined;
// its hull line is the keel.
TEST_F(SliceViews, CentrePlaneHullLineIsTheKeel) {
    Kayak& k = K();
    RecordingGraphics g(1010, 180);
    cnIsotropic c(g);
    Fit(c, ProfileFrame(*k.SV));
    const Result r = DrawSagittalPlane(c, k, Settings(20), 0);
    EXPECT_EQ(r.runs, 2);
    EXPECT_EQ(r.resolves, 0);
    const TwoRealArray& tra = c.TRA;
    EXPECT_EQ(tra.get1(0), 10.0);
    EXPECT_EQ(tra.get1(tra.uBound()), 10.0 * (k.BV->iLen / 10));
    const int32_t mid = k.SV->iLocLowRk / 10;
    EXPECT_NEAR(tra.get2(mid - 1), -k.XG->axXS[static_cast<size_t>(mid)].rDraft, 1e-6);
}

TEST_F(SliceViews, FullRedrawsOverDesignsAndShapeTypes) {
    for (bool canoe : {false, true}) {
        if (canoe) MakeCanoe();
        Kayak& k = K();
        RecordingGraphics gd(1010, 180), gh(1010, 180), gs(1010, 180);
        cnIsotropic deck(gd), hull(gh), side(gs);
        Fit(deck, PlanFrame(*k.BV));
        Fit(hull, PlanFrame(*k.BV));
        Fit(side, ProfileFrame(*k.SV));
        EXPECT_EQ(deck.xZeroPix, hull.xZeroPix);
        EXPECT_EQ(deck.yZeroPix, hull.yZeroPix);
        EXPECT_EQ(deck.xToPixel, hull.xToPixel);

        std::vector<RecordingGraphics::Call> deckCalls, hullCalls;
        for (int32_t type : {0, 1, 2, 3}) {
            k.XG->iDeckType = type % 3;
            k.XG->iSideType = type;
            gd.Clear();
            gh.Clear();
            gs.Clear();
            const Result rd = DrawDeckSlabs(deck, k, Settings(10, kContour));
            const Result rh = DrawHullSlabs(hull, k, Settings(20, kRainbow, true));
            const Result rs = DrawSagittalSlabs(side, k, Settings(20, kGrayscale, true));
            EXPECT_GT(rd.runs, 0);
            EXPECT_GT(rh.runs, 0);
            EXPECT_GT(rs.runs, 0);
            EXPECT_EQ(rh.levels, static_cast<int32_t>(HullLevels(k.SV->iSeamHtBow, k.SV->iSeamHtStern,
                                                                  k.SV->iDft, 20).size()));
            ExpectOnCanvas(gd, "deck");
            ExpectOnCanvas(gh, "hull");
            ExpectOnCanvas(gs, "side");
            EXPECT_NE(k.XG->iPointXS, XsecGroup::kNoExtraSection);
            EXPECT_EQ(gd.CurrentColor(), Color::RGB(0, 0, 0));
            EXPECT_EQ(gs.CurrentColor(), Color::RGB(0, 0, 0));
            // The views use the semi-elliptic deck and the Bezier side whatever
            // the design's types.
            if (type == 0) {
                deckCalls = gd.Calls();
                hullCalls = gh.Calls();
            } else {
                EXPECT_EQ(gd.Calls().size(), deckCalls.size()) << type;
                EXPECT_EQ(gh.Calls().size(), hullCalls.size()) << type;
            }
        }
    }
}

// A full redraw keeps each station's shapes and each re-solved millimetre for
// all its planes; drawing the planes one by one, each on its own, must give
// the very same calls, and leave the extra section at the same millimetre with
// the same values, on the generic design and the canoe, with the design's
// sections up to date and with them stale (then nothing is kept).
void Sum(Result& into, const Result& r) {
    into.runs += r.runs;
    into.segments += r.segments;
    into.resolves += r.resolves;
    into.dropped += r.dropped;
}

TEST_F(SliceViews, FullRedrawsDrawWhatTheirPlanesDrawOneByOne) {
    struct ViewCase {
        View view;
        int32_t slab;
        bool repeats;  // planes come back to millimetres solved before (not on a deck that rises and falls)
    };
    for (bool canoe : {false, true}) {
        if (canoe) MakeCanoe();
        for (bool stale : {false, true}) {
            for (const ViewCase& vc : {ViewCase{kDeckView, 1, false}, ViewCase{kHullView, 2, true}, ViewCase{kSideView, 3, true}}) {
                SCOPED_TRACE(std::string(canoe ? "canoe" : "generic") + (stale ? " stale" : "") + " view " +
                             std::to_string(vc.view));
                Kayak& k = K();
                k.XG->UpdateAllXS();
                const ViewSettings s = Settings(vc.slab, kRainbow, true);
                RecordingGraphics whole(1010, 180), planes(1010, 180);
                cnIsotropic wc(whole), pc(planes);
                const Frame frame = vc.view == kSideView ? ProfileFrame(*k.SV) : PlanFrame(*k.BV);
                Fit(wc, frame);
                Fit(pc, frame);

                k.UM->allXS_Up2D = !stale;
                Result all;
                switch (vc.view) {
                    case kDeckView: all = DrawDeckSlabs(wc, k, s); break;
                    case kHullView: all = DrawHullSlabs(wc, k, s); break;
                    default: all = DrawSagittalSlabs(wc, k, s); break;
                }
                const int32_t point = k.XG->iPointXS;
                const CrossSection left = k.XG->SpecificXS;

                k.XG->iPointXS = XsecGroup::kNoExtraSection;
                k.UM->allXS_Up2D = !stale;
                Result one;
                switch (vc.view) {
                    case kDeckView:
                        ClearPlan(pc, k);
                        for (int32_t level : DeckLevels(k.SV->iSeamHtLow, k.SV->iHighestDeck, vc.slab))
                            Sum(one, DrawDeckHorizPlane(pc, k, s, level));
                        planes.SetColor(Color::RGB(0, 0, 0));
                        BirdviewDraw::DrawBirdSeamIso(*k.BV, pc, k.PAL->colorBirdSeam, k.PAL->colorMinSeam);
                        break;
                    case kHullView:
                        ClearPlan(pc, k);
                        DrawHullWater(pc, k, s.water);
                        for (int32_t level : HullLevels(k.SV->iSeamHtBow, k.SV->iSeamHtStern, k.SV->iDft, vc.slab))
                            Sum(one, DrawHullHorizPlane(pc, k, s, level));
                        BirdviewDraw::DrawBirdSeamIso(*k.BV, pc, k.PAL->colorBirdSeam, k.PAL->colorMinSeam);
                        break;
                    default:
                        ClearProfile(pc, k);
                        pc.DrawWaterRect(s.water);
                        for (int32_t level : SideLevels(k.BV->iMaxSeamWth, vc.slab))
                            Sum(one, DrawSagittalPlane(pc, k, s, level));
                        planes.SetColor(Color::RGB(0, 0, 0));
                        SideviewDraw::DrawRockerIso(*k.SV, pc, Color::RGB(0, 0, 0));
                        SideviewDraw::DrawSideSeamIso(*k.SV, pc, Color::RGB(200, 200, 200));
                        SideviewDeckDraw::DrawDeckIso(*k.SV, pc, Color::RGB(0, 0, 0));
                        break;
                }
                k.UM->allXS_Up2D = true;

                ASSERT_GT(whole.Count("DrawLine"), 100u);
                ASSERT_EQ(whole.Calls().size(), planes.Calls().size());
                for (size_t i = 0; i < whole.Calls().size(); ++i) {
                    const auto& a = whole.Calls()[i];
                    const auto& b = planes.Calls()[i];
                    ASSERT_TRUE(a.op == b.op && a.args == b.args && a.colour == b.colour) << "call " << i << " " << a.op;
                }
                EXPECT_EQ(all.runs, one.runs);
                EXPECT_EQ(all.segments, one.segments);
                EXPECT_EQ(all.dropped, one.dropped);
                // The kept millimetres are solved once each, not at every plane.
                EXPECT_GT(one.resolves, 0);
                if (stale)
                    EXPECT_EQ(all.resolves, one.resolves);
                else if (vc.repeats)
                    EXPECT_LT(all.resolves, one.resolves);
                else
                    EXPECT_LE(all.resolves, one.resolves);
                EXPECT_EQ(point, k.XG->iPointXS);
                EXPECT_EQ(left.iPoint, k.XG->SpecificXS.iPoint);
                EXPECT_EQ(left.rSeamHalfWth, k.XG->SpecificXS.rSeamHalfWth);
                EXPECT_EQ(left.rDraft, k.XG->SpecificXS.rDraft);
                EXPECT_EQ(left.rArea, k.XG->SpecificXS.rArea);
            }
        }
    }
}

// ---- The section at a station ----

TEST_F(SliceViews, LocationAtEndsAndByShapeType) {
    Kayak& k = K();
    RecordingGraphics g(400, 300);
    cnIsotropic c(g);
    drawtest::Frame(c, 2.0, 200, 150);
    EXPECT_TRUE(DrawLocationX(c, k, 0).empty());
    const auto discs = g.CallsOf("FillOval");
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].args[2], 16);  // 4 mm radius at 2 px per mm
    const int32_t seamRow = 150 - static_cast<int32_t>(std::lround(k.XG->axXS[0].rSeamHt * 2.0));
    // The disc drawing puts its corner a millimetre beyond the circle, so the
    // centre lands within a millimetre (2 px) of the seam point.
    EXPECT_NEAR(discs[0].args[1] + discs[0].args[3] / 2, seamRow, 2);

    struct Case {
        int32_t side, deck;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {{2, 0, {"hull", "side", "deck"}}, {4, 0, {"hull", "deck"}}, {1, 3, {"hull", "side"}}};
    for (const Case& cs : cases) {
        k.XG->iSideType = cs.side;
        k.XG->iDeckType = cs.deck;
        EXPECT_EQ(DrawLocationX(c, k, 250), cs.pieces) << cs.side << " " << cs.deck;
    }
    k.XG->iDeckType = 3;
    k.XG->iSideType = 2;
    TwoRealArray side;
    k.XG->axXS[250].ProvideSideArrayBezier(side);
    DrawLocationX(c, k, 250);
    EXPECT_EQ(c.TRA.uBound(), side.uBound());  // the list ends holding the side piece

    k.iLen = 5005;
    g.Clear();
    EXPECT_TRUE(DrawLocationX(c, k, 500).empty());
    EXPECT_EQ(g.Count("FillOval"), 1u);
}

}  // namespace
