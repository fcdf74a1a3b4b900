// Which menu item opens which design window, each window made on first use:
// one table for every window, in the order the start-up runs it.
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/output/winOutput.h"
#include "windows/particulars/winParticular.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

void winCurveArea::BecomeHomeWindow() { OpenedBy<winCurveArea>("DesignCurveOfAreas"); }
void winConstraint::Register() { OpenedBy<winConstraint>("ToolConstrainCrossSection"); }
void winCrossX::Register() { OpenedBy<winCrossX>("DesignCrossX"); }
void winBirdview::Register() { OpenedBy<winBirdview>("DesignBirdview"); }
void winWettedSurface::Register() { OpenedBy<winWettedSurface>("ToolWettedSurface"); }
void winParticular::Register() { OpenedBy<winParticular>("ToolParticular"); }
void winDragSpreadsheet::Register() { OpenedBy<winDragSpreadsheet>("ToolDragSpreadsheet"); }
void winSideview::Register() { OpenedBy<winSideview>("DesignSideview"); }
void winSlice::Register() { OpenedBy<winSlice>("VisualizeSlice"); }
void winOutput::Register() { OpenedBy<winOutput>("FileOutput"); }
void win3D::Register() { OpenedBy<win3D>("VisualizeThreeD"); }
