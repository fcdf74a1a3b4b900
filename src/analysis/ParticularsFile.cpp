/*
 * Writes a design's particulars as a tab-delimited text file and tells the user how that went.
 * Save drives the rest: it makes the folder, builds the lines that do not depend on the file's
 * name, then hands the writer one callback that picks a name and one that writes the text. The
 * head of the text takes its values from the strings the window shows; the remainder is read from
 * the Kayak, whose millimetres become centimetres. The caller's last stamp links one save to the
 * next, so a second one in the same minute moves to the other stamp form.
 */
#include "analysis/ParticularsFile.h"

#include <array>
#include <exception>
#include <initializer_list>

#include "model/arrays/OneIntFiveDou.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/FileNames.h"
#include "platform/FolderMaking.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace ParticularsFile {
namespace {

// A named design keeps "p_" even where nothing of its name can stand in a
// file name: "pFileSTP_" is the name of a design without one.
std::string namePart(const std::string& designName, bool repeated) {
    if (designName.empty()) return "pFileSTP_";
    // The limit counts the "p_" too, so at most 16 characters of the cleaned name remain, or 14
    // with the repeated stamp. NameShape states the same 18 and 16 and has to change with them.
    return platform::FileNames::FirstCharacters("p_" + platform::FileNames::CleanPart(designName), repeated ? 16 : 18);
}

std::string cm(int32_t mm) { return GeneralMethods::sMm2Cm(mm, 1); }

// A curve's four shape parameters, bow to stern, each caption led by the curve's name.
void appendParameters(std::vector<std::string>& l, const std::string& curve, const std::array<int32_t, 4>& values) {
    // The values must come in this order. An empty curve name, as the Curve of Areas passes, gives
    // a plain "Bow Parameter".
    static constexpr const char* kParts[] = {"Bow", "Mid-Bow", "Mid-Stern", "Stern"};
    for (size_t i = 0; i < values.size(); ++i)
        l.push_back("\t" + curve + kParts[i] + " Parameter\t" + platform::Str(values[i]));
}

// Captioned lengths, in centimetres.
struct Measure {
    const char* caption;
    int32_t mm;
};
void appendMeasures(std::vector<std::string>& l, std::initializer_list<Measure> measures) {
    for (const Measure& m : measures) l.push_back(std::string("\t") + m.caption + "\t" + cm(m.mm));
}

// The caption brings its own trailing tab. The control is the key of the window's text in the map
// handed to Save; a key that is not there gives a caption with an empty value, not an error.
struct Row {
    const char* caption;
    const char* control;
};

// The table's eight groups, each followed by an empty line. Two captions differ
// from the window's own and stay so: readers of these files match them.
const std::vector<std::vector<Row>>& groups() {
    static const std::vector<std::vector<Row>> g = {
        {{"Length (LOA)\t", "stLenMet"},
         {"Width (BOA)\t", "stWthMet"},
         {"Waterline Length (LWL)\t", "stWaterlineLenMet"},
         {"Beam at Waterline (BWL)\t", "stBeamAtWL_Met"},
         {"Draft\t", "stDftMet"}},
        {{"Center of Buoyancy (LCB)\t", "stCenterBuoyMet"},
         {"Center of Flotation (LCF)\t", "stLongCenterFloatMet"},
         {"Center of Lateral Area\t", "stCenterLateralMet"}},
        {{"Waterplace Area\t", "stWaterplaneMet"}, {"Lateral Plane Area\t", "stLateralPlaneMet"}},
        {{"Total Wetted Surface\t", "stTotWetSurMet"},
         {"Displacement (kg)\t", "stDispMet"},
         {"Total Volume (meters^3)\t", "stTotalVolumeCubeM"},
         {"Total Volume (kg of water)\t", "stTotalVolume_"}},
        {{"Center of Buoyancy % Waterline\t", "stCOB_WL_Len_"},
         {"Center of Flotation % Waterline\t", "stLCF_WL_Len_"}},
        {{"Midship Section Coefficient (Cm)\t", "stMSC_"},
         {"Block Coefficient (Cb)\t", "stBC_"},
         {"Waterplane Coefficient (Cwp)\t", "stWaterPlaneCo_"},
         {"Lateral Place Coefficient\t", "stLateralPlaneCo_"}},
        {{"Prismatic Coefficient\t", "stPrisC_"},
         {"Bow Prismatic Coefficient\t", "stBowPrisC_"},
         {"Stern Prismatic Coefficient\t", "stSternPrisC_"}},
        {{"Half Angle of Entry (le)\t", "stHalfAngEnt_"},
         {"Half Angle of Exit (lx)\t", "stHalfAngExit_"},
         {"Displacement Length Ratio\t", "stDispLenRatio_"},
         {"Fatness Ratio\t", "stFatnessRatio_"}},
    };
    return g;
}

}  // namespace

