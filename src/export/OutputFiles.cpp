/*
 * Turns a kayak design into text files in two folders: grid files of outline coordinates, and
 * print files of section outlines or end profiles. Each create function pairs a name from
 * BaseShape with a text builder and passes both to writeOutput, which makes the folder, runs the
 * builder, shows a message and turns an exception into an empty result. Builders find sections
 * through sectionAt and work in millimetres, converting or scaling as the numbers become text.
 * Grid builders sample heights at fixed width steps, while the section print files come from
 * walkOutline, which steps along the curve itself.
 */
#include "export/OutputFiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <stdexcept>

#include "export/SkinPolygon.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/FileNames.h"
#include "platform/FixedDigits.h"
#include "platform/FolderMaking.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace OutputFiles {
namespace {

using GeneralMethods::sMm2Cm;
using platform::Format;
using platform::Str;

// Line break inside message texts; the print texts built further down end their lines with '\n'
// instead.
constexpr const char* kCR = "\r";

// The list is indexed by whole centimetres from the bow, so 1234 mm gives station 123. The
// reference points into the design's own list and holds only as long as that list is not changed.
const CrossSection& sectionAt(const Kayak& design, int32_t positionMm) {
    const int32_t station = positionMm / 10;
    const std::vector<CrossSection>& all = design.XG->axXS;
    // The sign is tested on the millimetres because -5 / 10 is 0 and would otherwise pass as
    // station 0. writeOutput has the handler that turns this exception into a message.
    if (positionMm < 0 || station >= static_cast<int32_t>(all.size()))
        throw std::out_of_range("no cross-section at " + Str(positionMm) + " mm");
    return all[static_cast<size_t>(station)];
}

// Centimetre texts appended to a line, as sMm2Cm writes them.
void appendCm(std::string& line, const std::string& d, double mm, int32_t decimals) {
    // The delimiter goes first, so the line must already hold its first field. With one decimal,
    // 125 mm is added as 12.5.
    line += d;
    platform::AppendFixed(line, mm / 10.0, decimals, false);
}

// The fields of a grid line after its first, each after the delimiter. The
// numbers (centimetre texts of millimetres, as sMm2Cm writes them) go straight
// into a buffer that is added to the line in chunks; a number only the
// general formatter writes, or a delimiter longer than the room made for it,
// goes to the line itself.
class GridLine {
public:
    // Line and delimiter are both held by reference, so they must outlive the writer; a temporary
    // must not be passed as the delimiter.
    GridLine(std::string& line, const std::string& d) : line_(line), d_(d), fits_(d.size() <= kDelimiterRoom) {}
    // The last chunk reaches the line here. Callers end the writer's scope before they move or
    // return the line, or the buffered numbers would be missing from it.
    ~GridLine() { flush(); }
    // A copy would hold the same buffered numbers and add them to the same line a second time.
    GridLine(const GridLine&) = delete;
    GridLine& operator=(const GridLine&) = delete;

    // Buffered numbers are flushed first, since this text goes straight to the line and would
    // otherwise land ahead of numbers written before it.
    void Text(std::string_view text) {
        flush();
        line_ += d_;
        line_ += text;
    }

    // Takes millimetres and writes a delimiter and the centimetre text. The number of decimals is
    // a template argument, so each column kind gets its own instance.
    template <int32_t Decimals>
    [[gnu::always_inline]] void Cm(double mm) {
        const double cm = mm / 10.0;
        if (fits_) {
            // Room for the longest delimiter and number together is tested before either is
            // written, so the writes below need no further checks.
            if (at_ + kNumberRoom > buf_ + sizeof buf_) flush();
            // Locals: a store through a char pointer could be to any member.
            char* const at = at_;
            const size_t size = d_.size();
            if (size == 1)
                *at = d_[0];
            else
                std::memcpy(at, d_.data(), size);
            // at_ moves on only once the whole number stands in the buffer. When the digits cannot
            // be written, the delimiter already copied lies beyond at_ and is dropped, and the
            // path below writes both again.
            if (char* end = platform::WriteFixedDigits<Decimals>(at + size, cm, false)) {
                at_ = end;
                return;
            }
        }
        // Earlier numbers must reach the line before this one is appended to it directly, or the
        // fields would change places.
        flush();
        line_ += d_;
        platform::AppendFixed(line_, cm, Decimals, false);
    }

private:
    static constexpr size_t kDelimiterRoom = 8;
    // One field's share of the buffer: the longest delimiter that takes the fast path and the
    // longest number WriteFixedDigits writes.
    static constexpr size_t kNumberRoom = kDelimiterRoom + platform::kFixedRoom;
    void flush() {
        line_.append(buf_, static_cast<size_t>(at_ - buf_));
        at_ = buf_;
    }
    std::string& line_;
    const std::string& d_;
    // Settled once for the writer's life. With a delimiter longer than the room, each number takes
    // the slower path and the buffer stays empty.
    const bool fits_;
    char buf_[64 * kNumberRoom];
    char* at_ = buf_;
};

// The outline functions' answer where there is no point. Every point of a
// hull is finite and lies above that answer's window, and two comparisons
// show it; the full test is for the rest.
inline bool noPoint(double v) {
    // NaN fails the first comparison and positive infinity the second, so both fall through to the
    // full test.
    if (v > -99998.5 && v <= std::numeric_limits<double>::max()) return false;
    // The window reaches half a unit to either side of -99999, so a marker that has picked up a
    // small rounding error is still recognised.
    return !std::isfinite(v) || std::fabs(v + 99999.0) < 0.5;
}

// The delimiter goes between fields and not after the last. Empty fields keep theirs, which holds
// the columns of the row pairs in line.
std::string join(const std::vector<std::string>& fields, const std::string& d) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += d;
        line += fields[i];
    }
    return line;
}

