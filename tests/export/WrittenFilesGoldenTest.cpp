// Every file the output window and the DXF export write, byte for byte, on the
// generic design, the 9 m canoe and three random designs, against the files as
// they were first written (the skin grid files of random designs 7 and 11 with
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
#include "support/FreshDesign.h"
#include "support/NineMetreCanoe.h"
#include "support/RandomDesign.h"

namespace {

struct Golden {
    const char* design;
    const char* file;
    uint64_t bytes;
    uint64_t hash;
};

// Seed 0 the generic design, 1 the canoe, others random designs.
#ifdef NDEBUG
const uint32_t kDesigns[] = {0, 1, 3, 7, 11};
#else
const uint32_t kDesigns[] = {0, 7};  // the sanitised build within its time limit
#endif

const Golden kGolden[] = {
    {"generic", "pairs", 317538u, 0xa14cd0f012d9da46ull},
    {"generic", "columns", 159303u, 0x37995cdfa3611b9eull},
    {"generic", "xyz", 326831u, 0x64a76d9a25cd4f3bull},
    {"generic", "pairs skin", 395680u, 0xeaae37367653fee9ull},
    {"generic", "columns skin", 204429u, 0x903e72d5b5d713b0ull},
    {"generic", "xyz comma", 458671u, 0x16abc0a0c49911deull},
    {"generic", "print skin", 2078991u, 0x7c31ca3c1d36f228ull},
    {"generic", "print older", 2051782u, 0x94cfb1720e757758ull},
    {"generic", "print", 927759u, 0x764b48dd50500f33ull},
    {"generic", "profiles", 3113u, 0xc514e49ca4d1dd9eull},
    {"generic", "dxf both 100", 6975473u, 0x2817195863b6a188ull},
    {"generic", "dxf underwater 100", 1087981u, 0x2e95bb8eb01e766bull},
    {"generic", "dxf both 40", 78247u, 0x97e764d1b02ce284ull},
    {"generic", "dxf xz 40", 78368u, 0x93b21c2ad8ffe3e0ull},
    {"generic", "dxf none 40", 39032u, 0x818d8636bcac0f04ull},
    {"generic", "dxf underwater 40", 11766u, 0xcb05d13cfe73f431ull},
    {"canoe", "pairs", 800343u, 0x5c7de9b5fa904620ull},
    {"canoe", "columns", 416204u, 0x3c8605bb634b4804ull},
    {"canoe", "xyz", 898591u, 0x1f596028477335ccull},
    {"canoe", "pairs skin", 1039709u, 0xcf5d9ee311c26ba4ull},
    {"canoe", "columns skin", 553890u, 0x82dbf3f6e2bfffefull},
    {"canoe", "xyz comma", 1267722u, 0xfbe52d70ba7d731aull},
    {"canoe", "print skin", 6272607u, 0x5c2601c4d3a41a47ull},
    {"canoe", "print older", 6222769u, 0xe5be822f50a0b3cbull},
    {"canoe", "print", 2757804u, 0xcf262fc2350f586bull},
    {"canoe", "profiles", 3102u, 0xe12217d906111679ull},
    {"canoe", "dxf both 100", 8730987u, 0x51fcab97eeec5b1aull},
    {"canoe", "dxf underwater 100", 1177546u, 0x714cad8c34afbd1eull},
    {"canoe", "dxf both 40", 145657u, 0xb8727dd49769dc04ull},
    {"canoe", "dxf xz 40", 145807u, 0x24f0a6334057ec73ull},
    {"canoe", "dxf none 40", 72441u, 0xed09d709c62fbedeull},
    {"canoe", "dxf underwater 40", 17580u, 0xb394e6b290bcf42cull},
    {"random 3", "pairs", 414595u, 0x4844a88454f5a917ull},
    {"random 3", "columns", 209318u, 0xdefaffb11dfdff6ull},
    {"random 3", "xyz", 423026u, 0x9b4e45df8cd82bdull},
    {"random 3", "pairs skin", 513894u, 0xf5980529b14eea9cull},
    {"random 3", "columns skin", 268443u, 0xe6c7f04339514792ull},
    {"random 3", "xyz comma", 590323u, 0xb055c96c50548ef6ull},
    {"random 3", "print skin", 3170967u, 0x7bed4c9a8bdc9f94ull},
    {"random 3", "print older", 3134691u, 0x6add43cdd8ab5d70ull},
    {"random 3", "print", 1407356u, 0xabfb00e88a11f422ull},
    {"random 3", "profiles", 3126u, 0xd58f73a13ca06464ull},
    {"random 3", "dxf both 100", 10368922u, 0x141521893171c845ull},
    {"random 3", "dxf underwater 100", 2171694u, 0x9ef5aed8ef16fda0ull},
    {"random 3", "dxf both 40", 138238u, 0x93df4a8fcccf4e4dull},
    {"random 3", "dxf xz 40", 138374u, 0xa099e10b414ea5f4ull},
    {"random 3", "dxf none 40", 68767u, 0xe2be3d87766dbc9eull},
    {"random 3", "dxf underwater 40", 20196u, 0xbe479e286ed06020ull},
    {"random 7", "pairs", 436395u, 0x6722f41c0981ed96ull},
    {"random 7", "columns", 227462u, 0x4c338f2a56171c59ull},
    {"random 7", "xyz", 500477u, 0xb35a106cd41535a6ull},
    {"random 7", "pairs skin", 573471u, 0xf01455911775d12full},
    {"random 7", "columns skin", 304522u, 0xacfc59163401f105ull},
    {"random 7", "xyz comma", 705823u, 0x66b7c85779174c36ull},
    {"random 7", "print skin", 2531068u, 0xd58e972208d21c5cull},
    {"random 7", "print older", 2507890u, 0x97dfef331418585eull},
    {"random 7", "print", 1119787u, 0xbb42cabf49bc2ec9ull},
    {"random 7", "profiles", 3093u, 0xaab5e2414d7e8b07ull},
    {"random 7", "dxf both 100", 8765538u, 0xf5efed1975af8991ull},
    {"random 7", "dxf underwater 100", 1019817u, 0x7d5e6cd96ac00472ull},
    {"random 7", "dxf both 40", 148240u, 0x8c2ddb23352aef43ull},
    {"random 7", "dxf xz 40", 148347u, 0x3d543236ba00d01bull},
    {"random 7", "dxf none 40", 73697u, 0x4a0c63ce03847d17ull},
    {"random 7", "dxf underwater 40", 24836u, 0xef7ee982f653d5cbull},
    {"random 11", "pairs", 294806u, 0xe8e553d9056fb415ull},
    {"random 11", "columns", 151476u, 0x53cfceeaccf76a50ull},
    {"random 11", "xyz", 313316u, 0xdbaab824fc02c3aeull},
    {"random 11", "pairs skin", 365678u, 0xd8371c64f3a465d5ull},
    {"random 11", "columns skin", 194437u, 0x7864eff9ba81331full},
    {"random 11", "xyz comma", 437854u, 0xef065a74566b9651ull},
    {"random 11", "print skin", 2242363u, 0x53ee9a1e0264fe80ull},
    {"random 11", "print older", 2216578u, 0xa6cb48a616f9e34bull},
    {"random 11", "print", 993705u, 0x1df87f3917392f24ull},
    {"random 11", "profiles", 3164u, 0x57b618ee3d436f1ull},
    {"random 11", "dxf both 100", 9540099u, 0x13d700a7b1da5eeeull},
    {"random 11", "dxf underwater 100", 2642844u, 0x53b73fc9aa24f39aull},
    {"random 11", "dxf both 40", 157185u, 0x62835ea9a1e6bc72ull},
    {"random 11", "dxf xz 40", 157302u, 0x850f667997b630e2ull},
    {"random 11", "dxf none 40", 78130u, 0x934d21d85b41c696ull},
    {"random 11", "dxf underwater 40", 39622u, 0x994d9f5e09bc24ecull},
};

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DesignName(uint32_t seed) {
    if (seed == 0) return "generic";
    if (seed == 1) return "canoe";
    return "random " + std::to_string(seed);
}

class WrittenFilesGolden : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        platform::Clock::SetNowSource([] { return platform::DateTime{2026, 12, 17, 9, 41, 7}; });
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }

    // The design as File > Open leaves it, every section up to date.
    static Kayak& Design(uint32_t seed) {
        App::Get().Open();
        Kayak& k = K();
        if (seed == 1) ShapeNineMetreCanoe(k);
        if (seed > 1) randomdesign::Make(k, seed);
        k.SV->CalcHighestDeck();
        k.CA->DisplacementFromMaxArea();
        k.UM->dimXG_Up2D = false;
        k.UM->allXS_Up2D = false;
        k.XG->UpdateAllXS();
        return k;
    }

    static OutputFiles::OutputOptions EveryStation(const Kayak& k, bool ends) {
        OutputFiles::OutputOptions o;
        o.startCm = 0;
        o.endCm = k.iLen / 10;
        o.intervalCm = 1;
        o.intervalText = "1";
        for (int32_t p = ends ? 0 : 10; ends ? p <= k.iLen : p < k.iLen; p += 10) o.positions.push_back(p);
        return o;
    }

    // Each named file, written and read back, then removed so the next one
    // takes the same name.
    using Writer = std::function<std::optional<platform::Path>()>;
    std::vector<std::pair<std::string, std::string>> WriteAll(uint32_t seed) {
        Kayak& k = Design(seed);
        std::vector<std::pair<std::string, std::string>> files;
        auto keep = [&](const std::string& name, const std::optional<platform::Path>& path) {
            ASSERT_TRUE(path.has_value()) << name;
            files.emplace_back(name, ReadAll(*path));
            std::filesystem::remove(*path);
        };
        using OutputFiles::GridType;
        OutputFiles::OutputOptions o = EveryStation(k, true);
        o.gridType = GridType::XY_Pair;
        keep("pairs", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::Y_XColumn;
        keep("columns", OutputFiles::CreateGridFile(k, o));
        o.gridType = GridType::XYZ;
        keep("xyz", OutputFiles::CreateGridFile(k, o));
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

        o = EveryStation(k, false);
        o.paperSkin = true;
        o.paperSkinMm = 3;
        keep("print skin", OutputFiles::PrintSectionsFile(k, o));
        keep("print older", OutputFiles::PrintSectionsFileOlder(k, o));
        o.paperSkin = false;
        o.scale = 3;
        keep("print", OutputFiles::PrintSectionsFile(k, o));
        o.bow = o.stern = true;
        o.profileLengthCm = 40;
        keep("profiles", OutputFiles::PrintProfileFile(k, o));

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
            m.SetBothSides(false);
            if (slider != 100) keep("dxf none" + at, m.InterchangeNone(k.sName));
            keep("dxf underwater" + at, m.MakeDXF_OnlyUW());
        }
        return files;
    }
};

