// The curve of areas keeps each quadrant's search angles while the inputs of
// that quadrant's search stay: after every edit the window makes, the areas and
// the displacement must be those of a curve that never kept any.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/curves/CurveArea.h"
#include "support/FreshDesign.h"

namespace {

class CurveAreaKeptAnglesTest : public FreshDesign {};

std::vector<double> Areas(const CurveArea& ca) {
    std::vector<double> out;
    for (int32_t t = -5; t <= ca.iLen + 5; ++t) out.push_back(ca.rAreaAtPoint(t));
    return out;
}

using Step = std::pair<int32_t CurveArea::*, int32_t>;

struct Case {
    const char* what;
    std::vector<Step> steps;  // each followed by the window's new displacement
};

const Case kCases[] = {
    {"bow then stern lengthwise", {{&CurveArea::iAmb, 80}, {&CurveArea::iAms, 100}}},
    {"stern then bow lengthwise", {{&CurveArea::iAms, 70}, {&CurveArea::iAmb, 120}}},
    {"bow lengthwise and back", {{&CurveArea::iAmb, 80}, {&CurveArea::iAmb, 95}}},
    {"crosswise", {{&CurveArea::iAb, 40}, {&CurveArea::iAs, 30}}},
    {"maximum's location", {{&CurveArea::iLocMaxArea, 2800}, {&CurveArea::iAms, 100}}},
    {"entry", {{&CurveArea::iEnter, 300}, {&CurveArea::iAmb, 80}}},
    {"exit", {{&CurveArea::iLeave, 4800}, {&CurveArea::iAms, 100}}},
    {"length, the tolerance", {{&CurveArea::iLen, 7000}}},
    {"maximum area", {{&CurveArea::iMaxArea, 60000}}},
    // The maximum beyond the exit makes the whole waterline bow; a later exit
    // then asks for more bow angles under the same bow inputs.
    {"maximum past the exit, exit moved", {{&CurveArea::iLocMaxArea, 4990}, {&CurveArea::iLeave, 4980}}},
    {"maximum before the entry, entry moved", {{&CurveArea::iLocMaxArea, 150}, {&CurveArea::iEnter, 160}}},
};

// Every input of the lengthwise searches other than a new curve's, so that the
// angles a new curve keeps from its own inputs fit none of the curves compared.
const std::vector<Step> kStart = {{&CurveArea::iEnter, 180}, {&CurveArea::iLeave, 4970},
                                  {&CurveArea::iLocMaxArea, 3100}, {&CurveArea::iLen, 5100},
                                  {&CurveArea::iAmb, 95},          {&CurveArea::iAms, 84}};

TEST_F(CurveAreaKeptAnglesTest, EveryEditGivesTheAreasAndDisplacementOfANewCurve) {
    for (const Case& c : kCases) {
        CurveArea answered;
        for (const Step& s : kStart) answered.*s.first = s.second;
        answered.DisplacementFromMaxArea();
        std::vector<Step> done = kStart;
        for (const Step& s : c.steps) {
            const std::vector<double> before = Areas(answered);
            const double beforeDisplacement = answered.rDisplacement;
            answered.*s.first = s.second;
            done.push_back(s);
            const size_t step = done.size() - kStart.size();

            CurveArea fresh;
            for (const Step& d : done) fresh.*d.first = d.second;
            const std::vector<double> searched = Areas(fresh);  // before it keeps any of these angles
            // A window may draw the curve before it recomputes the displacement.
            EXPECT_EQ(Areas(answered), searched) << c.what << ", step " << step << ", before the displacement";
            answered.DisplacementFromMaxArea();
            fresh.DisplacementFromMaxArea();
            const std::vector<double> got = Areas(answered);
            EXPECT_TRUE(got != before || answered.rDisplacement != beforeDisplacement)
                << c.what << ": the step changes nothing, so it tests nothing";
            EXPECT_EQ(got, searched) << c.what << ", step " << step;
            EXPECT_EQ(Areas(fresh), searched) << c.what << ", step " << step;
            EXPECT_EQ(answered.rDisplacement, fresh.rDisplacement) << c.what << ", step " << step;
            EXPECT_EQ(Areas(answered), got) << c.what << ": asked again";
        }
    }
}

TEST_F(CurveAreaKeptAnglesTest, TheAreaDerivedFromTheDisplacementIsThatOfANewCurve) {
    // The window's other direction: the displacement is the input, the area follows.
    CurveArea answered;
    answered.rDisplacement = 170000.0;
    for (const Step& s : std::vector<Step>{{&CurveArea::iAmb, 80}, {&CurveArea::iAms, 100}}) {
        answered.*s.first = s.second;
        answered.MaxAreaFromDisplacement();
    }
    CurveArea fresh;
    fresh.iAmb = 80;
    fresh.iAms = 100;
    fresh.rDisplacement = 170000.0;
    fresh.MaxAreaFromDisplacement();
    EXPECT_EQ(answered.iMaxArea, fresh.iMaxArea);
    EXPECT_NE(fresh.iMaxArea, CurveArea().iMaxArea);
    EXPECT_EQ(Areas(answered), Areas(fresh));
}

}  // namespace
