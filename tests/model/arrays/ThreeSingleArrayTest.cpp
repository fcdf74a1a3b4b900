// Rows of three Singles: the search within 0.0001 and the debug file.
#include "model/arrays/ThreeSingleArray.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::array<float, 3>;

// Keys go in the first column. The second holds the row index and the third 10 plus the index, so
// a dumped row can be traced to its place.
ThreeSingleArray withKeys(const std::vector<float>& keys) {
    ThreeSingleArray a;
    for (size_t i = 0; i < keys.size(); ++i) a.append(keys[i], static_cast<float>(i), 10.0f + static_cast<float>(i));
    return a;
}

}  // namespace

TEST(ThreeSingleArray, HasThis1ValueWithinATenThousandth) {
    const ThreeSingleArray a = withKeys({0, 2, -3.5f});
    struct Case {
        float value;
        int32_t row;
    };
    // The result is the row index, or -1 when no key is near enough. 2.00005 and 1.99995 both lie
    // 0.00005 from the key 2 and find row 1, while 2.0002 lies 0.0002 away and finds none.
    for (const Case& c : std::vector<Case>{{2.00005f, 1}, {2.0002f, -1}, {1.99995f, 1}, {-3.5f, 2}, {0.00009f, 0},
                                           {7, -1}})
        EXPECT_EQ(a.hasThis1Value(c.value), c.row) << c.value;
    EXPECT_EQ(ThreeSingleArray().hasThis1Value(0), -1);
}

class ThreeSingleArrayDump : public DebugDumpFixture {};

// Values are rounded, not cut: 1.4 becomes 1 and -250.6 becomes -251. The colon and the space
// after it each become an underscore, hence the double one in the file name, which keeps thirteen
// characters of the debug name.
TEST_F(ThreeSingleArrayDump, WritesWholeNumbersAndCutsTheName) {
    ThreeSingleArray a = withKeys({1.4f, -250.6f});
    a.sNameForDebug = "station: 12 outline";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_3SinAry_station__12_o";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"ThreeSingleArray", "station: 12 outline", "index\tSingle1\tSingle2\tSingle3",
                                        "0\t1\t0\t10", "1\t-251\t1\t11"}));
    EXPECT_TRUE(services.messages.empty());
}

// Here a failed dump shows a message and returns normally, so the calls need no exception check.
TEST_F(ThreeSingleArrayDump, FailuresShowTheDumpMessage) {
    ThreeSingleArray a;
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_3SinAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    // With this row a new dump would have four lines, so finding three proves the first file was
    // kept.
    a.append(1, 1, 1);
    a.diskAllDebug();  // same name within the second: the first file stays
    EXPECT_EQ(readLines(debugFolder() / name).size(), 3u);
    makeFolderUnusable();
    a.diskAllDebug();
    // One message comes from the name already taken and one from the unusable folder. The first
    // dump succeeded and adds none.
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Exception:ThreeSingleArray:diskAllDebug",
                                                           "Exception:ThreeSingleArray:diskAllDebug"}));
}
