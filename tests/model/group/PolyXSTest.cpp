// The section polygon: the rows of a hand-made section with a straight
// (diagonal) bottom, a Bezier side and a semi-elliptic deck, checked against the
// closed-form areas of the diagonal and of the ellipse's chords; the keel and
// seam rounding rules; the two recomputations of the area; and the fault that a
// height without an outline point (-99999) went into the polygon as a point
// 100 m off the centre line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/design/Kayak.h"
#include "model/group/PolyXS.h"
#include "model/group/XsecGroup.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

constexpr int32_t kStation = 250;  // mid-hull: no end-station rules apply

class SectionPolygon : public FreshDesign {
protected:
    // The diagonal bottom runs straight from the keel corner (k, -d) to the
    // waterline point (w, 0); the side leaves along it.
    static CrossSection Section(double d, double k, double hs, double ws, double hd, double w = 250) {
        CrossSection xs(K(), kStation * 10);
        xs.rDraft = d;
        xs.rMinHalfKeel = k;
        xs.rWatHalfWth = w;
        xs.rSeamHt = hs;
        xs.rSeamHalfWth = ws;
        xs.rDeckHt = hd;
        xs.iTypeBottom = 6;
        xs.rArea = (k + w) * d;
        xs.rActualWatAng = std::atan2(d, w - k);
        return xs;
    }
    PolyXS Build(const CrossSection& xs) {
        K().XG->iSideType = 2;
        K().XG->iDeckType = 0;
        K().XG->axXS.at(kStation) = xs;
        PolyXS p;
        p.SetOwner(&K());
        p.CreatePoly(kStation);
        return p;
    }
    static int32_t RowAt(const FourIntegerArray& f, int32_t height) {
        for (int32_t r = 0; r <= f.uBound(); ++r) {
            if (f.ai2[r] == height) return r;
        }
        return -1;
    }
};

