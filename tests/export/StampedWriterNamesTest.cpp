// The design's name in every stamped writer's file name. Before, the grid,
// print, particulars, stability and hull-DXF writers dropped a name's leading
// dots, though their stamp or prefix always stands first: ".Boat.v2" lost its
// dot, and ".." gave the file name of a design with no name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "StampedWriters.h"

namespace {

namespace fs = std::filesystem;

using StampedWriterNames = exporttest::StampedWritersTest;
using exporttest::Writer;

std::set<fs::path> everythingIn(const fs::path& root) {
    std::set<fs::path> all;
    for (const auto& e : fs::recursive_directory_iterator(root)) all.insert(e.path());
    return all;
}

TEST_F(StampedWriterNames, EveryDotOfTheNameStaysBehindTheStampOrPrefix) {
    // The clock stands at 5 March 2008 14:07:33; each writer's own cut and tag.
    const std::map<std::string, std::map<std::string, std::string>> expected = {
        {".Boat.v2",
         {{"grid", "080305_1407.Boat.v2_DEFA"},
          {"print sections", "0803051407.Boat.v2_xsSTPF"},
          {"DXF of the hull", "080305_1407DXF_.Boat.v2.dxf"},
          {"particulars", "080305_1407p_.Boat.v2"},
          {"stability", "080305_140733.Boat.v2_Stbl"}}},
        {"..",
         {{"grid", "080305_1407.._DEFA"},
          {"print sections", "0803051407.._xsSTPF"},
          {"DXF of the hull", "080305_1407DXF_...dxf"},
          {"particulars", "080305_1407p_.."},
          {"stability", "080305_140733.._Stbl"}}},
        // Separators still go (or become "_"), so the dots name no folder.
        {"../..",
         {{"grid", "080305_1407.._.._DEFA"},
          {"print sections", "0803051407.._.._xsSTPF"},
          {"DXF of the hull", "080305_1407DXF_.._...dxf"},
          {"particulars", "080305_1407p_...."},
          {"stability", "080305_140733...._Stbl"}}},
    };
    for (const auto& [design, names] : expected) {
        K().sName = design;
        for (const Writer& w : Writers()) {
            if (!w.namesTheDesign) continue;
            const std::string why = design + ", " + w.name;
            ASSERT_EQ(names.count(w.name), 1u) << why;
            const fs::path folder = Folder() / w.folder;
            fs::remove_all(folder);
            const std::set<fs::path> before = everythingIn(Folder());
            const std::optional<platform::Path> written = w.write();
            ASSERT_TRUE(written) << why << ": " << (services.messages.empty() ? "" : services.messages.back());
            EXPECT_EQ(*written, folder / names.at(w.name)) << why;
            // The one file it wrote, in its own folder, and nothing elsewhere.
            std::set<fs::path> made;
            for (const fs::path& p : everythingIn(Folder()))
                if (!before.count(p)) made.insert(p);
            EXPECT_EQ(made, (std::set<fs::path>{folder, folder / names.at(w.name)})) << why;
            EXPECT_TRUE(fs::is_regular_file(folder / names.at(w.name))) << why;
        }
    }
}

}  // namespace
