// The 3D frame and the three slice views drawn on a table of designs, views and
// settings, compared pixel for pixel on the image canvas and call for call on
// the recording canvas with pictures kept from before their drawing was made
// faster. A faster path that drops a segment, draws one in the wrong colour,
// moves an end pixel or changes the order of the calls fails here.
//
// The pictures are kept as checksums (FNV-1a over every pixel's RGB, and over
// every recorded call's name, arguments, text and colour). Run with
// STRAKEON_PRINT_REFERENCE=1 to print the table as the code now draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Palette.h"
#include "app/UpToDateManager.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "platform/qt/QtGraphics.h"
#include "support/FreshDesign.h"
#include "support/NineMetreCanoe.h"
#include "support/RandomDesign.h"
#include "visual/HullOutline.h"
#include "visual/PolarKayak.h"
#include "visual/SliceDraw.h"

namespace {

using platform::Color;

// ---- Checksums ----

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    // The exclusive or comes before the multiplication, as FNV-1a has it, and the product wraps at
    // 64 bits. A change to the order or to either constant makes all the kept checksums useless.
    void Byte(uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    }
    void Int(int64_t v) {
        // Eight bytes go in, lowest first, whatever the byte order of the machine, so the sums can
        // be compared between platforms. The cast to unsigned makes a negative number shift in a
        // defined way: -1 gives eight bytes of 0xFF.
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void Text(const std::string& s) {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc". An empty text still adds its length of 0.
        Int(static_cast<int64_t>(s.size()));
        for (char c : s) Byte(static_cast<uint8_t>(c));
    }
};

uint64_t PixelSum(const QImage& image) {
    Fnv f;
    // The size is part of the sum, so the same pixels in rows of another length do not pass as the
    // same picture.
    f.Int(image.width());
    f.Int(image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Each row is fetched on its own rather than by stepping through one block. Reading it as
        // QRgb needs a format of 32 bits per pixel, which both formats used below have.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The mask drops the top byte, so an opaque pixel adds the same value in Format_RGB32 and
        // in Format_ARGB32_Premultiplied.
        for (int x = 0; x < image.width(); ++x) f.Int(row[x] & 0xFFFFFFu);
    }
    return f.h;
}

uint64_t CallSum(const platform::RecordingGraphics& g) {
    Fnv f;
    // Calls are added in the order recorded, so two lines drawn in swapped order change the sum
    // even where the pixels come out the same.
    for (const auto& c : g.Calls()) {
        f.Text(c.op);
        // The argument count separates one call's numbers from what follows, as the length does
        // for a text.
        f.Int(static_cast<int64_t>(c.args.size()));
        for (int32_t a : c.args) f.Int(a);
        f.Text(c.text);
        f.Int(c.colour.red);
        f.Int(c.colour.green);
        f.Int(c.colour.blue);
    }
    return f.h;
}

// ---- Designs, brought up to date as opening their file would ----

enum Design { kGeneric, kCanoe, kRandom11, kRandom23 };

const char* DesignName(Design d) {
    switch (d) {
        case kGeneric: return "generic";
        case kCanoe: return "canoe";
        case kRandom11: return "random11";
        default: return "random23";
    }
}

// Runs App's Open, reshapes the design if asked, then recalculates what depends on the shape. The
// shape must be final before CalcHighestDeck, and the sections are resized before they are
// updated. The generic design matches none of the conditions and stays as Open leaves it.
Kayak& Prepare(Design d) {
    App::Get().Open();
    Kayak& k = *App::Get().Oskra;
    if (d == kCanoe) ShapeNineMetreCanoe(k);
    // The kept checksums hold only while Make gives the same shape for the same number, so a
    // change to the generator calls for new ones.
    if (d == kRandom11) randomdesign::Make(k, 11);
    if (d == kRandom23) randomdesign::Make(k, 23);
    k.SV->CalcHighestDeck();
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.XG->myRedim();
    k.XG->UpdateAllXS();
    return k;
}

// ---- The 3D frame ----

struct FrameCase {
    Design design;
    int32_t longitude, latitude, tilt, interval, fitMode;
    // Each flag is passed on three times in DrawFrame, so the three settings of a group go on and
    // off together.
    bool edges, fills, marks;  // marks: seam line, waterline and seam junction
    bool coloured;             // a colour of its own for every part of every station
    bool premultiplied;        // the benchmark's image format rather than the window's
    // The expected sums: pixels from the image canvas, calls from the recording canvas.
    uint64_t pixels, calls;
};

// The name labels a failure and the printed line. Flags that are off leave no text, so a plain
// case has a short name.
std::string Name(const FrameCase& c) {
    return std::string(DesignName(c.design)) + " lon " + std::to_string(c.longitude) + " lat " +
           std::to_string(c.latitude) + " tilt " + std::to_string(c.tilt) + " every " +
           std::to_string(c.interval) + " fit " + std::to_string(c.fitMode) + (c.edges ? " edges" : "") +
           (c.fills ? " fills" : "") + (c.marks ? " marks" : "") + (c.coloured ? " coloured" : "") +
           (c.premultiplied ? " premultiplied" : "");
}

// Station 1, part 2 gives red 37 + 142 = 179, green 11 + 58 = 69 and blue 106 + 90 = 196. Blue
// depends on the part alone and differs among the twelve parts used, so a mix-up of parts at one
// station changes the colour. Stations 256 apart share their shades.
Color Shade(int32_t station, int32_t part) {
    return Color::RGB((station * 37 + part * 71) % 256, (station * 11 + part * 29) % 256, (part * 53 + 90) % 256);
}

// Draws the frame on the graphics; the model is built once per design.
void DrawFrame(PolarKayak& m, const FrameCase& c, platform::Graphics& g) {
    // The end is moved down to a station that whole steps from 1 can reach. With 500 stations and
    // an interval of 7, 499 / 7 gives 71 steps, so the end is 1 + 497 = 498. The interval must not
    // be 0.
    m.SetStartEndInterval(1, 1 + ((m.uBoundPolar - 1) / c.interval) * c.interval, c.interval);
    m.SetPolarDrawWhat(c.edges, c.edges, c.edges, c.fills, c.fills, c.fills, c.marks, c.marks, c.marks);
    // The model is shared by the cases of one design, so the colours are set again at every
    // station; otherwise those of the case before would show through.
    for (int32_t i = 1; i <= m.uBoundPolar; ++i) {
        for (int32_t part = 0; part < 3; ++part)
            for (int32_t side = 0; side < 2; ++side)
                for (int32_t kind = 0; kind < 2; ++kind)
                    m.ColorHSD_LR_EF(i, c.coloured ? Shade(i, part * 4 + side * 2 + kind) : PolarShape().cHullLeft,
                                     part, side, kind);
        // This has to follow the loops above, which give both kinds the same colour; here kind 1
        // is replaced by the fill colour. The other way round it would be overwritten.
        if (!c.coloured) {
            for (int32_t part = 0; part < 3; ++part)
                for (int32_t side = 0; side < 2; ++side) m.ColorHSD_LR_EF(i, PolarShape().cHullFillLeft, part, side, 1);
        }
    }
    // These colours are set even when the marks are off, so no case depends on what an earlier one
    // left in the model.
    m.ColorWaterSeam(Color::RGB(0, 90, 255), Color::RGB(220, 0, 40));
    m.SetSeamJunctionLeftRightColor(Color::RGB(0, 160, 0), Color::RGB(160, 120, 0));
    m.SetLongitude(c.longitude);
    m.SetLatitude(c.latitude);
    m.SetTilt(c.tilt);
    // The canvas is made afresh for each graphics object, so the image and the recording are each
    // drawn through their own.
    cnIsotropic canvas(g);
    m.DrawPolarKayak(canvas, c.fitMode);
}

// clang-format off
const FrameCase kFrames[] = {
    {kGeneric, 30, 20, 0, 1, 1, true, false, false, false, true, 0x546dba5f638d76deull, 0xdb8a9b1fedfc22ddull},
    {kGeneric, 30, 20, 17, 1, 1, true, true, true, false, false, 0xb66d689a2bde7e9cull, 0xe792885cecefca13ull},
    {kGeneric, 150, -10, 0, 10, 0, true, false, true, true, false, 0xa0deef0dcf2f8806ull, 0xb4347e483bb1a7f4ull},
    {kGeneric, 300, 60, 35, 10, 1, false, true, true, true, false, 0x692d28ca9e3b0313ull, 0x0c5d952301d324e1ull},
    {kGeneric, 200, 5, 0, 3, 1, true, true, true, true, false, 0x20f3f96698cdb80aull, 0xd185cf929c8b2b6dull},
    {kGeneric, 90, 0, 0, 7, 1, true, true, false, false, false, 0x73c316e1669575c3ull, 0x369288bc865c9b1bull},
    {kCanoe, 30, 20, 0, 1, 1, true, false, false, false, true, 0x63944279b2ff0adeull, 0x5b5f425e63cd6025ull},
    {kCanoe, 30, 20, 23, 1, 1, true, false, false, false, true, 0xd029138795463adeull, 0xe672bafee4e065b5ull},
    {kCanoe, 330, 45, 0, 10, 0, true, true, true, true, false, 0xcc29b2cc2818d03aull, 0x06a15dec7a619031ull},
    {kCanoe, 180, -30, 12, 2, 1, true, true, false, true, false, 0x5d5f2e4559e47209ull, 0x4e6e29e73c43b43dull},
    {kRandom11, 45, 30, 0, 1, 1, true, true, true, true, false, 0x7ea381053c83c9a5ull, 0xab8d645ba4e5092bull},
    {kRandom11, 250, 15, 30, 5, 0, true, false, true, false, false, 0x44e6f962ce44deffull, 0xeda22a7c5dbfe311ull},
    {kRandom23, 10, 80, 8, 1, 1, true, true, false, true, true, 0x2c7f8bfc3d281fccull, 0xd8365dc7d69500d1ull},
    {kRandom23, 120, -45, 0, 4, 1, false, true, true, false, false, 0x3135d4cacc5e0b25ull, 0x5563d0e0d852a28eull},
};
// clang-format on

// ---- The slice views ----

struct SliceCase {
    Design design;
    SliceDraw::View view;
    // slab and scheme are handed to ViewSettings unchanged; scheme takes the colour scheme
    // constants of SliceDraw.
    int32_t slab, scheme;
    bool waterOn;
    uint64_t pixels, calls;
};

std::string Name(const SliceCase& c) {
    return std::string(DesignName(c.design)) + " view " + std::to_string(c.view) + " slab " +
           std::to_string(c.slab) + " scheme " + std::to_string(c.scheme) + (c.waterOn ? " water" : "");
}

// Called twice per case, once for each kind of graphics. Settings and extra section are set anew
// each time, so both drawings start alike.
void DrawSlice(Kayak& k, const SliceCase& c, platform::Graphics& g) {
    cnIsotropic canvas(g);
    // The side view is fitted to the profile; the deck and hull views share the plan frame.
    SliceDraw::Fit(canvas, c.view == SliceDraw::kSideView ? SliceDraw::ProfileFrame(*k.SV)
                                                           : SliceDraw::PlanFrame(*k.BV));
    SliceDraw::ViewSettings s;
    s.slab = c.slab;
    s.scheme = c.scheme;
    // The single hull colour and the water colour come from the palette and the gradient ends are
    // fixed here, so a new palette value also changes the checksums of cases that use it.
    s.mono = k.PAL->colorMonoHull;
    s.gradStart = Color::RGB(255, 40, 0);
    s.gradStop = Color::RGB(20, 60, 230);
    s.water = k.PAL->colorPaleWater;
    s.waterOn = c.waterOn;
    // The marker for no extra section is set before drawing, so a section left selected elsewhere
    // cannot add to the picture.
    k.XG->iPointXS = XsecGroup::kNoExtraSection;
    switch (c.view) {
        case SliceDraw::kDeckView: SliceDraw::DrawDeckSlabs(canvas, k, s); break;
        case SliceDraw::kHullView: SliceDraw::DrawHullSlabs(canvas, k, s); break;
        // The side view is the one that remains, so a view added later would be drawn as a side
        // view until it gets its own case.
        default: SliceDraw::DrawSagittalSlabs(canvas, k, s); break;
    }
}

// clang-format off
const SliceCase kSlices[] = {
    {kGeneric, SliceDraw::kDeckView, 10, SliceDraw::kMonochrome, false, 0x9445be88f673e3d0ull, 0x3fcd0913dcdda44dull},
    {kGeneric, SliceDraw::kDeckView, 1, SliceDraw::kRainbow, false, 0xf53083b0e160c761ull, 0x64a9d1174d951555ull},
    {kGeneric, SliceDraw::kHullView, 20, SliceDraw::kMonochrome, true, 0x8c63e1c0bc82b294ull, 0xe659143d6ee78071ull},
    {kGeneric, SliceDraw::kHullView, 1, SliceDraw::kContour, true, 0xb00f93a7af05e4ffull, 0x77684d0c73f8c377ull},
    {kGeneric, SliceDraw::kHullView, 7, SliceDraw::kGradient, false, 0xcb7b11408dac6687ull, 0xc334508a74f0ab09ull},
    {kGeneric, SliceDraw::kSideView, 20, SliceDraw::kMonochrome, true, 0xb974a459d33d71c4ull, 0x3585ff22c10316e9ull},
    {kGeneric, SliceDraw::kSideView, 1, SliceDraw::kGrayscale, false, 0xd349264bade14ca9ull, 0xbbc2fa35035757feull},
    {kCanoe, SliceDraw::kDeckView, 10, SliceDraw::kContour, false, 0x6da566a28e0109ffull, 0x6cfc80c0386b3731ull},
    {kCanoe, SliceDraw::kDeckView, 1, SliceDraw::kMonochrome, false, 0x094ec798ad162ba1ull, 0x4541f27de2bede49ull},
    {kCanoe, SliceDraw::kHullView, 20, SliceDraw::kRainbow, true, 0xc4998d9ea6164f16ull, 0xbaebe02dc5b2634full},
    {kCanoe, SliceDraw::kHullView, 1, SliceDraw::kMonochrome, true, 0x21acda4e7830f8f9ull, 0x07fe4d306f8b4b8dull},
    {kCanoe, SliceDraw::kSideView, 20, SliceDraw::kGradient, true, 0xfd4477d3bdb3e035ull, 0x63b677131f7d8097ull},
    {kCanoe, SliceDraw::kSideView, 1, SliceDraw::kMonochrome, false, 0x939bda8f352eafd5ull, 0xe97a8b2bfa16baadull},
    {kRandom11, SliceDraw::kDeckView, 5, SliceDraw::kGrayscale, false, 0x6c5b7542ee945121ull, 0xe1caa7494de888a9ull},
    {kRandom11, SliceDraw::kHullView, 2, SliceDraw::kRainbow, true, 0x3213afe1f5b483d1ull, 0x52b10a4bda925279ull},
    {kRandom11, SliceDraw::kSideView, 3, SliceDraw::kContour, true, 0x2621f4025fddb023ull, 0xd411341ed9b7045aull},
    {kRandom23, SliceDraw::kDeckView, 1, SliceDraw::kGradient, false, 0x39dca62446c6c459ull, 0x4a286dcb23ee556full},
    {kRandom23, SliceDraw::kHullView, 10, SliceDraw::kGrayscale, false, 0x253d50b87ef3ced3ull, 0xc211ac84933372e3ull},
    {kRandom23, SliceDraw::kSideView, 1, SliceDraw::kRainbow, true, 0x9bbb7df08008d4acull, 0x1cc6dacbc4ae3231ull},
};
// clang-format on

bool Printing() { return std::getenv("STRAKEON_PRINT_REFERENCE") != nullptr; }

class ReferencePictures : public FreshDesign {};

TEST_F(ReferencePictures, ThreeDFramesAsBefore) {
    Design built = kGeneric;
    std::unique_ptr<PolarKayak> model;
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(Name(c));
        // The model is rebuilt when the design changes, so the table keeps the cases of one design
        // together. Testing for a missing model comes first because built already says generic
        // before anything has been built.
        if (!model || built != c.design) {
            Kayak& k = Prepare(c.design);
            // The model gets a reference to the Kayak, so it is replaced right after Prepare has
            // run for the new design and is used until the next change.
            model = std::make_unique<PolarKayak>(HullOutline::LengthCM(k), 0, k);
            TwoSingleArray scratch;
            HullOutline::BuildAll(k, *model, scratch);
            built = c.design;
        }
        QImage image(1020, 722, c.premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        // A new QImage holds undefined pixels. Without the fill, the untouched background would
        // give a different sum from run to run.
        image.fill(Qt::white);
        {
            // The braces end the graphics object before the image is read, so nothing is still
            // drawing on it when the pixels are summed.
            platform::qt::QtGraphics g(image);
            DrawFrame(*model, c, g);
        }
        // The recorder has the same size as the image, so a fit that depends on the canvas size
        // comes out the same in both.
        platform::RecordingGraphics rec(1020, 722);
        DrawFrame(*model, c, rec);
        // An empty picture also has a steady checksum. This keeps one from being printed and then
        // kept as a reference, because it runs before the printing branch.
        ASSERT_GT(model->StationsDrawn(), 0);
        const uint64_t pixels = PixelSum(image), calls = CallSum(rec);
        // When printing, the comparisons are skipped and the sums come out in the form the table
        // uses. The checks for drawn stations and for messages still apply.
        if (Printing()) {
            std::printf("FRAME %s pixels 0x%016" PRIx64 "ull calls 0x%016" PRIx64 "ull (%zu calls)\n",
                        Name(c).c_str(), pixels, calls, rec.Calls().size());
            continue;
        }
        // Both sums are checked even if the first differs. Changed calls with equal pixels point
        // to order or overdrawing; changed pixels with equal calls point to the image canvas.
        EXPECT_EQ(pixels, c.pixels) << "the picture differs";
        EXPECT_EQ(calls, c.calls) << "the calls differ";
    }
    // Drawing and preparing the designs must not have raised a message in any of the cases.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ReferencePictures, SliceViewsAsBefore) {
    for (const SliceCase& c : kSlices) {
        SCOPED_TRACE(Name(c));
        // Unlike the frames, the slices prepare the design again for each case, also when the
        // design stays the same.
        Kayak& k = Prepare(c.design);
        const int32_t height = 180;
        QImage image(1010, height, QImage::Format_RGB32);
        // The white fill matters here as for the frames: pixels outside the hull are part of the
        // sum.
        image.fill(Qt::white);
        {
            platform::qt::QtGraphics g(image);
            DrawSlice(k, c, g);
        }
        platform::RecordingGraphics rec(1010, height);
        DrawSlice(k, c, rec);
        // A view with hardly any lines would still give a repeatable sum, so more than 100 lines
        // are demanded before the sums are compared or printed.
        ASSERT_GT(rec.Count("DrawLine"), 100u);
        const uint64_t pixels = PixelSum(image), calls = CallSum(rec);
        if (Printing()) {
            std::printf("SLICE %s pixels 0x%016" PRIx64 "ull calls 0x%016" PRIx64 "ull (%zu calls)\n",
                        Name(c).c_str(), pixels, calls, rec.Calls().size());
            continue;
        }
        EXPECT_EQ(pixels, c.pixels) << "the picture differs";
        EXPECT_EQ(calls, c.calls) << "the calls differ";
    }
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
