// Restore Default Colors with each window open, as the person reaches it. The
// palette returns to its defaults; only the curve-of-areas window's eleven
// swatches and the side view's water swatch go back at once, to the reset
// palette's colours, and their drawings follow; every other swatch and picture
// of an open window stays as it is until its window is opened again, while the
// cross-section window's presentation pop-ups show the reset rows. Guards
// the rule that made every swatch of every open window follow the palette, and
// the one that sent a swatch back to the colour its window opened with, a
// colour picked on an earlier opening, so swatch and drawing kept the pick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Palette.h"
#include "app/gui/AppGui.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/WindowList.h"
#include "windows/WindowFixture.h"
#include "windows/WindowMenuItems.h"
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/output/winOutput.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

namespace {

struct WindowCase {
    const char* item;
    const char* className;
    // The swatches that go back at once, each to this colour of the reset palette.
    std::map<std::string, squColor::PaletteColor> restored;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.item; }

const char* const kItems[] = {"DesignCurveOfAreas", "DesignBirdview",  "DesignSideview",   "DesignCrossX",
                              "VisualizeSlice",     "VisualizeStable", "VisualizeThreeD",  "ToolWettedSurface",
                              "FileOutput",         "ToolConstrainCrossSection", "ToolParticular",
                              "ToolDragSpreadsheet"};

class ColoursFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_colours_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
        App::Get().Open();
        WindowMenuItems::RegisterAll();
    }
    void TearDown() override {
        auto& list = platform::qt::WindowList::Instance();
        for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
        testing_qt::ProcessDeferredDeletes();
        for (const char* item : kItems) AppGui::Get().SetWindowAccessor(item, nullptr);
        platform::Files::SetApplicationFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static Kayak& K() { return *App::Get().Oskra; }
    // The window a menu item leaves in front.
    template <class W>
    static W& Open(const char* item) {
        AppGui::Get().Dispatch(item);
        testing_qt::ProcessPostedEvents();
        auto* w = dynamic_cast<W*>(platform::qt::WindowList::Instance().Front());
        EXPECT_NE(w, nullptr) << item;
        return *w;
    }
    // The colour a canvas shows in its middle.
    static platform::Color Shown(platform::qt::Canvas* canvas) {
        const QImage& picture = canvas->Picture();
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        return platform::Color::RGB(centre.red(), centre.green(), centre.blue());
    }
    // How many pixels of the picture are of the colour.
    static int Count(const QImage& picture, platform::Color colour) {
        const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
        return n;
    }

    platform::RecordingServices services;

private:
    std::filesystem::path folder_;
};

class RestoreDefaultColors : public ColoursFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RestoreDefaultColors, OnlyTheNamedSwatchesGoBack) {
    const WindowCase& c = GetParam();
    AppGui::Get().Dispatch(c.item);
    QWidget* window = platform::qt::WindowList::Instance().Front();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(platform::qt::WindowList::ClassName(window), c.className);
    testing_qt::ProcessPostedEvents();

    // Every swatch shows a colour of its own, as after a pick in this window.
    struct Seen {
        squColor* swatch;
        platform::Color opened, shown;
    };
    std::vector<Seen> seen;
    int32_t n = 0;
    for (squColor* s : window->findChildren<squColor*>()) {
        const platform::Color shown = platform::Color::RGB(3, 5 + n++, 7);
        seen.push_back({s, s->DefaultColor, shown});
        s->MyColor = shown;
        s->TurnMyColor();
    }
    ASSERT_FALSE(seen.empty());
    const Palette defaults;
    K().PAL->colorWater = platform::Color::RGB(1, 1, 1);
    K().PAL->colorOrig = platform::Color::RGB(2, 2, 2);

    AppGui::Get().Dispatch("ToolDefaultColor");

