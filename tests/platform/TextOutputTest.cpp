// Every file the program writes goes through TextOutput: a failure must leave
// the old file as it was and no stray temporary file, and never look like success.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;

// Lowers the file-size limit of this process so that writes beyond it fail
// (EFBIG), as on a full disk; the signal that would end the process is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

TEST(TextOutput, CloseWritesLinesAndLeavesOnlyTheTarget) {
    TempFolder temp;
    const Path target = temp / "out.txt";
    TextOutput out(target);
    out.WriteLine("ZentoroPro");
    out.Write("no end ");
    out.Write("here");
    out.WriteLine("");
    out.WriteLine("-12.5");
    // Until Close nothing exists under the target's name.
    EXPECT_FALSE(Files::Exists(target));
    out.Close();
    EXPECT_EQ(ReadBytes(target), "ZentoroPro\nno end here\n-12.5\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"out.txt"});
    out.Close();  // a second Close changes nothing
    EXPECT_EQ(ReadBytes(target), "ZentoroPro\nno end here\n-12.5\n");
}

TEST(TextOutput, CloseReplacesAnExistingFileAndKeepsItsPermissions) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    WriteBytes(target, "old line 1\nold line 2\nold line 3\n");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    {
        TextOutput out(target);
        out.WriteLine("new");
        EXPECT_EQ(ReadBytes(target), "old line 1\nold line 2\nold line 3\n");  // untouched while writing
        out.Close();
    }
    EXPECT_EQ(ReadBytes(target), "new\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

TEST(TextOutput, WithoutCloseTheOldFileStaysAndNoTemporaryIsLeft) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    WriteBytes(target, "old\n");
    {
        TextOutput out(target);
        out.WriteLine("half of a new design");
        // The writer stops here (an exception in the caller, say).
    }
    EXPECT_EQ(ReadBytes(target), "old\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

TEST(TextOutput, AFailedWriteIsReportedAndTheOldFileStays) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    const std::string old(100000, 'o');  // larger than the limit below: only new writes fail
    WriteBytes(target, old);
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Ok());
    TextOutput out(target);
    const std::string line(1000, 'n');
    for (int32_t i = 0; i < 100; ++i) out.WriteLine(line);
    EXPECT_THROW(out.Close(), FileError);
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

TEST(TextOutput, AFolderInTheWayIsReportedAndKept) {
    TempFolder temp;
    const Path target = temp / "taken";
    ASSERT_TRUE(Files::CreateFolder(target / "inside"));
    TextOutput out(target);
    out.WriteLine("x");
    EXPECT_THROW(out.Close(), FileError);
    EXPECT_TRUE(Files::IsFolder(target / "inside"));
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"taken"});
}

TEST(TextOutput, AMissingFolderIsAnErrorAtOnce) {
    TempFolder temp;
    EXPECT_THROW(TextOutput(temp.Path() / "missing" / "x.txt"), FileError);
    EXPECT_THROW(TextOutput{Path{}}, FileError);
    EXPECT_TRUE(temp.Entries().empty());
}

