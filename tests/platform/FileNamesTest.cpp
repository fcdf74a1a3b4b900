// Names from outside text: nothing that could leave the folder survives the
// cleaning, and a taken name is never handed out again.
#include "platform/FileNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace {

using platform::FileNames::CleanPart;
using platform::FileNames::Unused;

// Every dot stays, leading ones too: the writer's stamp or prefix always
// stands before the part, so a dot hides no file and "." or ".." names no
// folder; before, they went and ".." gave the name of a design with none.
TEST(FileNames, CleanPartKeepsTheNameInItsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"Sea Touring Kayak", "Sea Touring Kayak"},  // spaces stay
        {"a/../b", "a..b"},
        {"..\\..\\x", "....x"},
        {"...hidden", "...hidden"},
        {".Boat.v2", ".Boat.v2"},
        {"..", ".."},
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

// Separators made "_": the name keeps its length and still names nothing
// outside its folder; control characters go as before, dots stay.
TEST(FileNames, CleanPartCanReplaceSeparators) {
    using platform::FileNames::Separators;
    const std::pair<std::string, std::string> cases[] = {
        {"Sea/Kayak", "Sea_Kayak"},
        {"Sea\\Kayak", "Sea_Kayak"},
        {"a/../b", "a_.._b"},
        {"../x", ".._x"},
        {"/.hidden", "_.hidden"},
        {".Boat.v2", ".Boat.v2"},
        {"..", ".."},
        {"tab\t/\nnew", "tab_new"},
        {"/", "_"},
    };
    auto underscored = [](const std::string& name) {
        return CleanPart(name, platform::FileNames::kPartMax, Separators::Underscore);
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(underscored(in), out) << in;
    EXPECT_EQ(underscored(std::string(300, '/')), std::string(platform::FileNames::kPartMax, '_'));
    // Dropping stays the default, for the writers whose names take nothing in place of a separator.
    EXPECT_EQ(CleanPart("Sea/Kayak"), "SeaKayak");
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

// Another copy of the program takes the chosen name while this one writes: the
// name is chosen again and the text, which names its own file, written anew.
TEST(FileNames, WriteNewTakesTheNextNameWhenTheChosenOneIsTakenMeanwhile) {
    platformtest::TempFolder temp;
    int writes = 0;
    const platform::Path written = platform::FileNames::WriteNew(
        [&] { return platform::FileNames::Untaken(temp.Path(), "report", ".txt"); },
        [&](platform::TextOutput& out) {
            if (++writes == 1) platformtest::WriteBytes(out.Target(), "the other copy's\n");
            out.WriteLine("File Name: " + out.Target().filename().string());
        });
    EXPECT_EQ(written, temp / "report-2.txt");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(platformtest::ReadBytes(temp / "report.txt"), "the other copy's\n");
    EXPECT_EQ(platformtest::ReadBytes(temp / "report-2.txt"), "File Name: report-2.txt\n");
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"report-2.txt", "report.txt"}));
    // A link to nothing holds its name as well.
    std::filesystem::create_symlink(temp / "gone", temp / "link.txt");
    EXPECT_TRUE(platform::FileNames::Taken(temp / "link.txt"));
    EXPECT_EQ(platform::FileNames::Untaken(temp.Path(), "link", ".txt"), temp / "link-2.txt");
}

// A naming rule that never moves on does not make the writer loop for ever.
TEST(FileNames, WriteNewGivesUpOnANameThatStaysTaken) {
    platformtest::TempFolder temp;
    platformtest::WriteBytes(temp / "stuck", "kept\n");
    int tries = 0;
    EXPECT_THROW(platform::FileNames::WriteNew([&] { ++tries; return temp / "stuck"; },
                                               [](platform::TextOutput& out) { out.WriteLine("x"); }),
                 platform::NameTaken);
    EXPECT_EQ(tries, platform::FileNames::kWriteAttempts);
    EXPECT_EQ(platformtest::ReadBytes(temp / "stuck"), "kept\n");
}

}  // namespace
