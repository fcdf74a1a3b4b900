#include "model/design/KayakFileValues.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "model/design/KayakFileLines.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

using Field = KayakFileField;
using Unit = KayakFileField::Classic;
using Format = KayakFileValues::Format;
using Slot = KayakFileValues::Slot;

// After the deck points: the Pro file's counts of five reserved lists, each
// empty, which a reader takes; the Classic file's two closing lines, never read.
constexpr int32_t kProClosing = 5;
constexpr int32_t kClassicClosing = 2;

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

template <class M>
struct ClassOf;
template <class T, class C>
struct ClassOf<T C::*> {
    using type = C;
};

// The part of the design that holds a member of that class.
template <class M>
auto& partOf(const Kayak& k) {
    using Part = typename ClassOf<M>::type;
    if constexpr (std::is_same_v<Part, CurveArea>)
        return *k.CA;
    else if constexpr (std::is_same_v<Part, Birdview>)
        return *k.BV;
    else if constexpr (std::is_same_v<Part, Sideview>)
        return *k.SV;
    else
        return *k.XG;
}

std::string wholeText(int32_t value, Unit unit) {
    using platform::Str;
    switch (unit) {
        case Unit::Centimetres: return Str(platform::RoundToInt32(value / 10.0));
        case Unit::SquareCentimetres: return Str(platform::RoundToInt32(value / 100.0));
        case Unit::Fraction: return KayakFileLines::RealText(value / 100.0);
        case Unit::FullWidth: return Str(int64_t{2} * value);
        default: return Str(value);
    }
}

// A whole number in the line's unit, in the model's.
bool takeWhole(KayakFileLines& in, const char* what, Unit unit, int32_t& out) {
    switch (unit) {
        case Unit::Centimetres: return in.Scaled(what, 10.0, out);
        case Unit::SquareCentimetres:
        case Unit::Fraction: return in.Scaled(what, 100.0, out);
        case Unit::FullWidth: {
            std::string line = what;
            if (const size_t half = line.find(" half"); half != std::string::npos) line.erase(half, 5);
            double width = 0.0;
            if (!in.Real(line.c_str(), width)) return false;
            out = platform::ToInt32(width / 2.0);
            in.Label(what, 0.5);  // quoted and bounded as the half width it became
            return true;
        }
        default: return in.Integer(what, out);
    }
}

std::string fieldText(const Field& f, const Kayak& k, Unit unit) {
    return std::visit(
        Overload{
            [&](const Field::Shared& m) { return wholeText((*k.CA).*m.copy, unit); },
            [&](std::string Kayak::*m) { return k.*m; },
            [&](bool DesignPreferences::*m) { return platform::Str(MathMethods::iBooleanZeroOne(k.Prefer->*m)); },
            [&](double XsecGroup::*m) { return KayakFileLines::RealText((*k.XG).*m); },
            [&](auto m) { return wholeText(partOf<decltype(m)>(k).*m, unit); },
        },
        f.member);
}

// The reserved lines after a value.
void putGap(std::vector<std::string>& out, const Field& f, const Kayak& k, Format format) {
    if (format == Format::Pro) {
        out.insert(out.end(), f.proSkip, "0");
        return;
    }
    std::vector<std::string> gap(f.classicSkip, "0");
    if (f.classicGap == Field::Gap::DisplayPreferences) {
        // One digit each: units the bow side, hundreds the imperial echo.
        int32_t display = GeneralMethods::rjLongStore(0, 1, k.Prefer->BowSternLeftRight);
        display = GeneralMethods::rjLongStore(display, 2, 0);
        display = GeneralMethods::rjLongStore(display, 3, k.Prefer->Imperial);
        gap.at(0) = platform::Str(display);
    } else if (f.classicGap == Field::Gap::FixedValues) {
        constexpr double kFixed[] = {0.6, 0.5, 0.8, 0.7, 0.4, 0.8, 0.7};
        for (size_t i = 0; i < std::size(kFixed); ++i) gap.at(i) = KayakFileLines::RealText(kFixed[i]);
    }
    out.insert(out.end(), gap.begin(), gap.end());
}

// Says what the file holds, not what the reader made of it: a saturated integer
// or a value in the model's units would name a number the file does not hold.
class Quoter {
public:
    explicit Quoter(const KayakFileLines* lines) : lines_(lines) {}

