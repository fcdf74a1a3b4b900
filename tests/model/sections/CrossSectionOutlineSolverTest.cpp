// The outline asked at many points of one section against the one-point
// evaluators, for every side and deck type: the same points (within the
// one-point searches' own 0.01 mm of height), the same heights without a
// point, and, where a curve is solved, a point that lies on it. Faults this
// guards against: the wrong piece of a two-piece side, a deck solved as if it
// widened upwards, a search started from the last answer that ends on the
// wrong side of it, and an end of a curve answered by the solver instead of
// the evaluator's own snapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;
// The one-point searches stop within 0.01 mm of the asked coordinate; along a
// side that leaves the water at a shallow angle that is some tenths of a
// millimetre across.
constexpr double kAgreement = 0.5;
// A solved point lies on its curve: on the Bezier side, which rises both in
// half-breadth and in height, the reverse question answers the asked height
// to well within the searches' tolerance. (The lower piece of a two-piece
// side may turn back in half-breadth, where a half-breadth has two heights.)
constexpr double kOnTheCurve = 1e-6;

class OutlineSolverTest : public FreshDesign {
protected:
    void Shape(int32_t side, int32_t deck) {
        K().XG->iSideType = side;
        K().XG->iDeckType = deck;
        K().UM->MarkStale(DesignResult::allXS);
        K().XG->UpdateAllXS();
    }
};

void ExpectSame(double solved, double onePoint, const std::string& what) {
    if (onePoint == kNoPoint || solved == kNoPoint) {
        EXPECT_EQ(solved, onePoint) << what;
        return;
    }
    EXPECT_NEAR(solved, onePoint, kAgreement) << what;
}

TEST_F(OutlineSolverTest, EverySideAndDeckTypeAnswersAsTheOnePointEvaluators) {
    int32_t solvedSide = 0, solvedDeck = 0;
    for (int32_t side = 0; side <= 4; ++side) {
        for (int32_t deck = 0; deck <= 2; ++deck) {
            Shape(side, deck);
            const auto& sections = K().XG->axXS;
            for (size_t i = 1; i + 1 < sections.size(); i += 37) {
                const CrossSection& s = sections[i];
                const std::string at = "side " + std::to_string(side) + " deck " + std::to_string(deck) +
                                       " station " + std::to_string(s.iPoint);
                CrossSection::OutlineSolver rows(s);
                CrossSection::OutlineSolver across(s);
                // Heights rising from below the keel to above the deck top,
                // through the seam and the waterline exactly.
                for (double y = -s.rDraft - 3; y <= s.rSeamHt + 0.01; y += 2.5) {
                    const double x = rows.SideHullX_Y(y);
                    ExpectSame(x, s.rChosenSideHullX_Y(y), at + " side at height " + std::to_string(y));
                    if (y > 0.5 && y < s.rSeamHt - 0.5 && x > std::max(s.rWatHalfWth, s.rMinHalfKeel) + 0.5 &&
                        x < s.rSeamHalfWth - 0.5 && (side == 2 || side == 4)) {
                        EXPECT_NEAR(across.SideY_X(x), y, kOnTheCurve) << at << " side through " << y;
                        ++solvedSide;
                    }
                }
                for (double y = s.rSeamHt; y <= std::max(s.rDeckHt, s.rSeamHt) + 3; y += 2.5) {
                    const double x = rows.DeckX_Y(y);
                    ExpectSame(x, s.rChosenDeckX_Y(y), at + " deck at height " + std::to_string(y));
                    if (deck == 2 && x > 0.5 && x < s.rSeamHalfWth - 0.5) {
                        EXPECT_NEAR(across.DeckY_X(x), y, kOnTheCurve) << at << " deck through " << y;
                        ++solvedDeck;
                    }
                }
                // Half-breadths falling from past the seam to the centre line,
                // as the mesh samples a deck and a side.
                CrossSection::OutlineSolver samples(s);
                for (double x = s.rSeamHalfWth + 2; x >= -1; x -= 3.5) {
                    ExpectSame(samples.SideY_X(x), s.rChosenSideY_X(x), at + " side at half-breadth " + std::to_string(x));
                    ExpectSame(samples.DeckY_X(x), s.rChosenDeckY_X(x), at + " deck at half-breadth " + std::to_string(x));
                }
                if (HasFailure()) return;
            }
        }
    }
    // The searched shapes were solved, not all left to the one-point answers.
    EXPECT_GT(solvedSide, 500);
    EXPECT_GT(solvedDeck, 100);
}

TEST_F(OutlineSolverTest, TheEndsOfTheSideAreTheEvaluatorsOwn) {
    Shape(2, 2);
    const CrossSection& s = K().XG->axXS[250];
    CrossSection::OutlineSolver rows(s);
    // Exactly the landmarks, not a solved point a rounding error off them.
    EXPECT_EQ(rows.SideHullX_Y(0.0), s.rWatHalfWth);
    EXPECT_EQ(rows.SideHullX_Y(s.rSeamHt), s.rSeamHalfWth);
    EXPECT_EQ(rows.DeckX_Y(s.rSeamHt), s.rSeamHalfWth);
    EXPECT_EQ(rows.DeckX_Y(s.rDeckHt), 0.0);
    EXPECT_EQ(rows.SideHullX_Y(s.rSeamHt + 1), kNoPoint);
    EXPECT_EQ(rows.DeckX_Y(s.rDeckHt + 1), kNoPoint);
}

}  // namespace
