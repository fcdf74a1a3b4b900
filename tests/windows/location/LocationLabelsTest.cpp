// The location panel's label group: readouts from the display strings, echoes
// from the numbers by the unit preference, missing labels skipped.
#include "windows/location/LocationLabels.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "model/design/Location.h"

namespace {

Location sample() {
    Location loc;
    loc.sDeckHt = "30.0";
    loc.sSeamWth = "60.0";
    loc.sUW_Area = "1500.0";
    loc.rSeamWth = 300;  // half width: the echo is of 600 mm
    loc.rDraft = 150;
    loc.rUW_Area = 150000.7;  // cut to whole mm² first
    loc.rWetSur = 0;
    return loc;
}

TEST(LocationLabels, ReadoutsAndEchoesByTheUnitPreference) {
    QLabel deck, seam, area, locationEcho, seamEcho, draftEcho, areaEcho, wetEcho;
    LocationLabels labels;
    labels.stDeckHt_ = &deck;
    labels.stSeamWth_ = &seam;
    labels.stUnderwaterArea_ = &area;
    labels.stLocationImp = &locationEcho;
    labels.stSeamWthImp = &seamEcho;
    labels.stDraftImp = &draftEcho;
    labels.stUnderwaterAreaImp = &areaEcho;
    labels.stWetSurImp = &wetEcho;  // the others stay null and are skipped
    const Location loc = sample();
    labels.ShowReadouts(loc);
    EXPECT_EQ(deck.text().toStdString(), "30.0");
    EXPECT_EQ(seam.text().toStdString(), "60.0");
    EXPECT_EQ(area.text().toStdString(), "1500.0");

    struct Case {
        int32_t unit;
        const char *location, *seam, *draft, *area;
    } cases[] = {
        {1, "8' 2\"", "23.6\"", "5.9\"", "233 in^2"},
        {2, "8.2'", "1.97'", "0.49'", "1.61 ft^2"},
        {0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        labels.ShowEchoes(loc, 2500, c.unit);
        EXPECT_EQ(locationEcho.text().toStdString(), c.location) << c.unit;
        EXPECT_EQ(seamEcho.text().toStdString(), c.seam) << c.unit;
        EXPECT_EQ(draftEcho.text().toStdString(), c.draft) << c.unit;
        EXPECT_EQ(areaEcho.text().toStdString(), c.area) << c.unit;
        EXPECT_EQ(wetEcho.text().toStdString(), "") << c.unit;  // zero: empty in every unit
    }
    // An unknown preference leaves every echo as it was.
    locationEcho.setText("kept");
    labels.ShowEchoes(loc, 2500, 7);
    EXPECT_EQ(locationEcho.text().toStdString(), "kept");
}

}  // namespace
