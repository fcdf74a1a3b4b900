#include "model/design/Kayak.h"

Kayak::Kayak(DesignPreferences* preferences)
    : Prefer(preferences ? preferences : &ownPreferences_) {
    Initialise();
}

Kayak::~Kayak() = default;

void Kayak::Initialise() {
    // In this order: the manager first, so that the parts built after it start
    // with fresh flags; the curve of areas computes a displacement while it is
    // built, with its own generic length, entry and exit.
    UM = std::make_unique<UpToDateManager>();
    sName = "Generic";
    iLen = 5000;
    CA = std::make_unique<CurveArea>(Prefer->Disp_MaxArea);
    BV = std::make_unique<Birdview>();
    SV = std::make_unique<Sideview>();
    XG = std::make_unique<XsecGroup>();
    PolyOskra = std::make_unique<PolyKayak>();
    PolyOskra->CreateVolWaterline();
    // In place: the open windows' colour swatches point into the palette.
    if (PAL)
        *PAL = Palette();
    else
        PAL = std::make_unique<Palette>();
    UM->SetOwner(this);
    CA->SetOwner(this);
    BV->SetOwner(this);
    SV->SetOwner(this);
    XG->SetOwner(this);
    PolyOskra->SetOwner(this);
    // The group sized itself for the default length before it knew its design.
    UM->dimXG_Up2D = true;
    iEnter = 200;
    iLeave = 4950;
    // The middle of the waterline length, not offset by the entry.
    const int32_t waterline = iLeave - iEnter;
    iLocation = waterline > 40 ? (waterline / 200) * 100 : (waterline / 20) * 10;
    fLocationLine = false;
    RedundantUpdate();
    iAlpStartBow = -1;
    iAlpStartStern = -1;
    LOC = std::make_unique<Location>();
    LOC->iLocation = iLocation;
    fDirty = false;
}

void Kayak::RedundantUpdate() {
    CA->iLen = BV->iLen = SV->iLen = iLen;
    XG->iLenCM = iLen / 10;
    CA->iEnter = BV->iEnter = SV->iEnter = iEnter;
    CA->iLeave = BV->iLeave = SV->iLeave = iLeave;
    SV->iStartBowMultiplyDelta = -1;
    SV->iStartSternMultiplyDelta = -1;
    XG->iMinKeelHalf = BV->iMinKeelHalf;
    XG->iMinSeamHalf = BV->iMinSeamHalf;
}