    EXPECT_EQ(K().PAL->colorWater, defaults.colorWater);
    EXPECT_EQ(K().PAL->colorOrig, defaults.colorOrig);
    std::set<std::string> wentBack, named;
    for (const auto& [name, colour] : c.restored) named.insert(name);
    for (const Seen& s : seen) {
        const std::string name = s.swatch->objectName().toStdString();
        const auto restores = c.restored.find(name);
        if (restores != c.restored.end()) wentBack.insert(name);
        const platform::Color expected = restores != c.restored.end() ? defaults.*restores->second : s.shown;
        EXPECT_EQ(s.swatch->MyColor, expected) << name;
        EXPECT_EQ(Shown(s.swatch), expected) << name << ": the swatch shows its colour";
    }
    EXPECT_EQ(wentBack, named) << "every named swatch is in the window";
    EXPECT_EQ(platform::qt::WindowList::Instance().Front(), window) << "no window opened or closed";
}

// Restore Default Colors leaves the focus where the menu left it: a control
// the enabling pass leaves in focus keeps it, and no lost-focus handler runs
// under the followers' redraw (their drawing of the elements takes the focus
// for the window elsewhere).
TEST_P(RestoreDefaultColors, TheFocusStaysWhereTheMenuLeftIt) {
    const WindowCase& c = GetParam();
    AppGui::Get().Dispatch(c.item);
    testing_qt::ProcessPostedEvents();
    QWidget* window = platform::qt::WindowList::Instance().Front();
    ASSERT_NE(window, nullptr);
    testing_qt::FirePending(*window);
    QWidget* control = nullptr;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w))) {
            control = w;
            break;
        }
    ASSERT_NE(control, nullptr) << "a field or slider to hold the focus";
    control->setFocus();
    testing_qt::ProcessPostedEvents();
    ASSERT_EQ(window->focusWidget(), control) << "the window settled with the control in focus";
    AppGui::Get().EnableMenuItems();  // as the menu does when it opens
    QWidget* before = window->focusWidget();

    AppGui::Get().Dispatch("ToolDefaultColor");
    testing_qt::ProcessPostedEvents();

    EXPECT_EQ(window->focusWidget(), before)
        << (before ? before->objectName().toStdString() : "none") << " had it; now "
        << (window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "none");
}

const WindowCase kCurveOfAreas{"DesignCurveOfAreas",
                               "winCurveArea",
                               {{"cnOrig", &Palette::colorOrig},
                                {"cnLocMaxArea", &Palette::colorLocMaxArea},
                                {"cnCB", &Palette::colorCB},
                                {"cnStraightLine", &Palette::colorStraightLine},
                                {"cnFaintBirdSeam", &Palette::colorFaintBirdSeam},
                                {"cnFaintBirdWaterline", &Palette::colorFaintBirdWaterline},
                                {"cnFaintRocker", &Palette::colorFaintRocker},
                                {"cnFaintSideSeam", &Palette::colorFaintSideSeam},
                                {"cnFaintDeck", &Palette::colorFaintDeck},
                                {"cnLimit", &Palette::colorLimit},
                                {"cnLocation", &Palette::colorLocation}}};
const WindowCase kSideview{"DesignSideview", "winSideview", {{"cnWater", &Palette::colorWater}}};

const WindowCase kCases[] = {
    kCurveOfAreas,
    {"DesignBirdview", "winBirdview", {}},
    kSideview,
    {"DesignCrossX", "winCrossX", {}},
    {"VisualizeSlice", "winSlice", {}},
    {"VisualizeStable", "winStable", {}},
    {"VisualizeThreeD", "win3D", {}},
    {"ToolWettedSurface", "winWettedSurface", {}},
    {"FileOutput", "winOutput", {}},
    {"ToolConstrainCrossSection", "winConstraint", {}},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, RestoreDefaultColors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.item); });

