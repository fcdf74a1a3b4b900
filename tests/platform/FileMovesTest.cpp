// A save on a file system without hard links, no-replace renames or file modes
// (FAT through FUSE, phones, many network folders): it must still save, never
// replace another writer's file, and never call a save failed that is in place.
#include "platform/FileMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/RecordingServices.h"
#include "platform/TempFolder.h"
#include "platform/TextOutput.h"

namespace platform {
namespace {

using platformtest::ForcedAnswers;
using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;

// A folder as the moves take it, opened as a writer opens it.
class OpenFolder {
public:
    explicit OpenFolder(const Path& folder) : fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    operator int() const { return fd_; }

private:
    int fd_;
};

// Before: a file system that holds no modes (fchmod answers ENOSYS on FAT
// through FUSE) refused every save after the whole file was written.
TEST(FileMoves, AFileSystemWithoutModesKeepsTheWrite) {
    struct Case {
        int answer;
        bool saved;
    } cases[] = {{ENOSYS, true}, {EPERM, true}, {EOPNOTSUPP, true}, {EIO, false}};
    for (const Case& c : cases) {
        TempFolder temp;
        const Path target = temp / "grid.txt";
        WriteBytes(target, "old\n");
        const ForcedAnswers forced({0, 0, c.answer, 0});
        std::string failure;
        try {
            TextOutput out(target, TextOutput::Existing::Replace);
            out.WriteLine("new");
            out.Close();
        } catch (const FileError& e) {
            failure = e.what();
        }
        const std::string why = std::strerror(c.answer);
        EXPECT_EQ(ReadBytes(target), c.saved ? "new\n" : "old\n") << why;
        EXPECT_EQ(failure, c.saved ? "" : "Could not write the file " + target.string() + ": Input/output error")
            << why;
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"grid.txt"}) << why;
    }
}

TEST(FileMoves, AReservationTakesOnlyAFreeNameAndNeverStaysBehindAFailedMove) {
    TempFolder temp;
    const OpenFolder folder(temp.Path());
    WriteBytes(temp / "new", "new\n");
    WriteBytes(temp / "taken", "taken\n");
    EXPECT_EQ(FileMoves::ReserveThenRename(folder, "new", "taken"), EEXIST);
    EXPECT_EQ(ReadBytes(temp / "taken"), "taken\n");
    // A link at the name is taken too, and never followed.
    std::filesystem::create_symlink(temp / "elsewhere", temp / "link");
    EXPECT_EQ(FileMoves::ReserveThenRename(folder, "new", "link"), EEXIST);
    EXPECT_FALSE(std::filesystem::exists(temp / "elsewhere"));
    // The file to move is gone: the reservation goes with the failure.
    EXPECT_EQ(FileMoves::ReserveThenRename(folder, "missing", "free"), ENOENT);
    EXPECT_FALSE(FileNames::Taken(temp / "free"));
    EXPECT_EQ(FileMoves::ReserveThenRename(folder, "new", "free"), 0);
    EXPECT_EQ(ReadBytes(temp / "free"), "new\n");
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"free", "link", "taken"}));
}

// The way a file system without the no-replace rename is served.
TEST(FileMoves, LinkThenUnlinkMovesOnlyToAFreeName) {
    TempFolder temp;
    const OpenFolder folder(temp.Path());
    WriteBytes(temp / "new", "new\n");
    WriteBytes(temp / "taken", "taken\n");
    EXPECT_EQ(FileMoves::LinkThenUnlink(folder, "new", "taken"), EEXIST);
    EXPECT_EQ(ReadBytes(temp / "taken"), "taken\n");
    EXPECT_EQ(ReadBytes(temp / "new"), "new\n");
    EXPECT_EQ(FileMoves::LinkThenUnlink(folder, "new", "free"), 0);
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"free", "taken"}));
    EXPECT_EQ(ReadBytes(temp / "free"), "new\n");
    EXPECT_EQ(FileMoves::MoveNoReplace(folder, "free", "taken"), EEXIST);
    EXPECT_EQ(FileMoves::FlushFolder(folder), 0);
    EXPECT_EQ(FileMoves::FlushFolder(-1), EBADF);
}

// With the no-replace rename and hard links answered as FAT answers them, the
// move reaches the reservation, which refuses a taken name as the others do.
TEST(FileMoves, WithoutLinksOrNoReplaceATakenNameIsStillNeverReplaced) {
    const ForcedAnswers forced(platformtest::kFatAnswers);
    TempFolder temp;
    const OpenFolder folder(temp.Path());
    WriteBytes(temp / "new", "new\n");
    WriteBytes(temp / "taken", "taken\n");
    EXPECT_EQ(FileMoves::MoveNoReplace(folder, "new", "taken"), EEXIST);
    EXPECT_EQ(ReadBytes(temp / "taken"), "taken\n");
    EXPECT_EQ(FileMoves::MoveNoReplace(folder, "new", "free"), 0);
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"free", "taken"}));
}

