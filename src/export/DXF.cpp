#include "export/DXF.h"

#include <algorithm>
#include <cmath>

double DXF::SectionAccuracy(int32_t sliderValue) {
    const double s = std::sqrt(static_cast<double>(std::clamp(sliderValue, 0, 100)));
    return (10.0 - s) * 3.0 + 0.1;
}
