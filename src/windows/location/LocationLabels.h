#pragma once
// The readouts of the location panel and their imperial echoes, as one group of
// a window's labels: the seven metric readouts of the design's Location and the
// echoes beside them and beside the location field. A window that lacks one of
// the labels leaves it null and it is skipped.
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

    // A window's labels of the panel by the names the layouts give them.
    template <class Window>
    static LocationLabels Of(const Window& w) {
        return {w.stDeckHt_,    w.stDraft_,      w.stWatWth_,    w.stSeamWth_,   w.stSeamHt_,
                w.stUnderwaterArea_, w.stWetSur_, w.stLocationImp, w.stDeckHtImp, w.stSeamHtImp,
                w.stSeamWthImp, w.stWatWthImp,   w.stDraftImp,   w.stUnderwaterAreaImp, w.stWetSurImp};
    }

    // The seven readouts from the display strings of loc.
    void ShowReadouts(const Location& loc) const;

    // The echoes by the unit preference (0 empty, 1 feet and inches, 2 decimal
    // feet; any other value leaves them): from the numbers of loc, the widths
    // doubled to full widths, and from the location field's value in mm.
    void ShowEchoes(const Location& loc, int32_t locationFieldMm, int32_t imperial) const;
};