TEST_F(WrittenFilesGolden, EveryFileOfEveryDesignAsFirstWritten) {
    for (uint32_t seed : kDesigns) {
        const std::string design = DesignName(seed);
        SCOPED_TRACE(design);
        for (const auto& [name, text] : WriteAll(seed)) {
            const Golden* want = nullptr;
            for (const Golden& g : kGolden)
                if (design == g.design && name == g.file) want = &g;
            if (want == nullptr) {
                ADD_FAILURE() << "no golden: {\"" << design << "\", \"" << name << "\", " << text.size() << "u, 0x"
                              << std::hex << Fnv1a(text) << "ull},";
                continue;
            }
            EXPECT_EQ(text.size(), want->bytes) << name;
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
    auto lines = [](std::istream& in) {
        std::vector<std::string> l;
        for (std::string s; std::getline(in, s);) l.push_back(s);
        return l;
    };
    std::ifstream gotIn(*path, std::ios::binary);
    std::ifstream wantIn(std::filesystem::path(STRAKEON_TEST_SOURCE_DIR) / "export/golden/generic-pairs-skin.txt",
                         std::ios::binary);
    ASSERT_TRUE(wantIn.is_open());
    const std::vector<std::string> got = lines(gotIn), want = lines(wantIn);
    // The file name carries the design's name and the fixed time only.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(ReadAll(*path), ReadAll(std::filesystem::path(STRAKEON_TEST_SOURCE_DIR) /
                                      "export/golden/generic-pairs-skin.txt"));
}

}  // namespace
