// Bulkhead refinement: one bulkhead at a time where the straight lines between
// bulkheads stray furthest from the profile curves.
#include <cmath>
#include <string>

#include "export/DXF.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

int32_t DXF::jWhereBiggestProfileDelta() {
    const int32_t n = ActDkY.UBound();
    const int32_t nw = ActWaX.UBound();
    double best = -1;
    int32_t station = 0;
    std::string name;
    auto consider = [&](double e, int32_t z, const char* curve) {
        if (e > best) {
            best = e;
            station = z;
            name = curve;
        }
    };
    // On a steep stretch a vertical difference overstates how far the curve
    // lies from the chord; the cosine of the slope's angle scales it back.
    auto slopeFactor = [&](const platform::DoubleArray& a, int32_t i) {
        if (!CheckPointToLine || i <= 0 || i >= n) return 1.0;
        const double s = std::fabs((a[i + 1] - a[i - 1]) / static_cast<double>(ActPreZmm[i + 1] - ActPreZmm[i - 1]));
        return 1.0 / std::sqrt(1.0 + s * s);
    };
    for (int32_t i = 0; i <= n; ++i)
        consider(std::fabs(ActDkY[i] - PreDkY[i]) * slopeFactor(ActDkY, i), ActPreZmm[i], "Deck");
    for (int32_t i = 0; i <= n; ++i) {
        const double dx = ActSmX[i] - PreSmX[i];
        const double dy = ActSmY[i] - PreSmY[i];
        consider(std::sqrt(dx * dx + dy * dy), ActPreZmm[i], "Seam");
    }
    for (int32_t j = 0; j <= nw; ++j)
        consider(std::fabs(ActWaX[j] - PreWaX[j]), ActPreZmm[j + OffsetActPreWa], "Waterline");
    for (int32_t i = 0; i <= n; ++i)
        consider(std::fabs(ActKlY[i] - PreKlY[i]) * slopeFactor(ActKlY, i), ActPreZmm[i], "Keel");
    Discrepancy = best;
    if (ShowMsgBoxes)
        platform::ShowMessage(name + "  BiggestYet: " + platform::Str(best) + "   Position: " + platform::Str(station));
    return station;
}

void DXF::AddEnoughBulkheads() {
    Discrepancy = -1;
    int32_t r = 0;
    while (true) {
        ++r;
        const int32_t p = jWhereBiggestProfileDelta();
        // A station that holds a bulkhead already has a prediction equal to
        // its curve, so it can only win when nothing better is left: stop.
        if (!AddBulkhead(p)) return;
        FillPreDkY();
        FillPreKlY();
        FillPreSmX();
        FillPreSmY();
        FillPreWaX();
        if (Discrepancy < AccuracyProfile || r >= TotalVertexNum - 2) return;
    }
}
