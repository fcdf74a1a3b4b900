// What a failed save says must be what happened, naming the file as the system
// reaches it, and a failure must leave no temporary behind, wherever it is.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/RecordingServices.h"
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
// folder moved once the name was reserved kept the empty reservation. (Moved
// once the file has its name there, without a move that never replaces, the
// file stays: TextOutputTakeBackTest.)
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
        EXPECT_EQ(closeFailure(out), (replacing ? "Could not replace the file " : "Could not save the file ") +
                                         target.string() + ": its folder " + folder.string() +
                                         " was moved or removed while the file was written")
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

// What a look at the folder sees at a step of the save, made or forced.
enum class Seen {
    PathFails,         // the stat of the folder's path answers the errno, as a network folder may
    OpenedFails,       // the fstat of the opened folder does
    // The opened folder reports no links from its opening on, as some file
    // systems give a live one.
    NoLinks,
    NoLinksPathFails,  // that, and the stat of its path answers the errno
    NoLinksMoved,      // that, and the folder is renamed
    NoLinksMovedToMarked,  // that, and the folder is renamed to its name followed by " (deleted)"
    NoLinksRemoved,        // that, and the folder is removed with all it holds
    NoLinksRemovedAndFollowed,  // that, and another folder made at its path
    Moved,             // the folder is renamed
    MovedAndFollowed,  // that, and another folder made at its path
    MovedToMarked,     // the folder is renamed to its name followed by " (deleted)"
    MovedThenRemoved,  // the folder is moved into a bin, and the bin emptied
    LinkRetargeted,    // a link in the folder's path is made to lead to another folder
    PathFailsOnce,     // the stat of the folder's path answers the errno once, then the truth
    PlaceFails,        // the stat of the place /proc names for the folder answers the errno
    NoLinksPlaceFails, // that, and the opened folder reports no links
    Removed,           // the folder is removed with all it holds
};

// Where a case's folder is, and where it ends when moved: with a link in its
// path, where that link led.
struct Places {
    Path folder, moved;
};
Places placesOf(Seen seen, const char* name, const Path& root) {
    if (seen == Seen::LinkRetargeted) return {root / "via" / name, root / "one" / name};
    if (seen == Seen::MovedToMarked || seen == Seen::NoLinksMovedToMarked)
        return {root / name, root / (std::string(name) + " (deleted)")};
    if (seen == Seen::MovedThenRemoved) return {root / name, root / "bin" / name};
    return {root / name, root / (std::string(name) + ", moved")};
}

// The save's end: "saved", or the message thrown; the one told; what the
// folder (moved or not) holds then: "", "old" or "new". "$F" stands for the
// target, "$D" for its folder, "$M" for the moved folder.
struct LookEnd {
    const char* thrown = nullptr;
    const char* told = "";
    const char* left = "";
};

struct LookCase {
    const char* why;
    FileMoves::Step step;
    Seen seen;
    int error;  // of a failed look
    TextOutput::Existing existing;
    bool onNtfs;  // run on NTFS as well, whose removed folder fails the fstat of its descriptor
    LookEnd end;
    LookEnd withoutProc = {};  // where /proc cannot name the folder's place (none: the same end)
    const char* folder = "designs";
    // The errno the folder's descriptor answers, from the step on, for so
    // many of its looks, as a network folder may answer in passing (0: the truth).
    int descriptor = 0;
    int descriptorLooks = 1;
};

using Existing = TextOutput::Existing;
constexpr auto kBefore = FileMoves::Step::BeforeMove, kAfter = FileMoves::Step::AfterMove;
// Between the two calls of the look after the move: its descriptor seen, its path not yet.
constexpr auto kBetween = FileMoves::Step::BetweenLooks;
// In the look after the move, between the reading of the folder's place and
// the look there (with /proc only: without it, never reached).
constexpr auto kAtPlace = FileMoves::Step::AtPlace;
// "$V": "save", or "replace" where the case replaces a file.
constexpr const char* kMovedAway =
    "Could not $V the file $F: its folder $D was moved or removed while the file was written";
constexpr const char* kRemovedAfter =
    "Could not $V the file $F: its folder $D was removed meanwhile, with the file in it.";
constexpr const char* kMovedHere = "The file $F was saved, but its folder $D was moved meanwhile: the file is now $M/design.kyk.";
constexpr const char* kMovedSomewhere =
    "The file $F was saved, but its folder $D was moved meanwhile: the file is in it, wherever it is now.";
constexpr const char* kLedElsewhere =
    "The file $F was saved, but $D now leads to another folder: the file is at $M/design.kyk.";
constexpr const char* kNotSeen = "The file $F was saved, but whether its folder $D was moved meanwhile could not be seen: ";
// Where /proc names no place, nothing tells a removal of a folder without links from a move.
constexpr const char* kNoWayToTell =
    "$Nthe system names no place for it and its file system keeps no links, so a removal cannot be told from a "
    "move.";

