#pragma once
// The location panel that the curve-of-areas, plan, side and cross-section
// windows share: the location's field and arrows, its swatch, the seven
// readouts with their imperial echoes, and the section at the location kept
// current. Each window gives its limits and the station it shows through hooks;
// the panel's steps exist once, so every window's readouts follow the same rule.
#include <cstdint>
#include <functional>

#include "windows/location/LocationLabels.h"

class ArrowLimited;
class QSlider;
class cnIsotropic;
class Ef_PosIntCmMm;
class Kayak;
class squColor;

class LocationPanelController {
public:
    struct Hooks {
        // The field's least location, and the greatest of the field and arrows.
        std::function<int32_t(const Kayak&)> fieldMinimum = [](const Kayak&) { return 10; };
        std::function<int32_t(const Kayak&)> maximum;
        // The station whose section the panel shows.
        std::function<int32_t(const Kayak&)> station;
    };

    LocationPanelController() = default;
    LocationPanelController(Ef_PosIntCmMm* field, ArrowLimited* arrows, squColor* swatch, const LocationLabels& labels,
                            Hooks hooks)
        : field_(field), arrows_(arrows), swatch_(swatch), labels_(labels), hooks_(std::move(hooks)) {}

    // The openings of the field, the arrows and the swatch on the design's location.
    void OpenField(const Kayak& k) const;
    void OpenArrows(const Kayak& k) const;
    void OpenSwatch() const;

    // Every readout and echo from the design's location values as they now stand.
    void ShowValues(Kayak& k) const;
    void ShowReadouts(const Kayak& k) const;
    void ShowEchoes(const Kayak& k) const;
    // The section at the location brought up to date when the others are not.
    void UpdateShowingSection(Kayak& k) const;

    // The section canvas's extent set anew from the design; true when an edit
    // had changed it, so the caller repaints the preview: outlines drawn at the
    // old scale would not match the new one, and a deeper draft ran off it.
    static bool RefitSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin);

    const LocationLabels& Labels() const { return labels_; }

    // The panel's location slider as the windows make it: 0 to 100 by 1 and
    // by 10, at the middle, following the drag.
    static void SetUpSlider(QSlider& slider);

private:
    Ef_PosIntCmMm* field_ = nullptr;
    ArrowLimited* arrows_ = nullptr;
    squColor* swatch_ = nullptr;
    LocationLabels labels_;
    Hooks hooks_;
};
