#pragma once
// The wetted-surface window: how much surface the design wets at its design
// waterline against the least possible for the same underwater sections (each a
// half circle of equal area): the totals with their ratio, the girth of every
// station against the half-circle girth along the hull with their difference,
// and the section at a location chosen on the locator, by slider or by arrows.
//
// Fixed at 1020 x 722, no close box, placed by the platform. The numbers and the
// drawings are the core's (analysis/WettedSurface, analysis/WettedSurfaceDraw);
// this window binds them to its controls and timers. Controls are public members
// named as the layout names them, handlers are control_event.
#include <QWidget>
#include <cstdint>
#include <string>

#include "app/gui/DesignWindow.h"
#include "windows/location/LocationLabels.h"
#include "platform/Color.h"

class winWettedSurface : public DesignWindow, public LocationLabels {
    Q_OBJECT

public:
    explicit winWettedSurface(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 14;

    // ---- Controls ----
    GraphCanvas* cnWettedSurface = nullptr;
    GraphCanvas* cnDeltaFromPerfect = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    QLabel* stWetSurfaceGraph = nullptr;
    QLabel* stHemisphereWetSurface = nullptr;
    NoChangeSlider* slLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    IsotropicCanvas* cnWetXS = nullptr;
    IsotropicCanvas* cnLocate = nullptr;
    QRadioButton* ArbBirdLoc = nullptr;
    QRadioButton* ArbSideLoc = nullptr;
    platform::qt::OneShotTimer* tiLocatorGraphic = nullptr;
    QLabel* stLocation = nullptr;
    squColor* cnLocation = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    platform::qt::OneShotTimer* tiInitiallyDrawXS = nullptr;
    QLabel* stLocationLabel = nullptr;
    QLabel* stDifference = nullptr;
    QLabel* stTotWetSur = nullptr;
    QLabel* stTotWetSurMet = nullptr;
    QLabel* stTotWetSurImp = nullptr;
    QLabel* stTotWetSurHemi = nullptr;
    QLabel* stTotWetSurMetHemi = nullptr;
    QLabel* stTotWetSurImpHemi = nullptr;
    QLabel* stPercMin = nullptr;
    QLabel* stPercMinValue = nullptr;
    QLabel* stPercent1Hemi_ = nullptr;
    QLabel* stPercent1Hemi = nullptr;
    QLabel* stWetSurf1Hemi_ = nullptr;
    QLabel* stWetSurf1Hemi = nullptr;
    QLabel* stWetSurf1HemiImp = nullptr;
    QLabel* stMaxDifference_ = nullptr;
    QLabel* stMaxDifference = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;

    // ---- The window's operations ----
    void Open();
    void DrawWettedSurfaceGraphs();
    void DrawLocationLineWSG(int32_t station, platform::Color colour);
    void RefreshBirdDimension();
    void RefreshSideDimension();
    void DrawGraphicThatShowsLocation();
    void LocationSync();
    void New_slLocationValue(int32_t location);
    void ImperialLocation();
    void DrawXS();

    // ---- Handlers ----
    void cnWettedSurface_TellWindowOpen();
    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    void laLocation_preClick();
    void laLocation_Open();
    void laLocation_click();
    void cnWetXS_TellWindowOpen();
    void cnLocate_TellWindowOpen();
    bool cnLocate_MouseDown(int32_t x, int32_t y);
    void ArbBirdLoc_Action();
    void ArbSideLoc_Action();
    void tiLocatorGraphic_Action();
    void tiInitiallyDrawXS_Action();
    bool cnLocation_MouseDown();
    bool cnBirdSeam_MouseDown();
    bool cnBirdWater_MouseDown();
    bool cnRocker_MouseDown();
    bool cnSideSeam_MouseDown();
    bool cnSideDeck_MouseDown();

protected:

private:
    void BuildControls();
    void ConnectHandlers();
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int r, int g, int b);
    // The location moves to v: the old lines covered in ghost white, the new ones
    // drawn, the full redraw left to the timer, the panel and the section anew.
    void MoveLocationTo(int32_t v);
    bool curveSwatchClicked(squColor* swatch, bool planSwatch);
    int32_t station(int32_t location) const;
};