// Before: any failed stat of the folder's path counted as a moved folder: the
// save was refused as "No such file or directory" and, after a move to a new
// name, the file just saved was removed; a replacing save whose folder moved
// as it renamed said nothing of where the file went; on NTFS a removed folder
// counted as still there. Then a single ENOENT of the path after the move
// still took back a new name ("moved or removed") or told a replaced file
// "now" at its own path; a descriptor's stale or missing answer before the
// move refused as "moved or removed" a folder that stood where it was; a
// live folder named "x (deleted)" with one failed look counted as removed; a
// moved folder without links was told removed while /proc named its place;
// and a folder removed after the move, with the file in it, counted as saved
// (without /proc, removed between the look's two calls, as saved "in it,
// wherever it is now"). Then a folder removed between the reading of its
// place and the look there, or whose place's look failed as it was removed,
// counted as saved, not seen; and a live folder renamed "designs (deleted)"
// whose place's look was refused or found nothing counted as removed. Then a
// folder without links from its opening on counted as removed where it was
// moved (without /proc) or renamed "designs (deleted)" with its place's look
// refused or failing, and a new name in it was taken back. Then, without
// /proc, such a folder removed during a replacing save was told moved ("the
// file is in it, wherever it is now") and the save confirmed, with no file
// left anywhere.
const LookCase kLookCases[] = {
    {"the path's stat fails before the move", kBefore, Seen::PathFails, EIO, Existing::Keep, false,
     {"Could not save the file $F: its folder $D could not be looked at: Input/output error"}},
    {"the same, replacing", kBefore, Seen::PathFails, EIO, Existing::Replace, false,
     {"Could not replace the file $F: its folder $D could not be looked at: Input/output error", "", "old"}},
    {"the path's stat times out before the move", kBefore, Seen::PathFails, ETIMEDOUT, Existing::Keep, false,
     {"Could not save the file $F: its folder $D could not be looked at: Connection timed out"}},
    {"the opened folder's fstat fails before the move", kBefore, Seen::OpenedFails, EIO, Existing::Keep, false,
     {"Could not save the file $F: its folder $D could not be looked at: Input/output error"}},
    // The file is at its name in the folder the save opened: nothing is undone,
    // and what could not be seen is told.
    {"the path's stat fails after the move", kAfter, Seen::PathFails, EIO, Existing::Keep, false,
     {"saved", "$NInput/output error.", "new"}},
    {"the same, replacing", kAfter, Seen::PathFails, ETIMEDOUT, Existing::Replace, false,
     {"saved", "$NConnection timed out.", "new"}},
    {"the opened folder's fstat fails after the move", kAfter, Seen::OpenedFails, EACCES, Existing::Keep, false,
     {"saved", "$NPermission denied.", "new"}},
    // A folder that stands where it was answered one look wrongly: the cause
    // is named, and nothing is undone. Only a path that answers missing at
    // both of its looks counts, without /proc, as a moved folder.
    {"the opened folder's fstat is stale before the move", kBefore, Seen::OpenedFails, ESTALE, Existing::Replace,
     false, {"Could not replace the file $F: its folder $D could not be looked at: Stale file handle", "", "old"}},
    {"the opened folder's fstat finds nothing before the move", kBefore, Seen::OpenedFails, ENOENT, Existing::Keep,
     false, {"Could not save the file $F: its folder $D could not be looked at: No such file or directory"}},
    {"the opened folder's fstat is stale after a replacing move", kAfter, Seen::OpenedFails, ESTALE,
     Existing::Replace, false, {"saved", "$NStale file handle.", "new"}},
    {"the opened folder's fstat finds nothing after the move", kAfter, Seen::OpenedFails, ENOENT, Existing::Keep,
     false, {"saved", "$NNo such file or directory.", "new"}},
    {"the path's stat finds nothing after the move", kAfter, Seen::PathFails, ENOENT, Existing::Keep, false,
     {"saved", "$NNo such file or directory.", "new"}, {kMovedAway}},
    {"the same, replacing", kAfter, Seen::PathFails, ENOTDIR, Existing::Replace, false,
     {"saved", "$NNot a directory.", "new"}, {"saved", kMovedSomewhere, "new"}},
    {"the path's stat finds nothing once after the move", kAfter, Seen::PathFailsOnce, ENOENT, Existing::Keep, false,
     {"saved", "$NNo such file or directory.", "new"}},
    {"the same, replacing", kAfter, Seen::PathFailsOnce, ENOTDIR, Existing::Replace, false,
     {"saved", "$NNot a directory.", "new"}},
    {"the path's stat finds nothing once before the move", kBefore, Seen::PathFailsOnce, ENOENT, Existing::Keep,
     false, {"Could not save the file $F: its folder $D could not be looked at: No such file or directory"}},
    // No links tell of a removed folder only where it had links when it was
    // opened, and then only beside a path that leads elsewhere where /proc
    // cannot name its place, and where it can, only where that place, read
    // once more, bears the kernel's " (deleted)".
    {"a live folder without links", kAfter, Seen::NoLinks, 0, Existing::Keep, false, {"saved", "", "new"}},
    {"a folder without links whose path's stat fails", kAfter, Seen::NoLinksPathFails, EIO, Existing::Keep, false,
     {"saved", "$NInput/output error.", "new"}},
    // Without /proc, a folder that had no links when it was opened answers
    // live whether it was moved or removed: the save is not confirmed, and a
    // new name stays.
    {"a folder without links moved after a replacing move", kAfter, Seen::NoLinksMoved, 0, Existing::Replace, false,
     {"saved", kMovedHere, "new"}, {"saved", kNoWayToTell, "new"}},
    // A folder that had no links when it was opened tells nothing by having
    // none: with /proc it is told as one with links is.
    {"a folder without links moved after the move", kAfter, Seen::NoLinksMoved, 0, Existing::Keep, false,
     {kMovedAway}, {"saved", kNoWayToTell, "new"}},
    {"a folder without links renamed as removed, the look at its place refused", kAfter,
     Seen::NoLinksMovedToMarked, EACCES, Existing::Keep, false, {"saved", "$NPermission denied.", "new"},
     {"saved", kNoWayToTell, "new"}},
    {"the same, the look at its place failing", kAfter, Seen::NoLinksMovedToMarked, EIO, Existing::Keep, false,
     {"saved", "$NInput/output error.", "new"}, {"saved", kNoWayToTell, "new"}},
    {"the same, replacing", kAfter, Seen::NoLinksMovedToMarked, EIO, Existing::Replace, false,
     {"saved", "$NInput/output error.", "new"}, {"saved", kNoWayToTell, "new"}},
    // Removed, it is not seen either way: no file is left, and none is confirmed.
    {"a folder without links removed after the move", kAfter, Seen::NoLinksRemoved, 0, Existing::Keep, false,
     {"saved", "$Nthe system names it at a place where it is not."}, {"saved", kNoWayToTell}},
    {"the same, replacing", kAfter, Seen::NoLinksRemoved, 0, Existing::Replace, false,
     {"saved", "$Nthe system names it at a place where it is not."}, {"saved", kNoWayToTell}},
    {"the same, another folder made at its path", kAfter, Seen::NoLinksRemovedAndFollowed, 0, Existing::Keep, false,
     {"saved", "$Nthe system names it at a place where it is not."}, {"saved", kNoWayToTell}},
    {"the same, replacing", kAfter, Seen::NoLinksRemovedAndFollowed, 0, Existing::Replace, false,
     {"saved", "$Nthe system names it at a place where it is not."}, {"saved", kNoWayToTell}},
    // A new name is taken back; a replaced file cannot be, and is told where it is.
    {"the folder moved after the move", kAfter, Seen::Moved, 0, Existing::Keep, false, {kMovedAway}},
    {"the folder moved after the move, another made at its path", kAfter, Seen::MovedAndFollowed, 0, Existing::Keep,
     false, {kMovedAway}},
    {"the folder moved after a replacing move", kAfter, Seen::Moved, 0, Existing::Replace, false,
     {"saved", kMovedHere, "new"}, {"saved", kMovedSomewhere, "new"}},
    // The place the system names counts only where a look there finds the
    // folder: one that ends " (deleted)" and holds nothing is a removed folder
    // whatever stands before the mark; one that holds the folder is a move,
    // whatever its name.
    {"the folder moved to a bin and emptied after the move", kAfter, Seen::MovedThenRemoved, 0, Existing::Keep, true,
     {kRemovedAfter}},
    {"the same, replacing", kAfter, Seen::MovedThenRemoved, 0, Existing::Replace, true, {kRemovedAfter}},
    {"the folder renamed as removed after the move", kAfter, Seen::MovedToMarked, 0, Existing::Keep, false,
     {kMovedAway}},
    {"the same, replacing", kAfter, Seen::MovedToMarked, 0, Existing::Replace, false, {"saved", kMovedHere, "new"},
     {"saved", kMovedSomewhere, "new"}},
    // The folder stands where it was opened, which the path no longer reaches.
    {"a link in the path retargeted after the move", kAfter, Seen::LinkRetargeted, 0, Existing::Keep, false,
     {"saved", kLedElsewhere, "new"}, {kMovedAway}},
    {"the same, replacing", kAfter, Seen::LinkRetargeted, 0, Existing::Replace, false, {"saved", kLedElsewhere, "new"},
     {"saved", kMovedSomewhere, "new"}},
    // A look at the place refused on the way contradicts nothing; one that
    // fails otherwise is a failed look.
    {"the look at the folder's place refused after the move", kAfter, Seen::PlaceFails, EACCES, Existing::Keep,
     false, {"saved", "", "new"}},
    {"the look at the folder's place fails after the move", kAfter, Seen::PlaceFails, EIO, Existing::Keep, false,
     {"saved", "$NInput/output error.", "new"}, {"saved", "", "new"}},
    {"the folder moved, the look at its place refused", kAfter, Seen::Moved, EACCES, Existing::Replace, false,
     {"saved", kMovedHere, "new"}, {"saved", kMovedSomewhere, "new"}},
    {"the folder removed, the look at its place refused", kAfter, Seen::Removed, EACCES, Existing::Keep, false,
     {kRemovedAfter}},
    {"the folder removed before the move", kBefore, Seen::Removed, 0, Existing::Keep, true, {kMovedAway}},
    {"the same, replacing", kBefore, Seen::Removed, 0, Existing::Replace, true, {kMovedAway}},
    // The file went with its folder: no copy is left, so it was no save.
    {"the folder removed after the move", kAfter, Seen::Removed, 0, Existing::Keep, true, {kRemovedAfter}},
    {"the same, replacing", kAfter, Seen::Removed, 0, Existing::Replace, true, {kRemovedAfter}},
    {"the folder removed between the looks after the move", kBetween, Seen::Removed, 0, Existing::Keep, true,
     {kRemovedAfter}},
    {"the same, replacing", kBetween, Seen::Removed, 0, Existing::Replace, true, {kRemovedAfter}},
    {"the folder removed between its place's reading and its look", kAtPlace, Seen::Removed, 0, Existing::Keep,
     true, {kRemovedAfter}, {"saved", "", "new"}},
    {"the same, replacing", kAtPlace, Seen::Removed, 0, Existing::Replace, true, {kRemovedAfter},
     {"saved", "", "new"}},
    {"the folder moved to a bin and emptied between its place's reading and its look", kAtPlace,
     Seen::MovedThenRemoved, 0, Existing::Keep, true, {kRemovedAfter}, {"saved", "", "new"}},
    {"the same, replacing", kAtPlace, Seen::MovedThenRemoved, 0, Existing::Replace, true, {kRemovedAfter},
     {"saved", "", "new"}},
    // A place's look that fails beside a descriptor without links and a
    // place marked removed: removed. A live folder without links is not seen.
    {"the folder removed, the look at its place fails", kAfter, Seen::Removed, EIO, Existing::Keep, false,
     {kRemovedAfter}},
    {"the same, too many links", kAfter, Seen::Removed, ELOOP, Existing::Replace, false, {kRemovedAfter}},
    {"the same, too long a name", kAfter, Seen::Removed, ENAMETOOLONG, Existing::Keep, false, {kRemovedAfter}},
    {"a live folder without links, the look at its place fails", kAfter, Seen::NoLinksPlaceFails, EIO,
     Existing::Keep, false, {"saved", "$NInput/output error.", "new"}, {"saved", "", "new"}},
    {"the same, too many links, replacing", kAfter, Seen::NoLinksPlaceFails, ELOOP, Existing::Replace, false,
     {"saved", "$NToo many levels of symbolic links.", "new"}, {"saved", "", "new"}},
    {"a live folder without links moved between its place's reading and its look", kAtPlace, Seen::NoLinksMoved, 0,
     Existing::Keep, false, {"saved", "$Nthe system names it at a place where it is not.", "new"},
     {"saved", "", "new"}},
    // One "no such file" or stale handle from the descriptor tells no
    // removal: asked again, a live folder answers. A removed one answers so
    // again, or without links.
    {.why = "the folder renamed as removed and moved on, its descriptor stale once",
     .step = kBetween,
     .seen = Seen::MovedToMarked,
     .error = ENOENT,
     .existing = Existing::Keep,
     .onNtfs = false,
     .end = {"saved", "$NStale file handle.", "new"},
     .descriptor = ESTALE},
    {.why = "the look at its place fails, its descriptor finds nothing once, replacing",
     .step = kBetween,
     .seen = Seen::PlaceFails,
     .error = EIO,
     .existing = Existing::Replace,
     .onNtfs = false,
     .end = {"saved", "$NNo such file or directory.", "new"},
     .withoutProc = {"saved", "", "new"},
     .descriptor = ENOENT},
    {.why = "a link in the path retargeted, its descriptor stale once",
     .step = kBetween,
     .seen = Seen::LinkRetargeted,
     .error = 0,
     .existing = Existing::Keep,
     .onNtfs = false,
     .end = {"saved", kLedElsewhere, "new"},
     .withoutProc = {"saved", "$NStale file handle.", "new"},
     .descriptor = ESTALE},
    {.why = "the folder removed, its descriptor stale once",
     .step = kBetween,
     .seen = Seen::Removed,
     .error = 0,
     .existing = Existing::Keep,
     .onNtfs = true,
     .end = {kRemovedAfter},
     .descriptor = ESTALE},
    {.why = "the same, finding nothing once, replacing",
     .step = kBetween,
     .seen = Seen::Removed,
     .error = 0,
     .existing = Existing::Replace,
     .onNtfs = true,
     .end = {kRemovedAfter},
     .descriptor = ENOENT},
    // Two such answers tell a removal: a new name that holds the file all
    // the same is taken back, so the failed save leaves nothing.
    {.why = "the look at its place fails, its descriptor stale twice",
     .step = kBetween,
     .seen = Seen::PlaceFails,
     .error = EIO,
     .existing = Existing::Keep,
     .onNtfs = false,
     .end = {kRemovedAfter},
     .withoutProc = {"saved", "", "new"},
     .descriptor = ESTALE,
     .descriptorLooks = 2},
    {.why = "a link in the path retargeted, its descriptor stale twice",
     .step = kBetween,
     .seen = Seen::LinkRetargeted,
     .error = 0,
     .existing = Existing::Keep,
     .onNtfs = false,
     .end = {"saved", kLedElsewhere, "new"},
     .withoutProc = {kRemovedAfter},
     .descriptor = ESTALE,
     .descriptorLooks = 2},
    // A live folder is never told removed, whatever its name.
    {"the folder renamed as removed, the look at its place refused", kAfter, Seen::MovedToMarked, EACCES,
     Existing::Keep, false, {"saved", "$NPermission denied.", "new"}, {kMovedAway}},
    {"the same, replacing", kAfter, Seen::MovedToMarked, EACCES, Existing::Replace, false,
     {"saved", "$NPermission denied.", "new"}, {"saved", kMovedSomewhere, "new"}},
    {"the folder renamed as removed and moved on before its place's look", kAfter, Seen::MovedToMarked, ENOENT,
     Existing::Keep, false, {"saved", "$Nthe system names it at a place where it is not.", "new"}, {kMovedAway}},
    // A folder's own name is no sign of its removal.
    {"a folder named as removed whose path's stat fails before the move", kBefore, Seen::PathFails, EIO,
     Existing::Keep, false, {"Could not save the file $F: its folder $D could not be looked at: Input/output error"},
     {}, "x (deleted)"},
    {"the same after the move", kAfter, Seen::PathFails, EIO, Existing::Keep, false,
     {"saved", "$NInput/output error.", "new"}, {}, "x (deleted)"},
    {"the same, removed after the move", kAfter, Seen::Removed, 0, Existing::Keep, false, {kRemovedAfter}, {},
     "x (deleted)"},
};

