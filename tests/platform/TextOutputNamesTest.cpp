// The temporary names of outputs: no one can guess them, so names planted in a
// shared folder cannot stop a save; and what killed writers leave is swept,
// for a stamped writer whose name is new each minute as well.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/KilledCopy.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::ForcedAnswers;
using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;

void Age(const Path& item, std::chrono::seconds ago) { ASSERT_TRUE(platformtest::SetAge(item, ago)) << item; }

constexpr auto kOld = std::chrono::duration_cast<std::chrono::seconds>(TextOutput::kStaleAge) + std::chrono::hours(1);

// Before: the names were ".NAME.tmp<pid>_0" to "_15", so anyone who may write to
// a shared folder could make all sixteen and stop every save of that name.
TEST(TextOutputNames, ThePredictableNamesPlantedStopNoSave) {
    TempFolder temp, outside;
    const Path target = temp / "design.kyk";
    WriteBytes(outside / "victim", "outside\n");
    for (int n = 0; n < 16; ++n)
        std::filesystem::create_symlink(outside / "victim", temp / (".design.kyk.tmp" + std::to_string(::getpid()) +
                                                                     "_" + std::to_string(n)));
    TextOutput out(target);
    out.WriteLine("new design");
    out.Close();
    EXPECT_EQ(ReadBytes(target), "new design\n");
    EXPECT_EQ(ReadBytes(outside / "victim"), "outside\n");
    EXPECT_EQ(temp.Entries().size(), 17u) << "the planted links stay, no temporary of ours is left";
}

TEST(TextOutputNames, EachOutputTakesANameNoOneCanGuess) {
    TempFolder temp;
    const Path target = temp / "grid.txt";
    std::set<std::string> names;
    const std::string head = ".grid.txt.tmp";
    for (int i = 0; i < 20; ++i) {
        TextOutput out(temp / ("grid-" + std::to_string(i) + ".txt"));
        TextOutput same(target, TextOutput::Existing::Replace);  // two at once of one target
        for (const TextOutput* o : {&out, &same}) {
            const std::string name = o->Temporary().filename().string();
            names.insert(name.substr(name.find(".tmp") + 4));
            EXPECT_EQ(name.find(std::to_string(::getpid())), std::string::npos) << name << ": no pid in it";
        }
        const std::string mine = same.Temporary().filename().string();
        ASSERT_EQ(mine.rfind(head, 0), 0u) << mine;
        EXPECT_EQ(mine.size(), head.size() + TextOutput::kRandomChars) << mine;
    }
    EXPECT_EQ(names.size(), 40u) << "every random part differs";
}