// Tries the minute stamp first and turns to the other form when the last save had that same stamp
// or the name is already there. A matching last stamp is enough by itself, whether or not a file
// stands in the way.
Name ChooseName(const std::string& designName, const std::string& lastStamp,
                const std::function<bool(const std::string&)>& taken) {
    const std::string minute = GeneralMethods::sAlphaDateTime(3);
    bool repeated = minute == lastStamp;
    Name n;
    n.stamp = repeated ? GeneralMethods::sAlphaDateTime(4) : minute;
    n.fileName = n.stamp + namePart(designName, repeated);
    if (!repeated && taken(n.fileName)) {
        // Written earlier this minute, perhaps from a window since closed.
        repeated = true;
        n.stamp = GeneralMethods::sAlphaDateTime(4);
        n.fileName = n.stamp + namePart(designName, repeated);
    }
    // Whatever Unused changes goes into the file name alone; the stamp stays bare, so that the
    // next save can compare it with its own minute.
    n.fileName = platform::FileNames::Unused(n.fileName, taken);
    return n;
}

// Describes the two forms ChooseName can produce, each with its stamp, its name part and the
// length at which that part is cut; 0 stands for a part that is not cut.
platform::FileNames::StampedShape NameShape(const std::string& designName) {
    // "-N" follows the cut name directly; "pFileSTP_" is the writer's own text.
    const bool named = !designName.empty();
    return {{{GeneralMethods::sAlphaDateTime(3), namePart(designName, false), named ? 18u : 0u},
             {GeneralMethods::sAlphaDateTime(4), namePart(designName, true), named ? 16u : 0u}}};
}

std::vector<std::string> ParticularsLines(const std::string& designName, const std::string& fileName,
                                          const std::string& created,
                                          const std::map<std::string, std::string>& shown,
                                          const std::string& note) {
    auto text = [&shown](const char* control) {
        const auto found = shown.find(control);
        return found == shown.end() ? std::string() : found->second;
    };
    std::vector<std::string> lines = {
        designName + ": PARTICULARS",
        "",
        "File Name: " + fileName,
        "TAB Delimited File",
        "Created: " + created,
        "KayakName: " + designName,
        "Unless otherwise indicated all values expressed in metric units (cm) & (kg)",
        "Positions are expressed as distances from the bow of the boat",
        "Heights are expressed as distances from the waterline",
        "Heights expressed as negative numbers represent distances below the waterline",
        "",
    };
    for (const auto& group : groups()) {
        for (const Row& row : group) {
            // The caption already names the unit, so "312 kg" is written as "312". The last three
            // characters go whatever they are, and a shorter text becomes empty.
            std::string value = text(row.control);
            // The window shows the kilograms with " kg".
            if (std::string(row.control) == "stTotalVolume_") value = value.size() >= 3 ? value.substr(0, value.size() - 3) : "";
            lines.push_back(row.caption + value);
        }
        lines.push_back("");
    }
    lines.push_back("Design Notes\t" + note);
    return lines;
}