std::string filledIn(std::string text, const Path& target, const Path& moved, Existing existing = Existing::Keep) {
    for (const auto& [mark, with] :
         {std::pair<const char*, std::string>{"$N", kNotSeen}, {"$F", target.string()},
          {"$D", target.parent_path().string()}, {"$M", moved.string()},
          {"$V", existing == Existing::Replace ? "replace" : "save"}})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, 2, with);
    return text;
}

// The end as the case expects it, or as a save ended, in one text.
std::string endText(const LookEnd& end, const Path& target, const Path& moved, Existing existing) {
    std::string left = *end.left ? "design.kyk: " + std::string(end.left) + "\n" : std::string();
    return "thrown: " + filledIn(end.thrown, target, moved, existing) +
           "\ntold: " + filledIn(end.told, target, moved, existing) + "\nleft: " + left;
}

// Where /proc can name the folder's place: all along, from the start of the
// save never, or up to the case's step only (a mount over it then).
enum class Proc { Shown, Hidden, HiddenAtTheStep };

// Runs the case's save in `root` and hands back how it ended.
std::string lookCaseEnd(const LookCase& c, const Path& root, Proc proc = Proc::Shown) {
    const auto [folder, moved] = placesOf(c.seen, c.folder, root);
    const bool linked = c.seen == Seen::LinkRetargeted;
    if (linked) {
        std::error_code ec;
        if (!Files::CreateFolder(moved) || !Files::CreateFolder(root / "two" / c.folder)) return "no folder";
        std::filesystem::create_directory_symlink("one", root / "via", ec);
        if (ec) return "no link";
    } else if (!Files::CreateFolder(folder)) {
        return "no folder";
    }
    const Path target = folder / "design.kyk";
    if (c.existing == Existing::Replace) WriteBytes(target, "old\n");
    RecordingServices services;
    const bool noLinks = c.seen == Seen::NoLinks || c.seen == Seen::NoLinksPathFails ||
                         c.seen == Seen::NoLinksMoved || c.seen == Seen::NoLinksPlaceFails ||
                         c.seen == Seen::NoLinksMovedToMarked || c.seen == Seen::NoLinksRemoved ||
                         c.seen == Seen::NoLinksRemovedAndFollowed;
    const platformtest::ForcedAnswers fromTheOpening({.openedNoLinks = noLinks});
    const bool movedAway = c.seen == Seen::Moved || c.seen == Seen::MovedAndFollowed ||
                           c.seen == Seen::NoLinksMoved || c.seen == Seen::MovedToMarked ||
                           c.seen == Seen::NoLinksMovedToMarked || c.seen == Seen::MovedThenRemoved || linked;
    int looks = 0;
    bool hidden = true;
    FileMoves::AtStep(c.step, [&] {
        // Within a look: the one after the move.
        if ((c.step == kBetween || c.step == kAtPlace) && ++looks < 2) return;
        if (proc == Proc::HiddenAtTheStep && ::mount("none", "/proc", "tmpfs", MS_RDONLY, nullptr) != 0)
            hidden = false;
        FileMoves::Answers forced;
        const bool atPlace = c.seen == Seen::PlaceFails || c.seen == Seen::NoLinksPlaceFails ||
                             c.seen == Seen::Moved || c.seen == Seen::Removed || c.seen == Seen::MovedToMarked ||
                             c.seen == Seen::NoLinksMovedToMarked;
        (c.seen == Seen::OpenedFails ? forced.statOpened : atPlace ? forced.statPlace : forced.statPath) = c.error;
        if (c.seen == Seen::PathFailsOnce) forced.statPathLooks = 1;
        if (c.descriptor != 0) {
            forced.statOpened = c.descriptor;
            forced.statOpenedLooks = c.descriptorLooks;
        }
        forced.openedNoLinks = noLinks;
        if (forced.openedNoLinks || c.error != 0 || c.descriptor != 0) FileMoves::ForceAnswers(forced);
        if (linked) {
            std::filesystem::remove(root / "via");
            std::filesystem::create_directory_symlink("two", root / "via");
        } else if (movedAway) {
            std::filesystem::create_directories(moved.parent_path());
            std::filesystem::rename(folder, moved);
        }
        if (c.seen == Seen::MovedThenRemoved) std::filesystem::remove_all(moved);
        if (c.seen == Seen::Removed || c.seen == Seen::NoLinksRemoved || c.seen == Seen::NoLinksRemovedAndFollowed)
            std::filesystem::remove_all(folder);
        if (c.seen == Seen::MovedAndFollowed || c.seen == Seen::NoLinksRemovedAndFollowed)
            std::filesystem::create_directory(folder);
    });
    std::string thrown;
    {
        TextOutput out(target, c.existing);
        out.WriteLine("new");
        thrown = closeFailure(out);
    }
    FileMoves::AtStep(FileMoves::Step::None, {});
    FileMoves::ForceAnswers({});
    if (!hidden) return "skip";
    std::string told;
    for (const std::string& m : services.messages) told += (told.empty() ? "" : " | ") + m;
    // What the folder where it is now holds of the save.
    std::string left;
    std::error_code ec;
    for (const Path& at : {movedAway ? moved : folder, movedAway ? folder : moved})
        for (const auto& e : std::filesystem::directory_iterator(at, ec))
            left += e.path().filename().string() + ": " + ReadBytes(e.path());
    return "thrown: " + thrown + "\ntold: " + told + "\nleft: " + left;
}

