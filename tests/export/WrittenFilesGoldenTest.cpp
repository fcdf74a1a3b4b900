// Every file the output window and the DXF export write, byte for byte, on the
// generic design, the 9 m canoe and three random designs, as File > Open leaves
// them, against the files as they were first written (the skin grid files of random designs 7 and 11 with
// the missing-point marker where a skin row read -9998.90 before): a faster number text, a reused outline or a
// narrower mesh refinement must not move a single character. The files are
// kept as their sizes and 64-bit FNV-1a hashes; one small file is kept whole,
// so that a fault shows the first line it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "export/DXF.h"
#include "export/DXFExport.h"
#include "export/OutputFiles.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "platform/Clock.h"
#include "support/StampedFreshDesign.h"
#include "support/SeededDesign.h"

namespace {

// One expected file. The design and file texts together are the key, so a pair may stand in the
// table only once; the size and hash are what the written bytes are measured against.
struct Golden {
    // Has to read exactly as DesignName spells it, "random 3" with its blank, or the lookup finds
    // no row.
    const char* design;
    // The name WriteAll hands to keep, not a name on disk; the DXF names end in the slider value,
    // as in "dxf both 40".
    const char* file;
    // Counted in the bytes as read back in binary, line ends included.
    uint64_t bytes;
    uint64_t hash;
};

// Seed 0 the generic design, 1 the canoe, others random designs.
#ifdef NDEBUG
const uint32_t kDesigns[] = {0, 1, 3, 7, 11};
#else
// Rows of designs left out here stay in kGolden without harm: the test goes from written files to
// rows, so a row nobody asks for is not missed.
const uint32_t kDesigns[] = {0, 7};  // the sanitised build within its time limit
#endif

// Sixteen rows for each of the five designs, in the order WriteAll writes them: six grid files,
// three section prints, one profile print, two DXF files at slider 100 and four at 40. The order
// is only for the reader, since rows are found by their two texts. A new keep call in WriteAll
// needs a new row for each design in kDesigns.
const Golden kGolden[] = {
    {"generic", "pairs", 317538u, 0xa14cd0f012d9da46ull},
    {"generic", "columns", 159303u, 0x37995cdfa3611b9eull},
    {"generic", "xyz", 326838u, 0xb31ff2f7ffde3051ull},
    {"generic", "pairs skin", 395680u, 0xeaae37367653fee9ull},
    {"generic", "columns skin", 204429u, 0x903e72d5b5d713b0ull},
    {"generic", "xyz comma", 458678u, 0x6f752ba68fdf34aeull},
    {"generic", "print skin", 2078973u, 0xaf27f29d9b7aa8ceull},
    {"generic", "print older", 2051764u, 0x44279cc14e7f3fc7ull},
    {"generic", "print", 927750u, 0x47b8f59e2cbe4d4full},
    {"generic", "profiles", 3113u, 0xc514e49ca4d1dd9eull},
    {"generic", "dxf both 100", 6975473u, 0x2817195863b6a188ull},
    {"generic", "dxf underwater 100", 1087981u, 0x2e95bb8eb01e766bull},
    {"generic", "dxf both 40", 78247u, 0x97e764d1b02ce284ull},
    {"generic", "dxf xz 40", 78368u, 0x93b21c2ad8ffe3e0ull},
    {"generic", "dxf none 40", 39032u, 0x818d8636bcac0f04ull},
    {"generic", "dxf underwater 40", 11766u, 0xcb05d13cfe73f431ull},
    {"canoe", "pairs", 800351u, 0xae47b7a270b08108ull},
    {"canoe", "columns", 416212u, 0x9765ccc9488bd8c6ull},
    {"canoe", "xyz", 898634u, 0x852b06722cc5aeabull},
    {"canoe", "pairs skin", 1039692u, 0x1ccd37bacb78a994ull},
    {"canoe", "columns skin", 553873u, 0x62ff6b42de4ded2bull},
    {"canoe", "xyz comma", 1267765u, 0xccc90c3b1c6e59bull},
    {"canoe", "print skin", 6265800u, 0x1e67a543d611d673ull},
    {"canoe", "print older", 6215964u, 0x96a694a0a37fa35aull},
    {"canoe", "print", 2754773u, 0xccf937047374b8e3ull},
    {"canoe", "profiles", 3102u, 0xe12217d906111679ull},
    {"canoe", "dxf both 100", 8730997u, 0xc9dd52e122f9e08ull},
    {"canoe", "dxf underwater 100", 1177546u, 0x714cad8c34afbd1eull},
    {"canoe", "dxf both 40", 145677u, 0x8a5735ce92832d6cull},
    {"canoe", "dxf xz 40", 145827u, 0x257b3b6c76062dcfull},
    {"canoe", "dxf none 40", 72451u, 0x80c937d8e6323958ull},
    {"canoe", "dxf underwater 40", 17580u, 0xb394e6b290bcf42cull},
    {"random 3", "pairs", 415705u, 0x5fec7c1116783eb6ull},
    {"random 3", "columns", 210428u, 0xf1b57e8628d10439ull},
    {"random 3", "xyz", 423654u, 0x3432fa3fff7616e6ull},
    {"random 3", "pairs skin", 515059u, 0x6580d464cf48aa4eull},
    {"random 3", "columns skin", 269608u, 0x6e7de90ee24f505aull},
    {"random 3", "xyz comma", 590951u, 0x5f99e5a44e7f0b89ull},
    {"random 3", "print skin", 2981259u, 0x2e514c6a6aca25ecull},
    {"random 3", "print older", 2944984u, 0x63f5305caaa381bbull},
    {"random 3", "print", 1325669u, 0x69501e1676536385ull},
    {"random 3", "profiles", 3126u, 0xd58f73a13ca06464ull},
    {"random 3", "dxf both 100", 10368922u, 0x141521893171c845ull},
    {"random 3", "dxf underwater 100", 2171694u, 0x9ef5aed8ef16fda0ull},
    {"random 3", "dxf both 40", 138238u, 0x93df4a8fcccf4e4dull},
    {"random 3", "dxf xz 40", 138374u, 0xa099e10b414ea5f4ull},
    {"random 3", "dxf none 40", 68767u, 0xe2be3d87766dbc9eull},
    {"random 3", "dxf underwater 40", 20196u, 0xbe479e286ed06020ull},
    {"random 7", "pairs", 436949u, 0x9fc0b1a84607823aull},
    {"random 7", "columns", 228016u, 0x4f5abf7c98fea91dull},
    {"random 7", "xyz", 500729u, 0x344e2d12011b8668ull},
    {"random 7", "pairs skin", 573694u, 0xe4b62fc5478d082dull},
    {"random 7", "columns skin", 304745u, 0x91f67e9eeb2d64c3ull},
    {"random 7", "xyz comma", 706075u, 0x2c2377f63cf0ca50ull},
    {"random 7", "print skin", 2506071u, 0xa92f5cb8a0696c74ull},
    {"random 7", "print older", 2482915u, 0xc0a668e11c8675daull},
    {"random 7", "print", 1109810u, 0x4a5e5c40d7485826ull},
    {"random 7", "profiles", 3093u, 0xaab5e2414d7e8b07ull},
    {"random 7", "dxf both 100", 8765538u, 0xf5efed1975af8991ull},
    {"random 7", "dxf underwater 100", 1019817u, 0x7d5e6cd96ac00472ull},
    {"random 7", "dxf both 40", 148240u, 0x8c2ddb23352aef43ull},
    {"random 7", "dxf xz 40", 148347u, 0x3d543236ba00d01bull},
    {"random 7", "dxf none 40", 73697u, 0x4a0c63ce03847d17ull},
    {"random 7", "dxf underwater 40", 24836u, 0xef7ee982f653d5cbull},
    {"random 11", "pairs", 294666u, 0xe166e54f3d7b6e46ull},
    {"random 11", "columns", 151336u, 0x9dd1faaee74a65e7ull},
    {"random 11", "xyz", 296404u, 0x73293ba765ab22e5ull},
    {"random 11", "pairs skin", 365773u, 0x81629b93dfa16eadull},
    {"random 11", "columns skin", 194532u, 0xe482c1ff3e21c86bull},
    {"random 11", "xyz comma", 413003u, 0xdd5843a1b2206deaull},
    {"random 11", "print skin", 1546467u, 0x3b8b806fb35421c8ull},
    {"random 11", "print older", 1520959u, 0xd243dd60fefe54b4ull},
    {"random 11", "print", 691896u, 0x68df7248e7e262full},
    {"random 11", "profiles", 3164u, 0x57b618ee3d436f1ull},
    {"random 11", "dxf both 100", 5250343u, 0x7e2bedc0f10b76ecull},
    {"random 11", "dxf underwater 100", 97625u, 0xe4a107f281aa7e72ull},
    {"random 11", "dxf both 40", 111009u, 0xc4b23992b6f4b78aull},
    {"random 11", "dxf xz 40", 111117u, 0x76bef42bf6970a03ull},
    {"random 11", "dxf none 40", 55246u, 0x326d476f5b2bea26ull},
    {"random 11", "dxf underwater 40", 12987u, 0x10a9b85b4023f6f6ull},
};

// Takes each byte in by xor first and then multiplies; the product wraps modulo 2^64, which
// unsigned arithmetic guarantees. The start value and the multiplier belong to the hashes in
// kGolden: changing either, or the order of the two steps, makes every stored hash invalid
// although no written file has changed. An empty text answers the start value.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    // Read as unsigned, so a byte such as 0xE9 enters as 233 on every platform; as a signed char
    // it would be widened to a negative number and flip the upper bits of the hash too.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Binary mode keeps the line ends as they stand on disk, which the sizes and hashes depend on. A
// file that cannot be opened reads as an empty string, so the caller sees a difference in content
// and not an error. The stream is closed on return, before WriteAll removes the file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives the key text for kGolden. Seeds 0 and 1 have names of their own; seed 7 becomes "random
// 7".
std::string DesignName(uint32_t seed) {
    if (seed == 0) return "generic";
    if (seed == 1) return "canoe";
    return "random " + std::to_string(seed);
}

class WrittenFilesGolden : public StampedFreshDesign {
protected:
    // The design as File > Open leaves it, every section up to date.
    static Kayak& Design(uint32_t seed) { return testsupport::SeededDesign(seed); }

