// A window given a design of its own (as the tests make them) used to reach
// the application's design through back doors: its swatches showed the
// application's colours and a Shift-pick wrote into the application's palette,
// a save retitled it by the application's name, and leaving a shape window
// corrected the application's design while the window's own stayed out of
// order. Over every design window, by its row; the application's design is
// checked unchanged each time.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/EveryWindow.h"
#include "app/gui/Menu.h"
#include "app/gui/ShellWindow.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "model/group/PriorStability.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/WindowList.h"
#include "windows/WindowFixture.h"
#include "windows/save/winSave.h"

namespace {

using every_window::EveryWindow;
using every_window::WindowCase;
using platform::Color;

// A window of another kind coming to the front: it announces itself as the
// frame's windows do, so the window in front is left.
class NextWindow : public ShellWindow {
public:
    NextWindow() : ShellWindow("winNext") {
        SetBodySize(200, 100);
        NewWindowIs(kCode);
    }
    static constexpr int32_t kCode = 12;
};

// The windows whose leaving keeps the design's location, seam and waterline in order.
bool LeavingKeepsOrder(const std::string& name) { return name == "CurveOfAreas" || name == "Plan" || name == "Side"; }

class OwnDesignWindow : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<WindowCase> {
protected:
    OwnDesignWindow() { own.sName = "Own Design"; }
    void SetUp() override {
        WindowFixture::SetUp();
        own.XG->UpdateAllXS();
        prefer = std::make_unique<Pref>();
    }
    void TearDown() override {
        testing_windows::CloseAllWindows();
        WindowFixture::TearDown();
    }

    DesignWindow& Show() {
        given = std::make_unique<DesignInputs>(DesignInputs{own, *prefer, priors});
        DesignWindow* w = GetParam().make(given.get());
        testing_windows::ShowInFront(*w);
        return *w;
    }
    static void CloseAll() { testing_windows::CloseAllWindows(); }

    // The swatches of the window that stand for a colour of its palette.
    static std::vector<squColor*> PaletteSwatches(QWidget& w) {
        std::vector<squColor*> swatches;
        for (squColor* s : w.findChildren<squColor*>())
            if (s->PaletteColorOf()) swatches.push_back(s);
        return swatches;
    }

    // Types into the field and leaves it for the window, as a click elsewhere would.
    static void EnterIn(DesignWindow& w, QLineEdit* field, const std::string& typed) {
        testing_windows::TypeInto(field, typed);
        w.setFocus(Qt::MouseFocusReason);
    }

    Kayak own;
    std::unique_ptr<Pref> prefer;
    PriorStability priors;
    std::unique_ptr<DesignInputs> given;
};

// A row that says its window has no palette swatch would lose the palette rules.
TEST_P(OwnDesignWindow, ItsRowTellsWhetherItShowsPaletteSwatches) {
    EXPECT_EQ(!PaletteSwatches(Show()).empty(), GetParam().paletteSwatches);
}

using OwnDesignWindowWithSwatches = OwnDesignWindow;
using OwnDesignWindowCountingEdits = OwnDesignWindow;

TEST_P(OwnDesignWindowWithSwatches, ItsSwatchesShowThatDesignsColours) {
    // The colours the window's swatches stand for, each made different from
    // the application's in the window's own palette before it opens.
    std::vector<squColor::PaletteColor> colours;
    for (squColor* s : PaletteSwatches(Show())) colours.push_back(s->PaletteColorOf());
    CloseAll();
    ASSERT_FALSE(colours.empty()) << GetParam().name << " shows no palette colour";
    const Palette application = *K().PAL;
    int32_t n = 0;
    for (squColor::PaletteColor c : colours) {
        own.PAL.get()->*c = Color::RGB(7, 11 + (n % 200), 13 + (n / 200));
        ++n;
        ASSERT_NE(own.PAL.get()->*c, application.*c);
    }
    DesignWindow& w = Show();
    const std::vector<squColor*> swatches = PaletteSwatches(w);
    ASSERT_EQ(swatches.size(), colours.size());
    for (squColor* s : swatches) {
        EXPECT_EQ(s->MyColor, own.PAL.get()->*s->PaletteColorOf()) << s->objectName().toStdString();
        EXPECT_EQ(s->DefaultColor, own.PAL.get()->*s->PaletteColorOf()) << s->objectName().toStdString();
        EXPECT_EQ(K().PAL.get()->*s->PaletteColorOf(), application.*s->PaletteColorOf()) << s->objectName().toStdString();
    }
}

TEST_P(OwnDesignWindowWithSwatches, AShiftPickLandsInThatDesignsPalette) {
    DesignWindow& w = Show();
    std::vector<squColor*> visible;
    for (squColor* s : PaletteSwatches(w))
        if (s->isVisible()) visible.push_back(s);
    ASSERT_FALSE(visible.empty()) << GetParam().name << " shows no palette swatch";
    const Palette application = *K().PAL;
    services.shift = true;
    int32_t n = 0;
    for (squColor* s : visible) {
        const std::string name = s->objectName().toStdString();
        const Color picked = Color::RGB(201, 3 + (n % 200), 5 + (n / 200));
        ++n;
        services.pickedColors = {picked};
        testing_windows::ClickAt(s);
        ASSERT_TRUE(services.pickedColors.empty()) << name << ": the click opened no picker";
        EXPECT_EQ(s->MyColor, picked) << name;
        EXPECT_EQ(own.PAL.get()->*s->PaletteColorOf(), picked) << name;
        EXPECT_EQ(K().PAL.get()->*s->PaletteColorOf(), application.*s->PaletteColorOf()) << name;
    }
}

// The design restored to its generic values while its window is open (as Tool >
// Restore Generic Kayak does before the window in front closes): the swatches
// held the palette that the restore freed, so a paint or a Shift-pick read and
// wrote freed memory, and the pick never reached the design.
TEST_P(OwnDesignWindowWithSwatches, ItsSwatchesKeepTheirPaletteThroughARestore) {
    DesignWindow& w = Show();
    own.Initialise();
    services.shift = true;
    int32_t n = 0;
    for (squColor* s : PaletteSwatches(w)) {
        if (!s->isVisible()) continue;
        const std::string name = s->objectName().toStdString();
        s->repaint();
        EXPECT_EQ(s->PaletteOf(), own.PAL.get()) << name;
        const Color picked = Color::RGB(17, 3 + (n % 200), 5 + (n / 200));
        ++n;
        services.pickedColors = {picked};
        testing_windows::ClickAt(s);
        EXPECT_EQ(own.PAL.get()->*s->PaletteColorOf(), picked) << name;
    }
    EXPECT_GT(n, 0) << GetParam().name << " shows no palette swatch";
}

// Restore Default Colors resets the palette of the design in front, not the
// application's.
TEST_P(OwnDesignWindowWithSwatches, RestoreDefaultColorsResetsThatDesignsPalette) {
    Show();
    const Palette defaults;
    own.PAL->colorWater = Color::RGB(1, 2, 3);
    own.PAL->colorCB = Color::RGB(4, 5, 6);
    K().PAL->colorWater = Color::RGB(7, 8, 9);
    AppGui::Get().Dispatch("ToolDefaultColor");
    EXPECT_EQ(own.PAL->colorWater, defaults.colorWater);
    EXPECT_EQ(own.PAL->colorCB, defaults.colorCB);
    EXPECT_EQ(K().PAL->colorWater, Color::RGB(7, 8, 9)) << "the application's design is not the window's";
    K().PAL->SetDefaults();
}

TEST_P(OwnDesignWindow, ASaveSavesThatDesignAndTheTitleFollowsItsNewName) {
    DesignWindow& w = Show();
    const std::string applicationName = K().sName;
    const QString opened = w.windowTitle();
    // A window whose title the manager keeps by the design's name, by its code.
    const bool titled = windowManager::TitledWindowClass(App::Get().WM->currentWindow) ==
                        platform::qt::WindowList::ClassName(&w);
    bool seen = false;
    testing_qt::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<winSave*>(modal);
        if (!dialog) return;
        seen = true;
        EXPECT_EQ(dialog->efName->text().toStdString(), "Own Design") << "the dialog offers that design's name";
        dialog->efName->setText(QStringLiteral("RenamedOwn"));
        dialog->pbSave->click();
    });
    AppGui::Get().Dispatch("FileSave");
    ASSERT_TRUE(seen);
    EXPECT_EQ(own.sName, "RenamedOwn");
    EXPECT_EQ(K().sName, applicationName);
    if (titled) {
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("RenamedOwn"))) << w.windowTitle().toStdString();
    } else {
        EXPECT_EQ(w.windowTitle(), opened) << "a window the manager does not title keeps its title";
    }
}

