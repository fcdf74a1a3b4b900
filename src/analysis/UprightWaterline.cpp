/*
 * Finds the level at which the upright hull carries a test weight, and derives figures and
 * stations for showing it. The weight search tries a shortcut for the design weight first, then
 * looks the volume up in a table and interpolates between two rows. The centroid calculation clips
 * slice polygons at a given waterline and weights their heights by area. No state is kept between
 * calls.
 */
#include "analysis/UprightWaterline.h"

#include <algorithm>
#include <cmath>

#include "analysis/StabilitySweep.h"
#include "model/arrays/TwoIntArray.h"
#include "model/group/PolyKayak.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace UprightWaterline {

bool PolygonsHoldDesignWeight(const TwoIntArray& table, double designDisplacement) {
    // Rows count from 1 and the first one at level 0 decides: 85200 in the table and a design
    // weight of 84900 both round to 85 and agree.
    for (int32_t r = 1; r <= table.uBound(); ++r)
        if (table.get1(r) == 0)
            return platform::RoundToInt32(table.get2(r) * 0.001) == platform::RoundToInt32(designDisplacement * 0.001);
    return true;
}

Found GetFlatWaterlineForWeight(const TwoIntArray& table, int32_t testWt, double designDisplacement) {
    Found f;
    if (testWt == platform::RoundToInt32(designDisplacement * 0.001) &&
        PolygonsHoldDesignWeight(table, designDisplacement)) {
        f.found = true;
        f.readout.assign(1, '0');  // the design weight: no search, no fraction
        return f;
    }
    // Widened because a weight above 2147483 kg no longer fits 32 bits in grams; it then skips the
    // lookup and ends as not found.
    const int64_t target64 = static_cast<int64_t>(testWt) * 1000;
    int32_t below = 0, above = 0;
    const int32_t outcome =
        target64 > INT32_MAX ? 1 : table.findUnsorted(2, true, static_cast<int32_t>(target64), below, above);
    if (outcome == 0) {
        f.allWaterline = table.get1(below);
    } else if (outcome == 2) {
        const double Wb = table.get1(below), Vb = table.get2(below);
        const double Wa = table.get1(above), Va = table.get2(above);
        // Rows (-10, 80000) and (0, 90000) with a target of 85000 give -10 + 10 * 5000 / 10000 =
        // -5 mm.
        f.allWaterline = Wb + (Wa - Wb) * (static_cast<double>(target64) - Vb) / (Va - Vb);
    } else {
        platform::ShowMessage(kNotFound);
        f.allWaterline = StabilitySweep::kNoWaterline;
        return f;
    }
    f.found = true;
    f.readout = platform::Format(f.allWaterline * 0.1, "-###,###.00");
    return f;
}

double CentroidY_Flat(const PolyKayak& polys, double W) {
    double T = 0, M = 0;
    std::vector<float> px, py;  // the working polygon, one for all slices
    const int32_t N = StabilitySweep::LastSlice(polys);
    for (int32_t i = 1; i <= N; ++i) {
        const PolyXS& slice = polys.axPoly[static_cast<size_t>(i)];
        if (!slice.iFlat) continue;
        const std::vector<int32_t>& X = slice.iFlat->ai1.Items();
        const std::vector<int32_t>& Y = slice.iFlat->ai2.Items();
        const int32_t u = static_cast<int32_t>(X.size()) - 1;
        px.clear();
        py.clear();
        // Passing this test also means the search below ends with j at 1 or more, so j - 1 is a
        // valid index.
        if (u < 0 || !(Y[0] < W)) continue;  // bottom at or above the waterline
        if (W < Y[static_cast<size_t>(u)]) {
            size_t j = 0;
            while (Y[j] < W) ++j;
            const size_t m = j - 1;
            const double xw = X[m] + static_cast<double>(X[j] - X[m]) * (W - Y[m]) / (Y[j] - Y[m]);
            for (size_t k = 0; k <= m; ++k) {
                px.push_back(static_cast<float>(X[k]));
                py.push_back(static_cast<float>(Y[k]));
            }
            px.push_back(static_cast<float>(xw));
            py.push_back(static_cast<float>(W));
        } else {
            for (int32_t k = 0; k <= u; ++k) {
                px.push_back(static_cast<float>(X[static_cast<size_t>(k)]));
                py.push_back(static_cast<float>(Y[static_cast<size_t>(k)]));
            }
        }
        // Leads the outline to x = 0 at height W and back to its first point, since the edge sum
        // needs a closed polygon.
        px.push_back(0.0f);
        py.push_back(static_cast<float>(W));
        px.push_back(px.front());
        py.push_back(py.front());
        double S = 0, Q = 0;
        for (size_t k = 0; k + 1 < px.size(); ++k) {
            // S becomes twice the signed area. The triangle (0,-10), (10,0), (0,0) gives S = 100
            // and Q = -1000, hence A = 50 and C = -3.33.
            const float p = px[k] * py[k + 1] - px[k + 1] * py[k];
            S += p;
            Q += p * static_cast<double>(py[k] + py[k + 1]);
        }
        // A slice without area would divide by zero in C.
        if (S == 0) continue;
        const double A = S / 2;
        const double C = Q / (6 * A);
        T += A;
        M += A * C;
    }
    return T != 0 ? M / T : 0.0;
}

int32_t TestWeightCap(double totalDisplacementKG) {
    if (!(totalDisplacementKG > 0)) return 0;
    // A total of 123 kg gives 110.7 and then 110.
    return platform::ToInt32(0.9 * totalDisplacementKG) / 10 * 10;
}

std::vector<int32_t> DrawnStations(int32_t start, int32_t interval, int32_t stop, int32_t lengthMM,
                                   int32_t polyNum) {
    std::vector<int32_t> out;
    if (static_cast<int64_t>(stop) * 10 == lengthMM) --stop;
    // A length that is no whole number of centimetres lets the stop pass the
    // last polygon.
    stop = std::min(stop, polyNum);
    // A step of 0 or less would keep the loop from reaching the stop.
    if (interval <= 0) interval = 1;
    // The 64-bit counter cannot wrap when the last step passes the 32-bit range.
    for (int64_t s = start; s <= stop; s += interval)
        if (s >= 1) out.push_back(static_cast<int32_t>(s));
    return out;
}

}  // namespace UprightWaterline
