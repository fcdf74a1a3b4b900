/*
 * Fills the righting-arm curve degree by degree, either by cutting the heeled hull or from rows
 * remembered for the same test weight. Sweep decides which: a new weight goes through
 * PrepareRings, then ComputeDegree for each degree, then FillRembr; a known one goes through
 * ReplayDegree. Degrees must run upwards, since each computed waterline starts from the rows
 * before it. The prepared rings point into the caller's polygons, which must stay in place until
 * the sweep ends.
 */
#include "analysis/StabilitySweep.h"

#include <algorithm>
#include <cmath>

#include "analysis/HeelSection.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "platform/FileNames.h"

// Sized once; sweeps overwrite rows 1 to 90 in place. After a sweep that stops at degree 40, rows
// 40 to 90 still hold what they held before.
StabilitySweep::StabilitySweep() { akCentXCentY_WL_GZ.myRedim(kLastDegree); }

std::string StabilitySweep::StoppedAt(int32_t theta, const char* why) {
    return "The stability graph was stopped at " + std::to_string(theta) + " degrees of heel: " + why;
}

void StabilitySweep::SizeSliceTables(int32_t polyNum) {
    const int32_t n = std::max(polyNum, 0);
    tkCentroidArea.myRedim(n);
    tkDownUpWL.myRedim(n);
}

// Weight is the only key, so the remembered rows hold only for the hull they were computed from.
int32_t StabilitySweep::RembrIndex(int32_t testWt) const {
    for (size_t i = 0; i < RembrWt.size(); ++i)
        if (RembrWt[i] == testWt) return static_cast<int32_t>(i);
    return -1;
}

// Slot 0 is not a slice, so the last usable index is the size less one. With no polygons held this
// gives -1 and the loops from 1 do not run.
int32_t StabilitySweep::LastSlice(const PolyKayak& polys) {
    return std::min<int32_t>(polys.PolyNum, static_cast<int32_t>(polys.axPoly.size()) - 1);
}

bool StabilitySweep::ComputeDegree(int32_t theta, const SweepInputs& in, SweepObserver* observer,
                                   std::string& failure) {
    allTiltAngle = theta;
    // The guess: the upright waterline, then straight on from the corrected
    // waterlines of the degrees before, read back as stored.
    const std::vector<float>& W = akCentXCentY_WL_GZ.ar3.Items();
    double g = in.allWaterline;
    // Row 0 does not hold the upright waterline, so degree 2 takes it from the inputs: upright 10
    // mm and row 1 at 12 mm give a guess of 14 mm.
    if (theta == 2) g = W[1] + (static_cast<double>(W[1]) - in.allWaterline);
    if (theta >= 3) {
        const size_t t = static_cast<size_t>(theta);
        g = W[t - 1] + (static_cast<double>(W[t - 1]) - W[t - 2]);
    }
    tiltWaterline = g;
    if (observer) observer->DegreeStarts(theta, g, false);

    const PolyKayak& polys = *in.polys;
    const int32_t N = LastSlice(polys);
    if (tkDownUpWL.uBound() < N) SizeSliceTables(N);
    const HeelSection::Turn turn(theta);
    double sumA = 0, sumAx = 0, sumAy = 0, sumW = 0;
    constexpr int32_t kAhead = 4;  // slices: some hundreds of nanoseconds of cuts
    for (int32_t s = 1; s <= N; ++s) {
        tiltPolyPosCM = s;
        if (s + kAhead <= N) HeelSection::PrefetchCut(turns_[static_cast<size_t>(s + kAhead)]);
        // The outline as the rings were prepared from it, read only where a
        // cut falls back on the scan.
        const FourIntegerArray* flat = flats_[static_cast<size_t>(s)];
        HeelSection::Cut cut;
        // The heeled outline is built only for the observer; the cut below does not read it.
        if (flat && observer && observer->WantsSlice(s)) {
            HeelSection::CreateTiltPolygon(*flat, turn, tiltPoly, true, in.draft, in.highestDeck, highestVertexIndex,
                                           lowestVertexIndex);
            observer->Slice(s, tiltPoly);
        }
        // Drawn or not, the same cut from the prepared sums and turning vertices.
        if (flat)
            cut = HeelSection::CutFollowed(*flat, rings_[static_cast<size_t>(s)], turns_[static_cast<size_t>(s)], turn,
                                           in.draft, in.highestDeck, g, heights_, &highest_[static_cast<size_t>(s)]);
        const size_t row = static_cast<size_t>(s);  // within the tables, sized above
        tkCentroidArea.ar1.Items()[row] = static_cast<float>(cut.cx);
        tkCentroidArea.ar2.Items()[row] = static_cast<float>(cut.cy);
        tkCentroidArea.ar3.Items()[row] = static_cast<float>(cut.area);
        const float wl = cut.crossed() ? static_cast<float>(g) : HeelSection::kNoCrossing;
        tkDownUpWL.ar1.Items()[row] = cut.down;
        tkDownUpWL.ar2.Items()[row] = cut.up;
        tkDownUpWL.ar3.Items()[row] = wl;
        // Slices are 1 cm thick, so widths in cm add up to the waterplane area in cm²: crossings
        // at -200 and 250 mm add 45. In the same way the areas add up to a volume in cm³.
        if (cut.crossed()) sumW += static_cast<float>(cut.up - cut.down) * 0.1;  // cm
        sumA += cut.area;
        sumAx += cut.cx * cut.area;
        sumAy += cut.cy * cut.area;
    }
    // Written as a negation so that a NaN sum stops the sweep too.
    if (!(sumA > 0)) {
        failure = StoppedAt(theta, kNothingSubmerged);
        return false;
    }
    if (!(sumW > 0)) {
        failure = StoppedAt(theta, kNoWaterplane);
        return false;
    }
    const double xCB = sumAx / sumA;
    const double yCB = sumAy / sumA;
    const double V = sumA * 0.001;  // kg of fresh water
    // One correction, no second cut: the centre of buoyancy stays that of g.
    const double delta = (in.testWt - V) * 1000 / sumW;  // cm
    // From cm back to mm. At a test weight of 100 kg, 98 kg displaced and 20000 cm² of waterplane,
    // delta is 0.1 cm and the waterline rises 1 mm.
    tiltWaterline = g + delta * 10;
    const double a = theta * HeelSection::kDegToRad;
    const double xCG = -std::sin(a) * in.d;
    // Left is negative, so the arm is positive while buoyancy lies further left than gravity: xCG
    // -75 and xCB -120 give 45 mm.
    const double GZ = xCG - xCB;
    akCentXCentY_WL_GZ.set(theta, static_cast<float>(xCB), static_cast<float>(yCB), static_cast<float>(tiltWaterline),
                           static_cast<float>(GZ));
    return true;
}

