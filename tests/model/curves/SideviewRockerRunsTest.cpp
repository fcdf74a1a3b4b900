// The rocker's remembered straight runs after a profile edit. Fault guarded: the
// runs were taken back whenever length, entry and exit were unchanged, so after
// an edit of the draft, the deepest point, an exponent or an end seam height the
// running program kept the old runs while opening the saved design searched
// them anew: the same design had another keel after File > Save and File > Open.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

class SideviewRockerRuns : public FreshDesign {
protected:
    // An edit as the side window commits it, then the consistency pass of the
    // next menu use (which forgets the runs), then a keel depth.
    static void Commit(Kayak& k, const char* item, const std::function<void(Sideview&)>& edit) {
        edit(*k.SV);
        k.UM->ItemChanged(item);
        k.LocationConsistant();
    }
    // The design saved and read into a design of its own, as a fresh program opens it.
    std::vector<double> Reopened(Kayak& k, const std::vector<int32_t>& stations, Kayak& fresh) {
        const auto file = Folder() / "rocker";
        EXPECT_TRUE(k.SaveKayakPro(file));
        EXPECT_TRUE(fresh.OpenKayak(file));
        std::vector<double> depths;
        for (int32_t a : stations) depths.push_back(fresh.SV->rDraftAtPoint(a));
        return depths;
    }
};

