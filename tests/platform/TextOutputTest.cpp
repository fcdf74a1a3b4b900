// Every file the program writes goes through TextOutput: a failure must leave
// the old file as it was and no stray temporary file, and never look like success.
#include "platform/TextOutput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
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

}  // namespace
}  // namespace platform
