#pragma once
// The three text colours the design windows' layouts give their labels: black
// captions, grey echoes in the other unit, dark red computed readouts.
#include <QColor>

namespace LayoutColours {

constexpr int kBlack = 0;
constexpr int kGrey = 1;
constexpr int kRed = 2;

inline QColor textColour(int colour) {
    switch (colour) {
        case kGrey: return QColor(127, 127, 127);
        case kRed: return QColor(127, 0, 0);
        default: return QColor(0, 0, 0);
    }
}

}  // namespace LayoutColours
