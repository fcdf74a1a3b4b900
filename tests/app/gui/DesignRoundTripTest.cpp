// A design made through the curve-of-areas, plan and side windows comes back
// as it was made: seeded sequences of edits typed into the windows' fields (so
// the fields' limits, the order rules and the windows' consistency passes all
// act), saved through the save dialog in Pro and Classic, and each file opened
// through File > Open in a fresh program. Faults guarded: the reader refused
// files the program wrote (a location at the entry, a large maximum area), and
// the profile kept straight runs that a reopened design searched anew.
#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QKeyEvent>

#include "ShellFixture.h"
#include "analysis/StabilitySweep.h"
#include "analysis/UprightWaterline.h"
#include "app/Pref.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/Sideview.h"
#include "model/design/KayakFileTestSupport.h"
#include "model/group/PolyKayak.h"
#include "platform/NumberText.h"
#include "support/AppWindow.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/save/winSave.h"
#include "windows/sideview/winSideview.h"

using platform::qt::SingleInstance;

namespace {

// ---- What a design gives ----

struct Derived {
    double displacement = 0.0;
    int32_t shownKg = 0;
    std::vector<double> areas, girths;
    std::vector<std::vector<double>> outlines;
    double polygonVolume = 0.0;
    double gz30 = NAN, gz60 = NAN;
};

Derived derive(Kayak& k) {
    Derived d;
    // The file keeps the maximum area in whole mm², not the grams typed: the
    // hull's displacement is its curve's, and the grams typed come back to the
    // kilogram the window shows.
    const double typed = k.CA->rDisplacement;
    k.CA->DisplacementFromMaxArea();
    d.displacement = k.CA->rDisplacement;
    k.CA->rDisplacement = typed;
    d.shownKg = platform::RoundToInt32(typed * 0.001);
    k.UM->MarkStale(DesignResult::allXS);
    k.XG->UpdateAllXS();
    for (const CrossSection& xs : k.XG->axXS) {
        d.areas.push_back(xs.rArea);
        d.girths.push_back(xs.rWetSurOneSec);
        TwoRealArray outline;
        xs.ProvideTotalArray(k.XG->iSideType, k.XG->iDeckType, outline);
        std::vector<double> points;
        for (int32_t r = 0; r <= outline.uBound(); ++r) {
            points.push_back(outline.get1(r));
            points.push_back(outline.get2(r));
        }
        d.outlines.push_back(points);
    }
    PolyKayak& p = *k.PolyOskra;
    k.UM->MarkStale(DesignResult::totalVolume);
    p.CalcPolyNum();
    p.CreateThePolys();
    p.CalcTotalVolume();
    p.CalcDisplacementAtWaterlines();
    d.polygonVolume = p.TotalDisplacementKG;
    const int32_t testWt = platform::RoundToInt32(k.CA->rDisplacement * 0.001);
    const auto up = UprightWaterline::GetFlatWaterlineForWeight(p.VolWaterlineCM3, testWt, k.CA->rDisplacement);
    if (!up.found) return d;
    k.UM->UpdateIfNecessary(DesignResult::deck);
    SweepInputs in;
    in.polys = &p;
    in.draft = k.SV->iDft;
    in.highestDeck = k.SV->iHighestDeck;
    in.allWaterline = up.allWaterline;
    in.testWt = testWt;
    in.d = 250.0 - k.SV->iDft;  // a paddler's centre of gravity 25 cm above the keel
    StabilitySweep s;
    s.Sweep(in);
    d.gz30 = s.akCentXCentY_WL_GZ.get4(30);
    d.gz60 = s.akCentXCentY_WL_GZ.get4(60);
    return d;
}

// Everything the files carry, less what a file never holds (the current
// location) and the name, which each save sets.
kayakfiletest::Snapshot stored(const Kayak& k) {
    kayakfiletest::Snapshot s;
    for (const auto& [name, value] : kayakfiletest::Take(k))
        if (name != "iLocation" && name != "LOC.iLocation" && name != "sName") s.emplace_back(name, value);
    return s;
}

// ---- Edits as a person types them ----

enum class Window { CurveArea, Plan, Side };

const char* menuItem(Window w) {
    switch (w) {
        case Window::CurveArea: return "DesignCurveOfAreas";
        case Window::Plan: return "DesignBirdview";
        default: return "DesignSideview";
    }
}

int32_t code(Window w) { return w == Window::CurveArea ? 1 : w == Window::Plan ? 2 : 3; }

winCurveArea& curve() { return AppWindow<winCurveArea>(); }
winBirdview& plan() { return AppWindow<winBirdview>(); }
winSideview& side() { return AppWindow<winSideview>(); }

struct FieldRow {
    Window window;
    const char* what;
    QLineEdit* (*field)();
    int32_t low, high;  // typed, in the field's unit (tenths where `tenths`)
    bool tenths = false;
};

// Ranges a little beyond each field's limits, so that the limits act too.
const FieldRow kFields[] = {
    {Window::CurveArea, "length", []() -> QLineEdit* { return curve().efLength; }, 300, 1050},
    {Window::CurveArea, "entry", []() -> QLineEdit* { return curve().efEnter; }, 5, 6000, true},
    {Window::CurveArea, "exit", []() -> QLineEdit* { return curve().efLeave; }, 3000, 10000, true},
    {Window::CurveArea, "location of the maximum", []() -> QLineEdit* { return curve().efLocMaxArea; }, 500, 9000,
     true},
    {Window::CurveArea, "displacement", []() -> QLineEdit* { return curve().efDisplacement; }, 20, 2600},
    {Window::CurveArea, "bow area exponent", []() -> QLineEdit* { return curve().efAb; }, 10, 520},
    {Window::CurveArea, "mid-bow area exponent", []() -> QLineEdit* { return curve().efAmb; }, 10, 300},
    {Window::CurveArea, "mid-stern area exponent", []() -> QLineEdit* { return curve().efAms; }, 10, 300},
    {Window::CurveArea, "stern area exponent", []() -> QLineEdit* { return curve().efAs; }, 10, 520},
    {Window::Plan, "maximum seam width", []() -> QLineEdit* { return plan().efMaxSeamWth; }, 300, 1000, true},
    {Window::Plan, "maximum waterline width", []() -> QLineEdit* { return plan().efMaxWL_Wth; }, 300, 1000, true},
    {Window::Plan, "location of the widest seam", []() -> QLineEdit* { return plan().efLocMaxSeamWth; }, 0, 1000},
    {Window::Plan, "location of the widest waterline", []() -> QLineEdit* { return plan().efLocMaxWL_Wth; }, 0, 1000},
    {Window::Plan, "bow seam exponent", []() -> QLineEdit* { return plan().efPb; }, 20, 300},
    {Window::Plan, "stern waterline exponent", []() -> QLineEdit* { return plan().efWs; }, 20, 300},
    {Window::Plan, "mid-bow waterline exponent", []() -> QLineEdit* { return plan().efWmb; }, 50, 300},
    {Window::Plan, "plan entry", []() -> QLineEdit* { return plan().efEnter; }, 0, 80},
    {Window::Plan, "plan exit", []() -> QLineEdit* { return plan().efLeave; }, 300, 1000},
    {Window::Side, "draft", []() -> QLineEdit* { return side().efDraft; }, 50, 400, true},
    {Window::Side, "deepest point", []() -> QLineEdit* { return side().efLocLowRk; }, 0, 1000},
    {Window::Side, "bow seam height", []() -> QLineEdit* { return side().efSeamHtBow; }, 150, 650, true},
    {Window::Side, "stern seam height", []() -> QLineEdit* { return side().efSeamHtStern; }, 150, 650, true},
    {Window::Side, "lowest seam height", []() -> QLineEdit* { return side().efSeamHtLow; }, 50, 400, true},
    {Window::Side, "bow rocker exponent", []() -> QLineEdit* { return side().efRb; }, 80, 400},
    {Window::Side, "stern rocker exponent", []() -> QLineEdit* { return side().efRs; }, 80, 400},
    {Window::Side, "mid-stern rocker exponent", []() -> QLineEdit* { return side().efRms; }, 50, 300},
    {Window::Side, "side length", []() -> QLineEdit* { return side().efLength; }, 300, 1050},
};

struct Typed {
    Window window;
    QLineEdit* (*field)();
    std::string text;
    std::string what;
};

const FieldRow& row(const char* what) {
    for (const FieldRow& r : kFields)
        if (std::string(what) == r.what) return r;
    throw std::logic_error(what);
}

Typed typed(const char* what, const std::string& text) {
    const FieldRow& r = row(what);
    return {r.window, r.field, text, std::string(r.what) + " " + text};
}

std::vector<Typed> randomEdits(uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng); };
    std::vector<Typed> edits;
    const int32_t count = pick(3, 7);
    for (int32_t i = 0; i < count; ++i) {
        const FieldRow& r = kFields[static_cast<size_t>(pick(0, static_cast<int32_t>(std::size(kFields)) - 1))];
        const int32_t v = pick(r.low, r.high);
        char text[32];
        if (r.tenths)
            std::snprintf(text, sizeof text, "%d.%d", v / 10, v % 10);
        else
            std::snprintf(text, sizeof text, "%d", v);
        edits.push_back({r.window, r.field, text, std::string(r.what) + " " + text});
    }
    return edits;
}