// The person's steps: "Location of Max Area" Shift-clicked and #ff8000 picked,
// the plan view, the curve of areas again (its swatch opens on the pick, which
// the palette keeps), the line drawn, then Restore Default Colors. The swatch
// and the line take the reset palette's colour; they stayed orange, the colour
// the window had opened with.
TEST_F(RestoreDefaultColors, APickFromAnEarlierOpeningGivesWayInTheSwatchAndTheDrawing) {
    const platform::Color orange = platform::Color::RGB(0xff, 0x80, 0x00);
    const Palette defaults;
    winCurveArea* w = &Open<winCurveArea>("DesignCurveOfAreas");
    services.shift = true;
    services.pickedColors = {orange};
    testing_windows::ClickAt(w->cnLocMaxArea);
    ASSERT_EQ(K().PAL->colorLocMaxArea, orange);
    Open<winBirdview>("DesignBirdview");
    w = &Open<winCurveArea>("DesignCurveOfAreas");
    ASSERT_EQ(w->cnLocMaxArea->MyColor, orange);
    services.shift = false;
    testing_windows::ClickAt(w->cnLocMaxArea);  // draws the line
    ASSERT_GT(Count(w->cnMainCurveArea->Picture(), orange), 0);

    AppGui::Get().Dispatch("ToolDefaultColor");

    EXPECT_EQ(K().PAL->colorLocMaxArea, defaults.colorLocMaxArea);
    EXPECT_EQ(w->cnLocMaxArea->MyColor, defaults.colorLocMaxArea);
    EXPECT_EQ(Shown(w->cnLocMaxArea), defaults.colorLocMaxArea);
    const QImage& graph = w->cnMainCurveArea->Picture();
    EXPECT_EQ(Count(graph, orange), 0) << "the line is drawn again over the orange one";
    EXPECT_GT(Count(graph, defaults.colorLocMaxArea), 0);
    EXPECT_EQ(platform::qt::WindowList::Instance().Front(), w) << "no window opened or closed";
}

// Every swatch that follows, each picked on an earlier opening of its window:
// all go back to the reset palette's colours, the side view draws its water in
// its swatch's colour again, and the next opening shows the defaults too.
TEST_F(RestoreDefaultColors, EverySwatchThatFollowsTakesTheResetPaletteAfterAPickOnAnEarlierOpening) {
    const Palette defaults;
    for (const WindowCase* c : {&kCurveOfAreas, &kSideview}) {
        SCOPED_TRACE(c->item);
        const auto swatch = [&](const std::string& name) {
            QWidget* window = platform::qt::WindowList::Instance().Front();
            auto* s = window ? window->findChild<squColor*>(QString::fromStdString(name)) : nullptr;
            EXPECT_NE(s, nullptr) << name;
            return s;
        };
        AppGui::Get().Dispatch(c->item);
        testing_qt::ProcessPostedEvents();
        services.shift = true;
        std::map<std::string, platform::Color> picked;
        for (const auto& [name, colour] : c->restored) {
            picked[name] = platform::Color::RGB(10, 20 + static_cast<int32_t>(picked.size()), 30);
            services.pickedColors = {picked[name]};
            if (squColor* s = swatch(name)) testing_windows::ClickAt(s);
        }
        services.shift = false;
        Open<winBirdview>("DesignBirdview");
        AppGui::Get().Dispatch(c->item);
        testing_qt::ProcessPostedEvents();
        // The palette kept the picks, so the window opened on them; the straight
        // line's pick was the swatch's own and went with the window.
        for (const auto& [name, colour] : c->restored) {
            if (squColor* s = swatch(name)) {
                ASSERT_EQ(s->MyColor, name == "cnStraightLine" ? defaults.colorStraightLine : picked[name]) << name;
            }
        }

        AppGui::Get().Dispatch("ToolDefaultColor");

        for (const auto& [name, colour] : c->restored) {
            squColor* s = swatch(name);
            if (!s) continue;
            EXPECT_EQ(s->MyColor, defaults.*colour) << name;
            EXPECT_EQ(Shown(s), defaults.*colour) << name;
        }
        if (auto* side = dynamic_cast<winSideview*>(platform::qt::WindowList::Instance().Front())) {
            side->pbRefresh->click();
            EXPECT_GT(Count(side->cnMainSideIso->Picture(), defaults.colorWater), 0) << "the water";
            EXPECT_EQ(Count(side->cnMainSideIso->Picture(), picked["cnWater"]), 0) << "the water";
        }
        Open<winBirdview>("DesignBirdview");
        AppGui::Get().Dispatch(c->item);
        testing_qt::ProcessPostedEvents();
        for (const auto& [name, colour] : c->restored) {
            if (squColor* s = swatch(name)) {
                EXPECT_EQ(s->MyColor, defaults.*colour) << name << ", opened later";
            }
        }
    }
}

