// Where the program's folders are, and whether a file may be written, decide
// whether output lands where the person is told it went.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempFolder;
using platformtest::WriteBytes;

// Sets HOME for one test and puts the old value back.
class HomeIs {
public:
    explicit HomeIs(const Path& home) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~HomeIs() {
        if (old_)
            ::setenv("HOME", old_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        Files::SetApplicationFolder({});
        Files::SetDesktopFolder({});
        Files::SetDataFallbackFolder({});
    }
    TempFolder temp;
};

TEST_F(FilesTest, ApplicationFolderOverrideAndItsRestore) {
    Files::SetApplicationFolder(temp.Path());
    EXPECT_EQ(Files::ApplicationFolder(), temp.Path());
    EXPECT_EQ(Files::BesideApplication("StrakeonGrids"), temp / "StrakeonGrids");
    EXPECT_EQ(Files::BesideApplication("StrakeonPrint/print.txt"), temp.Path() / "StrakeonPrint" / "print.txt");
    EXPECT_FALSE(Files::Exists(temp / "StrakeonGrids"));  // naming an item does not create it

    // Restored: the test executable's folder when this user may write there,
    // else the data folder, which is created on the way.
    Files::SetApplicationFolder({});
    const Path data = temp.Path() / "data" / "Strakeon";
    Files::SetDataFallbackFolder(data);
    std::error_code ec;
    const Path exeFolder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    ASSERT_FALSE(ec);
    if (::access(exeFolder.c_str(), W_OK | X_OK) == 0) {
        EXPECT_EQ(Files::ApplicationFolder(), exeFolder);
        EXPECT_FALSE(Files::Exists(data));
    } else {
        EXPECT_EQ(Files::ApplicationFolder(), data);
        EXPECT_TRUE(Files::IsFolder(data));
    }
}

TEST_F(FilesTest, BesideApplicationNeverReachesOutOfItsFolder) {
    Files::SetApplicationFolder(temp.Path());
    // An absolute name would replace the folder; ".." would climb out of it.
    for (const char* name : {"/etc/passwd", "..", "../outside", "a/../../outside", "StrakeonGrids/../.."})
        EXPECT_THROW(Files::BesideApplication(name), FileError) << name;
    // Dots inside a name are ordinary characters.
    EXPECT_EQ(Files::BesideApplication("design..kyk"), temp / "design..kyk");
}

TEST_F(FilesTest, CreateFolderMakesParentsAndAcceptsAnExistingFolder) {
    const Path nested = temp.Path() / "a" / "b" / "c";
    EXPECT_TRUE(Files::CreateFolder(nested));
    EXPECT_TRUE(Files::IsFolder(nested));
    EXPECT_TRUE(Files::CreateFolder(nested));  // already there
    // A file in the way is not a folder.
    WriteBytes(temp / "plain", "x");
    EXPECT_FALSE(Files::CreateFolder(temp / "plain"));
    EXPECT_FALSE(Files::CreateFolder(temp.Path() / "plain" / "sub"));
    EXPECT_EQ(ReadBytes(temp / "plain"), "x");
}

TEST_F(FilesTest, DesktopFallsBackToHomeWithoutADesktopFolder) {
    const Path home = temp.Path() / "home";
    ASSERT_TRUE(Files::CreateFolder(home));
    HomeIs homeIs(home);
    EXPECT_EQ(Files::DesktopFolder(), home);
    // A file named Desktop is not a desktop folder.
    WriteBytes(home / "Desktop", "");
    EXPECT_EQ(Files::DesktopFolder(), home);
    std::filesystem::remove(home / "Desktop");
    ASSERT_TRUE(Files::CreateFolder(home / "Desktop"));
    EXPECT_EQ(Files::DesktopFolder(), home / "Desktop");
    // The start-up override wins, and an empty path restores the default.
    Files::SetDesktopFolder(temp.Path());
    EXPECT_EQ(Files::DesktopFolder(), temp.Path());
    Files::SetDesktopFolder({});
    EXPECT_EQ(Files::DesktopFolder(), home / "Desktop");
}

TEST_F(FilesTest, ExistsAndIsFolder) {
    WriteBytes(temp / "f", "");
    EXPECT_TRUE(Files::Exists(temp / "f"));
    EXPECT_FALSE(Files::IsFolder(temp / "f"));
    EXPECT_TRUE(Files::IsFolder(temp.Path()));
    EXPECT_FALSE(Files::Exists(temp / "missing"));
    EXPECT_FALSE(Files::IsFolder(temp / "missing"));
}

TEST_F(FilesTest, CanOpenForWritingNeverCreatesOrChangesTheFile) {
    // A new file in a writable folder can be written, and asking does not create it.
    EXPECT_TRUE(Files::CanOpenForWriting(temp / "new.txt"));
    EXPECT_FALSE(Files::Exists(temp / "new.txt"));
    // An existing file: yes, and its content and time stay as they were.
    WriteBytes(temp / "old.txt", "keep me\n");
    struct stat before {};
    ASSERT_EQ(::stat((temp / "old.txt").c_str(), &before), 0);
    EXPECT_TRUE(Files::CanOpenForWriting(temp / "old.txt"));
    struct stat after {};
    ASSERT_EQ(::stat((temp / "old.txt").c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(temp / "old.txt"), "keep me\n");
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST_F(FilesTest, CanOpenForWritingRefusesWhatIsNoWritableFile) {
    // A folder opens as no text file.
    EXPECT_FALSE(Files::CanOpenForWriting(temp.Path()));
    // A folder that does not exist.
    EXPECT_FALSE(Files::CanOpenForWriting(temp.Path() / "missing" / "x.txt"));
    // A pipe with no reader would block an ordinary open for writing.
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(Files::CanOpenForWriting(temp / "pipe"));
}

TEST_F(FilesTest, CanOpenForWritingRefusesReadOnlyFilesAndFolders) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    WriteBytes(temp / "ro.txt", "x");
    std::filesystem::permissions(temp / "ro.txt", std::filesystem::perms::owner_read);
    EXPECT_FALSE(Files::CanOpenForWriting(temp / "ro.txt"));
    const Path lockedFolder = temp / "locked";
    ASSERT_TRUE(Files::CreateFolder(lockedFolder));
    WriteBytes(lockedFolder / "inside.txt", "x");
    std::filesystem::permissions(lockedFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The file itself is writable, but replacing it needs a new entry in the folder.
    EXPECT_FALSE(Files::CanOpenForWriting(lockedFolder / "inside.txt"));
    EXPECT_FALSE(Files::CanOpenForWriting(lockedFolder / "new.txt"));
    std::filesystem::permissions(lockedFolder, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace platform
