// The meshing stages: first bulkheads of a design, the bulkhead list, the
// synthetic hull, the bulkhead refinement and the vertex refinement.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/UpToDateManager.h"
#include "export/DXF.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"

namespace {

int32_t Count(const std::vector<std::string>& messages, const std::string& text) {
    int32_t n = 0;
    for (const std::string& m : messages)
        if (m.find(text) != std::string::npos) ++n;
    return n;
}

class DXFDesignTest : public FreshDesign {};

TEST_F(DXFDesignTest, GenericDesignGivesSixFirstBulkheads) {
    DXF m;
    m.FillProfileArrays(K());
    const int32_t expected[] = {200, 2700, 2900, 3000, 3200, 4950};
    ASSERT_EQ(m.TotBulk, 6);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(m.BZ[i], expected[i]);
    EXPECT_EQ(m.EnterNB, 0);
    EXPECT_EQ(m.LeaveNB, 5);
    EXPECT_EQ(m.TotUW, 4);
    EXPECT_EQ(m.OffsetUW, 1);
    EXPECT_EQ(m.zStern, 5000);
    EXPECT_EQ(m.yBow, 330.0);
    EXPECT_EQ(m.yStern, 180.0);
    EXPECT_EQ(m.xBow, 0.0);
    EXPECT_EQ(m.GetUpperBoundProfileDkSmKl(), 498);
    EXPECT_EQ(m.GetUpperBoundProfileWa(), 473);
    EXPECT_EQ(m.OffsetActPreWa, 20);
    // The bulkheads out of the water end their side at the keel, the rest at the waterline.
    EXPECT_EQ(m.SD[0].get2(1), m.ActKlY[19]);
    EXPECT_EQ(m.SD[2].get2(1), 0.0);
    EXPECT_EQ(m.UW.Count(), 4);
    // The keel is below the water between entry and exit, above it outside.
    EXPECT_LT(m.ActKlY[269], 0);  // 2700, the lowest keel point
    EXPECT_GT(m.ActKlY[0], 0);
    EXPECT_EQ(services.focusClears, 1);  // a field being edited ends first
    EXPECT_TRUE(services.messages.empty());
}

// A design read from a file may hold entry and exit anywhere; the meshing
// needs both among the sample stations, the entry first.
TEST_F(DXFDesignTest, EntryAndExitOutsideTheSampleStationsAreRefused) {
    struct Case {
        int32_t enter, leave;
        bool refused;
    } cases[] = {{5, 4950, true},    {9, 4950, true},   {200, 4995, true}, {3000, 3000, true},
                 {3000, 2000, true}, {10, 4990, false}, {200, 4950, false}};
    for (const Case& c : cases) {
        K().iEnter = c.enter;
        K().iLeave = c.leave;
        DXF m;
        if (c.refused) {
            EXPECT_THROW(m.FillProfileArrays(K()), DXFRefused) << c.enter << " " << c.leave;
        } else {
            EXPECT_NO_THROW(m.FillProfileArrays(K())) << c.enter << " " << c.leave;
        }
    }
}

TEST_F(DXFDesignTest, InnerStationsOffTheGridMoveToTheNearestSampleStation) {
    K().SV->iLocLowRk = 2897;        // -> 2900
    K().SV->iLocSeamHtLow = 1204;    // -> 1200
    K().BV->iLocMaxSeamWth = 4998;   // past the last sample station -> 4990
    K().BV->iLocMaxWL_Wth = 3;       // before the first -> 10
    DXF m;
    m.FillProfileArrays(K());
    const int32_t expected[] = {10, 200, 1200, 2900, 4950, 4990};
    ASSERT_EQ(m.TotBulk, 6);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(m.BZ[i], expected[i]);
    EXPECT_EQ(m.EnterNB, 1);
    EXPECT_EQ(m.OffsetUW, 2);
    EXPECT_EQ(m.TotUW, 2);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DXFDesignTest, GenericDesignMeshesWithoutMissingOrNonFiniteVertices) {
    K().UM->UpdateIfNecessary(DesignResult::allXS);
    DXF m;
    m.CheckPointToLine = true;
    m.FillProfileArrays(K());
    m.AddEnoughBulkheads();
    m.FillXS_Arrays(K());
    m.AddEnoughVertices();
    EXPECT_GT(m.TotBulk, 6);
    EXPECT_GT(m.NumSD, 2);
    auto check = [](const TwoRealArray& list, int32_t rows) {
        ASSERT_EQ(list.uBound(), rows - 1);
        for (int32_t r = 0; r < rows; ++r) {
            EXPECT_TRUE(std::isfinite(list.get1(r)) && std::isfinite(list.get2(r)));
            EXPECT_GT(list.get2(r), -1000.0);  // no missing-sample marker became a height
            EXPECT_GE(list.get1(r), 0.0);
        }
    };
    for (int32_t b = 0; b < m.TotBulk; ++b) {
        check(m.DK[b], m.NumDK);
        check(m.SD[b], m.NumSD);
    }
    for (int32_t u = 0; u < m.TotUW; ++u) check(m.UW[u], m.NumUW);
}

// ---- Synthetic hull ----

TEST(DXFSynthetic, FirstBulkheadsAndPointListsOfTheAnalyticHull) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    const int32_t expected[] = {200, 2800, 3100, 3200, 3300, 4950};
    ASSERT_EQ(m.TotBulk, 6);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(m.BZ[i], expected[i]);
    EXPECT_EQ(m.TotUW, 4);
    EXPECT_EQ(m.OffsetUW, 1);
    // Values to three decimals: tolerance half a unit of the last digit.
    constexpr double tol = 0.0005;
    struct Row {
        int32_t b;
        double dk, sdx, sdy, sd1x, uw;
    } rows[] = {{0, 316.896, 135.710, 262.885, 20, 0},
                {1, 349.215, 297.114, 200.000, 248.766, -99.107},
                {3, 349.913, 299.885, 200.833, 249.664, -100.000},
                {5, 274.804, 110.186, 239.401, 20, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(m.DK[r.b].get1(0), 0.0);
        EXPECT_NEAR(m.DK[r.b].get2(0), r.dk, tol) << r.b;
        EXPECT_NEAR(m.SD[r.b].get1(0), r.sdx, tol) << r.b;
        EXPECT_NEAR(m.SD[r.b].get2(0), r.sdy, tol) << r.b;
        EXPECT_NEAR(m.SD[r.b].get1(1), r.sd1x, tol) << r.b;
        EXPECT_EQ(m.SD[r.b].get2(1), 0.0);
        if (r.b > 0 && r.b < 5) {
            EXPECT_EQ(m.UW[r.b - 1].get1(0), 20.0);
            EXPECT_NEAR(m.UW[r.b - 1].get2(0), r.uw, tol);
        }
    }
    EXPECT_NEAR(m.ActWaX[0], 39.084, tol);
    EXPECT_NEAR(m.ActWaX[m.ActWaX.UBound()], 43.882, tol);
    EXPECT_EQ(m.ActKlY[0], 285.0);
    EXPECT_EQ(m.ActKlY[m.ActKlY.UBound()], 200.0);
    EXPECT_NEAR(m.ActDkY[0], 303.832, tol);
    EXPECT_NEAR(m.ActSmY[0], 291.556, tol);
    EXPECT_NEAR(m.ActSmX[0], 69.448, tol);
    EXPECT_EQ(m.ActDkY[339], 350.0);  // 3400, the highest deck
    EXPECT_TRUE(services.messages.empty());
}

TEST(DXFSynthetic, SectionSamplesOfTheBulkheadAt3200) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    m.DimensionXS_Arrays();
    m.TestFillActXS();
    constexpr double tol = 0.0005;
    EXPECT_NEAR(m.GetActDK_Y(3, 0), 349.912, tol);
    EXPECT_NEAR(m.GetActDK_Y(3, 199), 215.686, tol);
    EXPECT_NEAR(m.GetActSD_Y(3, 0), 180.825, tol);
    EXPECT_NEAR(m.GetActSD_Y(3, 199), 0.002, tol);
    EXPECT_NEAR(m.GetActUW_Y(3, 0), -9.963, tol);
    EXPECT_NEAR(m.GetActUW_Y(3, 199), -99.999, tol);
    EXPECT_TRUE(services.messages.empty());
}