// CA, BV and SV must be set, as they are dereferenced at once. The leading empty line sets this
// block off from the design notes written before it.
std::vector<std::string> ParameterLines(const Kayak& k) {
    const CurveArea& ca = *k.CA;
    const Birdview& bv = *k.BV;
    const Sideview& sv = *k.SV;
    std::vector<std::string> l = {"", "Curve of Areas"};
    appendParameters(l, "", {ca.iAb, ca.iAmb, ca.iAms, ca.iAs});
    l.push_back("");
    appendMeasures(l, {{"Length", ca.iLen},
                       {"Enter", ca.iEnter},
                       {"Leave", ca.iLeave},
                       {"Location Maximum Area", ca.iLocMaxArea}});
    // The area is held in mm²: 25000 / 100.0 gives 250 cm².
    l.push_back("\tMaximum Area (cm^2)\t" + platform::Format(ca.iMaxArea / 100.0, "0"));
    l.insert(l.end(), {"", "", "Birdview"});
    appendParameters(l, "Seam ", {bv.iPb, bv.iPmb, bv.iPms, bv.iPs});
    appendParameters(l, "Waterline ", {bv.iWb, bv.iWmb, bv.iWms, bv.iWs});
    l.push_back("");
    // The two minimum widths are stored as halves and doubled here: a half of 15 mm stands for a
    // width of 30 mm, or 3 cm.
    appendMeasures(l, {{"Location Maximum Seam Width", bv.iLocMaxSeamWth},
                       {"Maximum Seam Width", bv.iMaxSeamWth},
                       {"Location Maximum Waterline Width", bv.iLocMaxWL_Wth},
                       {"Maximum Waterline Width", bv.iMaxWL_Wth},
                       {"Minimum Seam Width", 2 * bv.iMinSeamHalf},
                       {"Minimum Keel Width", 2 * bv.iMinKeelHalf}});
    l.insert(l.end(), {"", "", "Sideview"});
    appendParameters(l, "Seam ", {sv.iSb, sv.iSmb, sv.iSms, sv.iSs});
    appendParameters(l, "Rocker ", {sv.iRb, sv.iRmb, sv.iRms, sv.iRs});
    l.push_back("");
    appendMeasures(l, {{"Location Lowest Seam", sv.iLocSeamHtLow},
                       {"Lowest Seam Height", sv.iSeamHtLow},
                       {"Bow Seam Height", sv.iSeamHtBow},
                       {"Stern Seam Height", sv.iSeamHtStern},
                       {"Location Deepest Draft", sv.iLocLowRk},
                       {"Deepest Draft", sv.iDft}});
    l.insert(l.end(), {"", "\tDeck Heights & Location"});
    const TwoIntArray& deck = sv.aiDeckLocHt;
    const int32_t last = deck.uBound();
    for (int32_t i = 0; i <= last; ++i)
        l.push_back("\tLocation\t" + cm(deck.get1(i)) + "\tHeight\t" + cm(deck.get2(i)));
    return l;
}

// Continues straight after ParameterLines: its first line still belongs to the side view's deck
// entries, so the two lists have to be joined in that order.
std::vector<std::string> SectionLines(Kayak& k) {
    const XsecGroup& xg = *k.XG;
    using platform::Str;
    const std::string na = "Not Applicable";
    // A setting of a type that is not chosen keeps its line and reads "Not Applicable", so the
    // number of lines here does not depend on the design. With side type 1 the straight setting
    // has a value and the two Bezier ones do not.
    auto row = [&na](const char* caption, bool applies, int32_t value) {
        return std::string(caption) + (applies ? Str(value) : na);
    };
    std::vector<std::string> l = {
        "\tFlat_Angular\t" + GeneralMethods::sMm2Cm(static_cast<double>(k.SV->iDeckSoft), 1),
        "",
        "",
        "Cross-Section",
        "\tSide Type\t" + xg.rsSideType(),
        row("\t\tStraight: Angular_Smooth\t", xg.iSideType == 1, xg.iFairStraightSide),
        row("\t\tBezier: Shallow_Full\t", xg.iSideType == 2, xg.iSideSeamCp),
        row("\t\tBezier: 2nd\t", xg.iSideType == 2, xg.iSideWatCp),
        "\tDeck Type\t" + xg.rsDeckType(),
        row("\t\tBezier: Shallow_Full\t", xg.iDeckType == 2, xg.iDeckPeakCp),
        row("\t\tBezier: 2nd\t", xg.iDeckType == 2, xg.iDeckSeamCp),
        row("\t\tArch: Arched_Flat\t", xg.iDeckType == 1, xg.iPeak),
        row("\t\tArch: Sharp_Round\t", xg.iDeckType == 1, xg.iFairArchDeck),
        "\tConstraints",
        "\t\tMaximum Water Angle\t" + Str(xg.rMaxWatAng),
        "\t\tMaximum Keel Angle\t" + Str(xg.rMaxKeelAng),
        "\t\tArea Too Small To Specify Angle\t" + Str(xg.iAreaTooSmallForAng),
        "\t\tExtra Angle When Side Contraint\t" + Str(xg.iAddAngSide),
        "",
        "",
        "\tMeasurements (cm) at Representative Positions along Boat",
    };
    OneIntFiveDou table;
    const int32_t length = k.CA->iLen;
    const int32_t half = length / 2;
    // The order of the values is the column order that the captions and the loop below rely on,
    // the position being column 1.
    auto sample = [&](int32_t p) {
        const double deck = k.SV->rDeckHeightAtPoint(p);
        const double seam = k.SV->rSeamHeightAtPoint(p);
        const double seamWidth = 2 * k.BV->rSeamWidthHalfAtPoint(p);
        const double waterWidth = 2 * k.BV->rWatWthHalfAtPoint(p);
        const double draft = k.SV->rDraftAtPoint(p);
        table.append(p, deck, seam, seamWidth, waterWidth, draft);
    };
    // Steps of 250 mm run inward from both ends, so the stern is sampled even where the length is
    // no multiple of 250. A length of 5200 gives 0 to 2500 from the bow and 5200 down to 2700 from
    // the stern, 22 rows. Both tests are strict, so no position comes twice and the middle itself
    // is left out.
    for (int32_t p = 0; p < half; p += 250) sample(p);
    for (int32_t p = length; p > half; p -= 250) sample(p);
    // The second run arrives stern first; the rows have to be in order from the bow before they
    // are written across.
    table.sort();
    const int32_t n = table.uBound();
    const char* captions[] = {"\tPosition from Bow", "\tDeck Height", "\tSeam Height",
                              "\tSeam Width",        "\tWaterline Width", "\tDraft"};
    // The table is laid on its side: each column becomes one line, with the positions running from
    // left to right. Column 1 is read through its own accessor.
    for (int32_t column = 1; column <= 6; ++column) {
        std::string line = captions[column - 1];
        for (int32_t i = 0; i <= n; ++i) {
            const double value = column == 1 ? table.get1(i) : table.get(column, i);
            line += '\t';
            line += platform::Format(value * 0.1, "-#.#");
        }
        l.push_back(line);
    }
    return l;
}