const std::vector<std::string>& headerExplanations() {
    static const std::vector<std::string> lines = {
        "All values expressed in metric units (cm)",
        "Positions are expressed as distances from the bow of the boat",
        "Heights are expressed as distances from the waterline",
        "Heights expressed as negative numbers represent distances below the waterline",
        "Y Values are the heights",
        "X Values are the widths",
        "Z Values are the positions from the bow, zero is the bow",
    };
    return lines;
}

// Another delimiter gives an empty text, so the heading keeps the same number of lines.
std::string delimiterLine(const std::string& d) {
    if (d == "\t") return "TAB Delimited File";
    if (d == ",") return "COMMA Delimited File";
    return "";
}

// `reference` names the left-hand columns that a skin leaves alone: the row builders take draft,
// heights and half-widths straight from the section even when the grid values come from the inner
// polygon.
std::vector<std::string> skinLines(int32_t skin, const std::string& reference) {
    return {"** A SKIN thickness has been specified: " + Str(skin) + " mm **",
            "** Therefore the values represent a surface that is " + Str(skin) + " mm deep to the outside design surface ** ",
            "** The reference values on the left (" + reference + ") still refer to the outer surface of the design ** "};
}

// The opening both grid files share: their kind and title, the file's name and
// delimiter, when and of what design it was made, what its values mean and how
// they are laid out, and the skin where one is given.
std::vector<std::string> gridHeading(const Kayak& design, const OutputOptions& o, const std::string& fileName,
                                     const std::string& kind, const char* title, const char* layout,
                                     const char* skinReference) {
    // Six lines stand here, then seven explanations and the layout, so 14 lines without a skin and
    // 17 with one. What follows the heading therefore does not start at a fixed line.
    std::vector<std::string> l = {kind + ": COMPLETE VALUES AT POSITION",
                                  kind + ": " + title,
                                  "File Name: " + fileName,
                                  delimiterLine(o.delimiter),
                                  "Created: " + GeneralMethods::sNowMoDyYrHrMn(),
                                  "KayakName: " + design.sName};
    for (const std::string& s : headerExplanations()) l.push_back(s);
    l.push_back(layout);
    if (o.gridSkin)
        for (std::string& s : skinLines(o.gridSkinMm, skinReference)) l.push_back(std::move(s));
    return l;
}

// A block other than the two gives an empty polygon instead of an error.
std::vector<SkinPolygon::Point> polygonFor(const CrossSection& xs, const std::string& block, int32_t skin) {
    if (block == "DECK") return SkinPolygon::Deck(xs, skin);
    if (block == "HULL") return SkinPolygon::Hull(xs, skin);
    return {};
}

// One file: the folder made when missing, a name not taken yet, the text
// written through the temporary file, then one message either way.
std::optional<platform::Path> writeOutput(const char* folderName, const platform::FileNames::StampedShape& shape,
                                          const std::function<void(platform::TextOutput&, const std::string&)>& write,
                                          const std::function<std::string(const std::string&)>& message) {
    // The stamp and body of the first form make the name, so the shape must hold at least one
    // form.
    const std::string base = shape.forms.front().stamp + shape.forms.front().body;
    // Shared by the steps below: the naming callback sets it, and the writing callback, the
    // failure text and the result read it. It is empty until a name has been chosen, and the
    // failure text then falls back on the folder and the base name.
    platform::Path file;
    bool writerTold = false;
    try {
        const platform::Path folder = platform::Files::BesideApplication(folderName);
        // Make answers with the reason as text, empty when the folder is there. On failure the
        // function leaves before a name is chosen or a file begun.
        if (const std::string why = platform::FolderMaking::Make(folder); !why.empty()) {
            platform::ShowMessage(kNotWritten + (folder / base).string() + kCR + kCR + "The folder " +
                                  folder.string() + " could not be made." + kCR + kCR + why);
            return std::nullopt;
        }
        // A name another copy of the program takes meanwhile is chosen again.
        platform::FileNames::WriteNew(
            [&] { return file = platform::FileNames::Untaken(folder, base); },
            [&](platform::TextOutput& out) { write(out, file.filename().string()); }, shape, &writerTold);
    } catch (const std::exception& e) {
        // The temporary file goes with the output; an earlier file stays as it was.
        platform::ShowMessage(kNotWritten + (file.empty() ? std::string(folderName) + "/" + base : file.string()) +
                              kCR + kCR + e.what());
        return std::nullopt;
    }
    // Where the writer has told where the file is, or that it could not
    // confirm it, that stands alone.
    if (!writerTold) platform::ShowMessage(message(file.string()));
    return file;
}

// A file of lines, each given the file's own name to head it if it wants.
std::optional<platform::Path> writeFile(const char* folderName, const platform::FileNames::StampedShape& shape,
                                        const std::function<std::vector<std::string>(const std::string&)>& lines,
                                        const std::function<std::string(const std::string&)>& message) {
    // The builder runs inside the write callback because the heading may need the file's final
    // name, which is not known earlier. An exception from the builder thus arises within
    // writeOutput's try block.
    return writeOutput(
        folderName, shape,
        [&](platform::TextOutput& out, const std::string& name) {
            for (const std::string& line : lines(name)) out.WriteLine(line);
        },
        message);
}

// A file whose text is built whole, every line already ended.
std::optional<platform::Path> writeTextFile(const char* folderName, const platform::FileNames::StampedShape& shape,
                                            const std::function<std::string()>& text,
                                            const std::function<std::string(const std::string&)>& message) {
    // The text is built inside the callback too, so a position with no section is reported as a
    // failed file and does not escape to the caller.
    return writeOutput(
        folderName, shape, [&](platform::TextOutput& out, const std::string&) { out.Write(text()); }, message);
}

// Needs a text whose last line is ended by '\n', as appendLine and appendRows leave it: `start`
// then lands on the text's size and the loop stops. The line ends are not kept, and an empty text
// gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

