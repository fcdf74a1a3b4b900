/*
 * Shows one colour, its default and its place in a palette, and paints by direct calls as well as
 * from the paint handler. The palette colour is reached through a pointer to member, so each
 * palette access first checks that both the palette and the member are set.
 */
#include "controls/squColor.h"

#include "platform/Graphics.h"
#include "platform/Services.h"

squColor::squColor(QWidget* parent) : platform::qt::Canvas(parent) {
    SetPaintHandler([this](platform::Graphics&) { TurnMyColor(); });
}

void squColor::TurnMyColor() {
    platform::Graphics& g = Graphics();
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    g.SetPenWidth(1);
    g.SetColor(MyColor);
    g.FillRect(0, 0, w, h);
    g.SetColor(platform::Color::RGB(0, 0, 0));
    g.DrawLine(w - 1, h - 1, 0, h - 1);
    g.DrawLine(w - 1, h - 1, w - 1, 0);
    // White last, so the light edges win at the corners; these two lines run one
    // pixel past the control and are cut off there.
    g.SetColor(platform::Color::RGB(255, 255, 255));
    g.DrawLine(0, 0, 0, h);
    g.DrawLine(0, 0, w, 0);
}

void squColor::RestoreDefaultColor() {
    // The palette keeps its colour here; only PickOnShift writes to it.
    MyColor = DefaultColor;
    TurnMyColor();
}

void squColor::OpenFromPalette() {
    if (palette_ && paletteColor_) MyColor = palette_->*paletteColor_;
    DefaultColor = MyColor;
    TurnMyColor();
}

void squColor::DefaultFromPalette() {
    if (palette_ && paletteColor_) DefaultColor = palette_->*paletteColor_;
}

bool squColor::PickOnShift(const std::string& prompt) {
    if (!platform::Svc().ShiftDown()) return false;
    // The picker works on a copy, so MyColor changes only when PickColor returns true.
    platform::Color colour = MyColor;
    if (platform::Svc().PickColor(colour, prompt)) MyColor = colour;
    TurnMyColor();
    if (palette_ && paletteColor_) palette_->*paletteColor_ = MyColor;
    return true;
}
