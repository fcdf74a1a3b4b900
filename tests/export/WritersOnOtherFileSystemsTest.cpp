// Every writer on the file systems a person also saves to: FAT through FUSE
// (a memory stick, a camera, a phone), and, where no such mount can be made,
// the answers such a file system gives forced on the move calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StampedWriters.h"
#include "app/Pref.h"
#include "model/design/DebugDump.h"
#include "model/design/KayakSave.h"
#include "model/group/XsecGroup.h"
#include "platform/ChildProcess.h"
#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/ForcedAnswers.h"
#include "platform/ImageFolder.h"
#include "platform/TempFolder.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using exporttest::Outcome;
using exporttest::Writer;

class WritersOnOtherFileSystems : public exporttest::StampedWritersTest {
protected:
    // Every writer the program has, the stamped ones and the design and
    // preferences: each answers the path it wrote, or nothing.
    std::vector<Writer> EveryWriter(const fs::path& root) {
        std::vector<Writer> all = Writers();
        all.push_back({"design", "", [root] {
                           const bool saved = KayakSave::Write(K(), root / "Tiny", false,
                                                               platform::TextOutput::Existing::Keep);
                           return saved ? std::optional<platform::Path>(root / "Tiny") : std::nullopt;
                       }});
        all.push_back({"classic design", "", [root] {
                           const bool saved = KayakSave::Write(K(), root / "Tiny.classic", true,
                                                               platform::TextOutput::Existing::Keep);
                           return saved ? std::optional<platform::Path>(root / "Tiny.classic") : std::nullopt;
                       }});
        all.push_back({"preferences", "", [] {
                           Pref p;
                           p.Imperial = 1;
                           p.SavePref();
                           return std::optional<platform::Path>(Pref::FilePath());
                       }});
        all.push_back({"section parameters", "", [] {
                           if (!K().XG->XS_ParametersFile()) return std::optional<platform::Path>();
                           // The one file of the minute in the desktop folder.
                           for (const auto& e : fs::directory_iterator(platform::Files::DesktopFolder()))
                               return std::optional<platform::Path>(e.path());
                           return std::optional<platform::Path>();
                       }});
        all.push_back({"debug dump", "", [] {
                           DXF mesh;
                           mesh.TestFillAct();
                           mesh.DiskBZ();
                           // It answers nothing: the file it made, if it stands.
                           for (const auto& e : fs::directory_iterator(DebugDump::Folder()))
                               if (e.path().filename().string().find("BZ_Int") != std::string::npos)
                                   return std::optional<platform::Path>(e.path());
                           return std::optional<platform::Path>();
                       }});
        return all;
    }
    // The grid's other forms and the other print files, each through the same
    // writer as its row of Writers().
    static std::vector<Writer> OtherForms() {
        std::vector<Writer> forms;
        for (const auto& [name, type] : {std::pair("grid, column form", OutputFiles::GridType::Y_XColumn),
                                         std::pair("grid, XYZ form", OutputFiles::GridType::XYZ)}) {
            OutputFiles::OutputOptions o;
            o.startCm = 10;
            o.endCm = 20;
            o.intervalCm = 10;
            o.gridStep = 60;
            o.gridType = type;
            forms.push_back({name, "StrakeonGrids", [o] { return OutputFiles::CreateGridFile(K(), o); }});
        }
        OutputFiles::OutputOptions print;
        print.positions = {100, 200};
        print.bow = true;
        print.stern = true;
        forms.push_back({"older print sections", "StrakeonPrint", [print] {
                             return OutputFiles::PrintSectionsFileOlder(K(), print);
                         }});
        forms.push_back(
            {"print profiles", "StrakeonPrint", [print] { return OutputFiles::PrintProfileFile(K(), print); }});
        return forms;
    }
    // The folder a writer of EveryWriter writes in.
    fs::path FolderOf(const Writer& w) const {
        const std::string name = w.name;
        if (name == "preferences") return Pref::FilePath().parent_path();
        if (name == "section parameters") return platform::Files::DesktopFolder();
        if (name == "debug dump") return DebugDump::Folder();
        return Folder() / w.folder;
    }
};

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Before: nothing could be saved on FAT through FUSE: setting the finished
// file's mode failed ("Function not implemented") and the save was refused.
TEST_F(WritersOnOtherFileSystems, EveryWriterSavesOnFat) {
    platformtest::ImageFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    testsupport::PointFoldersAt(fat.Path());
    for (const Writer& w : EveryWriter(fat.Path())) {
        services.messages.clear();
        const std::optional<platform::Path> written = w.write();
        ASSERT_TRUE(written) << w.name << ": " << (services.messages.empty() ? "" : services.messages[0]);
        EXPECT_FALSE(ReadAll(*written).empty()) << w.name;
        const std::string name = written->filename().string();
        const std::vector<std::string> beside = entriesOf(written->parent_path());
        EXPECT_TRUE(std::none_of(beside.begin(), beside.end(),
                                 [&](const std::string& e) { return e.rfind("." + name, 0) == 0; }))
            << w.name << ": no temporary left";
        for (const std::string& m : services.messages) {
            EXPECT_EQ(m.find("could not"), std::string::npos) << w.name << ": " << m;
        }
    }
}

