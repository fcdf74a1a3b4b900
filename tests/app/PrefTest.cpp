#include "app/Pref.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

namespace {

namespace fs = std::filesystem;

class PrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() / ("strakeon_pref_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(counter++));
        fs::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
    }
    void TearDown() override {
        platform::Files::SetApplicationFolder({});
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
    EXPECT_EQ(services.messages[0], "Some other program has StrakeonPreference open.");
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

}  // namespace
