/*
 * Keeps eight parallel float columns in step by running the base template's whole-column work
 * inside handlers that turn an exception into a message.
 */
#include "model/arrays/EightSingleArray.h"

EightSingleArray::EightSingleArray(int32_t n) { myRedim(n); }

int32_t EightSingleArray::uBound() const {
    return answered("Exception:EightSingleArray:uBound", -99999, [&] { return upper(); });
}

void EightSingleArray::myRedim(int32_t n) {
    reported("Exception:EightSingleArray:myRedim", [&] { redimAll(n); });
}

void EightSingleArray::CopyInternally(int32_t destination, int32_t source) {
    reported("Exception:EightSingleArray:CopyInternally", [&] { copyColumn(destination, source); });
}

void EightSingleArray::CopyIntoMe(int32_t number, const platform::SingleArray& values) {
    reported("Exception:EightSingleArray:CopyIntoMe", [&] { copyIntoColumn(number, values); });
}

void EightSingleArray::DeleteAnArrayAndFillGap(int32_t k) {
    reported("Exception:EightSingleArray:DeleteAnArrayAndFillGap", [&] {
        if (k < 0 || k > 8) return;
        if (k == 8) {
            // Emptying first drops the old values; uBound() reads column 1, so the length to
            // restore is still known.
            ar8.Redim(-1);
            ar8.Redim(uBound());
            // Ascending order reads each column before it is overwritten: k = 6 copies 7 into 6,
            // then 8 into 7.
            return;
        }
        // Column 0 does not exist, so a copy into it does nothing and k = 0 acts as k = 1.
        for (int32_t j = k; j <= 7; ++j) CopyInternally(j, j + 1);
    });
}
