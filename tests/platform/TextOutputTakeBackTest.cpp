// A new name whose folder was moved, or told removed, during the save is taken
// back; a file the person put at that name meanwhile must survive it, and the
// failure must say what it left and where.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/FileMoves.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/RecordingServices.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;
using Step = FileMoves::Step;

// What the save saw after its move.
enum class Verdict {
    Moved,    // the folder renamed just after the move
    Removed,  // the folder's place fails to look at and its descriptor answers stale twice (with /proc)
};

// Where a file of the person's is put at the name, as `mv -f` puts it.
enum class Put {
    None,
    AsTakenBack,            // the take-back's name moved aside and looked at, not yet removed
    BeforeTakeBack,         // over the file written, before the take-back
    BeforeAndAsTakenBack,   // that, and a second one as the first is looked at aside
};

struct TakeBackCase {
    const char* why;
    Verdict verdict;
    Put put;
    FileMoves::Answers forced;  // from the verdict on
    bool fat;                   // forced from the start: the folder moved once the name is reserved
    bool withoutProc;
    // The message thrown ("$F" the target, "$D" its folder, "$M" the folder
    // moved, "$X" kNoMove) and what the folder, wherever it is, holds then.
    const char* thrown;
    std::vector<std::string> left;
};

constexpr const char* kMovedAway =
    "Could not save the file $F: its folder $D was moved or removed while the file was written";
constexpr const char* kRemovedAfter =
    "Could not save the file $F: its folder $D was removed meanwhile, with the file in it.";
constexpr const char* kNoMove =
    "The file could not be taken back from it (its file system has no move that never replaces): ";

// Before: the take-back looked at the name and then removed it, so a file put
// there between the two was removed instead, with "Any earlier file of that
// name is unchanged." after the failure.
const TakeBackCase kCases[] = {
    {"the move's take-back, a file put at the name as it goes", Verdict::Moved, Put::AsTakenBack, {}, false, false,
     kMovedAway, {"design.kyk: person's 1\n"}},
    {"the removal's take-back, the same", Verdict::Removed, Put::AsTakenBack, {}, false, false, kRemovedAfter,
     {"design.kyk: person's 1\n"}},
    {"the move's take-back, a file put over the one written first", Verdict::Moved, Put::BeforeTakeBack, {}, false,
     false, kMovedAway, {"design.kyk: person's 1\n"}},
    {"the removal's take-back, the same", Verdict::Removed, Put::BeforeTakeBack, {}, false, false, kRemovedAfter,
     {"design.kyk: person's 1\n"}},
    // The person's file cannot go back to a name taken again: it is named where it is.
    {"the move's take-back, the name taken again while the file put there first is aside", Verdict::Moved,
     Put::BeforeAndAsTakenBack, {}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile could "
     "not be put back: it is at $M/design.kyk (moved aside).",
     {"design.kyk: person's 2\n", "design.kyk (moved aside): person's 1\n"}},
    {"the removal's take-back, the same", Verdict::Removed, Put::BeforeAndAsTakenBack, {}, false, false,
     "Could not save the file $F: its folder $D seemed removed meanwhile. Another item put at its name meanwhile "
     "could not be put back: it is in it as design.kyk (moved aside), wherever it is now.",
     {"design.kyk: person's 2\n", "design.kyk (moved aside): person's 1\n"}},
    // Without a move that never replaces, the name stays as it is, and is told.
    {"the move's take-back without the no-replace rename", Verdict::Moved, Put::None, {.renameNoReplace = EINVAL},
     false, false, "Could not save the file $F: its folder $D was moved meanwhile. $Xit is at $M/design.kyk.",
     {"design.kyk: new\n"}},
    {"the same, without links either, the folder moved once the name is reserved", Verdict::Moved, Put::None,
     platformtest::kFatAnswers, true, false,
     "Could not save the file $F: its folder $D was moved meanwhile. $Xit is at $M/design.kyk.",
     {"design.kyk: new\n"}},
    {"the same without /proc", Verdict::Moved, Put::None, {.renameNoReplace = ENOSYS}, false, true,
     "Could not save the file $F: its folder $D was moved meanwhile. $Xit is in it as design.kyk, wherever it is "
     "now.",
     {"design.kyk: new\n"}},
    {"the removal's take-back without the no-replace rename", Verdict::Removed, Put::None,
     {.renameNoReplace = EOPNOTSUPP}, false, false,
     "Could not save the file $F: its folder $D seemed removed meanwhile. $Xit is in it as design.kyk, wherever it "
     "is now.",
     {"design.kyk: new\n"}},
    {"the move aside fails", Verdict::Moved, Put::None, {.renameNoReplace = EIO}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. The file could not be taken back from it "
     "(Input/output error): it is at $M/design.kyk.",
     {"design.kyk: new\n"}},
    // Nothing in the way: the file written goes, and nothing of the save stays.
    {"the move's take-back", Verdict::Moved, Put::None, {}, false, false, kMovedAway, {}},
    {"the removal's take-back", Verdict::Removed, Put::None, {}, false, false, kRemovedAfter, {}},
};