class DesignRoundTrip : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        winCurveArea::BecomeHomeWindow();
        DesignWindow::OpenedBy<winBirdview>("DesignBirdview");
        DesignWindow::OpenedBy<winSideview>("DesignSideview");
    }
    void TearDown() override {
        ShellFixture::TearDown();
        AppGui::Get().SetWindowAccessor("DesignBirdview", nullptr);
        AppGui::Get().SetWindowAccessor("DesignSideview", nullptr);
    }

    static void Show(const char* item) {
        AppGui::Get().Dispatch(item);
        testing_qt::ProcessPostedEvents();
        testing_qt::ProcessDeferredDeletes();
    }

    static void Press(QWidget* w, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }

    // The window to the front through its menu command (leaving the one before
    // runs the window manager's consistency pass), then the text typed over the
    // field's and the field left, as a person does.
    void Apply(const Typed& e) {
        if (App::Get().WM->currentWindow != code(e.window)) Show(menuItem(e.window));
        QLineEdit* field = e.field();
        QWidget* window = field->window();
        window->activateWindow();
        field->setFocus(Qt::MouseFocusReason);
        if (!testing_qt::SpinUntil([&] { return field->hasFocus(); }, 1000))
            ADD_FAILURE() << e.what << ": the field never had the focus";
        field->selectAll();
        for (char c : e.text) Press(field, static_cast<unsigned char>(c), QString(QChar(c)));
        field->clearFocus();
        // The menu bar is used next: the front window's menu pass.
        AppGui::Get().EnableMenuItems();
    }

    // File > Save through the save dialog; the file written.
    std::filesystem::path Save(const std::string& name, bool classic) {
        AppGui::Get().EnableMenuItems();
        testing_qt::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<winSave*>(modal);
            if (!dialog) return;
            dialog->efName->setText(QString::fromStdString(name));
            dialog->cbClassic->setChecked(classic);
            dialog->pbSave->click();
        });
        AppGui::Get().Dispatch("FileSave");
        return Folder() / "StrakeonDesigns" / name;
    }

    // A fresh program opens the file through File > Open.
    void OpenFresh(const std::filesystem::path& file) {
        CloseAll();
        App::Get().Open();
        services.openChoices = {file};
        AppGui::Get().Dispatch("FileOpen");
    }

    // Makes the design by the edits, saves it both ways and opens each file
    // afresh; compares.
    void RoundTrip(const std::string& name, const std::string& stem, const std::vector<Typed>& edits,
                   std::string& failures) {
        CloseAll();
        App::Get().Open();
        K().XG->UpdateAllXS();
        Show("DesignCurveOfAreas");
        for (const Typed& e : edits) Apply(e);
        // Leaving the window the last edit was made in.
        Show(App::Get().WM->currentWindow == 1 ? "DesignBirdview" : "DesignCurveOfAreas");
        const Derived made = derive(K());
        const kayakfiletest::Snapshot madeValues = stored(K());
        const auto pro = Save(stem + "p", false);
        const auto classic = Save(stem + "c", true);
        if (!std::filesystem::exists(pro) || !std::filesystem::exists(classic)) {
            failures += name + ": not saved\n";
            return;
        }

        std::string trail = name + ":";
        for (const Typed& e : edits) trail += " [" + e.what + "]";

        services.messages.clear();
        OpenFresh(pro);
        // A rocker the search lowered while the design was made is saved as the
        // search left it, so opening lowers nothing more.
        if (K().SV->ExponentsLowered() > 0) failures += trail + "\n  a rocker exponent was lowered on reopening\n";
        if (K().fDirty) failures += trail + "\n  reopened marked changed\n";
        if (!services.messages.empty()) failures += trail + "\n  Pro file refused: " + services.messages.front() + "\n";
        Derived reopened = derive(K());
        compare(trail + " Pro", madeValues, stored(K()), 0.0, failures);
        compareDerived(trail + " Pro", made, reopened, failures);

        services.messages.clear();
        OpenFresh(classic);
        if (!services.messages.empty())
            failures += trail + "\n  Classic file refused: " + services.messages.front() + "\n";
        // Centimetres and square centimetres rounded: half a unit either way.
        compare(trail + " Classic", madeValues, stored(K()), 5.0, failures);
    }

    static void compare(const std::string& trail, const kayakfiletest::Snapshot& a, const kayakfiletest::Snapshot& b,
                        double tolerance, std::string& failures) {
        if (a.size() != b.size()) {
            failures += trail + ": " + std::to_string(a.size()) + " values against " + std::to_string(b.size()) + "\n";
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i]) continue;
            const std::string& name = a[i].first;
            // Derived (compared with the derived results), or counted from the
            // rounded length: not stored values.
            if (name == "CA.rDisplacement") continue;
            if (tolerance > 0.0 && (name == "stations" || name == "XG.iLenCM")) continue;
            const double scale = name == "CA.iMaxArea" ? 10.0 : 1.0;  // mm² against mm
            const double x = std::atof(a[i].second.c_str()), y = std::atof(b[i].second.c_str());
            if (tolerance > 0.0 && std::abs(x - y) <= tolerance * scale) continue;
            // A waterline rounded up to the centimetre may pass the seam, and
            // the overlap pass of the opening narrows it by the overlap (at most
            // the 5 mm rounding) plus 10 mm.
            if (tolerance > 0.0 && name == "BV.iMaxWL_Wth" && y < x && x - y <= 2.0 * tolerance + 10.0 + 1.0) continue;
            failures += trail + ": " + name + " " + a[i].second + " came back " + b[i].second + "\n";
        }
    }

    static void compareDerived(const std::string& trail, const Derived& a, const Derived& b, std::string& failures) {
        auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
        auto check = [&](const char* what, double x, double y) {
            if (!same(x, y)) failures += trail + ": " + what + " " + platform::Str(x) + " came back " + platform::Str(y) + "\n";
        };
        check("displacement", a.displacement, b.displacement);
        check("kilograms shown", a.shownKg, b.shownKg);
        check("polygon volume", a.polygonVolume, b.polygonVolume);
        check("righting arm at 30 degrees", a.gz30, b.gz30);
        check("righting arm at 60 degrees", a.gz60, b.gz60);
        if (a.areas.size() != b.areas.size()) {
            failures += trail + ": station count differs\n";
            return;
        }
        for (size_t i = 0; i < a.areas.size(); ++i) {
            const std::string at = " at station " + std::to_string(i);
            check(("area" + at).c_str(), a.areas[i], b.areas[i]);
            check(("girth" + at).c_str(), a.girths[i], b.girths[i]);
            if (a.outlines[i] != b.outlines[i]) failures += trail + ": outline" + at + " differs\n";
        }
    }
};

