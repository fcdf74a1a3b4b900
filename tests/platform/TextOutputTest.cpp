// Every file the program writes goes through TextOutput: a failure must leave
// the old file as it was and no stray temporary file, and never look like success.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/FixedTemporaryNames.h"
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

mode_t ModeOf(const Path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Names of the entries in a folder, sorted.
std::vector<std::string> entriesOf(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
        TextOutput out(target, TextOutput::Existing::Replace);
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
        TextOutput out(target, TextOutput::Existing::Replace);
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
    TextOutput out(target, TextOutput::Existing::Replace);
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
    // A kept name is taken by the folder at once; a replacing output fails at the end.
    EXPECT_THROW(TextOutput(target, TextOutput::Existing::Keep), NameTaken);
    TextOutput out(target, TextOutput::Existing::Replace);
    out.WriteLine("x");
    EXPECT_THROW(out.Close(), FileError);
    EXPECT_TRUE(Files::IsFolder(target / "inside"));
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"taken"});
}

// Before: the last step was a rename() that replaced whatever had taken the
// name since it was found free, so of two copies writing at once one file was
// lost and both said they had saved it.
TEST(TextOutput, AKeptNameTakenMeanwhileIsNeverReplaced) {
    struct Case {
        const char* why;
        void (*take)(const Path& name);
    } cases[] = {
        {"another writer's file", [](const Path& name) { WriteBytes(name, "the other copy's file\n"); }},
        {"a link to nothing", [](const Path& name) { std::filesystem::create_symlink(name.string() + "-gone", name); }},
        {"a folder", [](const Path& name) { std::filesystem::create_directory(name); }},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const Path target = temp / "grid.txt";
        TextOutput out(target);
        out.WriteLine("this copy's file");
        c.take(target);
        const auto before = std::filesystem::symlink_status(target).type();
        EXPECT_THROW(out.Close(), NameTaken) << c.why;
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), before) << c.why;
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(ReadBytes(target), "the other copy's file\n") << c.why;
        }
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"grid.txt"}) << c.why << ": no temporary left";
    }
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
    // The names are random; here they are known, so that links can wait at each.
    const platformtest::FixedTemporaryNames fixed;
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
            TextOutput out(target, TextOutput::Existing::Replace);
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

TEST(TextOutput, ALinkAtAKeptNameCountsAsTaken) {
    TempFolder temp, outside;
    const Path target = temp / "grid.txt";
    WriteBytes(outside / "victim", "outside\n");
    std::filesystem::create_symlink(outside / "victim", target);
    EXPECT_THROW(TextOutput{target}, NameTaken);
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_EQ(ReadBytes(outside / "victim"), "outside\n");
}

// Before: saving a design kept behind a link replaced the link by a file, so the
// file it named (in a synced folder, say) kept the old design.
TEST(TextOutput, ReplacingWritesThroughTheLinksToTheRealFile) {
    struct Case {
        const char* why;
        std::vector<std::pair<std::string, std::string>> links;  // name in the first folder -> what it holds
    } cases[] = {
        {"a link to the file elsewhere", {{"design.kyk", "@real.kyk"}}},
        {"a link to a link", {{"design.kyk", "hop.kyk"}, {"hop.kyk", "@real.kyk"}}},
        {"a relative link up and over", {{"design.kyk", "../OTHER/real.kyk"}}},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const Path mine = temp / "mine", other = temp / "OTHER";
        ASSERT_TRUE(Files::CreateFolder(mine) && Files::CreateFolder(other));
        const Path real = other / "real.kyk";
        WriteBytes(real, "old design\n");
        ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
        for (const auto& [name, to] : c.links) {
            const Path held = to[0] == '@' ? real : Path(to);
            std::filesystem::create_symlink(held, mine / name);
        }
        TextOutput out(mine / "design.kyk", TextOutput::Existing::Replace);
        EXPECT_EQ(std::filesystem::canonical(out.RealTarget()), std::filesystem::canonical(real)) << c.why;
        out.WriteLine("new design");
        out.Close();
        EXPECT_EQ(ReadBytes(real), "new design\n") << c.why;
        EXPECT_EQ(ModeOf(real), 0640u) << c.why << ": the real file keeps its mode";
        for (const auto& link : c.links) EXPECT_TRUE(std::filesystem::is_symlink(mine / link.first)) << c.why;
        EXPECT_EQ(entriesOf(other), std::vector<std::string>{"real.kyk"})
            << c.why << ": the temporary was made and moved beside the real file";
    }
}