void checkLookCases(const Path& root, const std::string& where, Proc proc, bool ntfsOnly) {
    const bool withoutProc = proc != Proc::Shown;
    bool skipped = false;
    int n = 0;
    for (const LookCase& c : kLookCases) {
        if (ntfsOnly && !c.onNtfs) continue;
        // Hidden in the look at its place, the place is looked at all the same.
        if (proc == Proc::HiddenAtTheStep && c.step == kAtPlace) continue;
        // Each case in a folder of its own, links and bins included.
        const Path base = root / std::to_string(++n);
        ASSERT_TRUE(Files::CreateFolder(base));
        const auto [folder, moved] = placesOf(c.seen, c.folder, base);
        const LookEnd& expected = withoutProc && c.withoutProc.thrown ? c.withoutProc : c.end;
        const auto save = [&] { return lookCaseEnd(c, base, proc); };
        const std::string end = proc == Proc::Hidden            ? platformtest::WithoutProc(save)
                                : proc == Proc::HiddenAtTheStep ? platformtest::WithMounts([] { return true; }, save)
                                                                : save();
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
        if (end == "skip") {
            skipped = true;
            break;
        }
        EXPECT_EQ(end, endText(expected, folder / "design.kyk", moved, c.existing)) << where << ", " << c.why;
    }
    if (skipped) GTEST_SKIP() << "no mount over /proc can be made here";
}

