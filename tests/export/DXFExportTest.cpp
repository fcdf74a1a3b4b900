// The whole export of a design: stages, progress, the file a strict reader
// accepts, and failures that end with one message and no file replaced.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "app/UpToDateManager.h"
#include "export/DXF.h"
#include "export/DXFExport.h"
#include "model/design/Kayak.h"
#include "platform/Clock.h"
#include "support/FreshDesign.h"

namespace {

using Point = std::array<double, 3>;

// Takes a freshly made design through the DXF export, once stage by stage and otherwise through
// the driver, and compares the file, the progress values, the messages and the emptied model with
// what is expected. SetUp brings the cross-sections up to date first, because the export reads
// them from the design. The clock is fixed so that file names can be predicted. Progress values
// collect in a member that starts empty for each test.
class DXFExportTest : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        platform::Clock::SetNowSource([] { return dxftest::FixedTime(); });
        K().UM->UpdateIfNecessary(DesignResult::allXS);
    }
    void TearDown() override {
        // The time source is set through a static call and would otherwise outlast this test, so
        // it is cleared before the base fixture is taken down.
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }
    std::filesystem::path DXFFolder() const { return Folder() / "StrakeonDXF"; }
    size_t DXFFiles() const {
        // Iterating over a missing folder would throw. A refused export may never create it, and
        // that counts as 0 files, as does a plain file in its place.
        if (!std::filesystem::is_directory(DXFFolder())) return 0;
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(DXFFolder()), {}));
    }
    DXFExport::Progress Recorder() {
        // The callback keeps a pointer to the fixture, so it must not be called after the test has
        // ended.
        return [this](int32_t v) { progress.push_back(v); };
    }
    std::vector<int32_t> progress;
};

// Every corner a face may have, in the export's axis order (X half-width,
// Y station, Z height), taken from the mesh by a second path.
std::set<Point> MeshCorners(const DXF& m) {
    std::set<Point> corners;
    // The arguments come in mesh order (half-width, height, station) and are stored in export
    // order. The point where the hull leaves the water, add(xEnterLeave, 0, zLeave), becomes
    // (xEnterLeave, zLeave, 0).
    auto add = [&](double x, double y, double z) { corners.insert({x, z, y}); };
    add(m.xBow, m.yBow, 0);
    add(0, m.yBow, 0);
    add(m.xStern, m.yStern, m.zStern);
    add(0, m.yStern, m.zStern);
    add(m.xEnterLeave, 0, m.zLeave);
    for (int32_t k = 0; k < m.TotBulk; ++k) {
        const double z = m.BZ[k];
        for (int32_t r = 0; r < m.NumDK; ++r) add(m.DK[k].get1(r), m.DK[k].get2(r), z);
        for (int32_t r = 0; r < m.NumSD; ++r) add(m.SD[k].get1(r), m.SD[k].get2(r), z);
        // The height of the last side point, where the side ends and the keel strip begins.
        const double h = m.SD[k].get2(m.NumSD - 1);
        add(0, m.DK[k].get2(0), z);
        add(0, h, z);
        // Both keel widths are added at each bulkhead, whichever end it belongs to. Corners that
        // no face uses do no harm: the test asks that each corner read is in the set, not that
        // each one in the set is read.
        add(m.rKeelWidthBowOutOfWater(h), h, z);
        add(m.rKeelWidthSternOutOfWater(h), h, z);
        add(m.xEnterLeave, 0, z);
        add(0, 0, z);
        add(m.SD[k].get1(m.NumSD - 1), 0, z);
    }
    for (int32_t u = 0; u < m.TotUW; ++u) {
        // Underwater lists count from 0 but their bulkheads from OffsetUW: with an offset of 1,
        // list 0 lies at BZ[1].
        const double z = m.BZ[u + m.OffsetUW];
        for (int32_t r = 0; r < m.NumUW; ++r) add(m.UW[u].get1(r), m.UW[u].get2(r), z);
        const double g = m.UW[u].get2(m.NumUW - 1);
        add(0, g, z);
        add(m.xEnterLeave, g, z);
    }
    return corners;
}

TEST_F(DXFExportTest, StrictReaderAcceptsTheFileAndSeesTheMesh) {
    struct Case {
        int32_t slider;
        bool bothSides;
    } cases[] = {{0, false}, {50, true}};
    for (const Case& c : cases) {
        DXF m;
        m.CheckPointToLine = true;
        const DXFExport::Accuracies a = DXFExport::FromSlider(c.slider);
        m.SetAccuracyProfileXS(a.profile, a.section);
        m.SetBothSides(c.bothSides);
        // The stages are called one by one because Export empties the model when it ends, while
        // the face count and MeshCorners below need the arrays still filled. Bulkheads are added
        // before the sections are filled, so that the added ones get sections too.
        m.FillProfileArrays(K());
        m.AddEnoughBulkheads();
        m.FillXS_Arrays(K());
        m.AddEnoughVertices();
        const std::filesystem::path file = m.MakeDXF_File(K().sName);
        const dxftest::ReadResult read = dxftest::ReadWithEzdxf(file);
        ASSERT_EQ(read.exitCode, 0) << read.error;
        EXPECT_EQ(read.error, "");
        const size_t faces = static_cast<size_t>(dxftest::WholeHullFaces(m));
        ASSERT_EQ(read.faces.size(), faces * (c.bothSides ? 2 : 1)) << c.slider;
        const std::set<Point> corners = MeshCorners(m);
        for (size_t f = 0; f < read.faces.size(); ++f) {
            // With both sides on, each face is followed directly by its mirror image: face 3
            // mirrors face 2, corner for corner, with only the sign of x changed.
            const bool mirrored = c.bothSides && f % 2 == 1;
            for (size_t v = 0; v < 4; ++v) {
                Point p = read.faces[f].v[v];
                if (mirrored) {
                    EXPECT_EQ(p[0], -read.faces[f - 1].v[v][0]);
                    // Turned back so that the corners of one half serve both. An x of 0 may become
                    // -0.0 here, which compares equal to 0 and is still found.
                    p[0] = -p[0];
                }
                // The lookup has no tolerance: a coordinate read from the file must be the same
                // double as in the mesh, so the file has to carry enough digits.
                ASSERT_TRUE(corners.count(p)) << "face " << f << " corner " << v << ": " << p[0] << " " << p[1]
                                              << " " << p[2];
            }
        }
        std::filesystem::remove_all(DXFFolder());
    }
}