std::string gridMessage(const std::string& file) {
    return std::string("Data on this kayak saved as a text file ") + kCR + kCR + file + kCR + kCR +
           "in the folder StrakeonGrids. This file may be examined with programs such as Excel or Word.";
}

// A single section is named by its position in centimetres; a position of 1230 mm is shown as 123.
std::string sectionsMessage(const OutputOptions& o, const std::string& file) {
    if (o.positions.size() == 1)
        return "Data on the cross-section at position " + Str(o.positions[0] / 10) + " saved as a text file " + kCR +
               kCR + file + kCR + kCR + "this file can be used by StrakeonPrint to print out a paper cross-section.";
    return std::string("Data on these cross-sections saved as a text file ") + kCR + kCR + file + kCR + kCR +
           "this file can be used by StrakeonPrint to print out paper cross-sections.";
}

// Profile length in whole centimetres, never longer than the hull.
int32_t profileCm(const Kayak& design, const OutputOptions& o) {
    // The hull's length is cut to whole centimetres, so asking for 30 cm on a hull of 255 mm gives
    // 25. The lower bound turns a negative request into 0.
    return std::max(0, std::min(o.profileLengthCm, design.iLen / 10));
}

// Position, deck height and keel height at `p` mm from the bow, in centimetres. The draft is a
// depth, so its sign is turned to give a height measured from the waterline.
std::string profileRow(Kayak& design, int32_t p) {
    return Format(p * 0.1, "0.00") + "\t" + Format(design.SV->rDeckHeightAtPoint(p) * 0.1, "-0.00") + "\t" +
           Format(-design.SV->rDraftAtPoint(p) * 0.1, "-0.00");
}

// The rows replace those of `rows`, whose room is kept from one section to the
// next. One instance for each outline, so that a row asks no more which.
template <bool deck>
void walkOutline(const CrossSection& xs, double t, std::vector<OutlineRow>& rows) {
    // Walks half an outline from the centre line to the seam, the deck downwards and the hull
    // upwards. Each step is 4 mm, along the width where the curve is flat and along the height
    // where it is steep; width steps alone would leave large gaps on an upright side. Each row
    // pairs an outer point with the point `t` mm inside it.
    const double W = xs.rSeamHalfWth;
    const double H = xs.rSeamHt;
    auto Y = [&](double x) { return deck ? xs.rChosenDeckY_X(static_cast<double>(x)) : xs.rChosenSideHullY_X(static_cast<double>(x)); };
    auto X = [&](double y) { return deck ? xs.rChosenDeckX_Y(y) : xs.rChosenSideHullX_Y(y); };
    // The inner point is set off from the chord between the last good outline point (rx, ry) and
    // the present one. Deck and hull need different functions because the inside lies below the
    // one and above the other.
    auto innerOf = [&](double x, double y, double rx, double ry, double& ix, double& iy) __attribute__((always_inline)) {
        if (deck)
            MathMethods::PtDistH_FromMidline2PtsLowY(x, y, rx, ry, t, ix, iy);
        else
            MathMethods::PtDistH_FromMidline2PtsHighY(x, y, rx, ry, t, ix, iy);
    };
    // Compares the height gained or lost since the last good point with the width gained. A rise
    // of 1 mm over 4 mm of width steps along x, a rise of 6 over 4 along y, and equal amounts step
    // along y.
    auto alongX = [&](double x, double y, double rx, double ry) {
        return deck ? (ry - y) < (x - rx) : (y - ry) < (x - rx);
    };
    // Clearing keeps the capacity, so one vector can serve a whole run of sections without a new
    // allocation for each.
    rows.clear();
    // A point the outline has not (or whose chord is a single point) is left
    // out: scaled, it would be a stroke far off the paper.
    auto record = [&](double x, double y, double ix, double iy) __attribute__((always_inline)) {
        if (noPoint(x) || noPoint(y) || noPoint(ix) || noPoint(iy)) return;
        // With a thick skin the offset can cross the centre line or the seam's height. Both are
        // held at the limit, so the inner outline neither overlaps its mirror image nor runs past
        // the seam.
        if (ix < 0) ix = 0;
        if (deck ? iy < H : iy > H) iy = H;
        rows.push_back({x, y, ix, iy});
    };

    double rx = 0.0, ry = 0.0, x = 0.0, y = 0.0;
    if (deck) {
        // The centre point has no chord yet, so its inner point is set straight down by `t`, at
        // most to the seam. With the deck at 120, the seam at 100 and a skin of 30, it is 100 and
        // not 90.
        record(0.0, xs.rDeckHt, 0.0, MathMethods::rBiggerOfTwo(xs.rDeckHt - t, H));
        rx = 0.0;
        ry = xs.rDeckHt;
        x = 1.0;
    } else {
        record(0.0, -xs.rDraft, 0.0, MathMethods::rSmallerOfTwo(-xs.rDraft + t, H));
        rx = 0.0;
        ry = -xs.rDraft;
        // A flat keel gets its outer edge as a point of its own, at the same depth as the centre.
        // The walk then goes on from that edge, so the flat stretch costs two rows and the corner
        // is kept.
        if (xs.rMinHalfKeel > 0) {
            double ix, iy;
            innerOf(xs.rMinHalfKeel, -xs.rDraft, rx, ry, ix, iy);
            record(xs.rMinHalfKeel, -xs.rDraft, ix, iy);
            rx = xs.rMinHalfKeel;
        }
        // The first point lies 1 mm out from the start, which gives the first chord a direction
        // before any 4 mm step is chosen.
        x = rx + 1.0;
    }
    y = Y(x);
    bool byX = alongX(x, y, rx, ry);
    double ix, iy;
    innerOf(x, y, rx, ry, ix, iy);

    // An odd outline must not hold the window: a few times the girth in steps.
    const double girth = std::fabs(W) + std::fabs(H - (deck ? xs.rDeckHt : -xs.rDraft));
    // The width plus the height bounds the length walked, and the cap allows three times the steps
    // that needs, plus 100: a girth of 400 mm takes about 100 steps and is allowed 400. A girth
    // that is not finite gets 100.
    const double cap = std::isfinite(girth) ? std::min(3.0 * girth / 4.0 + 100.0, 1.0e6) : 100.0;
    // A step of 4 mm goes at least 4 mm along the width or the height.
    if (std::isfinite(girth)) rows.reserve(static_cast<size_t>(std::min(girth / 4.0, 1.0e4)) + 8);
    for (int32_t steps = 0; steps < cap; ++steps) {
        // The point is recorded before the next step is taken, so a step that reaches or passes
        // the seam leaves the loop unrecorded and the seam row below closes the outline once.
        record(x, y, ix, iy);
        if (byX) {
            x += 4.0;
            y = Y(x);
            // Written as a negated comparison so that a NaN also ends the walk.
            if (!(x < W)) break;
        } else {
            y += deck ? -4.0 : 4.0;
            x = X(y);
            if (deck ? !(y > H) : !(y < H)) break;
        }
        byX = alongX(x, y, rx, ry);
        innerOf(x, y, rx, ry, ix, iy);
        // After a missing point the reference stays at the last good one, so the next chord
        // bridges the gap and does not start from a marker value.
        if (!noPoint(x) && !noPoint(y)) {
            rx = x;
            ry = y;
        }
    }
    // The seam is added from the section's own figures, since a 4 mm step seldom lands on it. Its
    // inner point stays at the seam's height, `t` mm towards the centre line but not across it.
    record(W, H, MathMethods::rBiggerOfTwo(W - t, 0.0), H);
}

