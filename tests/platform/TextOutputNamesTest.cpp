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
// empty file, marks the whole temporary for that reservation and renames it
// over it.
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

// Killed before its rename, the empty file must not stay as if it were the
// saved one: the next write of the writer there finishes the move, so the file
// appears whole; but only onto that very reservation, and only from the
// temporary marked for it.
TEST(TextOutputNames, AMoveKilledAfterItsReservationIsFinishedByTheNextWrite) {
    using std::chrono::seconds;
    enum Then { Nothing, TextWritten, ReplacedByThePerson, Held };
    struct Case {
        const char* why;
        FileMoves::Step killedAt;
        Then then;
        seconds ago;  // of both files
        bool finished;
        bool temporaryStays;
    } cases[] = {
        {"killed before its rename", FileMoves::Step::BeforeRename, Nothing, kOld, true, false},
        {"the same a few minutes after the kill", FileMoves::Step::BeforeRename, Nothing, seconds(300), true, false},
        {"killed before its mark: an old temporary goes", FileMoves::Step::AfterReservation, Nothing, kOld, false,
         false},
        {"killed before its mark: a fresh one stays", FileMoves::Step::AfterReservation, Nothing, seconds(300),
         false, true},
        {"text written to it since: an old temporary goes", FileMoves::Step::BeforeRename, TextWritten, kOld, false,
         false},
        {"text written to it since: a fresh one stays", FileMoves::Step::BeforeRename, TextWritten, seconds(300),
         false, true},
        {"replaced by an empty file of the person's", FileMoves::Step::BeforeRename, ReplacedByThePerson, kOld,
         false, false},
        {"just made: its writer is between its steps", FileMoves::Step::BeforeRename, Nothing, seconds(0), false,
         true},
        {"held: a live writer's", FileMoves::Step::BeforeRename, Held, kOld, false, true},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string name = "2612190520Tiny_DEFA";
        killedGridSave(c.killedAt, temp / name);
        ASSERT_EQ(temp.Entries().size(), 2u) << c.why;
        const Path temporary = temp / temp.Entries().front();
        ASSERT_EQ(ReadBytes(temporary), "whole grid\n") << c.why;
        const std::string before = c.then == TextWritten ? "text\n" : "";
        if (c.then == TextWritten) WriteBytes(temp / name, before);
        if (c.then == ReplacedByThePerson) {
            std::filesystem::remove(temp / name);
            WriteBytes(temp / name, "");
        }
        if (c.ago.count() > 0) {
            Age(temporary, c.ago);
            Age(temp / name, c.ago);
        }
        int lock = -1;
        if (c.then == Held) {
            lock = ::open((temp / name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
        // The next grid of the design, a minute on.
        FileNames::WriteNew([&] { return FileNames::Untaken(temp.Path(), "2612190521Tiny_DEFA"); },
                            [](TextOutput& out) { out.WriteLine("next grid"); },
                            FileNames::StampedShape{{{"2612190521", "Tiny_DEFA"}}});
        if (lock >= 0) ::close(lock);
        EXPECT_EQ(ReadBytes(temp / name), c.finished ? "whole grid\n" : before) << c.why;
        EXPECT_EQ(FileNames::Taken(temporary), c.temporaryStays) << c.why;
        EXPECT_EQ(ReadBytes(temp / "2612190521Tiny_DEFA"), "next grid\n") << c.why;
    }
}

// A reservation of a target named as it is written: a kept write of that very
// name finishes the move first, then finds the name taken and says so.
TEST(TextOutputNames, AKeptWriteOfTheNameFinishesTheKilledMoveAndKeepsIt) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    killedGridSave(FileMoves::Step::BeforeRename, target);
    for (const std::string& entry : temp.Entries()) Age(temp / entry, kOld);
    EXPECT_THROW(TextOutput(target, TextOutput::Existing::Keep), NameTaken);
    EXPECT_EQ(ReadBytes(target), "whole grid\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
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