TEST(TextOutputMessages, ALookAtTheFolderNamesWhatItSawAndNeverUndoesAMoveThatWentThrough) {
    TempFolder temp;
    checkLookCases(temp.Path(), "the test's own file system", Proc::Shown, false);
}

TEST(TextOutputMessages, WithoutProcThePathAndTheLinksTellWhereTheFolderIs) {
    TempFolder temp;
    checkLookCases(temp.Path(), "without /proc", Proc::Hidden, false);
}

// Before: a folder without links whose /proc was hidden during the save was
// told removed where it was only moved.
TEST(TextOutputMessages, WithProcHiddenDuringTheSaveThePathAndTheLinksTellWhereTheFolderIs) {
    TempFolder temp;
    checkLookCases(temp.Path(), "/proc hidden at the step", Proc::HiddenAtTheStep, false);
}

TEST(TextOutputMessages, OnNtfsARemovedFolderCountsAsRemoved) {
    platformtest::ImageFolder ntfs(platformtest::ImageFolder::Kind::Ntfs);
    if (!ntfs.Ready()) GTEST_SKIP() << ntfs.Why();
    checkLookCases(ntfs.Path(), "NTFS", Proc::Shown, true);
}

// Before: without /proc, a removed folder's descriptor on a FUSE file system
// answers "no such file" rather than no links, and one failed answer after
// the move was a failed look: the save counted as made with no copy left.
TEST(TextOutputMessages, OnFuseFileSystemsWithoutProcARemovedFolderCountsAsRemoved) {
    for (const auto kind : {platformtest::ImageFolder::Kind::Ntfs, platformtest::ImageFolder::Kind::Fat}) {
        platformtest::ImageFolder image(kind);
        if (!image.Ready()) GTEST_SKIP() << image.Why();
        checkLookCases(image.Path(), kind == platformtest::ImageFolder::Kind::Fat ? "FAT without /proc"
                                                                                 : "NTFS without /proc",
                       Proc::Hidden, true);
    }
}