TEST(TextOutput, ANameNearTheLengthLimitCanBeWritten) {
    // The temporary name adds a suffix; it must not push the name past 255 bytes.
    TempFolder temp;
    const std::string name(250, 'n');
    TextOutput out(temp / name);
    out.WriteLine("long");
    out.Close();
    EXPECT_EQ(ReadBytes(temp / name), "long\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{name});
}

// Before: the temporary name was predictable and opened without "must not exist"
// and "do not follow links", so a link planted there sent the design to the
// link's target outside the folder while the save was reported as done.
TEST(TextOutput, APlantedLinkIsNeverWrittenThrough) {
    struct Case {
        const char* why;
        int linkedNames;     // the first this many temporary names are links
        bool outsideExists;  // the link points at a file, or at nothing yet
        bool saved;
    } cases[] = {
        {"a link at the first name: the next name is used", 1, true, true},
        {"links at all but the last name", TextOutput::kTemporaryAttempts - 1, false, true},
        {"links at every name to a file: the save fails", TextOutput::kTemporaryAttempts, true, false},
        {"links at every name to nothing: nothing is made outside", TextOutput::kTemporaryAttempts, false, false},
    };
    for (const Case& c : cases) {
        TempFolder temp, outside;
        const Path target = temp / "design.kyk";
        const Path victim = outside / "victim";
        WriteBytes(target, "old design\n");
        if (c.outsideExists) WriteBytes(victim, "outside\n");
        const std::vector<Path> names = TextOutput::TemporaryNames(target);
        ASSERT_EQ(names.size(), static_cast<size_t>(TextOutput::kTemporaryAttempts));
        for (int i = 0; i < c.linkedNames; ++i) std::filesystem::create_symlink(victim, names[static_cast<size_t>(i)]);
        bool saved = false;
        std::string failure;
        try {
            TextOutput out(target);
            out.WriteLine("new design");
            out.Close();
            saved = true;
        } catch (const FileError& e) {
            failure = e.what();
        }
        EXPECT_EQ(saved, c.saved) << c.why;
        EXPECT_EQ(ReadBytes(target), c.saved ? "new design\n" : "old design\n") << c.why;
        EXPECT_FALSE(std::filesystem::is_symlink(target)) << c.why;
        if (c.outsideExists) {
            EXPECT_EQ(ReadBytes(victim), "outside\n") << c.why;
        } else {
            EXPECT_FALSE(std::filesystem::exists(victim)) << c.why;
        }
        EXPECT_EQ(outside.Entries().size(), c.outsideExists ? 1u : 0u) << c.why;
        // The planted links stay as they were; no temporary file of ours is left.
        for (int i = 0; i < c.linkedNames; ++i)
            EXPECT_TRUE(std::filesystem::is_symlink(names[static_cast<size_t>(i)])) << c.why;
        EXPECT_EQ(temp.Entries().size(), 1u + static_cast<size_t>(c.linkedNames)) << c.why;
        if (!c.saved) {
            EXPECT_NE(failure.find(target.string()), std::string::npos) << c.why << ": " << failure;
        }
    }
}

TEST(TextOutput, ALinkAtTheTargetIsReplacedNotFollowed) {
    TempFolder temp, outside;
    const Path target = temp / "design.kyk";
    WriteBytes(outside / "victim", "outside\n");
    std::filesystem::create_symlink(outside / "victim", target);
    TextOutput out(target);
    out.WriteLine("new");
    out.Close();
    EXPECT_FALSE(std::filesystem::is_symlink(target));
    EXPECT_EQ(ReadBytes(target), "new\n");
    EXPECT_EQ(ReadBytes(outside / "victim"), "outside\n");
}

// The umask of this process for one test.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

mode_t ModeOf(const Path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(TextOutput, TheTemporaryFileIsPrivateAndTheWrittenFileGetsTheUsualMode) {
    const Umask mask(027);
    TempFolder temp;
    struct Case {
        const char* why;
        mode_t old;  // 0: no file yet
        mode_t written;
    } cases[] = {
        {"a new file: what a plain create gives under the umask", 0, 0640},
        {"a replaced file keeps its mode", 0604, 0604},
        {"also a mode the umask would not give", 0666, 0666},
        {"a set-user-ID bit is not carried over", 04640, 0640},
    };
    for (const Case& c : cases) {
        const Path target = temp / "out.txt";
        std::filesystem::remove(target);
        if (c.old != 0) {
            WriteBytes(target, "old\n");
            ASSERT_EQ(::chmod(target.c_str(), c.old), 0);
        }
        TextOutput out(target);
        out.WriteLine("text");
        const Path first = TextOutput::TemporaryNames(target).front();
        ASSERT_TRUE(Files::Exists(first)) << c.why;
        EXPECT_EQ(ModeOf(first), 0600u) << c.why << ": readable by its owner alone while written";
        out.Close();
        EXPECT_EQ(ModeOf(target), c.written) << c.why;
        EXPECT_EQ(ReadBytes(target), "text\n") << c.why;
    }
}

TEST(TextOutput, AFailureNamesItsCauseAndTheFile) {
    TempFolder temp;
    const Path target = temp / "design.kyk";
    std::string what;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Ok());
        TextOutput out(target);
        out.Write(std::string(100000, 'n'));
        try {
            out.Close();
        } catch (const FileError& e) {
            what = e.what();
        }
    }
    EXPECT_EQ(what, "Could not write the file " + target.string() + ": File too large");
    try {
        TextOutput missing(temp / "missing" / "x.txt");
        ADD_FAILURE() << "a missing folder must fail";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create the file " + (temp / "missing" / "x.txt").string() + ": No such file or directory");
    }
}

