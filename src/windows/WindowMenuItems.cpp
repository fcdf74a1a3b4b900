// Which menu item opens which design window: one table for every window, in
// the order the start-up runs it.
#include "windows/WindowMenuItems.h"

#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/output/winOutput.h"
#include "windows/particulars/winParticular.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

void winCurveArea::BecomeHomeWindow() { OpenedBy<winCurveArea>("DesignCurveOfAreas"); }

void WindowMenuItems::RegisterAll() {
    winCurveArea::BecomeHomeWindow();
    DesignWindow::OpenedBy<winConstraint>("ToolConstrainCrossSection");
    DesignWindow::OpenedBy<winCrossX>("DesignCrossX");
    DesignWindow::OpenedBy<winBirdview>("DesignBirdview");
    DesignWindow::OpenedBy<winStable>("VisualizeStable");
    DesignWindow::OpenedBy<winWettedSurface>("ToolWettedSurface");
    DesignWindow::OpenedBy<winParticular>("ToolParticular");
    DesignWindow::OpenedBy<winDragSpreadsheet>("ToolDragSpreadsheet");
    DesignWindow::OpenedBy<winSideview>("DesignSideview");
    DesignWindow::OpenedBy<winSlice>("VisualizeSlice");
    DesignWindow::OpenedBy<winOutput>("FileOutput");
    DesignWindow::OpenedBy<win3D>("VisualizeThreeD");
}
