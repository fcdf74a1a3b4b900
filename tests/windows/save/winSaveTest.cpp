// The save dialog: names and stamps, the design folder, replacing, Pro and
// Classic, the chooser, and failures that change nothing.
#include "support/AppWindow.h"
#include "windows/save/winSave.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/gui/AppGui.h"
#include "app/gui/ShellFixture.h"
#include "controls/Ef_NoCommaNoReturn.h"
#include "platform/ChildProcess.h"
#include "platform/FixedTemporaryNames.h"
#include "platform/Clock.h"
#include "platform/FileMoves.h"
#include "platform/TextInput.h"
#include "platform/TextOutput.h"

namespace {

platform::DateTime at(int32_t hour, int32_t minute) { return {2002, 5, 8, hour, minute, 30}; }

std::string firstLine(const std::filesystem::path& file) {
    platform::TextInput in(file);
    return in.ReadLine();
}

}  // namespace

class winSaveTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SetTime(13, 45);
        K().fDirty = true;
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        ShellFixture::TearDown();
    }
    static void SetTime(int32_t hour, int32_t minute) {
        platform::Clock::SetNowSource([hour, minute] { return at(hour, minute); });
    }
    std::filesystem::path Designs() const { return Folder() / "StrakeonDesigns"; }
    void Existing(const std::string& fileName, const std::string& content = "old\n") {
        std::filesystem::create_directories(Designs());
        platformtest::WriteBytes(Designs() / fileName, content);
    }
    // Presses Save with the given name and options; whether the dialog closed
    // after a save.
    bool Save(const std::string& name, bool stamp = false, bool classic = false, bool userSelect = false) {
        dialog_ = std::make_unique<winSave>(*App::Get().Oskra);
        dialog_->efName->setText(QString::fromStdString(name));
        // The message boxes of the options are answered by the recording services.
        dialog_->cbTimeStamp->setChecked(stamp);
        dialog_->cbClassic->setChecked(classic);
        dialog_->cbUserSelect->setChecked(userSelect);
        services.messages.clear();
        dialog_->pbSave_Action();
        return dialog_->result() == QDialog::Accepted;
    }
    std::unique_ptr<winSave> dialog_;
};

TEST_F(winSaveTest, NamesAndStampsOfTheSavedFile) {
    struct Case {
        const char* name;
        bool stamp;
        int32_t hour, minute;
        std::vector<std::string> existing;
        const char* fileName;    // written into the design folder
        const char* designName;  // the design's name afterwards
    };
    const Case cases[] = {
        {"Generic", false, 13, 45, {}, "Generic020508_1345", "Generic020508_1345"},
        {"Generic", true, 13, 45, {}, "020508_1345Generic", "Generic"},
        {"Excalibur", true, 13, 45, {}, "020508_1345Excalibur", "Excalibur"},
        {"Excalibur", false, 13, 45, {}, "Excalibur", "Excalibur"},
        {"Excalibur", true, 13, 45, {"020508_1345Excalibur"}, "020508_1346Excalibur", "Excalibur"},
        {"Excalibur", true, 13, 4, {"020508_1304Excalibur"}, "020508_135Excalibur", "Excalibur"},
        {"Excalibur", true, 13, 59, {"020508_1359Excalibur"}, "020508_1360Excalibur", "Excalibur"},
        // Whatever reached the field, the file name is clean.
        {"  12 My-Boat!", false, 13, 45, {}, "MyBoat", "MyBoat"},
        {"../../Escape", false, 13, 45, {}, "Escape", "Escape"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Designs());
        for (const auto& e : c.existing) Existing(e);
        SetTime(c.hour, c.minute);
        K().fDirty = true;
        EXPECT_TRUE(Save(c.name, c.stamp)) << c.name;
        EXPECT_EQ(firstLine(Designs() / c.fileName), "ZentoroPro") << c.fileName;
        EXPECT_EQ(K().sName, c.designName);
        EXPECT_FALSE(K().fDirty);
        // The full path, so the person can find the file.
        EXPECT_EQ(services.messages, std::vector<std::string>{"Design saved as " + (Designs() / c.fileName).string()});
        for (const auto& e : c.existing) EXPECT_EQ(platformtest::ReadBytes(Designs() / e), "old\n");
        EXPECT_TRUE(services.questions.empty());
    }
    // Nothing outside the design folder was written.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Escape"));
}

