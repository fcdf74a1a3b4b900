#pragma once
// The particulars file: a tab-delimited report of the design's particulars (the
// texts the particulars window shows), its parameters and measurements along
// the hull, in the folder "StrakeonParticulars" beside the application, named
// by a date-time stamp and the design's name. An earlier report is never
// replaced: a taken name gets the seconds stamp, then "-2", "-3", ...
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/StampedShape.h"

class Kayak;

namespace ParticularsFile {

inline constexpr const char* kFolder = "StrakeonParticulars";

struct Name {
    std::string fileName;
    std::string stamp;  // the stamp used, the window's next LastDateTimeStamp
};
// The minute stamp with "p_" and the cleaned name cut to 18 characters, or,
// when the minute stamp is the last one used, the seconds stamp with the name
// cut to 16; "pFileSTP_" for a name that cleans to nothing. `taken` tells
// whether a file name exists in the folder.
Name ChooseName(const std::string& designName, const std::string& lastStamp,
                const std::function<bool(const std::string&)>& taken);
// Every name ChooseName gives the design's file at any time, in both forms.
platform::FileNames::StampedShape NameShape(const std::string& designName);

// Lines 1 to 47: header, the 27 particulars rows copied from `shown` (texts by
// control name), the design-notes line.
std::vector<std::string> ParticularsLines(const std::string& designName, const std::string& fileName,
                                          const std::string& created,
                                          const std::map<std::string, std::string>& shown,
                                          const std::string& note);
// The curve of areas', plan view's and side view's parameters and the deck points.
std::vector<std::string> ParameterLines(const Kayak& design);
// Deck softness, section shapes, constraints and the measurements every 250 mm
// from each end. The keel evaluator may find its straight runs, hence not const.
std::vector<std::string> SectionLines(Kayak& design);

// Writes the whole file; messages the full path of the file written, or of the
// one that could not be written (then nothing is left behind). The path on success.
std::optional<platform::Path> Save(Kayak& design, const std::map<std::string, std::string>& shown,
                                   const std::string& note, std::string& lastStamp);

inline constexpr const char* kSaved = "Particulars on this design saved in the folder StrakeonParticulars.\r\r";
inline constexpr const char* kNotSaved = "The particulars file could not be written: ";

}  // namespace ParticularsFile
