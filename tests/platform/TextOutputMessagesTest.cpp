// What a failed save says must be what happened, naming the file as the system
// reaches it, and a failure must leave no temporary behind, wherever it is.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;

std::string closeFailure(TextOutput& out) {
    try {
        out.Close();
    } catch (const FileError& e) {
        return e.what();
    }
    return "saved";
}

// Before: the temporary stayed in the folder under its new name, and the
// message said "Could not replace ...: No such file or directory"; and a
// folder moved once the name was reserved kept the empty reservation.
TEST(TextOutputMessages, AFolderMovedDuringTheSaveIsNamedAndKeepsNothingOfIt) {
    using Step = FileMoves::Step;
    const struct {
        const char* why;
        Step step;  // where the folder is moved (None: before Close)
        bool fat;   // no no-replace rename, no hard links
        TextOutput::Existing existing;
    } cases[] = {
        {"while written", Step::None, false, TextOutput::Existing::Keep},
        {"while written, replacing", Step::None, false, TextOutput::Existing::Replace},
        {"before the move", Step::BeforeMove, false, TextOutput::Existing::Keep},
        {"before the move, replacing", Step::BeforeMove, false, TextOutput::Existing::Replace},
        {"before the reservation", Step::BeforeMove, true, TextOutput::Existing::Keep},
        {"once the name is reserved", Step::AfterReservation, true, TextOutput::Existing::Keep},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const Path folder = temp / "designs", moved = temp / "designs, moved";
        ASSERT_TRUE(Files::CreateFolder(folder));
        const Path target = folder / "design.kyk";
        const bool replacing = c.existing == TextOutput::Existing::Replace;
        if (replacing) WriteBytes(target, "old\n");
        const platformtest::ForcedAnswers forced(c.fat ? platformtest::kFatAnswers : FileMoves::Answers{});
        auto move = [&] { std::filesystem::rename(folder, moved); };
        FileMoves::AtStep(c.step, move);
        TextOutput out(target, c.existing);
        out.WriteLine("new");
        if (c.step == Step::None) move();
        EXPECT_EQ(closeFailure(out), "Could not save the file " + target.string() + ": its folder " +
                                         folder.string() + " was moved or removed while the file was written")
            << c.why;
        FileMoves::AtStep(Step::None, {});
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(moved)) left.push_back(e.path().filename());
        EXPECT_EQ(left, replacing ? std::vector<std::string>{"design.kyk"} : std::vector<std::string>{})
            << c.why << ": nothing of the save in the folder where it was made";
        if (replacing) {
            EXPECT_EQ(ReadBytes(moved / "design.kyk"), "old\n") << c.why;
        }
    }
}

// Before: a move to a new name that failed said "Could not replace".
TEST(TextOutputMessages, AFailedMoveSaysSaveForANewNameAndReplaceForAnOldOne) {
    {
        TempFolder temp;
        const Path target = temp / "grid.txt";
        const platformtest::ForcedAnswers forced({EACCES, 0, 0, 0});
        TextOutput out(target);
        out.WriteLine("x");
        EXPECT_EQ(closeFailure(out), "Could not save the file " + target.string() + ": Permission denied");
        EXPECT_TRUE(temp.Entries().empty());
    }
    {
        TempFolder temp;
        const Path target = temp / "taken";
        ASSERT_TRUE(Files::CreateFolder(target / "inside"));
        TextOutput out(target, TextOutput::Existing::Replace);
        out.WriteLine("x");
        EXPECT_EQ(closeFailure(out), "Could not replace the file " + target.string() + ": Is a directory");
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"taken"});
    }
}

// Before: a loop of links at a name found free counted as a name another writer
// took, so the save asked whether to replace it and only then failed.
TEST(TextOutputMessages, ALoopOfLinksIsAnErrorBeforeAnyQuestion) {
    TempFolder temp;
    const Path a = temp / "a.kyk", b = temp / "b.kyk";
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink(a, b);
    for (const auto existing : {TextOutput::Existing::Keep, TextOutput::Existing::Replace}) {
        try {
            TextOutput out(a, existing);
            ADD_FAILURE() << "a loop of links must be refused";
        } catch (const NameTaken& e) {
            ADD_FAILURE() << "a loop is no name another writer took: " << e.what();
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write the file " + a.string() + ": too many levels of links");
        }
    }
    // A link to a file is taken, as before.
    WriteBytes(temp / "real.kyk", "kept\n");
    std::filesystem::create_symlink(temp / "real.kyk", temp / "c.kyk");
    EXPECT_THROW(TextOutput(temp / "c.kyk"), NameTaken);
}

// Before: a file reached through "../OTHER/real.kyk" was named with the "..".
TEST(TextOutputMessages, AFileReachedThroughALinkIsNamedByItsResolvedPath) {
    TempFolder temp;
    const Path mine = temp / "mine", other = temp / "OTHER";
    ASSERT_TRUE(Files::CreateFolder(mine) && Files::CreateFolder(other / "real.kyk" / "inside"));
    std::filesystem::create_symlink("../OTHER/real.kyk", mine / "design.kyk");
    const Path real = std::filesystem::canonical(other) / "real.kyk";
    TextOutput out(mine / "design.kyk", TextOutput::Existing::Replace);
    EXPECT_EQ(out.RealTarget(), real);
    out.WriteLine("x");
    // The real file is a folder: the failure names where it is.
    EXPECT_EQ(closeFailure(out), "Could not replace the file " + real.string() + ": Is a directory");
    // An ordinary path is named as given.
    TextOutput plain(mine / ".." / "plain.txt");
    EXPECT_EQ(plain.RealTarget(), mine / ".." / "plain.txt");
}

// Before: a save through a link to nothing named the missing file as
// ".../StrakeonDesigns/../../synced/Gone".
TEST(TextOutputMessages, ALinkToNothingNamesTheMissingFileWithItsDotsResolved) {
    TempFolder temp;
    const Path designs = temp / "Strakeon" / "StrakeonDesigns";
    ASSERT_TRUE(Files::CreateFolder(designs) && Files::CreateFolder(temp / "synced"));
    std::filesystem::create_symlink("../../synced/Gone", designs / "Gone");
    const Path gone = std::filesystem::canonical(temp / "synced") / "Gone";
    for (const auto existing : {TextOutput::Existing::Replace, TextOutput::Existing::Keep}) {
        try {
            TextOutput out(designs / "Gone", existing);
            ADD_FAILURE() << "a link to nothing must be refused";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write the file " + (designs / "Gone").string() +
                                                 ": the link points to nothing (" + gone.string() +
                                                 " does not exist)");
        }
    }
}

}  // namespace
}  // namespace platform
