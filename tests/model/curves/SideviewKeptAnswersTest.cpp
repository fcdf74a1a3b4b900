// The seam height, deck height and draft keep their answers per station: after
// any change of a member one of them reads, each must answer as a profile that
// never answered before, and asking twice must give the same answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/curves/Sideview.h"
#include "support/FreshDesign.h"

namespace {

class SideviewKeptAnswersTest : public FreshDesign {};

// The generic profile on its own, with the design's length, entry and exit and
// its straight runs found, so that a member changed afterwards is all that
// differs between a profile that has answered and a new one.
Sideview Generic() {
    Sideview sv;
    sv.iLen = 5000;
    sv.iEnter = 200;
    sv.iLeave = 4950;
    sv.DetermineStartEndAngleRocker();
    return sv;
}

// Every 5 mm from tip to tip: all pieces of all three curves.
std::vector<double> Answers(Sideview& sv) {
    std::vector<double> out;
    for (int32_t a = 0; a <= sv.iLen; a += 5) {
        out.push_back(sv.rSeamHeightAtPoint(a));
        out.push_back(sv.rDeckHeightAtPoint(a));
        out.push_back(sv.rDraftAtPoint(a));
    }
    return out;
}

struct Edit {
    const char* what;
    std::function<void(Sideview&)> apply;
};

const Edit kEdits[] = {
    {"iLen", [](Sideview& s) { s.iLen = 5200; }},
    {"iSeamHtLow", [](Sideview& s) { s.iSeamHtLow = 120; }},
    {"iSb", [](Sideview& s) { s.iSb = 90; }},
    {"iSmb", [](Sideview& s) { s.iSmb = 140; }},
    {"iSms", [](Sideview& s) { s.iSms = 150; }},
    {"iSs", [](Sideview& s) { s.iSs = 80; }},
    {"iLocSeamHtLow", [](Sideview& s) { s.iLocSeamHtLow = 2500; }},
    {"iSeamHtBow", [](Sideview& s) { s.iSeamHtBow = 360; }},
    {"iSeamHtStern", [](Sideview& s) { s.iSeamHtStern = 210; }},
    {"iLocLowRk", [](Sideview& s) { s.iLocLowRk = 2400; }},
    {"iDft", [](Sideview& s) { s.iDft = 160; }},
    {"iEnter", [](Sideview& s) { s.iEnter = 250; }},
    {"iLeave", [](Sideview& s) { s.iLeave = 4900; }},
    {"iRb", [](Sideview& s) { s.iRb = 70; }},
    {"iRmb", [](Sideview& s) { s.iRmb = 180; }},
    {"iRms", [](Sideview& s) { s.iRms = 110; }},
    {"iRs", [](Sideview& s) { s.iRs = 100; }},
    {"iStartBowMultiplyDelta", [](Sideview& s) { s.iStartBowMultiplyDelta += 4; }},
    {"iStartSternMultiplyDelta", [](Sideview& s) { s.iStartSternMultiplyDelta += 4; }},
    {"forgotten runs, iStopDistance", [](Sideview& s) { s.ForgetRockerRuns(); s.iStopDistance = 60; }},
    {"forgotten runs, iPercentHtEnd", [](Sideview& s) { s.ForgetRockerRuns(); s.iPercentHtEnd = 5; }},
    {"iDeckSoft", [](Sideview& s) { s.iDeckSoft = 4; }},
    {"iDeckSoft straight or not", [](Sideview& s) { s.iDeckSoft = s.iDeckSoft == 10 ? 7 : 10; }},
    {"deck height", [](Sideview& s) { s.aiDeckLocHt.set2(2, 300); }},
    {"deck location", [](Sideview& s) { s.aiDeckLocHt.set1(3, 2700); }},
    {"deck point added", [](Sideview& s) { s.aiDeckLocHt.append(4990, 205); }},
    {"deck point removed", [](Sideview& s) { s.aiDeckLocHt.remove(4); }},
    {"deck points out of order", [](Sideview& s) { s.aiDeckLocHt.set1(1, 2600); }},
    {"no deck points", [](Sideview& s) { s.aiDeckLocHt = TwoIntArray(); }},
};

TEST_F(SideviewKeptAnswersTest, AChangedMemberGivesTheAnswersOfANewProfile) {
    for (const int32_t softness : {5, 10}) {
        for (const Edit& e : kEdits) {
            Sideview answered = Generic();
            answered.iDeckSoft = softness;
            const std::vector<double> before = Answers(answered);
            e.apply(answered);
            Sideview fresh = Generic();
            fresh.iDeckSoft = softness;
            e.apply(fresh);
            const std::vector<double> want = Answers(fresh);
            const std::vector<double> got = Answers(answered);
            EXPECT_NE(want, before) << e.what << ": the edit changes nothing, so it tests nothing";
            EXPECT_EQ(got, want) << e.what << ", softness " << softness;
            EXPECT_EQ(Answers(answered), got) << e.what << ": asked again";
            EXPECT_EQ(answered.iRb, fresh.iRb) << e.what;
            EXPECT_EQ(answered.iStartBowMultiplyDelta, fresh.iStartBowMultiplyDelta) << e.what;
        }
    }
}

TEST_F(SideviewKeptAnswersTest, ACopyAnswersLikeTheOriginalAndFollowsItsOwnEdits) {
    Sideview original = Generic();
    const std::vector<double> before = Answers(original);
    Sideview copy = original;
    EXPECT_EQ(Answers(copy), before);
    copy.iDft = 200;
    copy.aiDeckLocHt.set2(0, 420);
    Sideview fresh = Generic();
    fresh.iDft = 200;
    fresh.aiDeckLocHt.set2(0, 420);
    EXPECT_EQ(Answers(copy), Answers(fresh));
    EXPECT_EQ(Answers(original), before);
}

TEST_F(SideviewKeptAnswersTest, AnAnswerThatRaisedAMessageRaisesItAgain) {
    // A height column shorter than the locations: the straight deck reports the
    // missing row at every evaluation that reads it, as it always has.
    Sideview sv = Generic();
    sv.iDeckSoft = 10;
    sv.aiDeckLocHt.aiTwo.Items().pop_back();
    services.messages.clear();
    sv.rDeckHeightAtPoint(4000);
    const size_t once = services.messages.size();
    ASSERT_GT(once, 0u);
    sv.rDeckHeightAtPoint(4000);
    EXPECT_EQ(services.messages.size(), 2 * once);
}

}  // namespace
