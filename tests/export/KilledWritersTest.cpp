// What a killed writer leaves, met as a person's machine meets it: a save
// killed in the middle of its file or between the steps of its move, or whose
// folder is moved meanwhile, the person's own file at its name, a memory stick
// pulled out and put back in, another design's leftovers, then the next write
// minutes or hours on. Every stamped writer and the design save, on FAT and
// NTFS images through FUSE, with the move calls answered as FAT answers them,
// and on the test's own file system (where a name is never reserved).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StampedWriters.h"
#include "app/DesignNames.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/KayakSave.h"
#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/KilledCopy.h"
#include "platform/TempFolder.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using exporttest::Outcome;
using exporttest::Writer;
using platform::FileMoves::Step;

// How one of the first writes ends: whole, killed (in the middle of its file
// or at a step of its move), or failed as its folder is moved at a step.
enum class Save {
    Whole,
    Cut,
    KilledBeforeMove,
    KilledAfterReservation,
    FolderMovedBeforeMove,
    FolderMovedAfterReservation,
};

// What holds after the next write.
enum class Holds {
    NoCutFile,         // the first write's name holds nothing, an empty file or the whole file
    PersonsFileStays,  // the person's empty file, the very same
    LeftoversStay,     // what the killed writes left (of a writer whose names carry the design)
    LeftoversGone,
};

struct Scenario {
    const char* why;
    const char* design;  // of the first writes
    std::vector<Save> saves;
    bool personsFile;  // then the person's empty file at the first write's name, in place of what is there
    bool remount;      // the stick mounted afresh before the first writes and again after them (FAT only)
    std::chrono::minutes later;  // when the next write comes
    const char* next;            // the design it writes
    bool nextFails;              // on a full disk
    Holds holds;
};

// Past the minute a reservation must stand; past the age of a leftover.
constexpr std::chrono::minutes kMinutes{2};
constexpr std::chrono::minutes kHours = platform::TextOutput::kStaleAge + std::chrono::hours(1);

constexpr const char* kLong = "ABCDEFGHIJKLMNOPQRS";  // past every writer's cut of the design's name
// "a" and 80 euro signs: 241 bytes, whose temporary's name must be cut.
const std::string kEuros = [] {
    std::string name = "a";
    for (int i = 0; i < 80; ++i) name += "\u20AC";
    return name;
}();

const Scenario kScenarios[] = {
    {"cut, then its retry killed once the name is reserved", "Tiny", {Save::Cut, Save::KilledAfterReservation},
     false, false, kMinutes, "Tiny", false, Holds::NoCutFile},
    {"cut, then the person's empty file at its name", "Tiny", {Save::Cut}, true, false, kMinutes, "Tiny", true,
     Holds::PersonsFileStays},
    {"whole but not moved, then the person's empty file at its name", "Tiny", {Save::KilledBeforeMove}, true, false,
     kMinutes, "Tiny", true, Holds::PersonsFileStays},
    {"killed once the name is reserved, then the person's empty file in its place", "Tiny",
     {Save::KilledAfterReservation}, true, false, kMinutes, "Tiny", true, Holds::PersonsFileStays},
    // The stick's inode numbers are handed out afresh at each mount, so the
    // person's file may have the number the killed reservation had.
    {"the same, the stick mounted again before the next write", "Tiny", {Save::KilledAfterReservation}, true, true,
     kMinutes, "Tiny", true, Holds::PersonsFileStays},
    {"the folder moved before the move", "Tiny", {Save::FolderMovedBeforeMove}, false, false, kMinutes, "Tiny",
     false, Holds::NoCutFile},
    {"the folder moved once the name is reserved", "Tiny", {Save::FolderMovedAfterReservation}, false, false,
     kMinutes, "Tiny", false, Holds::NoCutFile},
    {"Generic-2's leftover at Generic's write", "Generic-2", {Save::Cut}, false, false, kHours, "Generic", false,
     Holds::LeftoversStay},
    {"7 Boat's leftover at 12 Boat's write", "7 Boat", {Save::Cut}, false, false, kHours, "12 Boat", false,
     Holds::LeftoversStay},
    {"a long name's leftovers of both its names", kLong, {Save::Cut, Save::Whole, Save::Cut}, false, false, kHours,
     kLong, false, Holds::LeftoversGone},
    {"a long name of many-byte characters", kEuros.c_str(), {Save::Cut, Save::Whole}, false, false, kHours,
     kEuros.c_str(), false, Holds::LeftoversGone},
};