TEST_F(SectionPolygon, RowsOfTheWorkedSection) {
    const PolyXS p = Build(Section(150, 0, 200.0, 280, 300.0));
    ASSERT_TRUE(p.iFlat);
    const FourIntegerArray& f = *p.iFlat;
    ASSERT_EQ(f.uBound(), 91);  // 92 rows
    EXPECT_EQ(p.seamElement, 70);
    EXPECT_EQ(p.iPolyZ, kStation);
    // Keel, then hull rows at every 5 mm from -145 to 195.
    EXPECT_EQ(f.ai1[0], 0);
    EXPECT_EQ(f.ai2[0], -150);
    EXPECT_EQ(f.ai3[0], 150);
    EXPECT_EQ(f.ai4[0], 0);
    for (int32_t r = 1; r <= 69; ++r) EXPECT_EQ(f.ai2[r], -150 + 5 * r) << r;
    EXPECT_EQ(f.ai1[70], 280);
    EXPECT_EQ(f.ai2[70], 200);
    for (int32_t r = 71; r <= 90; ++r) EXPECT_EQ(f.ai2[r], 200 + 5 * (r - 70)) << r;
    EXPECT_EQ(f.ai1[90], 0);  // the ellipse reaches the centre line at the deck height
    EXPECT_EQ(f.ai1[91], 0);
    EXPECT_EQ(f.ai2[91], 300);
    EXPECT_EQ(f.ai3[91], 300);
    // The deck-top row repeats the last deck row's height and adds nothing.
    EXPECT_EQ(f.ai4[91], f.ai4[90]);
    EXPECT_DOUBLE_EQ(p.Area, f.ai4[91] * 0.01);
    // Column 3: the unrounded point's distance from the origin, rounded.
    for (int32_t r = 1; r <= 90; ++r) {
        const double reach = std::hypot(f.ai1[r], f.ai2[r]);
        EXPECT_LE(std::fabs(f.ai3[r] - reach), 1.0) << r;  // both coordinates within 0.5
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SectionPolygon, AreasAgainstTheDiagonalAndTheEllipse) {
    const double d = 150, k = 30, w = 250, hs = 200, ws = 280, hd = 300;
    const PolyXS p = Build(Section(d, k, hs, ws, hd, w));
    const FourIntegerArray& f = *p.iFlat;
    // Below the waterline the points lie on the straight bottom, so the
    // trapezoids hold its area (k + w) * d exactly, less the whole-number cut of
    // the running area at each of the 31 rows (under 1 mm^2 each).
    const int32_t water = RowAt(f, 0);
    ASSERT_GT(water, 0);
    EXPECT_LE(f.ai4[water], (k + w) * d);
    EXPECT_GE(f.ai4[water], (k + w) * d - water);
    // The deck: chords of the ellipse x = ws * sqrt(1 - t^2), t = (y - hs)/(hd - hs),
    // at the same heights, summed here from the closed form.
    double chords = 0;
    double px = ws, py = hs;
    for (double y = hs + 5; y <= hd; y += 5) {
        const double t = (y - hs) / (hd - hs);
        const double x = ws * std::sqrt(1 - t * t);
        chords += (y - py) * (x + px);
        px = x;
        py = y;
    }
    const int32_t seam = p.seamElement;
    const int32_t deckRows = f.uBound() - seam;
    const double deck = f.ai4[f.uBound()] - f.ai4[seam];
    EXPECT_NEAR(deck, chords, deckRows);
    // Inside the true ellipse (pi/2 * ws * rise), by under 1 %.
    const double ellipse = 1.5707963267948966 * ws * (hd - hs);
    EXPECT_LT(deck, ellipse);
    EXPECT_GT(deck, 0.99 * ellipse);
}

TEST_F(SectionPolygon, FlatKeelAddsARowAndNoArea) {
    const PolyXS p = Build(Section(150, 40, 200.0, 280, 300.0));
    const FourIntegerArray& f = *p.iFlat;
    ASSERT_EQ(f.uBound(), 92);
    EXPECT_EQ(p.seamElement, 71);
    EXPECT_EQ(f.ai1[1], 40);
    EXPECT_EQ(f.ai2[1], -150);
    EXPECT_EQ(f.ai3[1], 155);  // sqrt(40^2 + 150^2) = 155.2
    EXPECT_EQ(f.ai4[1], 0);
    EXPECT_EQ(f.ai2[2], -145);
}

// Before: the polygon ran from the keel straight to the first row 5 mm up, so
// the flat part of a bottom whose corner lies on the keel level was cut off by
// a chord: the type-13 section below, its corner 680 mm out, lost 3,400 of its
// 25,600 mm^2. The keel row now runs out to the flat bottom's end, a corner
// between two rows gets a row of its own, and a bottom that reaches the
// waterline inboard runs out along it. Each area is worked by hand (half
// section, doubled); the running area truncates once a row, so a few mm^2.
TEST_F(SectionPolygon, FlatBottomsAndCornersHoldTheirArea) {
    struct Case {
        const char* what;
        int32_t type;
        double d, k, w, xFirst, yFirst;
        double area;  // mm^2 below the waterline, both sides
    } cases[] = {
        // 600 x 20 box and the triangle out to 680: 12000 + 800.
        {"type 13, corner on the keel level past the waterline point", 13, 20, 0, 600, 680, -20, 2 * 12800.0},
        // 560 x 20 flat, then the triangle up to (600, 0): 11200 + 400.
        {"type 12, corner on the keel level", 12, 20, 0, 600, 560, -20, 2 * 11600.0},
        // (0, -20) to (500, -18): 500; then up to (600, 0): 550 x 18 = 9900.
        {"type 13, corner 2 mm above the keel", 13, 20, 0, 600, 500, -18, 2 * 10400.0},
        // A keel strip 10 wide and 20 deep, then along the waterline.
        {"type -1, keel strip only", -1, 20, 10, 50, 0, 0, 2 * 200.0},
    };
    for (const Case& c : cases) {
        CrossSection xs = Section(c.d, c.k, 200.0, c.w + 20, 300.0, c.w);
        xs.iTypeBottom = c.type;
        xs.xFirst = c.xFirst;
        xs.yFirst = c.yFirst;
        xs.rRadius = -1;
        xs.rArea = c.area;
        xs.rActualWatAng = 1.570796326794897;
        const PolyXS p = Build(xs);
        const FourIntegerArray& f = *p.iFlat;
        const int32_t water = RowAt(f, 0);
        ASSERT_GE(water, 0) << c.what;
        EXPECT_NEAR(f.ai4[water], c.area, 6.0) << c.what;
        for (int32_t r = 1; r <= f.uBound(); ++r) EXPECT_GE(f.ai2[r], f.ai2[r - 1]) << c.what << ", row " << r;
    }
}

TEST_F(SectionPolygon, HullRowsStartAtTheFirstMultipleOfFiveAboveTheRoundedKeel) {
    struct Case {
        double draft;
        int32_t keelRow, firstHullRow;
    };
    for (const Case c : {Case{150, -150, -145}, Case{147.6, -148, -145}, Case{144.7, -145, -140},
                         Case{123.4, -123, -120}, Case{120.3, -120, -115}}) {
        SCOPED_TRACE(c.draft);
        const PolyXS p = Build(Section(c.draft, 0, 200.0, 280, 300.0));
        EXPECT_EQ(p.iFlat->ai2[0], c.keelRow);
        EXPECT_EQ(p.iFlat->ai2[1], c.firstHullRow);
    }
}

TEST_F(SectionPolygon, SeamJustAboveAMultipleOfFiveGivesTwoRowsOfOneHeight) {
    const PolyXS p = Build(Section(150, 0, 200.3, 280, 300.0));
    const FourIntegerArray& f = *p.iFlat;
    const int32_t s = p.seamElement;
    EXPECT_EQ(f.ai2[s - 1], 200);
    EXPECT_EQ(f.ai2[s], 200);
    EXPECT_GT(f.ai4[s], f.ai4[s - 1]);  // the thin strip up to 200.3
    EXPECT_EQ(f.ai2[s + 1], 205);
}

TEST_F(SectionPolygon, KeelAboveTheWaterlineStartsOnTheSide) {
    // A bow section whose keel lies 30 mm above the water, with no waterline width.
    CrossSection xs = Section(-30, 0, 200.0, 180, 260.0, 0);
    xs.iTypeBottom = 0;
    xs.rArea = 0;
    xs.rActualWatAng = 1.48352986419518;
    const PolyXS p = Build(xs);
    const FourIntegerArray& f = *p.iFlat;
    EXPECT_EQ(f.ai2[0], 30);
    EXPECT_EQ(f.ai3[0], 30);
    EXPECT_EQ(f.ai2[1], 35);
    for (int32_t r = 1; r < p.seamElement; ++r) EXPECT_GE(f.ai1[r], 0) << r;
    EXPECT_GT(p.Area, 0);
}

TEST_F(SectionPolygon, DeckBelowTheSeamGivesNoDeckRows) {
    const PolyXS p = Build(Section(150, 0, 200.0, 280, 150.0));
    const FourIntegerArray& f = *p.iFlat;
    EXPECT_EQ(f.uBound(), p.seamElement + 1);
    // Back down to the deck top on the centre line: (150 - 200) * 280 taken off.
    EXPECT_EQ(f.ai4[f.uBound()], f.ai4[p.seamElement] - 14000);
}

TEST_F(SectionPolygon, RecomputedAreasAgreeWithTheRunningArea) {
    PolyXS p = Build(Section(150, 30, 210.0, 280, 320.0));
    const double running = p.Area;
    // The stored coordinates are rounded to 0.5 mm: over an outline of about
    // 1000 mm that moves twice the half area by well under 1000 mm^2 (10 cm^2),
    // and the running area's cut adds under 1 mm^2 a row.
    p.CalcAreaGreen_();
    EXPECT_NEAR(p.Area, running, 10);
    p.Area = running;
    p.CalcArea_();
    EXPECT_NEAR(p.Area, running, 10);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "CalcArea_ no longer used");

    PolyXS small;
    small.iFlat = std::make_unique<FourIntegerArray>();
    small.iFlat->append(0, -10, 10, 0);
    small.iFlat->append(10, 0, 10, 100);
    small.CalcAreaGreen_();
    EXPECT_EQ(small.Area, -1);
    small.Area = 0;
    small.CalcArea_();
    EXPECT_EQ(small.Area, -1);
}

