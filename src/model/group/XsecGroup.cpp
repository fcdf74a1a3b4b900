#include "model/group/XsecGroup.h"

#include <algorithm>

#include "model/design/UpToDateManager.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "platform/MessageBatch.h"

XsecGroup::XsecGroup() { myRedim(); }

void XsecGroup::SetOwner(Kayak* design) {
    owner_ = design;
    for (CrossSection& section : axXS) section.SetOwner(design);
    SpecificXS.SetOwner(design);
}

void XsecGroup::myRedim() {
    try {
        const int32_t count = iLenCM >= 0 ? iLenCM + 1 : 0;
        axXS.assign(static_cast<size_t>(count), CrossSection{});
        for (CrossSection& section : axXS) section.SetOwner(owner_);
        for (int32_t i = 0; i < count; ++i) axXS[static_cast<size_t>(i)].iPoint = i * 10;
    } catch (...) {
        platform::ShowMessage("A bug in myRedim");
        return;
    }
    // A group being built has no design yet; the design marks the dimension
    // itself once it has connected its parts.
    if (owner_) owner_->UM->dimXG_Up2D = true;
}

void XsecGroup::UpdateAllXS() {
    Kayak* design = owner_;
    if (!design) return;
    bool allCurrent = design->UM->allXS_Up2D;
    const bool dimCurrent = design->UM->dimXG_Up2D;
    // A length copied in without being reported leaves stations that no longer
    // match it; they are rebuilt and computed like a stale dimension, rather than
    // read past their end.
    const bool matching = iLenCM >= 0 && axXS.size() == static_cast<size_t>(iLenCM) + 1;
    if (!dimCurrent || !matching) myRedim();
    if (!matching) allCurrent = false;
    if (allCurrent) return;
    // A bottom that fails at many stations reports in one message box for the
    // whole sweep.
    platform::MessageBatch batch;
    for (CrossSection& section : axXS) {
        section.rActualWatAng = -1.0;
        section.rWetSurOneSec = -1.0;
        section.UpdateProperties();
    }
    SetEndWaterAngles();
    design->UM->allXS_Up2D = true;
}

int32_t XsecGroup::iLastStation() const {
    return std::min(iLenCM, static_cast<int32_t>(axXS.size()) - 1);
}

int32_t XsecGroup::iFirstLargeFromBow() const {
    const int32_t last = iLastStation();
    const int32_t middle = last / 2;
    // The area test comes first: the station past the middle is itself tested.
    for (int32_t k = 1; k <= last; ++k) {
        if (axXS[static_cast<size_t>(k)].rArea > iAreaTooSmallForAng || k > middle) return k;
    }
    return -1;  // a hull of one station has no station 1
}

int32_t XsecGroup::iFirstLargeFromStern() const {
    const int32_t last = iLastStation();
    const int32_t middle = last / 2;
    for (int32_t k = last - 1; k >= 0; --k) {
        if (axXS[static_cast<size_t>(k)].rArea > iAreaTooSmallForAng || k < middle) return k;
    }
    return -1;  // hulls of one or two stations end the search before the middle
}

void XsecGroup::SetEndWaterAngles() {
    const int32_t last = iLastStation();
    // Bow: the straight line through 85 degrees at station 1 and the anchor's
    // angle. An anchor at station 1 or 2 leaves nothing between (and the step's
    // divisor is zero at station 1).
    const int32_t bow = iFirstLargeFromBow();
    if (bow >= 3) {
        const double step = (axXS[static_cast<size_t>(bow)].rActualWatAng - kEndWaterAngle) / (bow - 1);
        for (int32_t j = 2; j <= bow - 1; ++j) {
            axXS[static_cast<size_t>(j)].rActualWatAng = kEndWaterAngle + (j - 1) * step;
        }
    }
    // Stern, after the bow: through 85 degrees at station last - 1. Where neither
    // end finds enough area the middle station keeps the stern's value.
    const int32_t stern = iFirstLargeFromStern();
    if (stern >= 0 && stern <= last - 3) {
        const double step =
            (axXS[static_cast<size_t>(stern)].rActualWatAng - kEndWaterAngle) / (last - 1 - stern);
        for (int32_t j = last - 2; j >= stern + 1; --j) {
            axXS[static_cast<size_t>(j)].rActualWatAng = kEndWaterAngle + (last - 1 - j) * step;
        }
    }
}

void XsecGroup::UpdateSpecificXS() {
    Kayak* design = owner_;
    if (!design) return;
    if (design->UM->specificXS_Up2D) return;
    if (iPointXS == kNoExtraSection) return;
    SpecificXS.iPoint = iPointXS;
    SpecificXS.rActualWatAng = -1.0;
    SpecificXS.rWetSurOneSec = -1.0;
    SpecificXS.UpdateProperties();
    const int32_t at = SpecificXS.iPoint;
    const bool small = SpecificXS.rArea < iAreaTooSmallForAng;
    // The straight line in millimetres from 85 degrees at the tip to the angle of
    // the station that the stations' own blend is anchored at.
    if (at < design->CA->iLocMaxArea && small) {
        UpdateAllXS();
        const int32_t k = iFirstLargeFromBow();
        if (k >= 1) {
            const CrossSection& anchor = axXS[static_cast<size_t>(k)];
            SpecificXS.rActualWatAng =
                kEndWaterAngle + (anchor.rActualWatAng - kEndWaterAngle) * at / anchor.iPoint;
        }
    }
    if (design->CA->iLocMaxArea < at && small) {
        UpdateAllXS();
        const int32_t k = iFirstLargeFromStern();
        if (k >= 0) {
            const CrossSection& anchor = axXS[static_cast<size_t>(k)];
            const int32_t span = design->iLen - anchor.iPoint;
            if (span != 0) {
                SpecificXS.rActualWatAng =
                    kEndWaterAngle + (anchor.rActualWatAng - kEndWaterAngle) * (design->iLen - at) / span;
            }
        }
    }
    design->UM->specificXS_Up2D = true;
}
