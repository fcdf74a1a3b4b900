// The DXF files of the mesh: fixed sections, 3DFACE records, the whole-hull
// writers in three axis orders and the underwater-hull writer.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "export/DXF.h"
#include "model/curves/GeneralMethods.h"
#include "platform/FileNames.h"
#include "platform/FolderMaking.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

using platform::TextOutput;

void Pairs(TextOutput& out, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) out.WriteLine(line);
}

// Coordinates are written as the shortest text that reads back as the same
// double; a non-finite value throws, so the file is never completed with one.
// A vertex's coordinates recur in the faces around it, and the mirrored copy
// repeats them with the sign turned, so each magnitude's text is made once and
// kept in a table keyed by the double's bits (a slot that another value takes
// is made again when its own value returns); a negative value is its
// magnitude's text after a minus sign, as the shortest text is.
class CoordinateTexts {
public:
    // Writes the text of `value` at `at` and returns its end. The slot's text
    // is copied whole, so `at` must have kSlotText characters of room.
    [[gnu::always_inline]] char* Put(char* at, double value) {
        if (value == 0.0) {  // also -0: "0"
            *at = '0';
            return at + 1;
        }
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const bool negative = (bits >> 63) != 0;
        bits &= ~(uint64_t{1} << 63);
        Slot& s = slots_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
        if (s.bits != bits) Make(s, bits, std::fabs(value));
        *at = '-';
        at += negative ? 1 : 0;
        std::memcpy(at, s.text, kSlotText);
        return at + s.text[kSlotText - 1];
    }

    // Forgets every text: each file makes its own.
    void Clear() { std::fill(slots_.begin(), slots_.end(), Slot{}); }

    static constexpr size_t kSlotText = 24;

private:
    static constexpr int kBits = 13;
    struct Slot {
        uint64_t bits = 0;  // 0 (the bits of zero, which never comes here) marks an empty slot
        char text[kSlotText] = {};  // the magnitude's text (at most 23 characters), its length last
    };
    [[gnu::noinline]] void Make(Slot& s, uint64_t bits, double magnitude) {
        s.bits = 0;  // empty until made: a throw leaves no half-made slot
        char text[platform::kShortestRoom];
        const auto length = static_cast<size_t>(platform::WriteShortest(text, magnitude) - text);
        if (length >= kSlotText) throw platform::NumericError("A coordinate's text is too long");
        std::memcpy(s.text, text, length);
        s.text[kSlotText - 1] = static_cast<char>(length);
        s.bits = bits;
    }
    std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << kBits);
};

CoordinateTexts& Texts() {
    thread_local CoordinateTexts texts;
    return texts;
}

char* PutInt(char* at, int32_t value) { return std::to_chars(at, at + 11, value).ptr; }