TEST_F(SideviewRockerRuns, TheReportedDesignsHaveTheKeelOfTheirReopenedFile) {
    // Depths as the reopened design gives them (two decimals, hence 0.005 mm).
    struct Case {
        const char* what;
        std::function<void(Kayak&)> before;  // the design the runs were found for
        const char* item;
        std::function<void(Sideview&)> edit;
        int32_t station;
        double depth;      // mm, after the edit
        int32_t bowStep, sternStep, bowExponent;
    };
    const Case cases[] = {
        {"generic, draft 140 to 300", [](Kayak&) {}, "iDft", [](Sideview& sv) { sv.iDft = 300; }, 4945, 8.75, -1, 18,
         50},
        {"steep bow, draft 20 to 200",
         [](Kayak& k) {
             k.iEnter = 600;
             k.SV->iLocLowRk = 1000;
             k.SV->iSeamHtBow = 300;
             k.SV->iDft = 20;
             k.RedundantUpdate();
         },
         "iDft", [](Sideview& sv) { sv.iDft = 200; }, 650, 27.27, 98, -1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::Get().Open();
        Kayak& k = K();
        c.before(k);
        k.SV->rDraftAtPoint(c.station);  // the runs found before the edit
        const int32_t exponentBefore = k.SV->iRb;
        Commit(k, c.item, c.edit);
        EXPECT_NEAR(k.SV->rDraftAtPoint(c.station), c.depth, 0.005);
        if (c.bowStep >= 0) {
            EXPECT_EQ(k.SV->iStartBowMultiplyDelta, c.bowStep);
        }
        if (c.sternStep >= 0) {
            EXPECT_EQ(k.SV->iStartSternMultiplyDelta, c.sternStep);
        }
        EXPECT_EQ(k.SV->iRb, c.bowExponent);
        if (c.bowExponent == exponentBefore) {
            // Nothing lowered: the saved design opens with the same keel.
            Kayak fresh;
            const std::vector<int32_t> stations{c.station, 250, 1500, 2700, 4000, 4940};
            const std::vector<double> reopened = Reopened(k, stations, fresh);
            for (size_t i = 0; i < stations.size(); ++i)
                EXPECT_EQ(reopened[i], k.SV->rDraftAtPoint(stations[i])) << "at " << stations[i];
        }
    }
}

TEST_F(SideviewRockerRuns, AnEditOfAnyValueTheSearchReadsFindsTheRunsAnew) {
    // Each edit, made after the runs were found and the consistency pass forgot
    // them, must give the runs of a profile that never searched before.
    struct Edit {
        const char* what;
        std::function<void(Sideview&)> apply;
    };
    const Edit edits[] = {
        {"draft", [](Sideview& s) { s.iDft = 300; }},
        {"deepest point", [](Sideview& s) { s.iLocLowRk = 600; }},
        {"bow seam height", [](Sideview& s) { s.iSeamHtBow = 30; }},
        {"stern seam height", [](Sideview& s) { s.iSeamHtStern = 20; }},
        {"bow depth exponent", [](Sideview& s) { s.iRb = 300; }},
        {"bow length exponent", [](Sideview& s) { s.iRmb = 20; }},
        {"stern length exponent", [](Sideview& s) { s.iRms = 20; }},
        {"stern depth exponent", [](Sideview& s) { s.iRs = 400; }},
        {"share of the overhang slope", [](Sideview& s) { s.iPercentHtEnd = 5; }},
        {"shortest run", [](Sideview& s) { s.iStopDistance = 200; }},
    };
    auto generic = [](Sideview& sv) {
        sv.iLen = 5000;
        sv.iEnter = 200;
        sv.iLeave = 4950;
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Sideview searched;
        generic(searched);
        searched.DetermineStartEndAngleRocker();
        e.apply(searched);
        searched.iStartBowMultiplyDelta = searched.iStartSternMultiplyDelta = -1;  // as RedundantUpdate does
        searched.DetermineStartEndAngleRocker();

        Sideview fresh;
        generic(fresh);
        e.apply(fresh);
        fresh.DetermineStartEndAngleRocker();
        EXPECT_EQ(searched.iStartBowMultiplyDelta, fresh.iStartBowMultiplyDelta);
        EXPECT_EQ(searched.iStartSternMultiplyDelta, fresh.iStartSternMultiplyDelta);
        EXPECT_EQ(searched.iRb, fresh.iRb);
        EXPECT_EQ(searched.iRs, fresh.iRs);
    }
    // Which edits change the runs at all is the search's business; at least the
    // draft's must, or the comparison above would hold for a stale answer too.
    Sideview before, after;
    generic(before);
    generic(after);
    after.iDft = 300;
    before.DetermineStartEndAngleRocker();
    after.DetermineStartEndAngleRocker();
    EXPECT_NE(before.iStartSternMultiplyDelta, after.iStartSternMultiplyDelta);
}

TEST_F(SideviewRockerRuns, AReopenedDesignWhoseExponentTheSearchLowersIsMarkedChanged) {
    // The file holds iRb 50 for a bow too steep for it: opening lowers it to 40,
    // so the design no longer is the file, and quitting must offer a save.
    Kayak& k = K();
    k.iEnter = 600;
    k.SV->iLocLowRk = 1000;
    k.SV->iSeamHtBow = 300;
    k.SV->iDft = 200;
    k.SV->iRb = 50;
    k.RedundantUpdate();
    const auto file = Folder() / "steep";
    ASSERT_TRUE(k.SaveKayakPro(file));  // written before any search: iRb 50
    App::Get().Open();
    services.messages.clear();
    ASSERT_TRUE(App::Get().OpenDesignFile(file));
    EXPECT_EQ(K().SV->iRb, 40);
    EXPECT_TRUE(K().fDirty);
    // The person is told which exponent moved, once.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.front(),
              "The keel rocker of this design is too steep for its straight end runs, so opening it lowered the bow "
              "rocker exponent from 50 to 40. The keel is no longer the one saved; save the design to keep it.");
    // Saved as it now is, it is lowered again on the next opening (40 to 32).
    ASSERT_TRUE(K().SaveKayakPro(file));
    services.messages.clear();
    App::Get().Open();
    ASSERT_TRUE(App::Get().OpenDesignFile(file));
    EXPECT_EQ(K().SV->iRb, 32);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages.front().find("from 40 to 32"), std::string::npos);
    // The generic design opens as it was saved, unchanged and silent.
    const auto generic = Folder() / "generic";
    App::Get().Open();
    ASSERT_TRUE(K().SaveKayakPro(generic));
    services.messages.clear();
    ASSERT_TRUE(App::Get().OpenDesignFile(generic));
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SideviewRockerRuns, ALoweredRockerReopensWithItsRunsWhereTheLoweredExponentPasses) {
    // Fault guarded: a search that lowered an exponent kept step 98 although a
    // search with the lowered exponent, which opening the saved design makes,
    // passes at an earlier step: the reopened design had another keel.
    int32_t lowered = 0, reopenedAlike = 0;
    for (const int32_t enter : {300, 600, 900})
        for (const int32_t run : {150, 400, 800})
            for (const int32_t draft : {150, 250, 400})
                for (const int32_t seam : {200, 330})
                    for (const int32_t exponent : {30, 50, 100}) {
                        auto profile = [&](Sideview& sv) {
                            sv.iLen = 5000;
                            sv.iEnter = enter;
                            sv.iLeave = 4950;
                            sv.iLocLowRk = enter + run;
                            sv.iDft = draft;
                            sv.iSeamHtBow = seam;
                            sv.iRb = exponent;
                        };
                        SCOPED_TRACE("entry " + std::to_string(enter) + ", run " + std::to_string(run) + ", draft " +
                                     std::to_string(draft) + ", seam " + std::to_string(seam) + ", iRb " +
                                     std::to_string(exponent));
                        Sideview made;
                        profile(made);
                        made.DetermineStartEndAngleRocker();
                        if (made.ExponentsLowered() == 0) continue;
                        ++lowered;
                        // The saved design as a fresh program reads it: the lowered exponent.
                        Sideview reopened;
                        profile(reopened);
                        reopened.iRb = made.iRb;
                        reopened.iRs = made.iRs;
                        reopened.DetermineStartEndAngleRocker();
                        // Lowered once more: a rocker still too steep, as every
                        // fresh search finds it; that design is marked changed.
                        if (reopened.ExponentsLowered() > 0) continue;
                        ++reopenedAlike;
                        EXPECT_EQ(reopened.iStartBowMultiplyDelta, made.iStartBowMultiplyDelta);
                        EXPECT_EQ(reopened.iStartSternMultiplyDelta, made.iStartSternMultiplyDelta);
                    }
    // The profiles hold both kinds.
    EXPECT_GT(reopenedAlike, 0);
    EXPECT_GT(lowered, reopenedAlike);
}

}  // namespace

