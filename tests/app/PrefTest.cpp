#include "app/Pref.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>
#include <future>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

class PrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() / ("strakeon_pref_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(counter++));
        fs::create_directories(folder_);
        testsupport::PointFoldersAt(folder_);
    }
    void TearDown() override {
        testsupport::RestoreRunFolders();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path File() const { return folder_ / "StrakeonPreference"; }
    void Write(const std::string& content) const {
        std::ofstream out(File(), std::ios::binary);
        out << content;
    }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    platform::RecordingServices services;
    fs::path folder_;
};

TEST_F(PrefTest, FirstStartWritesTheDefaults) {
    const Pref p;
    EXPECT_EQ(p.Imperial, 1);
    EXPECT_EQ(p.Disp_MaxArea, 0);
    EXPECT_EQ(p.BowSternLeftRight, 0);
    EXPECT_EQ(Read(), "1\n0\n0\n");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrefTest, ReadsThreeLinesInTheFileOrderIgnoringOutOfRangeValues) {
    struct Case {
        const char* content;
        int32_t imperial, dispMaxArea, bowStern;
    } cases[] = {
        {"2\n1\n1\n", 2, 1, 1},         // order: Imperial, Disp_MaxArea, BowSternLeftRight
        {"0\n1\n0\n", 0, 1, 0},
        {"3\n2\n1\n", 1, 0, 1},         // out of range: the defaults stay
        {"-1\n-1\n5\n", 1, 0, 0},
        {"", 0, 0, 0},                  // an empty file reads three zeros
        {"2", 2, 0, 0},                 // missing lines read as 0
        {"2abc\nabc\n1\n", 2, 0, 1},    // the leading number; letters read as 0
        {"1\r\n1\r\n1\r\n", 1, 1, 1},   // CRLF
        {"2\r1\r0", 2, 1, 0},           // lone CR
        {"1.9\n0.5\n1\n", 1, 0, 1},     // fractions drop towards zero
        {"0\n0\n0\n2\n1\n", 0, 0, 0},   // lines after the third are ignored
        {"99999999999\n0\n0\n", 1, 0, 0},
    };
    for (const Case& c : cases) {
        Write(c.content);
        const Pref p;
        EXPECT_EQ(p.Imperial, c.imperial) << c.content;
        EXPECT_EQ(p.Disp_MaxArea, c.dispMaxArea) << c.content;
        EXPECT_EQ(p.BowSternLeftRight, c.bowStern) << c.content;
        EXPECT_FALSE(p.DualDeckBezier);
        EXPECT_FALSE(p.DualSideBezier);
        EXPECT_EQ(Read(), c.content) << "reading must not rewrite the file";
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrefTest, SaveWritesTheThreeStoredValuesOnly) {
    Write("0\n0\n0\nextra line\n");
    Pref p;
    p.Imperial = 2;
    p.Disp_MaxArea = 1;
    p.BowSternLeftRight = 1;
    p.DualDeckBezier = true;
    p.DualSideBezier = true;
    p.SavePref();
    EXPECT_EQ(Read(), "2\n1\n1\n");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrefTest, UnreadableFileKeepsTheDefaultsAndIsNotRewritten) {
    fs::create_directory(File());  // something of that name that is no text file
    const Pref p;
    EXPECT_EQ(p.Imperial, 1);
    EXPECT_EQ(p.Disp_MaxArea, 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0],
              "Something unexpected happened to your StrakeonPreference file. This is not very serious.");
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(PrefTest, FailedSaveIsReportedAndChangesNothing) {
    Pref p;
    p.Imperial = 2;
    fs::remove(File());
    fs::create_directory(File());
    fs::create_directory(File() / "keep");  // a folder that cannot be replaced by a file
    p.SavePref();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "The preferences could not be saved: " + File().string() +
                                        " is a folder, not a file. Any earlier StrakeonPreference file is unchanged.");
    EXPECT_EQ(p.Imperial, 2);
    EXPECT_TRUE(fs::is_directory(File() / "keep"));
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 1);
}