// Four copies write one stamped output at once; each keeps a whole file of its
// own and says which.
void expectFourFilesOfFourCopies(const Writer& w, const fs::path& folder, std::vector<std::string>& messages,
                                 const std::string& why) {
    fs::remove_all(folder);
    platformtest::StartGate gate;
    auto run = [&] { return exporttest::Report(w.write(), messages); };
    platformtest::ChildProcess a(run, &gate), b(run, &gate), c(run, &gate), d(run, &gate);
    ASSERT_TRUE(a.Started() && b.Started() && c.Started() && d.Started());
    gate.Open();
    const std::vector<Outcome> outcomes = {exporttest::Parse(a.Result()), exporttest::Parse(b.Result()),
                                           exporttest::Parse(c.Result()), exporttest::Parse(d.Result())};
    std::set<std::string> paths, said;
    for (const Outcome& o : outcomes) {
        ASSERT_FALSE(o.path.empty()) << why << ": " << (o.messages.empty() ? "" : o.messages[0]);
        paths.insert(o.path);
        ASSERT_EQ(o.messages.size(), 1u) << why;
        EXPECT_NE(o.messages[0].find(o.path), std::string::npos) << why << ": " << o.messages[0];
        said.insert(o.messages[0]);
        EXPECT_FALSE(platformtest::ReadBytes(o.path).empty()) << why;
    }
    EXPECT_EQ(paths.size(), 4u) << why << ": four names";
    EXPECT_EQ(said.size(), 4u) << why << ": four messages, each of its own file";
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) files.insert(e.path().string());
    EXPECT_EQ(files, paths) << why << ": the four files, no temporary, no reservation";
}

// Before: without hard links and no-replace renames, a copy that found the name
// free renamed over whatever another copy had put there meanwhile.
TEST_F(WritersOnOtherFileSystems, FourCopiesWithoutLinksOrNoReplaceKeepFourFiles) {
    const platformtest::ForcedAnswers forced(platformtest::kFatAnswers);
    for (const Writer& w : Writers())
        for (int round = 1; round <= 3; ++round)
            expectFourFilesOfFourCopies(w, Folder() / w.folder, services.messages,
                                        std::string(w.name) + ", round " + std::to_string(round));
}

TEST_F(WritersOnOtherFileSystems, FourCopiesOnFatKeepFourFiles) {
    platformtest::ImageFolder fat;
    if (!fat.Ready()) GTEST_SKIP() << fat.Why();
    testsupport::PointFoldersAt(fat.Path());
    for (const Writer& w : Writers()) expectFourFilesOfFourCopies(w, fat / w.folder, services.messages, w.name);
}

// The earlier minute's name of a written stamped file (the clock stands at 14:07).
std::string earlierMinute(std::string name) {
    const size_t at = name.find("1407");
    if (at != std::string::npos) name.replace(at, 4, "1406");
    return name;
}

// Before: a stamped writer killed mid-write left its temporary for good, since
// the next write's name was another minute's.
TEST_F(WritersOnOtherFileSystems, AKilledStampedWritersOldTemporaryGoesAtTheNextWrite) {
    for (const Writer& w : Writers()) {
        const std::optional<platform::Path> first = w.write();
        ASSERT_TRUE(first) << w.name;
        const std::string killed = earlierMinute(first->filename().string());
        ASSERT_NE(killed, first->filename().string()) << w.name;
        const fs::path left = first->parent_path() / ("." + killed + ".tmpAbCdEfGh1234");
        fs::remove(*first);
        {
            std::ofstream out(left, std::ios::binary);
            out << std::string(4 << 20, 'x');  // a large DXF's worth
        }
        ASSERT_TRUE(platformtest::SetAge(left, std::chrono::duration_cast<std::chrono::seconds>(
                                                   platform::TextOutput::kStaleAge + std::chrono::hours(1))));
        const std::optional<platform::Path> next = w.write();
        ASSERT_TRUE(next) << w.name;
        EXPECT_FALSE(fs::exists(left)) << w.name << ": " << left;
        EXPECT_EQ(entriesOf(next->parent_path()), std::vector<std::string>{next->filename().string()}) << w.name;
        fs::remove(*next);
    }
}

