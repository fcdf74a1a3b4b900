// The design files written for the generic design and the 9 m canoe, byte for
// byte against files kept beside this test: a change in any writer's line order,
// number text, scale or line ending shows here, where the round-trip tests would
// read their own mistake back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/FreshDesign.h"
#include "support/NineMetreCanoe.h"

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kGolden = std::filesystem::path(STRAKEON_TEST_SOURCE_DIR) / "model/design/golden";

struct GoldenCase {
    const char* file;
    bool canoe;
    bool classic;
};

class KayakFileGolden : public FreshDesign, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(KayakFileGolden, WrittenFileIsTheKeptOne) {
    const GoldenCase& c = GetParam();
    if (c.canoe) ShapeNineMetreCanoe(K());
    const auto written = Folder() / c.file;
    ASSERT_TRUE(c.classic ? K().SaveKayakClassic(written) : K().SaveKayakPro(written));
    const std::string kept = bytesOf(kGolden / c.file);
    ASSERT_FALSE(kept.empty()) << "no kept file " << (kGolden / c.file);
    EXPECT_EQ(bytesOf(written), kept) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Designs, KayakFileGolden,
                         ::testing::Values(GoldenCase{"generic.pro.txt", false, false},
                                           GoldenCase{"generic.classic.txt", false, true},
                                           GoldenCase{"canoe9m.pro.txt", true, false},
                                           GoldenCase{"canoe9m.classic.txt", true, true}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             for (char& ch : n)
                                 if (ch == '.') ch = '_';
                             return n;
                         });

}  // namespace
