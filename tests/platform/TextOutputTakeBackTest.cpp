// A new name whose folder was moved, or told removed, during the save is taken
// back; a file the person put at that name meanwhile must survive it, and the
// failure must say what it left and where.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/FileMoves.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/KilledCopy.h"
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
    // The file written removed, then a new file written at its name (ext4
    // gives it the inode just freed), or a folder made there.
    NewFileAfterRemoval,
    FolderAfterRemoval,
};

struct TakeBackCase {
    const char* why;
    Verdict verdict;
    Put put;
    FileMoves::Answers forced;  // from the verdict on
    bool fat;                   // forced from the start: the folder moved once the name is reserved
    bool withoutProc;
    // The message thrown ("$F" the target, "$D" its folder, "$M" the folder
    // moved, "$X" kNoMove, "$T" the target's name, "$C" that name as cut for
    // "(moved aside)") and what the folder, wherever it is, holds then (a
    // hidden name's random part as "*").
    const char* thrown;
    std::vector<std::string> left;
    FileMoves::Answers forcedAside = {};  // from the take-back's look at what moved aside on
    Step forcedAsideAt = Step::TakingBack;
    const char* name = "design.kyk";
};

// 245 bytes, of which "(moved aside)" would make 259: cut to 239 (2 and 79
// characters of 3 bytes), and its aside name cut as its temporaries are.
const std::string kLongName = [] {
    std::string name = "bb";
    for (int i = 0; i < 81; ++i) name += "\u20AC";
    return name;
}();
const std::string kLongCut = kLongName.substr(0, 2 + 79 * 3);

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
    // Before: the take-back knew the file written by an inode its close had
    // freed: the person's new file, given that inode, was removed, and a
    // folder made there was left under a temporary name.
    {"the move's take-back, the file written replaced by a new one", Verdict::Moved, Put::NewFileAfterRemoval, {},
     false, false, kMovedAway, {"design.kyk: person's 1\n"}},
    {"the removal's take-back, the same", Verdict::Removed, Put::NewFileAfterRemoval, {}, false, false,
     kRemovedAfter, {"design.kyk: person's 1\n"}},
    {"the move's take-back, the file written replaced by a folder", Verdict::Moved, Put::FolderAfterRemoval, {},
     false, false, kMovedAway, {"design.kyk: a folder"}},
    {"the removal's take-back, the same", Verdict::Removed, Put::FolderAfterRemoval, {}, false, false, kRemovedAfter,
     {"design.kyk: a folder"}},
    // Before: "NAME (moved aside)" of a 245-byte name was refused as too
    // long, and the person's file stayed under a temporary name, swept later.
    {"a 245-byte name taken again while the file put there first is aside", Verdict::Moved,
     Put::BeforeAndAsTakenBack, {}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile could "
     "not be put back: it is at $M/$C (moved aside).",
     {"$C (moved aside): person's 1\n", "$T: person's 2\n"}, {}, Step::TakingBack, kLongName.c_str()},
    // Every name the person sees refused: the item stays at a hidden name no
    // sweep removes, and is named.
    {"the names the person sees refused", Verdict::Moved, Put::BeforeAndAsTakenBack, {}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile could "
     "not be put back, nor given a name that is seen (Input/output error): it is at $M/.design.kyk.aside*, where "
     "no save removes it.",
     {".design.kyk.aside*: person's 1\n", "design.kyk: person's 2\n"}, {.renameNoReplace = EIO},
     Step::BeforeSeenName},
    // Before: a move aside answered "no such file", or a look at what moved
    // that failed, counted as nothing left, the file written at its name; and
    // a move made but answered with an error left the person's file under a
    // temporary name, told nowhere, or told it at the aside name it had left.
    {"the move aside answers no such file", Verdict::Moved, Put::None, {.renameNoReplace = ENOENT}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. The file could not be taken back from it (No "
     "such file or directory): it is at $M/design.kyk.",
     {"design.kyk: new\n"}},
    {"the look at what moved aside fails", Verdict::Moved, Put::None, {}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. The file could not be taken back from it "
     "(Input/output error): it is at $M/design.kyk.",
     {"design.kyk: new\n"}, {.statName = EIO, .statNameLooks = 1}, Step::AsideMoved},
    {"the same, and the look at the name after it", Verdict::Removed, Put::None, {}, false, false,
     "Could not save the file $F: its folder $D seemed removed meanwhile. Whether the file was taken back from it "
     "could not be seen (Input/output error): it may still be in it as design.kyk, wherever it is now.",
     {"design.kyk: new\n"}, {.statName = EIO, .statNameLooks = 2}, Step::AsideMoved},
    {"the move aside made, answered no such file", Verdict::Moved, Put::None, {.lostAnswer = ENOENT}, false, false,
     kMovedAway, {}},
    {"the same, the person's file at the name", Verdict::Moved, Put::BeforeTakeBack, {.lostAnswer = EIO}, false,
     false, kMovedAway, {"design.kyk: person's 1\n"}},
    {"the move to the name the person sees made, answered with an error", Verdict::Moved, Put::BeforeAndAsTakenBack,
     {}, false, false,
     "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile could "
     "not be put back: it is at $M/design.kyk (moved aside).",
     {"design.kyk: person's 2\n", "design.kyk (moved aside): person's 1\n"}, {.lostAnswer = EIO}},
};

