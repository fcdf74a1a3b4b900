#pragma once
// The grid text files ("StrakeonGrids": X-Y pairs, Y-in-X columns, X Y Z rows)
// and the print files ("StrakeonPrint": cross-sections, bow and stern profiles,
// and the older cross-section file) of the chosen sections. The output window
// fills OutputOptions from its controls and calls one entry function per
// button; each writes one file through the temporary-file writer, never
// replaces an earlier file (a taken name gets "-2", "-3", ...), and tells the
// person through the services either where the file went or why it could not
// be written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/StampedShape.h"

class Kayak;
class CrossSection;

namespace OutputFiles {

inline constexpr const char* kGridFolder = "StrakeonGrids";
inline constexpr const char* kPrintFolder = "StrakeonPrint";

enum class GridType { XY_Pair, Y_XColumn, XYZ };

struct OutputOptions {
    std::string delimiter = "\t";  // "\t" or ","
    // The start, end and interval fields, whole centimetres.
    int32_t startCm = 0;
    int32_t endCm = 1;
    int32_t intervalCm = 5;
    std::string intervalText = "5";  // the interval field as it shows
    // The chosen sections, mm from the bow, increasing whole centimetres.
    std::vector<int32_t> positions;
    GridType gridType = GridType::XY_Pair;
    int32_t gridStep = 10;  // mm, 1 to 20
    bool gridSkin = false;
    int32_t gridSkinMm = 1;
    int32_t scale = 10;  // 1 to 10
    bool paperSkin = false;
    int32_t paperSkinMm = 1;
    bool bow = false;
    bool stern = false;
    int32_t profileLengthCm = 30;
};

// ---- entry points, one per button; the path written, or none after a failure message ----
std::optional<platform::Path> CreateGridFile(Kayak& design, const OutputOptions& options);
std::optional<platform::Path> PrintSectionsFile(Kayak& design, const OutputOptions& options);
std::optional<platform::Path> PrintProfileFile(Kayak& design, const OutputOptions& options);
// The older cross-section print file: millimetres, always with the inner point.
std::optional<platform::Path> PrintSectionsFileOlder(Kayak& design, const OutputOptions& options);

// ---- pieces, for the entry points and their tests ----
// Stamp form 3 (grids) or 5 (prints), the cleaned name (each path separator
// made "_") cut to `nameChars` characters, "_", the tag.
std::string BaseName(const std::string& designName, int32_t stampForm, size_t nameChars, const std::string& tag);
// The names BaseName gives the file at every time, for the sweep of what killed
// writes of them left.
platform::FileNames::StampedShape BaseShape(const std::string& designName, int32_t stampForm, size_t nameChars,
                                            const std::string& tag);

// Positions in whole centimetres of the X-Y pair file, from start, end and interval.
std::vector<int32_t> PairPositionsCm(int32_t startCm, int32_t endCm, int32_t intervalCm);

struct Scale {
    const char* label;
    double factor;
};
// A length with two decimals as the masks "0.00" and "-0.00" write it (the
// same text for both: a minus sign only on a value that does not round to zero).
std::string TwoDecimals(double value);

// Scale choice 1 to 10; anything else is taken as life size.
Scale ScaleOf(int32_t choice);

std::vector<std::string> PairEndRows(const Kayak& design, int32_t positionMm, const std::string& delimiter);
std::vector<std::string> PairRows(const Kayak& design, int32_t positionMm, const std::string& block,
                                  const OutputOptions& options, std::optional<int32_t> skin);
std::string ColumnRow(const Kayak& design, int32_t positionMm, const std::string& label, const OutputOptions& options,
                      std::optional<int32_t> skin);

std::vector<std::string> PairFileLines(Kayak& design, const OutputOptions& options, const std::string& fileName);
std::vector<std::string> ColumnFileLines(Kayak& design, const OutputOptions& options, const std::string& fileName);
std::vector<std::string> XyzFileLines(Kayak& design, const OutputOptions& options);
std::vector<std::string> PrintSectionsLines(Kayak& design, const OutputOptions& options);
// The print files' whole text, each line ended by "\n", as the files hold it.
std::string PrintSectionsText(Kayak& design, const OutputOptions& options);
std::string PrintSectionsOlderText(Kayak& design, const OutputOptions& options);
std::vector<std::string> PrintSectionsOlderLines(Kayak& design, const OutputOptions& options);
std::vector<std::string> ProfileLines(Kayak& design, const OutputOptions& options, const std::string& fileName);

// One half outline, keel (or deck centre) to seam, sampled every 4 mm along the
// steeper direction; with `skin` the inner point of each outline point.
struct OutlineRow {
    double x, y, ix, iy;
};
std::vector<OutlineRow> HullWalk(const CrossSection& section, double skin);
std::vector<OutlineRow> DeckWalk(const CrossSection& section, double skin);

inline constexpr const char* kNotWritten = "The file could not be written: ";

}  // namespace OutputFiles