// Before: a folder whose file system was lazily unmounted during the save was
// told moved to "the file is now /designs/design.kyk", a place inside the
// detached mount that no look finds: where it is could not be seen.
TEST(TextOutputMessages, ALazilyUnmountedFolderIsNamedNowhere) {
    for (const auto existing : {Existing::Keep, Existing::Replace}) {
        TempFolder temp;
        const Path stick = temp / "stick", folder = stick / "designs", target = folder / "design.kyk";
        ASSERT_TRUE(Files::CreateFolder(stick));
        const std::string end = platformtest::WithMounts(
            [&] { return ::mount("none", stick.c_str(), "tmpfs", 0, nullptr) == 0; },
            [&] {
                if (!Files::CreateFolder(folder)) return std::string("no folder");
                if (existing == Existing::Replace) WriteBytes(target, "old\n");
                RecordingServices services;
                FileMoves::AtStep(FileMoves::Step::AfterMove, [&] { ::umount2(stick.c_str(), MNT_DETACH); });
                TextOutput out(target, existing);
                out.WriteLine("new");
                const std::string thrown = closeFailure(out);
                FileMoves::AtStep(FileMoves::Step::None, {});
                std::string told;
                for (const std::string& m : services.messages) told += m;
                return thrown + " | " + told;
            });
        if (end == "skip") GTEST_SKIP() << "no tmpfs mount can be made here";
        EXPECT_EQ(end, "saved | The file " + target.string() + " was saved, but whether its folder " +
                           folder.string() +
                           " was moved meanwhile could not be seen: the system names it at a place where it is not.")
            << (existing == Existing::Keep ? "a new name" : "replacing");
    }
}

