// The DXF files: records, face order and count, file names, axis orders, the
// closing message, and the strict reader's view of every file written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "export/DXF.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

using dxftest::DXFFolderTest;
using dxftest::Lines;
using dxftest::ReadWithEzdxf;

class DXFWriterTest : public DXFFolderTest {};

TEST_F(DXFWriterTest, SmallMeshGivesEighteenFacesInOrder) {
    DXF m;
    dxftest::SmallMesh(m);
    const std::filesystem::path file = m.InterchangeNone("Generic");
    const dxftest::ReadResult read = ReadWithEzdxf(file);
    ASSERT_EQ(read.exitCode, 0) << read.error;
    ASSERT_EQ(read.faces.size(), 18u);
    EXPECT_EQ(dxftest::WholeHullFaces(m), 18);
    using C = std::array<double, 3>;
    auto corners = [&](size_t f) { return read.faces[f].v; };
    // Bow cap: centre of the bow tip, deck centre of bulkhead 0, deck row 1, the bow tip.
    EXPECT_EQ(corners(0), (std::array<C, 4>{C{0, 300, 0}, C{0, 320, 1000}, C{100, 310, 1000}, C{40, 300, 0}}));
    // Bow fan over the side: from deck row 1 to the seam point, then down to the keel point.
    EXPECT_EQ(corners(1), (std::array<C, 4>{C{40, 300, 0}, C{100, 310, 1000}, C{150, 260, 1000}, C{150, 260, 1000}}));
    EXPECT_EQ(corners(2)[2], (C{20, 0, 1000}));
    // Band 1: deck quad, two side quads, the entry fan to the keel of bulkhead 1.
    EXPECT_EQ(corners(3), (std::array<C, 4>{C{0, 320, 1000}, C{0, 340, 2000}, C{200, 330, 2000}, C{100, 310, 1000}}));
    EXPECT_EQ(corners(6), (std::array<C, 4>{C{20, 0, 1000}, C{240, 0, 2000}, C{20, -110, 2000}, C{20, -110, 2000}}));
    // Band 2 ends with the leave fan from bulkhead 1's waterline point to the exit.
    EXPECT_EQ(corners(10), (std::array<C, 4>{C{240, 0, 2000}, C{20, 0, 3000}, C{20, -110, 2000}, C{20, -110, 2000}}));
    // Stern cap, then the stern fan from deck row 1.
    EXPECT_EQ(corners(11), (std::array<C, 4>{C{0, 310, 3000}, C{0, 250, 4000}, C{30, 250, 4000}, C{90, 300, 3000}}));
    EXPECT_EQ(corners(12)[0], (C{90, 300, 3000}));
    // Keel strip: bow part to bulkhead 0, underwater part at the keel depth and at the exit, closing quad.
    EXPECT_EQ(corners(14), (std::array<C, 4>{C{0, 300, 0}, C{0, 0, 1000}, C{20, 0, 1000}, C{40, 300, 0}}));
    EXPECT_EQ(corners(15), (std::array<C, 4>{C{0, 0, 1000}, C{0, -110, 2000}, C{20, -110, 2000}, C{20, 0, 1000}}));
    EXPECT_EQ(corners(16)[1], (C{0, 0, 3000}));
    EXPECT_EQ(corners(17), (std::array<C, 4>{C{0, 0, 3000}, C{0, 250, 4000}, C{30, 250, 4000}, C{20, 0, 3000}}));
    EXPECT_EQ(read.layers, 2);
}

TEST_F(DXFWriterTest, FileTextFramesTheFacesAndEndsWithEOF) {
    DXF m;
    dxftest::SmallMesh(m);
    const std::filesystem::path file = m.MakeDXF_File("Generic");
    EXPECT_EQ(file.filename(), "261215_0316DXF_Generic.dxf");
    const std::vector<std::string> lines = Lines(file);
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines[0], "999");
    EXPECT_EQ(lines[1], "DXF created from StrakeonPro: 261215_0316DXF_Generic.dxf");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3], "SECTION");
    // Comment pair, 18 header, 64 table and 6 block lines, then the entity frame.
    EXPECT_EQ(lines[2 + 18 + 64 + 6 + 3], "ENTITIES");
    const size_t faces = 18 * 30;
    ASSERT_EQ(lines.size(), 2 + 18 + 64 + 6 + 4 + faces + 4 + 1);
    const std::string text = platformtest::ReadBytes(file);
    EXPECT_EQ(text.substr(text.size() - 16), "0\nENDSEC\n0\nEOF\n\n");
    EXPECT_EQ(lines[94], "0");
    EXPECT_EQ(lines[95], "3DFACE");
    EXPECT_EQ(lines[96], "8");
    EXPECT_EQ(lines[97], "1");
    EXPECT_EQ(lines[98], "62");
    EXPECT_EQ(lines[99], "1");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find(file.string()), std::string::npos);
}

