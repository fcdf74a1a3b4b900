// Rows of two Singles: the search within a millionth in double precision and
// the debug file with its three checks.
#include "model/arrays/TwoSingleArray.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::pair<float, float>;

TwoSingleArray withKeys(const std::vector<float>& keys) {
    TwoSingleArray a;
    for (size_t i = 0; i < keys.size(); ++i) a.append(keys[i], static_cast<float>(i));
    return a;
}

}  // namespace

// The stored Single is widened to double; 0.1f is 0.100000001490116..., so a
// double 0.1 lies 1.5e-9 from it and matches, while 0.100002 (2e-6 off) does not.
TEST(TwoSingleArray, HasThis1ValueWithinAMillionthInDoublePrecision) {
    const TwoSingleArray a = withKeys({0.1f, 2, -5});
    struct Case {
        double value;
        int32_t row;
    };
    for (const Case& c : std::vector<Case>{{0.1, 0}, {0.1000005, 0}, {0.100002, -1}, {2.0000009, 1}, {2.000001, -1},
                                           {-5, 2}, {3, -1}})
        EXPECT_EQ(a.hasThis1Value(c.value), c.row) << c.value;
    EXPECT_EQ(TwoSingleArray().hasThis1Value(0), -1);
}

class TwoSingleArrayDump : public DebugDumpFixture {};

TEST_F(TwoSingleArrayDump, WritesEveryRow) {
    TwoSingleArray a = withKeys({-12.5f, 40.2f});
    a.sNameForDebug = "fill polygon";
    a.DiskAllDebug();
    const std::string name = std::string(kStamp) + "_2SinAry_fill_polygon";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"TwoSingleArray", "fill polygon", "index\tSingle1\tSingle2", "0\t-13\t0",
                                        "1\t40\t1"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TwoSingleArrayDump, TheThreeChecksReportWithTheirMessages) {
    TwoSingleArray a;
    a.DiskAllDebug();
    a.append(1, 1);
    a.DiskAllDebug();  // same name within the second: the first file stays
    const std::string name = std::string(kStamp) + "_2SinAry_";
    EXPECT_EQ(readLines(debugFolder() / name).size(), 3u);
    makeFolderUnusable();
    a.DiskAllDebug();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Nil File:  tos", "Nil File:  actualData"}));
}