// A colour picked through a swatch, which the palette takes, shows in the
// pictures that draw that palette colour: the water picked in the side view.
// The two windows that follow Restore Default Colors draw their pictures anew
// with the reset palette's water; the side view's profile and section and the
// curve-of-areas window's section picture kept the pick until Refresh.
TEST_F(RestoreDefaultColors, TheFollowersPicturesTakeTheResetPalettesWater) {
    const Palette defaults;
    const platform::Color picked = platform::Color::RGB(37, 11, 201);
    const struct {
        const char* item;
        const char* picture;
    } cases[] = {
        {"DesignSideview", "cnMainSideIso"},
        {"DesignSideview", "cnSideXS"},
        {"DesignCurveOfAreas", "cnCA_XS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.picture);
        auto& side = Open<winSideview>("DesignSideview");
        services.shift = true;
        services.pickedColors = {picked};
        testing_windows::ClickAt(side.cnWater);
        services.shift = false;
        ASSERT_EQ(K().PAL->colorWater, picked);
        // Opened after another window, so every picture starts on the pick.
        AppGui::Get().Dispatch("DesignBirdview");
        AppGui::Get().Dispatch(c.item);
        testing_qt::ProcessPostedEvents();
        QWidget* front = platform::qt::WindowList::Instance().Front();
        ASSERT_NE(front, nullptr);
        testing_qt::FirePending(*front);  // the window's pictures as they settle after opening
        auto* canvas = front->findChild<platform::qt::Canvas*>(c.picture);
        ASSERT_NE(canvas, nullptr);
        ASSERT_GT(Count(canvas->Picture(), picked), 0) << "the pick is drawn";

        AppGui::Get().Dispatch("ToolDefaultColor");

        EXPECT_EQ(Count(canvas->Picture(), picked), 0);
        EXPECT_GT(Count(canvas->Picture(), defaults.colorWater), 0);
        EXPECT_EQ(platform::qt::WindowList::Instance().Front(), front) << "no window opened or closed";
    }
}

// The followers' pictures after Restore Default Colors are the ones Refresh
// draws, with the elements they showed drawn over them again, whatever key is
// held with the menu: with Shift held the side view's profile went blank (its
// Refresh clears then), and with "Show Max Limit" ticked the curve of areas got
// the limit area a second time, over the curve.
TEST_F(RestoreDefaultColors, TheFollowersAreDrawnAsRefreshDrawsThemWithWhatTheyShowed) {
    const auto same = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
        return differ;
    };
    const platform::Color black = platform::Color::RGB(0, 0, 0);
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "Shift held" : "no key held");
        {
            auto& ca = Open<winCurveArea>("DesignCurveOfAreas");
            ca.cbLimit->setChecked(true);
            testing_windows::ClickAt(ca.cnCB);
            ca.pbDrawBird->click();
            services.shift = shift;
            AppGui::Get().Dispatch("ToolDefaultColor");
            services.shift = false;
            const QImage graph = ca.cnMainCurveArea->Picture().copy();
            const QImage section = ca.cnCA_XS->Picture().copy();
            ca.pbRefresh->click();
            testing_windows::ClickAt(ca.cnCB);
            ca.pbDrawBird->click();
            EXPECT_GT(Count(graph, black), 100) << "the curve";
            EXPECT_GT(Count(graph, ca.cnLimit->MyColor), 100) << "the limit area";
            EXPECT_EQ(same(graph, ca.cnMainCurveArea->Picture()), 0) << "the curve of areas' graph";
            EXPECT_EQ(same(section, ca.cnCA_XS->Picture()), 0) << "the curve of areas' section";
        }
        {
            auto& side = Open<winSideview>("DesignSideview");
            testing_qt::FirePending(side);
            testing_windows::ClickAt(side.cnCB);
            side.pbDrawBird->click();
            services.shift = shift;
            AppGui::Get().Dispatch("ToolDefaultColor");
            services.shift = false;
            const QImage profile = side.cnMainSideIso->Picture().copy();
            const QImage section = side.cnSideXS->Picture().copy();
            side.pbRefresh->click();
            side.DrawElement(nullptr);  // every element still marked as shown
            EXPECT_GT(Count(profile, side.cnSideSeam->MyColor), 100) << "the seam";
            EXPECT_GT(Count(profile, side.cnFaintBirdSeam->MyColor), 100) << "the plan's seam";
            EXPECT_EQ(same(profile, side.cnMainSideIso->Picture()), 0) << "the side view's profile";
            EXPECT_EQ(same(section, side.cnSideXS->Picture()), 0) << "the side view's section";
        }
    }
}