TEST_F(winSaveTest, ANameFromADesignFileIsCleanedBeforeItBecomesAPath) {
    // The field's own clean-up runs only when it loses the focus; a name read
    // from a file and saved at once must not climb out of the folder.
    K().sName = "../../../tmp/evil";
    winSave dialog(*App::Get().Oskra);
    EXPECT_EQ(dialog.efName->text(), "../../../tmp/evil");
    dialog.pbSave_Action();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(Designs() / "tmpevil"));
    EXPECT_EQ(K().sName, "tmpevil");
}

TEST_F(winSaveTest, WhenEveryStampedNameUpTo99IsTakenItAsksBeforeReplacing) {
    // Before: the 99th name was used without a check and the design there overwritten.
    SetTime(13, 59);
    Existing("020508_1359Excalibur");
    for (int n = 60; n <= 99; ++n) Existing("020508_13" + std::to_string(n) + "Excalibur");
    services.answers = {false};
    EXPECT_FALSE(Save("Excalibur", true));
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].message,
              "A boat by this name already exists. Do you wish to replace it with the current design?");
    EXPECT_EQ(platformtest::ReadBytes(Designs() / "020508_1399Excalibur"), "old\n");
    EXPECT_TRUE(K().fDirty);
    services.answers = {true};
    EXPECT_TRUE(Save("Excalibur", true));
    EXPECT_EQ(firstLine(Designs() / "020508_1399Excalibur"), "ZentoroPro");
}

TEST_F(winSaveTest, AnExistingDesignIsReplacedOnlyAfterOK) {
    Existing("Excalibur");
    services.answers = {false};
    EXPECT_FALSE(Save("Excalibur"));
    ASSERT_EQ(services.questions.size(), 1u);
    const auto& q = services.questions[0];
    EXPECT_EQ(q.kind, "OKCancel");
    EXPECT_EQ(q.message, "A boat by this name already exists. Do you wish to replace it with the current design?");
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(q.title, "Confirm Replacement of  Existing Design");
    EXPECT_EQ(platformtest::ReadBytes(Designs() / "Excalibur"), "old\n");
    EXPECT_TRUE(services.messages.empty());
    services.answers = {true};
    EXPECT_TRUE(Save("Excalibur"));
    EXPECT_EQ(firstLine(Designs() / "Excalibur"), "ZentoroPro");
}

// Before: a design behind a link was saved by replacing the link with a file, so
// the file it named kept the old design while "Design saved as" was shown.
TEST_F(winSaveTest, ADesignBehindALinkIsSavedIntoTheFileItNames) {
    const auto shared = Folder() / "synced";
    std::filesystem::create_directories(shared);
    std::filesystem::create_directories(Designs());
    platformtest::WriteBytes(shared / "Excalibur", "old\n");
    struct Case {
        const char* why;
        std::vector<std::pair<std::string, platform::Path>> links;
    } cases[] = {
        {"a link", {{"Excalibur", shared / "Excalibur"}}},
        {"a link to a link", {{"Excalibur", Designs() / "Excalibur.hop"}, {"Excalibur.hop", shared / "Excalibur"}}},
    };
    for (const Case& c : cases) {
        for (const auto& [name, to] : c.links) std::filesystem::create_symlink(to, Designs() / name);
        platformtest::WriteBytes(shared / "Excalibur", "old\n");
        services.answers = {true};  // replace
        EXPECT_TRUE(Save("Excalibur")) << c.why;
        EXPECT_EQ(firstLine(shared / "Excalibur"), "ZentoroPro") << c.why;
        for (const auto& link : c.links) EXPECT_TRUE(std::filesystem::is_symlink(Designs() / link.first)) << c.why;
        EXPECT_EQ(services.messages, std::vector<std::string>{"Design saved as " + (Designs() / "Excalibur").string()})
            << c.why;
        for (const auto& link : c.links) std::filesystem::remove(Designs() / link.first);
    }
}