// ---- Bulkhead list ----

TEST(DXFBulkheads, AddingKeepsTheCountsInStepAndRefusesARepeat) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    EXPECT_TRUE(m.AddBulkhead(100));  // before the entry
    EXPECT_EQ(m.TotBulk, 7);
    EXPECT_EQ(m.EnterNB, 1);
    EXPECT_EQ(m.LeaveNB, 6);
    EXPECT_EQ(m.OffsetUW, 2);
    EXPECT_EQ(m.TotUW, 4);
    EXPECT_TRUE(m.AddBulkhead(2810));  // in the water
    EXPECT_EQ(m.BZ[3], 2810);
    EXPECT_EQ(m.LeaveNB, 7);
    EXPECT_EQ(m.TotUW, 5);
    EXPECT_EQ(m.UW[1].get2(0), m.ActKlY[280]);  // its own keel point
    EXPECT_TRUE(m.AddBulkhead(4980));           // after the exit
    EXPECT_EQ(m.TotBulk, 9);
    EXPECT_EQ(m.LeaveNB, 7);
    EXPECT_TRUE(services.messages.empty());

    EXPECT_FALSE(m.AddBulkhead(3200));
    EXPECT_EQ(m.TotBulk, 9);
    EXPECT_EQ(m.DK.Count(), 9);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Trying to place a bulkhead that is already present: Methods@AddBulkhead");
}

