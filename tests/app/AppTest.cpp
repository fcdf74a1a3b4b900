// Opening a design file as File > Open does: what the person is told.
#include "app/App.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/design/Kayak.h"
#include "support/FreshDesign.h"

namespace {

class AppTest : public FreshDesign {};

// The entries of a batch's box: texts between blank lines.
std::vector<std::string> Entries(const std::string& box) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t end; (end = box.find("\r\r", start)) != std::string::npos; start = end + 2)
        entries.push_back(box.substr(start, end - start));
    entries.push_back(box.substr(start));
    return entries;
}

// Before: one open showed the same warning in several boxes, the section warning
// when the file was read and again at each narrowing of the waterline.
TEST_F(AppTest, OneOpenShowsEachDistinctWarningOnceInOneBox) {
    // The generic design with five values changed each time: a waterline wider
    // than the seam, which the open narrows, over sections whose bottom cannot
    // be made at every width tried.
    struct Case {
        const char* why;
        std::function<void(Kayak&)> change;
        std::vector<std::string> starts;  // of the box's entries, in order
    } cases[] = {
        {"the section warning at the read and at each narrowing",
         [](Kayak& k) {
             k.CA->iMaxArea = 1000;
             k.CA->iAs = 1;
             k.BV->iMaxWL_Wth = 653;
             k.BV->iWs = 1;
             k.SV->iDft = 500;
         },
         {"Problem Bottom 3: type 4"}},
        {"a section warning and a narrowing that fails",
         [](Kayak& k) {
             k.CA->iAs = 1;
             k.BV->iPb = 1;
             k.BV->iMaxWL_Wth = 633;
             k.SV->iDft = 500;
             k.SV->iRs = 500;
         },
         {"Problem Bottom 3: type 4", "The waterline could not be kept inside the seam line"}},
    };
    for (const Case& c : cases) {
        App::Get().Open();
        c.change(K());
        const int32_t width = K().BV->iMaxWL_Wth;
        K().RedundantUpdate();
        const auto file = Folder() / "five changes";
        ASSERT_TRUE(K().SaveKayakPro(file)) << c.why;
        App::Get().Open();
        services.messages.clear();

        ASSERT_TRUE(App::Get().OpenDesignFile(file)) << c.why;
        EXPECT_LT(K().BV->iMaxWL_Wth, width) << c.why << ": the narrowing ran";
        ASSERT_EQ(services.messages.size(), 1u) << c.why << ": one box for the whole open";
        const std::vector<std::string> entries = Entries(services.messages[0]);
        ASSERT_EQ(entries.size(), c.starts.size()) << c.why << ": " << services.messages[0];
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].rfind(c.starts[i], 0), 0u) << c.why << ": " << entries[i];
    }
}

}  // namespace