TEST_F(SectionPolygon, StationOutsideTheSectionsKeepsTheEarlierOutline) {
    PolyXS p = Build(Section(150, 0, 200.0, 280, 300.0));
    const double area = p.Area;
    const int32_t rows = p.iFlat->uBound();
    EXPECT_THROW(p.CreatePoly(K().XG->iLenCM + 1), std::out_of_range);
    EXPECT_THROW(p.CreatePoly(-1), std::out_of_range);
    EXPECT_EQ(p.Area, area);
    EXPECT_EQ(p.iFlat->uBound(), rows);
    EXPECT_EQ(p.iPolyZ, kStation);
}

TEST_F(SectionPolygon, NonFiniteSectionIsRefusedBeforeAnyLoop) {
    CrossSection xs = Section(150, 0, 200.0, 280, 300.0);
    xs.rSeamHt = std::numeric_limits<double>::infinity();
    PolyXS p;
    p.SetOwner(&K());
    K().XG->axXS.at(kStation) = xs;
    EXPECT_THROW(p.CreatePoly(kStation), std::domain_error);
    EXPECT_FALSE(p.iFlat);
}

// The fault: the side answers -99999 where it finds no point (here a waterline
// angle that is no number, so every search of the Bezier side fails). Each such
// height used to become a row at x = -99999, moving the area by about 10^6 mm^2.
TEST_F(SectionPolygon, HeightWithoutAnOutlinePointIsLeftOutAndReportedOnce) {
    CrossSection xs = Section(150, 0, 200.0, 280, 300.0);
    const PolyXS sound = Build(xs);
    xs.rActualWatAng = std::numeric_limits<double>::quiet_NaN();
    services.messages.clear();
    const PolyXS p = Build(xs);
    const FourIntegerArray& f = *p.iFlat;
    for (int32_t r = 0; r <= f.uBound(); ++r) {
        EXPECT_GE(f.ai1[r], 0) << r;
        if (r > 0) {
            EXPECT_GE(f.ai2[r], f.ai2[r - 1]) << r;
        }
    }
    // The waterline row and the seam row stay; the side between them is the
    // straight join, a little fuller or leaner than the curve but nowhere near
    // 10^6 mm^2 away.
    EXPECT_GE(RowAt(f, 0), 0);
    EXPECT_EQ(f.ai2[p.seamElement], 200);
    EXPECT_EQ(p.seamElement, RowAt(f, 0) + 1);
    EXPECT_NEAR(p.Area, sound.Area, 0.05 * sound.Area);
    // One box: the side's own failed searches and the polygon's note, each once.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find(PolyXS::kMissingPointMessage), std::string::npos);
    EXPECT_EQ(services.messages[0].find(PolyXS::kMissingPointMessage),
              services.messages[0].rfind(PolyXS::kMissingPointMessage));
}