TEST(TextOutput, ALinkThatCannotBeFollowedIsRefusedNamingItsPaths) {
    TempFolder temp;
    const Path design = temp / "design.kyk";
    // To nothing: both paths are named, and nothing is made at either.
    std::filesystem::create_symlink(temp / "moved" / "real.kyk", design);
    for (const auto existing : {TextOutput::Existing::Replace, TextOutput::Existing::Keep}) {
        try {
            TextOutput out(design, existing);
            ADD_FAILURE() << "a link to nothing must be refused";
        } catch (const NameTaken&) {
            ADD_FAILURE() << "a link to nothing is no name another writer took";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write the file " + design.string() +
                                                 ": the link points to nothing (" +
                                                 (temp / "moved" / "real.kyk").string() + " does not exist)");
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(design));
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
    // Two links that name each other.
    const Path a = temp / "a.kyk", b = temp / "b.kyk";
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink(a, b);
    try {
        TextOutput out(a, TextOutput::Existing::Replace);
        ADD_FAILURE() << "a loop of links must be refused";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file " + a.string() + ": too many levels of links");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(a) && std::filesystem::is_symlink(b));
}

// The real file's folder takes no temporary: the usual failure, naming the real
// file, and the link is never replaced by a file of its own.
TEST(TextOutput, ALinkIntoAFolderThatTakesNoFileFailsNamingTheRealFile) {
    TempFolder temp, locked;
    const Path real = locked / "real.kyk";
    WriteBytes(real, "old design\n");
    const Path design = temp / "design.kyk";
    std::filesystem::create_symlink(real, design);
    const std::string what = platformtest::OnReadOnlyFolder(locked.Path().string(), [&] {
        try {
            TextOutput out(design, TextOutput::Existing::Replace);
            out.WriteLine("new design");
            out.Close();
            return std::string("saved");
        } catch (const FileError& e) {
            return std::string(e.what());
        }
    });
    if (what == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(what, "Cannot create the file " + real.string() + ": Read-only file system");
    EXPECT_TRUE(std::filesystem::is_symlink(design));
    EXPECT_EQ(ReadBytes(real), "old design\n");
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"design.kyk"});
}