// Two nodes at one station used to be reported at every later sample and
// divided by zero.
TEST(DXFBulkheads, ZeroLengthSegmentIsReportedOnceAndStaysFinite) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    m.BZ[1] = m.BZ[0];
    m.FillPreDkY();
    EXPECT_EQ(Count(services.messages, "Error:FillPreDkY - nextZ=priorZ"), 1);
    for (int32_t i = 0; i <= m.PreDkY.UBound(); ++i) ASSERT_TRUE(std::isfinite(m.PreDkY[i])) << i;
}

// ---- Bulkhead refinement ----

TEST(DXFRefinement, PredictionsMeetTheCurvesAtEveryBulkhead) {
    platform::RecordingServices services;
    DXF m;
    m.CheckPointToLine = true;
    m.TestFillAct();
    m.AddEnoughBulkheads();
    EXPECT_GT(m.TotBulk, 6);
    EXPECT_LT(m.Discrepancy, m.AccuracyProfile);
    EXPECT_EQ(m.DK.Count(), m.TotBulk);
    EXPECT_EQ(m.UW.Count(), m.TotUW);
    EXPECT_EQ(m.TotUW, m.LeaveNB - m.EnterNB - 1);
    for (int32_t b = 0; b < m.TotBulk; ++b) {
        if (b > 0) {
            ASSERT_LT(m.BZ[b - 1], m.BZ[b]);
        }
        const int32_t i = (m.BZ[b] - 10) / 10;
        ASSERT_EQ(m.ActPreZmm[i], m.BZ[b]);
        EXPECT_DOUBLE_EQ(m.PreDkY[i], m.ActDkY[i]) << m.BZ[b];
        EXPECT_DOUBLE_EQ(m.PreSmX[i], m.ActSmX[i]) << m.BZ[b];
        EXPECT_DOUBLE_EQ(m.PreSmY[i], m.ActSmY[i]) << m.BZ[b];
        if (b > m.EnterNB && b < m.LeaveNB) {
            EXPECT_DOUBLE_EQ(m.PreKlY[i], m.ActKlY[i]) << m.BZ[b];
            EXPECT_DOUBLE_EQ(m.PreWaX[i - m.OffsetActPreWa], m.ActWaX[i - m.OffsetActPreWa]) << m.BZ[b];
        }
    }
    EXPECT_EQ(m.PreKlY[(m.zLeave - 10) / 10], 0.0);  // the keel sits on the waterline at the exit
    EXPECT_TRUE(services.messages.empty());
}