// Where the writes go.
struct Place {
    std::string where;
    bool reserves;                      // whether a move there reserves the name
    bool asciiNames = false;            // whether it refuses every other name (fusefat)
    std::function<bool()> remount = {};  // none: it cannot be mounted again
    // Whether a folder moved there keeps its entries: fusefat loses them, any
    // program's, so a moved folder tells nothing of a save there.
    bool keepsMovedFolders = true;
};

bool movesTheFolder(const Scenario& s) {
    return std::any_of(s.saves.begin(), s.saves.end(), [](Save save) {
        return save == Save::FolderMovedBeforeMove || save == Save::FolderMovedAfterReservation;
    });
}

// The folder's entries but the ones FUSE keeps of a file removed while still
// open (".fuse_hidden..."), which go by themselves once it is closed.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().rfind(".fuse_hidden", 0) != 0) entries.push_back(e.path());
    return entries;
}

bool ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

void setClock(int32_t minute, int32_t second) {
    platform::Clock::SetNowSource([=] { return platform::DateTime{2008, 3, 5, 14, minute, second}; });
}

class KilledWriters : public exporttest::StampedWritersTest {
protected:
    // The stamped writers, and the design saved as the save dialog saves it:
    // under the name the dialog gives and with the shape of its names of other
    // times; a taken name replaced (the person agreed) or, with the time stamp,
    // the next free search step taken.
    std::vector<Writer> EveryWriter(const fs::path& root) {
        using Shape = platform::FileNames::StampedShape;
        struct DesignSave {
            const char* name;
            const char* folder;
            std::function<std::pair<std::string, Shape>(const std::string& stamp)> named;
            bool search;
            bool namesTheDesign;
        };
        const DesignSave saves[] = {
            {"design", "StrakeonDesigns", [](const std::string&) { return std::pair(K().sName, Shape{}); }, false,
             true},
            {"time-stamped design", "StrakeonDesigns",
             [](const std::string& stamp) {
                 return std::pair(stamp + K().sName, DesignNames::StampedShape(stamp, K().sName));
             },
             true, true},
            {"generic design, the stamp after its name", "StrakeonDesigns",
             [](const std::string& stamp) {
                 return std::pair("Generic" + stamp, DesignNames::StampsOnlyShape("Generic" + stamp));
             },
             false, false},
            {"design under the chooser's proposal", "Chosen",
             [](const std::string& stamp) {
                 return std::pair(stamp + K().sName, DesignNames::StampedShape(stamp, K().sName));
             },
             false, true},
            {"generic design under the chooser's proposal", "Chosen",
             [](const std::string& stamp) {
                 const std::string proposed = stamp + "Generic" + stamp;
                 return std::pair(proposed, DesignNames::StampsOnlyShape(proposed));
             },
             false, false},
        };
        std::vector<Writer> all = Writers();
        for (const DesignSave& d : saves)
            all.push_back({d.name, d.folder,
                           [d, folder = root / d.folder]() -> std::optional<platform::Path> {
                               fs::create_directories(folder);
                               const std::string stamp = GeneralMethods::sAlphaDateTime(3);
                               auto [name, shape] = d.named(stamp);
                               auto taken = [&](const std::string& n) {
                                   return platform::FileNames::Taken(folder / n);
                               };
                               auto existing = platform::TextOutput::Existing::Keep;
                               if (taken(name) && d.search)
                                   name = DesignNames::FreeStampedName(stamp, K().sName, taken).fileName;
                               else if (taken(name))
                                   existing = platform::TextOutput::Existing::Replace;
                               if (!KayakSave::Write(K(), folder / name, false, existing, shape)) return std::nullopt;
                               return folder / name;
                           },
                           d.namesTheDesign});
        return all;
    }

