#pragma once
// The legend swatch of the curve-of-areas window: a small canvas in one colour
// with a raised one-pixel bevel, standing for one colour of the design's palette.
// The window draws the swatch's element in MyColor; a Shift-click picks a new
// colour for the swatch and its palette entry. (The same interface as the
// shell's colour swatch, so the window can take that one over unchanged.)
#include <string>

#include "app/Palette.h"
#include "platform/Color.h"
#include "platform/qt/Canvas.h"

namespace curvearea {

class Swatch : public platform::qt::Canvas {
    Q_OBJECT

public:
    explicit Swatch(QWidget* parent = nullptr);

    platform::Color MyColor{};       // shown, and used by the window for the element
    platform::Color DefaultColor{};  // what RestoreDefaultColor goes back to
    bool Showing = false;            // kept by the window: the element is in its drawing

    // Paints the swatch in MyColor at once.
    void TurnMyColor();
    // MyColor becomes DefaultColor, then TurnMyColor.
    void RestoreDefaultColor();

    // The palette colour the swatch stands for; none for a swatch whose picked
    // colour stays its own.
    using PaletteColor = platform::Color Palette::*;
    void SetPaletteColor(PaletteColor colour) { paletteColor_ = colour; }
    PaletteColor PaletteColorOf() const { return paletteColor_; }

    // The window's opening: MyColor becomes the palette colour and DefaultColor
    // MyColor, and the swatch paints.
    void OpenFromPalette();
    // With Shift held, the colour picker opens on MyColor with `prompt`; the
    // colour chosen (MyColor on cancel) is shown and written into the palette.
    // True when Shift was held.
    bool PickOnShift(const std::string& prompt = "Pick Color");

private:
    PaletteColor paletteColor_ = nullptr;
};

}  // namespace curvearea