// Gives the path of the written file, or nothing after a failure that the user has been told of.
std::optional<platform::Path> Save(Kayak& design, const std::map<std::string, std::string>& shown,
                                   const std::string& note, std::string& lastStamp) {
    // Declared outside the try so that a failure message can name the file; it is still empty when
    // the failure came before a name was chosen.
    platform::Path file;
    bool writerTold = false;
    try {
        const platform::Path folder = platform::Files::BesideApplication(kFolder);
        if (const std::string why = platform::FolderMaking::Make(folder); !why.empty()) {
            platform::ShowMessage(kNotSaved + folder.string() + "\r\r" + why);
            return std::nullopt;
        }
        // The lines that do not name the file are made once, whatever name it gets.
        std::vector<std::string> tail = ParameterLines(design);
        for (std::string& line : SectionLines(design)) tail.push_back(std::move(line));
        std::string fileName;
        // The file carries its own name: a name another copy of the program
        // takes meanwhile is chosen again and the file written anew.
        platform::FileNames::WriteNew(
            [&] {
                // Runs for each name tried. The last stamp is updated here, not after success, so
                // a failed write also counts in the next save's choice. The file name is kept for
                // the second callback, which writes it into the text.
                const Name name = ChooseName(design.sName, lastStamp, [&folder](const std::string& n) {
                    return platform::FileNames::Taken(folder / n);
                });
                lastStamp = name.stamp;
                fileName = name.fileName;
                return file = folder / name.fileName;
            },
            [&](platform::TextOutput& out) {
                for (const std::string& line :
                     ParticularsLines(design.sName, fileName, GeneralMethods::sNowMoDyYrHrMn(), shown, note))
                    out.WriteLine(line);
                for (const std::string& line : tail) out.WriteLine(line);
            },
            NameShape(design.sName), &writerTold);
    } catch (const std::exception& e) {
        // The output's temporary file goes with it; nothing half-written stays.
        // The cause follows the file's path, as for the other written files.
        platform::ShowMessage(kNotSaved +
                              (file.empty() ? std::string(e.what()) : file.string() + "\r\r" + e.what()));
        return std::nullopt;
    }
    // Where the writer has told where the file is, or that it could not
    // confirm it, that stands alone.
    if (!writerTold) platform::ShowMessage(kSaved + file.string());
    return file;
}

}  // namespace ParticularsFile