void walk(const CrossSection& xs, double t, bool deck, std::vector<OutlineRow>& rows) {
    if (deck)
        walkOutline<true>(xs, t, rows);
    else
        walkOutline<false>(xs, t, rows);
}

}  // namespace

// Makes the same AppendFixed call as the slower path of appendRows, so both give the same text for
// a number.
std::string TwoDecimals(double v) {
    std::string text;
    platform::AppendFixed(text, v, 2, true);
    return text;
}

namespace {

// One row's numbers written at `at`, tab between and a line end after; nullptr
// (the row left half written) when a number needs the general formatter.
template <int32_t Values>
char* writeRow(char* at, const OutlineRow& r, double f) {
    // The factor is applied here, at the last moment, so the rows themselves stay in unscaled
    // millimetres.
    at = platform::WriteFixedDigits<2>(at, r.x * f, true);
    if (!at) return nullptr;
    *at++ = '\t';
    at = platform::WriteFixedDigits<2>(at, r.y * f, true);
    if (!at) return nullptr;
    if constexpr (Values == 4) {
        *at++ = '\t';
        at = platform::WriteFixedDigits<2>(at, r.ix * f, true);
        if (!at) return nullptr;
        *at++ = '\t';
        at = platform::WriteFixedDigits<2>(at, r.iy * f, true);
        if (!at) return nullptr;
    }
    *at++ = '\n';
    return at;
}

// The rows of one outline as lines of the print file's text. The digits go
// straight into a chunk of rows that is added to the text whole; a row with a
// number too large for that is written through AppendFixed.
template <int32_t Values>
void appendRows(std::string& text, const std::vector<OutlineRow>& rows, double f) {
    // Each number is followed by one tab or line end, hence the extra character for each value.
    constexpr size_t kRowRoom = Values * (platform::kFixedRoom + 1);
    char chunk[64 * 4 * (platform::kFixedRoom + 1)];
    char* at = chunk;
    auto flush = [&] {
        text.append(chunk, static_cast<size_t>(at - chunk));
        at = chunk;
    };
    for (const OutlineRow& r : rows) {
        // Room for a whole row is tested beforehand, because writeRow itself checks no bounds.
        if (at + kRowRoom > chunk + sizeof chunk) flush();
        // On failure `at` has not moved, so the half-written row is left behind in the chunk and
        // is not added to the text.
        if (char* end = writeRow<Values>(at, r, f)) {
            at = end;
            continue;
        }
        // The rows before this one must reach the text first, or the order along the outline would
        // be broken.
        flush();
        const double v[4] = {r.x * f, r.y * f, r.ix * f, r.iy * f};
        for (int32_t k = 0; k < Values; ++k) {
            if (k) text += '\t';
            platform::AppendFixed(text, v[k], 2, true);
        }
        text += '\n';
    }
    flush();
}

// The count comes from the finished rows, so points left out by the walk are not counted. Four
// values give outer and inner points, other numbers the outer points alone.
void appendBlockText(std::string& text, const std::vector<OutlineRow>& rows, double f, int32_t values, bool count) {
    if (count) {
        text += Str(static_cast<int32_t>(rows.size()));
        text += '\n';
    }
    if (values == 4)
        appendRows<4>(text, rows, f);
    else
        appendRows<2>(text, rows, f);
}

void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

// Room for the rows of every section, so the list is not copied as it grows.
size_t expectedLines(const Kayak& design, const OutputOptions& o) {
    // Serves only to reserve memory: a low estimate costs a reallocation and changes nothing in
    // the output.
    double girths = 0;
    for (int32_t p : o.positions) {
        const int32_t station = p / 10;
        // Positions with no section are passed over here; the error for them comes from sectionAt
        // when the text is built.
        if (p < 0 || station >= static_cast<int32_t>(design.XG->axXS.size())) continue;
        const CrossSection& xs = design.XG->axXS[static_cast<size_t>(station)];
        const double g = std::fabs(xs.rSeamHalfWth) * 2 + std::fabs(xs.rDeckHt - xs.rSeamHt) + std::fabs(xs.rSeamHt + xs.rDraft);
        // A girth that is not finite would make the later conversion to an integer undefined, and
        // the bound keeps one odd section from asking for a vast reservation.
        if (std::isfinite(g)) girths += std::min(g, 1.0e5);
    }
    // The fixed part covers heading, captions and counts; the rest is one row for each 4 mm of
    // outline. Half-width 300, deck 100 above the seam and keel 300 below it give 1000 mm, so 250
    // rows.
    return 16 + 9 * o.positions.size() + static_cast<size_t>(girths / 4.0);
}

// The station list, then each station's hull and deck outlines; the newer print file heads each
// outline with a caption and its point count, the older one gives the rows alone.
void appendStations(std::string& text, const Kayak& design, const OutputOptions& o, double factor, int32_t values,
                    bool counted) {
    // The walk works out inner points in any case; when two values are asked for, they are simply
    // not written.
    const double t = o.paperSkinMm;
    for (int32_t p : o.positions) appendLine(text, Str(p / 10));
    std::vector<OutlineRow> rows;
    for (int32_t p : o.positions) {
        const CrossSection& xs = sectionAt(design, p);
        const std::string cm = Str(p / 10);
        appendLine(text, "POINT" + cm);
        appendLine(text, "HULL" + cm);
        if (counted) appendLine(text, "Points on circumference");
        // One memo for both outlines of the station.
        const CrossSection::ShapeMemo memo(xs);
        walk(xs, t, false, rows);
        appendBlockText(text, rows, factor, values, counted);
        appendLine(text, "DECK" + cm);
        if (counted) appendLine(text, "Points on circumference");
        walk(xs, t, true, rows);
        appendBlockText(text, rows, factor, values, counted);
    }
}

}  // namespace