std::string filledIn(std::string text, const Path& target, const Path& moved) {
    for (const auto& [mark, with] : {std::pair<const char*, std::string>{"$X", kNoMove}, {"$F", target.string()},
                                     {"$D", target.parent_path().string()}, {"$M", moved.string()}})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, 2, with);
    return text;
}

// Runs the case's save and hands back its end: the message thrown, any told,
// and what the folder holds (sorted, hidden names too).
std::string saveEnd(const TakeBackCase& c, const Path& root) {
    const Path folder = root / "designs", moved = root / "designs, moved", target = folder / "design.kyk";
    if (!Files::CreateFolder(folder)) return "no folder";
    const bool movedAway = c.verdict == Verdict::Moved;
    const Path now = movedAway ? moved : folder;
    int persons = 0;
    const auto putPersons = [&] {
        const Path made = root / "person's";
        WriteBytes(made, "person's " + std::to_string(++persons) + "\n");
        std::filesystem::rename(made, now / "design.kyk");
    };
    const auto verdict = [&] {
        // From here on the calls answer as the case asks (as FAT answers them all along).
        FileMoves::Answers answers = c.forced;
        if (!movedAway) {
            answers.statOpened = ESTALE;
            answers.statPlace = EIO;
            answers.statOpenedLooks = 2;
        }
        FileMoves::ForceAnswers(answers);
        if (movedAway) std::filesystem::rename(folder, moved);
        if (c.put == Put::BeforeTakeBack || c.put == Put::BeforeAndAsTakenBack) putPersons();
        if (c.put == Put::AsTakenBack || c.put == Put::BeforeAndAsTakenBack)
            FileMoves::AtStep(Step::TakingBack, putPersons);
    };
    const platformtest::ForcedAnswers fat(c.fat ? platformtest::kFatAnswers : FileMoves::Answers{});
    int looks = 0;
    // A removal is told by the look after the move, the second, from its descriptor's first answer on.
    if (c.fat) FileMoves::AtStep(Step::AfterReservation, verdict);
    else if (movedAway) FileMoves::AtStep(Step::AfterMove, verdict);
    else FileMoves::AtStep(Step::BetweenLooks, [&] {
        if (++looks == 2) verdict();
    });
    RecordingServices services;
    std::string end = "thrown: ";
    try {
        TextOutput out(target);
        out.WriteLine("new");
        out.Close();
        end += "saved";
    } catch (const ToldInFull& e) {
        end += std::string(e.what()) + " (in full)";
    } catch (const FileError& e) {
        end += e.what();
    }
    FileMoves::AtStep(Step::None, {});
    FileMoves::ForceAnswers({});
    for (const std::string& m : services.messages) end += "\ntold: " + m;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(now)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    for (const std::string& name : left) end += "\nleft " + name + ": " + ReadBytes(now / name);
    return end;
}

// The end a case expects, its folders in `root`.
std::string expectedEnd(const TakeBackCase& c, const Path& root) {
    // A removal, and whatever the take-back left, stand alone: a caller adds
    // nothing of an earlier file to them.
    const bool inFull = std::string(c.thrown) != kMovedAway;
    std::string expected = "thrown: " + filledIn(c.thrown, root / "designs" / "design.kyk", root / "designs, moved") +
                           (inFull ? " (in full)" : "");
    for (const std::string& l : c.left) expected += "\nleft " + l;
    return expected;
}

TEST(TextOutputTakeBack, RemovesOnlyTheFileWrittenAndSaysWhatItLeft) {
    bool skipped = false;
    for (const TakeBackCase& c : kCases) {
        TempFolder temp;
        const std::string end =
            c.withoutProc ? platformtest::WithoutProc([&] { return saveEnd(c, temp.Path()); }) : saveEnd(c, temp.Path());
        if (end == "skip") {
            skipped = true;
            continue;
        }
        EXPECT_EQ(end, expectedEnd(c, temp.Path())) << c.why;
    }
    if (skipped) GTEST_SKIP() << "without /proc not tried: no mount over /proc can be made here";
}

// ntfs-3g has no no-replace rename: the name stays, holding the file, and the
// failure says where it is.
TEST(TextOutputTakeBack, OnNtfsTheNameStaysAndIsTold) {
    platformtest::ImageFolder ntfs(platformtest::ImageFolder::Kind::Ntfs);
    if (!ntfs.Ready()) GTEST_SKIP() << ntfs.Why();
    const TakeBackCase cases[] = {
        {"the move's take-back", Verdict::Moved, Put::AsTakenBack, {}, false, false,
         "Could not save the file $F: its folder $D was moved meanwhile. $Xit is at $M/design.kyk.",
         {"design.kyk: new\n"}},
        {"the removal's take-back", Verdict::Removed, Put::AsTakenBack, {}, false, false,
         "Could not save the file $F: its folder $D seemed removed meanwhile. $Xit is in it as design.kyk, wherever "
         "it is now.",
         {"design.kyk: new\n"}},
    };
    for (const TakeBackCase& c : cases) {
        const Path root = ntfs / c.why;
        ASSERT_TRUE(Files::CreateFolder(root));
        EXPECT_EQ(saveEnd(c, root), expectedEnd(c, root)) << c.why;
    }
}

}  // namespace
}  // namespace platform