// A process that runs until it is ended: its pid is a live writer's.
class LiveProcess {
public:
    LiveProcess() : pid_(::fork()) {
        if (pid_ == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~LiveProcess() { End(); }
    pid_t Pid() const { return pid_; }
    // After this the pid names no process (until the system hands it out again).
    void End() {
        if (pid_ <= 0 || ended_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ended_ = true;
    }

private:
    pid_t pid_;
    bool ended_ = false;
};

std::string TemporaryOf(const std::string& name, pid_t pid, int n) {
    return "." + name + ".tmp" + std::to_string(pid) + "_" + std::to_string(n);
}

// Before: a save killed half-way left its temporary file (megabytes for a DXF)
// in the folder for ever.
TEST(TextOutput, AKilledSaveLeavesATemporaryFileThatTheNextWriteRemoves) {
    TempFolder temp;
    const Path target = temp / "hull.dxf";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TextOutput out(target);
        out.Write(std::string(200000, 'x'));  // past the pending buffer: on the disk
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string left = TemporaryOf("hull.dxf", child, 0);
    ASSERT_EQ(temp.Entries(), std::vector<std::string>{left});
    TextOutput out(temp / "other.txt");
    out.WriteLine("x");
    out.Close();
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"other.txt"});
}

TEST(TextOutput, OnlyTheWritersOwnStaleTemporaryFilesAreRemoved) {
    TempFolder temp, elsewhere;
    LiveProcess live;
    ASSERT_GT(live.Pid(), 0);
    LiveProcess gone;
    ASSERT_GT(gone.Pid(), 0);
    gone.End();
    const pid_t self = ::getpid();
    const std::string liveFile = TemporaryOf("design.kyk", live.Pid(), 0);
    const std::vector<std::string> kept = {
        liveFile,                                              // its writer still runs
        "design.kyk.tmp" + std::to_string(gone.Pid()) + "_0",  // no leading dot: not the pattern
        TemporaryOf("design.kyk", gone.Pid(), 0) + "x",
        ".design.kyk.tmp" + std::to_string(gone.Pid()),
        ".design.kyk.tmp_1",
        ".tmp" + std::to_string(gone.Pid()) + "_0",
        TemporaryOf("a", 0, 0),  // pid 0 names a process group, never a writer
        TemporaryOf("a", -1, 0),
        "design.kyk",
    };
    const std::vector<std::string> removed = {
        TemporaryOf("design.kyk", gone.Pid(), 0),
        TemporaryOf("grid.txt", gone.Pid(), 7),
        TemporaryOf("x.tmp5_5", gone.Pid(), 12),
        TemporaryOf("earlier.kyk", self, 3),  // this pid, but no output of this run writes it
    };
    for (const auto& name : kept) WriteBytes(temp / name, "keep");
    for (const auto& name : removed) WriteBytes(temp / name, "stale");
    // Of the pattern and of a dead writer, but no file a writer makes: left alone.
    const std::string folder = TemporaryOf("folder", gone.Pid(), 0);
    const std::string link = TemporaryOf("link", gone.Pid(), 0);
    ASSERT_TRUE(Files::CreateFolder(temp / folder / "inside"));
    WriteBytes(elsewhere / "target", "outside");
    std::filesystem::create_symlink(elsewhere / "target", temp / link);
    // A stale file in another folder is that folder's next writer's business.
    WriteBytes(elsewhere / TemporaryOf("design.kyk", gone.Pid(), 0), "stale");

    TextOutput open(temp / "open.txt");  // this run's own temporary file, being written
    open.WriteLine("open");
    TextOutput out(temp / "design.kyk");
    out.WriteLine("new");
    out.Close();

    std::vector<std::string> expected = kept;
    expected.push_back(folder);
    expected.push_back(link);
    expected.push_back(TextOutput::TemporaryNames(temp / "open.txt").front().filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temp.Entries(), expected);
    EXPECT_EQ(ReadBytes(temp / "design.kyk"), "new\n");
    EXPECT_EQ(ReadBytes(elsewhere / "target"), "outside");
    EXPECT_EQ(elsewhere.Entries().size(), 2u);
    open.Close();
    EXPECT_EQ(ReadBytes(temp / "open.txt"), "open\n");

    // Once its writer has ended, the live one is stale too.
    live.End();
    TextOutput again(temp / "design.kyk");
    again.Close();
    EXPECT_FALSE(Files::Exists(temp / liveFile));
}

}  // namespace
}  // namespace platform