// A take-back never removes what the name holds unless it is the file written,
// and never replaces anything: what it cannot put back goes to a name the
// person sees, the first free one.
TEST(FileMoves, ATakeBackRemovesOnlyTheFileWrittenAndReplacesNothing) {
    using Kind = FileMoves::TakeBackEnd::Kind;
    const struct {
        const char* why;
        bool ours;         // the name holds the file written, else another
        bool takenAgain;   // another file put at the name as the first is looked at aside
        bool asideTaken;   // "x (moved aside)" taken already
        int noReplace;     // what the no-replace rename answers (0: the call)
        Kind kind;
        const char* movedTo;
        std::vector<std::string> left;  // by name
    } cases[] = {
        {"the file written", true, false, false, 0, Kind::Freed, "", {}},
        {"the file written, another put at the name as it goes", true, true, false, 0, Kind::Freed, "",
         {"x: again\n"}},
        {"another file", false, false, false, 0, Kind::Freed, "", {"x: other\n"}},
        {"another file, the name taken again", false, true, false, 0, Kind::MovedAside, "x (moved aside)",
         {"x: again\n", "x (moved aside): other\n"}},
        {"the same, the first name for it taken", false, true, true, 0, Kind::MovedAside, "x (moved aside 2)",
         {"x: again\n", "x (moved aside 2): other\n", "x (moved aside): taken\n"}},
        {"no no-replace rename", true, false, false, EINVAL, Kind::Kept, "", {"x: written\n"}},
        {"the same, another file", false, false, false, ENOSYS, Kind::Freed, "", {"x: other\n"}},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const OpenFolder folder(temp.Path());
        WriteBytes(temp / "x", "written\n");
        struct stat written {};
        ASSERT_EQ(::stat((temp / "x").c_str(), &written), 0);
        if (!c.ours) {
            WriteBytes(temp / "other", "other\n");
            std::filesystem::rename(temp / "other", temp / "x");
        }
        if (c.asideTaken) WriteBytes(temp / "x (moved aside)", "taken\n");
        const ForcedAnswers forced({.renameNoReplace = c.noReplace});
        FileMoves::AtStep(FileMoves::Step::TakingBack, [&] {
            if (!c.takenAgain) return;
            WriteBytes(temp / "again", "again\n");
            std::filesystem::rename(temp / "again", temp / "x");
        });
        int asides = 0;
        const FileMoves::TakeBackEnd end =
            FileMoves::TakeBack(folder, "x", written, [&] { return ".x.tmp" + std::to_string(++asides); });
        FileMoves::AtStep(FileMoves::Step::None, {});
        EXPECT_EQ(end.kind, c.kind) << c.why;
        EXPECT_EQ(end.error, c.kind == Kind::Kept ? c.noReplace : 0) << c.why;
        EXPECT_EQ(end.movedTo, c.movedTo) << c.why;
        std::vector<std::string> left;
        for (const std::string& name : temp.Entries()) left.push_back(name + ": " + ReadBytes(temp / name));
        EXPECT_EQ(left, c.left) << c.why;
    }
}

// A network folder whose first answer to a move was lost answers the call
// retried with an error (the file is gone from its old name, or the new one is
// taken), though the move was made: the name holds the whole file, and the
// save must not be told failed, nor leave the temporary behind.
TEST(FileMoves, AMoveWhoseAnswerWasLostIsASave) {
    struct Case {
        const char* why;
        FileMoves::Answers answers;
        TextOutput::Existing existing;
    } cases[] = {
        {"the no-replace rename", {0, 0, 0, 0, ENOENT}, TextOutput::Existing::Keep},
        {"the hard link", {EINVAL, 0, 0, 0, EEXIST}, TextOutput::Existing::Keep},
        {"the rename over the reservation", {EINVAL, EPERM, ENOSYS, 0, ENOENT}, TextOutput::Existing::Keep},
        {"the rename of a replaced file", {0, 0, 0, 0, ENOENT}, TextOutput::Existing::Replace},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const Path target = temp / "design.kyk";
        if (c.existing == TextOutput::Existing::Replace) WriteBytes(target, "old\n");
        const ForcedAnswers forced(c.answers);
        TextOutput out(target, c.existing);
        out.WriteLine("new");
        EXPECT_NO_THROW(out.Close()) << c.why;
        EXPECT_EQ(ReadBytes(target), "new\n") << c.why;
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"}) << c.why;
    }
}