// Before: a new name taken back because its folder was seen moved just after
// the move was looked at once more, and where that look failed or found the
// folder moved back, the save failed as "No such file or directory".
TEST(TextOutputMessages, ANewNameTakenBackIsToldAsTheMoveItIs) {
    bool skipped = false;
    for (const bool withoutProc : {false, true}) {
        for (const bool movedBack : {true, false}) {  // else the look after the take-back fails
            TempFolder temp;
            const Path folder = temp / "designs", moved = temp / "designs, moved", target = folder / "design.kyk";
            ASSERT_TRUE(Files::CreateFolder(folder));
            const std::string end = [&] {
                const auto save = [&] {
                    int looks = 0;
                    // The first look comes before the move; the second, after it, sees the folder moved.
                    FileMoves::AtStep(FileMoves::Step::BetweenLooks, [&] {
                        ++looks;
                        if (looks == 2) std::filesystem::rename(folder, moved);
                        if (looks == 3 && movedBack) std::filesystem::rename(moved, folder);
                        if (looks == 3 && !movedBack) FileMoves::ForceAnswers({.statOpened = EIO});
                    });
                    RecordingServices services;
                    std::string thrown;
                    {
                        TextOutput out(target);
                        out.WriteLine("new");
                        thrown = closeFailure(out);
                    }
                    FileMoves::AtStep(FileMoves::Step::None, {});
                    FileMoves::ForceAnswers({});
                    for (const std::string& m : services.messages) thrown += " | " + m;
                    std::error_code ec;
                    for (const Path& at : {folder, moved})
                        for (const auto& e : std::filesystem::directory_iterator(at, ec))
                            thrown += " | left " + e.path().filename().string();
                    return thrown;
                };
                return withoutProc ? platformtest::WithoutProc(save) : save();
            }();
            if (end == "skip") {
                skipped = true;
                continue;
            }
            EXPECT_EQ(end, "Could not save the file " + target.string() + ": its folder " + folder.string() +
                               " was moved or removed while the file was written")
                << (withoutProc ? "without /proc, " : "") << (movedBack ? "moved back" : "a look fails");
        }
    }
    if (skipped) GTEST_SKIP() << "without /proc not tried: no mount over /proc can be made here";
}