platform::FileNames::StampedShape BaseShape(const std::string& designName, int32_t stampForm, size_t nameChars,
                                            const std::string& tag) {
    namespace names = platform::FileNames;
    // A separator becomes "_", so the name keeps its length and the file its folder.
    const std::string name =
        names::FirstCharacters(names::CleanPart(designName, names::kPartMax, names::Separators::Underscore), nameChars);
    // The tag ends the body: a "-N" after it is always the writer's own.
    return {{{GeneralMethods::sAlphaDateTime(stampForm), name + "_" + tag}}};
}

std::string BaseName(const std::string& designName, int32_t stampForm, size_t nameChars, const std::string& tag) {
    // Joins the same two parts that writeOutput starts from, before Untaken picks the actual name.
    const platform::FileNames::StampedShape shape = BaseShape(designName, stampForm, nameChars, tag);
    return shape.forms.front().stamp + shape.forms.front().body;
}

// Stations in centimetres, ascending, with the end included when a step lands on it. An interval
// below 1 gives none, since the loop would not advance.
std::vector<int32_t> PairPositionsCm(int32_t startCm, int32_t endCm, int32_t intervalCm) {
    std::vector<int32_t> cm;
    if (intervalCm < 1) return cm;
    int32_t first = startCm;
    // The bow itself has no width and is covered by PairEndRows, so a start of 0 moves to the
    // first interval: 0 to 100 by 30 gives 30, 60, 90. If the end comes before that, station 1
    // stands in: 0 to 20 by 30 gives 1.
    if (startCm == 0) first = endCm < intervalCm ? 1 : intervalCm;
    // The counter is 64 bits wide so that adding the interval near the largest 32-bit end cannot
    // overflow.
    for (int64_t p = first; p <= endCm; p += intervalCm) cm.push_back(static_cast<int32_t>(p));
    return cm;
}

Scale ScaleOf(int32_t choice) {
    static const Scale table[] = {{"1/16 size", 0.0625}, {"1/10 size", 0.1},      {"1/8 size", 0.125},
                                  {"1/6 size", 1.0 / 6.0}, {"1/5 size", 0.2},     {"1/4 size", 0.25},
                                  {"1/2 size", 0.5},       {"2/3 size", 2.0 / 3.0}, {"3/4 size", 0.75},
                                  {"Lifesize", 1.0}};
    // A choice outside 1 to 10 is taken as life size, the table's last entry.
    if (choice < 1 || choice > 10) return table[9];
    return table[choice - 1];
}

// At the two tips the section shrinks to a point, so its pair of lines has width 0 and the seam's
// height for deck and seam alike. A position that is neither the bow nor the full length gives no
// rows.
std::vector<std::string> PairEndRows(const Kayak& design, int32_t positionMm, const std::string& d) {
    if (positionMm != 0 && positionMm != design.iLen) return {};
    const std::string h = sMm2Cm(positionMm == 0 ? design.SV->iSeamHtBow : design.SV->iSeamHtStern, 2);
    return {join({"DECK", sMm2Cm(positionMm, 0), h, h, "0", "Seam Width", "0", "X (Width)", "0"}, d),
            join({"", "", "", "", "", "Seam Height", h, "Y (Height)", h}, d)};
}

