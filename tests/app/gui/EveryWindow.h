// The table of every design window, with what the frame's rules need of each:
// a rule tested over it covers a window added later by its row.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/gui/DesignWindow.h"
#include "model/group/PriorStability.h"
#include "platform/TypedArray.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/output/winOutput.h"
#include "windows/particulars/winParticular.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

namespace every_window {

struct WindowCase {
    const char* name;
    // The window on what it is given; the application's own when nothing is.
    std::function<DesignWindow*(const DesignInputs*)> make;
    // The window's menu pass commits the field being typed in (it takes the focus).
    bool passCommits;
    // A field whose new value changes what the window counts as an unsaved
    // change, with that value; none where the window keeps no such count.
    const char* trackedField;
    const char* trackedValue;
    // The pop-ups and check boxes whose choice the design or the palette keeps.
    std::vector<const char*> storedChoices = {};
    // Edits (field, value), each after which every readout must stand as a
    // freshly opened window shows it.
    std::vector<std::pair<const char*, const char*>> readoutEdits = {};
    // The drawing canvases that keep their scale until the next Refresh.
    std::vector<const char*> scaledByRefresh = {};
    // What a person does to show the controls that the opening leaves hidden.
    std::vector<std::pair<const char*, std::function<void(QWidget&)>>> reveals = {};
    // The fields a person can type in at opening: 0, 1, or 2 for two or more
    // (a test over every row holds each window to it).
    int32_t fields = 0;
    // Whether the window shows swatches of its design's palette (a test over
    // every row holds each window to it).
    bool paletteSwatches = true;
    // Whether the layouts place the window at left 1, top 44 at each opening.
    bool atTheLayoutsPlace = true;
};

// A click on the named control where the window shows it.
inline std::function<void(QWidget&)> ClickOn(const char* name) {
    return [name](QWidget& w) { testing_windows::ClickAt(w.findChild<QWidget*>(QString::fromLatin1(name))); };
}
// The row chosen in the named pop-up (or the page in the named tab set).
inline std::function<void(QWidget&)> Choose(const char* name, int row) {
    return [name, row](QWidget& w) {
        const QString n = QString::fromLatin1(name);
        if (auto* tabs = w.findChild<QTabWidget*>(n)) tabs->setCurrentIndex(row);
        else w.findChild<QComboBox*>(n)->setCurrentIndex(row);
    };
}

template <class W>
DesignWindow* make(const DesignInputs* given = nullptr) {
    return given ? &platform::qt::SingleInstance<W>::Get(*given) : &AppWindow<W>();
}

// The rows of the table that qualify for a rule, so that each rule runs over the
// windows that have what it needs (and a row added later gets every rule it
// qualifies for) and none reports as skipped.
template <class Qualifies>
std::vector<WindowCase> RowsWhere(const std::vector<WindowCase>& rows, Qualifies qualifies) {
    std::vector<WindowCase> chosen;
    for (const WindowCase& c : rows)
        if (qualifies(c)) chosen.push_back(c);
    return chosen;
}

inline const std::vector<WindowCase>& EveryWindow() {
    static const std::vector<WindowCase> cases = {
        {"CurveOfAreas", make<winCurveArea>, true, "efLength", "480", {"cbShowLocation"}, {{"efLength", "480"}, {"efLeave", "470"}, {"efEnter", "40"}}, {}, {}, 2},
        {"Plan", make<winBirdview>, true, "efLength", "480", {"cbShowLocation"},
         {{"efMaxWL_Wth", "60.5"}, {"efLeave", "470"}, {"efEnter", "40"}}, {"cnMainBirdIso"}, {}, 2},
        {"Side", make<winSideview>, true, "efLength", "480", {"cbShowLocation"},
         {{"efDraft", "18"}, {"efLeave", "470"}, {"efEnter", "40"}}, {"cnMainSideIso"}, {}, 2},
        {"CrossSection", make<winCrossX>, false, nullptr, nullptr, {"puDeckHull", "puBiUniLat", "puDeck", "puSide"},
         {}, {},
         {{"Monocolor unticked", ClickOn("cbSameColor")},
          {"Semi-Ellipse deck", Choose("puDeck", 0)}, {"Arch deck", Choose("puDeck", 1)},
          {"Bezier deck", Choose("puDeck", 2)}, {"Hollow side", Choose("puSide", 0)},
          {"Straight side", Choose("puSide", 1)}, {"Bezier side", Choose("puSide", 2)},
          {"Sponson side", Choose("puSide", 3)}},
         2},
        {"Constraints",
         [](const DesignInputs* given) {
             App::Get().WindowCompletelyOpen = false;  // as the menu command leaves it
             return make<winConstraint>(given);
         },
         true, nullptr, nullptr, {"cbUnderwaterAng"}, {}, {}, {}, 2},
        {"Stability", make<winStable>, false, nullptr, nullptr, {}, {}, {},
         {{"eight priors shown", [](QWidget& w) {
               // Curves of earlier openings, in the list once the window comes to the front.
               PriorStability& store = *App::Get().OldStable;
               for (int k = 1; k <= 8; ++k) {
                   store.SetCurrentStabilityFromArray(platform::SingleArray(90));
                   store.SetCurrentHtNmWtTime(250, "Prior", 90, "10:00:00");
                   store.ArchiveCurrent();
               }
               auto& stable = static_cast<winStable&>(w);
               stable.Activate();
               testing_windows::ClickAt(stable.cbPrior);
           }}},
         2},
        {"WettedSurface", make<winWettedSurface>, false, nullptr, nullptr, {}, {}, {}, {}, 0, true, false},
        {"ThreeD", make<win3D>, false, nullptr, nullptr, {}, {}, {},
         {{"edge Monochrome", Choose("puColors", 0)}, {"edge Custom Colors", Choose("puColors", 1)},
          {"Fill page", Choose("tpEdgeFill", 1)}, {"fill Custom Colors", Choose("puColorsFill", 1)},
          {"fill Gradient", Choose("puColorsFill", 3)}},
         2},
        {"Slice", make<winSlice>, false, nullptr, nullptr},
        {"Output", make<winOutput>, false, nullptr, nullptr, {}, {}, {}, {}, 2},
        {"Particulars", make<winParticular>, false, nullptr, nullptr, {}, {}, {}, {}, 0, false},
        {"DragSpreadsheet", make<winDragSpreadsheet>, false, nullptr, nullptr, {}, {}, {}, {}, 0, false},
    };
    return cases;
}

// A failing row is named by its window.
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

}  // namespace every_window