// Before: the sweep looked only at the temporaries of the name being written,
// and a stamped writer's name is another the next minute, so a killed writer's
// temporary (4.2 MB for a DXF) stayed for good.
TEST(TextOutputNames, AStampedWritersOldTemporariesGoAtItsNextWrite) {
    struct Case {
        const char* why;
        std::string name;
        bool old;
        bool held;
        bool removed;
    } cases[] = {
        {"an earlier minute's", ".2612190520Tiny_STPF.tmpAbCdEfGh1234", true, false, true},
        {"of a name taken then", ".2612190520Tiny_STPF-2.tmpAbCdEfGh1234", true, false, true},
        {"of the seconds' stamp", ".261219_052047Tiny_STPF.tmpAbCdEfGh1234", true, false, true},
        {"an earlier version's name", ".2612190520Tiny_STPF.tmp4242_0", true, false, true},
        {"the last version's, marked for a reservation", ".2612190520Tiny_STPF.tmpAbCdEfGh1234-1c2f-6763f0a1-3b9aca0",
         true, false, true},
        {"marked, fresh", ".2612190519Tiny_STPF.tmpAbCdEfGh1234-1c2f-6763f0a1-3b9aca0", false, false, false},
        {"marked in upper case: not ours", ".2612190520Tiny_STPF.tmpAbCdEfGh1234-1C2F-6763F0A1-3B9ACA0", true, false,
         false},
        {"a mark of two fields: not ours", ".2612190520Tiny_STPF.tmpAbCdEfGh1234-1c2f-6763f0a1", true, false, false},
        {"fresh: a slow writer's", ".2612190519Tiny_STPF.tmpAbCdEfGh1234", false, false, false},
        {"held by a live writer", ".2612190518Tiny_STPF.tmpAbCdEfGh1234", true, true, false},
        {"another design's", ".2612190520Other_STPF.tmpAbCdEfGh1234", true, false, false},
        {"another writer's", ".2612190520Tiny_Stbl.tmpAbCdEfGh1234", true, false, false},
        {"no random part of our length", ".2612190520Tiny_STPF.tmpAbCd", true, false, false},
        {"no stamp", ".Tiny_STPF.tmpAbCdEfGh1234", true, false, false},
    };
    TempFolder temp;
    std::vector<int> locks;
    for (const Case& c : cases) {
        WriteBytes(temp / c.name, std::string(100000, 'x'));
        if (c.held) {
            const int fd = ::open((temp / c.name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            locks.push_back(fd);
        }
        if (c.old) Age(temp / c.name, kOld);
    }
    const FileNames::StampedShape shape{{{"2612190521", "Tiny_STPF"}, {"261219_052100", "Tiny_STPF"}}};
    const Path written = FileNames::WriteNew([&] { return temp / "2612190521Tiny_STPF"; },
                                             [](TextOutput& out) { out.WriteLine("print"); }, shape);
    EXPECT_EQ(ReadBytes(written), "print\n");
    for (const Case& c : cases) EXPECT_EQ(!FileNames::Taken(temp / c.name), c.removed) << c.why;
    for (const int fd : locks) ::close(fd);
}

// A grid writer killed at a step of its move without no-replace renames and
// hard links, in a copy of the program: the move reserves the name with an
// empty file and renames the whole temporary over it.
void killedGridSave(FileMoves::Step step, const Path& target) {
    const ForcedAnswers forced(platformtest::kFatAnswers);
    EXPECT_EQ(platformtest::KilledAt(step,
                                     [&] {
                                         TextOutput out(target);
                                         out.WriteLine("whole grid");
                                         out.Close();
                                     }),
              SIGKILL);
}

// Before: the next write moved the killed save's temporary over the empty
// file at its name once it took that file for the save's reservation, by an
// inode number and a time; on a memory stick the number is another file's
// after a remount, and the time one the person can set, so the person's own
// file was replaced. Now nothing is moved to a name, nor removed at one: what
// the name holds stays, and only the temporary goes, by its age.
TEST(TextOutputNames, AMoveKilledAfterItsReservationLeavesTheNameAsItIs) {
    using std::chrono::seconds;
    enum Then { Nothing, TextWritten, ReplacedByThePerson };
    struct Case {
        const char* why;
        Then then;
        seconds ago;  // of both files
        bool temporaryStays;
    } cases[] = {
        {"an old temporary goes", Nothing, kOld, false},
        {"a fresh one stays", Nothing, seconds(300), true},
        {"text written to the name since", TextWritten, kOld, false},
        {"the person's own empty file in its place", ReplacedByThePerson, kOld, false},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string name = "2612190520Tiny_DEFA";
        killedGridSave(FileMoves::Step::AfterReservation, temp / name);
        ASSERT_EQ(temp.Entries().size(), 2u) << c.why;
        const Path temporary = temp / temp.Entries().front();
        ASSERT_EQ(ReadBytes(temporary), "whole grid\n") << c.why;
        const std::string before = c.then == TextWritten ? "text\n" : "";
        if (c.then == TextWritten) WriteBytes(temp / name, before);
        if (c.then == ReplacedByThePerson) {
            std::filesystem::remove(temp / name);
            WriteBytes(temp / name, "");
        }
        Age(temporary, c.ago);
        Age(temp / name, c.ago);
        struct stat held {};
        ASSERT_EQ(::lstat((temp / name).c_str(), &held), 0);
        // The next grid of the design, a minute on.
        FileNames::WriteNew([&] { return FileNames::Untaken(temp.Path(), "2612190521Tiny_DEFA"); },
                            [](TextOutput& out) { out.WriteLine("next grid"); },
                            FileNames::StampedShape{{{"2612190521", "Tiny_DEFA"}}});
        struct stat now {};
        ASSERT_EQ(::lstat((temp / name).c_str(), &now), 0) << c.why;
        EXPECT_EQ(now.st_ino, held.st_ino) << c.why << ": the very file";
        EXPECT_EQ(ReadBytes(temp / name), before) << c.why;
        EXPECT_EQ(FileNames::Taken(temporary), c.temporaryStays) << c.why;
        EXPECT_EQ(ReadBytes(temp / "2612190521Tiny_DEFA"), "next grid\n") << c.why;
    }
}

// The empty reservation is taken as any file is: a kept write of its name
// finds the name taken (the save dialog then asks), and the old temporary goes.
TEST(TextOutputNames, AKeptWriteOfAReservedNameFindsItTaken) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    killedGridSave(FileMoves::Step::AfterReservation, target);
    for (const std::string& entry : temp.Entries()) Age(temp / entry, kOld);
    EXPECT_THROW(TextOutput(target, TextOutput::Existing::Keep), NameTaken);
    EXPECT_EQ(ReadBytes(target), "");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

// Before: the temporary held the first 200 bytes of the name, cut inside a
// character when it was one of several bytes, and NTFS (any file system that
// checks its names) refused the save of "a" and 80 euro signs. A cut name is
// followed by the digest of the whole name (FNV-1a, 64 bits) after ".tmp".
// Before: a folder that reported a longer limit than 255 bytes (kernel FAT and
// exFAT report 1530) had a name of 239 to 255 bytes held whole, and its
// temporary, past 255, was refused ("File name too long").
TEST(TextOutputNames, ATemporaryHoldsTheNameCutBetweenCharactersWithinTheLimit) {
    std::string euros;
    for (int i = 0; i < 80; ++i) euros += "\u20AC";
    std::string acutes;
    for (int i = 0; i < 127; ++i) acutes += "\u00E9";
    struct Case {
        std::string name;
        size_t held;  // bytes of it the temporary holds: up to 255 less ".", ".tmp" and 12, less 16 when cut
        bool cut;
        long reported = 0;  // the longest name the folder reports (0: as it reports)
    } cases[] = {
        {"grid.txt", 8, false},
        {std::string(238, 'w'), 238, false},  // the longest name held whole
        {std::string(239, 'w'), 222, true},
        {"a" + euros, 1 + 73 * 3, true},
        {"ab" + euros, 2 + 73 * 3, true},  // 221: one more character would pass 222
        {acutes, 111 * 2, true},
        {std::string(250, 'n'), 222, true},
        {std::string(238, 'w'), 238, false, 1530},
        {std::string(245, 'w'), 222, true, 1530},
        {std::string(255, 'w'), 222, true, 1530},
        {"a" + euros, 1 + 73 * 3, true, 1530},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const platformtest::ForcedAnswers reported({.nameMax = c.reported});
        const std::string head = "." + c.name.substr(0, c.held) + ".tmp";
        const size_t digest = c.cut ? 16 : 0;
        std::string made = TextOutput(temp / c.name).Temporary().filename().string();
        EXPECT_EQ(made.substr(0, head.size()), head) << c.name.size();
        ASSERT_EQ(made.size(), head.size() + digest + TextOutput::kRandomChars) << c.name.size();
        EXPECT_LE(made.size(), 255u);
        const std::string hex = made.substr(head.size(), digest);
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
        if (c.name == std::string(250, 'n')) {
            EXPECT_EQ(hex, "0cc2566b9cafe80d");  // FNV-1a as worked out apart: a later version finds the same
        }
        // A killed save's temporary of this name goes; one of the form before the
        // digest could be any name's with these first bytes, and stays.
        const Path left = temp / (head + hex + "AbCdEfGh1234");
        const Path undigested = temp / (head + "AbCdEfGh1234");
        WriteBytes(left, "killed\n");
        Age(left, kOld);
        if (c.cut) {
            WriteBytes(undigested, "killed\n");
            Age(undigested, kOld);
        }
        TextOutput out(temp / c.name);
        made = out.Temporary().filename().string();
        EXPECT_EQ(made.substr(0, head.size() + digest), head + hex) << c.name.size() << ": the same digest each time";
        out.WriteLine("whole");
        out.Close();
        EXPECT_EQ(ReadBytes(temp / c.name), "whole\n") << c.name.size();
        EXPECT_FALSE(FileNames::Taken(left)) << c.name.size() << ": its old temporary swept";
        EXPECT_EQ(temp.Entries().size(), c.cut ? 2u : 1u) << c.name.size();
    }
}

// Before: a cut temporary held only the target's first bytes, so the write of
// another long name with the same first bytes took a killed save's whole
// temporary for its own and removed it: that design's only whole copy.
TEST(TextOutputNames, ACutTemporaryIsSweptOnlyByAWriteOfItsVeryName) {
    std::string euros;
    for (int i = 0; i < 80; ++i) euros += "\u20AC";
    for (const std::string& first : {std::string(240, 'n'), euros}) {
        TempFolder temp;
        const Path one = temp / (first + " one"), other = temp / (first + " other");
        EXPECT_EQ(platformtest::KilledAt(FileMoves::Step::BeforeMove,
                                         [&] {
                                             TextOutput out(one);
                                             out.WriteLine("the only whole copy");
                                             out.Close();
                                         }),
                  SIGKILL);
        ASSERT_EQ(temp.Entries().size(), 1u);
        const Path left = temp / temp.Entries().front();
        for (const Path& target : {other, other, one}) {
            Age(left, kOld);
            const bool replace = FileNames::Taken(target);
            TextOutput out(target, replace ? TextOutput::Existing::Replace : TextOutput::Existing::Keep);
            out.WriteLine("next");
            out.Close();
            EXPECT_EQ(FileNames::Taken(left), target == other) << first.size() << ", " << target.filename();
        }
        EXPECT_EQ(temp.Entries().size(), 2u);
    }
}

// Before: any leading run of digits counted as the stamp and any trailing "-N"
// was dropped, so "Generic"'s writer swept "Generic-2"'s leftovers and "12
// Boat"'s swept "7 Boat"'s.
TEST(TextOutputNames, AStampedShapeHoldsTheWritersOwnNamesOfEveryTimeAndNoOthers) {
    using Shape = FileNames::StampedShape;
    const Shape grid{{{"261219_0520", "12 Boat_DEFA"}}};
    const Shape dxf{{{"261219_0520", "DXF_Generic", 16}, {"261219_052047", "DXF_Generic", 14}}, ".dxf"};
    const Shape longDxf{{{"261219_0520", "DXF_ABCDEFGHIJKL", 16}}, ".dxf"};
    const Shape design{{{"261219_0520", "Generic"}, {"261219_052", "Generic"}}, "", false};
    const struct {
        const Shape& shape;
        std::string name;
        bool has;
    } cases[] = {
        {grid, "261219_052112 Boat_DEFA", true},
        {grid, "261219_052112 Boat_DEFA-3", true},  // the tag ends the body: a number after it is the writer's
        {grid, "261219_05217 Boat_DEFA", false},
        {grid, "2612190521 12 Boat_DEFA", false},  // another stamp form
        {grid, "12 Boat_DEFA", false},
        {dxf, "261219_0521DXF_Generic.dxf", true},
        {dxf, "261219_052133DXF_Generic.dxf", true},
        {dxf, "261219_0521DXF_Generic-2.dxf", false},  // as well design "Generic-2"'s own
        {dxf, "261219_0521DXF_Generic.txt", false},
        {longDxf, "261219_0521DXF_ABCDEFGHIJKL-2.dxf", true},  // past the cut: no design's own name
        {design, "261219_0521Generic", true},
        {design, "261219_054Generic", true},  // a search step of one digit
        {design, "261219_0521Generic-2", false},
        {design, "261219_0521Generic2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shape.Has(c.name), c.has) << c.name;
}

}  // namespace
}  // namespace platform
