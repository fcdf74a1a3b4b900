#pragma once
// The design: owns every part and keeps their shared values consistent; reads
// and writes the Pro and Classic design files.
#include <cstdint>
#include <memory>
#include <string>

#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/DesignPreferences.h"
#include "model/design/Location.h"
#include "model/design/Palette.h"
#include "model/design/UpToDateManager.h"
#include "model/group/PolyKayak.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"

namespace platform {
class TextInput;
}

class Kayak {
public:
    // The generic design. It reads and writes the given preferences (the
    // application's), or a set of its own at the defaults when given none.
    explicit Kayak(DesignPreferences* preferences = nullptr);
    ~Kayak();
    // The parts point back at their design: a design is never copied or moved.
    Kayak(const Kayak&) = delete;
    Kayak& operator=(const Kayak&) = delete;

    DesignPreferences* Prefer;   // never null

    int32_t iLen = 5000;   // mm
    int32_t iEnter = 200;  // waterline entry, mm from the bow tip
    int32_t iLeave = 4950; // waterline exit, mm from the bow tip
    std::string sName = "Generic";
    int32_t iAlpStartBow = -1;   // kept for the record; nothing reads it
    int32_t iAlpStartStern = -1;
    float rBowWatAng = 0.0f;     // kept for the record; nothing reads or writes it
    float rSternWatAng = 0.0f;
    std::unique_ptr<Palette> PAL;
    std::unique_ptr<CurveArea> CA;
    std::unique_ptr<Birdview> BV;
    std::unique_ptr<Sideview> SV;
    int32_t iLocation = 2300;  // current location, mm from the bow tip
    std::unique_ptr<Location> LOC;
    std::unique_ptr<XsecGroup> XG;
    std::unique_ptr<UpToDateManager> UM;
    bool fLocationLine = false;  // the design windows show the location line
    std::string sNote;           // escaped one-line note, saved in Pro files
    std::unique_ptr<PolyKayak> PolyOskra;
    bool fDirty = false;         // changes not saved

    // Makes this object the generic design again, every part new and pointing
    // back at this design, the stations sized for the length; the note is kept.
    // The constructor runs it, and so does Restore Generic Kayak.
    void Initialise();

    // ---- Readouts at iLocation ----
    // From the curves at iLocation; only the wetted girth from the station's
    // section. Throws std::out_of_range, LOC untouched, for a station beyond the
    // section group.
    void LocationValues();
    // Every number from the station's section as last computed.
    void LocationValuesSimplyRead();
    // Holds iLocation to 0 .. iLen. Stations left from another length (a design
    // read without rebuilding them) are made anew, so that every location in that
    // range has its section.
    void ClampLocation();
    // The section at `station` brought up to date when the others are not, so
    // the shown section follows an edit before all of them are recomputed.
    void UpdateShowingSection(int32_t station);

    // Copies length, entry and exit into the parts (the length in whole cm into
    // the section group), forgets the rocker's straight runs and copies the plan
    // view's minimum half-widths into the section group.
    void RedundantUpdate();
    // Puts the exit, entry, the current location and the locations of the maxima
    // back in order, reports each corrected design value, drops deck points past
    // the stern, then RedundantUpdate.
    void LocationConsistant();
    // The order rules that run when the person leaves a design window or a menu
    // is about to act on an edit: LocationConsistant, the waterline kept inside
    // the seam line, and the polygon hull's volume marked stale.
    void ApplyOrderRules();

    // ---- Design files ----
    // Reads a Pro or Classic design file into this design, then brings the
    // parts' copies, the displacement and the stations up to date. A file that
    // cannot be opened, is not a design file, or holds missing, non-numeric,
    // out-of-range or disordered values is refused with a message and leaves the
    // design exactly as it was. True when the file was read.
    bool OpenKayak(const platform::Path& file);
    // The readers, given the stream after its first line. Each reads the whole
    // file into a scratch record and copies it in only when every value passed;
    // otherwise it shows why and changes nothing. True when the values were taken.
    bool OpenKayakPro(platform::TextInput& in);
    bool OpenKayakClassic(platform::TextInput& in);
    // The writers. The file is replaced only when every line was written; a
    // failure is shown, leaves any earlier file as it was and answers false.
    bool SaveKayakPro(const platform::Path& file) const;
    bool SaveKayakClassic(const platform::Path& file) const;

    static constexpr const char* kNotAKayakFile = "This is not a kayak file";
    // Whether the file begins as a Pro or Classic design file does: a regular
    // file whose first line is a format's tag. Reads that line alone, at most
    // a few hundred bytes, and never opens a pipe or device, so a chooser can
    // ask it of every file it lists.
    static bool IsDesignFile(const platform::Path& file);

private:
    DesignPreferences ownPreferences_;
};
