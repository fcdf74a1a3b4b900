#pragma once
// The DXF export model of the output window: its accuracy of the profile and of
// the sections (mm of allowed deviation), whether both halves are written and
// how a point's deviation is measured. The meshing and the file writer build on
// these settings.
#include <cstdint>
#include <string>

class DXF {
public:
    double AccuracyProfile = 4.4;
    double AccuracyXS = 8.7;
    int32_t TotalVertexNum = 200;
    bool BothSides = false;
    std::string LastDateTimeStamp = "0000_0000";
    // Deviation from a straight line between neighbours instead of the plain
    // difference.
    bool CheckPointToLine = false;
    bool ShowMsgBoxes = true;

    void SetAccuracyProfileXS(double profile, double xs) {
        AccuracyProfile = profile;
        AccuracyXS = xs;
    }
    void SetBothSides(bool both) { BothSides = both; }

    // The accuracy slider's value (0 .. 100) as the sections' allowed deviation:
    // (10 - √v) × 3 + 0.1, from 30.1 mm at 0 to 0.1 mm at 100; the profile takes half.
    static double SectionAccuracy(int32_t sliderValue);
};