    std::string Value(const char* what, double modelValue, size_t index = 0) const {
        const std::string text = lines_ ? lines_->Quote(what, index) : std::string();
        return text.empty() ? KayakFileLines::RealText(modelValue) : text;
    }
    // A model limit in the unit of the line (centimetres on a Classic line).
    std::string Bound(const char* what, double modelLimit) const {
        const double factor = lines_ ? lines_->Factor(what) : 1.0;
        return KayakFileLines::RealText(modelLimit / factor);
    }
    std::string Outside(const char* what, double value, double low, double high, size_t index = 0) const {
        return std::string("the ") + what + " (" + Value(what, value, index) + ") is outside " + Bound(what, low) +
               " to " + Bound(what, high) + ".";
    }

private:
    const KayakFileLines* lines_;
};

}  // namespace

size_t KayakFileValues::IndexOf(const KayakFileField::Member& member) {
    const auto fields = Field::All();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].member == member) return i;
    throw std::logic_error("not a value of the design files");
}

bool KayakFileValues::Read(KayakFileLines& in, Format fileFormat) {
    format = fileFormat;
    const bool classic = format == Format::Classic;
    const auto fields = Field::All();
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const Unit unit = classic ? f.classic : Unit::Same;
        if (unit == Unit::Absent) continue;
        Slot& s = slots[i];
        s.taken = true;
        std::visit(Overload{
                       [&](std::string Kayak::*) { in.Text(f.label, s.text); },
                       [&](double XsecGroup::*) { in.Real(f.label, s.real); },
                       [&](auto) { takeWhole(in, f.label, unit, s.whole); },  // whole numbers and switches
                   },
                   f.member);
        in.Skip(classic ? f.classicSkip : f.proSkip);
    }
    const int32_t countLine = in.NextLineNumber();
    int32_t n = 0;
    if (!in.Integer("number of deck points", n)) return false;
    // Two lines a point, and the closing lines that are read, must follow.
    const int32_t closing = classic ? 0 : kProClosing;
    // The file's own text: a count past 32 bits reads as the saturated 2147483647.
    const std::string names =
        "line " + std::to_string(countLine) + " names " + in.Quote("number of deck points") + " deck points; ";
    if (n < 0) return in.Fail(names + "a count cannot be below zero.");
    if (n > KayakFileLines::kMaxDeckPoints)
        return in.Fail(names + "a design holds at most " + std::to_string(KayakFileLines::kMaxDeckPoints) + ".");
    if (2 * n + closing > in.Remaining()) return in.Fail(names + "the file does not hold that many.");
    const Unit unit = classic ? Unit::Centimetres : Unit::Same;
    deck.myRedim(n - 1);
    for (int32_t row = 0; row < n; ++row) {
        int32_t x = 0, y = 0;
        takeWhole(in, "deck point location", unit, x);
        takeWhole(in, "deck point height", unit, y);
        deck.set(row, x, y);
    }
    return in.Skip(closing) && !in.Failed();
}

std::vector<std::string> KayakFileValues::Lines(const Kayak& k, Format format) {
    const bool classic = format == Format::Classic;
    std::vector<std::string> out{Tag(format)};
    for (const Field& f : Field::All()) {
        const Unit unit = classic ? f.classic : Unit::Same;
        if (unit == Unit::Absent) continue;
        out.push_back(fieldText(f, k, unit));
        putGap(out, f, k, format);
    }
    const Unit unit = classic ? Unit::Centimetres : Unit::Same;
    const TwoIntArray& points = k.SV->aiDeckLocHt;
    out.push_back(platform::Str(points.size()));
    for (int32_t row = 0; row < points.size(); ++row) {
        out.push_back(wholeText(points.get1(row), unit));
        out.push_back(wholeText(points.get2(row), unit));
    }
    out.insert(out.end(), classic ? kClassicClosing : kProClosing, "0");
    return out;
}

