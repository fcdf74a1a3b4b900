#pragma once
// The tests' designs by seed, as File > Open leaves them: seed 0 the generic
// design, 1 the 9 m canoe, any other a random design of that seed. The design
// is saved and opened again through the application's own open, so it gets
// every pass that opening runs (the waterline narrowed inside the seam, the
// rocker runs settled, the sections and the deck brought up to date).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "support/NineMetreCanoe.h"
#include "support/RandomDesign.h"

namespace testsupport {

// The seed's design, made on a fresh application state and opened again on
// another, as a person opens a saved design after starting the program: the
// current design afterwards. The file goes to the application folder, which
// every test points at a temporary folder, and is removed again.
inline Kayak& SeededDesign(uint32_t seed) {
    App::Get().Open();
    Kayak& made = *App::Get().Oskra;
    if (seed == 1) ShapeNineMetreCanoe(made);
    if (seed > 1) randomdesign::Make(made, seed);
    const std::filesystem::path file =
        std::filesystem::path(platform::Files::ApplicationFolder()) / ("seeded-" + std::to_string(seed) + ".txt");
    EXPECT_TRUE(made.SaveKayakPro(file)) << "seed " << seed;
    App::Get().Open();
    Kayak& k = *App::Get().Oskra;
    EXPECT_TRUE(App::Get().OpenDesignFile(file)) << "seed " << seed;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return k;
}

}  // namespace testsupport