// Every other window is left exactly as it is, swatches and pictures: only
// the palette changes, and the window keeps its colours until it is opened
// again. Each is opened on a palette of picks, shows what the person drew in it
// (the plan view's superimposed profile, a unilateral section, a stability
// range), and has its swatches picked without a redraw since. Restore Default
// Colors redrew their pictures: from the swatches and the reset palette, without
// what was drawn over them, as bilateral sections, and with Shift held blank.
// A pop-up that shows a palette setting shows the reset row all the same: the
// cross-section window's kept "Unilateral" and "Deck Only" while the palette
// held the first rows, so choosing them again changed nothing.
struct LeftCase {
    const char* item;
    // What the person does in the window first: buttons pushed, pop-up items chosen.
    std::vector<std::pair<const char*, int>> steps;
    // The pop-ups that show a palette setting, and the row each shows after the restore.
    std::vector<std::pair<const char*, int>> shows;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.item; }

class RestoreDefaultColorsLeavesTheWindow : public ColoursFixture, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(RestoreDefaultColorsLeavesTheWindow, EveryPictureAndSwatchAsItWas) {
    const LeftCase& c = GetParam();
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "Shift held" : "no key held");
        K().PAL->colorWater = platform::Color::RGB(37, 11, 201);
        K().PAL->colorLocation = platform::Color::RGB(201, 37, 11);
        AppGui::Get().Dispatch(c.item);
        testing_qt::ProcessPostedEvents();
        QWidget* window = platform::qt::WindowList::Instance().Front();
        ASSERT_NE(window, nullptr);
        testing_qt::FirePending(*window);
        for (const auto& [name, choice] : c.steps) {
            if (auto* popup = window->findChild<QComboBox*>(name)) {
                popup->setCurrentIndex(choice);
            } else {
                auto* button = window->findChild<QPushButton*>(name);
                ASSERT_NE(button, nullptr) << name;
                button->click();
            }
            testing_qt::FirePending(*window);
        }
        int32_t n = 0;
        std::map<std::string, platform::Color> swatches;
        for (squColor* s : window->findChildren<squColor*>()) {
            s->MyColor = platform::Color::RGB(3, 5 + n++, 7);
            s->TurnMyColor();
            swatches[s->objectName().toStdString()] = s->MyColor;
        }
        std::map<std::string, QImage> before;
        for (platform::qt::Canvas* canvas : window->findChildren<platform::qt::Canvas*>())
            before[canvas->objectName().toStdString()] = canvas->Picture().copy();
        ASSERT_FALSE(before.empty());

        services.shift = shift;
        AppGui::Get().Dispatch("ToolDefaultColor");
        testing_qt::ProcessPostedEvents();
        services.shift = false;

        for (platform::qt::Canvas* canvas : window->findChildren<platform::qt::Canvas*>()) {
            const std::string name = canvas->objectName().toStdString();
            EXPECT_TRUE(canvas->Picture() == before[name]) << name;
        }
        for (squColor* s : window->findChildren<squColor*>())
            EXPECT_EQ(s->MyColor, swatches[s->objectName().toStdString()]) << s->objectName().toStdString();
        for (const auto& [name, row] : c.shows) {
            auto* popup = window->findChild<QComboBox*>(name);
            ASSERT_NE(popup, nullptr) << name;
            EXPECT_EQ(popup->currentIndex(), row) << name;
        }
        EXPECT_EQ(platform::qt::WindowList::Instance().Front(), window) << "no window opened or closed";
        Open<winCurveArea>("DesignCurveOfAreas");  // the next round opens the window anew
    }
}

