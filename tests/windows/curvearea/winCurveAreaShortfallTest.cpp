// The note of the sections that cannot hold the curve of areas. Faults guarded
// against: a design whose hull holds less than its displacement, shown with no
// word outside the cross-section window; and a note that outlives its sections,
// naming for up to 4 s stations and a weight that the design as edited does not
// have. The note names the stations and the volume the hull lacks in the
// window's units; while the sections are stale it says they are being worked
// out, and once they are made again it is the note of the present design.
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/AreaShortfall.h"
#include "model/group/XsecGroup.h"
#include "app/gui/AppGui.h"
#include "platform/Files.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"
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
        K().UM->MarkStale(DesignResult::allXS);
        K().XG->UpdateAllXS();
    }

    void SetUp() override {
        CurveAreaFixture::SetUp();
        winCurveArea::BecomeHomeWindow();
        DesignWindow::OpenedBy<winBirdview>("DesignBirdview");
    }
    void TearDown() override {
        // Menu commands replace the window: the one open now is the one to close.
        window_ = platform::qt::SingleInstance<winCurveArea>::IfOpen();
        CurveAreaFixture::TearDown();
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
        AppGui::Get().SetWindowAccessor("DesignBirdview", nullptr);
    }

    // The note as the design's present sections give it.
    static std::string PresentNote() {
        const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
        return CurveAreaText::ShortfallNote(s.stations, s.volumeCm3, App::Get().Prefer->Imperial);
    }
    static std::string Note(const winCurveArea& w) { return Text(w.stAreaShortfall); }

    // The section timer fires as its period would make it.
    static void FireSectionTimer(winCurveArea& w) {
        ASSERT_TRUE(w.tiXS->IsPending());
        w.tiXS->Stop();
        emit w.tiXS->Action();
    }

    // The person's steps of the issue: fuller ends typed, then the timer.
    void TypeOverFullEnds(winCurveArea& w) {
        Enter(w.efAb, "406");
        Enter(w.efAs, "438");
        FireSectionTimer(w);
    }

    // The home window after a command that may have replaced it.
    winCurveArea& Home() {
        winCurveArea* w = platform::qt::SingleInstance<winCurveArea>::IfOpen();
        EXPECT_NE(w, nullptr);
        window_ = w;
        return *w;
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
        // At the threshold: 50 cm³ is the least lack that reads 0.1 kg; below it
        // the note would read 0.0 kg, a lack it cannot show, and there is none.
        {{431}, 50.0, 0, "The section at 431 cm cannot hold the area of the curve: the hull lacks 0.1 kg of the "
                         "displacement shown."},
        {{431}, 49.99, 0, ""},
        {{20, 21, 480}, 6.0, 2, ""},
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

TEST_F(CurveAreaShortfall, NoteShowsOnceTheSectionsAreMadeAndGoesOnceTheyHold) {
    EXPECT_EQ(Note(OpenWindow()), "") << "the generic design holds its whole curve";
    CloseWindow();

    const CurveArea generic = *K().CA;
    MakeOverFull();
    winCurveArea& w = OpenWindow();
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    ASSERT_FALSE(s.stations.empty());
    const std::string note = Note(w);
    EXPECT_EQ(note, PresentNote());
    // As the person reads it: the two runs of short sections and their lack,
    // 1154.7 cm³, to a tenth of a kilogram and in whole pounds (2.5 lbs).
    EXPECT_EQ(note, "The sections at 21-64, 389-489 cm cannot hold the area of the curve: the hull lacks 1.2 kg "
                    "(3 lbs) of the displacement shown.");
    EXPECT_NE(note.find(std::to_string(s.stations.front())), std::string::npos) << note;
    EXPECT_NE(note.find(platform::Format(s.volumeCm3 * 0.001, "###,##0.0") + " kg"), std::string::npos) << note;

    // Typed back to the generic ends: until the timer the note names nothing.
    Enter(w.efAb, std::to_string(generic.iAb));
    Enter(w.efAs, std::to_string(generic.iAs));
    // The size through whichever of the two fields the preference shows.
    if (w.efDisplacement->isVisible()) {
        Enter(w.efDisplacement, platform::Format(generic.rDisplacement * 0.001, "0"));
    } else {
        Enter(w.efMaxArea, platform::Format(generic.iMaxArea * 0.01, "0"));
    }
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_EQ(Note(w), CurveAreaText::SectionsPendingNote());
    FireSectionTimer(w);
    EXPECT_TRUE(AreaShortfall::Of(*K().XG).stations.empty());
    EXPECT_EQ(Note(w), "");
}

// Every way the sections go stale while the note shows, and the commands that
// replace the window: right after each the note names nothing it cannot vouch
// for, and once the sections are made it is the present design's note.
TEST_F(CurveAreaShortfall, EveryPathThatMakesTheSectionsStaleWithdrawsTheNoteUntilTheyAreMade) {
    enum class Right { Pending, Present, Vouched };  // what the note is right after the step
    struct Row {
        const char* path;
        std::function<void(winCurveArea&)> step;
        Right right;
    };
    const platform::Path otherDesign = platform::Files::BesideApplication("Other.txt");
    const Row rows[] = {
        {"bow and stern exponents typed", [this](winCurveArea& w) { Enter(w.efAb, "40"); Enter(w.efAs, "43"); },
         Right::Pending},
        {"mid-bow exponent typed", [this](winCurveArea& w) { Enter(w.efAmb, "300"); }, Right::Pending},
        {"mid-stern exponent typed", [this](winCurveArea& w) { Enter(w.efAms, "300"); }, Right::Pending},
        {"bow stepper", [](winCurveArea& w) { w.laAb->Down(); }, Right::Pending},
        {"stern stepper", [](winCurveArea& w) { w.laAs->Up(); }, Right::Pending},
        {"entry typed", [this](winCurveArea& w) { Enter(w.efEnter, "40"); }, Right::Pending},
        {"exit typed", [this](winCurveArea& w) { Enter(w.efLeave, "470"); }, Right::Pending},
        {"location of the maximum typed", [this](winCurveArea& w) { Enter(w.efLocMaxArea, "280"); },
         Right::Pending},
        {"size typed",
         [this](winCurveArea& w) {
             if (w.efDisplacement->isVisible())
                 Enter(w.efDisplacement, platform::Format(K().CA->rDisplacement * 0.0008, "0"));
             else
                 Enter(w.efMaxArea, platform::Format(K().CA->iMaxArea * 0.008, "0"));
         },
         Right::Pending},
        {"displacement stepper",
         [](winCurveArea& w) {
             App::Get().Prefer->Disp_MaxArea = 0;
             w.MaxAreaVersusDisplacement();
             w.laDisplacement->Down();
         },
         Right::Pending},
        // The length rebuilds and computes every section at once.
        {"length typed", [this](winCurveArea& w) { Enter(w.efLength, "470"); }, Right::Present},
        {"Refresh", [](winCurveArea& w) { w.pbRefresh->click(); }, Right::Present},
        {"Restore Generic Kayak",
         [this](winCurveArea&) {
             services.saveAnswers = {platform::Services::SaveAnswer::DontSave};
             services.answers = {true};
             AppGui::Get().Dispatch("ToolRestoreGeneric");
         },
         Right::Vouched},
        {"File > Open of another over-full design",
         [this, &otherDesign](winCurveArea&) {
             const int32_t mid = K().CA->iAmb;
             K().CA->iAmb = 250;
             K().sName = "Other";
             ASSERT_TRUE(K().SaveKayakPro(otherDesign));
             K().CA->iAmb = mid;
             services.saveAnswers = {platform::Services::SaveAnswer::DontSave};
             services.openChoices = {otherDesign};
             AppGui::Get().Dispatch("FileOpen");
         },
         Right::Vouched},
        {"plan view edit, then back",
         [this](winCurveArea&) {
             AppGui::Get().Dispatch("DesignBirdview");
             winBirdview* plan = platform::qt::SingleInstance<winBirdview>::IfOpen();
             ASSERT_NE(plan, nullptr);
             testing_windows::TypeInto(plan->efMaxWL_Wth, "50");
             plan->setFocus(Qt::MouseFocusReason);
             AppGui::Get().Dispatch("DesignCurveOfAreas");
         },
         Right::Vouched},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        CloseWindow();
        testing_windows::CloseAllWindows();
        App::Get().Open();
        K().XG->UpdateAllXS();
        winCurveArea& before = OpenWindow();
        TypeOverFullEnds(before);
        const std::string shown = Note(before);
        ASSERT_NE(shown, "") << "the fuller ends leave sections short";
        ASSERT_EQ(shown, PresentNote());

        row.step(before);
        winCurveArea& w = Home();
        const bool current = K().UM->allXS_Up2D;
        switch (row.right) {
            case Right::Pending:
                EXPECT_FALSE(current);
                EXPECT_EQ(Note(w), CurveAreaText::SectionsPendingNote());
                break;
            case Right::Present:
                EXPECT_TRUE(current);
                EXPECT_EQ(Note(w), PresentNote());
                break;
            case Right::Vouched:
                if (current)
                    EXPECT_EQ(Note(w), PresentNote());
                else
                    EXPECT_TRUE(Note(w).empty() || Note(w) == CurveAreaText::SectionsPendingNote()) << Note(w);
                break;
        }
        if (!current) FireSectionTimer(w);
        EXPECT_TRUE(K().UM->allXS_Up2D);
        EXPECT_EQ(Note(w), PresentNote());
        for (const std::string& m : services.messages) ADD_FAILURE() << m;
        services.messages.clear();
    }
}

// The person's steps: Length 520, Displacement 140, Bow 40, Stern 43. Some
// sections fall short by less than the note's tenth of a kilogram: it once read
// "lacks 0.0 kg (0.01 lbs)"; the design holds its displacement as far as the
// window can show, and no note appears.
TEST_F(CurveAreaShortfall, ALackTooSmallToReadShowsNoNote) {
    App::Get().Prefer->Imperial = 1;
    App::Get().Prefer->Disp_MaxArea = 0;
    winCurveArea& w = OpenWindow();
    w.MaxAreaVersusDisplacement();
    ASSERT_TRUE(w.efDisplacement->isVisible());
    Enter(w.efLength, "520");
    Enter(w.efDisplacement, "140");
    Enter(w.efAb, "40");
    Enter(w.efAs, "43");
    FireSectionTimer(w);
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    ASSERT_FALSE(s.stations.empty()) << "some sections still fall short";
    ASSERT_GT(s.volumeCm3, 0.0);
    ASSERT_LT(s.volumeCm3, CurveAreaText::kLeastShownLackCm3);
    EXPECT_EQ(Note(w), "");
}

TEST_F(CurveAreaShortfall, AnEditOfADesignWithoutANoteShowsNoneWhileTheSectionsAreMade) {
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(Note(w), "");
    Enter(w.efAb, "60");
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_EQ(Note(w), "") << "nothing was shown, so nothing is withdrawn";
    FireSectionTimer(w);
    EXPECT_EQ(Note(w), PresentNote());
}

TEST_F(CurveAreaShortfall, TheUnitsChangedWhileTheSectionsAreStaleStillNameNothing) {
    winCurveArea& w = OpenWindow();
    TypeOverFullEnds(w);
    ASSERT_NE(Note(w), "");
    Enter(w.efAb, "40");
    App::Get().Prefer->Imperial = 1;
    w.PrefChange();
    EXPECT_EQ(Note(w), CurveAreaText::SectionsPendingNote());
    FireSectionTimer(w);
    EXPECT_EQ(Note(w), PresentNote());
    EXPECT_NE(Note(w).find(" lbs)"), std::string::npos) << Note(w);
}

// The person's steps with the window's own timer: Bow 406 and Stern 438, the
// note after 4 s, then 40 and 43.
TEST_F(CurveAreaShortfall, TheWindowsOwnTimerBringsBackTheNoteOfThePresentDesign) {
    winCurveArea& w = OpenWindow();
    Enter(w.efAb, "406");
    Enter(w.efAs, "438");
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !Note(w).empty(); }));
    const std::string before = Note(w);
    ASSERT_EQ(before, PresentNote());
    Enter(w.efAb, "40");
    Enter(w.efAs, "43");
    EXPECT_EQ(Note(w), CurveAreaText::SectionsPendingNote());
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return static_cast<bool>(K().UM->allXS_Up2D); }));
    EXPECT_EQ(Note(w), PresentNote());
    EXPECT_NE(Note(w), before) << "the design as edited lacks another weight at other stations";
}