// The deck deviation on a slope s is scaled by the cosine of the slope's
// angle, 1 / sqrt(1 + s^2); the cosine of s itself turned negative beyond
// s = pi/2 and kept steep ends from ever being refined.
TEST(DXFRefinement, SteepDeckDeviationIsScaledByTheCosineOfItsAngle) {
    DXF m;
    m.ActPreZmm.Redim(9);
    for (platform::DoubleArray* a : {&m.ActDkY, &m.PreDkY, &m.ActSmX, &m.PreSmX, &m.ActSmY, &m.PreSmY, &m.ActKlY,
                                     &m.PreKlY})
        a->Redim(9);
    for (int32_t i = 0; i <= 9; ++i) m.ActPreZmm[i] = 10 * (i + 1);
    m.ActDkY[5] = 30;
    m.ActDkY[6] = 40;
    m.PreDkY[5] = 20;
    m.PreDkY[6] = 40;  // slope across sample 5: (40 - 0) / 20 = 2
    struct Case {
        bool toLine;
        double expected;
    } cases[] = {{true, 10 / std::sqrt(5.0)}, {false, 10.0}};
    for (const Case& c : cases) {
        m.CheckPointToLine = c.toLine;
        EXPECT_EQ(m.jWhereBiggestProfileDelta(), 60);
        EXPECT_NEAR(m.Discrepancy, c.expected, 1e-12);
    }
}

// ---- Vertex refinement ----

// Heights of the part's polyline through the final point lists at x, by
// straight lines between neighbouring rows (rows ordered by x either way).
double PolylineAt(const std::vector<std::pair<double, double>>& rows, double x) {
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto [x0, y0] = rows[r - 1];
        const auto [x1, y1] = rows[r];
        if ((x - x0) * (x - x1) <= 0 && x0 != x1) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return NAN;
}

TEST(DXFVertices, FinalDeckListsFollowTheSamplesWithinTheAccuracy) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    m.AddEnoughBulkheads();
    m.DimensionXS_Arrays();
    m.TestFillActXS();
    m.SetAccuracyProfileXS(2, 4);
    m.AddEnoughVertices();
    const int32_t added = (m.NumDK - 1) + (m.NumSD - 2) + (m.NumUW - 1);
    ASSERT_LT(added, m.TotBulk - 3) << "stopped by the pass limit, not by the accuracy";
    EXPECT_EQ(m.VertexDK.Count(), m.NumDK - 1);
    for (int32_t r = 1; r < m.VertexDK.Count(); ++r) EXPECT_LT(m.VertexDK[r - 1], m.VertexDK[r]);
    const int32_t n = m.TotalVertexNum;
    for (int32_t b = 0; b < m.TotBulk; ++b) {
        std::vector<std::pair<double, double>> rows;
        for (int32_t r = 0; r < m.NumDK; ++r) rows.emplace_back(m.DK[b].get1(r), m.DK[b].get2(r));
        rows.emplace_back(m.SD[b].get1(0), m.SD[b].get2(0));
        const double step = m.SD[b].get1(0) / (n + 1);
        for (int32_t j = 0; j < n; ++j)
            ASSERT_LT(std::fabs(m.GetActDK_Y(b, j) - PolylineAt(rows, step * (j + 1))), 4.0) << b << " " << j;
    }
    EXPECT_TRUE(services.messages.empty());
}