TEST_F(DXFWriterTest, BothSidesAddsAMirroredRecordAfterEveryFace) {
    DXF one;
    dxftest::SmallMesh(one);
    DXF both;
    dxftest::SmallMesh(both);
    both.SetBothSides(true);
    const std::vector<std::string> a = Lines(one.InterchangeYZ("A"));
    const std::vector<std::string> b = Lines(both.InterchangeYZ("B"));
    const size_t head = 94;
    ASSERT_EQ(b.size() - head - 5, 2 * (a.size() - head - 5));
    for (size_t f = 0; f < 18; ++f) {
        for (size_t l = 0; l < 30; ++l) {
            const std::string& original = a[head + 30 * f + l];
            EXPECT_EQ(b[head + 60 * f + l], original);
            const std::string& mirrored = b[head + 60 * f + 30 + l];
            const std::string code = a[head + 30 * f + l - (l % 2)];
            const bool isX = l % 2 == 1 && l >= 7 && (code == "10" || code == "11" || code == "12" || code == "13");
            if (isX) {
                EXPECT_EQ(platform::Val(mirrored), -platform::Val(original)) << f << " " << l;
            } else {
                EXPECT_EQ(mirrored, original) << f << " " << l;
            }
        }
    }
    for (const std::string& line : b) EXPECT_NE(line, "-0");
}


TEST_F(DXFWriterTest, FileNamesFollowTheStampAndNeverReplaceAnEarlierFile) {
    DXF m;
    dxftest::SmallMesh(m);
    EXPECT_EQ(m.MakeDXF_File("Generic").filename(), "261215_0316DXF_Generic.dxf");
    EXPECT_EQ(m.LastDateTimeStamp, "261215_0316");
    EXPECT_EQ(m.MakeDXF_File("Generic").filename(), "261215_031642DXF_Generic.dxf");
    EXPECT_EQ(m.LastDateTimeStamp, "261215_031642");
    // A third within the minute: its own name is taken by the first file.
    const std::string first = platformtest::ReadBytes(DXFFolder() / "261215_0316DXF_Generic.dxf");
    std::filesystem::resize_file(DXFFolder() / "261215_0316DXF_Generic.dxf", 10);
    EXPECT_EQ(m.MakeDXF_File("Generic").filename(), "261215_031642DXF_Generic-2.dxf");
    EXPECT_EQ(std::filesystem::file_size(DXFFolder() / "261215_0316DXF_Generic.dxf"), 10u);
    EXPECT_EQ(temp.Entries().size(), 1u);  // only the folder beside the application
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DXFFolder()), {}), 3);
    (void)first;
}

TEST_F(DXFWriterTest, NamePartsAreCutCleanedAndBounded) {
    struct Case {
        std::string design;
        std::string first, repeat;
    } cases[] = {
        {"", "261215_0316dxfFileSTP_.dxf", "261215_031642dxfFileSTP_.dxf"},
        {"ABCDEFGHIJKLMNOPQRST", "261215_0316DXF_ABCDEFGHIJKL.dxf", "261215_031642DXF_ABCDEFGHIJ.dxf"},
        // Every dot stays behind "DXF_": "..." is no design without a name.
        {"../up/and:away", "261215_0316DXF_.._up_and_aw.dxf", "261215_031642DXF_.._up_and_.dxf"},
        {"...", "261215_0316DXF_....dxf", "261215_031642DXF_....dxf"},
        {"..", "261215_0316DXF_...dxf", "261215_031642DXF_...dxf"},
        {".Boat.v2", "261215_0316DXF_.Boat.v2.dxf", "261215_031642DXF_.Boat.v2.dxf"},
        // Cut by characters: a two-byte letter at the cut is kept whole or left out whole.
        {"abcdefghijk\u00f8rn", "261215_0316DXF_abcdefghijk\u00f8.dxf", "261215_031642DXF_abcdefghij.dxf"},
        {"Kajak \u00e6\u00f8\u00e5\u00e6\u00f8\u00e5xyz", "261215_0316DXF_Kajak \u00e6\u00f8\u00e5\u00e6\u00f8\u00e5.dxf",
         "261215_031642DXF_Kajak \u00e6\u00f8\u00e5\u00e6.dxf"},
    };
    // Characters, not bytes: a UTF-8 lead byte starts each one.
    auto characters = [](const std::string& s) {
        return std::count_if(s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
    };
    for (const Case& c : cases) {
        DXF m;
        dxftest::SmallMesh(m);
        const std::filesystem::path a = m.MakeDXF_File(c.design);
        const std::filesystem::path b = m.MakeDXF_File(c.design);
        EXPECT_EQ(a.filename(), c.first) << c.design;
        EXPECT_EQ(b.filename(), c.repeat) << c.design;
        for (const auto& f : {a, b}) {
            EXPECT_EQ(f.parent_path(), DXFFolder());
            EXPECT_LE(characters(f.filename().string()), 31);
        }
        std::filesystem::remove_all(DXFFolder());
    }
}

TEST_F(DXFWriterTest, UnderwaterFileNameHasTheSecondsAndAnUnderscore) {
    DXF m;
    dxftest::SmallMesh(m);
    EXPECT_EQ(m.MakeDXF_OnlyUW().filename(), "261215_031642_dxfFileUW_.dxf");
    EXPECT_EQ(m.MakeDXF_OnlyUW().filename(), "261215_031642_dxfFileUW_-2.dxf");
    EXPECT_EQ(m.LastDateTimeStamp, "0000_0000");
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].rfind("Data(DXF format) on this design saved in the folder StrakeonDXF.", 0), 0u);
}