std::vector<std::string> PairRows(const Kayak& design, int32_t positionMm, const std::string& block,
                                  const OutputOptions& o, std::optional<int32_t> skin) {
    const std::string& d = o.delimiter;
    std::vector<std::string> lines;
    // Applies when a caller asks for position 0 itself. In PairFileLines a start of 0 does not
    // lead here, as PairPositionsCm moves it on and the file adds the bow rows itself.
    if (block == "DECK" && positionMm == 0) lines = PairEndRows(design, 0, d);
    const CrossSection& xs = sectionAt(design, positionMm);
    // A step of at least 1 keeps the loops over the width from standing still.
    const int32_t g = std::max(1, o.gridStep);
    // The skin narrows the usable width. With a half-width of 300.4 mm and a step of 50, the
    // columns run from 0 to 300, seven of them; a skin of 5 gives 295.4 and six columns. A
    // negative limit gives none.
    const double limit = skin ? xs.rSeamHalfWth - *skin : xs.rSeamHalfWth;
    std::string xLine = block;
    {
        GridLine x(xLine, d);
        x.Cm<0>(positionMm);
        x.Cm<2>(-xs.rDraft);
        x.Cm<2>(xs.rDeckHt);
        x.Cm<2>(xs.rWatHalfWth);
        x.Text("Seam Width");
        x.Cm<2>(xs.rSeamHalfWth);
        x.Text("X (Width)");
        for (int64_t v = 0; v <= limit; v += g) x.Cm<1>(static_cast<double>(v));
    }
    // Moved after the writer's scope has closed, when its last numbers are in the line.
    lines.push_back(std::move(xLine));
    std::string yLine;
    {
        GridLine y(yLine, d);
        // The first field is the empty start of the line; with these four blanks, Seam Height
        // stands under Seam Width and each Y value under its X.
        for (int i = 0; i < 4; ++i) y.Text("");
        y.Text("Seam Height");
        y.Cm<2>(xs.rSeamHt);
        y.Text("Y (Height)");
        const CrossSection::ShapeMemo memo(xs);
        if (skin) {
            const auto polygon = polygonFor(xs, block, *skin);
            // Uses the same step and limit as the X line above, which the heights have to match
            // column by column.
            SkinPolygon::ForEachHeight(polygon, g, limit, [&](double h) { y.Cm<2>(h); });
        } else if (block == "DECK" || block == "HULL") {
            for (int64_t x = 0; x <= limit; x += g)
                y.Cm<2>(block == "DECK" ? xs.rChosenDeckY_X(static_cast<double>(x))
                                        : xs.rChosenSideHullY_X(static_cast<double>(x)));
        }
    }
    lines.push_back(std::move(yLine));
    // The stern rows follow the last section's pair, mirroring the bow rows that come before the
    // first. The hull block gets neither.
    if (block == "DECK" && positionMm == design.iLen)
        for (std::string& l : PairEndRows(design, positionMm, d)) lines.push_back(std::move(l));
    return lines;
}

// One station as a single row: five reference fields, then the heights at 0, g, 2g and so on in
// millimetres of half-breadth. A narrow station ends sooner than the heading's columns.
std::string ColumnRow(const Kayak& design, int32_t positionMm, const std::string& label, const OutputOptions& o,
                      std::optional<int32_t> skin) {
    const std::string& d = o.delimiter;
    const CrossSection& xs = sectionAt(design, positionMm);
    const int32_t g = std::max(1, o.gridStep);
    const double limit = skin ? xs.rSeamHalfWth - *skin : xs.rSeamHalfWth;
    // The closing delimiter and the one GridLine puts before its first number leave an empty field
    // between them. That field stands under "Width(X)->", so the first height falls under the
    // heading's 0 column.
    std::string row = label + d + sMm2Cm(positionMm, 0) + d + sMm2Cm(xs.rWatHalfWth, 2) + d +
                      sMm2Cm(xs.rSeamHalfWth, 2) + d + sMm2Cm(xs.rSeamHt, 2) + d;
    if (label != "DECK" && label != "HULL") return row;
    const CrossSection::ShapeMemo memo(xs);
    {
        // Closed before the row is returned: the last chunk goes in as the writer ends.
        GridLine line(row, d);
        if (skin) {
            SkinPolygon::ForEachHeight(polygonFor(xs, label, *skin), g, limit, [&](double y) { line.Cm<2>(y); });
        } else {
            for (int64_t x = 0; x <= limit; x += g)
                line.Cm<2>(label == "DECK" ? xs.rChosenDeckY_X(static_cast<double>(x))
                                           : xs.rChosenSideHullY_X(static_cast<double>(x)));
        }
    }
    return row;
}

std::vector<std::string> PairFileLines(Kayak& design, const OutputOptions& o, const std::string& fileName) {
    const std::string& d = o.delimiter;
    std::vector<std::string> l =
        gridHeading(design, o, fileName, "DEFA", "DEFAult Output",
                    "Each pair of lines in the spreadsheet numerically describes a cross-section of the kayak by "
                    "providing a grid of X and Y values",
                    "Depth, Midline Height etc");
    const std::string heading =
        join({"DECK/HULL", "Position(Z)", "Depth", "Midline Height", "1/2 Waterline Width", "", "", ""}, d);
    // This file works out its stations from start, end and interval in centimetres, hence the
    // factor of 10 below; the column and XYZ files take o.positions, which are in millimetres.
    const std::vector<int32_t> positions = PairPositionsCm(o.startCm, o.endCm, o.intervalCm);
    const std::optional<int32_t> skin = o.gridSkin ? std::optional<int32_t>(o.gridSkinMm) : std::nullopt;
    for (const char* s : {"", "", "DECK VALUES -- hull values are further down", "", ""}) l.push_back(s);
    l.push_back(heading);
    // The bow's rows go in once, ahead of the deck pairs, because the station list leaves position
    // 0 out when the start is 0.
    if (o.startCm == 0)
        for (std::string& s : PairEndRows(design, 0, d)) l.push_back(std::move(s));
    for (int32_t p : positions)
        for (std::string& s : PairRows(design, p * 10, "DECK", o, skin)) l.push_back(std::move(s));
    for (const char* s : {"", "", "HULL VALUES -- deck values are above", "", ""}) l.push_back(s);
    l.push_back(heading);
    for (int32_t p : positions)
        for (std::string& s : PairRows(design, p * 10, "HULL", o, skin)) l.push_back(std::move(s));
    return l;
}

