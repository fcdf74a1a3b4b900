#pragma once
// The location panel that the curve-of-areas, plan, side and cross-section
// windows share: the location's field and arrows, its swatch, the seven
// readouts with their imperial echoes, and the section at the location kept
// current. Each window gives its limits and the station it shows through hooks;
// the panel's steps exist once, so every window's readouts follow the same rule.
// The plan and side views, which draw the location as a line over their main
// view, also hand over their slider, show-line box and timers, and the panel
// takes a typed, stepped or slid location through the same steps for both.
#include <cstdint>
#include <functional>

#include "windows/location/LocationLabels.h"

class ArrowLimited;
class NoChangeSlider;
class QCheckBox;
class QSlider;
class cnIsotropic;
class Ef_PosIntCmMm;
class Kayak;
class squColor;
struct DesignPreferences;
namespace platform {
struct Color;
namespace qt {
class OneShotTimer;
}
}  // namespace platform

class LocationPanelController {
public:
    struct Hooks {
        // The field's least location, and the greatest of the field and arrows:
        // by default the hull's length as the curve of areas holds it, the
        // stern tip itself, which a section of the last station stands for.
        std::function<int32_t(const Kayak&)> fieldMinimum = [](const Kayak&) { return 10; };
        std::function<int32_t(const Kayak&)> maximum = {};
        // The station whose section the panel shows.
        std::function<int32_t(const Kayak&)> station;

        // A window that draws the location as a line over its main view: the
        // focus taken, the line drawn at the design's location in a colour, the
        // section canvas drawn anew, and the slider's value for a location.
        std::function<void()> takeFocus = {};
        std::function<void(platform::Color)> line = {};
        std::function<void()> redrawSection = {};
        std::function<int32_t(int32_t)> sliderValue = {};
    };

    // The controls of such a window's location line: the slider, which a timer
    // lets hear the person again after code set it, the box that shows the
    // line, and the timer that redraws the main view after the line is wiped.
    struct Line {
        NoChangeSlider* slider = nullptr;
        QCheckBox* show = nullptr;
        platform::qt::OneShotTimer* turnOn = nullptr;
        platform::qt::OneShotTimer* cleanUp = nullptr;
    };

    // prefer: the preferences the window shows its design under (the ones it
    // was given), whose unit the echoes follow.
    LocationPanelController() = default;
    LocationPanelController(const DesignPreferences& prefer, Ef_PosIntCmMm* field, ArrowLimited* arrows,
                            squColor* swatch, const LocationLabels& labels, Hooks hooks)
        : LocationPanelController(prefer, field, arrows, swatch, labels, std::move(hooks), Line{}) {}
    LocationPanelController(const DesignPreferences& prefer, Ef_PosIntCmMm* field, ArrowLimited* arrows,
                            squColor* swatch, const LocationLabels& labels, Hooks hooks, Line line)
        : prefer_(&prefer), field_(field), arrows_(arrows), swatch_(swatch), labels_(labels),
          hooks_(std::move(hooks)), line_(line) {}

    // The openings of the field, the arrows and the swatch on the design's location.
    void OpenField(const Kayak& k) const;
    void OpenArrows(const Kayak& k) const;
    void OpenSwatch() const;
    // The field's and the arrows' limits after the hull's length has changed.
    void RenewLimits(const Kayak& k) const;

    // Every readout and echo from the design's location values as they now stand.
    void ShowValues(Kayak& k) const;
    void ShowReadouts(const Kayak& k) const;
    // The same as a window opens, with the location held to the hull recorded
    // as the location the readouts are for.
    void OpenValues(Kayak& k) const;
    void ShowEchoes(const Kayak& k) const;
    // The section at the location brought up to date when the others are not.
    void UpdateShowingSection(Kayak& k) const;

    // The field and the arrows showing the design's location.
    void ShowLocation(const Kayak& k) const;

    // The section canvas cleared to its background and water, and the section
    // at the location drawn on it.
    static void RedrawSection(const Kayak& k, cnIsotropic& xs, platform::Color line);

    // ---- A window with a location line ----

    // A location typed in the field, stepped with the arrows, or slid to: the
    // line wiped at the old location, and the panel, the line and the section
    // following the new one.
    void Typed(Kayak& k) const;
    void Stepped(Kayak& k) const;
    void Slid(Kayak& k) const;
    // The panel following the design's location: held to the hull, the section
    // there current, the field, arrows and slider on it, every readout and echo
    // anew, and the line drawn there.
    void Follow(Kayak& k) const;
    // The same for a location that code moved: the slider's change it causes is
    // the window's, not the person's.
    void FollowFromCode(Kayak& k) const;
    // The slider's opening: the hull's length and the location in its unit,
    // deaf to the change that causes until its timer turns it on.
    void OpenSlider(const Kayak& k) const;
    // The slider's limits for the hull's length now, its value clamped to
    // them unheard.
    void RenewSliderLimits(const Kayak& k) const;
    void TurnOnSlider() const;
    // The line in the swatch's colour while it shows, and wiped to the
    // background (the clean-up redraws what the wipe crossed).
    void DrawLine() const;
    void EraseLine(const Kayak& k) const;
    // The show-line box ticked or cleared, and a click on the swatch: a
    // shift-click picks its colour; either shows the line.
    void ShowLineChanged(Kayak& k) const;
    void SwatchDown(Kayak& k) const;
    // The section and the line drawn anew, as the window comes to the front.
    void Redraw() const;

    // The section canvas's extent set anew from the design; true when an edit
    // had changed it, so the caller repaints the preview: outlines drawn at the
    // old scale would not match the new one, and a deeper draft ran off it.
    static bool RefitSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin);

    const LocationLabels& Labels() const { return labels_; }

    // The panel's location slider as the windows make it: 0 to 100 by 1 and
    // by 10, at the middle, following the drag.
    static void SetUpSlider(QSlider& slider);

private:
    int32_t maximum(const Kayak& k) const;

    const DesignPreferences* prefer_ = nullptr;
    Ef_PosIntCmMm* field_ = nullptr;
    ArrowLimited* arrows_ = nullptr;
    squColor* swatch_ = nullptr;
    LocationLabels labels_;
    Hooks hooks_;
    Line line_;
};
