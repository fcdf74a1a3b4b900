#pragma once
// The plan and profile curves draw each superellipse quadrant in the same 100
// steps of its parameter, from 0 to a right angle, so the two views of a hull
// meet at the same points.
#include <cstdint>

#include "model/curves/GeneralMethods.h"

namespace QuadrantSteps {

using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

inline constexpr double kStep = 0.01570796326794897;  // pi / 200
inline constexpr int32_t kSteps = 100;

}  // namespace QuadrantSteps
