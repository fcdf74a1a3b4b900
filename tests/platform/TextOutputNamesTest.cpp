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

#include "platform/FileNames.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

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
    const Path written = FileNames::WriteNew([&] { return temp / "2612190521Tiny_STPF"; },
                                             [](TextOutput& out) { out.WriteLine("print"); });
    EXPECT_EQ(ReadBytes(written), "print\n");
    for (const Case& c : cases) EXPECT_EQ(!FileNames::Taken(temp / c.name), c.removed) << c.why;
    for (const int fd : locks) ::close(fd);
}

// Without no-replace renames and hard links a move reserves the name with an
// empty file and renames the whole temporary over it. Killed between the two,
// the empty file must not stay as if it were the saved one: the next write of
// the writer there finishes the move, so the file appears whole.
TEST(TextOutputNames, AMoveKilledAfterItsReservationIsFinishedByTheNextWrite) {
    using std::chrono::seconds;
    struct Case {
        const char* why;
        std::string reservation;  // what the name holds
        seconds ago;              // the temporary's last write
        int madeAfter;            // seconds from then to the reservation
        bool held;
        bool finished;
        bool temporaryStays;
    } cases[] = {
        {"the empty reservation just after the whole temporary", "", kOld, 1, false, true, false},
        {"the same a few minutes after the kill", "", seconds(300), 1, false, true, false},
        {"a file with text is no reservation: an old temporary goes", "text\n", kOld, 1, false, false, false},
        {"a file with text is no reservation: a fresh one stays", "text\n", seconds(300), 1, false, false, true},
        {"made long after: an empty file of the person's", "", kOld, 3600, false, false, false},
        {"just made: its writer is between its steps", "", seconds(2), 1, false, false, true},
        {"held: a live writer's", "", kOld, 1, true, false, true},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string name = "2612190520Tiny_DEFA";
        const Path temporary = temp / ("." + name + ".tmpAbCdEfGh1234");
        WriteBytes(temporary, "whole grid\n");
        WriteBytes(temp / name, c.reservation);
        Age(temporary, c.ago);
        Age(temp / name, c.ago - seconds(c.madeAfter));
        int lock = -1;
        if (c.held) {
            lock = ::open((temp / name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
        // The next grid of the design, a minute on.
        FileNames::WriteNew([&] { return FileNames::Untaken(temp.Path(), "2612190521Tiny_DEFA"); },
                            [](TextOutput& out) { out.WriteLine("next grid"); });
        if (lock >= 0) ::close(lock);
        EXPECT_EQ(ReadBytes(temp / name), c.finished ? "whole grid\n" : c.reservation) << c.why;
        EXPECT_EQ(FileNames::Taken(temporary), c.temporaryStays) << c.why;
        EXPECT_EQ(ReadBytes(temp / "2612190521Tiny_DEFA"), "next grid\n") << c.why;
    }
}

// A reservation of a target named as it is written: a kept write of that very
// name finishes the move first, then finds the name taken and says so.
TEST(TextOutputNames, AKeptWriteOfTheNameFinishesTheKilledMoveAndKeepsIt) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    const Path temporary = temp / ".design.kyk.tmpAbCdEfGh1234";
    WriteBytes(temporary, "whole design\n");
    WriteBytes(target, "");
    Age(temporary, kOld);
    Age(target, kOld - std::chrono::seconds(1));
    EXPECT_THROW(TextOutput(target, TextOutput::Existing::Keep), NameTaken);
    EXPECT_EQ(ReadBytes(target), "whole design\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

TEST(TextOutputNames, StampedShapeTellsAWritersNamesOfEveryTime) {
    const std::pair<std::string, std::string> cases[] = {
        {"2612190520Tiny_STPF", "#Tiny_STPF"},
        {"261219_052047Tiny_STPF-3", "#Tiny_STPF"},
        {"261219_0520Tiny.dxf", "#Tiny.dxf"},
        {"261219_0520Tiny-12.dxf", "#Tiny.dxf"},
        {"261219_052047_dxfFileUW_.dxf", "#dxfFileUW_.dxf"},
        {"261219_0520Kayak 2", "#Kayak 2"},  // a design's own number stays
        {"12345Tiny", ""},                   // no date: no stamp
        {"Tiny_STPF", ""},
    };
    for (const auto& [name, shape] : cases) EXPECT_EQ(FileNames::StampedShape(name), shape) << name;
}

}  // namespace
}  // namespace platform
