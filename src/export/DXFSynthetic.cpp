// A fixed analytic hull in place of a design: quarter-ellipse profile curves
// and quarter-ellipse sections, for checking the later stages on a known shape.
#include <algorithm>
#include <cmath>

#include "export/DXF.h"
#include "platform/MessageBatch.h"

// The height over start of a quarter ellipse at cosvalue: delta is scaled by sqrt(1 - c²), so 0
// gives start + delta and 1 gives start. With start 300, delta 50 and cosvalue 0.6 the result is
// 340. The clamp keeps acos from returning NaN when a ratio passes 1.
double DXF::rTestSinvalue_StartDeltaCosvalue(int32_t start, int32_t delta, double cosvalue) {
    return start + delta * std::sin(std::acos(std::clamp(cosvalue, -1.0, 1.0)));
}

void DXF::TestFillAct() {
    try {
        zBow = 0;
        zStern = 500 * 10;
        zEnter = 200;
        zLeave = 4950;
        xBow = 50.0;
        xStern = 50.0;
        xEnterLeave = 20;
        yBow = 300.0;
        yStern = 250.0;
        const int32_t slots[6] = {zEnter, zLeave, 3200, 2800, 3300, 3100};
        BulkheadsFromSlots(slots);
        // The loop below takes its bounds from these arrays and reads its stations from ActPreZmm,
        // so this has to come first.
        DimensionActPreArrays();

        // Two quarter ellipses meeting at the extreme M at station P.
        auto curve = [](int32_t z, int32_t p, double m, double bowEnd, double sternEnd, int32_t bowTip,
                        int32_t sternTip) {
            const auto e = static_cast<int32_t>(z <= p ? bowEnd : sternEnd);
            // t is 0 at P, giving m, and 1 at either tip, giving that end's value. P must lie
            // strictly between the tips, or a divisor is 0.
            const double t = z <= p ? static_cast<double>(p - z) / (p - bowTip)
                                    : static_cast<double>(z - p) / (sternTip - p);
            return rTestSinvalue_StartDeltaCosvalue(e, static_cast<int32_t>(m) - e, t);
        };
        const int32_t n = ActDkY.UBound();
        const int32_t w = ActWaX.UBound();
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t z = ActPreZmm[i];
            const int32_t k = i - OffsetActPreWa;
            // ActWaX covers only part of the stations, so its index is shifted and rows outside it
            // are skipped.
            if (k >= 0 && k <= w) ActWaX[k] = curve(z, 3100, 250, xEnterLeave, xEnterLeave, zEnter, zLeave);
            ActDkY[i] = curve(z, 3400, 350, yBow, yStern, zBow, zStern);
            ActSmY[i] = curve(z, 2800, 200, yBow, yStern, zBow, zStern);
            ActSmX[i] = curve(z, 3300, 300, xBow, xStern, zBow, zStern);
            // Outside zEnter and zLeave the line is straight and meets the curve at height 0: z =
            // 50 gives 300 * 150 / 200 = 225.
            if (z <= zEnter)
                ActKlY[i] = yBow * (zEnter - z) / zEnter;
            else if (z >= zLeave)
                ActKlY[i] = yStern * (z - zLeave) / (zStern - zLeave);
            else
                ActKlY[i] = curve(z, 3200, -100, 0, 0, zEnter, zLeave);
        }
        PrepareDK_SD_UW();
        FillPredictions();
    } catch (...) {
        // The exception stops here: the caller gets no error, and members already set keep their
        // new values.
        platform::ShowMessage("Exception:DXF:TestFillAct");
    }
}

// Reads DK, SD and UW, so they must be filled first. The n samples lie strictly between a part's
// ends, at (j + 1) / (n + 1) of its width.
void DXF::TestFillActXS() {
    const int32_t n = TotalVertexNum;
    const int32_t lastBulk = TotBulk - 1;
    const int32_t firstUW = OffsetUW;
    const int32_t lastUW = OffsetUW + TotUW - 1;
    // q is the sample's fraction of its part's width; a part of no width gives
    // 0/0 there, so the fraction itself stands in.
    auto fraction = [](double width, double q, double s) {
        return width != 0.0 ? std::clamp(q, -1.0, 1.0) : s;
    };
    for (int32_t i = 0; i <= lastBulk; ++i) {
        const double yD = DK[i].get2(0);
        const double xS = SD[i].get1(0);
        const double yS = SD[i].get2(0);
        const double xL = SD[i].get1(NumSD - 1);
        const double yL = SD[i].get2(NumSD - 1);
        const double d = xS - xL;
        for (int32_t j = 0; j < n; ++j) {
            const double s = static_cast<double>(j + 1) / (n + 1);
            const double qDeck = fraction(xS, ((xS / (n + 1)) * (j + 1)) / xS, s);
            SetActDK_Y(i, j, yS + (yD - yS) * std::cos(std::asin(qDeck)));
            // The side runs inward from xS, so the fraction falls from 1 towards 0 and its
            // substitute is 1 - s.
            const double qSide = fraction(d, (d - (d / (n + 1)) * (j + 1)) / d, 1 - s);
            SetActSD_Y(i, j, yS - (yS - yL) * std::sin(std::acos(qSide)));
        }
    }
    for (int32_t i = firstUW; i <= lastUW; ++i) {
        const double depth = std::fabs(UW[i - OffsetUW].get2(NumUW - 1));
        const double f = SD[i].get1(NumSD - 1) - xEnterLeave;
        for (int32_t j = 0; j < n; ++j) {
            const double s = static_cast<double>(j + 1) / (n + 1);
            const double q = fraction(f, (f - (f / (n + 1)) * (j + 1)) / f, 1 - s);
            // Height goes from 0 at the side's lower end to -depth at xEnterLeave: depth 100 and q
            // 0.5 give about -86.6.
            SetActUW_Y(i, j, -depth * std::sin(std::acos(q)));
        }
    }
}