// A link someone else planted where the person's file goes is not followed.
TEST(TextOutput, AnotherUsersLinkIsNotFollowed) {
    TempFolder temp, outside;
    const Path target = temp / "design.kyk";
    WriteBytes(outside / "victim", "outside\n");
    std::filesystem::create_symlink(outside / "victim", target);
    if (::lchown(target.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "only the superuser can give a link to another user";
    try {
        TextOutput out(target, TextOutput::Existing::Replace);
        ADD_FAILURE() << "another user's link must not be followed";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("another user"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(outside / "victim"), "outside\n");
    EXPECT_TRUE(std::filesystem::is_symlink(target));
}

std::string octal(mode_t mode) {
    std::ostringstream text;
    text << std::oct << mode;
    return text.str();
}

// Before: without /proc the umask was taken as 022, so a new file came out
// 0644 whatever the umask asked.
TEST(TextOutput, TheTemporaryFileIsPrivateAndTheWrittenFileGetsTheUsualMode) {
    const platformtest::Umask mask(027);
    TempFolder temp;
    using Existing = TextOutput::Existing;
    struct Case {
        const char* why;
        mode_t old;  // 0: no file yet
        mode_t written;
        Existing existing = Existing::Replace;
        bool withoutProc = false;  // where the umask cannot be read
    } cases[] = {
        {"a new file: what a plain create gives under the umask", 0, 0640, Existing::Keep},
        {"a replacing save that sees no earlier file keeps its temporary's mode", 0, 0600},
        {"a replaced file keeps its mode", 0604, 0604},
        {"also a mode the umask would not give", 0666, 0666},
        {"a set-user-ID bit is not carried over", 04640, 0640},
        {"without /proc a new file keeps its temporary's mode", 0, 0600, Existing::Keep, true},
        {"without /proc a replaced file keeps its mode", 0604, 0604, Existing::Replace, true},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        const Path target = temp / "out.txt";
        std::filesystem::remove(target);
        if (c.old != 0) {
            WriteBytes(target, "old\n");
            ASSERT_EQ(::chmod(target.c_str(), c.old), 0);
        }
        // The temporary's mode while written and the file's once saved.
        auto save = [&] {
            TextOutput out(target, c.existing);
            out.WriteLine("text");
            const std::string first = octal(ModeOf(out.Temporary()));
            out.Close();
            return first + " " + octal(ModeOf(target));
        };
        const std::string modes = c.withoutProc ? platformtest::WithoutProc(save) : save();
        if (modes == "skip") {
            skipped = true;
            continue;
        }
        EXPECT_EQ(modes, "600 " + octal(c.written)) << c.why << ": readable by its owner alone while written";
        EXPECT_EQ(ReadBytes(target), "text\n") << c.why;
    }
    if (skipped) GTEST_SKIP() << "no mount over /proc can be made here";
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

// Sets the item's modification time this long ago.
void Age(const Path& item, std::chrono::seconds ago) {
    const auto when = std::chrono::system_clock::now() - ago;
    const struct timespec times[2] = {{std::chrono::system_clock::to_time_t(when), 0},
                                      {std::chrono::system_clock::to_time_t(when), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, item.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << item;
}

constexpr auto kOld = std::chrono::duration_cast<std::chrono::seconds>(TextOutput::kStaleAge) + std::chrono::hours(1);

// Before: a save killed half-way left its temporary file (megabytes for a DXF)
// in the folder for ever.
TEST(TextOutput, AKilledSaveLeavesATemporaryFileThatALaterWriteOfItsTargetRemoves) {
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
    ASSERT_EQ(temp.Entries().size(), 1u);
    const std::string left = temp.Entries().front();
    ASSERT_EQ(left.rfind(".hull.dxf.tmp", 0), 0u) << left;
    // Fresh, it may still be a slow writer's; another target's write never touches it.
    TextOutput(temp / "hull.dxf-2").Close();
    TextOutput(target).Close();
    std::filesystem::remove(target);
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{left, "hull.dxf-2"}));
    Age(temp / left, kOld);
    TextOutput(temp / "hull.dxf-2", TextOutput::Existing::Replace).Close();
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{left, "hull.dxf-2"}));
    TextOutput(target).Close();
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"hull.dxf", "hull.dxf-2"}));
}

