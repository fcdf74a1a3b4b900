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
    // A bow too steep for its rocker: entry 600, deepest point 1000, bow seam 300, with
    // the given draft and iRb 50, its runs not yet found.
    static void SteepBow(Kayak& k, int32_t draft) {
        k.iEnter = 600;
        k.SV->iLocLowRk = 1000;
        k.SV->iSeamHtBow = 300;
        k.SV->iDft = draft;
        k.SV->iRb = 50;
        k.RedundantUpdate();
    }
    // An edit as the side window commits it, then the consistency pass of the
    // next menu use (which forgets the runs), then a keel depth.
    static void Commit(Kayak& k, DesignItem item, const std::function<void(Sideview&)>& edit) {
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
        DesignItem item;
        std::function<void(Sideview&)> edit;
        int32_t station;
        double depth;      // mm, after the edit
        int32_t bowStep, sternStep, bowExponent;
    };
    const Case cases[] = {
        {"generic, draft 140 to 300", [](Kayak&) {}, DesignItem::iDft, [](Sideview& sv) { sv.iDft = 300; }, 4945, 8.75, -1, 18,
         50},
        {"steep bow, draft 20 to 200",
         [](Kayak& k) { SteepBow(k, 20); },
         // Lowered by the consistency pass as far as it must be: 50, 40, 32, 26.
         DesignItem::iDft, [](Sideview& sv) { sv.iDft = 200; }, 650, 21.29, 17, -1, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::Get().Open();
        Kayak& k = K();
        c.before(k);
        k.SV->rDraftAtPoint(c.station);  // the runs found before the edit
        Commit(k, c.item, c.edit);
        EXPECT_NEAR(k.SV->rDraftAtPoint(c.station), c.depth, 0.005);
        if (c.bowStep >= 0) {
            EXPECT_EQ(k.SV->iStartBowMultiplyDelta, c.bowStep);
        }
        if (c.sternStep >= 0) {
            EXPECT_EQ(k.SV->iStartSternMultiplyDelta, c.sternStep);
        }
        EXPECT_EQ(k.SV->iRb, c.bowExponent);
        // The saved design opens with the same keel, lowered or not.
        Kayak fresh;
        const std::vector<int32_t> stations{c.station, 250, 650, 1500, 2700, 4000, 4940};
        const std::vector<double> reopened = Reopened(k, stations, fresh);
        EXPECT_EQ(fresh.SV->iRb, k.SV->iRb);
        EXPECT_EQ(fresh.SV->ExponentsLowered(), 0);
        for (size_t i = 0; i < stations.size(); ++i)
            EXPECT_EQ(reopened[i], k.SV->rDraftAtPoint(stations[i])) << "at " << stations[i];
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
    SteepBow(k, 200);
    const auto file = Folder() / "steep";
    ASSERT_TRUE(k.SaveKayakPro(file));  // written before any search: iRb 50
    App::Get().Open();
    services.messages.clear();
    ASSERT_TRUE(App::Get().OpenDesignFile(file));
    EXPECT_EQ(K().SV->iRb, 26);  // 50, 40, 32, 26: lowered until a step passes
    EXPECT_TRUE(K().fDirty);
    // The person is told which exponent moved, once, and from what to what.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.front(),
              "The keel rocker of this design is too steep for its straight end runs, so opening it lowered the bow "
              "rocker exponent from 50 to 26. The keel is no longer the one saved; save the design to keep it.");
    // Saved as it now is, it opens again unchanged and silent, with its keel.
    const double keel = K().SV->rDraftAtPoint(650);
    ASSERT_TRUE(K().SaveKayakPro(file));
    services.messages.clear();
    App::Get().Open();
    ASSERT_TRUE(App::Get().OpenDesignFile(file));
    EXPECT_EQ(K().SV->iRb, 26);
    EXPECT_EQ(K().SV->rDraftAtPoint(650), keel);
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(services.messages.empty());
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
                        {
                            // Settled, as the consistency pass leaves it: every
                            // profile reopens with its runs.
                            Sideview settled = made;
                            settled.SettleRockerRuns();
                            Sideview again;
                            profile(again);
                            again.iRb = settled.iRb;
                            again.iRs = settled.iRs;
                            again.DetermineStartEndAngleRocker();
                            EXPECT_EQ(again.ExponentsLowered(), 0);
                            EXPECT_EQ(again.iRb, settled.iRb);
                            EXPECT_EQ(again.iStartBowMultiplyDelta, settled.iStartBowMultiplyDelta);
                            EXPECT_EQ(again.iStartSternMultiplyDelta, settled.iStartSternMultiplyDelta);
                        }
                        // The saved design as a fresh program reads it: the lowered exponent.
                        Sideview reopened;
                        profile(reopened);
                        reopened.iRb = made.iRb;
                        reopened.iRs = made.iRs;
                        reopened.DetermineStartEndAngleRocker();
                        // Lowered once more: one search left a rocker still too
                        // steep, which the consistency pass settles (above).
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

TEST_F(SideviewRockerRuns, TheSessionHoldsTheRunsAFreshSearchOfItsFileFinds) {
    // Fault guarded: the session kept a lowered exponent that was still too
    // steep for any step, and the fresh search that opening the saved file makes
    // lowered it once more, so the design reopened with another keel.
    Kayak& k = K();
    SteepBow(k, 200);
    k.SV->rDraftAtPoint(650);
    ASSERT_EQ(k.SV->iRb, 40);  // one search lowers once
    // The consistency pass of the next menu use lowers it as far as it must.
    k.LocationConsistant();
    const double madeDepth = k.SV->rDraftAtPoint(650);
    EXPECT_EQ(k.SV->iRb, 26);
    // Later passes neither lower nor move the keel.
    for (int i = 0; i < 5; ++i) k.LocationConsistant();
    EXPECT_EQ(k.SV->rDraftAtPoint(650), madeDepth);
    EXPECT_EQ(k.SV->iRb, 26);

    // The file holds the session's exponent, and its fresh search finds the
    // session's runs.
    const auto file = Folder() / "lowered";
    ASSERT_TRUE(k.SaveKayakPro(file));
    Kayak fresh(App::Get().Prefer);
    ASSERT_TRUE(fresh.OpenKayak(file));
    EXPECT_EQ(fresh.SV->rDraftAtPoint(650), madeDepth);
    EXPECT_EQ(fresh.SV->iRb, 26);
    EXPECT_EQ(fresh.SV->iStartBowMultiplyDelta, k.SV->iStartBowMultiplyDelta);
    EXPECT_EQ(fresh.SV->ExponentsLowered(), 0);
}

}  // namespace

namespace {

TEST_F(SideviewRockerRuns, AnExponentTheConsistencyPassLowersMakesWhatWasBuiltOnTheKeelStale) {
    // The sections and the centre of lateral area were built on the keel of the
    // first search (iRb 40); the pass lowers it to 26, so they must be built again.
    Kayak& k = K();
    SteepBow(k, 200);
    k.XG->UpdateAllXS();
    k.UM->UpdateIfNecessary(DesignResult::CLA);
    ASSERT_EQ(k.SV->iRb, 40);
    ASSERT_TRUE(k.UM->allXS_Up2D);
    ASSERT_TRUE(k.UM->CLA_Up2D);
    k.LocationConsistant();
    EXPECT_EQ(k.SV->iRb, 26);
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_FALSE(k.UM->CLA_Up2D);
    // Settled: the next pass changes nothing and keeps what was built again.
    k.XG->UpdateAllXS();
    k.UM->UpdateIfNecessary(DesignResult::CLA);
    k.LocationConsistant();
    EXPECT_TRUE(k.UM->allXS_Up2D);
    EXPECT_TRUE(k.UM->CLA_Up2D);
}

}  // namespace