TEST_F(winSaveTest, ADesignLinkToNothingIsRefusedNamingBothPaths) {
    Existing("Other");
    const auto gone = Folder() / "moved" / "Excalibur";
    std::filesystem::create_symlink(gone, Designs() / "Excalibur");
    K().sName = "Before";
    EXPECT_FALSE(Save("Excalibur"));
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The design could not be saved: Cannot write the file " +
                                       (Designs() / "Excalibur").string() + ": the link points to nothing (" +
                                       gone.string() + " does not exist). Any earlier file of that name is unchanged."});
    EXPECT_TRUE(std::filesystem::is_symlink(Designs() / "Excalibur"));
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(K().sName, "Before");
}

// Before: a loop of links at the name counted as a name taken meanwhile, so the
// window asked whether to replace it and only then reported the loop.
TEST_F(winSaveTest, ALoopOfLinksAtTheNameIsReportedWithoutAQuestion) {
    Existing("Other");
    std::filesystem::create_symlink(Designs() / "Excalibur.hop", Designs() / "Excalibur");
    std::filesystem::create_symlink(Designs() / "Excalibur", Designs() / "Excalibur.hop");
    K().sName = "Before";
    EXPECT_FALSE(Save("Excalibur"));
    EXPECT_TRUE(services.questions.empty());
    EXPECT_EQ(services.messages, std::vector<std::string>{"The design could not be saved: Cannot write the file " +
                                                          (Designs() / "Excalibur").string() +
                                                          ": too many levels of links. Any earlier file of that "
                                                          "name is unchanged."});
    EXPECT_TRUE(std::filesystem::is_symlink(Designs() / "Excalibur"));
    EXPECT_EQ(K().sName, "Before");
}

// Two copies save the same stamped design in the same minute: before, the name
// was found free by both and one file replaced the other.
TEST_F(winSaveTest, TwoCopiesSavingAtOnceKeepBothFiles) {
    Existing("Other");
    platformtest::StartGate gate;
    auto save = [&] {
        const bool saved = Save("Excalibur", true);
        return std::string(saved ? "saved\n" : "refused\n") + (services.messages.empty() ? "" : services.messages[0]);
    };
    platformtest::ChildProcess first(save, &gate), second(save, &gate);
    ASSERT_TRUE(first.Started() && second.Started());
    gate.Open();
    const std::string a = first.Result(), b = second.Result();
    EXPECT_EQ(a.rfind("saved\nDesign saved as ", 0), 0u) << a;
    EXPECT_EQ(b.rfind("saved\nDesign saved as ", 0), 0u) << b;
    EXPECT_NE(a, b);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(Designs())) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files.size(), 3u);
    for (const std::string& said : {a, b}) {
        const std::string path = said.substr(said.find("Design saved as ") + 16);
        EXPECT_EQ(firstLine(path), "ZentoroPro") << path;
    }
}

TEST_F(winSaveTest, ClassicOrProFormat) {
    EXPECT_TRUE(Save("Excalibur", false, true));
    EXPECT_EQ(firstLine(Designs() / "Excalibur"), "Zentoro");
    std::filesystem::remove(Designs() / "Excalibur");
    EXPECT_TRUE(Save("Excalibur", false, false));
    EXPECT_EQ(firstLine(Designs() / "Excalibur"), "ZentoroPro");
}

TEST_F(winSaveTest, AFolderThatCannotBeMadeIsReportedAndNothingChanges) {
    // Before: the design was renamed, "Design saved as" shown and the unsaved
    // changes forgotten although nothing was written.
    platformtest::WriteBytes(Designs(), "a file where the folder should be");
    K().sName = "Generic";
    EXPECT_FALSE(Save("Excalibur"));
    EXPECT_EQ(services.messages, std::vector<std::string>{winSave::FolderFailedMessage()});
    // The message names the folder in full.
    EXPECT_NE(services.messages.front().find(Designs().string()), std::string::npos) << services.messages.front();
    EXPECT_EQ(K().sName, "Generic");
    EXPECT_TRUE(K().fDirty);
}

