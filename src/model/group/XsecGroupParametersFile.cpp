// The section-parameter file: one tab-separated line of 35 values for every
// station and for the extra section, written to the desktop.
#include <exception>
#include <iterator>
#include <string>

#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/group/XsecGroup.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

constexpr double kPi = 3.141592653589793;

// How a column's value is written.
enum class Text { Whole, Real, One, Two, OneUnsigned };

// One row per column of the file, in order: header, number text and value. cm is
// the station number of a station line (iPoint * 0.1), iPoint / 10 for the extra
// section's.
struct Column {
    const char* header;
    Text text;
    double (*value)(const CrossSection& xs, double cm);
};

const Column kColumns[] = {
    {"iPoint (mm) ", Text::Whole, [](const CrossSection& xs, double) { return double(xs.iPoint); }},
    {"iPoint (cm) ", Text::Real, [](const CrossSection&, double cm) { return cm; }},
    {"rDeckHt ", Text::One, [](const CrossSection& xs, double) { return xs.rDeckHt; }},
    {"rSeamHt ", Text::One, [](const CrossSection& xs, double) { return xs.rSeamHt; }},
    {"rSeamHalfWth ", Text::One, [](const CrossSection& xs, double) { return xs.rSeamHalfWth; }},
    {"rWatHalfWth ", Text::One, [](const CrossSection& xs, double) { return xs.rWatHalfWth; }},
    {"rDraft ", Text::One, [](const CrossSection& xs, double) { return xs.rDraft; }},
    {"Area ", Text::One, [](const CrossSection& xs, double) { return xs.rArea; }},
    {"rIsoAngle ", Text::One, [](const CrossSection& xs, double) { return xs.rIsoAngle; }},
    {"rQuadAngle ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadAngle; }},
    {"Diagonal ", Text::One, [](const CrossSection& xs, double) { return MathMethods::rHypo(xs.rWatHalfWth, xs.rDraft); }},
    {"rQuadChord ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadChord; }},
    {"rQuadDiaArcArea ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadDiaArcArea; }},
    {"rQuadIsoArcArea ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadIsoArcArea; }},
    {"rQuadArea ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadArea; }},
    {"rQuadNearCorner ", Text::One, [](const CrossSection& xs, double) { return xs.rQuadNearCorner; }},
    {"X_ip ", Text::One, [](const CrossSection& xs, double) { return xs.X_ip; }},
    {"Y_ip ", Text::One, [](const CrossSection& xs, double) { return xs.Y_ip; }},
    {"X_sp ", Text::One, [](const CrossSection& xs, double) { return xs.X_sp; }},
    {"Y_sp ", Text::One, [](const CrossSection& xs, double) { return xs.Y_sp; }},
    {"TypeBottom ", Text::Whole, [](const CrossSection& xs, double) { return double(xs.iTypeBottom); }},
    {"Typeintersection ", Text::Whole, [](const CrossSection& xs, double) { return double(xs.iTypeIntersection); }},
    {"ActualWatAngle ", Text::Two, [](const CrossSection& xs, double) { return xs.rActualWatAng; }},
    {"Wet Surface ", Text::OneUnsigned, [](const CrossSection& xs, double) { return xs.rWetSurOneSec; }},
    {"rMaxKeelAng-deg ", Text::One, [](const CrossSection& xs, double) { return xs.rMaxKeelAng * 180 / kPi; }},
    {"rMaxWatAng-deg ", Text::One, [](const CrossSection& xs, double) { return xs.rMaxWatAng * 180 / kPi; }},
    {"rMaxKA-rad ", Text::One, [](const CrossSection& xs, double) { return xs.rMaxKeelAng; }},
    {"rMaxWA-rad ", Text::One, [](const CrossSection& xs, double) { return xs.rMaxWatAng; }},
    {"angEnd ", Text::Two, [](const CrossSection& xs, double) { return xs.angEnd; }},
    {"angStart ", Text::Two, [](const CrossSection& xs, double) { return xs.angStart; }},
    {"rRadius ", Text::Two, [](const CrossSection& xs, double) { return xs.rRadius; }},
    {"xCenter ", Text::Two, [](const CrossSection& xs, double) { return xs.xCenter; }},
    {"yCenter ", Text::Two, [](const CrossSection& xs, double) { return xs.yCenter; }},
    {"xFirst ", Text::Two, [](const CrossSection& xs, double) { return xs.xFirst; }},
    {"yFirst ", Text::Two, [](const CrossSection& xs, double) { return xs.yFirst; }},
};
static_assert(std::size(kColumns) == 35);

void add(std::string& line, const std::string& field) {
    line += field;
    line += '\t';
}

std::string fieldText(Text text, double v) {
    switch (text) {
        case Text::Whole: return platform::Str(static_cast<int32_t>(v));  // whole numbers held exactly
        case Text::Real: return platform::Str(v);
        case Text::One: return platform::Format(v, "-#0.0");
        case Text::Two: return platform::Format(v, "-#0.00");
        case Text::OneUnsigned: return platform::Format(v, "#0.0");
    }
    return {};
}

std::string sectionLine(const CrossSection& xs, double cm) {
    std::string line;
    line.reserve(400);
    for (const Column& c : kColumns) add(line, fieldText(c.text, c.value(xs, cm)));
    return line;
}

}  // namespace

// The shared cleaning of the runtime, without its cut: the file takes the
// design name whole, its dots too, since the stamp stands before it.
std::string XsecGroup::sCleanFileNamePart(const std::string& name) {
    return platform::FileNames::CleanPart(name, std::string::npos);
}

std::string XsecGroup::sParametersFileName(const std::string& stamp, const std::string& designName) {
    return stamp + "Quack_" + sCleanFileNamePart(designName);
}

namespace {
constexpr const char* kNotWritten = "The section parameter file could not be written: ";
}  // namespace

bool XsecGroup::XS_ParametersFile() const {
    platform::Path file;
    try {
        const Kayak* design = owner_;
        const std::string designName = design ? design->sName : std::string();
        const std::string stamp = GeneralMethods::sAlphaDateTime(3);
        file = platform::Files::DesktopFolder() / sParametersFileName(stamp, designName);
        // The file's names of other minutes, for the sweep of killed writes' leftovers.
        const platform::FileNames::StampedShape shape{
            {{stamp, file.filename().string().substr(stamp.size())}}, "", false};
        // Another program holding the file: stop before anything is written.
        if (const std::string problem = platform::TextOutput::ReplaceProblem(file); !problem.empty()) {
            platform::ShowMessage(std::string(kNotWritten) + file.string() + "\r\r" + problem);
            return false;
        }
        const int32_t last = iLenCM;
        // A file of the same minute and design is replaced: the name says when it was made.
        platform::TextOutput out(file, platform::TextOutput::Existing::Replace, shape);
        std::string header;
        for (const Column& c : kColumns) add(header, c.header);
        out.WriteLine(header);
        for (int32_t i = 0; i <= last; ++i) {
            const CrossSection& xs = axXS.at(static_cast<size_t>(i));
            out.WriteLine(sectionLine(xs, xs.iPoint * 0.1));
        }
        out.WriteLine(sectionLine(SpecificXS, SpecificXS.iPoint / 10.0));
        out.Close();
        return true;
    } catch (const std::exception& e) {
        // The temporary file goes with the output; an earlier file stays as it was.
        platform::ShowMessage(std::string(kNotWritten) +
                              (file.empty() ? std::string(e.what()) : file.string() + "\r\r" + e.what()));
        return false;
    }
}