const LeftCase kLeftCases[] = {
    {"DesignBirdview", {{"pbSideview", 0}}, {}},
    {"DesignCrossX",
     {{"puBiUniLat", 2}, {"puDeckHull", 1}, {"pbHexagon", 0}},
     {{"puBiUniLat", 0}, {"puDeckHull", 0}}},
    {"VisualizeSlice", {}, {}},
    {"VisualizeStable", {{"pbDrawRange", 0}}, {}},
    {"VisualizeThreeD", {}, {}},
    {"ToolWettedSurface", {}, {}},
    {"FileOutput", {}, {}},
    {"ToolConstrainCrossSection", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, RestoreDefaultColorsLeavesTheWindow, ::testing::ValuesIn(kLeftCases),
                         [](const ::testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.item); });

// The person's steps: "Unilateral" chosen in the cross-section window and
// drawn, Restore Default Colors, the same choice again, Refresh. The choice is
// drawn: it was lost, as the pop-up still read "Unilateral" while the palette
// held "Bilateral", so choosing it again changed no row and stored nothing.
// The picture stays as it was until that Refresh, while the canvas takes the
// first rows' extents at once, as a choice of them does, so what is drawn
// before then fits it. Likewise "Underwater Only".
TEST_F(RestoreDefaultColors, ACrossSectionPresentationChosenAgainIsDrawnAtTheNextRefresh) {
    const struct {
        const char* popup;
        int row;
        int32_t Palette::*stored;
    } cases[] = {
        {"puBiUniLat", 2, &Palette::XS_UniBi},
        {"puDeckHull", 2, &Palette::XS_DeckHull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        K().PAL->XS_UniBi = K().PAL->XS_DeckHull = 0;
        Open<winCurveArea>("DesignCurveOfAreas");  // the cross-section window opens anew
        auto& xs = Open<winCrossX>("DesignCrossX");
        testing_qt::FirePending(xs);
        auto* popup = xs.findChild<QComboBox*>(c.popup);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->currentIndex(), 0);
        const auto drawnWith = [&](int row) {
            popup->setCurrentIndex(row);
            xs.pbRefresh->click();
            return xs.cnMainXS->Picture().copy();
        };
        const auto extents = [&] {
            const cnIsotropic& core = xs.cnMainXS->Core();
            return std::vector<int32_t>{core.xMin, core.xMax, core.yMin, core.yMax};
        };
        const QImage first = drawnWith(0);
        const std::vector<int32_t> firstExtents = extents();
        const QImage chosen = drawnWith(c.row);
        ASSERT_FALSE(chosen == first) << "the choice draws another picture";
        ASSERT_NE(extents(), firstExtents);

        AppGui::Get().Dispatch("ToolDefaultColor");

        EXPECT_EQ((*K().PAL).*c.stored, 0);
        EXPECT_EQ(popup->currentIndex(), 0) << "the pop-up shows the palette's row";
        EXPECT_TRUE(xs.cnMainXS->Picture() == chosen) << "the picture stays until the next Refresh";
        EXPECT_EQ(extents(), firstExtents) << "the canvas is dimensioned for the first rows";
        popup->setCurrentIndex(c.row);
        EXPECT_EQ((*K().PAL).*c.stored, c.row);
        xs.pbRefresh->click();
        EXPECT_TRUE(xs.cnMainXS->Picture() == chosen) << "the choice is drawn";
        EXPECT_EQ(platform::qt::WindowList::Instance().Front(), &xs) << "no window opened or closed";
    }
}

