#include "visual/ColourSchemes.h"

#include "model/curves/GeneralMethods.h"
#include "model/design/Palette.h"
#include "platform/NumberText.h"
#include "visual/PolarKayak.h"

namespace ColourSchemes {

namespace {

using platform::Color;
using GeneralMethods::EnrichColor;
using GeneralMethods::EnrichLessColor;
using GeneralMethods::FadeColor;
using GeneralMethods::FadeLessColor;

constexpr double kFogSaturation = 0.08;  // where the fog ramp ends: a faint tint of the hue
constexpr double kGreyBelow = 0.1;       // a monochrome colour less saturated than this ramps as a grey
constexpr double kGreyFogSpan = 4.0 / 5; // a grey ramp climbs this much of the way to white
constexpr double kRainbowScale = 0.94;
constexpr double kRainbowOffset = 0.205;
constexpr double kEqualHueShift = 0.01;

// Slots in store order: hull, side, deck on the left, then on the right.
constexpr int kSlots = 6;
constexpr int kDeckSlots[2] = {2, 5}, kSideSlots[2] = {1, 4}, kHullSlots[2] = {0, 3};

// The six source colours of a layer in store order; a monochrome colour six times.
void SourceColours(Source source, int32_t layer, const Palette& p, const LayerInputs& L, Color out[kSlots]) {
    const bool fill = layer != 0;
    switch (source) {
        case Source::Mono:
            for (int k = 0; k < kSlots; ++k) out[k] = fill ? p.colorMonocolorFill : p.colorHullXS;
            break;
        case Source::Custom: {
            const Color edge[kSlots] = {p.colorPortHull, p.colorPortSide, p.colorPortDeck,
                                        p.colorStarHull, p.colorStarSide, p.colorStarDeck};
            const Color fills[kSlots] = {p.colorPortHullFill, p.colorPortSideFill, p.colorPortDeckFill,
                                         p.colorStarHullFill, p.colorStarSideFill, p.colorStarDeckFill};
            for (int k = 0; k < kSlots; ++k) out[k] = fill ? fills[k] : edge[k];
            break;
        }
        case Source::Swatches:
            out[0] = L.gradStart;
            out[1] = L.gradStop;
            break;
        case Source::None: break;
    }
}

// One colour's fog ramp: hue, start saturation and value, and their spans.
struct FogRamp {
    double H = 0, S0 = 0, V0 = 0, DS = 0, DV = 0;

    FogRamp() = default;
    FogRamp(Color c, const SchemeRow& row) {
        if (row.source == Source::Mono && c.Saturation() < kGreyBelow) {
            V0 = c.Value() * row.greyStart;
            DV = (1 - V0) * kGreyFogSpan;
            return;
        }
        const Color e = row.enrich(c);
        H = e.Hue();
        S0 = e.Saturation();
        V0 = e.Value();
        DS = kFogSaturation - S0;
        DV = 1 - V0;
    }
    Color At(double R) const { return Color::HSV(H, S0 + DS * R, V0 + DV * R); }
};

// The gradient's hue path between its two end colours, the shorter way round.
struct HuePath {
    double hS = 0, sS = 0, vS = 0, step = 0, dS = 0, dV = 0;
    bool wrapUp = false, wrapDown = false;