// (LeaveNB - EnterNB) * NumUW + keel strip, lengthwise along DXF Z.
TEST_F(DXFWriterTest, UnderwaterFileHoldsTheWettedSurfaceAndTheKeelStrip) {
    DXF m;
    dxftest::SmallMesh(m);
    const dxftest::ReadResult read = ReadWithEzdxf(m.MakeDXF_OnlyUW());
    ASSERT_EQ(read.exitCode, 0) << read.error;
    ASSERT_EQ(read.faces.size(), 2u * 1 + 4);
    using C = std::array<double, 3>;
    EXPECT_EQ(read.faces[0].v[0], (C{20, 0, 1000}));   // entry apex
    EXPECT_EQ(read.faces[0].v[1], (C{240, 0, 2000}));  // waterline point of bulkhead 1
    EXPECT_EQ(read.faces[1].v[1], (C{20, 0, 3000}));   // leave apex at the exit
}

TEST_F(DXFWriterTest, AxisOrdersCarryTheSameCornersInOtherCoordinates) {
    DXF m;
    dxftest::SmallMesh(m);
    const dxftest::ReadResult yz = ReadWithEzdxf(m.InterchangeYZ("A"));
    const dxftest::ReadResult xz = ReadWithEzdxf(m.InterchangeXZ("A"));
    const dxftest::ReadResult none = ReadWithEzdxf(m.InterchangeNone("A"));
    ASSERT_EQ(yz.faces.size(), 18u);
    ASSERT_EQ(xz.faces.size(), 18u);
    ASSERT_EQ(none.faces.size(), 18u);
    for (size_t f = 0; f < 18; ++f) {
        for (size_t c = 0; c < 4; ++c) {
            const auto [x, y, z] = none.faces[f].v[c];  // half-width, height, station
            EXPECT_EQ(yz.faces[f].v[c], (std::array<double, 3>{x, z, y})) << f;
            EXPECT_EQ(xz.faces[f].v[c], (std::array<double, 3>{z, y, x})) << f;
        }
    }
    // The deck vertex of the worked example (x 250, y 180, station 1200).
    dxftest::SmallMesh(m);
    m.BZ[1] = 1200;
    m.DK[1].set(1, 250, 180);
    const dxftest::ReadResult example = ReadWithEzdxf(m.InterchangeYZ("B"));
    const dxftest::ReadResult exampleXZ = ReadWithEzdxf(m.InterchangeXZ("B"));
    EXPECT_EQ(example.faces[3].v[2], (std::array<double, 3>{250, 1200, 180}));
    EXPECT_EQ(exampleXZ.faces[3].v[2], (std::array<double, 3>{1200, 180, 250}));
}

TEST_F(DXFWriterTest, CountsMessageNamesTheFileAndTheMeshCounts) {
    DXF m;
    m.TotBulk = 20;
    m.NumDK = 5;
    m.NumSD = 7;
    m.NumUW = 6;
    const std::string text = m.CountsMessage("Data (DXF format) on this design saved in the folder StrakeonDXF.",
                                             "/x/y.dxf");
    EXPECT_EQ(text,
              "Data (DXF format) on this design saved in the folder StrakeonDXF.\r/x/y.dxf\r\r"
              "20 Bulkheads (Cross-Sections)\r18 Vertices\rTotal Nodes (approx): 360");
    m.SetBothSides(true);
    EXPECT_NE(m.CountsMessage("", "f").find("Total Nodes (approx): 720"), std::string::npos);
}