// A sample that no section has (-99999) used to win its pass and become a
// corner 100 m below the hull.
TEST(DXFVertices, MissingSamplesAreFilledFromTheirNeighboursAndNeverWin) {
    platform::RecordingServices services;
    DXF m;
    m.TestFillAct();
    m.DimensionXS_Arrays();
    m.TestFillActXS();
    const int32_t n = m.TotalVertexNum;
    const double xs = m.SD[3].get1(0);
    const double step = xs / (n + 1);
    const double y49 = m.GetActDK_Y(3, 49), y60 = m.GetActDK_Y(3, 60);
    for (int32_t j = 50; j < 60; ++j) m.SetActDK_Y(3, j, -99999);
    for (int32_t j = 0; j < n; ++j) m.SetActUW_Y(2, j, -99999);  // bulkhead 3100: a whole row missing

    double largest = -1;
    int32_t part = 0, sample = -1;
    m.BiggestDiscrepancyDeckXS(3, largest, part, sample);
    EXPECT_TRUE(sample < 50 || sample >= 60);
    EXPECT_LT(largest, 1000);

    m.FillMissingSamples();
    for (int32_t j = 50; j < 60; ++j) {
        const double expected = y49 + (y60 - y49) * (step * (j + 1) - step * 50) / (step * 61 - step * 50);
        EXPECT_NEAR(m.GetActDK_Y(3, j), expected, 1e-9) << j;
    }
    // The whole row: the straight line from the waterline point to the keel point.
    const double xw = m.SD[2].get1(1), yk = m.UW[1].get2(0);
    const double s = (xw - 20) / (n + 1);
    for (int32_t j = 0; j < n; j += 37) {
        const double x = xw - (s * j + s);
        EXPECT_NEAR(m.GetActUW_Y(2, j), yk * (x - xw) / (20 - xw), 1e-9) << j;
    }
    m.SetActDK_Y(3, 55, -99999);  // AddEnoughVertices fills on its own too
    m.SetAccuracyProfileXS(2, 0.5);
    m.AddEnoughVertices();
    for (int32_t b = 0; b < m.TotBulk; ++b)
        for (int32_t r = 0; r < m.NumDK; ++r) EXPECT_GT(m.DK[b].get2(r), 100.0);
    for (int32_t u = 0; u < m.TotUW; ++u)
        for (int32_t r = 0; r < m.NumUW; ++r) EXPECT_GT(m.UW[u].get2(r), -101.0);
}

}  // namespace

namespace {

// The vertex search measures again only the interval that a new vertex
// splits; the vertices must be those of a search that walks every part of
// every bulkhead at every pass, as the public measures do.
void SearchWalkingEverything(DXF& m) {
    m.FillMissingSamples();
    int32_t deck = 1, side = 2, under = 1;
    for (int32_t passes = 1;; ++passes) {
        double largest = -1;
        int32_t part = 0, sample = -1;
        for (int32_t i = 0; i < m.TotBulk; ++i) {
            m.BiggestDiscrepancyDeckXS(i, largest, part, sample);
            m.BiggestDiscrepancySideXS(i, largest, part, sample);
            m.BiggestDiscrepancyUnderWaterXS(i, largest, part, sample);
        }
        if (part == 1) {
            m.SetNewVertexDK(sample);
            ++deck;
        } else if (part == 2) {
            m.SetNewVertexSD(sample);
            ++side;
        } else if (part == 3) {
            m.SetNewVertexUW(sample);
            ++under;
        }
        if (largest < m.AccuracyXS || passes == m.TotBulk - 3) break;
    }
    m.SetNumDK(deck);
    m.SetNumSD(side);
    m.SetNumUW(under);
}

TEST_F(DXFDesignTest, TheVertexSearchFindsTheVerticesOfAFullWalk) {
    K().UM->UpdateIfNecessary(DesignResult::allXS);
    for (const bool pointToLine : {false, true}) {
        for (const double accuracy : {8.7, 0.4, 0.1}) {
            DXF a, b;
            for (DXF* m : {&a, &b}) {
                m->CheckPointToLine = pointToLine;
                m->SetAccuracyProfileXS(0.5, accuracy);
                m->FillProfileArrays(K());
                m->AddEnoughBulkheads();
                m->FillXS_Arrays(K());
            }
            a.AddEnoughVertices();
            SearchWalkingEverything(b);
            SCOPED_TRACE(std::to_string(accuracy) + (pointToLine ? " to the line" : " vertically"));
            EXPECT_EQ(a.VertexDK.Items(), b.VertexDK.Items());
            EXPECT_EQ(a.VertexSD.Items(), b.VertexSD.Items());
            EXPECT_EQ(a.VertexUW.Items(), b.VertexUW.Items());
            EXPECT_EQ(a.NumDK, b.NumDK);
            EXPECT_EQ(a.NumSD, b.NumSD);
            EXPECT_EQ(a.NumUW, b.NumUW);
            EXPECT_GT(a.VertexSD.Count() + a.VertexDK.Count() + a.VertexUW.Count(), 3);
        }
    }
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
