#pragma once
// Earlier righting-arm curves for the stability window: at most eight priors,
// oldest first, plus one pending current curve that becomes the newest prior
// when archived. One store for the whole run; nothing of it is saved.
#include <cstdint>
#include <string>
#include <vector>

#include "model/arrays/EightSingleArray.h"
#include "model/arrays/FourSingleArray.h"
#include "platform/TypedArray.h"

class PriorStability {
public:
    // An empty store with room for eight priors.
    PriorStability();

    int32_t NumPrior = 0;               // priors held, 0 .. MaxPriors
    std::vector<std::string> Name;      // entry k - 1 for prior k; entries 0 .. 7
    std::vector<int32_t> HeightCG;      // mm, as the caller gave it
    std::vector<int32_t> Weight;        // kg
    EightSingleArray GZ;                // column k prior k, row r at r degrees of heel, cm
    platform::SingleArray CurrentStability;  // cm, entry r at r degrees; empty: none
    int32_t MaxPriors = 8;
    int32_t CurrentHeightCG = 0;
    std::string CurrentName;
    int32_t CurrentWeight = 0;
    std::string CurrentTime;
    std::vector<std::string> TimeCreated;

    // The current curve and its data become the newest prior, dropping the
    // oldest when the store is full; nothing without a current curve.
    void ArchiveCurrent();
    // A copy of the curve, already in centimetres.
    void SetCurrentStabilityFromArray(const platform::SingleArray& curve);
    // Column 4 of the table, millimetres, as centimetres.
    void SetCurrentStabilityFromFourSingleArray4MM(const FourSingleArray& table);
    void SetCurrentHtNmWtTime(int32_t heightCG, const std::string& name, int32_t weight, const std::string& time);
    // By entry index 0 .. 7; 0 or the empty string outside it.
    int32_t GetHt(int32_t index) const;
    int32_t GetWt(int32_t index) const;
    std::string GetNm(int32_t index) const;
    std::string GetTm(int32_t index) const;
    // Above 7 ignored; below 0 shows "Exception:PriorStability:SetNm".
    void SetNm(int32_t index, const std::string& name);
    // By prior number 1 .. NumPrior; the later priors move down one.
    void DeleteSinglePrior(int32_t prior);

private:
    bool isEntry(int32_t index) const { return index >= 0 && index < MaxPriors; }
};