// The person's steps in the curve of areas: "Show Location Line" ticked, the
// location moved (which draws the line from its swatch), and with the box
// unticked again, Restore Default Colors drew a full-height location line in
// the graph. The restore draws the line while the box is ticked, and only then.
TEST_F(RestoreDefaultColors, TheCurveOfAreasLocationLineIsDrawnAnewOnlyWhileItsBoxIsTicked) {
    const Palette defaults;
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "box ticked" : "box unticked");
        Open<winBirdview>("DesignBirdview");
        auto& ca = Open<winCurveArea>("DesignCurveOfAreas");
        testing_qt::FirePending(ca);
        ca.cbShowLocation->setChecked(true);
        ca.slLocation->setValue(ca.slLocation->value() + 500);
        ASSERT_TRUE(ca.cnLocation->Showing) << "the move drew the line from the swatch";
        ca.cbShowLocation->setChecked(ticked);
        const int height = ca.cnMainCurveArea->Picture().height();
        ASSERT_EQ(Count(ca.cnMainCurveArea->Picture(), ca.cnLocation->MyColor), ticked ? height : 0);

        AppGui::Get().Dispatch("ToolDefaultColor");

        EXPECT_EQ(ca.cbShowLocation->isChecked(), ticked);
        EXPECT_EQ(Count(ca.cnMainCurveArea->Picture(), defaults.colorLocation), ticked ? height : 0);
    }
}

// The side view's profile drawn anew keeps what it showed: the seam, rocker
// and deck, and an element drawn from its swatch (the centre of buoyancy),
// over the water of the reset palette.
TEST_F(RestoreDefaultColors, TheSideViewDrawnAnewKeepsTheElementsItShowed) {
    const Palette defaults;
    auto& side = Open<winSideview>("DesignSideview");
    services.shift = true;
    services.pickedColors = {platform::Color::RGB(37, 11, 201)};
    testing_windows::ClickAt(side.cnWater);
    services.shift = false;
    testing_qt::FirePending(side);
    testing_windows::ClickAt(side.cnCB);  // draws the line
    const QImage before = side.cnMainSideIso->Picture().copy();
    const int cb = Count(before, side.cnCB->MyColor);
    ASSERT_GT(cb, 0);

    AppGui::Get().Dispatch("ToolDefaultColor");

    // Where lines cross, the order they are drawn in decides a few pixels.
    const int crossings = 10;
    const QImage& after = side.cnMainSideIso->Picture();
    EXPECT_NEAR(Count(after, side.cnCB->MyColor), cb, crossings);
    for (squColor* s : {side.cnSideSeam, side.cnRocker, side.cnSideDeck}) {
        const int n = Count(before, s->MyColor);
        EXPECT_GT(n, 100) << s->objectName().toStdString();
        EXPECT_NEAR(Count(after, s->MyColor), n, crossings) << s->objectName().toStdString();
    }
    EXPECT_GT(Count(after, defaults.colorWater), 0);
}

}  // namespace
