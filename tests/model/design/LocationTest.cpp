// The readouts at the current location: the record's display strings, and the
// two ways of filling it (from the curves, or from the station's section).
#include "model/design/Location.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "drawing/LocationPanel.h"
#include "support/FreshDesign.h"

namespace {

class LocationTest : public FreshDesign {
protected:
    // Sections computed for the generic curves.
    static Kayak& Computed() {
        Kayak& k = K();
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->UpdateAllXS();
        return k;
    }
};

TEST_F(LocationTest, NewRecordIsEmpty) {
    const Location loc;
    EXPECT_EQ(loc.iLocation, 0);
    EXPECT_EQ(loc.rDraft, 0.0);
    EXPECT_EQ(loc.rWetSur, 0.0);
    EXPECT_TRUE(loc.sDraft.empty());
    EXPECT_TRUE(loc.sUW_Area.empty());
    EXPECT_TRUE(loc.sWetSur.empty());
}

// The generic design's own defining values at their own locations, so each
// expected string follows from the design's numbers by hand.
TEST_F(LocationTest, ReadoutsFromTheCurvesAtKnownPoints) {
    struct Case {
        int32_t location;
        const char* field;
        std::string Location::*text;
        const char* expected;
    } cases[] = {
        // Seam maximum at 3200 mm: half width 290 mm, full width 58 cm.
        {3200, "sSeamWth", &Location::sSeamWth, "58.0"},
        // Maximum area 51000 mm² at 3200 mm: 510 cm².
        {3200, "sUW_Area", &Location::sUW_Area, "510.0"},
        // Waterline maximum 530 mm full width at 3000 mm.
        {3000, "sWatWth", &Location::sWatWth, "53.0"},
        // Deepest keel point 140 mm at 2700 mm.
        {2700, "sDraft", &Location::sDraft, "14.0"},
        // Lowest seam point 150 mm at 2900 mm.
        {2900, "sSeamHt", &Location::sSeamHt, "15.0"},
        // Deck point (1800, 220).
        {1800, "sDeckHt", &Location::sDeckHt, "22.0"},
        // At the entry and the exit there is no underwater area.
        {200, "sUW_Area", &Location::sUW_Area, "0.0"},
        {4950, "sUW_Area", &Location::sUW_Area, "0.0"},
        // The bow tip's keel is the bow seam, 330 mm above the waterline: a negative draft.
        {0, "sDraft", &Location::sDraft, "-33.0"},
    };
    Kayak& k = Computed();
    for (const Case& c : cases) {
        k.iLocation = c.location;
        k.LocationValues();
        EXPECT_EQ((*k.LOC).*(c.text), c.expected) << c.field << " at " << c.location;
    }
}

TEST_F(LocationTest, BothFillsAgreeOnAComputedStation) {
    Kayak& k = Computed();
    k.iLocation = 2300;
    k.LocationValues();
    const Location fromCurves = *k.LOC;
    k.LocationValuesSimplyRead();
    const Location& fromSection = *k.LOC;
    EXPECT_EQ(fromSection.rDraft, fromCurves.rDraft);
    EXPECT_EQ(fromSection.rSeamWth, fromCurves.rSeamWth);
    EXPECT_EQ(fromSection.rWatWth, fromCurves.rWatWth);
    EXPECT_EQ(fromSection.rSeamHt, fromCurves.rSeamHt);
    EXPECT_EQ(fromSection.rDeckHt, fromCurves.rDeckHt);
    EXPECT_EQ(fromSection.rUW_Area, fromCurves.rUW_Area);
    EXPECT_EQ(fromSection.rWetSur, fromCurves.rWetSur);
    EXPECT_EQ(fromSection.sDraft, fromCurves.sDraft);
    EXPECT_EQ(fromSection.sUW_Area, fromCurves.sUW_Area);
    EXPECT_GT(fromCurves.rUW_Area, 0.0);
}

TEST_F(LocationTest, BetweenStationsTheCurvesAreReadAtTheMillimetre) {
    Kayak& k = Computed();
    k.XG->axXS[230].rWetSurOneSec = 987.0;  // marks the section the wetted girth comes from
    k.iLocation = 2305;
    k.LocationValues();
    EXPECT_EQ(k.LOC->rUW_Area, k.CA->rAreaAtPoint(2305));
    EXPECT_NE(k.LOC->rUW_Area, k.XG->axXS[230].rArea);
    EXPECT_EQ(k.LOC->rWetSur, 987.0);
    EXPECT_EQ(k.LOC->sWetSur, "98.7");
    k.LocationValuesSimplyRead();
    EXPECT_EQ(k.LOC->rUW_Area, k.XG->axXS[230].rArea);  // station 230, i.e. 2300 mm
    EXPECT_EQ(k.LOC->rWetSur, 987.0);
}

TEST_F(LocationTest, NeitherFillTouchesTheRecordsLocation) {
    Kayak& k = Computed();
    k.LOC->iLocation = 2300;
    k.iLocation = 1200;
    k.LocationValues();
    EXPECT_EQ(k.LOC->iLocation, 2300);
    k.LocationValuesSimplyRead();
    EXPECT_EQ(k.LOC->iLocation, 2300);
}

TEST_F(LocationTest, StaleSectionsShowInTheSectionReadoutOnly) {
    Kayak& k = Computed();
    k.iLocation = 3200;
    const double before = k.CA->rAreaAtPoint(3200);
    k.CA->iMaxArea = 60000;  // not followed by recomputing the sections
    k.LocationValuesSimplyRead();
    EXPECT_EQ(k.LOC->rUW_Area, before);
    k.LocationValues();
    EXPECT_EQ(k.LOC->rUW_Area, 60000.0);
    EXPECT_EQ(k.LOC->sUW_Area, "600.0");
}

TEST_F(LocationTest, NoStationThereLeavesTheRecordAsItWas) {
    Kayak& k = Computed();
    k.iLocation = 2300;
    k.LocationValues();
    const std::string draft = k.LOC->sDraft;
    for (int32_t beyond : {5010, 6000, -20}) {
        k.iLocation = beyond;
        EXPECT_THROW(k.LocationValues(), std::out_of_range) << beyond;
        EXPECT_THROW(k.LocationValuesSimplyRead(), std::out_of_range) << beyond;
        EXPECT_EQ(k.LOC->sDraft, draft) << beyond;
    }
}

TEST_F(LocationTest, ClampHoldsTheLocationToTheHullAndRebuildsStaleStations) {
    Kayak& k = Computed();
    struct Case {
        int32_t location, held;
    } cases[] = {{-10, 0}, {0, 0}, {2500, 2500}, {5000, 5000}, {5010, 5000}};
    for (const Case& c : cases) {
        k.iLocation = c.location;
        k.ClampLocation();
        EXPECT_EQ(k.iLocation, c.held) << c.location;
        EXPECT_TRUE(k.UM->allXS_Up2D) << "stations of the right count stay current";
    }
    // A length of 3009 mm with stations still made for 5000 mm: 0 .. 300 anew.
    k.iLen = 3009;
    k.iLocation = 4000;
    k.ClampLocation();
    EXPECT_EQ(k.iLocation, 3009);
    EXPECT_EQ(k.XG->axXS.size(), 301u);
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_EQ(LocationPanel::LocationStation(k), 300);
}

// The shown section follows an edit while the others wait for their timer; once
// all are current it is left as the full update made it.
TEST_F(LocationTest, ShowingSectionIsRecomputedOnlyWhileTheSectionsAreStale) {
    Kayak& k = Computed();
    CrossSection& shown = k.XG->axXS[250];
    const double area = shown.rArea, angle = shown.rActualWatAng, wetted = shown.rWetSurOneSec;
    ASSERT_GT(area, 0.0);
    shown.rArea = -5;
    shown.rActualWatAng = 123;
    shown.rWetSurOneSec = 7;
    k.UpdateShowingSection(250);
    EXPECT_EQ(shown.rArea, -5) << "current sections are not recomputed one by one";
    EXPECT_EQ(shown.rActualWatAng, 123);
    k.UM->MarkStale(DesignResult::allXS);
    k.UpdateShowingSection(250);
    EXPECT_DOUBLE_EQ(shown.rArea, area);
    EXPECT_DOUBLE_EQ(shown.rActualWatAng, angle);
    EXPECT_DOUBLE_EQ(shown.rWetSurOneSec, wetted);
    EXPECT_FALSE(k.UM->allXS_Up2D) << "one section brings the rest no closer";
}

}  // namespace
