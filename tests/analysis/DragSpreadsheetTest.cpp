// The drag-spreadsheet values: the generic design's row cell by cell, the
// single-value cases, the codes at their boundaries, the name cell and zero
// divisors that must keep 23 cells.
#include "analysis/DragSpreadsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/NumberText.h"
#include "support/FreshDesign.h"

namespace {

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(row);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    if (!row.empty() && row.back() == '\t') out.push_back("");
    return out;
}

class DragSpreadsheetTest : public FreshDesign {};

TEST_F(DragSpreadsheetTest, GenericRowCellByCell) {
    const DragSpreadsheet::Values v = DragSpreadsheet::Compute(K());
    const double s = K().XG->rTotalWettedSurface();
    const std::vector<std::string> expected = {
        "Generic",
        "15.584", "15.584",  // 4750 mm x 0.00328084
        "1.739",             // 530 mm
        "0.459",             // 140 mm
        platform::Format(s * 0.001076391041670972, "###,##0.000"),
        "0.537",
        "293.7",  // 130.08 kg x 2.204623 x 1.024 = 293.66
        K().BV->sHalfAngleEntry, K().BV->sHalfAngleExit,
        "0.564",  // (2877 - 200) / 4750
        "0",
        "16.404",  // 5000 mm
        "1.903",   // 580 mm
        "0",
        "0.687", "0.369",
        "2",       // 580 / 530 = 1.094
        "",
        "7.874",   // 200 mm x 0.03937008
        "1.969",   // 50 mm
        DragSpreadsheet::FinenessCode(K().CA->rBowPrismatic),
        DragSpreadsheet::FinenessCode(K().CA->rSternPrismatic),
    };
    EXPECT_EQ(cells(v.row), expected);
    EXPECT_EQ(std::count(v.row.begin(), v.row.end(), '\t'), 22);
    EXPECT_EQ(v.row.find('\n'), std::string::npos);
    EXPECT_EQ(v.row.back(), expected.back().back());
    EXPECT_EQ(cells(v.row)[5], "22.212");  // with the landed sections
    // The generic hull's bow is fine and its stern full.
    EXPECT_EQ(cells(v.row)[21], "-2");
    EXPECT_EQ(cells(v.row)[22], "2");
    // Counterparts beside the fields.
    EXPECT_EQ(v.texts.at("stWaterlineLen_"), "475");
    EXPECT_EQ(v.texts.at("stBeamAtWL_"), "53");
    EXPECT_EQ(v.texts.at("stDft_"), "14.0");
    EXPECT_EQ(v.texts.at("stLen_"), "500.0");
    EXPECT_EQ(v.texts.at("stWth_"), "58.0");
    EXPECT_EQ(v.texts.at("stDispMetric_"), "130.1");
    EXPECT_EQ(v.texts.at("stPrisC_"), "0.537");  // above the floor, the field's value
}

TEST_F(DragSpreadsheetTest, DisplacementPrismaticAndCentre) {
    DragSpreadsheet::Compute(K());
    K().CA->rDisplacement = 100000;
    K().CA->iCenterBuoy = 2500;
    DragSpreadsheet::Values v = DragSpreadsheet::FromResults(K());
    EXPECT_EQ(v.texts.at("stDispMetric_"), "100.0");
    EXPECT_EQ(v.texts.at("stDisp_"), "220.5");  // 100 x 2.204623
    EXPECT_EQ(v.texts.at("efDisp"), "225.8");   // x 1.024 = 225.75
    EXPECT_EQ(v.texts.at("efCOB_WL_Len"), "0.484");
    // Cp 0.45: the sheet takes no Cp below 0.48, the block coefficient the true one.
    K().CA->iMaxArea = 51000;
    K().CA->rDisplacement = 0.45 * 51000 * 4750 / 1000.0;  // Cp = V / (Amax x L)
    ASSERT_NEAR(K().CA->rPrismaticCoefficient(), 0.45, 1e-9);
    v = DragSpreadsheet::FromResults(K());
    EXPECT_EQ(v.texts.at("efPrisC"), "0.480");
    EXPECT_EQ(v.texts.at("stPrisC_"), "0.450");  // the coefficient the floor replaced
    EXPECT_EQ(v.texts.at("efBC"), platform::Format(0.45 * 51000.0 / 74200.0, "###,##0.000"));  // 0.309
    EXPECT_EQ(v.texts.at("efBC"), "0.309");
    K().CA->rDisplacement = 0.48 * 51000 * 4750 / 1000.0;
    EXPECT_EQ(DragSpreadsheet::FromResults(K()).texts.at("efPrisC"), "0.480");
}

TEST(DragSpreadsheetCodes, FlareAtItsBoundaries) {
    EXPECT_EQ(DragSpreadsheet::FlareCode(609.0 / 600.0), "1");  // exactly 1.015
    EXPECT_EQ(DragSpreadsheet::FlareCode(520.0 / 500.0), "2");  // exactly 1.04
    EXPECT_EQ(DragSpreadsheet::FlareCode(1.0), "0");
    EXPECT_EQ(DragSpreadsheet::FlareCode(580.0 / 530.0), "2");
    EXPECT_EQ(DragSpreadsheet::FlareCode(INFINITY), "2");
    EXPECT_EQ(DragSpreadsheet::FlareCode(NAN), "2");
}

TEST(DragSpreadsheetCodes, FinenessAtItsBoundaries) {
    const std::pair<float, const char*> cases[] = {
        {0.51f, "-2"}, {0.52f, "-1"}, {0.54f, "0"}, {0.56f, "1"}, {0.57f, "2"},
        // The floats nearest 0.53 and 0.55 lie just below and just above them.
        {0.53f, "-1"}, {0.55f, "1"}};
    for (const auto& [p, code] : cases) EXPECT_EQ(DragSpreadsheet::FinenessCode(p), code) << p;
    ASSERT_LT(static_cast<double>(0.53f), 0.53);
    ASSERT_GT(static_cast<double>(0.55f), 0.55);
}

TEST_F(DragSpreadsheetTest, NameWithTabsAndLineBreaksStaysOneCell) {
    K().sName = "Sea\tTourer\r\nMk\n2";
    const DragSpreadsheet::Values v = DragSpreadsheet::Compute(K());
    EXPECT_EQ(cells(v.row).size(), 23u);
    EXPECT_EQ(cells(v.row)[0], "Sea Tourer  Mk 2");
    EXPECT_EQ(v.texts.at("efName"), "Sea Tourer  Mk 2");
}

TEST_F(DragSpreadsheetTest, ZeroDivisorsLeaveEmptyCellsAndKeepTwentyThree) {
    DragSpreadsheet::Compute(K());
    K().iLeave = K().iEnter;  // no waterline length
    K().BV->iMaxWL_Wth = 0;   // no waterline beam
    const DragSpreadsheet::Values v = DragSpreadsheet::FromResults(K());
    const std::vector<std::string> c = cells(v.row);
    ASSERT_EQ(c.size(), 23u);
    EXPECT_EQ(c[10], "");  // centre of buoyancy over L
    EXPECT_EQ(c[15], "");  // midship coefficient
    EXPECT_EQ(c[16], "");  // block coefficient
    EXPECT_EQ(c[17], "2");  // the flare rule keeps its answer
    EXPECT_EQ(v.row.find("INF"), std::string::npos);
    EXPECT_EQ(v.row.find("NaN"), std::string::npos);
}

}  // namespace