void StabilitySweep::PrepareRings(const PolyKayak& polys) {
    const int32_t N = LastSlice(polys);
    rings_.resize(static_cast<size_t>(std::max(N, 0)) + 1);
    turns_.resize(rings_.size());
    // Starts each computed sweep without a vertex from an earlier one.
    highest_.assign(rings_.size(), -1);
    flats_.assign(rings_.size(), nullptr);
    for (int32_t s = 1; s <= N; ++s) {
        const PolyXS& slice = polys.axPoly[static_cast<size_t>(s)];
        HeelSection::RingSums& sums = rings_[static_cast<size_t>(s)];
        flats_[static_cast<size_t>(s)] = slice.iFlat.get();
        if (slice.iFlat) {
            // The prefix sums follow only for a ring the scan must cut.
            HeelSection::PrepareRingPoints(*slice.iFlat, sums);
            HeelSection::PrepareRingTurns(sums, turns_[static_cast<size_t>(s)]);
        } else {
            // Resizing keeps old elements, so a slice without an outline must be emptied
            // explicitly.
            sums = HeelSection::RingSums{};
            turns_[static_cast<size_t>(s)] = HeelSection::RingTurns{};
        }
    }
}

// The remembered rows do not depend on d, so a moved centre of gravity needs only xCG and the arm
// worked out again.
void StabilitySweep::ReplayDegree(int32_t theta, int32_t entry, double d) {
    const ThreeSingleArray& r = RembrCentXCentYWL.at(static_cast<size_t>(entry));
    const float xCB = r.get1(theta);
    const float yCB = r.get2(theta);
    tiltWaterline = r.get3(theta);
    const double xCG = -std::sin(theta * HeelSection::kDegToRad) * d;
    akCentXCentY_WL_GZ.set(theta, xCB, yCB, static_cast<float>(tiltWaterline), static_cast<float>(xCG - xCB));
}

void StabilitySweep::FillRembr(int32_t n, int32_t testWt) {
    const size_t m = static_cast<size_t>(n + 1);
    // n is the last index in use, -1 when there is none, so the first entry lands at 0. Both lists
    // grow together to stay parallel.
    RembrWt.resize(m + 1);
    RembrWt[m] = testWt;
    RembrCentXCentYWL.resize(m + 1);
    ThreeSingleArray& e = RembrCentXCentYWL[m];
    e.myRedim(kLastDegree);
    for (int32_t i = 0; i <= kLastDegree; ++i)
        e.set(i, akCentXCentY_WL_GZ.get1(i), akCentXCentY_WL_GZ.get2(i), akCentXCentY_WL_GZ.get3(i));
}

StabilitySweep::Outcome StabilitySweep::Sweep(const SweepInputs& in, SweepObserver* observer) {
    Outcome out;
    // The negated comparison also turns away NaN, and the finite test an infinite waterline.
    if (!in.polys || !(in.allWaterline > kNoWaterline) || !std::isfinite(in.allWaterline)) {
        out.message = kNoUprightWaterline;
        return out;
    }
    const int32_t u = static_cast<int32_t>(RembrWt.size()) - 1;
    const int32_t entry = RembrIndex(in.testWt);
    out.replayed = entry >= 0;
    // The polygons may have been built anew since the last sweep.
    if (!out.replayed) PrepareRings(*in.polys);
    for (int32_t theta = 1; theta <= kLastDegree; ++theta) {
        if (out.replayed) {
            ReplayDegree(theta, entry, in.d);
            if (observer) observer->DegreeStarts(theta, tiltWaterline, true);
        } else if (!ComputeDegree(theta, in, observer, out.message)) {
            // Leaves before FillRembr, so a partial curve is never replayed later.
            return out;
        }
        if (observer) observer->DegreeDone(theta);
    }
    if (!out.replayed) FillRembr(u, in.testWt);
    out.completed = true;
    return out;
}

void StabilitySweep::HandToPriors(PriorStability& store, const FourSingleArray& curve, int32_t heightMM,
                                  const std::string& designName, int32_t testWt, const std::string& time) {
    // Archiving must come first, or the new curve would replace the current one before it was
    // kept.
    store.ArchiveCurrent();
    store.SetCurrentStabilityFromFourSingleArray4MM(curve);
    store.SetCurrentHtNmWtTime(heightMM, platform::FileNames::FirstCharacters(designName, 12), testWt, time);
}
