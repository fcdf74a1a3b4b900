#pragma once
// The profile: seam height, keel rocker with draft, and the deck line through the
// design's deck points, each at any station in mm from the bow tip.
#include <cstdint>
#include <string>
#include <vector>

#include "model/arrays/TwoIntArray.h"
#include "model/curves/StationMemo.h"

class Kayak;

class Sideview {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design) { owner_ = design; }
    Sideview();

    int32_t iLen = 0;                // copy of the design's length, mm
    int32_t iSeamHtLow = 150;        // seam height at the lowest seam point, mm
    int32_t iSb = 60;                // bow seam quadrant, height exponent
    int32_t iSmb = 80;               // bow seam quadrant, length exponent
    int32_t iSms = 220;              // stern seam quadrant, length exponent
    int32_t iSs = 50;                // stern seam quadrant, height exponent
    int32_t iLocSeamHtLow = 2900;    // mm
    int32_t iLocLowRk = 2700;        // location of the deepest keel point, mm
    int32_t iSeamHtBow = 330;        // mm
    int32_t iSeamHtStern = 180;      // mm
    int32_t iDft = 140;              // draft at iLocLowRk, mm
    int32_t iEnter = 0;              // copies of the design's entry and exit
    int32_t iLeave = 0;
    int32_t iRb = 50;                // bow rocker quadrant, depth exponent
    int32_t iRmb = 140;              // bow rocker quadrant, length exponent
    int32_t iRms = 140;              // stern rocker quadrant, length exponent
    int32_t iRs = 130;               // stern rocker quadrant, depth exponent
    int32_t iPercentHtEnd = 50;      // share of the overhang slope a straight run may have
    int32_t iStopDistance = 10;      // shortest straight end run, mm
    int32_t iStartBowMultiplyDelta = -1;    // step where the bow straight run ends; -1 unknown
    int32_t iStartSternMultiplyDelta = -1;
    int32_t iHighestDeck = 390;      // mm
    int32_t iDeckSoft = 10;          // 10 straight deck segments, 1 .. 9 Bezier, 1 the softest
    TwoIntArray aiDeckLocHt;         // deck points: location, height (mm)
    int32_t iCenterLateralArea = 0;  // mm from the bow tip
    double rLateralPlaneArea = 0.0;  // mm²

    // ---- Seam line and lateral plane ----
    double rSeamHeightAtPoint(int32_t location) const;
    // rLateralPlaneArea and iCenterLateralArea; marks "CLA" up to date.
    void CalcLateralPlane();

    // ---- Keel rocker and draft ----
    // Keel depth below the waterline (negative above it). Finds the straight end
    // runs first when they are not known, which can lower iRb or iRs.
    double rDraftAtPoint(int32_t location);
    // Finds the straight end runs when they are not known. Forgotten runs (-1)
    // of a profile that holds every value the last search read, or left, are
    // taken again from that search when a fresh search of the profile as it
    // stands would find them too (it is settled), so the consistency pass that
    // forgets them at every menu use never lowers a settled exponent; an edit of
    // anything the search reads finds them anew, as reopening the design does.
    // A search that lowered an exponent still too steep for any step is not
    // settled: the next search lowers it once more.
    void DetermineStartEndAngleRocker();
    // Searches again until the runs are settled: the profile then holds the
    // exponents and runs that a fresh search, such as reopening the saved
    // design, finds for it. Each search can only lower an exponent, so this ends.
    void SettleRockerRuns();
    // Forgets the runs and the search they came from (another design was read).
    void ForgetRockerRuns();
    // How many times a search has lowered iRb or iRs: a design read from a file
    // whose rocker was lowered differs from the file.
    int32_t ExponentsLowered() const { return exponentsLowered_; }
    // Each end's depth exponent before and after its lowerings since the runs
    // were last forgotten; -1 for an end not lowered. A design read from a file
    // can thus say which exponent it changed, and from what.
    struct Lowering {
        int32_t bowFrom = -1, bowTo = -1, sternFrom = -1, sternTo = -1;
    };
    const Lowering& ExponentLowering() const { return lowering_; }

    // ---- Deck line ----
    double rDeckHeightAtPoint(int32_t station) const;
    void CalcHighestDeck();
    double rDeckLocOfHt_1LocA2LocB3Ht(double locationA, double locationB, double height) const;
    void KillLocationsPastEndOfKayak();

    // Whether deck points can carry a deck line over a hull of the given length:
    // locations strictly ascending, each within 0 .. length.
    static bool fDeckPointsUsable(const TwoIntArray& points, int32_t length);
    // Replaces the deck points; refuses unusable ones with a message and keeps
    // the current points. True when the points were taken.
    bool SetDeckPoints(const TwoIntArray& points);

    // The deck points the deck line is drawn through: the stored points when they
    // are usable, else a sorted, de-duplicated copy, reported once per distinct list.
    const TwoIntArray& deckPointsInUse() const;

    static constexpr const char* kDeckPointsRefused =
        "Deck points refused: their locations must rise from bow to stern, each location once, "
        "between 0 and the length of the hull. The deck points were not changed.";
    static constexpr const char* kDeckPointsReordered =
        "The deck points are out of order, repeated or beyond the hull. The deck line uses them "
        "sorted by location, each location once, and leaves out those beyond the hull.";

private:
    // The values the straight runs were last found for, and the runs found.
    std::vector<int32_t> rockerRunInputs() const;
    std::vector<int32_t> runInputs_;
    int32_t runBow_ = -1;
    int32_t runStern_ = -1;
    bool runsSettled_ = false;
    int32_t exponentsLowered_ = 0;
    Lowering lowering_;
    mutable std::vector<int32_t> checkedLoc_;
    mutable std::vector<int32_t> checkedHt_;
    mutable TwoIntArray cleaned_;
    mutable int32_t checkedLen_ = 0;
    mutable bool checkedUsable_ = true;
    mutable bool checked_ = false;
    mutable int32_t checks_ = 0;  // distinct lists checked so far: the kept deck heights' key

    // The seam height, deck height and draft as worked out, kept per station by
    // the members they read: every section asks again after edits that leave the
    // profile alone. The draft's are keyed after the straight runs are known.
    double seamHeight(int32_t location) const;
    double deckHeight(int32_t station) const;
    double draft(int32_t location) const;
    mutable StationMemo<9> seamHeights_;
    mutable StationMemo<5> deckHeights_;
    StationMemo<13> drafts_;

private:
    Kayak* owner_ = nullptr;
};