char* PutText(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The start of an entity record: its name, layer and colour.
char* PutEntityHead(char* at, std::string_view name, int32_t layer, int32_t colour) {
    at = PutText(at, "0\n");
    at = PutText(at, name);
    at = PutText(at, "\n8\n");
    at = PutInt(at, layer);
    at = PutText(at, "\n62\n");
    at = PutInt(at, colour);
    *at++ = '\n';
    return at;
}

// One coordinate: its group code line (three characters with the line end)
// and its text line.
inline char* PutCoordinate(CoordinateTexts& texts, char* at, const char* code, double value) {
    std::memcpy(at, code, 3);
    at = texts.Put(at + 3, value);
    *at++ = '\n';
    return at;
}

// Room for one entity record: its head (two numbers of at most 11
// characters) and up to twelve coordinates, with a slot's whole copy past the
// last text.
constexpr size_t kRecordRoom = 64 + 12 * (3 + 1 + CoordinateTexts::kSlotText + 1);

// Copies the first `length` (at most 64) of 64 characters from `from`, which
// may run into `to`'s room, and returns the end of the copy: a fixed copy
// costs less than one of each length, and the room beyond takes the rest.
inline char* PutSpan(char* to, const char* from, size_t length) {
    char span[64];
    std::memcpy(span, from, sizeof span);
    std::memcpy(to, span, sizeof span);
    return to + length;
}

// One 3DFACE record, and its copy mirrored in X when `bothSides`: the copy
// is the record again with each X's sign turned (0 stays 0, never "-0").
char* PutFace(char* at, bool bothSides, int32_t layer, int32_t colour, const double (&xs)[4], const double (&ys)[4],
              const double (&zs)[4]) {
    static const char* const codes[4][3] = {{"10\n", "20\n", "30\n"}, {"11\n", "21\n", "31\n"},
                                            {"12\n", "22\n", "32\n"}, {"13\n", "23\n", "33\n"}};
    CoordinateTexts& texts = Texts();
    const char* const head = at;
    at = PutEntityHead(at, "3DFACE", layer, colour);
    const size_t headLength = static_cast<size_t>(at - head);
    const char* x[4];     // each corner's X text
    const char* rest[4];  // the line end after it, the Y and Z lines
    const char* end[4];
    for (int32_t c = 0; c < 4; ++c) {
        x[c] = at + 3;
        at = PutCoordinate(texts, at, codes[c][0], xs[c]);
        rest[c] = at - 1;
        at = PutCoordinate(texts, at, codes[c][1], ys[c]);
        at = PutCoordinate(texts, at, codes[c][2], zs[c]);
        end[c] = at;
    }
    if (!bothSides) return at;
    at = PutSpan(at, head, headLength);
    for (int32_t c = 0; c < 4; ++c) {
        std::memcpy(at, codes[c][0], 3);
        at += 3;
        const char* text = x[c];
        size_t length = static_cast<size_t>(rest[c] - text);
        if (*text == '-') {
            ++text;
            --length;
        } else if (xs[c] != 0.0) {
            *at++ = '-';
        }
        at = PutSpan(at, text, length);
        at = PutSpan(at, rest[c], static_cast<size_t>(end[c] - rest[c]));
    }
    return at;
}

// The faces of a whole file, made straight into one large buffer that goes to
// the output whole each time it fills: no copy of each record on its way.
class FaceRecords {
public:
    explicit FaceRecords(TextOutput& out) : out_(out), buffer_(kChunk + 2 * kRecordRoom) {}
    void Face(bool bothSides, const double (&xs)[4], const double (&ys)[4], const double (&zs)[4]) {
        used_ = static_cast<size_t>(PutFace(buffer_.data() + used_, bothSides, 1, 1, xs, ys, zs) - buffer_.data());
        if (used_ >= kChunk) Flush();
    }
    void Flush() {
        out_.Write(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    static constexpr size_t kChunk = size_t{1} << 17;  // larger than the output's own collection: written as it is
    TextOutput& out_;
    std::vector<char> buffer_;
    size_t used_ = 0;
};

struct Corner {
    double x, y, z;  // half-width, height, station
};

struct Dxyz {
    double X, Y, Z;
};

Dxyz Map(const Corner& c, DXFAxisOrder order) {
    switch (order) {
        case DXFAxisOrder::InterchangeYZ: return {c.x, c.z, c.y};
        case DXFAxisOrder::InterchangeXZ: return {c.z, c.y, c.x};
        case DXFAxisOrder::InterchangeNone: break;
    }
    return {c.x, c.y, c.z};
}

}  // namespace

void DXF::HeaderSection(TextOutput& out) const {
    Pairs(out, {"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0.0", "20", "0.0", "9", "$EXTMAX", "10",
                "1000.0", "20", "1000.0", "0", "ENDSEC"});
}

void DXF::TablesSection(TextOutput& out) const {
    Pairs(out, {"0",  "SECTION", "2",  "TABLES",     "0",  "TABLE",      "2",  "LTYPE",    "70", "1",
                "0",  "LTYPE",   "2",  "CONTINUOUS", "70", "64",         "3",  "Solid line", "72", "65",
                "73", "0",       "40", "0.000000",   "0",  "ENDTAB",     "0",  "TABLE",    "2",  "LAYER",
                "70", "6",       "0",  "LAYER",      "2",  "1",          "70", "64",       "62", "7",
                "6",  "CONTINUOUS", "0", "LAYER",    "2",  "2",          "70", "64",       "62", "7",
                "6",  "CONTINUOUS", "0", "ENDTAB",   "0",  "TABLE",      "2",  "STYLE",    "70", "0",
                "0",  "ENDTAB",  "0",  "ENDSEC"});
}

void DXF::BlockEmptySection(TextOutput& out) const { Pairs(out, {"0", "SECTION", "2", "BLOCKS", "0", "ENDSEC"}); }

void DXF::WriteLayerCode(TextOutput& out, int32_t layer) const {
    out.WriteLine("8");
    out.WriteLine(platform::Str(layer));
}

void DXF::WriteColourCode(TextOutput& out, int32_t colour) const {
    out.WriteLine("62");
    out.WriteLine(platform::Str(colour));
}

void DXF::QuadrangleFace(TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1, double x2,
                         double y2, double z2, double x3, double y3, double z3, double x4, double y4,
                         double z4) const {
    const double xs[4] = {x1, x2, x3, x4};
    const double ys[4] = {y1, y2, y3, y4};
    const double zs[4] = {z1, z2, z3, z4};
    char record[2 * kRecordRoom];
    const char* end = PutFace(record, BothSides, layer, colour, xs, ys, zs);
    out.Write(std::string_view(record, static_cast<size_t>(end - record)));
}

void DXF::TriangleFace(TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1, double x2,
                       double y2, double z2, double x3, double y3, double z3) const {
    QuadrangleFace(out, layer, colour, x1, y1, z1, x2, y2, z2, x3, y3, z3, x3, y3, z3);
}

void DXF::Line3D(TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1, double x2,
                 double y2, double z2, double, double, double) const {
    CoordinateTexts& texts = Texts();
    char record[kRecordRoom];
    char* at = PutEntityHead(record, "LINE", layer, colour);
    const double v[6] = {x1, y1, z1, x2, y2, z2};
    static const char* const codes[6] = {"10\n", "20\n", "30\n", "11\n", "21\n", "31\n"};
    for (int32_t i = 0; i < 6; ++i) at = PutCoordinate(texts, at, codes[i], v[i]);
    out.Write(std::string_view(record, static_cast<size_t>(at - record)));
}

void DXF::writeFaces(TextOutput& out, DXFAxisOrder order, bool underwaterOnly) const {
    // Every face on layer 1 in colour 1; a triangle repeats its last corner.
    FaceRecords records(out);
    auto Q = [&](const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        const Dxyz A = Map(a, order), B = Map(b, order), C = Map(c, order), D = Map(d, order);
        records.Face(BothSides, {A.X, B.X, C.X, D.X}, {A.Y, B.Y, C.Y, D.Y}, {A.Z, B.Z, C.Z, D.Z});
    };
    auto T = [&](const Corner& a, const Corner& b, const Corner& c) {
        const Dxyz A = Map(a, order), B = Map(b, order), C = Map(c, order);
        records.Face(BothSides, {A.X, B.X, C.X, C.X}, {A.Y, B.Y, C.Y, C.Y}, {A.Z, B.Z, C.Z, C.Z});
    };
    // A row the list holds is read directly; any other through the guarded
    // getters, which report it.
    auto at = [](const TwoRealArray& list, int32_t v, double z) {
        const std::vector<double>& xs = list.arOne.Items();
        const std::vector<double>& ys = list.arTwo.Items();
        if (v >= 0 && static_cast<size_t>(v) < xs.size() && static_cast<size_t>(v) < ys.size())
            return Corner{xs[static_cast<size_t>(v)], ys[static_cast<size_t>(v)], z};
        return Corner{list.get1(v), list.get2(v), z};
    };
    auto D = [&](int32_t k, int32_t v) { return at(DK[k], v, double(BZ[k])); };
    auto S = [&](int32_t k, int32_t v) { return at(SD[k], v, double(BZ[k])); };
    auto U = [&](int32_t k, int32_t v) { return at(UW[k - OffsetUW], v, double(BZ[k])); };
    auto W = [&](int32_t k) { return Corner{SD[k].get1(NumSD - 1), 0, double(BZ[k])}; };
    auto h = [&](int32_t k) { return SD[k].get2(NumSD - 1); };
    const int32_t n = TotBulk - 1;
    const double keel = static_cast<double>(xEnterLeave);
    // A deck of one row has no row 1 for a cap: the seam point closes it.
    auto capCorner = [&](int32_t k) { return NumDK > 1 ? D(k, 1) : S(k, 0); };
    const Corner bow{xBow, yBow, 0};
    const Corner stern{xStern, yStern, double(zStern)};

    if (!underwaterOnly) {
        Corner p{};
        int32_t f = 1;
        if (xBow != 0) {
            const Corner c4 = capCorner(0);
            Q({0, yBow, 0}, {0, DK[0].get2(0), double(BZ[0])}, c4, bow);
            p = c4;
            f = 2;
        } else {
            p = D(0, 0);
        }
        for (int32_t v = f; v < NumDK; ++v) {
            T(bow, p, D(0, v));
            p = D(0, v);
        }
        // A cap closed on the seam point has already reached side row 0.
        for (int32_t v = (xBow != 0 && NumDK == 1) ? 1 : 0; v < NumSD; ++v) {
            T(bow, p, S(0, v));
            p = S(0, v);
        }
    }
    for (int32_t k = 1; k <= n; ++k) {
        Corner a{};
        Corner b{};
        if (!underwaterOnly) {
            a = D(k - 1, 0);
            b = D(k, 0);
            for (int32_t v = 1; v < NumDK; ++v) {
                Q(a, b, D(k, v), D(k - 1, v));
                a = D(k - 1, v);
                b = D(k, v);
            }
            for (int32_t v = 0; v < NumSD; ++v) {
                Q(a, b, S(k, v), S(k - 1, v));
                a = S(k - 1, v);
                b = S(k, v);
            }
        }
        // Without an underwater bulkhead there is no underwater outline to fan
        // to; the entry and exit bulkheads' sides run down to the keel instead.
        if (TotUW <= 0) continue;
        if (k == EnterNB + 1) {
            const Corner e{keel, 0, double(BZ[k - 1])};
            b = W(k);
            for (int32_t v = 0; v < NumUW; ++v) {
                T(e, b, U(k, v));
                b = U(k, v);
            }
        } else if (k > EnterNB + 1 && k < LeaveNB) {
            a = W(k - 1);
            b = W(k);
            for (int32_t v = 0; v < NumUW; ++v) {
                Q(a, b, U(k, v), U(k - 1, v));
                a = U(k - 1, v);
                b = U(k, v);
            }
        } else if (k == LeaveNB) {
            const Corner l{keel, 0, double(zLeave)};
            Corner p = W(k - 1);
            for (int32_t v = 0; v < NumUW; ++v) {
                T(p, l, U(k - 1, v));
                p = U(k - 1, v);
            }
        }
    }
    if (!underwaterOnly) {
        Corner p{};
        int32_t f = 1;
        if (xStern != 0) {
            const Corner c4 = capCorner(n);
            Q({0, DK[n].get2(0), double(BZ[n])}, {0, yStern, double(zStern)}, stern, c4);
            p = c4;
            f = 2;
        } else {
            p = D(n, 0);
        }
        for (int32_t v = f; v < NumDK; ++v) {
            T(p, stern, D(n, v));
            p = D(n, v);
        }
        for (int32_t v = (xStern != 0 && NumDK == 1) ? 1 : 0; v < NumSD; ++v) {
            T(p, stern, S(n, v));
            p = S(n, v);
        }
    }
    if (!(xBow > 0)) {
        records.Flush();
        return;
    }
    Corner m{0, yBow, 0};
    Corner o{xBow, yBow, 0};
    auto strip = [&](const Corner& m2, const Corner& o2) {
        Q(m, m2, o2, o);
        m = m2;
        o = o2;
    };
    for (int32_t k = 0; k <= EnterNB; ++k)
        strip({0, h(k), double(BZ[k])}, {rKeelWidthBowOutOfWater(h(k)), h(k), double(BZ[k])});
    if (xEnterLeave > 0) {
        for (int32_t k = EnterNB + 1; k <= LeaveNB; ++k) {
            const double g = k < LeaveNB ? UW[k - OffsetUW].get2(NumUW - 1) : 0.0;
            strip({0, g, double(BZ[k])}, {keel, g, double(BZ[k])});
        }
    } else {
        m = {0, 0, double(BZ[LeaveNB])};
        o = {keel, 0, double(BZ[LeaveNB])};
    }
    for (int32_t k = LeaveNB + 1; k <= n; ++k)
        strip({0, h(k), double(BZ[k])}, {rKeelWidthSternOutOfWater(h(k)), h(k), double(BZ[k])});
    Q(m, {0, yStern, double(zStern)}, stern, o);
    records.Flush();
}

platform::Path DXF::writeFile(const std::function<platform::Path()>& choose, DXFAxisOrder order,
                               bool underwaterOnly, const platform::FileNames::StampedShape& shape,
                               const std::string& head) const {
    bool writerTold = false;
    platform::Path file;
    {
        // Where the writer tells where the file is, or that it could not
        // confirm it, its word stands for the head and the place: the counts
        // join it in the one box it shows.
        platform::MessageBatch oneBox;
        // The file carries its own name: a name another copy of the program
        // takes meanwhile is chosen again and the file written anew.
        file = platform::FileNames::WriteNew(choose, [&](TextOutput& out) {
            Texts().Clear();
            out.WriteLine("999");
            out.WriteLine("DXF created from StrakeonPro: " + out.Target().filename().string());
            HeaderSection(out);
            TablesSection(out);
            BlockEmptySection(out);
            Pairs(out, {"0", "SECTION", "2", "ENTITIES"});
            writeFaces(out, order, underwaterOnly);
            Pairs(out, {"0", "ENDSEC", "0", "EOF", ""});
        }, shape, &writerTold);
        if (writerTold) platform::ShowMessage(Counts());
    }
    if (!writerTold) platform::ShowMessage(CountsMessage(head, file));
    return file;
}

std::string DXF::CleanDesignName(const std::string& name) {
    std::string clean;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool unsafe = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                            c == '"' || c == '<' || c == '>' || c == '|';
        clean += unsafe ? '_' : c;
    }
    return clean;
}

namespace {

platform::Path DXFFolder() {
    const platform::Path folder = platform::Files::BesideApplication("StrakeonDXF");
    if (const std::string why = platform::FolderMaking::Make(folder); !why.empty())
        throw platform::FileError("The folder " + folder.string() + " cannot be created.\r\r" + why);
    return folder;
}

// The first of base + ".dxf", base + "-2.dxf", ... that names no file yet.
platform::Path FreeName(const platform::Path& folder, const std::string& base) {
    platform::Path file = folder / (base + ".dxf");
    for (int32_t n = 2; platform::FileNames::Taken(file); ++n)
        file = folder / (base + "-" + std::to_string(n) + ".dxf");
    return file;
}

}  // namespace

std::string DXF::Counts() const {
    const int32_t vertices = NumDK + NumSD + NumUW;
    int64_t nodes = static_cast<int64_t>(TotBulk) * vertices;
    if (BothSides) nodes *= 2;
    return platform::Str(TotBulk) + " Bulkheads (Cross-Sections)\r" + platform::Str(vertices) + " Vertices\r" +
           "Total Nodes (approx): " + platform::Str(nodes);
}

std::string DXF::CountsMessage(const std::string& head, const platform::Path& file) const {
    return head + "\r" + file.string() + "\r\r" + Counts();
}

platform::Path DXF::WriteWholeHull(const std::string& name, DXFAxisOrder order) {
    const platform::Path folder = DXFFolder();
    const std::string clean = CleanDesignName(name);
    // Cut by characters, so a name never ends inside a multi-byte character.
    auto part = [&](size_t length) {
        return clean.empty() ? std::string("dxfFileSTP_") : platform::FileNames::FirstCharacters("DXF_" + clean, length);
    };
    const std::string minute = GeneralMethods::sAlphaDateTime(3);
    const std::string seconds = GeneralMethods::sAlphaDateTime(4);
    std::string stamp = minute;
    std::string base = minute + part(16);
    // A second file within the minute takes the seconds form; a later one
    // whose name is taken as well (a third within the minute, a second within
    // the second) gets a number rather than replacing an earlier file.
    if (minute == LastDateTimeStamp || platform::FileNames::Taken(folder / (base + ".dxf"))) {
        stamp = seconds;
        base = seconds + part(14);
    }
    LastDateTimeStamp = stamp;
    // Both forms are this design's names; "-N" follows the cut name directly.
    const bool named = !clean.empty();
    const platform::FileNames::StampedShape shape{
        {{minute, part(16), named ? 16u : 0u}, {seconds, part(14), named ? 14u : 0u}}, ".dxf"};
    return writeFile([&] { return FreeName(folder, base); }, order, false, shape,
                     "Data (DXF format) on this design saved in the folder StrakeonDXF.");
}

platform::Path DXF::InterchangeYZ(const std::string& name) { return WriteWholeHull(name, DXFAxisOrder::InterchangeYZ); }
platform::Path DXF::InterchangeXZ(const std::string& name) { return WriteWholeHull(name, DXFAxisOrder::InterchangeXZ); }
platform::Path DXF::InterchangeNone(const std::string& name) {
    return WriteWholeHull(name, DXFAxisOrder::InterchangeNone);
}
platform::Path DXF::MakeDXF_File(const std::string& name) { return InterchangeYZ(name); }

platform::Path DXF::MakeDXF_OnlyUW() {
    const platform::Path folder = DXFFolder();
    const std::string stamp = GeneralMethods::sAlphaDateTime(4);
    const std::string base = stamp + "_dxfFileUW_";
    // The name carries no design: every such file is this writer's own kind.
    const platform::FileNames::StampedShape shape{{{stamp, "_dxfFileUW_"}}, ".dxf"};
    return writeFile([&] { return FreeName(folder, base); }, DXFAxisOrder::InterchangeNone, true, shape,
                     "Data(DXF format) on this design saved in the folder StrakeonDXF.");
}
