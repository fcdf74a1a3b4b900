#pragma once
// Height of a cubic Bezier segment at a known station, for the profile's deck
// line and keel end profiles. Kept beside the profile until the shared geometry
// routines provide it; same checks, messages and answers.
#include <cstdint>

namespace SideviewBezier {

// Bisection cap on the curve parameter: 64 halvings resolve t to 2^-64, far
// below the 1/10000 of the segment's width that the search asks for.
constexpr int32_t kMaxHalvings = 64;

// The y of the segment E1 .. E2 (controls C1 next to E1, C2 next to E2) at x.
// Refused requests (coinciding ends, x outside the segment, a looping control,
// a value that is not a finite number) show their message and answer 0.
double rBezierY_FromKnownX(double e1x, double e1y, double e2x, double e2y, double c1x, double c1y, double c2x,
                           double c2y, double x);

}  // namespace SideviewBezier
