#pragma once
// The slice window: the design it is given as contour maps in three stacked views,
// the deck from above, the hull from below over an optional waterplane, and the
// hull from the side cut by lengthwise planes. Each view has its own slab
// thickness, colour scheme and colours; the water swatches are shared. The
// window edits nothing of the design and writes no file.
//
// Controls are public members named as the layout names them (tests drive them
// by those names); each handler is the control's name and its event. Drawing is
// deferred to one-shot timers and done by the core (visual/SliceDraw) into the
// canvases' retained pictures.
#include <QRect>
#include <cstdint>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "visual/SliceDraw.h"

class winSlice : public DesignWindow {
    Q_OBJECT

public:
    explicit winSlice(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 13;

    // ---- Properties: the scheme each view last chose ----
    int32_t whichDeckColor = 0;
    int32_t whichHullColor = 0;
    int32_t whichSagColor = 0;

    // ---- Controls, in the order they are made ----
    squColor* cnGradStopHull = nullptr;
    squColor* cnGradStartHull = nullptr;
    squColor* cnGradStartSag = nullptr;
    squColor* cnGradStopSag = nullptr;
    squColor* cnGradStartDeck = nullptr;
    squColor* cnGradStopDeck = nullptr;
    IsotropicCanvas* cnSag = nullptr;
    IsotropicCanvas* cnDeck = nullptr;
    IsotropicCanvas* cnHull = nullptr;
    NoChangeSlider* slSlabDeckThick = nullptr;
    platform::qt::OneShotTimer* tiDrawDeck = nullptr;
    QLabel* stDeckSlabThick = nullptr;
    QLabel* stDeckMM = nullptr;
    NoChangeSlider* slSlabHullThick = nullptr;
    QLabel* stHullSlabThick = nullptr;
    QLabel* stHullMM = nullptr;
    platform::qt::OneShotTimer* tiDrawHull = nullptr;
    squColor* cnMonoDeck = nullptr;
    squColor* cnMonoHull = nullptr;
    platform::qt::Canvas* cnContourDeck = nullptr;
    platform::qt::Canvas* cnContourHull = nullptr;
    NoChangeSlider* slSlabSagThick = nullptr;
    QLabel* stSagSlabThick = nullptr;
    QLabel* stSagMM = nullptr;
    squColor* cnMonoSag = nullptr;
    platform::qt::Canvas* cnContourSag = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    platform::qt::OneShotTimer* tiDrawSag = nullptr;
    QCheckBox* cbWater = nullptr;
    QLabel* stDeck = nullptr;
    QLabel* stHull = nullptr;
    QLabel* stSide = nullptr;
    squColor* cnPaleWater = nullptr;
    QPushButton* pbSaveHull = nullptr;
    QCheckBox* cbWaterSide = nullptr;
    squColor* cnPaleWaterSide = nullptr;
    QFrame* seMenu = nullptr;
    QFrame* Rectangle1 = nullptr;
    QPushButton* pbRefresh = nullptr;
    NoChangePopUp* puColorsDeck = nullptr;
    NoChangePopUp* puColorsHull = nullptr;
    NoChangePopUp* puColorsSag = nullptr;
    platform::qt::OneShotTimer* tiRefresh = nullptr;


    // ---- Window events ----
    void Open() override;
    void Activate() override;

    // ---- Slice operations ----
    void RefreshDimensionDeck();
    void RefreshDimensionHull();
    void RefreshDimensionSag();
    void RefreshClick();
    SliceDraw::Result DrawDeckSlabs();
    SliceDraw::Result DrawHullSlabs();
    SliceDraw::Result DrawSagittalSlabs();
    void DrawContourBar(int32_t view);
    // The section at a station on an equal-scale canvas already scaled by its
    // owner: a disc at the seam point of an end station, otherwise the hull,
    // side and deck outlines loaded in turn into the canvas's point list. No
    // control or timer calls it.
    void DrawLocationX(IsotropicCanvas* canvas, int32_t station);
    // What a view reads of its controls now.
    SliceDraw::ViewSettings Settings(int32_t view) const;

    // ---- Handlers ----
    void tiRefresh_Action();
    void tiDrawDeck_Action();
    void tiDrawHull_Action();
    void tiDrawSag_Action();
    void slSlabDeckThick_TellWindowValueChanged();
    void slSlabHullThick_TellWindowValueChanged();
    void slSlabSagThick_TellWindowValueChanged();
    void cbWater_Action();
    void cbWaterSide_Action();
    void pbSaveHull_Action() {}
    void pbRefresh_Action();
    void puColorsDeck_TellWindowChange();
    void puColorsHull_TellWindowChange();
    void puColorsSag_TellWindowChange();
    // A monochrome or gradient swatch: with Shift, a new colour and the view redrawn.
    bool swatch_MouseDown(squColor* swatch, platform::qt::OneShotTimer* redraw);
    // A water swatch: with Shift, a new colour for both water swatches.
    bool water_MouseDown(squColor* swatch, squColor* other);

private:
    enum Edge : int { kL = Anchoring::Left, kT = Anchoring::Top, kR = Anchoring::Right, kB = Anchoring::Bottom };

    void BuildControls() override;
    void ConnectHandlers() override;
    void OpenControls() override;
    // Placed as the frame places it, and listed in the order of making.
    template <class W>
    W* place(W* widget, const char* name, int left, int top, int width, int height, int anchors) {
        List(widget);
        return Place(widget, name, left, top, width, height, anchors);
    }
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, Qt::Alignment align,
                  int anchors, bool bold = false);
    NoChangeSlider* slider(const char* name, int left, int top, int width, int height, int value, int anchors);
    NoChangePopUp* schemeMenu(const char* name, int left, int top, int anchors);
    squColor* swatch(const char* name, int left, int top, int anchors, bool shown);
    platform::qt::OneShotTimer* timer(const char* name, int periodMs);
    void schemeChosen(int32_t view, NoChangePopUp* menu, int32_t& memory);


};