TEST_P(OwnDesignWindowCountingEdits, AnUnsavedEditOfThatDesignIsAskedAboutByItsName) {
    const char* name = GetParam().trackedField;
    DesignWindow& w = Show();
    auto* field = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr);
    EnterIn(w, field, GetParam().trackedValue);
    AppGui::Get().EnableMenuItems();
    ASSERT_TRUE(own.fDirty);
    ASSERT_FALSE(K().fDirty);
    EXPECT_TRUE(Menu::Get().Item("FileSave")->isEnabled()) << "the design in front has unsaved changes";
    services.saveAnswers = {platform::Services::SaveAnswer::Cancel};
    AppGui::Get().Dispatch("FileOpen");
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].kind, "SaveChanges");
    EXPECT_NE(services.questions[0].message.find("Own Design"), std::string::npos) << services.questions[0].message;
    EXPECT_TRUE(own.fDirty) << "Cancel stops the open";
    EXPECT_EQ(&w, platform::qt::WindowList::Instance().Front());
}

TEST_P(OwnDesignWindow, LeavingItCorrectsThatDesignWhereItsKindSaysSo) {
    Show();
    // An exit point at the stern, in both designs: out of order.
    own.iLeave = own.iLen;
    K().iLeave = K().iLen;
    own.UM->totalVolumeUp2D = true;
    K().UM->totalVolumeUp2D = true;
    auto* next = new NextWindow;
    next->setAttribute(Qt::WA_DeleteOnClose);
    const bool corrects = LeavingKeepsOrder(GetParam().name);
    EXPECT_EQ(own.iLeave == own.iLen - 10, corrects) << own.iLeave;
    EXPECT_EQ(!own.UM->totalVolumeUp2D, corrects);
    EXPECT_EQ(K().iLeave, K().iLen) << "the application's design is not the window's";
    EXPECT_TRUE(K().UM->totalVolumeUp2D);
    EXPECT_EQ(App::Get().WM->currentWindow, NextWindow::kCode);
}

std::string RowName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Frame, OwnDesignWindow, ::testing::ValuesIn(EveryWindow()), RowName);
INSTANTIATE_TEST_SUITE_P(Frame, OwnDesignWindowWithSwatches,
                         ::testing::ValuesIn(every_window::RowsWhere(
                             EveryWindow(), [](const WindowCase& c) { return c.paletteSwatches; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, OwnDesignWindowCountingEdits,
                         ::testing::ValuesIn(every_window::RowsWhere(
                             EveryWindow(), [](const WindowCase& c) { return c.trackedField != nullptr; })),
                         RowName);

}  // namespace
