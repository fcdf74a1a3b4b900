#include <algorithm>
#include <limits>

#include "model/curves/GeneralMethods.h"
#include "platform/Graphics.h"
#include "platform/Services.h"

namespace GeneralMethods {
namespace {

// The channel carries the question to whoever shows it. The answer starts on the
// safe one, so a window closed without a button never hands back the previous
// question's answer.
void openQuestion(const std::string& message, int32_t defaultButton, const std::string& title) {
    platform::DialogChannel& channel = platform::Dialog();
    channel.sGlobalMessage = message;
    channel.iGlobalInteger = defaultButton;
    channel.sGlobalWindowTitle = title;
    channel.fGlobalBoolean = false;
}

bool windowOfClassIsOpen(const std::string& className) {
    const std::vector<std::string> open = platform::Svc().OpenWindowClasses();
    return std::find(open.begin(), open.end(), className) != open.end();
}

int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool fYesNo(const std::string& message, int32_t defaultButton, const std::string& title) {
    openQuestion(message, defaultButton, title);
    platform::Dialog().fGlobalBoolean = platform::Svc().AskYesNo(message, defaultButton, title);
    return platform::Dialog().fGlobalBoolean;
}

bool fOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) {
    openQuestion(message, defaultButton, title);
    platform::Dialog().fGlobalBoolean = platform::Svc().AskOKCancel(message, defaultButton, title);
    return platform::Dialog().fGlobalBoolean;
}

bool CurveAreaWindowIsOpen() { return windowOfClassIsOpen("winCurveArea"); }

bool SideviewWindowIsOpen() { return windowOfClassIsOpen("winSideview"); }

void ClearCanvas(platform::Graphics& canvas) { canvas.ClearRect(0, 0, canvas.Width(), canvas.Height()); }

int32_t iLastSliceToDraw(int32_t first, int32_t last, int32_t step) {
    if (step == 0) return first;
    // 64 bits: last - first can exceed 32 bits; the result lies between first and
    // last, so it fits again.
    const int64_t span = static_cast<int64_t>(last) - first;
    return saturate(first + static_cast<int64_t>(step) * (span / step));
}

int32_t rjLongStore(int32_t value, int32_t position, int32_t digit) {
    // The multiplier stops growing once it alone passes the 32-bit range (then any
    // digit but 0 saturates), so no position overflows.
    int64_t multiplier = 1;
    for (int32_t p = 1; p < position && multiplier <= std::numeric_limits<int32_t>::max(); ++p) multiplier *= 10;
    if (digit != 0 && multiplier > std::numeric_limits<int32_t>::max())
        return digit > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return saturate(static_cast<int64_t>(value) + static_cast<int64_t>(digit) * multiplier);
}

int32_t FindInSortedArray(const platform::IntArray& array, int32_t value) {
    const std::vector<int32_t>& items = array.Items();
    int32_t low = 0;
    int32_t high = array.UBound();
    while (low <= high) {
        // low + (high - low) / 2 equals (low + high) div 2 here and cannot overflow.
        const int32_t middle = low + (high - low) / 2;
        const int32_t item = items[static_cast<size_t>(middle)];
        if (item == value) return middle;
        if (item < value)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

}  // namespace GeneralMethods
