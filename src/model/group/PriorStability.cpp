/*
 * Keeps a short history of stability curves in two stages: the setters fill a pending curve with
 * its height, name, weight and time, and ArchiveCurrent moves that set into the history and clears
 * it. The curves sit in columns of GZ counted from 1, their data in parallel vectors counted from
 * 0, so adding, shifting and deleting must treat GZ and all four vectors alike.
 */
#include "model/group/PriorStability.h"

#include "platform/MessageBatch.h"

PriorStability::PriorStability() {
    NumPrior = 0;
    MaxPriors = 8;
    const size_t entries = static_cast<size_t>(MaxPriors);
    Name.assign(entries, std::string());
    HeightCG.assign(entries, 0);
    Weight.assign(entries, 0);
    TimeCreated.assign(entries, std::string());
}

void PriorStability::ArchiveCurrent() {
    const int32_t last = CurrentStability.UBound();
    // Without a curve the pending height, name, weight and time stay as they are.
    if (last < 0) return;
    // The first archive fixes the table's rows for the rest of the run.
    if (GZ.uBound() == -1) GZ.myRedim(last);
    if (NumPrior < MaxPriors) {
        ++NumPrior;
    } else {
        // Runs upward so that each prior is copied before it is overwritten: with 8 held, 2 goes
        // to 1 first and 8 to 7 last, leaving 8 free.
        for (int32_t i = 1; i <= NumPrior - 1; ++i) {
            GZ.CopyInternally(i, i + 1);
            const size_t to = static_cast<size_t>(i - 1), from = static_cast<size_t>(i);
            HeightCG[to] = HeightCG[from];
            Name[to] = Name[from];
            Weight[to] = Weight[from];
            TimeCreated[to] = TimeCreated[from];
        }
    }
    GZ.CopyIntoMe(NumPrior, CurrentStability);
    const size_t newest = static_cast<size_t>(NumPrior - 1);
    HeightCG[newest] = CurrentHeightCG;
    Name[newest] = CurrentName;
    Weight[newest] = CurrentWeight;
    TimeCreated[newest] = CurrentTime;
    // Emptying the curve makes a second call return early, so one curve is not archived twice.
    CurrentStability.Redim(-1);
    CurrentHeightCG = 0;
    CurrentName.clear();
    CurrentWeight = 0;
    CurrentTime.clear();
}

void PriorStability::SetCurrentStabilityFromFourSingleArray4MM(const FourSingleArray& table) {
    const int32_t n = table.uBound();
    CurrentStability.Redim(n);
    // Millimetres to centimetres: 125 becomes 12.5. An empty table (n = -1) leaves no pending
    // curve.
    for (int32_t r = 0; r <= n; ++r)
        CurrentStability[r] = static_cast<float>(static_cast<double>(table.get4(r)) * 0.1);
}

void PriorStability::SetCurrentStabilityFromArray(const platform::SingleArray& curve) { CurrentStability = curve; }

void PriorStability::SetCurrentHtNmWtTime(int32_t heightCG, const std::string& name, int32_t weight,
                                          const std::string& time) {
    CurrentHeightCG = heightCG;
    CurrentName = name;
    CurrentWeight = weight;
    CurrentTime = time;
}

int32_t PriorStability::GetHt(int32_t index) const {
    // Tested against the capacity, not NumPrior; an unused entry holds the 0 set at construction
    // or deletion.
    return isEntry(index) ? HeightCG[static_cast<size_t>(index)] : 0;
}

int32_t PriorStability::GetWt(int32_t index) const { return isEntry(index) ? Weight[static_cast<size_t>(index)] : 0; }

std::string PriorStability::GetNm(int32_t index) const {
    return isEntry(index) ? Name[static_cast<size_t>(index)] : std::string();
}

std::string PriorStability::GetTm(int32_t index) const {
    return isEntry(index) ? TimeCreated[static_cast<size_t>(index)] : std::string();
}

void PriorStability::SetNm(int32_t index, const std::string& name) {
    if (index < 0) {
        platform::ShowMessage("Exception:PriorStability:SetNm");
        return;
    }
    if (index >= MaxPriors) return;
    Name[static_cast<size_t>(index)] = name;
}

void PriorStability::DeleteSinglePrior(int32_t prior) {
    if (prior < 1 || prior > NumPrior) return;
    GZ.DeleteAnArrayAndFillGap(prior);
    // Deleting prior 2 of 3 copies entry 2 to entry 1; deleting the last prior copies nothing.
    for (int32_t j = prior - 1; j <= NumPrior - 2; ++j) {
        const size_t to = static_cast<size_t>(j), from = static_cast<size_t>(j + 1);
        Name[to] = Name[from];
        TimeCreated[to] = TimeCreated[from];
        HeightCG[to] = HeightCG[from];
        Weight[to] = Weight[from];
    }
    const size_t freed = static_cast<size_t>(NumPrior - 1);
    Name[freed].clear();
    TimeCreated[freed].clear();
    HeightCG[freed] = 0;
    Weight[freed] = 0;
    --NumPrior;
}