namespace {

TEST_F(SideviewRockerRuns, TheFileHoldsTheSessionsLoweredExponentAndAFreshSearchLowersItAgain) {
    // Which of the two makes a lowered rocker reopen with another keel: the
    // saved value differing from the session's, or the search on that value.
    Kayak& k = K();
    k.iEnter = 600;
    k.SV->iLocLowRk = 1000;
    k.SV->iSeamHtBow = 300;
    k.SV->iDft = 200;
    k.SV->iRb = 50;
    k.RedundantUpdate();
    const double madeDepth = k.SV->rDraftAtPoint(650);
    ASSERT_EQ(k.SV->iRb, 40);
    ASSERT_EQ(k.SV->iStartBowMultiplyDelta, 98);
    // The session keeps its runs: later uses neither lower nor move the keel.
    k.LocationConsistant();
    EXPECT_EQ(k.SV->rDraftAtPoint(650), madeDepth);
    EXPECT_EQ(k.SV->iRb, 40);

    // The session's own values searched afresh, as the reader searches them.
    Sideview again = *k.SV;
    again.ForgetRockerRuns();
    again.DetermineStartEndAngleRocker();
    // The search on exactly the session's exponent fails steps 1 to 98 at the
    // share as given and lowers once more, as every fresh search of a still
    // too steep rocker does: the search is not its own fixed point here.
    EXPECT_EQ(again.iRb, 32);
    EXPECT_NE(again.rDraftAtPoint(650), madeDepth);

    // The file holds the session's exponent: opening it gives that same search.
    const auto file = Folder() / "lowered";
    ASSERT_TRUE(k.SaveKayakPro(file));
    Kayak fresh(App::Get().Prefer);
    ASSERT_TRUE(fresh.OpenKayak(file));
    EXPECT_EQ(fresh.SV->iRb, again.iRb);
    EXPECT_EQ(fresh.SV->iStartBowMultiplyDelta, again.iStartBowMultiplyDelta);
    EXPECT_EQ(fresh.SV->rDraftAtPoint(650), again.rDraftAtPoint(650));
}

}  // namespace
