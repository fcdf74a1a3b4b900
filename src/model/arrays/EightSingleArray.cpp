#include "model/arrays/EightSingleArray.h"

#include <algorithm>

#include "platform/MessageBatch.h"

EightSingleArray::EightSingleArray(int32_t n) { myRedim(n); }

std::array<platform::SingleArray*, 8> EightSingleArray::columns() {
    return {&ar1, &ar2, &ar3, &ar4, &ar5, &ar6, &ar7, &ar8};
}

platform::SingleArray* EightSingleArray::column(int32_t number) {
    if (number < 1 || number > 8) return nullptr;
    return columns()[static_cast<size_t>(number - 1)];
}

int32_t EightSingleArray::uBound() const {
    try {
        return ar1.UBound();
    } catch (...) {
        platform::ShowMessage("Exception:EightSingleArray:uBound");
        return -99999;
    }
}

void EightSingleArray::myRedim(int32_t n) {
    try {
        for (platform::SingleArray* c : columns()) c->Redim(n);
    } catch (...) {
        platform::ShowMessage("Exception:EightSingleArray:myRedim");
    }
}

void EightSingleArray::CopyInternally(int32_t destination, int32_t source) {
    if (destination == source) return;
    try {
        const int32_t u = uBound();
        platform::SingleArray* to = column(destination);
        const platform::SingleArray* from = column(source);
        if (!to || !from) return;
        for (int32_t i = 0; i <= u; ++i) (*to)[i] = (*from)[i];
    } catch (...) {
        platform::ShowMessage("Exception:EightSingleArray:CopyInternally");
    }
}

void EightSingleArray::CopyIntoMe(int32_t number, const platform::SingleArray& values) {
    try {
        const int32_t count = std::min(uBound(), values.UBound());
        platform::SingleArray* to = column(number);
        if (!to) return;
        for (int32_t i = 0; i <= count; ++i) (*to)[i] = values[i];
    } catch (...) {
        platform::ShowMessage("Exception:EightSingleArray:CopyIntoMe");
    }
}

void EightSingleArray::DeleteAnArrayAndFillGap(int32_t k) {
    try {
        if (k < 0 || k > 8) return;
        if (k == 8) {
            ar8.Redim(-1);
            ar8.Redim(uBound());
            return;
        }
        // Column 0 does not exist, so a copy into it does nothing and k = 0 acts as k = 1.
        for (int32_t j = k; j <= 7; ++j) CopyInternally(j, j + 1);
    } catch (...) {
        platform::ShowMessage("Exception:EightSingleArray:DeleteAnArrayAndFillGap");
    }
}
