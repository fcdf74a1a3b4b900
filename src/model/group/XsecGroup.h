#pragma once
// The design's sections, one per centimetre of hull length (station i at
// i * 10 mm), one extra section at any millimetre, and the settings every
// section shares: the angle limits and the side constraint of the bottoms, the
// shapes of the sides and the deck.
#include <cstdint>
#include <string>
#include <vector>

#include "model/sections/CrossSection.h"

class Kayak;
class cnIsotropic;

class XsecGroup {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design);
    // The defaults, then 501 blank sections for the default length of 500 cm.
    XsecGroup();

    double rMaxKeelAng = 1.5707963267948;  // keel angle limit, radians from the vertical
    double rMaxWatAng = 1.5707963267948;   // waterline angle limit, from the horizontal
    int32_t iAreaTooSmallForAng = 1500;    // mm^2; sections up to it skip the side constraint and, near
                                           // the ends, get a blended waterline angle
    int32_t iSideConstraint = 0;           // 1: waterline limit follows the seam
    int32_t iAddAngSide = 0;               // the side constraint's margin, whole degrees
    std::vector<CrossSection> axXS;        // index = station number 0 .. iLenCM
    int32_t iLenCM = 500;                  // number of the last station
    int32_t iMinKeelHalf = 0;              // copies of the plan view's values
    int32_t iMinSeamHalf = 0;
    int32_t iPeak = 0;                     // arched deck: 0 full arch .. 30 straight sides
    int32_t iDeckPeakCp = 5;               // Bezier deck controls, tenths
    int32_t iDeckSeamCp = 5;
    int32_t iSideSeamCp = 5;               // Bezier side controls, tenths
    int32_t iSideWatCp = 5;
    int32_t iSideType = 2;                 // 0 hollow, 1 straight, 2 Bezier, 3 sponson, 4 as 2
    int32_t iFairStraightSide = 100;       // straight side's fairing radius, mm
    int32_t iFairArchDeck = 100;           // arched deck's fillet radius, mm
    int32_t iDeckType = 0;                 // 0 semi-ellipse, 1 arch, 2 Bezier
    int32_t iPointXS = kNoExtraSection;    // the extra section, mm from the bow
    CrossSection SpecificXS;               // the extra section

    static constexpr int32_t kNoExtraSection = -99999;
    // 85 degrees: the waterline angle the end blends start from.
    static constexpr double kEndWaterAngle = 1.48352986419518;

    // iLenCM + 1 new blank sections; marks the dimension up to date.
    void myRedim();
    // Brings the dimension and every section up to date when they are not; all
    // messages of the sweep come in one box.
    void UpdateAllXS();
    // Counted from each end, the stations up to the first one whose area exceeds
    // iAreaTooSmallForAng get a waterline angle blended from 85 degrees.
    void SetEndWaterAngles();
    // Computes the extra section at iPointXS when it is stale, with the end blend
    // taken in millimetres from the hull's tips.
    void UpdateSpecificXS();

    // Wetted surface of the stations' girths and of half circles of the same
    // areas, cm^2; the sections as they stand.
    double rTotalWettedSurface() const;
    double rTotalWettedHemicircle() const;
    // Names of the side and deck shapes for the particulars file.
    std::string rsSideType() const;
    std::string rsDeckType() const;

    // Writes the tab-separated table of every station and the extra section to
    // the desktop. A failure is shown and answers false; nothing half-written
    // stays behind.
    bool XS_ParametersFile() const;
    // The file's name for the design name and stamp; the design name cleaned so
    // that the file stays in its folder.
    static std::string sParametersFileName(const std::string& stamp, const std::string& designName);
    // A name made safe as the end of a file name: no path separators, no
    // control characters; its dots kept and not shortened (a name too long for
    // the file system fails the write with its cause).
    static std::string sCleanFileNamePart(const std::string& name);

    // ---- station outline builders ----
    // Each replaces cn.TRA with one piece of station i's half outline (x the
    // half-breadth, y the height above the waterline, mm), built afresh from the
    // station's values as its last update left them. The bottom builders also
    // write the station's rActualWatAng and rWetSurOneSec. Messages go through
    // platform::ShowMessage, so that a loop over stations collects them in one
    // batch. A builder that cannot build leaves TRA as it found it.

    // Empties TRA, then runs the bottom builder of the station's type (none for
    // the keel-strip types -1 and -2).
    void ProvideHullArray_X(int32_t i, cnIsotropic& cn);
    // Keel, keel corner, waterline point, seam point, deck top.
    void ProvideHexArray_X(int32_t i, cnIsotropic& cn);
    void Bottom00ZeroAreaAtWaterline(int32_t i, cnIsotropic& cn);
    void Bottom01LessSquare(int32_t i, cnIsotropic& cn);
    void Bottom02SquareDiagonal(int32_t i, cnIsotropic& cn);
    void Bottom03SlideDiagonalLess(int32_t i, cnIsotropic& cn);
    void Bottom04DiagonalLeast(int32_t i, cnIsotropic& cn);
    void Bottom05DiagonalLess(int32_t i, cnIsotropic& cn);
    void Bottom06DiagonalExact(int32_t i, cnIsotropic& cn);
    void Bottom07DiagonalMore(int32_t i, cnIsotropic& cn);
    void Bottom08DiagonalMost(int32_t i, cnIsotropic& cn);
    void Bottom09SlideDiagonalMore(int32_t i, cnIsotropic& cn);
    void Bottom10SquareDiagonal(int32_t i, cnIsotropic& cn);
    void Bottom11LessSquare(int32_t i, cnIsotropic& cn);
    void Bottom12Maximum(int32_t i, cnIsotropic& cn);
    void Bottom13TooBig(int32_t i, cnIsotropic& cn);
    // Decks from the seam point to the crown. designLen is the design's length
    // in mm: at station 0 and station designLen / 10 the ellipse and arch
    // builders draw a 4 mm disc at (0, rSeamHt) instead and leave TRA alone.
    void ProvideDeckArrayEllipse_X(int32_t i, cnIsotropic& cn, int32_t designLen);
    void ProvideDeckArrayArch_X(int32_t i, cnIsotropic& cn, int32_t designLen);
    void ProvideDeckArrayBezier_X(int32_t i, cnIsotropic& cn);
    // The Bezier side from its lower end to the seam point; seamHtBow and
    // seamHtStern are the profile's end seam heights.
    void ProvideSideArrayBezier_X(int32_t i, cnIsotropic& cn, int32_t seamHtBow, int32_t seamHtStern);
    static constexpr const char* kSideBezierXMessage = "Not supposed to be using this method ProvideSideArrayBezier_X";

private:
    // The end-blend anchors: the first station from the bow (k = 1, 2, ...) whose
    // area exceeds the threshold, stopping past the middle; the same from the
    // stern (k = iLenCM - 1, ...). -1 where the search would leave the stations.
    int32_t iFirstLargeFromBow() const;
    int32_t iFirstLargeFromStern() const;
    // The last station that both iLenCM and the array hold.
    int32_t iLastStation() const;

private:
    Kayak* owner_ = nullptr;
};
