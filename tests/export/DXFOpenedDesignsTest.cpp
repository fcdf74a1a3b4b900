// A design that File > Open gives is consistent, so the meshing's consistency
// checks never speak on it. Random design 55 (4280 mm, Bezier side) once did:
// near the stern its keel climbs to within 15 mm of the seam and the side
// dipped under the keel point, "BUG BiggestDiscrepancySideXS" 492 times in one
// export. The check stays; the side keeps above the keel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "export/DXF.h"
#include "export/DXFExport.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Clock.h"
#include "support/StampedFreshDesign.h"
#include "support/SeededDesign.h"

namespace {

class DXFOpenedDesigns : public StampedFreshDesign {
protected:
    // The messages of one export of the seed's design as opened, at a slider
    // position of the output window, the deviation measured to the line as the
    // window sets it.
    std::vector<std::string> ExportMessages(uint32_t seed, int32_t slider) {
        Kayak& k = testsupport::SeededDesign(seed);
        services.messages.clear();
        DXF m;
        m.CheckPointToLine = true;
        const DXFExport::Accuracies a = DXFExport::FromSlider(slider);
        m.SetAccuracyProfileXS(a.profile, a.section);
        EXPECT_TRUE(DXFExport::Export(m, k, nullptr).has_value());
        return services.messages;
    }
    static bool AnyBug(const std::vector<std::string>& messages) {
        for (const std::string& m : messages)
            if (m.rfind("BUG ", 0) == 0) return true;
        return false;
    }
};

TEST_F(DXFOpenedDesigns, RandomDesign55ExportsWithoutABugMessage) {
    for (const int32_t slider : {50, 100}) {
        const std::vector<std::string> messages = ExportMessages(55, slider);
        ASSERT_EQ(K().XG->iSideType, 2);
        ASSERT_EQ(K().iLen, 4280);
        EXPECT_FALSE(AnyBug(messages)) << "slider " << slider << ": " << messages.front();
        ASSERT_FALSE(messages.empty());  // the note of the file written
    }
}

TEST_F(DXFOpenedDesigns, NoOpenedDesignShowsABugMessage) {
#ifdef NDEBUG
    constexpr uint32_t kLast = 200;
#else
    constexpr uint32_t kLast = 12;  // the sanitised build within its time limit
#endif
    for (uint32_t seed = 0; seed <= kLast; ++seed) {
        const std::vector<std::string> messages = ExportMessages(seed, 50);
        EXPECT_FALSE(AnyBug(messages)) << "design " << seed << ": " << messages.front();
    }
}

}  // namespace
