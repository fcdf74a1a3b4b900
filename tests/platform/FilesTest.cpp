// Where the program's folders are, and whether a file may be written, decide
// whether output lands where the person is told it went.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ChildProcess.h"
#include "platform/FolderMaking.h"
#include "platform/ForcedAnswers.h"
#include "platform/TempFolder.h"
#include "support/TestFolders.h"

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

// Sets or unsets STRAKEON_HOME for one test and puts the old value back.
class HomeVariableIs {
public:
    explicit HomeVariableIs(const std::optional<std::string>& value) {
        if (const char* old = std::getenv(Files::kHomeVariable)) old_ = old;
        if (value)
            ::setenv(Files::kHomeVariable, value->c_str(), 1);
        else
            ::unsetenv(Files::kHomeVariable);
    }
    ~HomeVariableIs() {
        if (old_)
            ::setenv(Files::kHomeVariable, old_->c_str(), 1);
        else
            ::unsetenv(Files::kHomeVariable);
    }

private:
    std::optional<std::string> old_;
};

// True when `item` lies in `folder` or below it.
bool within(const Path& item, const Path& folder) {
    const Path a = item.lexically_normal(), b = folder.lexically_normal();
    return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

Path executableFolder() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::RestoreRunFolders(); }
    TempFolder temp;
};

TEST_F(FilesTest, TheApplicationFolderIsTheUsersNeverTheExecutables) {
    // A rebuild or a clean checkout deleted every design while they were kept
    // beside the executable. Cases: the test override, STRAKEON_HOME (absolute
    // and relative to the working folder, empty meaning unset), and neither.
    const Path documents = temp.Path() / "docs";
    Files::SetDocumentsFolder(documents);
    struct Case {
        const char* what;
        bool override;
        std::optional<std::string> variable;
        Path expected;
    };
    const Path named = temp.Path() / "named";
    const Case cases[] = {
        {"override", true, named.string(), temp.Path() / "override"},
        {"variable", false, named.string(), named},
        {"relative variable", false, "rel/home", std::filesystem::current_path() / "rel/home"},
        {"empty variable", false, "", documents / "Strakeon"},
        {"no variable", false, std::nullopt, documents / "Strakeon"},
    };
    for (const Case& c : cases) {
        HomeVariableIs variable(c.variable);
        Files::SetApplicationFolder(c.override ? temp.Path() / "override" : Path());
        EXPECT_EQ(Files::ApplicationFolder(), c.expected) << c.what;
        EXPECT_EQ(Files::BesideApplication("StrakeonDesigns"), c.expected / "StrakeonDesigns") << c.what;
        // A relative STRAKEON_HOME is the person's own choice of place; every other lies elsewhere.
        if (c.variable != std::optional<std::string>("rel/home")) {
            EXPECT_FALSE(within(Files::ApplicationFolder(), executableFolder())) << c.what;
        }
    }
    EXPECT_FALSE(Files::Exists(documents));  // naming a folder does not create it
}

TEST_F(FilesTest, DefaultsReadTheHomeFolderWhenStartUpSuppliedNothing) {
    const Path home = temp.Path() / "home";
    HomeIs homeIs(home);
    HomeVariableIs variable(std::nullopt);
    Files::SetApplicationFolder({});
    Files::SetDocumentsFolder({});
    Files::SetPreferencesFolder({});
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> config = oldConfig ? std::optional<std::string>(oldConfig) : std::nullopt;
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Files::ApplicationFolder(), home / "Documents" / "Strakeon");
    EXPECT_EQ(Files::PreferencesFolder(), home / ".config" / "Strakeon");
    ::setenv("XDG_CONFIG_HOME", (temp.Path() / "cfg").c_str(), 1);
    EXPECT_EQ(Files::PreferencesFolder(), temp.Path() / "cfg" / "Strakeon");
    if (config)
        ::setenv("XDG_CONFIG_HOME", config->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    // Start-up's locations win.
    Files::SetPreferencesFolder(temp.Path() / "appconfig");
    EXPECT_EQ(Files::PreferencesFolder(), temp.Path() / "appconfig");
}

TEST_F(FilesTest, PrepareFolderMakesAMissingFolderOrSaysWhichFolderFailed) {
    // A missing documents folder is made on the way.
    const Path fresh = temp.Path() / "Documents" / "Strakeon" / "StrakeonDesigns";
    EXPECT_EQ(Files::PrepareFolder(fresh), "");
    EXPECT_TRUE(Files::IsFolder(fresh));
    EXPECT_EQ(Files::PrepareFolder(fresh), "");  // already there

    // A plain file in the way: no folder can be made, for any user, root too.
    WriteBytes(temp / "blocker", "x");
    const Path blocked = temp.Path() / "blocker" / "Strakeon";
    const std::string message = Files::PrepareFolder(blocked);
    EXPECT_NE(message.find(blocked.string()), std::string::npos) << message;
    EXPECT_NE(message.find("STRAKEON_HOME"), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(temp / "blocker"), "x");
}

TEST_F(FilesTest, PrepareFolderRefusesAFolderThatTakesNoFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const Path locked = temp.Path() / "locked";
    ASSERT_TRUE(Files::CreateFolder(locked));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_NE(Files::PrepareFolder(locked).find(locked.string()), std::string::npos);
    EXPECT_NE(Files::PrepareFolder(locked / "Strakeon").find((locked / "Strakeon").string()), std::string::npos);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// Before: a read-only file system read as "could not be made or does not take
// new files" with no word of why.
TEST_F(FilesTest, PrepareFolderNamesTheCause) {
    const Path ro = temp.Path() / "ro";
    ASSERT_TRUE(Files::CreateFolder(ro));
    const std::string messages = platformtest::OnReadOnlyFolder(ro.string(), [&] {
        return Files::PrepareFolder(ro) + "\n" + Files::PrepareFolder(ro / "Strakeon");
    });
    if (messages == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    for (const Path& folder : {ro, ro / "Strakeon"})
        EXPECT_NE(messages.find("The folder " + folder.string() +
                                " could not be made or does not take new files (Read-only file system), so nothing "
                                "was written there."),
                  std::string::npos)
            << messages;
    // A plain file in the way, for any user.
    WriteBytes(temp / "blocker", "x");
    EXPECT_EQ(FolderMaking::Make(temp / "blocker"), "Not a directory");
    EXPECT_EQ(FolderMaking::Make(temp / "blocker" / "sub"), "Not a directory");
    EXPECT_EQ(FolderMaking::Make(temp / "made" / "sub"), "");
}

// Before: a look at the folder that failed (EIO, as a network folder may
// answer) was told as "Not a directory".
TEST_F(FilesTest, AFailedLookAtAFolderBeingMadeNamesItsCause) {
    WriteBytes(temp / "blocker", "x");
    ASSERT_TRUE(Files::CreateFolder(temp / "there"));
    const struct {
        const char* name;
        int error;
        const char* why;
    } cases[] = {
        {"there", EIO, "Input/output error"},  // already a folder
        {"fresh/sub", ETIMEDOUT, "Connection timed out"},  // made now
        {"blocker", 0, "Not a directory"},
        {"there", 0, ""},
    };
    for (const auto& c : cases) {
        const platformtest::ForcedAnswers forced({.statPath = c.error});
        EXPECT_EQ(FolderMaking::Make(temp / c.name), c.why) << c.name << ", " << c.error;
    }
    const platformtest::ForcedAnswers forced({.statPath = EIO});
    EXPECT_NE(Files::PrepareFolder(temp / "there").find("(Input/output error)"), std::string::npos);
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
    Files::SetDesktopFolder({});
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