int32_t KayakFileValues::LargestMaxArea() const {
    using DesignLimits::kMaxAreaAlwaysRead;
    const int32_t area = Of(&CurveArea::iMaxArea).whole;
    if (area <= kMaxAreaAlwaysRead) return kMaxAreaAlwaysRead;
    // With the displacement as the input its field's largest value sets the
    // area, and a full, short curve needs more than the area field offers. The
    // displacement is proportional to the area, so one integration of this
    // file's curve tells the area that gives the field's largest value.
    CurveArea curve(0);
    curve.iLen = Of(Field::Shared{&Kayak::iLen, &CurveArea::iLen}).whole;
    curve.iEnter = Of(Field::Shared{&Kayak::iEnter, &CurveArea::iEnter}).whole;
    curve.iLeave = Of(Field::Shared{&Kayak::iLeave, &CurveArea::iLeave}).whole;
    curve.iLocMaxArea = Of(&CurveArea::iLocMaxArea).whole;
    curve.iAb = Of(&CurveArea::iAb).whole;
    curve.iAmb = Of(&CurveArea::iAmb).whole;
    curve.iAms = Of(&CurveArea::iAms).whole;
    curve.iAs = Of(&CurveArea::iAs).whole;
    curve.iMaxArea = area;
    curve.DisplacementFromMaxArea();
    if (!(curve.rDisplacement > 0.0)) return kMaxAreaAlwaysRead;
    // The field shows the displacement to the nearest gram.
    const double largest = area * ((DesignLimits::kDisplacementTyped.max + 0.5) / curve.rDisplacement);
    // A Classic file rounds the area to whole cm², and the entry, the maximum's
    // location and the exit to whole cm: each quadrant of the curve may be up to
    // 10 mm longer than the one the area was worked out on, and the curve's
    // displacement grows at most as the area times that length.
    const double waterline = std::max(1, curve.iLeave - curve.iEnter);
    const double slack = format == Format::Classic ? 50.0 + largest * 20.0 / waterline : 0.0;
    return std::max(kMaxAreaAlwaysRead, platform::ToInt32(std::floor(largest + slack)));
}

std::string KayakFileValues::Problem(const KayakFileLines* lines) const {
    const Quoter q(lines);
    const size_t ends[] = {IndexOf(Field::Shared{&Kayak::iLen, &CurveArea::iLen}),
                           IndexOf(Field::Shared{&Kayak::iEnter, &CurveArea::iEnter}),
                           IndexOf(Field::Shared{&Kayak::iLeave, &CurveArea::iLeave})};
    const int32_t len = slots[ends[0]].whole, enter = slots[ends[1]].whole, leave = slots[ends[2]].whole;
    auto at = [&](const Field::Bound& b) {
        switch (b.anchor) {
            case Field::Anchor::Entry: return enter + b.offset;
            case Field::Anchor::Exit: return leave + b.offset;
            case Field::Anchor::Length: return len + b.offset;
            default: return b.offset;
        }
    };
    const auto fields = Field::All();
    const bool classic = format == Format::Classic;
    // A Classic file holds a limit as the writer rounds it: a value at the limit
    // in millimetres may come back just beyond it.
    auto asWritten = [&](Unit unit, double limit) {
        if (!classic) return limit;
        switch (unit) {
            case Unit::Centimetres: return 10.0 * platform::RoundToInt32(limit / 10.0);
            case Unit::SquareCentimetres: return 100.0 * platform::RoundToInt32(limit / 100.0);
            default: return limit;
        }
    };
    auto outside = [&](size_t i) -> std::string {
        const Field& f = fields[i];
        const Slot& s = slots[i];
        if (!f.range.checked || !s.taken) return {};
        const double low = asWritten(f.classic, at(f.range.low)), high = asWritten(f.classic, at(f.range.high));
        if (!std::holds_alternative<double XsecGroup::*>(f.member))
            return s.whole < low || s.whole > high ? q.Outside(f.label, s.whole, low, high) : std::string();
        // The only real values are the two angle limits.
        if (s.real >= low && s.real <= high) return {};
        return std::string("the ") + f.label + " (" + q.Value(f.label, s.real) + ") is outside " +
               platform::Format(low, "0.0000") + " to " + platform::Format(high, "0.0000") +
               " rad (60 to 90 degrees).";
    };
    // The length, entry and exit first, then their order: the other limits are
    // taken from them.
    for (size_t i : ends)
        if (std::string problem = outside(i); !problem.empty()) return problem;
    // The order rule lets the maximum lie at the entry or the exit.
    const int32_t maxArea = Of(&CurveArea::iLocMaxArea).whole;
    if (!(enter <= maxArea && maxArea <= leave && enter < leave && leave < len))
        return "the entry (" + q.Value("entry", enter) + "), the location of the maximum area (" +
               q.Value("location of the maximum area", maxArea) + "), the exit (" + q.Value("exit", leave) +
               ") and the length (" + q.Value("length", len) + ") must rise in that order.";
    const size_t area = IndexOf(&CurveArea::iMaxArea);
    for (size_t i = 0; i < fields.size(); ++i)
        if (i != area)
            if (std::string problem = outside(i); !problem.empty()) return problem;
    // Last, as its limit is worked out on the curve the other values make.
    const double areaLow = at(fields[area].range.low), areaHigh = LargestMaxArea();
    if (slots[area].whole < areaLow || slots[area].whole > areaHigh)
        return q.Outside(fields[area].label, slots[area].whole, areaLow, areaHigh);

    // The deck heights' fields take 1 to 99.9 cm.
    const double deckLow = asWritten(Unit::Centimetres, DesignLimits::kDeckHeight.min);
    const double deckHigh = asWritten(Unit::Centimetres, DesignLimits::kDeckHeight.max);
    for (int32_t row = 0; row <= deck.uBound(); ++row)
        if (deck.get2(row) < deckLow || deck.get2(row) > deckHigh)
            return q.Outside("deck point height", deck.get2(row), deckLow, deckHigh, static_cast<size_t>(row));
    if (!Sideview::fDeckPointsUsable(deck, len))
        return "the deck points' locations must rise from bow to stern, each once, within the length of the hull.";
    return {};
}

