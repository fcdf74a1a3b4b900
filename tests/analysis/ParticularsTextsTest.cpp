// The particulars texts against hand-worked values: the generic design from its
// inputs and the curve-of-areas figures that the landed tests pin, the
// single-row cases, the echoes by preference, zero divisors and the volume texts.
#include "analysis/ParticularsTexts.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/curves/GeneralMethods.h"
#include "support/FreshDesign.h"

namespace {

// Checks the map of named texts that ParticularsTexts builds for a design, mostly against literal
// strings. Compute is called first so that the results stand in the design; FromResults then
// formats whatever the design holds at that moment. Several tests rely on this split: they
// overwrite results or divisors between the two calls. The second argument selects the imperial
// echoes, while the metric texts do not depend on it. Volume needs only a mass and a preference,
// so its test runs without the fixture.
class ParticularsTextsTest : public FreshDesign {};

TEST_F(ParticularsTextsTest, GenericDesignByHand) {
    const ParticularsTexts::Texts t = ParticularsTexts::Compute(K(), 1);
    // The curve of areas' own figures first, as its tests pin them.
    ASSERT_EQ(K().CA->iCenterBuoy, 2877);
    // These are assertions that stop the test, because the expected texts below are worked from
    // these figures and would mean nothing if they had moved.
    ASSERT_EQ(K().BV->iLongCenterFloat, 2639);
    ASSERT_NEAR(K().BV->rWaterPlaneArea, 1672194, 1);
    ASSERT_NEAR(K().CA->rDisplacement, 130080, 1);
    struct Case {
        const char* name;
        const char* expected;  // worked from the inputs
    };
    // Lengths are held in tenths of the unit shown, so 2877 reads 287.7. The two centre
    // percentages count from the start of the waterline at 200: 2877 - 200 = 2677, over the length
    // 4750.
    const Case cases[] = {
        {"stLenMet", "500.0"},           {"stWthMet", "58.0"},           {"stWaterlineLenMet", "475.0"},
        {"stBeamAtWL_Met", "53.0"},      {"stDftMet", "14.0"},           {"stCenterBuoyMet", "287.7"},
        {"stCOB_WL_Len_", "56.4"},       // 100 x 2677 / 4750 = 56.36
        {"stLongCenterFloatMet", "263.9"},
        {"stLCF_WL_Len_", "51.3"},       // 100 x 2439 / 4750 = 51.35
        {"stWaterplaneMet", "16,722"},
        {"stWaterPlaneCo_", "0.664"},    // 1,672,194 / (530 x 4750) = 0.6642
        {"stMSC_", "0.687"},             // 51000 / 74200 = 0.68733
        {"stBC_", "0.369"},              // 0.68733 x 0.53697 = 0.36907
        {"stPrisC_", "0.537"},
        {"stDispMet", "130.1"},
        {"stDispLenRatio_", "33.8"},     // 27870 x 130,080 / 475^3 = 33.83
        {"stFatnessRatio_", "1.21"},     // 1000 x 130,080 / 475^3 = 1.214
    };
    // The lookup with at() throws on a missing name, so a text that was never written fails the
    // test instead of passing as empty.
    for (const Case& c : cases) EXPECT_EQ(t.at(c.name), c.expected) << c.name;
    EXPECT_EQ(t.at("stHalfAngEnt_"), K().BV->sHalfAngleEntry);
    EXPECT_EQ(t.at("stHalfAngExit_"), K().BV->sHalfAngleExit);
    EXPECT_FALSE(t.at("stHalfAngEnt_").empty());
    // The 12 matches the eight lengths and four further Imp names that ImperialEchoesByPreference
    // looks up.
    EXPECT_EQ(t.size(), 25u + 12u);
}

TEST_F(ParticularsTextsTest, SingleRowCases) {
    // Called for its effect on the design; the returned texts are dropped.
    ParticularsTexts::Compute(K(), 1);
    K().CA->iCenterBuoy = 2500;
    K().CA->rDisplacement = 150000;
    K().BV->rWaterPlaneArea = 1.9e6;
    // Calling Compute here instead could replace the three values just set.
    const ParticularsTexts::Texts t = ParticularsTexts::FromResults(K(), 1);
    EXPECT_EQ(t.at("stCenterBuoyMet"), "250.0");
    // The start of the waterline comes off first: 2500 - 200 = 2300.
    EXPECT_EQ(t.at("stCOB_WL_Len_"), "48.4");  // 230000 / 4750 = 48.42
    EXPECT_EQ(t.at("stDispMet"), "150.0");
    EXPECT_EQ(t.at("stDispLenRatio_"), "39.0");  // 27870 x 150000 / 475^3 = 39.01
    EXPECT_EQ(t.at("stFatnessRatio_"), "1.40");
    EXPECT_EQ(t.at("stWaterplaneMet"), "19,000");
    EXPECT_EQ(t.at("stWaterPlaneCo_"), "0.755");  // 1.9e6 / 2,517,500 = 0.7547
}

TEST_F(ParticularsTextsTest, ImperialEchoesByPreference) {
    const std::vector<std::string>& imp = ParticularsTexts::ImperialNames();
    const ParticularsTexts::Texts none = ParticularsTexts::Compute(K(), 0);
    // With preference 0 the names are present with empty texts, unlike preference 5 below, where
    // the name is absent.
    for (const std::string& name : imp) EXPECT_EQ(none.at(name), "") << name;
    EXPECT_EQ(none.at("stLenMet"), "500.0");  // the metric texts as usual

    const ParticularsTexts::Texts feet = ParticularsTexts::Compute(K(), 1);
    const ParticularsTexts::Texts decimal = ParticularsTexts::Compute(K(), 2);
    // The order must follow the first eight entries of ImperialNames, since the loop pairs them by
    // index.
    const int32_t lengths[] = {5000, 580, 4750, 530, 140, 2877, 2639, K().SV->iCenterLateralArea};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(feet.at(imp[i]), GeneralMethods::sFeetInch(lengths[i])) << imp[i];
        EXPECT_EQ(decimal.at(imp[i]), GeneralMethods::sDecimalFeet(lengths[i])) << imp[i];
    }
    EXPECT_EQ(decimal.at("stLenImp").back(), '\'');  // decimal feet, also for the lateral centre
    EXPECT_EQ(decimal.at("stCenterLateralImp").back(), '\'');
    for (const char* area : {"stWaterplaneImp", "stLateralPlaneImp", "stTotWetSurImp", "stDispImp"})
        EXPECT_EQ(feet.at(area), decimal.at(area)) << area;
    EXPECT_EQ(feet.at("stWaterplaneImp"), GeneralMethods::sDecimalFootSquared(1672194));
    EXPECT_EQ(feet.at("stDispImp"), GeneralMethods::sLbsFromCM_Cube(K().CA->rDisplacement));
    // Any other preference writes no echo at all.
    EXPECT_EQ(ParticularsTexts::Compute(K(), 5).count("stLenImp"), 0u);
}

