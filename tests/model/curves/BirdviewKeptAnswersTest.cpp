// The seam and waterline half-widths keep their answers per station: after any
// change of a member one of them reads, each must answer as a plan view that
// never answered before, and asking twice must give the same answer.
#include <gtest/gtest.h>

#include <vector>

#include "model/curves/Birdview.h"
#include "support/FreshDesign.h"

namespace {

class BirdviewKeptAnswersTest : public FreshDesign {};

Birdview Generic() {
    Birdview bv;
    bv.iLen = 5000;
    bv.iEnter = 200;
    bv.iLeave = 4950;
    return bv;
}

// Every 5 mm from tip to tip and a little beyond them.
std::vector<double> Answers(const Birdview& bv) {
    std::vector<double> out;
    for (int32_t t = -10; t <= bv.iLen + 10; t += 5) {
        out.push_back(bv.rSeamWidthHalfAtPoint(t));
        out.push_back(bv.rWatWthHalfAtPoint(t));
    }
    return out;
}

struct Edit {
    const char* what;
    int32_t Birdview::*member;
    int32_t value;
};

const Edit kEdits[] = {
    {"iLen", &Birdview::iLen, 5300},
    {"iMinSeamHalf", &Birdview::iMinSeamHalf, 15},
    {"iMaxSeamWth", &Birdview::iMaxSeamWth, 640},
    {"iLocMaxSeamWth", &Birdview::iLocMaxSeamWth, 2600},
    {"iPb", &Birdview::iPb, 80},
    {"iPmb", &Birdview::iPmb, 120},
    {"iPms", &Birdview::iPms, 140},
    {"iPs", &Birdview::iPs, 75},
    {"iEnter", &Birdview::iEnter, 260},
    {"iLeave", &Birdview::iLeave, 4880},
    {"iMinKeelHalf", &Birdview::iMinKeelHalf, 10},
    {"iMaxWL_Wth", &Birdview::iMaxWL_Wth, 560},
    {"iLocMaxWL_Wth", &Birdview::iLocMaxWL_Wth, 2700},
    {"iWb", &Birdview::iWb, 60},
    {"iWmb", &Birdview::iWmb, 110},
    {"iWms", &Birdview::iWms, 120},
    {"iWs", &Birdview::iWs, 70},
};

TEST_F(BirdviewKeptAnswersTest, AChangedMemberGivesTheAnswersOfANewPlanView) {
    for (const Edit& e : kEdits) {
        Birdview answered = Generic();
        const std::vector<double> before = Answers(answered);
        answered.*e.member = e.value;
        Birdview fresh = Generic();
        fresh.*e.member = e.value;
        const std::vector<double> want = Answers(fresh);
        const std::vector<double> got = Answers(answered);
        EXPECT_NE(want, before) << e.what << ": the edit changes nothing, so it tests nothing";
        EXPECT_EQ(got, want) << e.what;
        EXPECT_EQ(Answers(answered), got) << e.what << ": asked again";
        // And back: the answers of the first inputs, not of the second.
        answered.*e.member = Generic().*e.member;
        EXPECT_EQ(Answers(answered), before) << e.what << ": changed back";
    }
}

TEST_F(BirdviewKeptAnswersTest, ACopyAnswersLikeTheOriginalAndFollowsItsOwnEdits) {
    const Birdview original = Generic();
    const std::vector<double> before = Answers(original);
    Birdview copy = original;
    EXPECT_EQ(Answers(copy), before);
    copy.iWmb = 200;
    copy.iPms = 60;
    Birdview fresh = Generic();
    fresh.iWmb = 200;
    fresh.iPms = 60;
    EXPECT_EQ(Answers(copy), Answers(fresh));
    EXPECT_EQ(Answers(original), before);
}

}  // namespace
