// Keeps the waterline inside the seam line by narrowing the maximum waterline
// width, one pass of all sections per narrowing.
#include <algorithm>
#include <cmath>

#include "model/design/UpToDateManager.h"
#include "model/curves/Birdview.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {

// Each narrowing removes at least 11 mm and stops at the narrowest width, so
// the passes end anyway; the cap only guards against a width that a caller keeps
// changing underneath.
constexpr int32_t kMaxPasses = 200;

struct Overlap {
    double fixable = 0.0;    // deepest overlap a narrower waterline removes (negative), or 0
    double unfixable = 0.0;  // deepest overlap it cannot remove (negative), or 0
    int32_t unfixableStation = 0;
    double unfixableSeam = 0.0;
    double unfixableNarrowest = 0.0;
};

// At a station between entry and exit no waterline width brings the half-width
// below the minimum keel half-width, and off the waterline it is 0 already.
Overlap measure(const XsecGroup& group, const Birdview& bv) {
    Overlap o;
    const int32_t last = std::min<int32_t>(group.iLenCM, static_cast<int32_t>(group.axXS.size()) - 1);
    for (int32_t i = 0; i <= last; ++i) {
        const CrossSection& xs = group.axXS[static_cast<size_t>(i)];
        const double d = xs.rSeamHalfWth - xs.rWatHalfWth;
        if (!(d < 0.0)) continue;
        const bool onWaterline = xs.iPoint >= bv.iEnter && xs.iPoint <= bv.iLeave;
        const double narrowest = onWaterline ? bv.iMinKeelHalf : 0.0;
        if (xs.rSeamHalfWth >= narrowest) {
            if (d < o.fixable) o.fixable = d;
        } else if (d < o.unfixable) {
            o.unfixable = d;
            o.unfixableStation = xs.iPoint;
            o.unfixableSeam = xs.rSeamHalfWth;
            o.unfixableNarrowest = narrowest;
        }
    }
    return o;
}

std::string mm(double value) { return platform::Format(value, "-#0.0"); }

}  // namespace

void Birdview::PreventSeamWaterOverlap() {
    Kayak* design = owner_;
    if (!design) return;
    UpToDateManager& um = *design->UM;
    if (!um.seamWaterOverlapUp2D) {
        sCorrectionNote.clear();
        const int32_t startWidth = iMaxWL_Wth;
        // With no amplitude left the waterline is the minimum keel half-width
        // along its whole length; never narrower than 2 mm.
        const int32_t narrowest = std::max(2 * iMinKeelHalf, DesignLimits::kNarrowestWaterline);
        Overlap o;
        bool stuck = false;
        for (int32_t pass = 1;; ++pass) {
            um.UpdateIfNecessary(DesignResult::allXS);
            o = measure(*design->XG, *this);
            if (o.fixable == 0.0) break;
            if (iMaxWL_Wth <= narrowest || pass >= kMaxPasses) {
                stuck = true;
                break;
            }
            const int32_t by = platform::ToInt32(std::ceil(std::abs(o.fixable))) + 10;
            iMaxWL_Wth = std::max(iMaxWL_Wth - by, narrowest);
            um.ItemChanged(DesignItem::iMaxWL_Wth);
        }
        um.seamWaterOverlapUp2D = true;
        // A narrowing is an automatic correction like the others: the window in
        // front shows it in its title for a few seconds. Only a failure is a box.
        if (iMaxWL_Wth != startWidth)
            sCorrectionNote = "The maximum waterline width was narrowed from " + platform::Str(startWidth) +
                              " mm to " + platform::Str(iMaxWL_Wth) +
                              " mm so that the waterline stays inside the seam line.";
        if (stuck || o.unfixable < 0.0) {
            std::string text = "The waterline could not be kept inside the seam line by narrowing the maximum "
                               "waterline width";
            if (o.unfixable < 0.0)
                text += ": at " + platform::Str(o.unfixableStation) + " mm from the bow the seam half-width (" +
                        mm(o.unfixableSeam) + " mm) is narrower than the narrowest waterline half-width there (" +
                        mm(o.unfixableNarrowest) + " mm, the minimum keel half-width).";
            else
                text += ": the waterline is still " + mm(-o.fixable) + " mm wider than the seam line at a " +
                        platform::Str(iMaxWL_Wth) + " mm waterline width.";
            platform::ShowMessage(text);
        }
    }
    um.seamWaterOverlapUp2D = true;
}