// Before: a save whose folder could not be seen after the move, or whose
// flush found no folder, counted as confirmed, so a design counted as saved
// where its file may be gone. Then a flush that found no folder still said
// the file "is in place", after any place told before it.
TEST(TextOutputMessages, ASaveNotConfirmedAfterItsMoveSaysSoInTheCallersWords) {
    const struct {
        const char* why;
        FileMoves::Answers forced;  // from the move on
        bool moved;                 // the folder moved just after the move
        bool confirmed;
        const char* told;
    } cases[] = {
        {"the folder's path cannot be looked at", {.statPath = EIO}, false, false,
         "The file $F was saved, but whether its folder $D was moved meanwhile could not be seen: Input/output "
         "error. Still unsaved."},
        {"the flush finds no folder", {.flushFolder = ENOENT}, false, false,
         "The file $F could not be confirmed: its folder $D was not found when it was flushed to the disk, so the "
         "file may be missing. Still unsaved."},
        {"the flush finds a stale handle", {.flushFolder = ESTALE}, false, false,
         "The file $F could not be confirmed: its folder $D was not found when it was flushed to the disk, so the "
         "file may be missing. Still unsaved."},
        {"both: one message", {.flushFolder = ENOENT, .statPath = EIO}, false, false,
         "The file $F could not be confirmed: its folder $D was not found when it was flushed to the disk, so the "
         "file may be missing. Still unsaved."},
        {"the folder moved, the flush finds no folder: no place", {.flushFolder = ESTALE}, true, false,
         "The file $F could not be confirmed: its folder $D was not found when it was flushed to the disk, so the "
         "file may be missing. Still unsaved."},
        // The file is in place and its folder there: the save is sure.
        {"the flush fails otherwise", {.flushFolder = EIO}, false, true,
         "The file $F is in place, but its folder $D could not be flushed to the disk: Input/output error. After "
         "a power cut the file may be missing."},
        {"the folder moved, the flush fails otherwise", {.flushFolder = EIO}, true, true,
         "The file $F was saved, but its folder $D was moved meanwhile: the file is now $M/design.kyk. | The file "
         "$F is in place, but its folder $D could not be flushed to the disk: Input/output error. After a power "
         "cut the file may be missing."},
        {"all well", {}, false, true, ""},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const Path folder = temp / "designs", moved = temp / "designs, moved", target = folder / "design.kyk";
        ASSERT_TRUE(Files::CreateFolder(folder));
        RecordingServices services;
        FileMoves::AtStep(FileMoves::Step::AfterMove, [&] {
            FileMoves::ForceAnswers(c.forced);
            if (c.moved) std::filesystem::rename(folder, moved);
        });
        TextOutput out(target, Existing::Replace);
        out.WhenUnconfirmed("Still unsaved.");
        out.WriteLine("new");
        EXPECT_EQ(closeFailure(out), "saved") << c.why;
        FileMoves::AtStep(FileMoves::Step::None, {});
        FileMoves::ForceAnswers({});
        EXPECT_EQ(out.Confirmed(), c.confirmed) << c.why;
        // Where it could not confirm the file, its message stands alone: no caller adds a place.
        if (!c.confirmed) {
            EXPECT_TRUE(out.ToldWhere()) << c.why;
        }
        std::string told;
        for (const std::string& m : services.messages) told += (told.empty() ? "" : " | ") + m;
        EXPECT_EQ(told, filledIn(c.told, target, moved)) << c.why;
        EXPECT_EQ(ReadBytes((c.moved ? moved : folder) / "design.kyk"), "new\n") << c.why;
    }
}

// Before: an output counted as confirmed from its start, so one that threw
// or was never closed read as a file in place.
TEST(TextOutputMessages, AnOutputIsConfirmedOnlyOnceCloseHasConfirmedItsFile) {
    TempFolder temp;
    {
        TextOutput out(temp / "kept.txt");
        out.WriteLine("x");
        EXPECT_FALSE(out.Confirmed()) << "not closed yet";
        out.Close();
        EXPECT_TRUE(out.Confirmed());
    }
    for (const bool removed : {false, true}) {  // the folder, before the move; else the move is refused
        const Path folder = temp / (removed ? "removed" : "refused");
        ASSERT_TRUE(Files::CreateFolder(folder));
        const platformtest::ForcedAnswers forced({removed ? 0 : EACCES});
        if (removed) FileMoves::AtStep(FileMoves::Step::BeforeMove, [&] { std::filesystem::remove_all(folder); });
        TextOutput out(folder / "x.txt");
        out.WriteLine("x");
        EXPECT_NE(closeFailure(out), "saved");
        FileMoves::AtStep(FileMoves::Step::None, {});
        EXPECT_FALSE(out.Confirmed()) << (removed ? "its folder removed" : "its move refused");
        out.Close();
        EXPECT_FALSE(out.Confirmed()) << "closed twice";
    }
}

// Before: a failed look at the file to replace counted as no file there: the
// save went through with a new file's mode (a design of 0600 came out 0644),
// and so did one that answered "no such file".
TEST(TextOutputMessages, AReplacingSaveThatCannotSeeTheEarlierFileRefusesWithTheCause) {
    const struct {
        int error;     // the look's (0: made)
        bool removed;  // the earlier file removed before Close
        const char* thrown;
        mode_t mode;
        const char* left;
    } cases[] = {
        {EIO, false, "Could not replace the file $F: it could not be looked at: Input/output error", 0600, "old"},
        {ETIMEDOUT, false, "Could not replace the file $F: it could not be looked at: Connection timed out", 0600,
         "old"},
        {EACCES, false, "Could not replace the file $F: it could not be looked at: Permission denied", 0600, "old"},
        {0, false, "saved", 0600, "new"},  // the earlier file's mode
        {0, true, "saved", 0600, "new"},   // the temporary's: the earlier one may be unseen
        {ENOENT, false, "saved", 0600, "new"},
    };
    const platformtest::Umask mask(027);
    for (const auto& c : cases) {
        TempFolder temp;
        const Path target = temp / "design.kyk";
        WriteBytes(target, "old\n");
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        const platformtest::ForcedAnswers forced({.statName = c.error});
        TextOutput out(target, TextOutput::Existing::Replace);
        out.WriteLine("new");
        if (c.removed) std::filesystem::remove(target);
        const std::string why = c.thrown;
        EXPECT_EQ(closeFailure(out), filledIn(c.thrown, target, {})) << why;
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"}) << why;
        EXPECT_EQ(ReadBytes(target), std::string(c.left) + "\n") << why;
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0) << why;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << why;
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