// Before: a folder flush that failed after the move made the design's message
// say "Any earlier file of that name is unchanged", though it had been replaced.
TEST_F(WritersOnOtherFileSystems, AFolderNotFlushedAfterTheMoveIsToldAndTheSaveStands) {
    const platformtest::ForcedAnswers forced({0, 0, 0, EIO});
    const fs::path design = Folder() / "Tiny";
    platformtest::WriteBytes(design, "old\n");
    for (const Writer& w : EveryWriter(Folder())) {
        services.messages.clear();
        const std::optional<platform::Path> written =
            w.name == std::string("design")
                ? (KayakSave::Write(K(), design, false, platform::TextOutput::Existing::Replace)
                       ? std::optional<platform::Path>(design)
                       : std::nullopt)
                : w.write();
        ASSERT_TRUE(written) << w.name;
        ASSERT_FALSE(services.messages.empty()) << w.name;
        EXPECT_EQ(services.messages[0], "The file " + written->string() + " is in place, but its folder " +
                                            written->parent_path().string() +
                                            " could not be flushed to the disk: Input/output error. After a power "
                                            "cut the file may be missing.")
            << w.name;
        for (const std::string& m : services.messages) {
            EXPECT_EQ(m.find("unchanged"), std::string::npos) << w.name << ": " << m;
            EXPECT_EQ(m.find("could not be written"), std::string::npos) << w.name << ": " << m;
            EXPECT_EQ(m.find("could not be saved"), std::string::npos) << w.name << ": " << m;
        }
    }
    EXPECT_NE(ReadAll(design), "old\n");
}

// Before: a folder removed with the file in it just after the move counted as
// saved: each writer told the removal and then its own "saved", the design
// save left the design marked saved, and no copy of it was anywhere. Then one
// moved into a bin that was then emptied counted as moved, and saved; and a
// writer's failure line was followed by "The file ... was saved, but".
TEST_F(WritersOnOtherFileSystems, AFolderRemovedWithTheFileInItIsNoSaveForAnyWriter) {
    for (const bool binned : {false, true}) {
        for (const Writer& w : EveryWriter(Folder())) {
            const std::string why = std::string(w.name) + (binned ? ", moved to a bin that is emptied" : ", removed");
            const bool preferences = w.name == std::string("preferences");
            const fs::path folder = FolderOf(w), bin = Folder().string() + "-bin";
            fs::create_directories(folder);
            // Read, not made afresh, as the preferences start.
            if (preferences) platformtest::WriteBytes(Pref::FilePath(), "1\n0\n0\n");
            services.messages.clear();
            platform::FileMoves::AtStep(platform::FileMoves::Step::AfterMove, [&] {
                if (binned) {
                    fs::create_directories(bin);
                    fs::rename(folder, bin / folder.filename());
                    fs::remove_all(bin);
                } else {
                    fs::remove_all(folder);
                }
            });
            std::optional<platform::Path> written;
            std::vector<std::string> told;
            try {
                written = w.write();
                told = services.messages;
            } catch (const std::exception& e) {
                told = services.messages;
                told.push_back(e.what());  // the DXF writers' failures reach their window
            }
            platform::FileMoves::AtStep(platform::FileMoves::Step::None, {});
            fs::create_directories(Folder());
            fs::create_directories(platform::Files::DesktopFolder());
            if (!preferences) {
                EXPECT_FALSE(written) << why << ": reported as written";
            }
            ASSERT_EQ(told.size(), 1u) << why << ": " << (told.empty() ? "" : told.back());
            // The dumps say only which dump failed, as they always have.
            if (w.name != std::string("debug dump")) {
                EXPECT_NE(told[0].find(" was removed meanwhile, with the file in it."), std::string::npos)
                    << why << ": " << told[0];
            }
            EXPECT_EQ(told[0].find("saved,"), std::string::npos) << why << ": " << told[0];
            EXPECT_EQ(told[0].find("unchanged"), std::string::npos) << why << ": " << told[0];
        }
    }
}