// Four copies of the program write one name at once; each writer, seeing the
// name taken, chooses the next ("-2", ...) and writes again.
std::vector<std::string> fourCopiesAtOnce(const Path& folder) {
    platformtest::StartGate gate;
    auto copy = [&] {
        return FileNames::WriteNew([&] { return FileNames::Untaken(folder, "out", ".txt"); },
                                   [](TextOutput& out) {
                                       out.WriteLine("written by " + std::to_string(::getpid()) + " as " +
                                                     out.Target().filename().string());
                                   })
                   .string() +
               "\n" + std::to_string(::getpid());
    };
    platformtest::ChildProcess a(copy, &gate), b(copy, &gate), c(copy, &gate), d(copy, &gate);
    gate.Open();
    return {a.Result(), b.Result(), c.Result(), d.Result()};
}

// Checks that every copy names a file of its own that holds its own text, and
// that nothing else (no temporary, no reservation) is in the folder.
void expectFourWholeFiles(const Path& folder, const std::vector<std::string>& results, const std::string& why) {
    std::set<std::string> paths;
    for (const std::string& result : results) {
        const size_t cut = result.find('\n');
        ASSERT_NE(cut, std::string::npos) << why << ": " << result;
        const Path path = result.substr(0, cut);
        paths.insert(path.string());
        EXPECT_EQ(ReadBytes(path), "written by " + result.substr(cut + 1) + " as " + path.filename().string() + "\n")
            << why;
    }
    EXPECT_EQ(paths.size(), 4u) << why << ": four copies, four names";
    std::set<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(folder)) entries.insert(e.path().string());
    EXPECT_EQ(entries, paths) << why;
}

// Before: the last fallback checked that the name was free and then renamed, so
// two copies that both found it free both renamed and the second replaced the
// first, while both said saved (16 of 60 bursts of four lost a file).
TEST(FileMoves, FourCopiesWithoutLinksOrNoReplaceKeepFourWholeFiles) {
    const ForcedAnswers forced(platformtest::kFatAnswers);
    TempFolder temp;
    for (int burst = 0; burst < 30; ++burst) {
        const Path folder = temp / std::to_string(burst);
        std::filesystem::create_directory(folder);
        expectFourWholeFiles(folder, fourCopiesAtOnce(folder), "burst " + std::to_string(burst));
    }
}

TEST(FileMoves, FourCopiesOnFatKeepFourWholeFiles) {
    platformtest::ImageFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    for (int burst = 0; burst < 8; ++burst) {
        const Path folder = fat / std::to_string(burst);
        std::filesystem::create_directory(folder);
        expectFourWholeFiles(folder, fourCopiesAtOnce(folder), "burst " + std::to_string(burst));
    }
}

// The file system itself: a new file and a replaced one are saved, whole, with
// no temporary or reservation left beside them.
TEST(FileMoves, TextOutputSavesOnFat) {
    platformtest::ImageFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    const Path target = fat / "design.kyk";
    for (const auto existing : {TextOutput::Existing::Keep, TextOutput::Existing::Replace}) {
        TextOutput out(target, existing);
        out.WriteLine(existing == TextOutput::Existing::Keep ? "new" : "replaced");
        out.Close();
    }
    EXPECT_EQ(ReadBytes(target), "replaced\n");
    EXPECT_THROW(TextOutput(target, TextOutput::Existing::Keep), NameTaken);
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(fat.Path())) entries.push_back(e.path().filename());
    EXPECT_EQ(entries, std::vector<std::string>{"design.kyk"});
}

// Before: a folder flush that failed after the move was reported as a failed
// save, though the file was in place.
TEST(FileMoves, AFolderThatCannotBeFlushedAfterTheMoveIsNoFailedSave) {
    for (const auto existing : {TextOutput::Existing::Keep, TextOutput::Existing::Replace}) {
        TempFolder temp;
        const Path target = temp / "design.kyk";
        if (existing == TextOutput::Existing::Replace) WriteBytes(target, "old\n");
        RecordingServices services;
        const ForcedAnswers forced({0, 0, 0, EIO});
        TextOutput out(target, existing);
        out.WriteLine("new");
        EXPECT_NO_THROW(out.Close());
        EXPECT_EQ(ReadBytes(target), "new\n");
        EXPECT_EQ(services.messages,
                  std::vector<std::string>{"The file " + target.string() + " is in place, but its folder " +
                                           temp.Path().string() +
                                           " could not be flushed to the disk: Input/output error. After a power "
                                           "cut the file may be missing."});
    }
}

}  // namespace
}  // namespace platform