// A polygon emptied or rebuilt writes its rows into the storage of its earlier
// ones: whatever came before, taller or shorter, the rows are those of a polygon
// built fresh, with nothing of the earlier table left over.
TEST_F(SectionPolygon, RebuildingOverEarlierRowsGivesTheFreshRows) {
    const CrossSection tall = Section(150, 0, 200.0, 280, 300.0);
    const CrossSection low = Section(100, 0, 120.0, 260, 160.0);
    const auto expectSame = [](const PolyXS& got, const PolyXS& fresh, const char* what) {
        ASSERT_TRUE(got.iFlat && fresh.iFlat) << what;
        const FourIntegerArray& g = *got.iFlat;
        const FourIntegerArray& f = *fresh.iFlat;
        ASSERT_EQ(g.uBound(), f.uBound()) << what;
        for (int32_t r = 0; r <= f.uBound(); ++r) {
            EXPECT_EQ(g.ai1[r], f.ai1[r]) << what << " row " << r;
            EXPECT_EQ(g.ai2[r], f.ai2[r]) << what << " row " << r;
            EXPECT_EQ(g.ai3[r], f.ai3[r]) << what << " row " << r;
            EXPECT_EQ(g.ai4[r], f.ai4[r]) << what << " row " << r;
        }
        EXPECT_EQ(g.sNameForDebug, f.sNameForDebug) << what;
        EXPECT_EQ(got.seamElement, fresh.seamElement) << what;
        EXPECT_EQ(got.Area, fresh.Area) << what;
        EXPECT_EQ(got.iPolyZ, fresh.iPolyZ) << what;
    };
    const PolyXS freshTall = Build(tall);
    const PolyXS freshLow = Build(low);
    ASSERT_GT(freshTall.iFlat->uBound(), freshLow.iFlat->uBound() + 10);

    PolyXS p = Build(tall);
    p.iFlat->sNameForDebug = "The flat polygon kayak";  // as a dump leaves it
    p.Empty(&K());
    EXPECT_FALSE(p.iFlat);
    EXPECT_EQ(p.Area, 0.0);
    EXPECT_EQ(p.iPolyZ, 0);
    K().XG->axXS.at(kStation) = low;
    p.CreatePoly(kStation);
    expectSame(p, freshLow, "emptied tall, built low");
    p.Empty(&K());
    K().XG->axXS.at(kStation) = tall;
    p.CreatePoly(kStation);
    expectSame(p, freshTall, "emptied low, built tall");
    // Built again without emptying: the earlier rows stay until the new ones
    // are done, then make room for the next build.
    K().XG->axXS.at(kStation) = low;
    p.CreatePoly(kStation);
    expectSame(p, freshLow, "built low over tall");
    K().XG->axXS.at(kStation) = tall;
    p.CreatePoly(kStation);
    expectSame(p, freshTall, "built tall over low");
}

