// Section sampling: the deck, side and underwater outline of the design's
// cross-sections at TotalVertexNum half-breadths of every bulkhead.
#include <cmath>
#include <optional>

#include "export/DXF.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/MessageBatch.h"

namespace {

constexpr double kMissing = -99999;

// The section of the bulkhead at z, or the two sections on either side of it
// with the weight of the upper one.
struct Between {
    const CrossSection* lower = nullptr;
    const CrossSection* upper = nullptr;  // none: the lower one stands alone
    double f = 0.0;
};

Between SectionsAt(const XsecGroup& group, int32_t z) {
    const int32_t k = z / 10;
    Between at;
    at.lower = &group.axXS.at(static_cast<size_t>(k));
    if (z % 10 == 0) return at;
    // Past the last station (a length that is no whole number of centimetres)
    // there is no upper section: the last one stands alone.
    if (k + 1 > group.iLenCM || static_cast<size_t>(k + 1) >= group.axXS.size()) return at;
    at.upper = &group.axXS.at(static_cast<size_t>(k + 1));
    at.f = static_cast<double>(z - 10 * k) * 0.1;
    return at;
}

// The outline height at half-breadth x of one bulkhead: the section's, or
// the two sections' weighed by the distance. A point only one of them has
// takes that one's height. Each section's outline is built once for all the
// samples of the bulkhead.
class BulkheadOutline {
public:
    explicit BulkheadOutline(const Between& at) : at_(at), lower_(*at.lower) {
        if (at.upper) upper_.emplace(*at.upper);
    }
    double Deck(double x) { return Blend(lower_.DeckY_X(x), upper_ ? upper_->DeckY_X(x) : 0.0); }
    double Side(double x) { return Blend(lower_.SideY_X(x), upper_ ? upper_->SideY_X(x) : 0.0); }
    double Hull(double x) { return Blend(lower_.HullY_X(x), upper_ ? upper_->HullY_X(x) : 0.0); }

private:
    double Blend(double y1, double y2) const {
        if (!at_.upper) return y1;
        if (y1 == kMissing) y1 = y2;
        if (y2 == kMissing) y2 = y1;
        return y1 + (y2 - y1) * at_.f;
    }
    Between at_;
    CrossSection::OutlineSolver lower_;
    std::optional<CrossSection::OutlineSolver> upper_;
};

}  // namespace

void DXF::DimensionXS_Arrays() {
    XSActDK.Redim(-1);
    XSActSD.Redim(-1);
    XSActUW.Redim(-1);
    XSActDK.Redim(TotBulk * TotalVertexNum - 1);
    XSActSD.Redim(TotBulk * TotalVertexNum - 1);
    XSActUW.Redim(TotUW * TotalVertexNum - 1);
}

void DXF::SetActDK_Y(int32_t b, int32_t j, double y) {
    try {
        XSActDK[b * TotalVertexNum + j] = y;
    } catch (...) {
        platform::ShowMessage("Exception:DXF:SetActDK_Y");
    }
}

void DXF::SetActSD_Y(int32_t b, int32_t j, double y) {
    try {
        XSActSD[b * TotalVertexNum + j] = y;
    } catch (...) {
        platform::ShowMessage("Exception:DXF:SetActSD_Y");
    }
}

void DXF::SetActUW_Y(int32_t b, int32_t j, double y) {
    if (b < OffsetUW || b >= OffsetUW + TotUW) return;
    try {
        XSActUW[(b - OffsetUW) * TotalVertexNum + j] = y;
    } catch (...) {
        platform::ShowMessage("Exception:DXF:SetActUW_Y");
    }
}

double DXF::GetActDK_Y(int32_t b, int32_t j) const { return XSActDK[b * TotalVertexNum + j]; }

double DXF::GetActSD_Y(int32_t b, int32_t j) const { return XSActSD[b * TotalVertexNum + j]; }

double DXF::GetActUW_Y(int32_t b, int32_t j) const {
    if (b < OffsetUW) {
        platform::ShowMessage("Error:GetActUW_Y at bow");
        return kMissing;
    }
    if (b >= OffsetUW + TotUW) {
        platform::ShowMessage("Error:GetActUW_Y at stern");
        return kMissing;
    }
    return XSActUW[(b - OffsetUW) * TotalVertexNum + j];
}

void DXF::FillXS_Arrays(const Kayak& design) {
    DimensionXS_Arrays();
    const XsecGroup& group = *design.XG;
    const int32_t n = TotalVertexNum;
    if (n <= 0) return;
    const double xk = static_cast<double>(xEnterLeave);
    // Bulkhead by bulkhead, one outline for its three rows: each of the
    // outline's curves answers only its own row's samples, in their order.
    for (int32_t b = 0; b < TotBulk; ++b) {
        BulkheadOutline outline(SectionsAt(group, GetBZ(b)));
        const double xs = GetSD_ValueX(b, 0);
        const double xe = GetSD_ValueX(b, NumSD - 1);
        double* deck = XSActDK.Items().data() + size_t(b) * size_t(n);
        const double sd = xs / (n + 1);
        for (int32_t j = 0; j < n; ++j) deck[j] = outline.Deck(sd * j + sd);
        double* side = XSActSD.Items().data() + size_t(b) * size_t(n);
        const double ss = (xs - xe) / (n + 1);
        for (int32_t j = 0; j < n; ++j) side[j] = outline.Side(xs - (ss * j + ss));
        if (b < OffsetUW || b >= OffsetUW + TotUW) continue;
        double* under = XSActUW.Items().data() + size_t(b - OffsetUW) * size_t(n);
        const double su = (xe - xk) / (n + 1);
        for (int32_t j = 0; j < n; ++j) under[j] = outline.Hull(xe - (su * j + su));
        const double a = under[0];
        const double c = under[n - 1];
        // A flat row would give the vertex search no direction; a row that is
        // missing altogether is left for FillMissingSamples, not ramped.
        if (n > 1 && a != kMissing && std::fabs(a - c) < 0.001)
            for (int32_t j = 0; j < n; ++j) under[j] = a + (0.01 / (n - 1)) * ((n - 1) - j);
    }
}
