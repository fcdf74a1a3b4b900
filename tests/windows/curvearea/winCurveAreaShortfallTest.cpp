// The note of the sections that cannot hold the curve of areas. Fault guarded
// against: a design whose hull holds less than its displacement, shown with no
// word outside the cross-section window. The note names the stations and the
// volume the hull lacks in the window's units, lasts while the sections stand,
// and goes when they hold their areas again.
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/AreaShortfall.h"
#include "model/group/XsecGroup.h"
#include "platform/NumberText.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "windows/curvearea/CurveAreaText.h"

class CurveAreaShortfall : public CurveAreaFixture {
protected:
    // Fuller ends and the whole box of draft by waterline width at midship:
    // sections towards the ends cannot hold their areas.
    void MakeOverFull() {
        CurveArea& ca = *K().CA;
        ca.iAb = 40;
        ca.iAs = 43;
        ca.iMaxArea = K().SV->iDft * K().BV->iMaxWL_Wth;
        ca.DisplacementFromMaxArea();
        K().UM->allXS_Up2D = false;
        K().XG->UpdateAllXS();
    }
};

TEST_F(CurveAreaShortfall, NoteTextNamesRunsOfStationsAndTheMissingWeight) {
    struct Case {
        std::vector<int32_t> stations;
        double cm3;
        int32_t imperial;
        std::string text;
    };
    const Case cases[] = {
        {{}, 0.0, 0, ""},
        {{431}, 250.0, 0, "The section at 431 cm cannot hold the area of the curve: the hull lacks 0.3 kg of the "
                          "displacement shown."},
        {{20, 21, 22, 23, 480, 482, 483}, 3456.0, 0,
         "The sections at 20-23, 480, 482-483 cm cannot hold the area of the curve: the hull lacks 3.5 kg of the "
         "displacement shown."},
        {{431}, 1000.0, 1,
         "The section at 431 cm cannot hold the area of the curve: the hull lacks 1.0 kg (2 lbs) of the "
         "displacement shown."},
    };
    for (const Case& c : cases) {
        std::string expected = c.text;
        if (c.imperial == 1) {
            // The pound echo is the program's own.
            const std::string lbs = GeneralMethods::sLbsFromCM_Cube(c.cm3);
            expected = "The section at 431 cm cannot hold the area of the curve: the hull lacks 1.0 kg (" + lbs +
                       ") of the displacement shown.";
        }
        EXPECT_EQ(CurveAreaText::ShortfallNote(c.stations, c.cm3, c.imperial), expected);
    }
}

TEST_F(CurveAreaShortfall, NoteLastsWhileSectionsAreShortAndGoesOnceTheyHold) {
    EXPECT_EQ(Text(OpenWindow().stAreaShortfall), "") << "the generic design holds its whole curve";
    CloseWindow();

    const CurveArea generic = *K().CA;
    MakeOverFull();
    winCurveArea& w = OpenWindow();
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    ASSERT_FALSE(s.stations.empty());
    const std::string note = Text(w.stAreaShortfall);
    EXPECT_EQ(note, CurveAreaText::ShortfallNote(s.stations, s.volumeCm3, App::Get().Prefer->Imperial));
    EXPECT_NE(note.find(std::to_string(s.stations.front())), std::string::npos) << note;
    EXPECT_NE(note.find(platform::Format(s.volumeCm3 * 0.001, "###,##0.0") + " kg"), std::string::npos) << note;

    // Typed back to the generic ends: the sections wait for their timer, and the
    // note stays until they are recomputed.
    Enter(w.efAb, std::to_string(generic.iAb));
    Enter(w.efAs, std::to_string(generic.iAs));
    // The size through whichever of the two fields the preference shows.
    if (w.efDisplacement->isVisible()) {
        Enter(w.efDisplacement, platform::Format(generic.rDisplacement * 0.001, "0"));
    } else {
        Enter(w.efMaxArea, platform::Format(generic.iMaxArea * 0.01, "0"));
    }
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_EQ(Text(w.stAreaShortfall), note);
    w.tiXS_Action();
    EXPECT_TRUE(AreaShortfall::Of(*K().XG).stations.empty());
    EXPECT_EQ(Text(w.stAreaShortfall), "");
}
