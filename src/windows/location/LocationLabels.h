#pragma once
// The labels of the location panel, as one group of a window's labels: the
// seven metric readouts of the design's Location, the imperial echoes beside
// them and beside the location field, and the rows' captions. The windows that
// show the panel, or some rows of it, take the group as a base under the names
// their layouts give the labels; a window that lacks one of the labels leaves
// it null and it is skipped.
#include <cstdint>

class QLabel;
struct Location;

struct LocationLabels {
    QLabel* stDeckHt_ = nullptr;
    QLabel* stDraft_ = nullptr;
    QLabel* stWatWth_ = nullptr;
    QLabel* stSeamWth_ = nullptr;
    QLabel* stSeamHt_ = nullptr;
    QLabel* stUnderwaterArea_ = nullptr;
    QLabel* stWetSur_ = nullptr;

    QLabel* stLocationImp = nullptr;
    QLabel* stDeckHtImp = nullptr;
    QLabel* stSeamHtImp = nullptr;
    QLabel* stSeamWthImp = nullptr;
    QLabel* stWatWthImp = nullptr;
    QLabel* stDraftImp = nullptr;
    QLabel* stUnderwaterAreaImp = nullptr;
    QLabel* stWetSurImp = nullptr;

    QLabel* stDeckHt = nullptr;
    QLabel* stSeamHt = nullptr;
    QLabel* stSeamWth = nullptr;
    QLabel* stWatWth = nullptr;
    QLabel* stDraft = nullptr;
    QLabel* stUnderwaterArea = nullptr;
    QLabel* stWetSur = nullptr;

    // The labels of a window that takes the group as its base.
    static LocationLabels Of(const LocationLabels& window) { return window; }

    // The seven readouts from the display strings of loc.
    void ShowReadouts(const Location& loc) const;

    // The echoes by the unit preference (0 empty, 1 feet and inches, 2 decimal
    // feet; any other value leaves them): from the numbers of loc, the widths
    // doubled to full widths, and from the location field's value in mm.
    void ShowEchoes(const Location& loc, int32_t locationFieldMm, int32_t imperial) const;
};