TEST_F(winSaveTest, AFailedWriteIsReportedByTheWriterAndNothingChanges) {
    // The target is a folder: the write cannot replace it.
    std::filesystem::create_directories(Designs() / "Excalibur");
    services.answers = {true};  // replace
    K().sName = "Generic";
    EXPECT_FALSE(Save("Excalibur"));
    EXPECT_EQ(K().sName, "Generic");
    EXPECT_TRUE(K().fDirty);
    ASSERT_FALSE(services.messages.empty());  // the writer's own report
    for (const auto& m : services.messages) EXPECT_EQ(m.rfind("Design saved as", 0), std::string::npos) << m;
    EXPECT_TRUE(std::filesystem::is_directory(Designs() / "Excalibur"));
}

// Before: a design whose folder was removed with it just after the move was
// marked saved, so Quit asked nothing, though no copy of it was left; then one
// whose folder went to a bin first, and the bin was emptied, was told "moved"
// to a place ending " (deleted)" and marked saved the same.
TEST_F(winSaveTest, AFolderRemovedWithTheFileInItLeavesTheDesignUnsaved) {
    for (const bool binned : {false, true}) {
        for (const bool replacing : {false, true}) {
            const std::string why = std::string(binned ? "moved to a bin, then emptied" : "removed") +
                                    (replacing ? ", replacing" : "");
            services.messages.clear();
            if (replacing) {
                Existing("Excalibur");
                services.answers = {true};  // replace
            }
            std::filesystem::create_directories(Designs());
            K().sName = "Generic";
            K().fDirty = true;
            const platform::Path bin = Folder() / "bin";
            platform::FileMoves::AtStep(platform::FileMoves::Step::AfterMove, [&] {
                if (binned) {
                    std::filesystem::create_directories(bin);
                    std::filesystem::rename(Designs(), bin / "designs");
                    std::filesystem::remove_all(bin);
                } else {
                    std::filesystem::remove_all(Designs());
                }
            });
            const bool saved = Save("Excalibur");
            platform::FileMoves::AtStep(platform::FileMoves::Step::None, {});
            EXPECT_FALSE(saved) << why;
            EXPECT_EQ(K().sName, "Generic") << why;
            EXPECT_TRUE(K().fDirty) << why;
            const std::string file = (Designs() / "Excalibur").string();
            EXPECT_EQ(services.messages,
                      std::vector<std::string>{std::string(replacing ? "Could not replace" : "Could not save") +
                                               " the file " + file + ": its folder " + Designs().string() +
                                               " was removed meanwhile, with the file in it."})
                << why;
        }
    }
}

// Before: after the writer had told where the file went ("the file is now
// .../moved/Excalibur"), the window added "Design saved as" the old path.
TEST_F(winSaveTest, WhereTheWriterHasToldWhereTheFileIsTheWindowAddsNoPlace) {
    const platform::Path moved = Folder() / "moved";
    Existing("Excalibur");
    services.answers = {true};  // replace
    platform::FileMoves::AtStep(platform::FileMoves::Step::AfterMove,
                                [&] { std::filesystem::rename(Designs(), moved); });
    const bool saved = Save("Excalibur");
    platform::FileMoves::AtStep(platform::FileMoves::Step::None, {});
    EXPECT_TRUE(saved);
    EXPECT_FALSE(K().fDirty);
    // The system names the moved folder's real place.
    EXPECT_EQ(services.messages, std::vector<std::string>{"The file " + (Designs() / "Excalibur").string() +
                                                          " was saved, but its folder " + Designs().string() +
                                                          " was moved meanwhile: the file is now " +
                                                          (std::filesystem::canonical(moved) / "Excalibur").string() +
                                                          "."});
}