// A mesh without an underwater bulkhead and with one deck row used to read
// an empty underwater list and a missing deck row (-99999 corners).
TEST_F(DXFWriterTest, MeshWithoutUnderwaterOutlineAndWithOneDeckRow) {
    DXF m;
    dxftest::SmallMesh(m);
    m.BZ.Remove(1);
    m.DK.Remove(1);
    m.SD.Remove(1);
    m.UW.Redim(-1);
    m.TotBulk = 2;
    m.LeaveNB = 1;
    m.TotUW = 0;
    m.NumDK = 1;
    for (int32_t b = 0; b < 2; ++b) m.DK[b].myRedim(0);
    const dxftest::ReadResult read = ReadWithEzdxf(m.MakeDXF_File("Flat"));
    ASSERT_EQ(read.exitCode, 0) << read.error;
    EXPECT_EQ(read.faces.size(), static_cast<size_t>(dxftest::WholeHullFaces(m)));  // 3 * 2 + 3
    for (const dxftest::Face& f : read.faces)
        for (const auto& c : f.v)
            for (double v : c) EXPECT_GT(v, -1000.0);
    // The cap's fourth corner is the seam point; the keel strip runs at height 0 under the water.
    EXPECT_EQ(read.faces[0].v[2], (std::array<double, 3>{150, 1000, 260}));  // X, station, height
    ASSERT_EQ(services.messages.size(), 1u);  // the closing message only
}

TEST_F(DXFWriterTest, NonFiniteCornerStopsTheFileBeforeItIsWritten) {
    DXF m;
    dxftest::SmallMesh(m);
    m.SD[1].set(0, std::numeric_limits<double>::quiet_NaN(), 210);
    EXPECT_THROW(m.MakeDXF_File("Generic"), platform::NumericError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DXFFolder()), {}), 0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DXFWriterTest, RecordWritersWriteThirtyLinesAFaceAndLinesUnmirrored) {
    DXF m;
    m.SetBothSides(true);
    const std::filesystem::path file = temp.Path() / "records.txt";
    {
        platform::TextOutput out(file);
        m.TriangleFace(out, 1, 1, 0, 2, 3, 4, 5, 6, 7.5, -8, 9);
        m.Line3D(out, 2, 3, 1, 2, 3, 4, 5, 6, 777, 888, 999);
        out.Close();
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 60u + 18u);
    EXPECT_EQ(lines[25], "7.5");  // corner 4 repeats corner 3
    EXPECT_EQ(lines[27], "-8");
    EXPECT_EQ(lines[29], "9");
    EXPECT_EQ(lines[37], "0");     // the mirrored centre-plane X is 0, not -0
    EXPECT_EQ(lines[55], "-7.5");  // mirrored repeat corner
    EXPECT_EQ(lines[61], "LINE");
    for (const std::string& l : lines) EXPECT_EQ(l.find("777"), std::string::npos);
}

// Each coordinate's text is made once and kept by the value's magnitude, the
// mirrored copy signing it: a slot taken by another value, a sign that is not
// turned, a long text cut or a -0 would each write a wrong line. Thousands of
// values, more than the texts kept, with their negatives and repeats, every one
// against its own shortest text.
TEST_F(DXFWriterTest, EveryCoordinateIsItsShortestTextAndItsMirrorTheNegative) {
    std::vector<double> values = {0.0, -0.0, 1e-300, -2.2250738585072014e-308, 4.9e-324, 1.7976931348623157e308,
                                  123456.0, 99999.0, -100000.0, 0.1, -1.0 / 3, 1e15, 1e16, 5e-5};
    uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 11;
    };
    for (int32_t i = 0; i < 20000; ++i) {
        const double unit = static_cast<double>(next()) / 9007199254740992.0;  // [0, 1)
        switch (i % 4) {
            case 0: values.push_back(unit * 600 - 300); break;                      // millimetres
            case 1: values.push_back(std::round(unit * 2e5) - 1e5); break;          // whole numbers
            case 2: values.push_back(std::ldexp(unit, static_cast<int>(next() % 200) - 100)); break;
            default: values.push_back(values[next() % values.size()]); break;       // a value again
        }
    }
    DXF m;
    m.SetBothSides(true);
    const std::filesystem::path file = temp.Path() / "texts.txt";
    {
        platform::TextOutput out(file);
        for (size_t i = 0; i + 12 <= values.size(); i += 12) {
            const double* v = &values[i];
            m.QuadrangleFace(out, 1, 1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
        }
        out.Close();
    }
    const std::vector<std::string> lines = Lines(file);
    size_t line = 0;
    for (size_t i = 0; i + 12 <= values.size(); i += 12) {
        for (int32_t copy = 0; copy < 2; ++copy) {
            ASSERT_EQ(lines[line + 1], "3DFACE");
            line += 6;  // the record's head
            for (int32_t c = 0; c < 12; ++c) {
                const double v = values[i + static_cast<size_t>(c)];
                // X (the first of each corner's three) is negated in the mirrored copy.
                const double want = copy == 1 && c % 3 == 0 ? -v : v;
                ASSERT_EQ(lines[line + 1], platform::ShortestText(want)) << "value " << i + c << " copy " << copy;
                line += 2;
            }
        }
    }
    EXPECT_EQ(line, lines.size());
}

}  // namespace
