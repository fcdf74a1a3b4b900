#pragma once
// The shoelace sums of a submerged part as the cuts of a stored ring take
// them, shared by the sweep's cut and the older one.
#include "analysis/HeelCrossedSums.h"
#include "analysis/HeelSection.h"

namespace HeelSection {

// Shoelace sums over a polygon handed over point by point and closed back to
// its first point: products, cross and coordinate sums in Single, the running
// sums in Double.
struct Shoelace {
    bool any = false;
    float x0 = 0, y0 = 0, xp = 0, yp = 0;
    double S = 0, Mx = 0, My = 0;
    void add(float x, float y) {
        if (!any) {
            any = true;
            x0 = x;
            y0 = y;
        } else {
            edge(xp, yp, x, y);
        }
        xp = x;
        yp = y;
    }
    void edge(float xa, float ya, float xb, float yb) {
        const float p1 = xa * yb;
        const float p2 = xb * ya;
        const float cross = p1 - p2;
        const float sx = xa + xb;
        const float sy = ya + yb;
        S += cross;
        Mx += static_cast<float>(cross * sx);
        My += static_cast<float>(cross * sy);
    }
    Cut result() {
        if (any) edge(xp, yp, x0, y0);
        return CutOfSums(S, Mx, My);
    }
};

}  // namespace HeelSection