TEST_F(DXFExportTest, DriverShowsProgressWritesOneFileAndEmptiesTheModel) {
    DXF m;
    m.CheckPointToLine = true;
    const std::optional<platform::Path> file = DXFExport::Export(m, K(), Recorder());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "261215_0316DXF_Generic.dxf");
    // One value for each stage reached, then the value that hides the display. A refused design
    // stops after 10 but still ends with the hiding value.
    EXPECT_EQ(progress, (std::vector<int32_t>{10, 30, 90, DXFExport::kHideProgress}));
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string& text = services.messages[0];
    EXPECT_EQ(text.rfind("Data (DXF format) on this design saved in the folder StrakeonDXF.\r", 0), 0u);
    EXPECT_NE(text.find(file->string()), std::string::npos);
    EXPECT_NE(text.find(std::to_string(m.TotBulk) + " Bulkheads (Cross-Sections)"), std::string::npos);
    // An upper bound of -1 means an empty array. Profile, section and vertex arrays are all
    // sampled, since a later export with the same object must not meet old data.
    EXPECT_EQ(m.BZ.UBound(), -1);
    EXPECT_EQ(m.ActDkY.UBound(), -1);
    EXPECT_EQ(m.DK.UBound(), -1);
    EXPECT_EQ(m.XSActDK.UBound(), -1);
    EXPECT_EQ(m.VertexSD.UBound(), -1);
    EXPECT_FALSE(m.ShowMsgBoxes);
    const dxftest::ReadResult read = dxftest::ReadWithEzdxf(*file);
    EXPECT_EQ(read.exitCode, 0) << read.error;
    EXPECT_GT(read.faces.size(), 100u);
}

TEST_F(DXFExportTest, TwoExportsInARowWriteTheSameFaces) {
    DXF m;
    m.TestFillAct();  // arrays left filled, as after an export that stopped early
    const std::optional<platform::Path> first = DXFExport::Export(m, K(), nullptr);
    const std::optional<platform::Path> second = DXFExport::Export(m, K(), nullptr);
    ASSERT_TRUE(first && second);
    // The clock stands still, so both exports get the same time stamp, and the second must still
    // choose another name instead of replacing the first file.
    EXPECT_NE(*first, *second);
    std::vector<std::string> a = dxftest::Lines(*first);
    std::vector<std::string> b = dxftest::Lines(*second);
    ASSERT_GT(a.size(), 100u);
    a.erase(a.begin(), a.begin() + 2);  // the comment pair names the file
    b.erase(b.begin(), b.begin() + 2);
    // The first run began with leftover sample arrays and the second with what the first left
    // behind, so equal lines mean that neither start reached the file.
    EXPECT_TRUE(a == b);
}

TEST_F(DXFExportTest, RefusedDesignEndsWithOneMessageAndNoFile) {
    K().iEnter = 5;
    DXF m;
    EXPECT_FALSE(DXFExport::Export(m, K(), Recorder()).has_value());
    EXPECT_EQ(progress, (std::vector<int32_t>{10, DXFExport::kHideProgress}));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].rfind("DXF export failed: The water entry (5 mm)", 0), 0u);
    EXPECT_EQ(DXFFiles(), 0u);
    EXPECT_EQ(m.ActPreZmm.UBound(), -1);
    EXPECT_EQ(m.BZ.UBound(), -1);
}

TEST_F(DXFExportTest, UnwritableFolderEndsWithOneMessageAndReplacesNothing) {
    // A plain file under the folder's name makes creating the folder fail. Its content is read
    // again at the end to check that the export left it alone.
    platformtest::WriteBytes(DXFFolder(), "not a folder");
    DXF m;
    EXPECT_FALSE(DXFExport::Export(m, K(), Recorder()).has_value());
    EXPECT_EQ(progress.back(), DXFExport::kHideProgress);
    ASSERT_EQ(services.messages.size(), 1u);
    // Before: the cause was dropped.
    EXPECT_EQ(services.messages[0], "DXF export failed: The folder " + DXFFolder().string() +
                                        " cannot be created.\r\rNot a directory");
    EXPECT_EQ(platformtest::ReadBytes(DXFFolder()), "not a folder");
    EXPECT_EQ(m.DK.UBound(), -1);
}

}  // namespace
