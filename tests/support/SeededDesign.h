#pragma once
// The tests' designs by seed, as File > Open leaves them: seed 0 the generic
// design, 1 the 9 m canoe, any other a random design of that seed.
#include <cstdint>

#include "model/design/Kayak.h"
#include "support/NineMetreCanoe.h"
#include "support/RandomDesign.h"

namespace testsupport {

// The design `k` (a fresh generic one) made into the seed's design.
inline Kayak& SeededDesign(Kayak& k, uint32_t seed) {
    if (seed == 1) ShapeNineMetreCanoe(k);
    if (seed > 1) randomdesign::Make(k, seed);
    randomdesign::BringUpToDate(k);
    return k;
}

}  // namespace testsupport
