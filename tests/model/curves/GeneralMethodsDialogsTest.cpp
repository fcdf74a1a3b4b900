// Questions through the dialog channel, the window queries, canvas clearing and
// the small integer helpers.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/App.h"
#include "model/curves/GeneralMethods.h"
#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

namespace {

using platform::RecordingServices;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(GeneralMethodsQuestions, YesNoFillsTheChannelAndAsksOnce) {
    RecordingServices svc;
    svc.answers = {true};
    EXPECT_TRUE(GeneralMethods::fYesNo("Quit now?", 2, "Quit"));
    App& app = App::Get();
    EXPECT_EQ(app.sGlobalMessage, "Quit now?");
    EXPECT_EQ(app.iGlobalInteger, 2);
    EXPECT_EQ(app.sGlobalWindowTitle, "Quit");
    EXPECT_TRUE(app.fGlobalBoolean);
    ASSERT_EQ(svc.questions.size(), 1u);
    EXPECT_EQ(svc.questions[0].kind, "YesNo");
    EXPECT_EQ(svc.questions[0].message, "Quit now?");
    EXPECT_EQ(svc.questions[0].defaultButton, 2);
    EXPECT_EQ(svc.questions[0].title, "Quit");
}

TEST(GeneralMethodsQuestions, OKCancelAsksTheOKCancelKind) {
    RecordingServices svc;
    svc.answers = {true, false};
    EXPECT_TRUE(GeneralMethods::fOKCancel("Replace it?", 1, "Save"));
    EXPECT_FALSE(GeneralMethods::fOKCancel("Restore the generic kayak?", 2, "Restore"));
    EXPECT_FALSE(App::Get().fGlobalBoolean);
    EXPECT_EQ(App::Get().sGlobalMessage, "Restore the generic kayak?");
    ASSERT_EQ(svc.questions.size(), 2u);
    EXPECT_EQ(svc.questions[0].kind, "OKCancel");
    EXPECT_EQ(svc.questions[1].defaultButton, 2);
}

TEST(GeneralMethodsQuestions, DefaultButtonIsPassedOnUnchanged) {
    // 3 means no default button; the answer still comes from the button pressed.
    RecordingServices svc;
    svc.answers = {false, true};
    EXPECT_FALSE(GeneralMethods::fYesNo("m", 3, "t"));
    EXPECT_TRUE(GeneralMethods::fYesNo("m", 3, "t"));
    EXPECT_EQ(svc.questions[0].defaultButton, 3);
    EXPECT_EQ(App::Get().iGlobalInteger, 3);
}

TEST(GeneralMethodsQuestions, SecondQuestionNeverRepeatsTheFirstAnswer) {
    // Fault guarded: the answer field was never reset, so a second question whose
    // window was closed without a button returned the first question's Yes.
    // RecordingServices answers an unscripted question as a closed window would.
    RecordingServices svc;
    svc.answers = {true};
    EXPECT_TRUE(GeneralMethods::fYesNo("first", 1, "t"));
    EXPECT_FALSE(GeneralMethods::fYesNo("second", 1, "t"));
    EXPECT_FALSE(App::Get().fGlobalBoolean);

    svc.answers = {true};
    EXPECT_TRUE(GeneralMethods::fOKCancel("first", 1, "t"));
    EXPECT_FALSE(GeneralMethods::fOKCancel("second", 1, "t"));

    // And the other way round: No then Yes gives Yes.
    svc.answers = {false, true};
    EXPECT_FALSE(GeneralMethods::fYesNo("a", 1, "t"));
    EXPECT_TRUE(GeneralMethods::fYesNo("b", 2, "t"));
}

TEST(GeneralMethodsQuestions, ChannelIsFilledBeforeTheWindowOpensAndStartsOnTheSafeAnswer) {
    // The question window reads the channel when it opens; whatever it finds in
    // the answer field must be No/Cancel, never the previous question's Yes.
    struct Peeking : RecordingServices {
        std::vector<std::string> msg, title;
        std::vector<int32_t> button;
        std::vector<bool> answerAtOpen;
        void peek() {
            const App& app = App::Get();
            msg.push_back(app.sGlobalMessage);
            button.push_back(app.iGlobalInteger);
            title.push_back(app.sGlobalWindowTitle);
            answerAtOpen.push_back(app.fGlobalBoolean);
        }
        bool AskYesNo(const std::string& m, int32_t d, const std::string& t) override {
            peek();
            return RecordingServices::AskYesNo(m, d, t);
        }
        bool AskOKCancel(const std::string& m, int32_t d, const std::string& t) override {
            peek();
            return RecordingServices::AskOKCancel(m, d, t);
        }
    } svc;
    svc.answers = {true, true};
    EXPECT_TRUE(GeneralMethods::fYesNo("Open a design?", 1, "Open"));
    EXPECT_TRUE(GeneralMethods::fOKCancel("Replace it?", 2, "Save"));
    EXPECT_EQ(svc.msg, (std::vector<std::string>{"Open a design?", "Replace it?"}));
    EXPECT_EQ(svc.title, (std::vector<std::string>{"Open", "Save"}));
    EXPECT_EQ(svc.button, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(svc.answerAtOpen, (std::vector<bool>{false, false}));
}

TEST(GeneralMethodsWindows, CurveAreaAndSideviewQueries) {
    RecordingServices svc;
    EXPECT_FALSE(GeneralMethods::CurveAreaWindowIsOpen());
    EXPECT_FALSE(GeneralMethods::SideviewWindowIsOpen());

    svc.openWindows = {"winBirdview", "winCurveArea"};  // behind another window
    EXPECT_TRUE(GeneralMethods::CurveAreaWindowIsOpen());
    EXPECT_FALSE(GeneralMethods::SideviewWindowIsOpen());

    svc.openWindows = {"winSideview"};
    EXPECT_FALSE(GeneralMethods::CurveAreaWindowIsOpen());
    EXPECT_TRUE(GeneralMethods::SideviewWindowIsOpen());

    // Only the exact class counts.
    svc.openWindows = {"winCurveAreaLayout", "winSideviewForm"};
    EXPECT_FALSE(GeneralMethods::CurveAreaWindowIsOpen());
    EXPECT_FALSE(GeneralMethods::SideviewWindowIsOpen());
}

TEST(GeneralMethodsCanvas, ClearCanvasErasesTheWholeCurrentSize) {
    platform::RecordingGraphics g(400, 300);
    g.Resize(640, 480);
    g.SetPixel(639, 479, platform::Color{1, 2, 3});
    GeneralMethods::ClearCanvas(g);
    const auto clears = g.CallsOf("ClearRect");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].args, (std::vector<int32_t>{0, 0, 640, 480}));
    EXPECT_EQ(g.Pixel(639, 479), (platform::Color{255, 255, 255}));
}

