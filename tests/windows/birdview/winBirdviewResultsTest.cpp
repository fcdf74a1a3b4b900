// The plan view's imperial echoes and its results, in each unit mode, against
// texts worked by hand (25.4 mm to the inch, 12 inches to the foot): the seven
// length fields at opening and after typing, and the centres of flotation and
// buoyancy and the half angles of a design whose waterline and curve of areas
// are symmetric about the middle of the waterline, where both centres lie and
// where the entry and exit angles agree.
#include "model/curves/CurveArea.h"
#include "windows/birdview/BirdviewFixture.h"

namespace {

// What each mode shows for a length, worked by hand: mode 1 feet and inches
// (inches alone below a metre), mode 2 decimal feet.
struct Echo {
    const char* feetInches;
    const char* decimalFeet;
};

const char* InMode(const Echo& e, int mode) { return mode == 0 ? "" : mode == 1 ? e.feetInches : e.decimalFeet; }

class BirdviewResults : public BirdviewFixture, public ::testing::WithParamInterface<int> {
protected:
    winBirdview& OpenInMode(int mode) {
        App::Get().Prefer->Imperial = mode;
        return OpenWindow();
    }
};

TEST_P(BirdviewResults, EveryLengthFieldEchoesItsValueInTheChosenUnit) {
    const int mode = GetParam();
    winBirdview& w = OpenInMode(mode);
    const struct {
        QLabel* winBirdview::*echo;
        int32_t mm;
        Echo expected;
    } opening[] = {
        {&winBirdview::stMaxWL_WthImp, 530, {"20.9\"", "1.74'"}},       // 20.866 in, 1.739 ft
        {&winBirdview::stMaxSeamWthImp, 580, {"22.8\"", "1.90'"}},      // 22.835 in, 1.903 ft
        {&winBirdview::stEnterImp, 200, {"7.9\"", "0.66'"}},            // 7.874 in, 0.656 ft
        {&winBirdview::stLengthImp, 5000, {"16' 5\"", "16.4'"}},        // 196.85 in = 16 ft 4.85 in
        {&winBirdview::stLocMaxSeamWthImp, 3200, {"10' 6\"", "10.5'"}},  // 10 ft 5.98 in
        {&winBirdview::stLocMaxWL_WthImp, 3000, {"9' 10\"", "9.8'"}},    // 9 ft 10.11 in
        {&winBirdview::stLeaveImp, 4950, {"16' 3\"", "16.2'"}},         // 16 ft 2.88 in
    };
    ASSERT_EQ(K().iLen, 5000);
    for (const auto& e : opening) {
        const QLabel* label = w.*e.echo;
        EXPECT_EQ(Text(label), InMode(e.expected, mode)) << label->objectName().toStdString();
    }

    // Typed values are echoed once the field commits them.
    const struct {
        QLineEdit* field;
        QLabel* echo;
        const char* typed;
        Echo expected;
    } typed[] = {
        {w.efMaxSeamWth, w.stMaxSeamWthImp, "60.5", {"23.8\"", "1.98'"}},  // 605 mm: 23.819 in, 1.985 ft
        {w.efEnter, w.stEnterImp, "25", {"9.8\"", "0.82'"}},               // 250 mm: 9.843 in, 0.820 ft
        {w.efLeave, w.stLeaveImp, "457", {"15' ", "15.0'"}},  // 4570 mm = 179.92 in = 14 ft 11.92 in
        // 4870 mm = 191.73 in = 15 ft 11.73 in: 11.5 inches or more round up to the next foot.
        {w.efLength, w.stLengthImp, "487", {"16' ", "16.0'"}},
        {w.efLocMaxWL_Wth, w.stLocMaxWL_WthImp, "250", {"8' 2\"", "8.2'"}},  // 98.43 in = 8 ft 2.43 in
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        Enter(t.field, t.typed);
        EXPECT_EQ(Text(t.echo), InMode(t.expected, mode));
    }
}

TEST_P(BirdviewResults, TheCentresOfASymmetricHullLieMidwayAndTheHalfAnglesAgree) {
    const int mode = GetParam();
    // The curve of areas made symmetric about 2500 mm, the middle of a
    // waterline from 200 to 4800 mm; the plan is made so by typing.
    CurveArea& ca = *K().CA;
    ca.iAms = ca.iAmb;
    ca.iAs = ca.iAb;
    ca.iLocMaxArea = 2500;
    K().UM->ItemChanged(DesignItem::iLocMaxArea);
    winBirdview& w = OpenInMode(mode);
    Enter(w.efLeave, "480");
    Enter(w.efLocMaxWL_Wth, "250");
    Enter(w.efWms, std::to_string(K().BV->iWmb));
    Enter(w.efWs, std::to_string(K().BV->iWb));
    ASSERT_EQ(K().CA->iLeave, 4800);
    ASSERT_EQ(K().BV->iEnter, 200);

    EXPECT_EQ(Text(w.stCF_), "250");
    EXPECT_EQ(Text(w.stCB_), "250");
    // 2500 mm = 98.43 in = 8 ft 2.43 in = 8.20 ft.
    const Echo centre{"8' 2\"", "8.2'"};
    EXPECT_EQ(Text(w.stCF_Imp), InMode(centre, mode));
    EXPECT_EQ(Text(w.stCB_Imp), InMode(centre, mode));
    EXPECT_FALSE(Text(w.stHalfAngEntry_).empty());
    EXPECT_EQ(Text(w.stHalfAngEntry_), Text(w.stHalfAngExit_));
    EXPECT_EQ(Text(w.stHalfAngEntry_), K().BV->sHalfAngleEntry);

    // Nothing out of date: a refresh computes and writes nothing.
    for (QLabel* l : {w.stCF_, w.stCB_, w.stCF_Imp, w.stCB_Imp, w.stHalfAngEntry_, w.stHalfAngExit_})
        l->setText(QStringLiteral("kept"));
    w.RefreshAfterChange();
    for (QLabel* l : {w.stCF_, w.stCB_, w.stCF_Imp, w.stCB_Imp, w.stHalfAngEntry_, w.stHalfAngExit_})
        EXPECT_EQ(Text(l), "kept") << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ImperialModes, BirdviewResults, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return "Imperial" + std::to_string(i.param); });

class BirdviewEchoes : public BirdviewFixture {};

TEST_F(BirdviewEchoes, AnotherUnitValueLeavesEveryEchoAsItWas) {
    App::Get().Prefer->Imperial = 1;
    winBirdview& w = OpenWindow();
    ASSERT_EQ(Text(w.stLengthImp), "16' 5\"");
    const std::string cf = Text(w.stCF_Imp);
    App::Get().Prefer->Imperial = 7;
    Enter(w.efLength, "520");
    Enter(w.efLocMaxWL_Wth, "250");  // the centre of flotation moves
    EXPECT_EQ(K().iLen, 5200);
    EXPECT_EQ(Text(w.stLengthImp), "16' 5\"");
    EXPECT_EQ(Text(w.stLocMaxWL_WthImp), "9' 10\"");
    EXPECT_EQ(Text(w.stCF_Imp), cf);
    // The preference is read at every refresh: decimal feet from the next one on.
    App::Get().Prefer->Imperial = 2;
    Enter(w.efLength, "500");
    EXPECT_EQ(Text(w.stLengthImp), "16.4'");
    Enter(w.efLocMaxWL_Wth, "300");
    EXPECT_EQ(Text(w.stLocMaxWL_WthImp), "9.8'");
    EXPECT_EQ(Text(w.stCF_Imp).back(), '\'') << Text(w.stCF_Imp);
}

}  // namespace