std::string filledIn(std::string text, const Path& target, const Path& moved) {
    for (const auto& [mark, with] : {std::pair<const char*, std::string>{"$X", kNoMove}, {"$F", target.string()},
                                     {"$D", target.parent_path().string()}, {"$M", moved.string()},
                                     {"$T", kLongName}, {"$C", kLongCut}})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, 2, with);
    return text;
}

// What the folder holds, sorted, hidden names too, with the random part that
// ends a hidden name as "*".
std::string entriesOf(const Path& folder) {
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::string text;
    for (const std::string& name : left) {
        const bool hidden = name[0] == '.' && name.size() > TextOutput::kRandomChars;
        text += "\nleft " + (hidden ? name.substr(0, name.size() - TextOutput::kRandomChars) + "*" : name) + ": ";
        std::error_code ec;
        if (std::filesystem::is_symlink(folder / name, ec))
            text += "a link to " + std::filesystem::read_symlink(folder / name, ec).string();
        else
            text += std::filesystem::is_directory(folder / name, ec) ? "a folder" : ReadBytes(folder / name);
    }
    return text;
}

// Runs the case's save and hands back its end: the message thrown, any told,
// and what the folder holds. `then`, where given, runs once the case's own
// acts are done (and may ask for a later step).
std::string saveEnd(const TakeBackCase& c, const Path& root, const std::function<void()>& then = {}) {
    const Path folder = root / "designs", moved = root / "designs, moved", target = folder / c.name;
    if (!Files::CreateFolder(folder)) return "no folder";
    const bool movedAway = c.verdict == Verdict::Moved;
    const Path now = movedAway ? moved : folder;
    int persons = 0;
    const auto putPersons = [&] {
        const Path made = root / "person's";
        WriteBytes(made, "person's " + std::to_string(++persons) + "\n");
        std::filesystem::rename(made, now / c.name);
    };
    // At the take-back's steps: the answers it gets from its step on, then `then`.
    const auto forceAside = [&] {
        FileMoves::ForceAnswers(c.forcedAside);
        if (then) then();
    };
    const auto putAside = [&] {
        if (c.put != Put::BeforeAndAsTakenBack) return FileMoves::AtStep(c.forcedAsideAt, forceAside);
        FileMoves::AtStep(Step::TakingBack, [&] {
            putPersons();
            if (c.forcedAsideAt == Step::TakingBack) forceAside();
            else FileMoves::AtStep(c.forcedAsideAt, forceAside);
        });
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
        if (c.put == Put::NewFileAfterRemoval || c.put == Put::FolderAfterRemoval) {
            std::filesystem::remove(now / c.name);
            if (c.put == Put::NewFileAfterRemoval) WriteBytes(now / c.name, "person's " + std::to_string(++persons) + "\n");
            else std::filesystem::create_directory(now / c.name);
        }
        if (c.put == Put::AsTakenBack) FileMoves::AtStep(Step::TakingBack, putPersons);
        else if (c.put == Put::BeforeAndAsTakenBack || c.forcedAside.statName != 0 ||
                 c.forcedAside.lostAnswer != 0 || c.forcedAside.renameNoReplace != 0 || then)
            putAside();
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
    // An aside name's random part, as in the entries.
    end = std::regex_replace(end, std::regex(R"((\.aside(?:[0-9a-f]{16})?)[A-Za-z0-9]{12})"), "$1*");
    return end + entriesOf(now);
}

// The end a case expects, its folders in `root`.
std::string expectedEnd(const TakeBackCase& c, const Path& root) {
    // A removal, and whatever the take-back left, stand alone: a caller adds
    // nothing of an earlier file to them.
    const bool inFull = std::string(c.thrown) != kMovedAway;
    const Path moved = root / "designs, moved";
    std::string expected = "thrown: " + filledIn(c.thrown, root / "designs" / c.name, moved) + (inFull ? " (in full)" : "");
    for (const std::string& l : c.left) expected += "\nleft " + filledIn(l, {}, moved);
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


// Past the age at which a sweep removes a temporary.
constexpr auto kOld = std::chrono::duration_cast<std::chrono::seconds>(TextOutput::kStaleAge) + std::chrono::hours(1);

// How the first save's take-back ends: killed at a step, or every name the
// person sees refused (the item stays aside).
struct LeftAsideCase {
    const char* why;
    Verdict verdict;
    Put put;
    Step at;
    bool refused;
    const char* held;  // what the next save finds aside and moves to "design.kyk (moved aside)"
    const char* atName;  // what holds the name after the next save
};

// Before: what a take-back moved aside went under a temporary name of the
// target, and a kill, or every name the person sees refused, left it there:
// hidden, then removed by the next save's sweep once 6 hours old.
TEST(TextOutputTakeBack, WhatAStoppedTakeBackLeftAsideTheNextSaveOfTheNameMovesWhereItIsSeen) {
    const LeftAsideCase cases[] = {
        {"the file written, killed once moved aside", Verdict::Moved, Put::None, Step::AsideMoved, false, "new\n",
         "next\n"},
        {"the same, killed once looked at", Verdict::Removed, Put::None, Step::TakingBack, false, "new\n", "next\n"},
        {"the person's file, killed once moved aside", Verdict::Moved, Put::BeforeTakeBack, Step::AsideMoved, false,
         "person's 1\n", "next\n"},
        {"the same, killed before the move back", Verdict::Moved, Put::BeforeTakeBack, Step::TakingBack, false,
         "person's 1\n", "next\n"},
        {"the same, the removal's take-back", Verdict::Removed, Put::BeforeTakeBack, Step::TakingBack, false,
         "person's 1\n", "next\n"},
        // The name taken again: the next save finds it taken, after the move.
        {"the person's file, killed before the move to a name that is seen", Verdict::Moved,
         Put::BeforeAndAsTakenBack, Step::BeforeSeenName, false, "person's 1\n", "person's 2\n"},
        {"the person's file, every name that is seen refused", Verdict::Moved, Put::BeforeAndAsTakenBack,
         Step::BeforeSeenName, true, "person's 1\n", "person's 2\n"},
    };
    for (const LeftAsideCase& c : cases) {
        TempFolder temp;
        const TakeBackCase first{c.why, c.verdict, c.put, {}, false, false, "", {}, {}, c.at};
        const auto then = [&] {
            if (c.refused) FileMoves::ForceAnswers({.renameNoReplace = EIO});
            else ::kill(::getpid(), SIGKILL);
        };
        EXPECT_EQ(platformtest::EndedBy([] {}, [&] { saveEnd(first, temp.Path(), then); }), c.refused ? 0 : SIGKILL)
            << c.why;
        const Path folder = temp / (c.verdict == Verdict::Moved ? "designs, moved" : "designs");
        const Path target = folder / "design.kyk";
        for (const auto& e : std::filesystem::directory_iterator(folder)) ASSERT_TRUE(platformtest::SetAge(e, kOld));
        RecordingServices services;
        std::string end;
        try {
            TextOutput out(target);
            out.WriteLine("next");
            out.Close();
        } catch (const NameTaken&) {
            end = "taken";
        }
        EXPECT_EQ(end, c.atName == std::string("next\n") ? "" : "taken") << c.why;
        EXPECT_EQ(services.messages, std::vector<std::string>{"What an earlier save of " + target.string() +
                                                              " had moved aside from that name, as it took the name "
                                                              "back, is now at " + target.string() +
                                                              " (moved aside)."})
            << c.why;
        EXPECT_EQ(entriesOf(folder), "\nleft design.kyk: " + std::string(c.atName) +
                                         "\nleft design.kyk (moved aside): " + c.held)
            << c.why;
    }
}

// What a live take-back of another copy of the program holds aside stays: a
// second copy that saves the name meanwhile leaves what it holds locked, and
// moves what it cannot lock (a link) to a name that is seen, where the take-
// back finds it.
TEST(TextOutputTakeBack, ASecondCopySavingTheNameLeavesWhatALiveTakeBackHoldsAside) {
    const struct {
        const char* why;
        bool link;  // the person's item at the name, else a file
        const char* thrown;
        const char* secondTold;
        const char* aside;
    } cases[] = {
        {"a file, locked", false,
         "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile could "
         "not be put back: it is at $M/design.kyk (moved aside).",
         "", "person's\n"},
        {"a link, which no lock holds", true,
         "Could not save the file $F: its folder $D was moved meanwhile. Another item put at its name meanwhile was "
         "moved by another save of that name while this one held it aside: it is at $M/design.kyk (moved aside).",
         "What an earlier save of $M/design.kyk had moved aside from that name, as it took the name back, is now at "
         "$M/design.kyk (moved aside).",
         "a link to elsewhere"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const Path folder = temp / "designs", moved = temp / "designs, moved", target = folder / "design.kyk";
        ASSERT_TRUE(Files::CreateFolder(folder));
        std::string secondEnd;
        FileMoves::AtStep(Step::AfterMove, [&] {
            std::filesystem::rename(folder, moved);
            // The person's item over the file written.
            const Path made = temp / "person's";
            if (c.link) std::filesystem::create_symlink("elsewhere", made);
            else WriteBytes(made, "person's\n");
            std::filesystem::rename(made, moved / "design.kyk");
            FileMoves::AtStep(Step::TakingBack, [&] {
                // Aside for hours, as far as a sweep can tell.
                for (const auto& e : std::filesystem::directory_iterator(moved)) platformtest::SetAge(e, kOld);
                platformtest::ChildProcess second([&] {
                    FileMoves::AtStep(Step::None, {});
                    RecordingServices services;
                    TextOutput out(moved / "design.kyk");
                    out.WriteLine("second copy");
                    out.Close();
                    std::string told;
                    for (const std::string& m : services.messages) told += m;
                    return told;
                });
                secondEnd = second.Result();
            });
        });
        std::string thrown;
        try {
            TextOutput out(target);
            out.WriteLine("new");
            out.Close();
        } catch (const ToldInFull& e) {
            thrown = e.what();
        }
        FileMoves::AtStep(Step::None, {});
        EXPECT_EQ(thrown, filledIn(c.thrown, target, moved)) << c.why;
        EXPECT_EQ(secondEnd, filledIn(c.secondTold, target, moved)) << c.why;
        EXPECT_EQ(entriesOf(moved),
                  "\nleft design.kyk: second copy\n\nleft design.kyk (moved aside): " + std::string(c.aside))
            << c.why;
    }
}

// The names the person sees are cut between characters to fit the folder's
// longest name, which is never taken past NAME_MAX.
TEST(TextOutputTakeBack, TheNamesThePersonSeesFitTheFolder) {
    const std::string euros = "\u20AC\u20AC\u20AC";  // 9 bytes
    const struct {
        std::string name;
        int n;
        size_t longest;
        std::string seen;
    } cases[] = {
        {"x", 1, 255, "x (moved aside)"},
        {"x", 12, 255, "x (moved aside 12)"},
        {"abcdef", 1, 18, "abcd (moved aside)"},
        {"a" + euros, 1, 21, "a\u20AC\u20AC (moved aside)"},  // 7 bytes left: not inside the third character
        {"a" + euros, 2, 21, "a\u20AC (moved aside 2)"},
        {"abc", 1, 10, " (moved aside)"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileMoves::SeenAsideName(c.name, c.n, c.longest), c.seen) << c.seen;
    TempFolder temp;
    const int folder = ::open(temp.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (const auto& [reported, longest] : {std::pair<long, size_t>{1530, 255}, {100, 100}, {0, 255}}) {
        const platformtest::ForcedAnswers forced({.nameMax = reported});
        EXPECT_EQ(FileMoves::LongestName(folder), longest) << reported;
    }
    ::close(folder);
}

}  // namespace
}  // namespace platform
