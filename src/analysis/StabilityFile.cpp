/*
 * Turns a computed righting-arm curve and its conditions into a tab-separated text file and tells
 * the person how it went. Write makes the folder, has FileName build the base name from one time
 * stamp, and lets the shared writer settle the final name. Only then does Lines build the
 * contents, because the file quotes its own name. Lengths arrive in mm and are written in cm;
 * data.curve must point to a curve with rows up to 90.
 */
#include "analysis/StabilityFile.h"

#include <cmath>
#include <exception>

#include "analysis/HeelSection.h"
#include "model/arrays/FourSingleArray.h"
#include "model/curves/GeneralMethods.h"
#include "platform/FileNames.h"
#include "platform/FolderMaking.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace StabilityFile {
namespace {

// The flag, not an empty line, decides whether a tab is due, so an empty first field still gets
// its tab and later fields keep their columns.
std::string join(std::initializer_list<std::string> fields) {
    std::string line;
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) line += '\t';
        line += f;
        first = false;
    }
    return line;
}

std::string f1(double v) { return platform::Format(v, "###,###.0"); }
std::string f3(double v) { return platform::Format(v, "-###,###.000"); }

}  // namespace

// The name is cleaned first and cut afterwards, so the 15 characters count what cleaning leaves:
// "Sea Kayak Explorer", if left as it is, becomes "Sea Kayak Explo". Write relies on the stamp
// standing unchanged in front.
std::string FileName(const std::string& stamp, const std::string& designName) {
    return stamp + platform::FileNames::FirstCharacters(platform::FileNames::CleanPart(designName), 15) + "_Stbl";
}

std::vector<std::string> Lines(const StabilityFileData& data, const std::string& fileName,
                               const std::string& created) {
    // Centre of gravity above the design waterline: 250 mm from the bottom with a draft of 100 mm
    // gives 150 mm. It is negative when the centre lies below that waterline.
    const double d = data.htFromBottomOfBoat - data.draft;
    std::vector<std::string> out;
    out.reserve(118);
    out.push_back("Stbl: STABILITY DATA");
    out.push_back(join({"File Name", fileName}));
    out.push_back(join({"Created", created}));
    out.push_back(join({"KayakName", data.designName}));
    out.push_back(join({"Design Weight(kg)", f1(data.designWt)}));
    out.push_back(join({"Design Draft (depth)", f1(data.draft * 0.1)}));
    out.push_back("");
    out.push_back("DEFINITIONS");
    out.push_back("Zero point (0,0) is the midline (x=0) and the design waterline (y=0)");
    out.push_back(join({"CB = Center of Bouyancy", "CG = Center of Gravity (mass)"}));
    out.push_back(join({"xCB = Distance of CB from midline",
                        "yCB = Height of CB from design waterline (This will usually be below the design waterline "
                        "so it will be a negative number)"}));
    out.push_back(join({"xCG = Distance of CG from midline", "yCG = Height of CG from design waterline"}));
    out.push_back("GZ is righting arm (here expressed in centimeters)");
    out.push_back(
        "Waterline Variance is the distance between the zero point (midline at design waterline) and the waterline "
        "at that degree of tilt and with that amount of weight (here expressed in centimeters)");
    out.push_back(
        "Arbitrarily, the kayak is considered to be rolling to the left  as viewed from the bow (as seen in the "
        "graphics). Distances to the left are expressed as negative numbers.");
    out.push_back("");
    out.push_back(join({"Feet Per Centimeter", platform::Format(0.0328084, "###,###.000")}));
    out.push_back(join({"Pounds Per Kilogram", platform::Format(2.204623, "###,###.000")}));
    out.push_back("");
    out.push_back(join({"Seat Height", f1(data.seatOverDraft * 0.1)}));
    out.push_back(join({"Height of Center of Gravity(cm) from the bottom of the boat", f1(data.htFromBottomOfBoat * 0.1)}));
    out.push_back(join({"Height of Center of Gravity(cm) from the seat", f1(data.htFromSeat * 0.1)}));
    out.push_back(join({"Test Weight(kg)", f1(data.testWt)}));
    out.push_back("");
    out.push_back(
        "The most important column is the GZcm column. This is the data that would be copied to a common "
        "spreadsheet to allow comparisons between designs");
    out.push_back("");
    out.push_back(join({"Angle", "GZ cm", "xCB", "yCB", "xCG", "yCG", "Waterline Variance"}));
    // The upright row comes from the conditions, not from the curve, whose row 0 the sweep leaves
    // at 0. Without heel the arm and both sideways distances are zero, and the centre of gravity
    // stands at its full height d.
    out.push_back(join({"0", "0", "0", f3(data.akFlatCentroidY * 0.1), "0", f3(d * 0.1),
                        platform::Str(data.allWaterline * 0.1)}));
    for (int32_t theta = 1; theta <= 90; ++theta) {
        const FourSingleArray& r = *data.curve;
        const double a = theta * HeelSection::kDegToRad;
        // The centre of gravity is turned about the zero point again here, so d must be the one
        // the curve was computed with, or GZ no longer equals xCG less xCB. With d = 150 mm at 30
        // degrees, xCG is -7.5 cm and yCG about 12.99 cm.
        out.push_back(join({platform::Str(theta), f3(r.get4(theta) * 0.1), f3(r.get1(theta) * 0.1),
                            f3(r.get2(theta) * 0.1), f3(-(d * std::sin(a)) * 0.1), f3(d * std::cos(a) * 0.1),
                            f3(r.get3(theta) * 0.1)}));
    }
    return out;
}

