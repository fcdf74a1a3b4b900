// The vertex search leaves a split interval unmeasured while a bound of its
// distance stays below the furthest found. A bound that is too low, or one
// kept where a measure would have raised a consistency message, would move a
// vertex or lose a message: the bounded search must give the vertices and the
// messages, in order, of the search that measures every split interval at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "export/DXF.h"
#include "export/DXFExport.h"
#include "export/DXFVertexSearch.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"
#include "support/SeededDesign.h"

namespace {

class DXFVertexSearchTest : public FreshDesign {
protected:
    // Seed 0 the generic design, 1 the canoe, others random designs.
    static Kayak& Design(uint32_t seed) { return testsupport::SeededDesign(seed); }

    struct Outcome {
        std::vector<int32_t> deck, side, under;
        int32_t counts[3] = {1, 2, 1};
        std::vector<std::string> messages;
    };

    // The bulkheads and samples of the design at one slider position, then
    // the search.
    Outcome Search(Kayak& k, int32_t slider, bool pointToLine, bool bounded) {
        DXF m;
        m.CheckPointToLine = pointToLine;
        const DXFExport::Accuracies a = DXFExport::FromSlider(slider);
        m.SetAccuracyProfileXS(a.profile, a.section);
        m.FillProfileArrays(k);
        m.AddEnoughBulkheads();
        m.FillXS_Arrays(k);
        m.FillMissingSamples();
        services.messages.clear();
        Outcome o;
        DXFVertexSearch(m, bounded).Run(o.counts);
        o.deck = m.VertexDK.Items();
        o.side = m.VertexSD.Items();
        o.under = m.VertexUW.Items();
        o.messages = services.messages;
        return o;
    }
};

TEST_F(DXFVertexSearchTest, BoundedSearchGivesTheVerticesAndMessagesOfTheFullSearch) {
#ifdef NDEBUG
    const uint32_t seeds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
#else
    const uint32_t seeds[] = {0, 7, 9};  // the sanitised build within its time limit
#endif
    auto compare = [&](Kayak& k, const std::string& design) {
        int32_t withMessages = 0;
        for (const bool pointToLine : {true, false})
            for (const int32_t slider : {100, 40}) {
                SCOPED_TRACE(design + " slider " + std::to_string(slider) +
                             (pointToLine ? " to the line" : " vertically"));
                const Outcome full = Search(k, slider, pointToLine, false);
                const Outcome bounded = Search(k, slider, pointToLine, true);
                EXPECT_EQ(bounded.deck, full.deck);
                EXPECT_EQ(bounded.side, full.side);
                EXPECT_EQ(bounded.under, full.under);
                for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(bounded.counts[p], full.counts[p]) << p;
                EXPECT_EQ(bounded.messages, full.messages);
                EXPECT_GT(full.deck.size() + full.side.size() + full.under.size(), 3u);
                if (!full.messages.empty()) ++withMessages;
            }
        return withMessages;
    };
    for (uint32_t seed : seeds) compare(Design(seed), "design " + std::to_string(seed));
    // The consistency checks speak where a waterline lies outside its seam,
    // which opening a design never leaves: random design 2 as made, before
    // opening narrows its waterline from 925 to 547 mm, has such stations, so
    // the messages are compared too.
    App::Get().Open();
    randomdesign::Make(K(), 2);
    randomdesign::BringUpToDate(K());
    EXPECT_GT(compare(K(), "design 2 as made"), 0);
}

}  // namespace
