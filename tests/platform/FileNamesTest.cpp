// Names from outside text: nothing that could leave the folder survives the
// cleaning, and a taken name is never handed out again.
#include "platform/FileNames.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Files.h"

namespace {

using platform::FileNames::CleanPart;
using platform::FileNames::Unused;

TEST(FileNames, CleanPartKeepsTheNameInItsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"Sea Touring Kayak", "Sea Touring Kayak"},  // spaces stay
        {"a/../b", "a..b"},
        {"..\\..\\x", "x"},
        {"...hidden", "hidden"},
        {"tab\there\nnew", "tabherenew"},
        {"", ""},
        {"/", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CleanPart(in), out) << in;
    // Bounded, and never cut inside a UTF-8 character.
    std::string longName(99, 'a');
    longName += "\xC3\xA9\xC3\xA9";  // two two-byte characters straddling the limit
    const std::string cut = CleanPart(longName);
    EXPECT_EQ(cut.size(), 99u);
    EXPECT_EQ(CleanPart(std::string(300, 'b')).size(), platform::FileNames::kPartMax);
}

TEST(FileNames, UnusedCountsOnFromTwo) {
    std::set<std::string> taken;
    auto exists = [&taken](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(Unused("report", exists), "report");
    taken = {"report"};
    EXPECT_EQ(Unused("report", exists), "report-2");
    taken = {"report", "report-2", "report-3"};
    EXPECT_EQ(Unused("report", exists), "report-4");
    EXPECT_THROW(Unused("report", [](const std::string&) { return true; }), platform::FileError);
}

}  // namespace