TEST_F(ParticularsTextsTest, ZeroDivisorsGiveEmptyTexts) {
    ParticularsTexts::Compute(K(), 1);
    struct Case {
        const char* what;
        // Sets one divisor to zero in an already computed design.
        std::function<void(Kayak&)> zero;
        std::vector<const char*> empty;
    };
    const Case cases[] = {
        {"waterline length", [](Kayak& k) { k.iLeave = k.iEnter; },
         {"stCOB_WL_Len_", "stLCF_WL_Len_", "stWaterPlaneCo_", "stLateralPlaneCo_"}},
        {"waterline width", [](Kayak& k) { k.BV->iMaxWL_Wth = 0; }, {"stWaterPlaneCo_", "stMSC_", "stBC_"}},
        {"draft", [](Kayak& k) { k.SV->iDft = 0; }, {"stLateralPlaneCo_", "stMSC_", "stBC_"}},
        {"curve's waterline", [](Kayak& k) { k.CA->iLeave = k.CA->iEnter; }, {"stDispLenRatio_", "stFatnessRatio_"}},
    };
    for (const Case& c : cases) {
        // Reopens the design so that the zero set by one case does not carry over into the next.
        App::Get().Open();
        ParticularsTexts::Compute(K(), 1);
        // Taken before the divisor is cleared, to prove that the empty texts come from the zero
        // and were not empty all along.
        const ParticularsTexts::Texts before = ParticularsTexts::FromResults(K(), 1);
        c.zero(K());
        const ParticularsTexts::Texts t = ParticularsTexts::FromResults(K(), 1);
        for (const char* name : c.empty) {
            EXPECT_FALSE(before.at(name).empty()) << c.what << " " << name;
            EXPECT_EQ(t.at(name), "") << c.what << " " << name;
        }
        // Looks through the whole map, so a bad quotient in a text the case does not list is
        // caught too.
        for (const auto& [name, text] : t) {
            EXPECT_EQ(text.find("INF"), std::string::npos) << c.what << " " << name;
            EXPECT_EQ(text.find("NaN"), std::string::npos) << c.what << " " << name;
        }
    }
}

TEST(ParticularsVolume, Texts) {
    // 150 kg: 0.150 m^3, x 35.314667 = 5.297 ft^3; 150 x 2.2046 = 330.7 lbs.
    for (int32_t pref : {1, 2}) {
        const ParticularsTexts::Texts t = ParticularsTexts::Volume(150, pref);
        EXPECT_EQ(t.at("stTotalVolume_"), "150 kg");
        EXPECT_EQ(t.at("stTotalVolumeCubeM"), "0.150");
        EXPECT_EQ(t.at("stTotalVolumeLbs"), "331 lbs");
        EXPECT_EQ(t.at("stTotalVolumeCubeFt"), "5.30 ft^3");
    }
    // Without echoes the imperial entries stay in the map, but empty.
    const ParticularsTexts::Texts none = ParticularsTexts::Volume(150, 0);
    EXPECT_EQ(none.at("stTotalVolume_"), "150 kg");
    EXPECT_EQ(none.at("stTotalVolumeCubeM"), "0.150");
    EXPECT_EQ(none.at("stTotalVolumeLbs"), "");
    EXPECT_EQ(none.at("stTotalVolumeCubeFt"), "");
    EXPECT_EQ(ParticularsTexts::Volume(1234.4, 1).at("stTotalVolume_"), "1234 kg");  // no grouping
}

}  // namespace
