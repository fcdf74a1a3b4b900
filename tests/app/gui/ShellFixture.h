#pragma once
// A fresh application shell for GUI tests: recording services (no question
// blocks; the window list at each question is kept), a private application
// folder, App opened anew, Quit recorded instead of ending the run, and every
// window closed and deleted afterwards. TestWindow stands in for the design
// windows the shell opens but that are not part of these tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "app/gui/ShellWindow.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "platform/RecordingServices.h"
#include "platform/TempFolder.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"

// Services that also keep what the choosers were offered and which windows were
// open, front to back, when each question was asked.
class ShellServices : public platform::RecordingServices {
public:
    std::vector<std::vector<std::string>> windowsAtQuestion;
    std::vector<std::string> openTypes;      // name of the first type offered by each open chooser
    std::vector<std::string> saveSuggested;  // suggested names
    std::vector<std::string> saveTypes;

    bool AskYesNo(const std::string& m, int32_t d, const std::string& t) override {
        windowsAtQuestion.push_back(platform::qt::WindowList::Instance().ClassNames());
        return RecordingServices::AskYesNo(m, d, t);
    }
    bool AskOKCancel(const std::string& m, int32_t d, const std::string& t) override {
        windowsAtQuestion.push_back(platform::qt::WindowList::Instance().ClassNames());
        return RecordingServices::AskOKCancel(m, d, t);
    }
    SaveAnswer AskSaveChanges(const std::string& m, const std::string& t) override {
        windowsAtQuestion.push_back(platform::qt::WindowList::Instance().ClassNames());
        return RecordingServices::AskSaveChanges(m, t);
    }
    std::optional<platform::Path> ChooseOpenFile(const std::vector<platform::FileType>& types,
                                                 const platform::Path& startFolder = {}) override {
        openTypes.push_back(types.empty() ? std::string() : types.front().name);
        return RecordingServices::ChooseOpenFile(types, startFolder);
    }
    std::optional<platform::Path> ChooseSaveFile(const std::string& suggested, const platform::FileType& type,
                                                 const platform::Path& startFolder = {}) override {
        saveSuggested.push_back(suggested);
        saveTypes.push_back(type.name);
        return RecordingServices::ChooseSaveFile(suggested, type, startFolder);
    }
};

// A design window of the tests: announces its code while it opens; its closing
// can mark the design changed, as the design windows' snapshot comparison does.
class TestWindow : public ShellWindow {
public:
    TestWindow(const std::string& cls, int32_t code) : ShellWindow(cls) {
        SetBodySize(200, 100);
        NewWindowIs(code);
    }
    static inline bool closingMarksDirty = false;
    static inline int32_t closings = 0;
    static inline int32_t paletteRestores = 0;
    static inline int32_t codeAtClosing = 0;

protected:
    void Closing() override {
        ++closings;
        codeAtClosing = App::Get().WM ? App::Get().WM->currentWindow : -1;
        if (closingMarksDirty) App::Get().Oskra->fDirty = true;
    }
    void PaletteRestored() override { ++paletteRestores; }
};

// The home window (curve of areas) of the tests, code 1.
class TestHome : public TestWindow {
public:
    TestHome() : TestWindow("winCurveArea", 1) {}
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PointFoldersAt(folder_.Path());
        App::Get().Open();
        AppGui::Get().QuitAction = [this] { ++quits_; };
        TestWindow::closingMarksDirty = false;
        TestWindow::closings = 0;
        TestWindow::paletteRestores = 0;
    }
    void TearDown() override {
        CloseAll();
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
        testsupport::RestoreRunFolders();
    }

    // Makes TestHome the program's home window.
    static void UseTestHome() {
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas",
                                        [] { return &platform::qt::SingleInstance<TestHome>::Get(); });
    }

    static void CloseAll() {
        auto& list = platform::qt::WindowList::Instance();
        for (int guard = 0; guard < 100 && list.Count() > 0; ++guard) list.At(0)->close();
        testing_qt::ProcessDeferredDeletes();
    }

    static std::vector<std::string> Open() { return platform::qt::WindowList::Instance().ClassNames(); }
    static bool Enabled(const std::string& item) { return Menu::Get().Item(item)->isEnabled(); }
    static Kayak& K() { return *App::Get().Oskra; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    ShellServices services;
    int quits_ = 0;

private:
    platformtest::TempFolder folder_;
};
