// The older builder and cut of a heeled section. No control, timer or sweep
// calls them; they work on the sweep's state as the window holds it.
#include "analysis/HeelSectionOlder.h"
#include "analysis/StabilitySweep.h"
#include "controls/IsotropicCanvas.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "platform/MessageBatch.h"
#include "windows/stable/winStable.h"

void winStable::CreateTiltPoly_() {
    platform::ShowMessage("CreateTiltPoly_ is not being used");
    // Section 0 and the stern tip have no polygon, and tiltPolyPosCM is 0 until
    // a sweep sets it: such a section keeps the outline built last.
    const PolyKayak& polys = *design().PolyOskra;
    const int32_t s = sweep.tiltPolyPosCM;
    if (s < 1 || s > StabilitySweep::LastSlice(polys)) return;
    const FourIntegerArray* flat = polys.axPoly[static_cast<size_t>(s)].iFlat.get();
    if (!flat || flat->uBound() < 1) return;
    HeelSection::CreateTiltPoly_(*flat, sweep.allTiltAngle, sweep.tiltPoly, sweep.highestVertexIndex,
                                 sweep.lowestVertexIndex);
}

void winStable::AreaCentroidTiltPoly_(double& area, double& cx, double& cy) {
    TwoSingleArray submerged;
    const HeelSection::Cut cut =
        HeelSection::AreaCentroidTiltPoly_(sweep.tiltPoly, sweep.highestVertexIndex, sweep.tiltWaterline, submerged);
    area = cut.area;
    cx = cut.cx;
    cy = cut.cy;
    if (sweep.tiltPolyPosCM % 30 != 0 || submerged.uBound() < 0) return;
    HeelSection::DrawSubmergedOlder(cnTilt->Core(), submerged);
    RepaintSoon();
}