std::vector<std::string> ColumnFileLines(Kayak& design, const OutputOptions& o, const std::string& fileName) {
    const std::string& d = o.delimiter;
    const int32_t g = std::max(1, o.gridStep);
    // The heading must reach as far as the widest station, so it uses the design's greatest seam
    // width: 601 mm gives 300, and a step of 50 then gives seven columns.
    const int32_t half = design.BV->iMaxSeamWth / 2;
    std::vector<std::string> l =
        gridHeading(design, o, fileName, "YXcl", "YX Columns",
                    "There are columns of Y values at given X values. The X values are at the head of the column",
                    "1/2 Waterline Width, 1/2 Seam Width");
    std::string interval;
    // Six delimiters place the caption in the seventh column, over the first X value.
    for (int i = 0; i < 6; ++i) interval += d;
    interval += "Height(Y) values at Width(X) intervals of " + sMm2Cm(g, 1) + " cm";
    std::string heading = "DECK/HULL" + d + "Position(Z)" + d + "1/2 Waterline Width" + d + "1/2 Seam Width" + d +
                          "Seam Height" + d + "Width(X)->" + d;
    for (int64_t x = 0; x <= half; x += g) heading += sMm2Cm(static_cast<double>(x), 1) + d;
    const std::optional<int32_t> skin = o.gridSkin ? std::optional<int32_t>(o.gridSkinMm) : std::nullopt;
    for (const char* s : {"", "", "COLUMNS OF Y DECK VALUES AT SPECIFIED X VALUES -- hull values are further down", ""})
        l.push_back(s);
    l.push_back(interval);
    l.push_back(heading);
    for (int32_t p : o.positions) l.push_back(ColumnRow(design, p, "DECK", o, skin));
    for (const char* s : {"", "", "", "COLUMNS OF Y HULL VALUES AT SPECIFIED X VALUES -- deck values are above", ""})
        l.push_back(s);
    l.push_back(interval);
    l.push_back(heading);
    for (int32_t p : o.positions) l.push_back(ColumnRow(design, p, "HULL", o, skin));
    l.push_back("");
    return l;
}

// One point on each line as width, height and position in centimetres, with no heading. The deck
// points of all stations come first, then the hull points station by station.
std::vector<std::string> XyzFileLines(Kayak& design, const OutputOptions& o) {
    const std::string& d = o.delimiter;
    const int32_t g = std::max(1, o.gridStep);
    std::vector<std::string> l;
    // Width takes one decimal for grid points and two for the exact edge points, which fall
    // between whole millimetres.
    auto row = [&](double x, int32_t xDecimals, double y, int32_t p) {
        std::string line;
        platform::AppendFixed(line, x / 10.0, xDecimals, false);
        appendCm(line, d, y, 2);
        appendCm(line, d, p, 0);
        l.push_back(std::move(line));
    };
    auto grid = [&](int64_t x, double y, int32_t p) { row(static_cast<double>(x), 1, y, p); };
    auto exact = [&](double x, double y, int32_t p) { row(x, 2, y, p); };
    for (int32_t p : o.positions) {
        const CrossSection& xs = sectionAt(design, p);
        const CrossSection::ShapeMemo memo(xs);
        const double s = std::floor(xs.rSeamHalfWth);
        for (int64_t x = 0; x <= s; x += g) grid(x, xs.rChosenDeckY_X(static_cast<double>(x)), p);
        // A half-width with a fraction gets a row of its own at the seam: 287.4 mm with a step of
        // 20 gives widths 0 to 280 and then 28.74 cm. Below 0.01 mm of difference no extra row is
        // written.
        if (std::fabs(xs.rSeamHalfWth - s) > 0.01) exact(xs.rSeamHalfWth, xs.rChosenSideY_X(xs.rSeamHalfWth), p);
    }
    for (int32_t p : o.positions) {
        const CrossSection& xs = sectionAt(design, p);
        const CrossSection::ShapeMemo memo(xs);
        const double w = std::floor(xs.rWatHalfWth);
        // Declared outside both loops so that the side carries on the hull's grid without a
        // repeated or skipped step. Waterline 250, seam 287 and step 20 give 0 to 240 on the hull,
        // then 260 and 280 on the side.
        int64_t x = 0;
        for (; x <= w; x += g) grid(x, xs.rHullY_X(static_cast<double>(x)), p);
        // The waterline point goes between the two loops, which keeps the widths ascending: the
        // next grid value is a whole number above the rounded-down waterline half-width. A section
        // that does not reach into the water has no such point.
        if (std::fabs(xs.rWatHalfWth - w) > 0.01 && xs.rDraft > 0) exact(xs.rWatHalfWth, xs.rHullY_X(xs.rWatHalfWth), p);
        const double s = std::floor(xs.rSeamHalfWth);
        for (; x <= s; x += g) grid(x, xs.rChosenSideY_X(static_cast<double>(x)), p);
    }
    return l;
}

// Gives the unscaled rows in millimetres, from the keel up to the seam. The memo lives for the
// whole walk, which asks the same section for many points.
std::vector<OutlineRow> HullWalk(const CrossSection& section, double skin) {
    const CrossSection::ShapeMemo memo(section);
    std::vector<OutlineRow> rows;
    walk(section, skin, false, rows);
    return rows;
}
// The deck's counterpart, running from the top of the deck down to the seam.
std::vector<OutlineRow> DeckWalk(const CrossSection& section, double skin) {
    const CrossSection::ShapeMemo memo(section);
    std::vector<OutlineRow> rows;
    walk(section, skin, true, rows);
    return rows;
}

std::string PrintSectionsText(Kayak& design, const OutputOptions& o) {
    const Scale scale = ScaleOf(o.scale);
    // Without a skin the inner points would add nothing, so the rows shrink to the outer point's
    // two numbers.
    const int32_t values = o.paperSkin ? 4 : 2;
    std::string text;
    // A row is at most four numbers of some eight characters with their tabs.
    text.reserve(expectedLines(design, o) * (values == 4 ? 36 : 18));
    // Twelve lines in a fixed order, captions mostly standing above their values. The number of
    // sections given here equals the number of station lines that appendStations writes next.
    for (const std::string& line :
         {std::string("xsSTPF - Strakeon Print File"), design.sName, GeneralMethods::sNowMoDyYrHrMn(),
          std::string(o.paperSkin ? "Skin YES" : "Skin NO"), o.paperSkin ? Str(o.paperSkinMm) : std::string("0"),
          std::string("Cross-sections"), Str(static_cast<int32_t>(o.positions.size())), std::string("Interval"),
          o.intervalText, std::string("Scale"), std::string(scale.label), Str(scale.factor)})
        appendLine(text, line);
    // The rows are already multiplied by the scale named in the heading, so a half-width of 300 mm
    // at 1/10 size is written as 30.
    appendStations(text, design, o, scale.factor, values, true);
    return text;
}