// Before: a save whose folder could not be seen after the move, or whose
// flush found no folder, marked the design saved, and a quit asked nothing,
// while the file may have gone with its folder.
TEST_F(winSaveTest, ASaveNotConfirmedAfterItsMoveLeavesTheDesignUnsaved) {
    const std::string file = (Designs() / "Excalibur").string(), folder = Designs().string();
    const struct {
        const char* why;
        platform::FileMoves::Answers forced;  // from the move on
        bool replacing;
        std::string told;
    } cases[] = {
        {"its folder could not be looked at", {.statPath = EIO}, true,
         "The file " + file + " was saved, but whether its folder " + folder +
             " was moved meanwhile could not be seen: Input/output error. The design still counts as unsaved."},
        {"the same, a new name", {.statPath = ETIMEDOUT}, false,
         "The file " + file + " was saved, but whether its folder " + folder +
             " was moved meanwhile could not be seen: Connection timed out. The design still counts as unsaved."},
        {"its flush found no folder", {.flushFolder = ENOENT}, false,
         "The file " + file + " could not be confirmed: its folder " + folder +
             " was not found when it was flushed to the disk, so the file may be missing. The design still counts "
             "as unsaved."},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(Designs());
        if (c.replacing) {
            Existing("Excalibur");
            services.answers = {true};  // replace
        }
        std::filesystem::create_directories(Designs());
        K().sName = "Generic";
        K().fDirty = true;
        platform::FileMoves::AtStep(platform::FileMoves::Step::AfterMove,
                                    [&] { platform::FileMoves::ForceAnswers(c.forced); });
        const bool closed = Save("Excalibur");
        platform::FileMoves::AtStep(platform::FileMoves::Step::None, {});
        platform::FileMoves::ForceAnswers({});
        EXPECT_FALSE(closed) << c.why << ": the dialog stays, so a quit's Save is no save";
        EXPECT_EQ(K().sName, "Generic") << c.why;
        EXPECT_TRUE(K().fDirty) << c.why;
        EXPECT_EQ(services.messages, std::vector<std::string>{c.told}) << c.why;
        // A quit still asks.
        services.questions.clear();
        services.saveAnswers = {platform::Services::SaveAnswer::Cancel};
        EXPECT_FALSE(AppGui::Get().MayDiscardChanges("quitting")) << c.why;
        ASSERT_EQ(services.questions.size(), 1u) << c.why;
        EXPECT_EQ(services.questions[0].kind, "SaveChanges") << c.why;
    }
}

// Before: a name over 64 characters was cut at the save, without a word, and
// the design renamed to the cut name.
TEST_F(winSaveTest, ALongNameIsSavedWholeAndOneTheFileSystemRefusesIsAFailedSave) {
    const std::string stamp = "020508_1345";
    for (const auto& [name, stamped] : {std::pair{std::string(70, 'L'), false}, {std::string(244, 'L'), true}}) {
        std::filesystem::remove_all(Designs());
        K().fDirty = true;
        EXPECT_TRUE(Save(name, stamped)) << name.size();
        const std::string fileName = (stamped ? stamp : "") + name;
        EXPECT_EQ(firstLine(Designs() / fileName), "ZentoroPro") << fileName.size();
        EXPECT_EQ(K().sName, name);
        EXPECT_FALSE(K().fDirty);
        EXPECT_EQ(services.messages, std::vector<std::string>{"Design saved as " + (Designs() / fileName).string()});
    }
    // Past the 255 bytes a file name may hold: alone, or with the stamp.
    for (const auto& [name, stamped] : {std::pair{std::string(256, 'L'), false}, {std::string(245, 'L'), true}}) {
        std::filesystem::remove_all(Designs());
        std::filesystem::create_directories(Designs());
        K().sName = "Generic";
        K().fDirty = true;
        EXPECT_FALSE(Save(name, stamped)) << name.size();
        const std::string file = (Designs() / ((stamped ? stamp : "") + name)).string();
        EXPECT_EQ(services.messages, std::vector<std::string>{"The design could not be saved: Could not save the "
                                                              "file " +
                                                              file +
                                                              ": File name too long. Any earlier file of that name "
                                                              "is unchanged."})
            << name.size();
        EXPECT_TRUE(std::filesystem::is_empty(Designs())) << "no file, no temporary";
        EXPECT_EQ(K().sName, "Generic");
        EXPECT_TRUE(K().fDirty);
        EXPECT_EQ(dialog_->efName->text().toStdString(), name) << "the field keeps the whole name";
    }
}