std::string SavedMessage(const platform::Path& path) {
    return "Stabilty data on this kayak saved as a text file \r\r" + path.string() +
           "\r\rin the folder StrakeonStable. This file may be examined with programs such as Excel or Word.";
}

Written Write(const StabilityFileData& data) {
    Written w;
    platform::Path folder;
    bool writerTold = false;
    try {
        folder = platform::Files::BesideApplication(kFolder);
        if (const std::string why = platform::FolderMaking::Make(folder); !why.empty()) {
            platform::ShowMessage(kFailed + folder.string() + " is no folder that can be made.\r\r" + why);
            return w;
        }
        // Taken once, so that the name and the shape given to the writer carry the same stamp.
        const std::string stamp = GeneralMethods::sAlphaDateTime(4);
        const std::string base = FileName(stamp, data.designName);
        // The "_Stbl" tag ends the body: a "-N" after it is the writer's own.
        const platform::FileNames::StampedShape shape{{{stamp, base.substr(stamp.size())}}};
        // The file carries its own name: a name another copy of the program
        // takes meanwhile is chosen again and the file written anew.
        platform::FileNames::WriteNew([&] { return w.path = platform::FileNames::Untaken(folder, base); },
                                      [&](platform::TextOutput& out) {
                                          // The naming step has set w.path by now, and sets it
                                          // again on a new try, so building the lines here keeps
                                          // the quoted name equal to the real one.
                                          for (const std::string& line : Lines(data, w.path.filename().string(),
                                                                               GeneralMethods::sNowMoDyYrHrMnSc()))
                                              out.WriteLine(line);
                                      },
                                      shape, &writerTold);
    } catch (const std::exception& e) {
        // The cause follows the file's path, as for the other written files.
        platform::ShowMessage(kFailed + (w.path.empty() ? std::string(e.what())
                                                        : w.path.string() + "\r\r" + e.what()));
        // Cleared only after the message has quoted it; the caller gets ok false and an empty
        // path.
        w.path.clear();
        return w;
    }
    w.ok = true;
    // Where the writer has told where the file is, or that it could not
    // confirm it, that stands alone.
    if (!writerTold) platform::ShowMessage(SavedMessage(w.path));
    return w;
}

}  // namespace StabilityFile
