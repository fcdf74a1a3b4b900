// The window in the application shell: the home window that the Design menu,
// the welcome window and File > Open end on, announced to the window manager.
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "model/curves/GeneralMethods.h"
#include "platform/Clock.h"
#include "platform/qt/WindowList.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "windows/welcome/winWelcome.h"

class CurveAreaShell : public CurveAreaFixture {
protected:
    void SetUp() override {
        CurveAreaFixture::SetUp();
        winCurveArea::BecomeHomeWindow();
        AppGui::Get().QuitAction = [] {};
    }
    void TearDown() override {
        auto& list = platform::qt::WindowList::Instance();
        for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
        testing_qt::ProcessDeferredDeletes();
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
        winWelcome::TickSource = [] { return platform::Clock::Ticks(); };
        CurveAreaFixture::TearDown();
    }
    static std::vector<std::string> Open() { return platform::qt::WindowList::Instance().ClassNames(); }
};

TEST_F(CurveAreaShell, DesignMenuOpensItAndItAnnouncesItself) {
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    EXPECT_EQ(App::Get().WM->currentWindow, 1);
    winCurveArea* w = platform::qt::SingleInstance<winCurveArea>::IfOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Generic: Curve of Areas");
}

TEST_F(CurveAreaShell, TheWelcomeWindowHandsOverAfterItsCalculation) {
    K().UM->MarkStale(DesignResult::allXS);
    static int64_t tick;
    tick = 0;
    winWelcome::TickSource = [] { return tick += 300; };  // 5 s a reading: no wait left
    // Shown, it starts its calculation from its own timer and then hands over.
    winWelcome& welcome = platform::qt::SingleInstance<winWelcome>::Get();
    welcome.show();
    EXPECT_TRUE(testing_qt::FireUntil(welcome, [] { return Open() == std::vector<std::string>{"winCurveArea"}; }));
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_EQ(App::Get().WM->currentWindow, 1);
}

TEST_F(CurveAreaShell, FileOpenEndsInTheWindowShowingTheDesignRead) {
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    // A design file of a shorter hull, written by our own writer.
    K().iLen = 4500;
    K().iLeave = 4400;
    K().RedundantUpdate();
    K().LocationConsistant();
    const platform::Path file = platform::Files::BesideApplication("short.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    testing_windows::CloseAllWindows();  // made on the design that a fresh state replaces
    App::Get().Open();
    AppGui::Get().Dispatch("DesignCurveOfAreas");  // open on the fresh design while the file is read
    K().iLocation = 4800;  // beyond the end of the design to come
    services.openChoices.push_back(file);
    AppGui::Get().Dispatch("FileOpen");
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    winCurveArea* w = platform::qt::SingleInstance<winCurveArea>::IfOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->efLength), "450");
    EXPECT_LE(K().iLocation, 4500);
    EXPECT_EQ(App::Get().WM->currentWindow, 1);
    for (const std::string& m : services.messages) ADD_FAILURE() << m;
}

// Before: opening kept the overlap check's flag, so a file whose waterline is
// wider than its seam was never narrowed and its sections ran past the seam.
// Now the check runs on every opened design and the home window's title says
// what it did; a file that fits keeps its width and the normal title.
TEST_F(CurveAreaShell, AWaterlineWiderThanTheSeamIsNarrowedOnOpeningAndSaysSoInTheTitle) {
    struct Case {
        const char* name;
        int32_t waterline;  // the generic seam is 580 wide
        bool narrowed;
    } cases[] = {{"Wide", 640, true}, {"Fits", 530, false}};
    for (const Case& c : cases) {
        testing_windows::CloseAllWindows();  // made on the design that a fresh state replaces
        App::Get().Open();
        K().sName = c.name;
        K().BV->iMaxWL_Wth = c.waterline;
        const platform::Path file = platform::Files::BesideApplication(std::string(c.name) + ".txt");
        ASSERT_TRUE(K().SaveKayakPro(file));
        App::Get().Open();  // the flag as a fresh design has it: set
        services.openChoices.push_back(file);
        AppGui::Get().Dispatch("FileOpen");
        ASSERT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
        winCurveArea* w = platform::qt::SingleInstance<winCurveArea>::IfOpen();
        ASSERT_NE(w, nullptr);
        const std::string title = w->windowTitle().toStdString();
        if (c.narrowed) {
            EXPECT_LT(K().BV->iMaxWL_Wth, 580);
            EXPECT_EQ(title, K().BV->sCorrectionNote);
            EXPECT_EQ(title.rfind("The maximum waterline width was narrowed from 640 mm to ", 0), 0u) << title;
            EXPECT_TRUE(K().fDirty) << "the design no longer matches its file";
        } else {
            EXPECT_EQ(K().BV->iMaxWL_Wth, 530);
            EXPECT_EQ(title, "Fits: Curve of Areas");
            EXPECT_FALSE(K().fDirty);
        }
        for (const CrossSection& s : K().XG->axXS) EXPECT_LE(s.rWatHalfWth, s.rSeamHalfWth) << s.iPoint;
        for (const std::string& m : services.messages) ADD_FAILURE() << m;
    }
}