// Before: a link planted at the writer's predictable temporary name received the
// design, outside the folder, while the window said "Design saved as".
TEST_F(winSaveTest, ALinkPlantedAtATemporaryNameNeverReceivesTheDesign) {
    platformtest::TempFolder outside;
    const std::filesystem::path victim = outside / "victim";
    const platformtest::FixedTemporaryNames fixed;  // known names, for the links to wait at
    for (const int links : {1, platform::TextOutput::kTemporaryAttempts}) {
        std::filesystem::remove_all(Designs());
        std::filesystem::create_directories(Designs());
        platformtest::WriteBytes(victim, "outside\n");
        const auto names = platform::TextOutput::TemporaryNames(Designs() / "Excalibur");
        for (int i = 0; i < links; ++i) std::filesystem::create_symlink(victim, names[static_cast<size_t>(i)]);
        K().sName = "Generic";
        K().fDirty = true;
        const bool saved = links < platform::TextOutput::kTemporaryAttempts;
        EXPECT_EQ(Save("Excalibur"), saved) << links;
        EXPECT_EQ(platformtest::ReadBytes(victim), "outside\n") << links;
        EXPECT_FALSE(std::filesystem::is_symlink(Designs() / "Excalibur")) << links;
        ASSERT_EQ(services.messages.size(), 1u) << links;
        if (saved) {
            EXPECT_EQ(services.messages[0], "Design saved as " + (Designs() / "Excalibur").string());
            EXPECT_EQ(firstLine(Designs() / "Excalibur"), "ZentoroPro");
        } else {
            EXPECT_EQ(services.messages[0], "The design could not be saved: Cannot create the file " +
                                                (Designs() / "Excalibur").string() +
                                                ": every temporary name beside it is taken by another item. Any "
                                                "earlier file of that name is unchanged.");
            EXPECT_FALSE(std::filesystem::exists(Designs() / "Excalibur"));
            EXPECT_EQ(K().sName, "Generic");
            EXPECT_TRUE(K().fDirty);
        }
    }
}

TEST_F(winSaveTest, TheChooserProposesAStampedNameAndTheChosenFileIsNamed) {
    const auto elsewhere = Folder() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    services.saveChoices = {elsewhere / "Sprint"};
    EXPECT_TRUE(Save("Excalibur", false, false, true));
    EXPECT_EQ(services.saveSuggested, std::vector<std::string>{"020508_1345Excalibur"});
    EXPECT_EQ(services.saveTypes, std::vector<std::string>{"Kayak Design"});
    EXPECT_EQ(firstLine(elsewhere / "Sprint"), "ZentoroPro");
    EXPECT_EQ(services.messages, std::vector<std::string>{"Design saved as " + (elsewhere / "Sprint").string()});
    EXPECT_TRUE(std::filesystem::is_directory(Designs()));  // made all the same
    EXPECT_EQ(services.saveFolders, std::vector<platform::Path>{Designs()});  // the chooser starts there
    EXPECT_EQ(K().sName, "Excalibur");
}