    HuePath() = default;
    HuePath(Color start, Color stop) {
        hS = start.Hue();
        sS = start.Saturation();
        vS = start.Value();
        double hE = stop.Hue();
        if (hE == hS) {
            // Two ends of one hue still differ by a step, the start lower.
            hS -= kEqualHueShift;
            if (hS < 0) {
                hS = kEqualHueShift;
                hE = 2 * kEqualHueShift;
            }
        }
        // Strict comparisons: ends exactly half a turn apart go the direct way.
        if (hE < hS) {
            const double up = (hE + 1) - hS;
            wrapUp = up < hS - hE;
            step = wrapUp ? up : hE - hS;
        } else {
            const double down = (hS + 1) - hE;
            wrapDown = down < hE - hS;
            step = wrapDown ? hE - (hS + 1) : hE - hS;
        }
        dS = stop.Saturation() - sS;
        dV = stop.Value() - vS;
    }
    Color At(double t) const {
        double h = hS + t * step;
        if (wrapUp && h > 1) h -= 1;
        if (wrapDown && h < 0) h += 1;
        return Color::HSV(h, sS + t * dS, vS + t * dV);
    }
};

void SetAll(Color work[kSlots], Color c) {
    for (int k = 0; k < kSlots; ++k) work[k] = c;
}

void DimPart(const int (&slots)[2], bool on, Fade dim, Color work[kSlots]) {
    if (!on) return;
    for (int k : slots) work[k] = dim(work[k]);
}

}  // namespace

double Fraction(int32_t offset, int32_t span) {
    return span == 0 ? 0.0 : static_cast<double>(offset) / static_cast<double>(span);
}

int32_t FogPercent(int32_t offset, int32_t span) {
    return span == 0 ? 0 : platform::RoundToInt32(static_cast<double>(100 * offset) / static_cast<double>(span));
}

namespace {

// What a run works out once, before its first station.
struct Prepared {
    int32_t Pstart, Pstop, span;
    bool bowNear;
    Color source[kSlots];
    FogRamp fog[kSlots];
    HuePath gradient;
};

// The station's six colours before the far side, the dimming and the fog.
void BaseColours(const SchemeRow& row, const Prepared& p, int32_t i, Color work[kSlots]) {
    switch (row.ramp) {
        case Ramp::None:
            for (int k = 0; k < kSlots; ++k) work[k] = p.source[k];
            break;
        case Ramp::Fog: {
            const double R = Fraction(p.bowNear ? p.Pstart - i : i - p.Pstop, p.span);
            for (int k = 0; k < kSlots; ++k) work[k] = p.fog[k].At(R);
            break;
        }
        case Ramp::Rainbow: {
            double h = kRainbowScale * Fraction(i - p.Pstop, p.span) + kRainbowOffset;
            if (h > 1) h -= 1;
            SetAll(work, Color::HSV(h, 1, 1));
            break;
        }
        case Ramp::Gradient: SetAll(work, p.gradient.At(Fraction(p.Pstart - i, p.span))); break;
        case Ramp::Grey: {
            const double q = Fraction(p.Pstart - i, p.span);
            const int32_t g = platform::RoundToInt32(row.greyFrom + (row.greyTo - row.greyFrom) * q);
            SetAll(work, Color::RGB(g, g, g));
            break;
        }
    }
}

}  // namespace

void Run(const SchemeRow& row, PolarKayak& model, const Palette& palette, const SchemeInputs& in) {
    const LayerInputs& L = in.layer[row.layer != 0 ? 1 : 0];
    Prepared p{};
    p.Pstart = in.lengthCM - in.laStart;
    p.Pstop = in.lengthCM - in.laStop;
    p.span = p.Pstart - p.Pstop;
    p.bowNear = in.BowStern == 1;
    SourceColours(row.source, row.layer, palette, L, p.source);
    if (row.ramp == Ramp::Fog)
        for (int k = 0; k < kSlots; ++k) p.fog[k] = FogRamp(p.source[k], row);
    if (row.ramp == Ramp::Gradient) p.gradient = HuePath(p.source[0], p.source[1]);

    const bool everyStation = row.ramp == Ramp::None;
    const int32_t first = everyStation ? 1 : p.Pstop;
    const int32_t last = everyStation ? in.lastPointCM : p.Pstart;
    const bool boxOn = row.far == Far::Box && L.fadeFarSide;
    const bool farOn = row.far == Far::Always || boxOn;
    const Fade dim = boxOn ? row.dimBoxOn : row.dim;
    const bool percentFog = row.percentFog && L.fog;

    Color work[kSlots];
    for (int32_t i = first; i <= last; ++i) {
        // Without a ramp every station gets the same six colours: worked out once.
        if (!everyStation || i == first) {
            BaseColours(row, p, i, work);
            if (farOn && (in.FarLeft == 1 || in.FarLeft == -1)) {
                const int from = in.FarLeft == 1 ? 0 : 3;
                for (int k = from; k < from + 3; ++k) work[k] = row.farFade(work[k]);
            }
            DimPart(kDeckSlots, L.deckFade, dim, work);
            DimPart(kSideSlots, L.sideFade, dim, work);
            DimPart(kHullSlots, L.hullFade, dim, work);
            if (percentFog) {
                const int32_t f = FogPercent(p.bowNear ? p.Pstart - i : i - p.Pstop, p.span);
                for (Color& c : work) c = GeneralMethods::FadePercentColor(c, f);
            }
        }
        for (int k = 0; k < kSlots; ++k) model.ColorHSD_LR_EF(i, work[k], k % 3, k / 3, row.layer);
    }
}

// ---- The rows ----
// Columns: name, layer, source, ramp, far side, far fade, dimming (box off,
// box on), enrich and grey start of the fog ramp, grey levels, percentage fog.

#define ROW(n, layer, src, ramp, far, farFade, dim, dimOn, enrich, greyStart, from, to, pct) \
    const SchemeRow n{#n, layer, Source::src, Ramp::ramp, Far::far, farFade, dim, dimOn, enrich, greyStart, from, to, pct}

ROW(clAssFogMono, 0, Mono, Fog, None, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssFogFadeMono, 0, Mono, Fog, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssNoFogMono, 0, Mono, None, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssFogCustom, 0, Custom, Fog, None, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssFogFadeCustom, 0, Custom, Fog, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssNoFogCustom, 0, Custom, None, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, false);
ROW(clAssRainbow, 0, None, Rainbow, None, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, true);
ROW(clAssRainbowFade, 0, None, Rainbow, Always, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, true);
ROW(clAssGradient, 0, Swatches, Gradient, None, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, true);
ROW(clAssGradientFade, 0, Swatches, Gradient, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 0, 0, true);
ROW(clAssGrayscale, 0, None, Grey, None, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 10, 255, true);
ROW(clAssGrayscaleFade, 0, None, Grey, Box, FadeColor, FadeColor, FadeColor, EnrichColor, 3.0 / 4, 10, 255, true);

// The fills pale less in places and more in others, each as its own row says.
ROW(clAsFiFogMono, 1, Mono, Fog, None, FadeColor, FadeLessColor, FadeLessColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiFogFadeMono, 1, Mono, Fog, Box, FadeColor, FadeColor, FadeColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiNoFogMono, 1, Mono, None, Box, FadeLessColor, FadeLessColor, FadeColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiFogCustom, 1, Custom, Fog, None, FadeColor, FadeLessColor, FadeLessColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiFogFadeCustom, 1, Custom, Fog, Box, FadeColor, FadeColor, FadeColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiNoFogCustom, 1, Custom, None, Box, FadeLessColor, FadeLessColor, FadeLessColor, EnrichLessColor, 4.0 / 5, 0, 0, false);
ROW(clAsFiRainbow, 1, None, Rainbow, Box, FadeColor, FadeColor, FadeColor, EnrichLessColor, 4.0 / 5, 0, 0, true);
ROW(clAsFiGradient, 1, Swatches, Gradient, Box, FadeLessColor, FadeColor, FadeColor, EnrichLessColor, 4.0 / 5, 0, 0, true);
ROW(clAsFiGrayscale, 1, None, Grey, Box, FadeLessColor, FadeColor, FadeColor, EnrichLessColor, 4.0 / 5, 255, 0, true);

#undef ROW

}  // namespace ColourSchemes
