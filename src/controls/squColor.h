#pragma once
// A colour swatch: a small canvas showing one colour as a square with a raised
// one-pixel bevel (white top row and left column, black bottom row and right
// column). A window's legend holds one per drawn element; each stands for one
// colour of its window's palette. The window draws the element in MyColor; a
// Shift-click lets the person pick a new colour for the swatch and the palette.
#include <string>

#include "model/design/Palette.h"
#include "platform/Color.h"
#include "platform/qt/Canvas.h"

class squColor : public platform::qt::Canvas {
    Q_OBJECT

public:
    explicit squColor(QWidget* parent = nullptr);

    platform::Color MyColor{};       // shown, and used by the window for the element
    platform::Color DefaultColor{};  // what RestoreDefaultColor goes back to
    bool Showing = false;            // kept by the window: the element is in its drawing

    // Paints the swatch in MyColor at once, inside or outside a paint event.
    void TurnMyColor();
    // MyColor becomes DefaultColor, then TurnMyColor.
    void RestoreDefaultColor();

    // The palette the swatch reads and writes: its window's design's, handed in
    // by the window's frame once the controls are built. Without one the swatch
    // keeps its own colour and writes nowhere.
    void SetPalette(Palette* palette) { palette_ = palette; }
    Palette* PaletteOf() const { return palette_; }

    // The palette colour the swatch stands for.
    using PaletteColor = platform::Color Palette::*;
    void SetPaletteColor(PaletteColor colour) { paletteColor_ = colour; }
    PaletteColor PaletteColorOf() const { return paletteColor_; }

    // The window's opening: MyColor becomes the palette colour and DefaultColor
    // MyColor, and the swatch paints.
    void OpenFromPalette();
    // The same, first setting the palette colour the swatch stands for.
    void OpenFromPalette(PaletteColor colour) {
        SetPaletteColor(colour);
        OpenFromPalette();
    }

    // The palette was made anew: DefaultColor becomes its colour for the
    // swatch, so RestoreDefaultColor goes back to that and not to a colour the
    // window opened with, which may have been picked on an earlier opening.
    // A swatch that stands for no palette colour keeps its DefaultColor.
    void DefaultFromPalette();

    // The mouse-down protocol: with Shift held, the colour picker opens on
    // MyColor with `prompt`; the colour chosen (MyColor on cancel) is shown and
    // written into the palette. True when Shift was held.
    bool PickOnShift(const std::string& prompt = "Pick Color");

private:
    Palette* palette_ = nullptr;
    PaletteColor paletteColor_ = nullptr;
};
