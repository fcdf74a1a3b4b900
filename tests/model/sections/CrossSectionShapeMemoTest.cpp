// A section's shapes kept in a memo must give every outline evaluator the very
// answer it gives without one: a memo built from other values, kept past a
// change of the section, or read by the wrong side or deck type would move
// the grid and print files. Every side type, with every deck type among them,
// on the generic design and two random designs, at points along and beyond
// each curve, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ShapeMemoTest : public FreshDesign {};

TEST_F(ShapeMemoTest, EveryEvaluatorAnswersAsWithoutTheMemo) {
    int32_t sideTypes = 0, deckTypes = 0;
    for (uint32_t seed : {1u, 7u, 16u})
    for (int32_t side = 0; side <= 4; ++side) {
        App::Get().Open();
        Kayak& k = K();
        if (seed > 1) randomdesign::Make(k, seed);
        k.XG->iSideType = side;
        k.XG->iDeckType = (side + static_cast<int32_t>(seed)) % 3;
        k.SV->CalcHighestDeck();
        k.CA->DisplacementFromMaxArea();
        k.UM->MarkStale(DesignResult::dimXG);
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->UpdateAllXS();
        sideTypes |= 1 << k.XG->iSideType;
        deckTypes |= 1 << k.XG->iDeckType;
        const auto& all = k.XG->axXS;
        for (size_t st = 0; st < all.size(); st += all.size() / 23) {
            const CrossSection& xs = all[st];
            SCOPED_TRACE("seed " + std::to_string(seed) + " side " + std::to_string(side) + " station " +
                         std::to_string(st));
            const double wide = xs.rSeamHalfWth + 20, low = -xs.rDraft - 20, high = xs.rDeckHt + 20;
            std::vector<double> without, with;
            auto ask = [&](std::vector<double>& out) {
                for (int32_t i = -2; i <= 60; ++i) {
                    const double x = wide * i / 57.0;
                    const double y = low + (high - low) * i / 57.0;
                    for (double v : {xs.rChosenSideHullY_X(x), xs.rChosenSideHullX_Y(y), xs.rChosenSideY_X(x),
                                     xs.rChosenSideX_Y(y), xs.rChosenDeckY_X(x), xs.rChosenDeckX_Y(y), xs.rHullY_X(x),
                                     xs.rHullX_Y(y)})
                        out.push_back(v);
                }
                // The ends and landmarks, where the evaluators answer specially.
                for (double x : {0.0, xs.rMinHalfKeel, xs.rWatHalfWth, xs.rSeamHalfWth})
                    out.push_back(xs.rChosenSideHullY_X(x)), out.push_back(xs.rChosenDeckY_X(x));
                for (double y : {-xs.rDraft, 0.0, xs.rSeamHt, xs.rDeckHt})
                    out.push_back(xs.rChosenSideHullX_Y(y)), out.push_back(xs.rChosenDeckX_Y(y));
            };
            ask(without);
            {
                const CrossSection::ShapeMemo memo(xs);
                ask(with);
                // A nested memo, and the outer one again once it has ended.
                { const CrossSection::ShapeMemo inner(xs); }
                std::vector<double> again;
                ask(again);
                ASSERT_EQ(again.size(), with.size());
                for (size_t i = 0; i < with.size(); ++i) ASSERT_TRUE(Same(again[i], with[i])) << i;
            }
            ASSERT_EQ(with.size(), without.size());
            for (size_t i = 0; i < with.size(); ++i)
                ASSERT_TRUE(Same(with[i], without[i])) << "answer " << i << ": " << with[i] << " against " << without[i];
        }
    }
    // The designs cover every side and deck type.
    EXPECT_EQ(sideTypes, 0b11111);
    EXPECT_EQ(deckTypes, 0b111);
}

// A copy of a section is computed anew, not from the original's memo: a
// section changed after copying answers for its own values.
TEST_F(ShapeMemoTest, ACopyIsNotCoveredByTheOriginalsMemo) {
    Kayak& k = K();
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.XG->UpdateAllXS();
    const CrossSection& xs = k.XG->axXS.at(250);
    const CrossSection::ShapeMemo memo(xs);
    CrossSection copy = xs;
    copy.rSeamHalfWth += 30;
    copy.rSeamHt += 20;
    const double x = xs.rWatHalfWth + (copy.rSeamHalfWth - xs.rWatHalfWth) * 0.7;
    const double fromMemo = copy.rChosenSideY_X(x);
    const CrossSection fresh = copy;  // a copy made without any memo in force
    EXPECT_TRUE(Same(fromMemo, fresh.rChosenSideY_X(x)));
    EXPECT_FALSE(Same(fromMemo, xs.rChosenSideY_X(x)));
}

}  // namespace