    // Options with a station every centimetre. iLen is in millimetres, so a hull of 5000 ends at
    // 500 cm and its positions step by 10. The interval is given both as a number and as text, and
    // the two have to agree.
    static OutputFiles::OutputOptions EveryStation(const Kayak& k, bool ends) {
        OutputFiles::OutputOptions o;
        o.startCm = 0;
        o.endCm = k.iLen / 10;
        o.intervalCm = 1;
        o.intervalText = "1";
        // With ends the positions run from 0 up to and including iLen, without them from 10 to the
        // last one short of iLen: 501 or 499 positions for a hull of 5000. A length that is no
        // multiple of 10, say 4999, stops at 4990 either way.
        for (int32_t p = ends ? 0 : 10; ends ? p <= k.iLen : p < k.iLen; p += 10) o.positions.push_back(p);
        return o;
    }

    // Each named file, written and read back, then removed so the next one
    // takes the same name.
    using Writer = std::function<std::optional<platform::Path>()>;
    // Writes the sixteen files of one design and returns their names and contents in the order
    // written. The options object is carried from one file to the next and changed in between, so
    // moving a call or a setting can change the bytes of the files after it.
    std::vector<std::pair<std::string, std::string>> WriteAll(uint32_t seed) {
        Kayak& k = Design(seed);
        std::vector<std::pair<std::string, std::string>> files;
        // A void lambda, because ASSERT_TRUE returns from the function it stands in and WriteAll
        // returns a value. A writer without a path therefore ends only this call: the failure is
        // recorded under the file's name, the file is missing from the list, and the following
        // ones are still written.
        auto keep = [&](const std::string& name, const std::optional<platform::Path>& path) {
            ASSERT_TRUE(path.has_value()) << name;
            files.emplace_back(name, ReadAll(*path));
            std::filesystem::remove(*path);
        };
        using OutputFiles::GridType;
        // These three differ in the grid type alone; step, delimiter and skin keep their defaults.
        OutputFiles::OutputOptions o = EveryStation(k, true);
        o.gridType = GridType::XY_Pair;
        keep("pairs", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::Y_XColumn;
        keep("columns", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::XYZ;
        keep("xyz", OutputFiles::CreateGridFile(k, o));
        // Starts again from fresh options. The comma, the step of 7 and the 10 mm skin hold for
        // all three files below, so "xyz comma" has the skin as well, though its name does not say
        // so.
        o = EveryStation(k, true);
        o.delimiter = ",";
        o.gridStep = 7;
        o.gridSkin = true;
        o.gridSkinMm = 10;
        o.gridType = GridType::XY_Pair;
        keep("pairs skin", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::Y_XColumn;
        keep("columns skin", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::XYZ;
        keep("xyz comma", OutputFiles::CreateGridFile(k, o));

        // Fresh options again, so that no grid setting reaches the printed sections, this time
        // without the two end stations. The first two files take the same options through the two
        // section writers, which shows each of them apart.
        o = EveryStation(k, false);
        o.paperSkin = true;
        o.paperSkinMm = 3;
        keep("print skin", OutputFiles::PrintSectionsFile(k, o));
        keep("print older", OutputFiles::PrintSectionsFileOlder(k, o));
        // From here on the skin is off and the scale is 3. The scale is not set back, so the
        // profile print below is written with it too.
        o.paperSkin = false;
        o.scale = 3;
        keep("print", OutputFiles::PrintSectionsFile(k, o));
        o.bow = o.stern = true;
        o.profileLengthCm = 40;
        keep("profiles", OutputFiles::PrintProfileFile(k, o));

        // Each slider value gets a DXF object of its own, so that nothing added at 100 is left in
        // the mesh for 40. The accuracies are set before the arrays are filled, and the profile
        // arrays and bulkheads come before the section arrays and vertices; the stored files hold
        // for this order of calls.
        for (int32_t slider : {100, 40}) {
            DXF m;
            m.CheckPointToLine = true;
            const DXFExport::Accuracies a = DXFExport::FromSlider(slider);
            m.SetAccuracyProfileXS(a.profile, a.section);
            m.FillProfileArrays(k);
            m.AddEnoughBulkheads();
            m.FillXS_Arrays(k);
            m.AddEnoughVertices();
            m.SetBothSides(true);
            const std::string at = " " + std::to_string(slider);
            keep("dxf both" + at, m.InterchangeYZ(k.sName));
            // The other axis orders share the writing; the coarser mesh shows them.
            if (slider != 100) keep("dxf xz" + at, m.InterchangeXZ(k.sName));
            // Holds for the two files that follow: "dxf none" and the underwater file are written
            // with both sides switched off, the ones above with both sides on.
            m.SetBothSides(false);
            if (slider != 100) keep("dxf none" + at, m.InterchangeNone(k.sName));
            keep("dxf underwater" + at, m.MakeDXF_OnlyUW());
        }
        return files;
    }
};

// Compares every written file with its row. The checks on size and hash do not stop the test, so
// one run lists all the files that have changed, each under the trace of its design.
TEST_F(WrittenFilesGolden, EveryFileOfEveryDesignAsFirstWritten) {
    for (uint32_t seed : kDesigns) {
        const std::string design = DesignName(seed);
        SCOPED_TRACE(design);
        for (const auto& [name, text] : WriteAll(seed)) {
            const Golden* want = nullptr;
            // Both comparisons are by text, since the left side is a std::string. The search does
            // not stop at a hit, so of two rows with the same key the later one would count.
            for (const Golden& g : kGolden)
                if (design == g.design && name == g.file) want = &g;
            // A file without a row fails with its row printed ready for kGolden. The loop then
            // goes on to the next file, as want must not be dereferenced below.
            if (want == nullptr) {
                ADD_FAILURE() << "no golden: {\"" << design << "\", \"" << name << "\", " << text.size() << "u, 0x"
                              << std::hex << Fnv1a(text) << "ull},";
                continue;
            }
            EXPECT_EQ(text.size(), want->bytes) << name;
            // The message repeats the row as it would have to read now. The size is put out before
            // std::hex and so stays decimal. Leading zeros of a hash are not printed, which is why
            // some rows, such as the canoe's "xyz comma", have 15 digits.
            EXPECT_EQ(Fnv1a(text), want->hash)
                << name << ": {\"" << design << "\", \"" << name << "\", " << text.size() << "u, 0x" << std::hex
                << Fnv1a(text) << "ull},";
        }
    }
}

// The generic design's X-Y pair file with a skin every 50 cm, whole: the
// three number forms of the grid files and the skin heights.
TEST_F(WrittenFilesGolden, SmallPairFileWithSkinLineForLine) {
    Kayak& k = Design(0);
    // Unlike EveryStation this leaves the positions empty; start, end and interval alone describe
    // the stations.
    OutputFiles::OutputOptions o;
    o.startCm = 0;
    o.endCm = k.iLen / 10;
    o.intervalCm = 50;
    o.intervalText = "50";
    o.gridStep = 20;
    o.gridSkin = true;
    o.gridSkinMm = 4;
    const auto path = OutputFiles::CreateGridFile(k, o);
    ASSERT_TRUE(path.has_value());
    // Splits at the line feed only. The streams are binary, so a carriage return stays at the end
    // of its line and is compared with it.
    auto lines = [](std::istream& in) {
        std::vector<std::string> l;
        for (std::string s; std::getline(in, s);) l.push_back(s);
        return l;
    };
    std::ifstream gotIn(*path, std::ios::binary);
    std::ifstream wantIn(std::filesystem::path(STRAKEON_TEST_SOURCE_DIR) / "export/golden/generic-pairs-skin.txt",
                         std::ios::binary);
    // A golden file that cannot be opened would otherwise read as no lines at all and look like a
    // fault of the writer.
    ASSERT_TRUE(wantIn.is_open());
    const std::vector<std::string> got = lines(gotIn), want = lines(wantIn);
    // The file name carries the design's name and the fixed time only.
    ASSERT_EQ(got.size(), want.size());
    // The equal counts asserted before keep want[i] in range. The first differing line ends the
    // test, as later ones often only follow from it.
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    // Catches what the lines cannot show: std::getline gives the same last line with or without a
    // line feed after it.
    EXPECT_EQ(ReadAll(*path), ReadAll(std::filesystem::path(STRAKEON_TEST_SOURCE_DIR) /
                                      "export/golden/generic-pairs-skin.txt"));
}

}  // namespace