    // Every scenario with every writer, in the folders under `root`.
    void RunEveryScenario(const fs::path& root, const Place& place) {
        testsupport::PointFoldersAt(root);
        for (const Scenario& s : kScenarios) {
            if ((s.remount && !place.remount) || (movesTheFolder(s) && !place.keepsMovedFolders)) continue;
            for (const Writer& w : EveryWriter(root))
                Run(s, w, root / w.folder, place, place.where + ", " + w.name + ": " + s.why);
        }
    }

    // The path a write gave, or its messages, thrown ones too (the DXF writers).
    Outcome Attempt(const Writer& w) {
        services.messages.clear();
        try {
            const std::optional<platform::Path> written = w.write();
            return {written ? written->string() : std::string(), services.messages};
        } catch (const std::exception& e) {
            return {{}, {e.what()}};
        }
    }

    // A write that fails as its folder is moved at the step: it says so, and
    // the folder keeps nothing of it, but where the file had its name there
    // already (once the name is reserved) on a file system without a move
    // that never replaces: the name stays, holding the file, and is told.
    // Where the step never comes, it is whole.
    void FolderMovedAt(Step step, const Writer& w, const fs::path& folder, const std::string& why) {
        const fs::path moved = folder.string() + ", moved";
        platform::FileMoves::AtStep(step, [&] { fs::rename(folder, moved); });
        const Outcome o = Attempt(w);
        platform::FileMoves::AtStep(Step::None, {});
        if (!fs::exists(moved)) {
            EXPECT_FALSE(o.path.empty()) << why << ": no step to move the folder at, a whole save";
            return;
        }
        EXPECT_TRUE(o.path.empty()) << why;
        ASSERT_FALSE(o.messages.empty()) << why;
        const bool named = step == Step::AfterReservation;
        EXPECT_NE(o.messages.back().find(named ? "was moved meanwhile. The file could not be taken back from it"
                                               : "was moved or removed while the file was written"),
                  std::string::npos)
            << why << ": " << o.messages.back();
        const std::vector<fs::path> left = entriesOf(moved);
        EXPECT_EQ(left.size(), named ? 1u : 0u) << why << ": " << (left.empty() ? fs::path() : left.front());
        if (named && left.size() == 1) {
            // Named where it is, and no earlier file told unchanged: the name holds the file.
            EXPECT_NE(o.messages.back().find(left.front().string() + "."), std::string::npos)
                << why << ": " << o.messages.back();
            EXPECT_EQ(o.messages.back().find("unchanged"), std::string::npos) << why << ": " << o.messages.back();
            fs::remove(left.front());
        }
        fs::rename(moved, folder);
    }