// Before: a preferences file that is a named pipe blocked start-up, and a
// 100 MB one-line file took seconds. Both are refused at once, the defaults
// stand, and one message says so; a good file next to them still reads.
TEST_F(PrefTest, APipeOrAHugeFileNeitherBlocksNorIsRead) {
    struct Case {
        std::function<void()> make;
        bool unreadable;
        const char* why;
    } cases[] = {
        {[&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, true, "named pipe"},
        {[&] {
             std::ofstream out(File(), std::ios::binary);
             out.seekp(100 * 1024 * 1024 - 1);
             out.put('2');
         },
         true, "100 MB in one line"},
        {[&] { Write("2\n1\n1\n"); }, false, "a good file"},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        fs::remove_all(File(), ec);
        c.make();
        services.messages.clear();
        auto made = std::async(std::launch::async, [] { return Pref().Imperial; });
        ASSERT_EQ(made.wait_for(std::chrono::seconds(5)), std::future_status::ready) << c.why << " blocked";
        const int32_t imperial = made.get();
        if (c.unreadable) {
            EXPECT_EQ(imperial, 1) << c.why;
            ASSERT_EQ(services.messages.size(), 1u) << c.why;
            EXPECT_EQ(services.messages[0].rfind("Something unexpected happened", 0), 0u) << c.why;
        } else {
            EXPECT_EQ(imperial, 2) << c.why;
            EXPECT_TRUE(services.messages.empty()) << c.why;
        }
    }
}

TEST_F(PrefTest, ApplicationOpensPreferencesBeforeTheDesign) {
    Write("1\n1\n0\n");
    App::Get().Open();
    EXPECT_EQ(App::Get().Prefer->Disp_MaxArea, 1);
    EXPECT_EQ(App::Get().Oskra->CA->iDispOrMaxArea, 1);
}

// Before: every failure to save, whatever its cause, said "Some other program has
// StrakeonPreference open." That text stays for a file another program holds;
// anything else names its cause and the full path, and the old item stays.
TEST_F(PrefTest, AFailedSaveNamesItsRealCauseAndTheFile) {
    const std::string earlier = ". Any earlier StrakeonPreference file is unchanged.";
    struct Case {
        const char* why;
        std::function<void()> make;
        const char* cause;  // after the file's full path
        std::function<bool()> intact;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, " is a named pipe, not a file",
         [&] { return fs::is_fifo(File()); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", File()); }, " is a link to a device, not a file",
         [&] { return fs::is_symlink(File()) && fs::read_symlink(File()) == "/dev/null"; }},
        {"a folder", [&] { fs::create_directory(File()); }, " is a folder, not a file",
         [&] { return fs::is_directory(File()); }},
    };
    for (const Case& c : cases) {
        Pref p;  // writes the defaults, which the item below then stands in for
        std::error_code ec;
        fs::remove_all(File(), ec);
        c.make();
        services.messages.clear();
        p.Imperial = 2;
        auto saved = std::async(std::launch::async, [&p] { p.SavePref(); });
        ASSERT_EQ(saved.wait_for(std::chrono::seconds(5)), std::future_status::ready) << c.why << " blocked";
        ASSERT_EQ(services.messages.size(), 1u) << c.why;
        EXPECT_EQ(services.messages[0], "The preferences could not be saved: " + File().string() + c.cause + earlier)
            << c.why;
        EXPECT_TRUE(c.intact()) << c.why;
        EXPECT_EQ(p.Imperial, 2) << c.why;
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++entries;
        EXPECT_EQ(entries, 1) << c.why << ": no temporary file is left";
    }
}

TEST_F(PrefTest, AFileAnotherProgramHoldsKeepsThePreferencesOwnText) {
    Write("0\n1\n0\n");
    Pref p;
    p.Imperial = 2;
    // A lock through another open of the file stands for another program's.
    const int fd = ::open(File().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    p.SavePref();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Some other program has StrakeonPreference open.");
    EXPECT_EQ(Read(), "0\n1\n0\n");
    // Released, the same save goes through.
    ::close(fd);
    services.messages.clear();
    p.SavePref();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Read(), "2\n1\n0\n");
}

// Runs `work` in a child process that has a full 16 KB file system of its own
// mounted at `folder` (a private mount, gone with the child) and returns what
// the child reported; nothing when no such file system can be mounted here
// (not root, or a container without the right to mount).
std::optional<std::vector<std::string>> InFullSmallFileSystem(
    const fs::path& folder, const std::function<std::vector<std::string>()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        std::string report = "nomount";
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") == 0) {
            report = "ran";
            for (const std::string& item : work()) report += '\0' + item;
        }
        const char* p = report.data();
        size_t left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t end; (end = report.find('\0', start)) != std::string::npos; start = end + 1)
        items.push_back(report.substr(start, end - start));
    items.push_back(report.substr(start));
    if (items.front() != "ran") return std::nullopt;
    items.erase(items.begin());
    return items;
}

TEST_F(PrefTest, ASaveOnAFullDiskSaysSoAndKeepsTheOldFile) {
    const fs::path small = folder_ / "small";
    fs::create_directory(small);
    const fs::path file = small / "StrakeonPreference";
    const auto report = InFullSmallFileSystem(small, [&]() -> std::vector<std::string> {
        platform::Files::SetPreferencesFolder(small);
        { std::ofstream(file, std::ios::binary) << "0\n1\n1\n"; }
        // Fill what is left, to the last byte.
        {
            const int fd = ::open((small / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const std::string block(4096, 'f');
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            while (::write(fd, "f", 1) > 0) {
            }
            ::close(fd);
        }
        services.messages.clear();
        Pref p;
        p.Imperial = 2;
        p.SavePref();
        std::vector<std::string> out;
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        out.push_back(content.str());
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(small)) ++entries;
        out.push_back(std::to_string(entries));
        for (const std::string& m : services.messages) out.push_back(m);
        return out;
    });
    if (!report) GTEST_SKIP() << "no small file system can be mounted here";
    ASSERT_EQ(report->size(), 3u);
    EXPECT_EQ((*report)[0], "0\n1\n1\n") << "the old file is intact";
    EXPECT_EQ((*report)[1], "2") << "the old file and the filler, no temporary file";
    EXPECT_EQ((*report)[2], "The preferences could not be saved: Could not write the file " + file.string() +
                                ": No space left on device. Any earlier StrakeonPreference file is unchanged.");
}

}  // namespace