// Before: after a link in the folder's path was retargeted during the save,
// the writer said truly where the file is, and then the grid, print, DXF,
// particulars and stability writers added their own "saved as", a path that
// no longer reached the file; once mended, the DXF writers' counts went with
// their own message.
TEST_F(WritersOnOtherFileSystems, AfterALinkInThePathIsRetargetedEveryWriterNamesOneTruePlace) {
    const fs::path root = Folder(), via = root / "via", home = via / "home";
    fs::create_directories(root / "one" / "home");
    fs::create_directory_symlink("one", via);
    testsupport::PointFoldersAt(home);
    platform::Files::SetDesktopFolder(home / "Desktop");
    for (const Writer& w : EveryWriter(home)) {
        const std::string why = w.name;
        const bool preferences = why == "preferences";
        // The folders beside the application, and the designs' own, are in `home` now.
        const fs::path folder = std::string(w.name).find("design") != std::string::npos ? home
                                : *w.folder                                         ? home / w.folder
                                                                                    : FolderOf(w);
        const fs::path inside = fs::relative(folder, via);
        fs::remove_all(root / "one" / inside);
        fs::create_directories(root / "one" / inside);
        fs::create_directories(root / "two" / inside);  // where the path leads once retargeted
        if (preferences) platformtest::WriteBytes(Pref::FilePath(), "1\n0\n0\n");
        services.messages.clear();
        platform::FileMoves::AtStep(platform::FileMoves::Step::AfterMove, [&] {
            fs::remove(via);
            fs::create_directory_symlink("two", via);
        });
        std::vector<std::string> told;
        try {
            w.write();
        } catch (const std::exception& e) {
            services.messages.push_back(e.what());
        }
        told = services.messages;
        platform::FileMoves::AtStep(platform::FileMoves::Step::None, {});
        fs::remove(via);
        fs::create_directory_symlink("one", via);
        // The one file written, where the save opened its folder.
        const auto filesIn = [](const fs::path& at) {
            std::vector<std::string> files;
            for (const auto& e : fs::directory_iterator(at))
                if (e.is_regular_file()) files.push_back(e.path().filename().string());
            return files;
        };
        const std::vector<std::string> there = filesIn(root / "one" / inside);
        ASSERT_EQ(there.size(), 1u) << why;
        EXPECT_TRUE(filesIn(root / "two" / inside).empty()) << why;
        const std::string name = there[0];
        std::string one = "The file " + (folder / name).string() + " was saved, but " + folder.string() +
                          " now leads to another folder: the file is at " +
                          (fs::canonical(root / "one" / inside) / name).string() + ".";
        if (*w.tells) one += std::string("\r\r") + w.tells;
        EXPECT_EQ(told, std::vector<std::string>{one}) << why;
    }
}

std::string joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& m : messages) text += "[" + m + "]";
    return text;
}

// Before: where the folder's flush after the move found no folder (a folder
// gone, the file perhaps with it), the writer said so, and then the grid,
// print, DXF, particulars and stability writers added their own "saved as" /
// "saved in" box: a plain success for a file no one could confirm. A flush
// that fails with the folder found leaves the file confirmed: there the
// writer's own success still follows.
TEST_F(WritersOnOtherFileSystems, AFlushThatFindsNoFolderIsOneMessageForEveryWriter) {
    struct Case {
        int flush;
        bool folderFound;
    };
    for (const Case c : {Case{ENOENT, false}, Case{ESTALE, false}, Case{EIO, true}}) {
        const platformtest::ForcedAnswers forced({0, 0, 0, c.flush});
        std::vector<Writer> writers = c.folderFound ? Writers() : EveryWriter(Folder());
        for (Writer& w : OtherForms()) writers.push_back(std::move(w));
        for (const Writer& w : writers) {
            const std::string why = std::string(w.name) + ", flush: " + std::strerror(c.flush);
            // The design saves keep their names: this round's are new again.
            fs::remove(Folder() / "Tiny");
            fs::remove(Folder() / "Tiny.classic");
            services.messages.clear();
            std::optional<platform::Path> written;
            ASSERT_NO_THROW(written = w.write()) << why;
            const std::vector<std::string> told = services.messages;
            if (c.folderFound) {
                ASSERT_TRUE(written) << why;
                EXPECT_EQ(told.size(), 2u) << why << ": " << joined(told);
                if (told.size() != 2) continue;
                EXPECT_NE(told[1].find(" saved "), std::string::npos) << why << ": " << told[1];
                EXPECT_NE(told[1].find(written->string()), std::string::npos) << why << ": " << told[1];
                continue;
            }
            EXPECT_EQ(told.size(), 1u) << why << ": " << joined(told);
            if (told.size() != 1) continue;
            EXPECT_EQ(told[0].find("saved as"), std::string::npos) << why << ": " << told[0];
            EXPECT_EQ(told[0].find("saved in"), std::string::npos) << why << ": " << told[0];
            const std::string tells = *w.tells ? std::string("\r\r") + w.tells : std::string();
            EXPECT_TRUE(told[0].size() > tells.size() &&
                        told[0].compare(told[0].size() - tells.size(), tells.size(), tells) == 0)
                << why << ": " << told[0];
        }
    }
}

}  // namespace
