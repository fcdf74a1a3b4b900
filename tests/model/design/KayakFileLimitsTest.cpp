// The reader takes a design at every limit that the windows' fields, their
// arrows, the order rules and the consistency passes leave a value at, and
// refuses it one step beyond, in both formats. Fault guarded: the reader kept
// limits of its own; the deepest keel point or the widest waterline at the
// entry (both allowed by the order rule, the first typed as "270" in Enter),
// or the maximum area of 2550 kg on a full curve, were refused on opening the
// program's own file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>

#include "model/design/DesignLimits.h"
#include "model/design/KayakFileField.h"
#include "model/design/KayakFileTestSupport.h"
#include "support/FreshDesign.h"

namespace {

using namespace kayakfiletest;
namespace L = DesignLimits;
using Unit = KayakFileField::Classic;

constexpr double kDegree = 0.017453292519943295;

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

const KayakFileField& fieldNamed(const std::string& label) {
    for (const KayakFileField& f : KayakFileField::All())
        if (label == f.label) return f;
    throw std::logic_error("no field " + label);
}

// The design's value of a field, and setting it (a shared value in the design
// and its parts, as the writer takes it from the curve of areas).
double get(const Kayak& k, const KayakFileField& f) {
    return std::visit(Overload{
                          [&](const KayakFileField::Shared& m) { return double((*k.CA).*m.copy); },
                          [&](int32_t CurveArea::*m) { return double((*k.CA).*m); },
                          [&](int32_t Birdview::*m) { return double((*k.BV).*m); },
                          [&](int32_t Sideview::*m) { return double((*k.SV).*m); },
                          [&](int32_t XsecGroup::*m) { return double((*k.XG).*m); },
                          [&](double XsecGroup::*m) { return (*k.XG).*m; },
                          [&](auto) { return 0.0; },
                      },
                      f.member);
}

void set(Kayak& k, const KayakFileField& f, double v) {
    const auto whole = static_cast<int32_t>(v);
    std::visit(Overload{
                   [&](const KayakFileField::Shared& m) {
                       k.*m.own = whole;
                       k.RedundantUpdate();
                   },
                   [&](int32_t CurveArea::*m) { (*k.CA).*m = whole; },
                   [&](int32_t Birdview::*m) { (*k.BV).*m = whole; },
                   [&](int32_t Sideview::*m) { (*k.SV).*m = whole; },
                   [&](int32_t XsecGroup::*m) { (*k.XG).*m = whole; },
                   [&](double XsecGroup::*m) { (*k.XG).*m = v; },
                   [&](auto) {},
               },
               f.member);
}

// One step in the file's own unit, in the model's units.
double step(const KayakFileField& f, bool classic) {
    if (std::holds_alternative<double XsecGroup::*>(f.member)) return kDegree;
    if (!classic) return 1.0;
    switch (f.classic) {
        case Unit::Centimetres: return 10.0;
        case Unit::SquareCentimetres: return 100.0;
        default: return 1.0;
    }
}

// What the Classic writer makes of a value: centimetres and square centimetres rounded.
double asClassic(const KayakFileField& f, double v) {
    switch (f.classic) {
        case Unit::Centimetres: return 10.0 * std::round(v / 10.0);
        case Unit::SquareCentimetres: return 100.0 * std::round(v / 100.0);
        default: return v;
    }
}

struct Limit {
    const char* field;
    // The limit in the model's units for the generic design (after `prepare`).
    std::function<double(const Kayak&)> at;
    int32_t beyond;  // -1 the lower limit, +1 the upper
    std::function<void(Kayak&)> prepare = [](Kayak&) {};
    // One step beyond in a Classic file, where that is more than its unit.
    std::function<double(const Kayak&, double limit)> classicStep = nullptr;
};

double value(double v) { return v; }

const Limit kLimits[] = {
    {"entry", [](const Kayak&) { return value(L::kEntryBehindBow); }, -1},
    {"exit", [](const Kayak& k) { return value(k.iLen - L::kExitBeforeStern); }, +1},
    {"length", [](const Kayak&) { return value(L::kLongest); }, +1},
    {"length", [](const Kayak&) { return value(L::kShortest); }, -1,
     [](Kayak& k) {
         // The shortest hull the curve-of-areas window makes: entry 10, maximum at
         // 30, exit 60, every other location and the deck points on the hull.
         k.iLen = 100;
         k.iEnter = 10;
         k.iLeave = 60;
         k.RedundantUpdate();
         k.CA->iLocMaxArea = 30;
         k.BV->iLocMaxWL_Wth = 30;
         k.SV->iLocLowRk = 30;
         k.BV->iLocMaxSeamWth = 30;
         k.SV->iLocSeamHtLow = 30;
         k.SV->aiDeckLocHt = TwoIntArray();
         k.SV->aiDeckLocHt.append(30, 400);
         k.CA->iMaxArea = 1000;
     }},
    {"location of the maximum area", [](const Kayak& k) { return value(k.iEnter); }, -1},
    {"location of the maximum area", [](const Kayak& k) { return value(k.iLeave); }, +1},
    {"location of the maximum waterline width", [](const Kayak& k) { return value(k.iEnter); }, -1},
    {"location of the maximum waterline width", [](const Kayak& k) { return value(k.iLeave); }, +1},
    {"location of the deepest keel point", [](const Kayak& k) { return value(k.iEnter); }, -1},
    {"location of the deepest keel point", [](const Kayak& k) { return value(k.iLeave); }, +1},
    // The reported case: 270 typed in the curve-of-areas window's Enter field.
    {"location of the deepest keel point", [](const Kayak& k) { return value(k.iEnter); }, -1,
     [](Kayak& k) {
         k.iEnter = 2700;
         k.RedundantUpdate();
     }},
    {"maximum sectional area", [](const Kayak&) { return 0.0; }, -1},
    {"maximum sectional area",
     [](const Kayak& k) {
         // The area the displacement field's largest value gives, as the window
         // works it out, on the reported full curve.
         CurveArea curve(0);
         curve.iLen = k.iLen;
         curve.iEnter = k.iEnter;
         curve.iLeave = k.iLeave;
         curve.iLocMaxArea = k.CA->iLocMaxArea;
         curve.iAb = curve.iAmb = curve.iAms = curve.iAs = 50;
         curve.rDisplacement = L::kDisplacementTyped.max;
         curve.MaxAreaFromDisplacement();
         return value(curve.iMaxArea);
     },
     +1, [](Kayak& k) { k.CA->iAb = k.CA->iAmb = k.CA->iAms = k.CA->iAs = 50; },
     // A Classic file's curve is rounded too: its lengths may each have grown
     // by 10 mm, so its limit is that much higher.
     [](const Kayak& k, double limit) { return 100.0 + std::ceil(limit * 20.0 / (k.iLeave - k.iEnter)); }},
    {"bow area exponent", [](const Kayak&) { return value(L::kExponent.min); }, -1},
    {"stern area exponent", [](const Kayak&) { return value(L::kExponent.max); }, +1},
    {"mid-bow seam exponent", [](const Kayak&) { return value(L::kExponent.max); }, +1},
    {"stern rocker exponent", [](const Kayak&) { return value(L::kExponent.min); }, -1},
    {"maximum seam width", [](const Kayak&) { return value(L::kWidth.min); }, -1},
    {"maximum seam width", [](const Kayak&) { return value(L::kWidth.max); }, +1},
    // The overlap pass narrows the waterline below the field's least width.
    {"maximum waterline width", [](const Kayak&) { return value(L::kNarrowestWaterline); }, -1},
    {"maximum waterline width", [](const Kayak&) { return value(L::kWidth.max); }, +1},
    {"least keel half width", [](const Kayak&) { return value(L::kLeastHalfWidth.max); }, +1},
    {"least seam half width", [](const Kayak&) { return value(L::kLeastHalfWidth.min); }, -1},
    {"draft", [](const Kayak&) { return value(L::kDraft.min); }, -1},
    {"draft", [](const Kayak&) { return value(L::kDraft.max); }, +1},
    {"lowest seam height", [](const Kayak&) { return value(L::kLowestSeam); }, -1},
    {"seam height at the bow", [](const Kayak&) { return value(L::kMostEndHeight); }, +1},
    {"waterline angle limit", [](const Kayak&) { return L::kAngleDegrees.min * kDegree; }, -1},
    {"keel angle limit", [](const Kayak&) { return L::kAngleDegrees.max * kDegree; }, +1},
    {"area too small for a waterline angle", [](const Kayak&) { return value(L::kAreaTooSmall.max); }, +1},
    {"additional side angle", [](const Kayak&) { return value(L::kAdditionalSideAngle.max); }, +1},
    {"additional side angle", [](const Kayak&) { return value(L::kAdditionalSideAngle.min); }, -1},
};

class KayakFileLimitsTest : public FreshDesign {
protected:
    // Writes the design in the format, opens it in a fresh design; the message
    // shown, empty when the file was read.
    std::string SaveAndOpen(bool classic, Kayak& opened) {
        const auto file = Folder() / "limit";
        EXPECT_TRUE(classic ? K().SaveKayakClassic(file) : K().SaveKayakPro(file));
        services.messages.clear();
        const bool read = opened.OpenKayak(file);
        EXPECT_EQ(read, services.messages.empty());
        return services.messages.empty() ? std::string() : services.messages.front();
    }
};

TEST_F(KayakFileLimitsTest, AValueAtEachLimitIsReadAndOneStepBeyondIsRefused) {
    for (const bool classic : {false, true}) {
        for (const Limit& c : kLimits) {
            const KayakFileField& f = fieldNamed(c.field);
            SCOPED_TRACE(std::string(classic ? "Classic " : "Pro ") + c.field + (c.beyond < 0 ? " low" : " high"));
            App::Get().Open();
            c.prepare(K());
            const double limit = c.at(K());
            set(K(), f, limit);
            {
                Kayak opened;
                EXPECT_EQ(SaveAndOpen(classic, opened), "") << "at the limit " << limit;
                const double expected = classic ? asClassic(f, limit) : limit;
                EXPECT_NEAR(get(opened, f), expected, 1e-9);
            }
            set(K(), f, limit + c.beyond * (classic && c.classicStep ? c.classicStep(K(), limit) : step(f, classic)));
            {
                Kayak opened;
                const std::string message = SaveAndOpen(classic, opened);
                EXPECT_NE(message.find(std::string("This kayak file cannot be read: ")), std::string::npos)
                    << "one step beyond " << limit;
                EXPECT_NE(message.find(c.field), std::string::npos) << message;
            }
        }
    }
}

TEST_F(KayakFileLimitsTest, TheLargestAreaIsWhatTheDisplacementFieldGivesOnThisCurve) {
    // The reported figure: 2550 kg on the generic hull with all four area
    // exponents at 50 asks 1,073,684 mm², more than the area field takes.
    Kayak& k = K();
    k.CA->iAb = k.CA->iAmb = k.CA->iAms = k.CA->iAs = 50;
    k.CA->rDisplacement = 2550000;
    k.CA->MaxAreaFromDisplacement();
    EXPECT_NEAR(k.CA->iMaxArea, 1073684, 1);
    Kayak opened;
    EXPECT_EQ(SaveAndOpen(false, opened), "");
    EXPECT_EQ(opened.CA->iMaxArea, k.CA->iMaxArea);
    EXPECT_NEAR(opened.CA->rDisplacement, 2550000, 1.0);
    EXPECT_EQ(SaveAndOpen(true, opened), "");
    // The same area on a fuller curve gives more than the field's largest
    // displacement: that file no window made.
    k.CA->iAb = k.CA->iAs = 20;
    k.CA->iAmb = k.CA->iAms = 400;
    k.CA->DisplacementFromMaxArea();
    ASSERT_GT(k.CA->rDisplacement, DesignLimits::kDisplacementTyped.max + 1000.0);
    Kayak full;
    const std::string message = SaveAndOpen(false, full);
    EXPECT_NE(message.find("the maximum sectional area (" + std::to_string(k.CA->iMaxArea) + ") is outside 0 to"),
              std::string::npos)
        << message;
}

}  // namespace
