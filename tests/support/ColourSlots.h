#pragma once
// Helpers of the colour scheme tests: a hull model of n stations, reading one
// colour slot back, marking every slot, and comparing 8-bit colours within one
// step (the schemes' reals are compared after the colour type rounds them).
#include <gtest/gtest.h>

#include <string>

#include "model/design/Kayak.h"
#include "platform/Color.h"
#include "visual/ColourSchemes.h"
#include "visual/PolarKayak.h"

namespace colourtest {

using platform::Color;

inline Color Slot(const PolarKayak& m, int32_t i, int32_t part, int32_t side, int32_t layer) {
    const PolarShape& s = m.axPolar.at(static_cast<size_t>(i));
    const Color edge[3][2] = {{s.cHullLeft, s.cHullRight}, {s.cSideLeft, s.cSideRight}, {s.cDeckLeft, s.cDeckRight}};
    const Color fill[3][2] = {{s.cHullFillLeft, s.cHullFillRight},
                              {s.cSideFillLeft, s.cSideFillRight},
                              {s.cDeckFillLeft, s.cDeckFillRight}};
    return layer == 0 ? edge[part][side] : fill[part][side];
}
// Slot k in store order: hull, side, deck left, then right.
inline Color Slot(const PolarKayak& m, int32_t i, int k, int32_t layer) { return Slot(m, i, k % 3, k / 3, layer); }

// Colours no scheme makes, one per layer, to see what a run wrote.
inline const Color kEdgeMark = Color::RGB(1, 2, 3);
inline const Color kFillMark = Color::RGB(3, 1, 2);
inline void Mark(PolarKayak& m) {
    for (int32_t i = 0; i <= m.uBoundPolar; ++i)
        for (int k = 0; k < 6; ++k) {
            m.ColorHSD_LR_EF(i, kEdgeMark, k % 3, k / 3, 0);
            m.ColorHSD_LR_EF(i, kFillMark, k % 3, k / 3, 1);
        }
}
inline bool Marked(const PolarKayak& m, int32_t i, int32_t layer) {
    for (int k = 0; k < 6; ++k)
        if (Slot(m, i, k, layer) != (layer == 0 ? kEdgeMark : kFillMark)) return false;
    return true;
}

inline ::testing::AssertionResult Near(Color got, Color want, int tolerance = 1) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (!off(got.red, want.red) && !off(got.green, want.green) && !off(got.blue, want.blue))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << int(got.red) << "," << int(got.green) << "," << int(got.blue)
                                         << " want " << int(want.red) << "," << int(want.green) << ","
                                         << int(want.blue);
}

// Inputs for a model of `lengthCM` stations and the range laStart..laStop.
inline ColourSchemes::SchemeInputs Inputs(int32_t lengthCM, int32_t laStart, int32_t laStop, int32_t bowStern = 1) {
    ColourSchemes::SchemeInputs in;
    in.lengthCM = lengthCM;
    in.lastPointCM = lengthCM - 1;
    in.laStart = laStart;
    in.laStop = laStop;
    in.BowStern = bowStern;
    for (auto& L : in.layer) L.row = 0;
    in.layer[0].gradStart = Color::RGB(225, 0, 0);
    in.layer[0].gradStop = Color::RGB(0, 225, 0);
    in.layer[1].gradStart = Color::RGB(0, 0, 0);
    in.layer[1].gradStop = Color::RGB(200, 255, 200);
    return in;
}

}  // namespace colourtest
