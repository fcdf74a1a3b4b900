// Every text of the curve-of-areas window fits its box, in every unit of the
// imperial echo: the decimal-feet area echo showed "0.082 ft^" without its "2".
#include "app/gui/TextFit.h"
#include "windows/curvearea/CurveAreaFixture.h"

class CurveAreaTextsFit : public CurveAreaFixture {};

TEST_F(CurveAreaTextsFit, EveryTextFitsInEachUnit) {
    for (int32_t unit : {0, 1, 2}) {
        for (const char* kg : {"28", "153", "2550"}) {
            SCOPED_TRACE(std::to_string(unit) + " with " + kg + " kg");
            App::Get().Prefer->Imperial = unit;
            OpenWindow();
            Enter(W().efDisplacement, kg);
            std::string misfits;
            for (const std::string& m : testsupport::TextsThatDoNotFit(&W())) misfits += m + "\n";
            EXPECT_EQ(misfits, "");
            CloseWindow();
        }
    }
}
