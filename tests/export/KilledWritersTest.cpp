// What a killed writer leaves, met as a person's machine meets it: a save
// killed in the middle of its file or between the steps of its move, the
// person's own file at its name, another design's leftovers, then the next
// write minutes or hours on. Every stamped writer and the design save, on a FAT
// image through FUSE, with the move calls answered as FAT answers them, and on
// the test's own file system (where a name is never reserved).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StampedWriters.h"
#include "app/DesignNames.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/KayakSave.h"
#include "platform/FatFolder.h"
#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/KilledCopy.h"
#include "platform/TempFolder.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using exporttest::Writer;
using platform::FileMoves::Step;

// How one of the first writes ends.
enum class Save { Whole, Cut, KilledBeforeMove, KilledAfterReservation, KilledBeforeRename };

// What holds after the next write.
enum class Holds {
    NoCutFile,         // the first write's name holds nothing, an empty file or the whole file
    Whole,             // the whole file
    PersonsFileStays,  // the person's empty file, the very same
    LeftoversStay,     // what the killed writes left (of a writer whose names carry the design)
    LeftoversGone,
};

struct Scenario {
    const char* why;
    const char* design;  // of the first writes
    std::vector<Save> saves;
    bool personsFile;  // then the person's empty file at the first write's name, in place of what is there
    std::chrono::minutes later;  // when the next write comes
    const char* next;            // the design it writes
    bool nextFails;              // on a full disk
    Holds holds;
};

// Past the minute a reservation must stand; past the age of a leftover.
constexpr std::chrono::minutes kMinutes{2};
constexpr std::chrono::minutes kHours = platform::TextOutput::kStaleAge + std::chrono::hours(1);

constexpr const char* kLong = "ABCDEFGHIJKLMNOPQRS";  // past every writer's cut of the design's name

const Scenario kScenarios[] = {
    {"cut, then its retry killed once the name is reserved", "Tiny", {Save::Cut, Save::KilledAfterReservation},
     false, kMinutes, "Tiny", false, Holds::NoCutFile},
    {"cut, then its retry killed before its rename", "Tiny", {Save::Cut, Save::KilledBeforeRename}, false, kMinutes,
     "Tiny", false, Holds::Whole},
    {"cut, then the person's empty file at its name", "Tiny", {Save::Cut}, true, kMinutes, "Tiny", true,
     Holds::PersonsFileStays},
    {"whole but not moved, then the person's empty file at its name", "Tiny", {Save::KilledBeforeMove}, true,
     kMinutes, "Tiny", true, Holds::PersonsFileStays},
    {"killed before its rename, then the person's empty file for the reservation", "Tiny",
     {Save::KilledBeforeRename}, true, kMinutes, "Tiny", true, Holds::PersonsFileStays},
    {"Generic-2's leftover at Generic's write", "Generic-2", {Save::Cut}, false, kHours, "Generic", false,
     Holds::LeftoversStay},
    {"7 Boat's leftover at 12 Boat's write", "7 Boat", {Save::Cut}, false, kHours, "12 Boat", false,
     Holds::LeftoversStay},
    {"a long name's leftovers of both its names", kLong, {Save::Cut, Save::Whole, Save::Cut}, false, kHours, kLong,
     false, Holds::LeftoversGone},
};

// The folder's entries but the ones FUSE keeps of a file removed while still
// open (".fuse_hidden..."), which go by themselves once it is closed.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().rfind(".fuse_hidden", 0) != 0) entries.push_back(e.path());
    return entries;
}

void setClock(int32_t minute, int32_t second) {
    platform::Clock::SetNowSource([=] { return platform::DateTime{2008, 3, 5, 14, minute, second}; });
}

class KilledWriters : public exporttest::StampedWritersTest {
protected:
    // The stamped writers, and the design saved as the save dialog saves it:
    // under its name (replacing a file there once the person agreed), or with
    // a time stamp (the next free search step when the minute's is taken).
    std::vector<Writer> EveryWriter(const fs::path& root) {
        std::vector<Writer> all = Writers();
        const fs::path designs = root / "StrakeonDesigns";
        all.push_back({"design", "StrakeonDesigns", [designs]() -> std::optional<platform::Path> {
                           fs::create_directories(designs);
                           const fs::path target = designs / K().sName;
                           const auto existing = platform::FileNames::Taken(target)
                                                     ? platform::TextOutput::Existing::Replace
                                                     : platform::TextOutput::Existing::Keep;
                           if (!KayakSave::Write(K(), target, false, existing)) return std::nullopt;
                           return target;
                       }});
        all.push_back({"time-stamped design", "StrakeonDesigns", [designs]() -> std::optional<platform::Path> {
                           fs::create_directories(designs);
                           const std::string stamp = GeneralMethods::sAlphaDateTime(3);
                           auto taken = [&](const std::string& n) { return platform::FileNames::Taken(designs / n); };
                           std::string name = stamp + K().sName;
                           if (taken(name)) name = DesignNames::FreeStampedName(stamp, K().sName, taken).fileName;
                           if (!KayakSave::Write(K(), designs / name, false, platform::TextOutput::Existing::Keep,
                                                 DesignNames::StampedShape(stamp, K().sName)))
                               return std::nullopt;
                           return designs / name;
                       }});
        return all;
    }