TEST_F(DesignRoundTrip, TheReportedDesignsComeBackAsTheyWereMade) {
    struct Case {
        const char* what;
        std::vector<Typed> edits;
    };
    const Case cases[] = {
        {"generic, draft 140 to 300", {typed("draft", "30")}},
        {"steep bow, draft 20 to 200",
         {typed("entry", "60"), typed("deepest point", "100"), typed("bow seam height", "30"), typed("draft", "2"),
          typed("draft", "20")}},
        {"deepest point at the entry: 270 typed in Enter", {typed("entry", "270")}},
        {"widest waterline at the entry: 300 typed in Enter", {typed("entry", "300")}},
        {"2550 kg on a full curve",
         {typed("bow area exponent", "50"), typed("mid-bow area exponent", "50"), typed("mid-stern area exponent", "50"),
          typed("stern area exponent", "50"), typed("displacement", "2550")}},
    };
    std::string failures;
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        RoundTrip(c.what, "case" + std::to_string(n), c.edits, failures);
    }
    EXPECT_EQ(failures, "");
}

TEST_F(DesignRoundTrip, RandomEditSequencesComeBackAsTheyWereMade) {
    std::string failures;
    constexpr uint32_t kSeeds = 14;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed)
        RoundTrip("seed " + std::to_string(seed), "seed" + std::to_string(seed), randomEdits(seed), failures);
    EXPECT_EQ(failures, "");
}

}  // namespace