void KayakFileValues::ApplyTo(Kayak& k) const {
    const auto fields = Field::All();
    for (size_t i = 0; i < fields.size(); ++i) {
        const Slot& s = slots[i];
        if (!s.taken) continue;
        std::visit(Overload{
                       [&](const Field::Shared& m) { k.*m.own = s.whole; },
                       [&](std::string Kayak::*m) { k.*m = s.text; },
                       [&](bool DesignPreferences::*m) { k.Prefer->*m = MathMethods::fNumberToBoolean(s.whole); },
                       [&](double XsecGroup::*m) { (*k.XG).*m = s.real; },
                       [&](auto m) { partOf<decltype(m)>(k).*m = s.whole; },
                   },
                   fields[i].member);
    }
    // The deck points are checked against the profile's length, which must be
    // the new one; Problem() has checked them with the same rule.
    k.RedundantUpdate();
    k.SV->SetDeckPoints(deck);
}

bool KayakFileValues::ReadInto(Kayak& design, platform::TextInput& stream, Reader read) {
    KayakFileLines lines(stream);
    KayakFileValues values;
    std::string problem;
    if (!read(lines, values)) problem = lines.Problem();
    if (problem.empty()) problem = values.Problem(&lines);
    if (!problem.empty()) {
        platform::ShowMessage("This kayak file cannot be read: " + problem + " The design was not changed.");
        return false;
    }
    values.ApplyTo(design);
    return true;
}

bool KayakFileValues::WriteLines(const platform::Path& file, const std::vector<std::string>& lines,
                                 platform::TextOutput::Existing existing,
                                 const platform::FileNames::StampedShape& shape, bool* toldWhere) {
    try {
        platform::TextOutput out(file, existing, shape);
        out.WhenUnconfirmed(kUnconfirmed);
        for (const std::string& line : lines) out.WriteLine(line);
        out.Close();
        if (toldWhere) *toldWhere = out.ToldWhere();
        // A save the writer could not confirm is no save: the design keeps
        // its unsaved changes, so a quit or an open still asks.
        return out.Confirmed();
    } catch (const platform::NameTaken&) {
        throw;
    } catch (const platform::ToldInFull& e) {
        platform::ShowMessage(e.what());  // it says what is left, and where
        return false;
    } catch (const std::exception& e) {
        platform::ShowMessage(std::string("The design could not be saved: ") + e.what() +
                              ". Any earlier file of that name is unchanged.");
        return false;
    }
}