    void Run(const Scenario& s, const Writer& w, const fs::path& folder, const Place& place, const std::string& why) {
        for (const fs::path& e : entriesOf(folder)) fs::remove_all(e);
        setClock(7, 33);
        K().sName = s.design;
        if (place.asciiNames && !ascii(s.design) && w.namesTheDesign) {
            // No name of the design can be made there, by any program: the
            // refusal is told with its cause, and nothing is left.
            const Outcome refused = Attempt(w);
            EXPECT_TRUE(refused.path.empty()) << why;
            ASSERT_FALSE(refused.messages.empty()) << why;
            EXPECT_NE(refused.messages.back().find("Operation not permitted"), std::string::npos)
                << why << ": " << refused.messages.back();
            EXPECT_TRUE(entriesOf(folder).empty()) << why;
            return;
        }
        // The whole file the first write makes, under the name the writes after it take.
        const std::optional<platform::Path> reference = w.write();
        ASSERT_TRUE(reference) << why << ": " << (services.messages.empty() ? "" : services.messages.back());
        const fs::path name = *reference;
        const std::string whole = platformtest::ReadBytes(name);
        fs::remove(name);
        if (s.remount) {
            ASSERT_TRUE(place.remount()) << why;
        }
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
                case Save::FolderMovedBeforeMove: FolderMovedAt(Step::BeforeMove, w, folder, why); break;
                case Save::FolderMovedAfterReservation: FolderMovedAt(Step::AfterReservation, w, folder, why); break;
            }
            const bool kill = save == Save::Cut || save == Save::KilledBeforeMove || save == Save::KilledAfterReservation;
            if (kill) {
                // Where no name is reserved, the step of a reservation never comes.
                const bool reservation = save == Save::KilledAfterReservation;
                EXPECT_EQ(signal, reservation && !place.reserves ? 0 : save == Save::Cut ? SIGXFSZ : SIGKILL) << why;
                ++killed;
            }
        }
        std::vector<fs::path> leftovers;
        for (const fs::path& e : entriesOf(folder))
            if (e.filename().string().rfind(".", 0) == 0) leftovers.push_back(e);
        if (s.personsFile) {
            fs::remove(name);
            platformtest::WriteBytes(name, "");
        }
        if (s.remount) {
            ASSERT_TRUE(place.remount()) << why;
        }
        // The folder looked at, as a file manager lists it: by name.
        std::vector<fs::path> looked = entriesOf(folder);
        std::sort(looked.begin(), looked.end());
        for (const fs::path& e : looked) ASSERT_TRUE(platformtest::SetAge(e, s.later)) << why << ": " << e;
        struct stat persons {};
        if (s.personsFile) {
            ASSERT_EQ(::lstat(name.c_str(), &persons), 0) << why;
        }

        setClock(8, 10);
        K().sName = s.next;
        std::optional<platform::Path> next;
        if (s.nextFails) {
            const Outcome failed = exporttest::Parse(platformtest::OnAFullDisk([&] {
                const Outcome o = Attempt(w);
                return exporttest::Report(o.path.empty() ? std::nullopt : std::optional<platform::Path>(o.path),
                                          o.messages);
            }));
            EXPECT_TRUE(failed.path.empty()) << why << ": the disk is full";
            ASSERT_FALSE(failed.messages.empty()) << why;
            EXPECT_NE(failed.messages.back().find("File too large"), std::string::npos) << why;
        } else {
            next = w.write();
            ASSERT_TRUE(next) << why;
        }

        std::error_code ec;
        const bool there = fs::exists(fs::symlink_status(name, ec));
        const std::string at = there ? platformtest::ReadBytes(name) : std::string();
        switch (s.holds) {
            case Holds::NoCutFile:
                EXPECT_TRUE(!there || at.empty() || at == whole) << why << ": " << at.size() << " of " << whole.size();
                break;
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
                for (const fs::path& left : leftovers) {
                    // A name that carries no design is the writer's own whatever the design;
                    // a leftover whose name holds its target cut to the 255 bytes a name may
                    // have could be another's, but for a write of that very name.
                    const bool cut = left.filename().string().size() + 3 >= 255;
                    const bool stay = (s.holds == Holds::LeftoversStay && w.namesTheDesign) ||
                                      (cut && !(next && next->filename() == name.filename()));
                    EXPECT_EQ(fs::exists(left), stay) << why << ": " << left;
                }
                break;
            }
        }
    }
};

TEST_F(KilledWriters, OnFat) {
    platformtest::ImageFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    RunEveryScenario(fat.Path(), {"FAT through FUSE", true, true, [&] { return fat.Remount(); }, false});
}

TEST_F(KilledWriters, OnNtfs) {
    platformtest::ImageFolder ntfs(platformtest::ImageFolder::Kind::Ntfs);
    if (!ntfs.Ready()) GTEST_SKIP() << ntfs.Why();
    RunEveryScenario(ntfs.Path(), {"NTFS through FUSE", false});
}

TEST_F(KilledWriters, WithoutLinksOrNoReplace) {
    const platformtest::ForcedAnswers forced(platformtest::kFatAnswers);
    RunEveryScenario(Folder() / "forced", {"the calls answered as FAT answers them", true});
}

TEST_F(KilledWriters, WithLinksAndNoReplace) { RunEveryScenario(Folder() / "plain", {"ext4", false}); }

}  // namespace
