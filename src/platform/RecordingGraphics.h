#pragma once
// A Graphics that records every call, for tests of drawing code.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

class RecordingGraphics : public Graphics {
public:
    struct Call {
        std::string op;             // "DrawLine", "FillOval", "SetColor", ...
        std::vector<int32_t> args;  // integer arguments in order (colours as r, g, b)
        std::string text;           // text of DrawString and SetTextFont
        Color colour;               // current colour when the call was made
    };

    RecordingGraphics(int32_t width = 400, int32_t height = 300) : width_(width), height_(height) {}

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(const std::string& op) const;
    size_t Count(const std::string& op) const { return CallsOf(op).size(); }
    void Clear();
    void Resize(int32_t width, int32_t height) { width_ = width; height_ = height; }

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void SetColor(Color colour) override;
    Color CurrentColor() const override { return colour_; }
    void SetPenWidth(int32_t pixels) override { record("SetPenWidth", {pixels}); }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { record("DrawLine", {x1, y1, x2, y2}); }
    void DrawRect(int32_t l, int32_t t, int32_t w, int32_t h) override { record("DrawRect", {l, t, w, h}); }
    void FillRect(int32_t l, int32_t t, int32_t w, int32_t h) override { record("FillRect", {l, t, w, h}); }
    void DrawOval(int32_t l, int32_t t, int32_t w, int32_t h) override { record("DrawOval", {l, t, w, h}); }
    void FillOval(int32_t l, int32_t t, int32_t w, int32_t h) override { record("FillOval", {l, t, w, h}); }
    void ClearRect(int32_t l, int32_t t, int32_t w, int32_t h) override;
    void DrawPolygon(const std::vector<int32_t>& points) override { record("DrawPolygon", points); }
    void FillPolygon(const std::vector<int32_t>& points) override { record("FillPolygon", points); }
    void SetPixel(int32_t x, int32_t y, Color colour) override;
    Color Pixel(int32_t x, int32_t y) const override;
    void SetTextFont(const std::string& name) override;
    void SetTextSize(int32_t points) override { textSize_ = points; record("SetTextSize", {points}); }
    void SetBold(bool bold) override { record("SetBold", {bold ? 1 : 0}); }
    // A fixed text metric so that layouts are repeatable: height = size + 3,
    // width = 0.6 × size per character (at least 1 pixel a character).
    int32_t TextHeight() const override { return textSize_ + 3; }
    int32_t TextWidth(const std::string& text) const override;
    void DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrapWidth = 0,
                    bool condense = false) override;
    void DrawCautionIcon(int32_t x, int32_t y) override { record("DrawCautionIcon", {x, y}); }

private:
    void record(const char* op, std::initializer_list<int32_t> args, std::string text = {});
    void record(const char* op, const std::vector<int32_t>& args);
    // A new call, in a cleared call's storage where there is one.
    Call& next(const char* op);
    int32_t width_;
    int32_t height_;
    int32_t textSize_ = 12;
    Color colour_{};
    std::map<std::pair<int32_t, int32_t>, Color> pixels_;
    std::vector<Call> calls_;
    // Calls cleared away, kept for their storage: a picture of a million
    // segments recorded anew costs no allocation per call.
    std::vector<Call> spare_;
};

}  // namespace platform