// The polygon's debug dump: nothing while no polygon is built; once built, a
// file in the run's debug folder (here the test's own) under the name "The flat
// polygon kayak", holding every row of the table as built.
TEST_F(SectionPolygon, DiskIFlatDumpsTheBuiltRows) {
    const std::filesystem::path debug = Folder() / "DeBug";
    const auto dumps = [&] {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(debug))
            for (const auto& entry : std::filesystem::directory_iterator(debug)) files.push_back(entry.path());
        return files;
    };
    PolyXS none;
    none.SetOwner(&K());
    none.Disk_iFlat();
    EXPECT_TRUE(dumps().empty());

    PolyXS p = Build(Section(150, 0, 200.0, 280, 300.0));
    p.Disk_iFlat();
    EXPECT_EQ(p.iFlat->sNameForDebug, "The flat polygon kayak");
    const std::vector<std::filesystem::path> files = dumps();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].filename().string().find("_4IntAry_"), std::string::npos) << files[0];
    std::ifstream in(files[0], std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const FourIntegerArray& f = *p.iFlat;
    ASSERT_EQ(lines.size(), static_cast<size_t>(f.uBound()) + 4);
    EXPECT_EQ(lines[0], "FourIntegerArray");
    EXPECT_EQ(lines[1], "The flat polygon kayak");
    for (int32_t r = 0; r <= f.uBound(); ++r) {
        EXPECT_EQ(lines[static_cast<size_t>(r) + 3], std::to_string(r) + "\t" + std::to_string(f.ai1[r]) + "\t" +
                                                         std::to_string(f.ai2[r]) + "\t" + std::to_string(f.ai3[r]) +
                                                         "\t" + std::to_string(f.ai4[r]))
            << "row " << r;
    }
}

}  // namespace
