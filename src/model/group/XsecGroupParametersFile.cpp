// The section-parameter file: one tab-separated line of 35 values for every
// station and for the extra section, written to the desktop.
#include <exception>
#include <string>

#include "app/App.h"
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

constexpr const char* kColumns[35] = {
    "iPoint (mm) ",      "iPoint (cm) ",      "rDeckHt ",         "rSeamHt ",          "rSeamHalfWth ",
    "rWatHalfWth ",      "rDraft ",           "Area ",            "rIsoAngle ",        "rQuadAngle ",
    "Diagonal ",         "rQuadChord ",       "rQuadDiaArcArea ", "rQuadIsoArcArea ",  "rQuadArea ",
    "rQuadNearCorner ",  "X_ip ",             "Y_ip ",            "X_sp ",             "Y_sp ",
    "TypeBottom ",       "Typeintersection ", "ActualWatAngle ",  "Wet Surface ",      "rMaxKeelAng-deg ",
    "rMaxWatAng-deg ",   "rMaxKA-rad ",       "rMaxWA-rad ",      "angEnd ",           "angStart ",
    "rRadius ",          "xCenter ",          "yCenter ",         "xFirst ",           "yFirst "};

constexpr double kPi = 3.141592653589793;

void add(std::string& line, const std::string& field) {
    line += field;
    line += '\t';
}

// cm: the station number for a station line (iPoint * 0.1), iPoint / 10 for the
// extra section's.
std::string sectionLine(const CrossSection& xs, double cm) {
    const auto one = [](double v) { return platform::Format(v, "-#0.0"); };
    const auto two = [](double v) { return platform::Format(v, "-#0.00"); };
    std::string line;
    line.reserve(400);
    add(line, platform::Str(xs.iPoint));
    add(line, platform::Str(cm));
    add(line, one(xs.rDeckHt));
    add(line, one(xs.rSeamHt));
    add(line, one(xs.rSeamHalfWth));
    add(line, one(xs.rWatHalfWth));
    add(line, one(xs.rDraft));
    add(line, one(xs.rArea));
    add(line, one(xs.rIsoAngle));
    add(line, one(xs.rQuadAngle));
    add(line, one(MathMethods::rHypo(xs.rWatHalfWth, xs.rDraft)));
    add(line, one(xs.rQuadChord));
    add(line, one(xs.rQuadDiaArcArea));
    add(line, one(xs.rQuadIsoArcArea));
    add(line, one(xs.rQuadArea));
    add(line, one(xs.rQuadNearCorner));
    add(line, one(xs.X_ip));
    add(line, one(xs.Y_ip));
    add(line, one(xs.X_sp));
    add(line, one(xs.Y_sp));
    add(line, platform::Str(xs.iTypeBottom));
    add(line, platform::Str(xs.iTypeIntersection));
    add(line, two(xs.rActualWatAng));
    add(line, platform::Format(xs.rWetSurOneSec, "#0.0"));
    add(line, one(xs.rMaxKeelAng * 180 / kPi));
    add(line, one(xs.rMaxWatAng * 180 / kPi));
    add(line, one(xs.rMaxKeelAng));
    add(line, one(xs.rMaxWatAng));
    add(line, two(xs.angEnd));
    add(line, two(xs.angStart));
    add(line, two(xs.rRadius));
    add(line, two(xs.xCenter));
    add(line, two(xs.yCenter));
    add(line, two(xs.xFirst));
    add(line, two(xs.yFirst));
    return line;
}

}  // namespace

// The shared cleaning of the runtime; the particulars file names use it too.
static_assert(XsecGroup::kFileNamePartMax == platform::FileNames::kPartMax);
std::string XsecGroup::sCleanFileNamePart(const std::string& name) { return platform::FileNames::CleanPart(name); }

std::string XsecGroup::sParametersFileName(const std::string& stamp, const std::string& designName) {
    return stamp + "Quack_" + sCleanFileNamePart(designName);
}

bool XsecGroup::XS_ParametersFile() const {
    platform::Path file;
    try {
        const Kayak* design = App::Get().Oskra;
        const std::string designName = design ? design->sName : std::string();
        file = platform::Files::DesktopFolder() / sParametersFileName(GeneralMethods::sAlphaDateTime(3), designName);
        // Another program holding the file: stop before anything is written.
        if (!platform::Files::CanOpenForWriting(file)) {
            platform::ShowMessage("The section parameter file could not be written: " + file.string());
            return false;
        }
        const int32_t last = iLenCM;
        platform::TextOutput out(file);
        std::string header;
        for (const char* name : kColumns) add(header, name);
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
        platform::ShowMessage("The section parameter file could not be written: " +
                              (file.empty() ? std::string(e.what()) : file.string()));
        return false;
    }
}