// Before: any file of the pattern whose pid did not answer kill() went, so the
// live temporary of a copy in another pid namespace (a container, a sandboxed
// desktop package, another machine on a shared folder) was removed under it,
// and so was another program's look-alike in any folder a save went into.
TEST(TextOutput, TheSweepRemovesOnlyTheTargetsOwnOldUnheldTemporaries) {
    TempFolder temp, elsewhere;
    LiveProcess gone;
    ASSERT_GT(gone.Pid(), 0);
    gone.End();
    const std::string dead = std::to_string(gone.Pid());
    enum Make { File, HeldFile, Folder, Link, ForeignFile };
    struct Case {
        const char* why;
        std::string name;
        Make make;
        bool old;
        bool removed;
    } cases[] = {
        {"the target's own, old, of a dead pid, unheld", TemporaryOf("thesis.tex", gone.Pid(), 0), File, true, true},
        {"the same of a live pid: no writer holds it", TemporaryOf("thesis.tex", ::getpid(), 3), File, true, true},
        {"a pid from another namespace that looks dead", TemporaryOf("thesis.tex", 999999, 0), File, true, true},
        {"fresh: a writer may not have locked it yet", TemporaryOf("thesis.tex", gone.Pid(), 1), File, false, false},
        {"held by a writer whose pid looks dead", TemporaryOf("thesis.tex", gone.Pid(), 2), HeldFile, true, false},
        {"held by a writer in another namespace", TemporaryOf("thesis.tex", 999999, 1), HeldFile, true, false},
        {"another user's", TemporaryOf("thesis.tex", gone.Pid(), 4), ForeignFile, true, false},
        {"a folder of the name", TemporaryOf("thesis.tex", gone.Pid(), 5), Folder, true, false},
        {"a link of the name", TemporaryOf("thesis.tex", gone.Pid(), 6), Link, true, false},
        {"another target's: another program's look-alike", TemporaryOf("thesis.tex.bak", 999999, 0), File, true, false},
        {"another target's of the program", TemporaryOf("design.kyk", gone.Pid(), 0), File, true, false},
        {"no leading dot", "thesis.tex.tmp" + dead + "_0", File, true, false},
        {"no number after the pid", TemporaryOf("thesis.tex", gone.Pid(), 0) + "x", File, true, false},
        {"no attempt number", ".thesis.tex.tmp" + dead, File, true, false},
        {"no pid", ".thesis.tex.tmp_1", File, true, false},
    };
    std::vector<int> locks;
    bool foreignMade = true;
    for (const Case& c : cases) {
        const Path item = temp / c.name;
        if (c.make == Folder) {
            ASSERT_TRUE(Files::CreateFolder(item / "inside"));
        } else if (c.make == Link) {
            WriteBytes(elsewhere / "target", "outside");
            std::filesystem::create_symlink(elsewhere / "target", item);
        } else {
            WriteBytes(item, "kept?");
        }
        if (c.make == ForeignFile) foreignMade = ::chown(item.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) == 0;
        if (c.make == HeldFile) {
            // The lock a writer holds, taken here through a description of its own:
            // flock answers for the file, whatever process or namespace holds it.
            const int fd = ::open(item.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            locks.push_back(fd);
        }
        if (c.old) Age(item, kOld);
    }
    TextOutput out(temp / "thesis.tex");
    out.WriteLine("new");
    out.Close();
    for (const Case& c : cases) {
        if (c.make == ForeignFile && !foreignMade) continue;  // only the superuser can give a file away
        EXPECT_EQ(!Files::Exists(temp / c.name) && !std::filesystem::is_symlink(temp / c.name), c.removed)
            << c.why;
    }
    EXPECT_EQ(ReadBytes(temp / "thesis.tex"), "new\n");
    EXPECT_EQ(ReadBytes(elsewhere / "target"), "outside");
    for (const int fd : locks) ::close(fd);
}

// Runs `work` in a copy of the program whose system refuses every exclusive
// lock (EBADF), as NFS refuses one on a file opened to read (see flock(2));
// "skip" where no such filter can be set.
std::string withExclusiveLocksRefused(const std::function<std::string()>& work) {
    platformtest::ChildProcess child([&] {
        struct sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 3),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, LOCK_EX, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EBADF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        struct sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            return std::string("skip");
        return work();
    });
    return child.Started() ? child.Result() : std::string("skip");
}

// Before: on NFS the sweep never removed anything: it asked for an exclusive
// lock on the leftover opened to read, which NFS refuses.
TEST(TextOutput, TheSweepWorksWhereAnExclusiveLockNeedsAFileOpenToWrite) {
    TempFolder temp;
    const std::string left = ".hull.dxf.tmpAbCdEfGh1234", held = ".hull.dxf.tmpHeldByWriter";
    for (const std::string& name : {left, held}) {
        WriteBytes(temp / name, std::string(100000, 'x'));
        Age(temp / name, kOld);
    }
    const int lock = ::open((temp / held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string what = withExclusiveLocksRefused([&] {
        TextOutput out(temp / "hull.dxf");
        out.WriteLine("new");
        out.Close();
        return std::string("saved");
    });
    ::close(lock);
    if (what == "skip") GTEST_SKIP() << "no system-call filter can be set here";
    EXPECT_EQ(what, "saved");
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{held, "hull.dxf"})) << "the held one stays, the other goes";
}

// A writer's own temporary is locked from its making to its end: a copy that
// sweeps the folder meanwhile, however old the file looks, leaves it.
TEST(TextOutput, ALiveWritersTemporarySurvivesAnotherCopysSweep) {
    TempFolder temp;
    const Path target = temp / "grid.txt";
    TextOutput out(target);
    out.WriteLine("being written");
    const Path mine = out.Temporary();
    Age(mine, kOld);
    platformtest::ChildProcess other([&] {
        TextOutput theirs(target);
        theirs.WriteLine("theirs");
        theirs.Close();
        return std::string("saved");
    });
    ASSERT_TRUE(other.Started());
    EXPECT_EQ(other.Result(), "saved");
    EXPECT_TRUE(Files::Exists(mine));
    EXPECT_THROW(out.Close(), NameTaken);  // the other copy has the name now; it is kept
    EXPECT_EQ(ReadBytes(target), "theirs\n");
}

}  // namespace
}  // namespace platform