// Before: only a time-stamped save gave the writer the shape of its names, so
// a killed save of the generic design's "Generic020508_0910", or of the name
// the chooser proposed, left its whole temporary for good: the next save's name
// is another minute's.
TEST_F(winSaveTest, TheNamesTheDialogStampsSweepTheirKilledSavesOfOtherMinutes) {
    struct Case {
        const char* name;
        bool stamp;
        const char* chosen;  // the chooser's answer; none: the design folder
        const char* left;    // the killed save's target, hours ago
        bool swept;
    };
    const Case cases[] = {
        {"Generic", false, nullptr, "Generic020508_0910", true},
        {"Excalibur", true, nullptr, "020508_0910Excalibur", true},
        {"Generic", false, "020508_1345Generic020508_1345", "020508_0910Generic020508_0910", true},
        {"Excalibur", false, "Sprint", "020508_0910Excalibur", true},
        {"Excalibur", false, "Sprint", "020508_0910Excalibur2", false},  // another design's
    };
    const auto elsewhere = Folder() / "elsewhere";
    for (const Case& c : cases) {
        for (const auto& folder : {Designs(), elsewhere}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        const auto folder = c.chosen ? elsewhere : Designs();
        const auto left = folder / ("." + std::string(c.left) + ".tmpAbCdEfGh1234");
        platformtest::WriteBytes(left, "whole design\n");
        ASSERT_TRUE(platformtest::SetAge(left, std::chrono::hours(7)));
        K().sName = "Generic";
        if (c.chosen) services.saveChoices = {elsewhere / c.chosen};
        EXPECT_TRUE(Save(c.name, c.stamp, false, c.chosen != nullptr)) << c.left;
        EXPECT_EQ(std::filesystem::exists(left), !c.swept) << c.left;
    }
}

TEST_F(winSaveTest, ACancelledChooserWritesNothingAndKeepsTheDialog) {
    services.saveChoices = {std::nullopt};
    EXPECT_FALSE(Save("Excalibur", false, false, true));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(K().fDirty);
    EXPECT_EQ(K().sName, "Generic");
}

TEST_F(winSaveTest, AnEmptyNameIsRefusedButTheNoteIsTaken) {
    winSave dialog(*App::Get().Oskra);
    dialog.efName->setText(QString());
    dialog.efNote->setText(QStringLiteral("Fast, stable\rand light"));
    dialog.pbSave_Action();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Need to provide a name for the boat."});
    EXPECT_EQ(K().sNote, "Fast~ stable\\and light");
    EXPECT_TRUE(K().fDirty);
}

TEST_F(winSaveTest, AfterSaveTheBoxShowsThePersonsNoteAndTheFileKeepsItEscaped) {
    // Fault guarded: Save escaped the box's own text, so a dialog left open (a
    // refused name, a declined replace) showed "~" where the person typed commas.
    struct Case {
        const char* what;
        std::string name;
        bool saved;
    } cases[] = {{"refused name", "", false}, {"saved", "Excalibur", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        winSave dialog(*App::Get().Oskra);
        dialog.efName->setText(QString::fromStdString(c.name));
        dialog.efNote->setText(QStringLiteral("Fast, stable\rand light, dry"));
        dialog.pbSave_Action();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.saved);
        EXPECT_EQ(dialog.efNote->text().toStdString(), "Fast, stable\rand light, dry");
        EXPECT_EQ(K().sNote, "Fast~ stable\\and light~ dry");
        if (c.saved) {
            platform::TextInput in(Designs() / "Excalibur");
            std::string line;
            bool found = false;
            while (!in.EndOfFile() && !found) found = (line = in.ReadLine()) == "Fast~ stable\\and light~ dry";
            EXPECT_TRUE(found) << "the note is kept escaped in the file";
        }
    }
}

TEST_F(winSaveTest, TheNoteTravelsEscapedAndComesBackReadable) {
    K().sNote = "Fast~ stable\\and light";
    winSave dialog(*App::Get().Oskra);
    EXPECT_EQ(dialog.efNote->text().toStdString(), "Fast, stable\rand light");
}

TEST_F(winSaveTest, TheOptionsExplainThemselvesAndClassicHidesTheNote) {
    winSave dialog(*App::Get().Oskra);
    dialog.cbTimeStamp->setChecked(true);
    dialog.cbTimeStamp->setChecked(false);
    dialog.cbClassic->setChecked(true);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0], winSave::TimeStampMessage());
    EXPECT_NE(services.messages[0].find("020508_1345Excalibur.\r\rThe advantage"), std::string::npos);
    EXPECT_EQ(services.messages[1], winSave::ClassicMessage());
    EXPECT_NE(services.messages[1].find("will diminish. \r\rBe aware"), std::string::npos);
    EXPECT_TRUE(dialog.efNote->isHidden());
    EXPECT_TRUE(dialog.stNote->isHidden());
    dialog.cbClassic->setChecked(false);
    EXPECT_FALSE(dialog.efNote->isHidden());
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(winSaveTest, TheNameFieldRefusesAllButLettersDigitsAndUnderscore) {
    winSave dialog(*App::Get().Oskra);
    dialog.efName->clear();
    auto type = [&](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(dialog.efName, &press);
    };
    type("7");
    EXPECT_EQ(services.messages, std::vector<std::string>{"The name has to start with an letter not a number."});
    EXPECT_EQ(dialog.efName->text(), "");
    for (const char* key : {"K", "7", " ", "-", ".", "_"}) type(key);
    EXPECT_EQ(dialog.efName->text(), "K7_");
    EXPECT_EQ(services.messages.size(), 1u);
    // Typing stops at 20 characters; a longer name set by the program stays whole.
    for (int i = 0; i < 30; ++i) type("a");
    EXPECT_EQ(dialog.efName->text().size(), 20);
}

TEST_F(winSaveTest, CancelChangesNothing) {
    winSave dialog(*App::Get().Oskra);
    dialog.pbCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(K().fDirty);
    EXPECT_FALSE(std::filesystem::exists(Designs()));
}