// Split from the finished text, so the list of lines cannot drift apart from what the file holds.
std::vector<std::string> PrintSectionsLines(Kayak& design, const OutputOptions& o) {
    return splitLines(PrintSectionsText(design, o));
}

std::string PrintSectionsOlderText(Kayak& design, const OutputOptions& o) {
    std::string text;
    text.reserve(expectedLines(design, o) * 36);
    for (const std::string& line :
         {std::string("STPF - Strakeon Print File"), design.sName, GeneralMethods::sNowMoDyYrHrMn(),
          std::string(o.paperSkin ? "Skin YES" : "Skin NO"), o.paperSkin ? Str(o.paperSkinMm) : std::string("0"),
          std::string("Number of cross-sections"), Str(static_cast<int32_t>(o.positions.size()))})
        appendLine(text, line);
    // This form names no scale and gives no point counts: the rows are in full-size millimetres
    // with four values each, whether or not a skin is set.
    appendStations(text, design, o, 1.0, 4, false);
    return text;
}

std::vector<std::string> PrintSectionsOlderLines(Kayak& design, const OutputOptions& o) {
    return splitLines(PrintSectionsOlderText(design, o));
}

// Heights along the ends of the hull at 5 mm spacing, the bow from its tip inwards and the stern
// towards its tip. The length has already been limited to the hull by profileCm.
std::vector<std::string> ProfileLines(Kayak& design, const OutputOptions& o, const std::string& fileName) {
    const int32_t L = profileCm(design, o);
    const int32_t lengthMm = L * 10;
    std::vector<std::string> l = {"pfSTPF - profile Strakeon Print File",
                                  fileName,
                                  design.sName,
                                  GeneralMethods::sNowMoDyYrHrMn(),
                                  "Length of Profile",
                                  Str(L) + " cm",
                                  "Number of Values",
                                  Str(lengthMm / 5 + 1),
                                  o.bow && o.stern ? "Bow & Stern" : (o.bow ? "Bow" : "Stern")};
    if (o.bow) {
        l.push_back("BOW VALUES");
        // At the tip, deck and keel meet at the seam, so the first row gives the seam's height
        // twice. It takes the place of p = 0, and the loop adds the remaining 60 rows of a 30 cm
        // profile.
        const std::string h = Format(design.SV->iSeamHtBow * 0.1, "-0.00");
        l.push_back("0.00\t" + h + "\t" + h);
        for (int32_t p = 5; p <= lengthMm; p += 5) l.push_back(profileRow(design, p));
    }
    if (o.stern) {
        l.push_back("STERN VALUES");
        const int32_t len = design.iLen;
        // Starts a profile's length before the stern, so the last row falls exactly on the hull's
        // end; positions are still measured from the bow.
        for (int32_t p = len - lengthMm; p <= len; p += 5) l.push_back(profileRow(design, p));
    }
    return l;
}

// The three kinds differ in tag and builder but share the folder, the stamp form and the message.
// A value outside the three writes nothing.
std::optional<platform::Path> CreateGridFile(Kayak& design, const OutputOptions& o) {
    switch (o.gridType) {
        case GridType::XY_Pair:
            return writeFile(kGridFolder, BaseShape(design.sName, 3, 15, "DEFA"),
                             [&](const std::string& name) { return PairFileLines(design, o, name); }, gridMessage);
        case GridType::Y_XColumn:
            return writeFile(kGridFolder, BaseShape(design.sName, 3, 15, "YXcl"),
                             [&](const std::string& name) { return ColumnFileLines(design, o, name); }, gridMessage);
        case GridType::XYZ:
            return writeFile(kGridFolder, BaseShape(design.sName, 3, 15, "XYZ"),
                             [&](const std::string&) { return XyzFileLines(design, o); }, gridMessage);
    }
    return std::nullopt;
}

std::optional<platform::Path> PrintSectionsFile(Kayak& design, const OutputOptions& o) {
    // The name is cut to 13 characters here and to 15 for the older file; as the tag is two
    // characters longer, both bodies come to at most 20: 13 + 1 + 6 and 15 + 1 + 4.
    return writeTextFile(kPrintFolder, BaseShape(design.sName, 5, 13, "xsSTPF"),
                         [&] { return PrintSectionsText(design, o); },
                     [&](const std::string& file) { return sectionsMessage(o, file); });
}

std::optional<platform::Path> PrintSectionsFileOlder(Kayak& design, const OutputOptions& o) {
    return writeTextFile(kPrintFolder, BaseShape(design.sName, 5, 15, "STPF"),
                         [&] { return PrintSectionsOlderText(design, o); },
                     [&](const std::string& file) { return sectionsMessage(o, file); });
}

// Passes the file's final name to ProfileLines, which puts it on the second line; the section
// print files do not carry their own name.
std::optional<platform::Path> PrintProfileFile(Kayak& design, const OutputOptions& o) {
    return writeFile(kPrintFolder, BaseShape(design.sName, 5, 13, "pfSTPF"),
                     [&](const std::string& name) { return ProfileLines(design, o, name); },
                     [&](const std::string& file) {
                         // The same choice as in the file's heading: with neither end set, the
                         // text speaks of the stern.
                         const std::string ends = o.bow && o.stern ? "bow and stern" : (o.bow ? "bow" : "stern");
                         return "Data on the " + ends + (o.bow && o.stern ? " profiles" : " profile") +
                                " saved as a text file " + kCR + kCR + file + kCR + kCR +
                                "this file can be used by StrakeonPrint to print out a profile for the " + ends + ".";
                     });
}

}  // namespace OutputFiles