    // Every scenario with every writer, in the folders under `root`; `reserves`
    // whether a move there reserves the name.
    void RunEveryScenario(const fs::path& root, bool reserves, const std::string& where) {
        testsupport::PointFoldersAt(root);
        for (const Scenario& s : kScenarios)
            for (const Writer& w : EveryWriter(root))
                Run(s, w, root / w.folder, reserves, where + ", " + w.name + ": " + s.why);
    }

    void Run(const Scenario& s, const Writer& w, const fs::path& folder, bool reserves, const std::string& why) {
        for (const fs::path& e : entriesOf(folder)) fs::remove_all(e);
        setClock(7, 33);
        K().sName = s.design;
        // The whole file the first write makes, under the name the writes after it take.
        const std::optional<platform::Path> reference = w.write();
        ASSERT_TRUE(reference) << why;
        const fs::path name = *reference;
        const std::string whole = platformtest::ReadBytes(name);
        fs::remove(name);
        int killed = 0;
        for (const Save save : s.saves) {
            auto write = [&] { w.write(); };
            int signal = 0;
            switch (save) {
                case Save::Whole: ASSERT_TRUE(w.write()) << why; break;
                case Save::Cut: signal = platformtest::KilledWriting(whole.size() / 2, write); break;
                case Save::KilledBeforeMove: signal = platformtest::KilledAt(Step::BeforeMove, write); break;
                case Save::KilledAfterReservation:
                    signal = platformtest::KilledAt(Step::AfterReservation, write);
                    break;
                case Save::KilledBeforeRename: signal = platformtest::KilledAt(Step::BeforeRename, write); break;
            }
            // Where no name is reserved, the steps of a reservation never come.
            const bool reservation = save == Save::KilledAfterReservation || save == Save::KilledBeforeRename;
            if (save != Save::Whole) {
                EXPECT_EQ(signal, reservation && !reserves ? 0 : save == Save::Cut ? SIGXFSZ : SIGKILL) << why;
                ++killed;
            }
        }
        std::vector<fs::path> leftovers;
        for (const fs::path& e : entriesOf(folder))
            if (e.filename().string().rfind(".", 0) == 0) leftovers.push_back(e);
        struct stat persons {};
        if (s.personsFile) {
            fs::remove(name);
            platformtest::WriteBytes(name, "");
            ASSERT_EQ(::lstat(name.c_str(), &persons), 0) << why;
        }
        for (const fs::path& e : entriesOf(folder)) ASSERT_TRUE(platformtest::SetAge(e, s.later)) << why << ": " << e;

        setClock(8, 10);
        K().sName = s.next;
        services.messages.clear();
        if (s.nextFails) {
            // Said in a message, or thrown (the DXF writers), either way with its cause.
            const exporttest::Outcome failed = exporttest::Parse(platformtest::OnAFullDisk([&] {
                try {
                    return exporttest::Report(w.write(), services.messages);
                } catch (const std::exception& e) {
                    return exporttest::Report(std::nullopt, {e.what()});
                }
            }));
            EXPECT_TRUE(failed.path.empty()) << why << ": the disk is full";
            ASSERT_FALSE(failed.messages.empty()) << why;
            EXPECT_NE(failed.messages.back().find("File too large"), std::string::npos) << why;
        } else {
            ASSERT_TRUE(w.write()) << why;
        }

        std::error_code ec;
        const bool there = fs::exists(fs::symlink_status(name, ec));
        const std::string at = there ? platformtest::ReadBytes(name) : std::string();
        switch (s.holds) {
            case Holds::NoCutFile:
                EXPECT_TRUE(!there || at.empty() || at == whole) << why << ": " << at.size() << " of " << whole.size();
                break;
            case Holds::Whole: EXPECT_EQ(at, whole) << why << ": " << at.size() << " of " << whole.size(); break;
            case Holds::PersonsFileStays: {
                struct stat now {};
                ASSERT_EQ(::lstat(name.c_str(), &now), 0) << why;
                EXPECT_EQ(now.st_ino, persons.st_ino) << why;
                EXPECT_EQ(now.st_size, 0) << why;
                break;
            }
            case Holds::LeftoversStay:
            case Holds::LeftoversGone: {
                ASSERT_EQ(leftovers.size(), static_cast<size_t>(killed)) << why;
                // A name that carries no design is the writer's own whatever the design.
                const bool stay = s.holds == Holds::LeftoversStay && w.namesTheDesign;
                for (const fs::path& left : leftovers) EXPECT_EQ(fs::exists(left), stay) << why << ": " << left;
                break;
            }
        }
    }
};

TEST_F(KilledWriters, OnFat) {
    platformtest::FatFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    RunEveryScenario(fat.Path(), true, "FAT through FUSE");
}

TEST_F(KilledWriters, WithoutLinksOrNoReplace) {
    const platformtest::ForcedAnswers forced(platformtest::kFatAnswers);
    RunEveryScenario(Folder() / "forced", true, "the calls answered as FAT answers them");
}

TEST_F(KilledWriters, WithLinksAndNoReplace) { RunEveryScenario(Folder() / "plain", false, "ext4"); }

}  // namespace