TEST(GeneralMethodsHelpers, LastSliceToDraw) {
    struct C {
        int32_t first, last, step, want;
    };
    const std::vector<C> cases = {
        {0, 100, 30, 90},   {0, 90, 30, 90},    {10, 10, 5, 10},  {20, 100, 0, 20},
        {100, 0, -30, 10},  {5, 105, 10, 105},  {5, 104, 10, 95}, {-50, 50, 20, 50},
        // Spans beyond 32 bits are computed without overflow.
        {kMin, kMax, 1, kMax}, {kMax, kMin, -1, kMin}, {kMin, kMax, kMax, kMax - 1},  // min + 2 x max
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::iLastSliceToDraw(c.first, c.last, c.step), c.want)
            << c.first << " " << c.last << " " << c.step;
}

TEST(GeneralMethodsHelpers, LongStorePacksDigits) {
    struct C {
        int32_t value, position, digit, want;
    };
    const std::vector<C> cases = {
        {0, 0, 1, 1},    {1, 3, 2, 201},  {5, 1, 7, 12},   {0, -4, 3, 3},
        {201, 2, 0, 201}, {7, 10, 2, 2000000007},
        // What the design-file writer does: orientation 1, then 0 at the tens, unit 2.
        {GeneralMethods::rjLongStore(GeneralMethods::rjLongStore(0, 0, 1), 2, 0), 3, 2, 201},
        // Beyond 32 bits the answer saturates instead of wrapping.
        {0, 10, 3, kMax},  {0, 11, 1, kMax}, {0, 50, -1, kMin}, {kMax, 1, 1, kMax}, {5, 99, 0, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::rjLongStore(c.value, c.position, c.digit), c.want)
            << c.value << " " << c.position << " " << c.digit;
}

platform::IntArray arrayOf(std::vector<int32_t> values) {
    platform::IntArray a;
    for (int32_t v : values) a.Append(v);
    return a;
}

TEST(GeneralMethodsHelpers, FindInSortedArray) {
    const auto four = arrayOf({10, 20, 30, 40});
    const std::vector<std::pair<int32_t, int32_t>> cases = {{10, 0}, {20, 1}, {30, 2}, {40, 3},
                                                            {25, -1}, {5, -1}, {50, -1}};
    for (const auto& [value, want] : cases) EXPECT_EQ(GeneralMethods::FindInSortedArray(four, value), want) << value;

    EXPECT_EQ(GeneralMethods::FindInSortedArray(platform::IntArray{}, 0), -1);
    const auto one = arrayOf({7});
    EXPECT_EQ(GeneralMethods::FindInSortedArray(one, 7), 0);
    EXPECT_EQ(GeneralMethods::FindInSortedArray(one, 8), -1);
}

TEST(GeneralMethodsHelpers, FindInSortedArrayFindsEveryStationOfALongList) {
    // Every station of a 6 m hull at 10 mm, and every value between them missing:
    // a second method (the index is value / 10) checks each answer.
    platform::IntArray stations;
    for (int32_t s = 0; s <= 6000; s += 10) stations.Append(s);
    for (int32_t v = -5; v <= 6005; v += 5) {
        const int32_t want = (v >= 0 && v <= 6000 && v % 10 == 0) ? v / 10 : -1;
        ASSERT_EQ(GeneralMethods::FindInSortedArray(stations, v), want) << v;
    }
}

}  // namespace
