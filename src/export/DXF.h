#pragma once
// The DXF export model: the sampled profile of a design, its bulkheads with
// their deck, side and underwater point lists, the section samples and vertex
// lists of the meshing, and the settings of an export. The owner (the output
// window) keeps one model; the arrays live only during an export.
//
// Coordinates in millimetres: z the station from the bow tip (whole numbers),
// x the half-width from the centre plane, y the height above the design
// waterline (negative below).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "model/arrays/TwoRealArray.h"
#include "platform/Files.h"
#include "platform/StampedShape.h"
#include "platform/TypedArray.h"

class Kayak;

namespace platform {
class TextOutput;
}

// A design the meshing cannot work on; the text says why.
class DXFRefused : public std::runtime_error {
public:
    explicit DXFRefused(const std::string& what) : std::runtime_error(what) {}
};

// Which hull axis each DXF coordinate of a written corner carries.
enum class DXFAxisOrder {
    InterchangeYZ,   // X half-width, Y station, Z height (the export's form)
    InterchangeXZ,   // X station, Y height, Z half-width
    InterchangeNone  // X half-width, Y height, Z station
};

class DXF {
public:
    using PointLists = platform::TypedArray<TwoRealArray>;

    DXF();

    // ---- Properties, in declaration order ----
    double xBow = 0;
    double xStern = 0;
    double yBow = 0;
    int32_t zBow = 0;
    double yStern = 0;
    int32_t zStern = 0;
    int32_t zEnter = 0;
    int32_t zLeave = 0;
    int32_t EnterNB = 0;
    int32_t LeaveNB = 0;
    int32_t NumSD = 0;
    int32_t NumUW = 0;
    platform::IntArray BZ;
    PointLists SD;
    PointLists UW;
    int32_t TotBulk = 0;
    PointLists DK;
    int32_t NumDK = 0;
    int32_t LowIndex = 0;
    platform::DoubleArray ActDkY;
    platform::DoubleArray ActSmY;
    platform::DoubleArray ActSmX;
    platform::DoubleArray ActWaX;
    platform::DoubleArray ActKlY;
    platform::DoubleArray PreDkY;
    platform::DoubleArray PreKlY;
    platform::DoubleArray PreSmX;
    platform::DoubleArray PreSmY;
    platform::DoubleArray PreWaX;
    platform::IntArray ActPreZmm;
    int32_t TotUW = 0;
    int32_t OffsetUW = 0;
    int32_t xEnterLeave = 0;
    int32_t OffsetActPreWa = 0;
    platform::IntArray VertexDK;
    platform::IntArray VertexSD;
    platform::IntArray VertexUW;
    bool BothSides = false;
    int32_t TotalVertexNum = 0;
    platform::DoubleArray XSActDK;
    platform::DoubleArray XSActSD;
    platform::DoubleArray XSActUW;
    double AccuracyProfile = 0;
    double AccuracyXS = 0;
    double Discrepancy = 0;
    bool ShowMsgBoxes = false;
    bool CheckPointToLine = false;
    std::string LastDateTimeStamp;

    // ---- Accessors and release ----
    void SetBothSides(bool b) { BothSides = b; }
    void SetTotalVertexNum(int32_t n) { TotalVertexNum = n; }
    void SetNumDK(int32_t n) { NumDK = n; }
    void SetNumSD(int32_t n) { NumSD = n; }
    void SetNumUW(int32_t n) { NumUW = n; }
    void SetAccuracyProfileXS(double profile, double section);
    int32_t GetTotBulk() const { return TotBulk; }
    int32_t GetTotUW() const { return TotUW; }
    int32_t GetTotalVertexNum() const { return TotalVertexNum; }
    int32_t GetNumSD() const { return NumSD; }
    int32_t GetNumUW() const { return NumUW; }
    int32_t GetAccuracyProfile() const;
    int32_t GetBZ(int32_t i) const { return BZ[i]; }
    double GetDK_ValueY(int32_t b, int32_t r) const { return DK[b].get2(r); }
    double GetSD_ValueX(int32_t b, int32_t r) const { return SD[b].get1(r); }
    double GetSD_ValueY(int32_t b, int32_t r) const { return SD[b].get2(r); }
    void FreeProfileMemory();
    void FreeXSMemory();

    // ---- Predicted profile arrays ----
    void DimensionActPreArrays();
    void FillPreDkY();
    void FillPreKlY();
    void FillPreSmY();
    void FillPreSmX();
    void FillPreWaX();
    // Every predicted curve anew from the current bulkheads.
    void FillPredictions();
    double rPredictedDeckY(int32_t a);

    // ---- Bulkhead list and first point lists ----
    void PrepareDK_SD_UW();
    // Inserts a bulkhead at a sample station. A station already present is
    // refused (false) after one message: a second bulkhead there would give the
    // predictions a segment of zero length.
    bool AddBulkhead(int32_t position);
    double rKeelWidthBowOutOfWater(double height) const;
    double rKeelWidthSternOutOfWater(double height) const;

    // ---- Profile sampling and first bulkheads ----
    void SetBZ(int32_t index, int32_t station) { BZ[index] = station; }
    void DimensionBZ(int32_t upper) { BZ.Redim(upper); }
    void PrepareBulkhead();
    int32_t GetUpperBoundProfileDkSmKl() const { return ActDkY.UBound(); }
    int32_t GetUpperBoundProfileWa() const { return ActWaX.UBound(); }
    // Samples the design's profile curves and places the first bulkheads.
    // Throws DXFRefused for entry and exit stations the meshing cannot use.
    void FillProfileArrays(Kayak& design);

    // ---- Bulkhead refinement ----
    int32_t jWhereBiggestProfileDelta();
    void AddEnoughBulkheads();

    // ---- Section sampling ----
    void DimensionXS_Arrays();
    void SetActDK_Y(int32_t b, int32_t j, double y);
    void SetActSD_Y(int32_t b, int32_t j, double y);
    void SetActUW_Y(int32_t b, int32_t j, double y);
    double GetActDK_Y(int32_t b, int32_t j) const;
    double GetActSD_Y(int32_t b, int32_t j) const;
    double GetActUW_Y(int32_t b, int32_t j) const;
    // Samples the deck, side and underwater outline of the design's sections at
    // every bulkhead. The sections must be up to date.
    void FillXS_Arrays(const Kayak& design);

    // ---- Vertex refinement ----
    void BiggestDiscrepancyDeckXS(int32_t i, double& largest, int32_t& part, int32_t& sample);
    void BiggestDiscrepancySideXS(int32_t i, double& largest, int32_t& part, int32_t& sample);
    void BiggestDiscrepancyUnderWaterXS(int32_t i, double& largest, int32_t& part, int32_t& sample);
    void SetNewVertexDK(int32_t v);
    void SetNewVertexSD(int32_t v);
    void SetNewVertexUW(int32_t v);
    void FillDK();
    void FillSD();
    void FillUW();
    // Replaces every missing section sample (-99999) by the straight line
    // between its nearest valid neighbours in that part, the part's end points
    // included, so that no vertex can take the missing-value marker as a height.
    void FillMissingSamples();
    void AddEnoughVertices();

    // ---- DXF writer ----
    void HeaderSection(platform::TextOutput& out) const;
    void TablesSection(platform::TextOutput& out) const;
    void BlockEmptySection(platform::TextOutput& out) const;
    void WriteLayerCode(platform::TextOutput& out, int32_t layer) const;
    void WriteColourCode(platform::TextOutput& out, int32_t colour) const;
    void QuadrangleFace(platform::TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1,
                        double x2, double y2, double z2, double x3, double y3, double z3, double x4, double y4,
                        double z4) const;
    void TriangleFace(platform::TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1,
                      double x2, double y2, double z2, double x3, double y3, double z3) const;
    void Line3D(platform::TextOutput& out, int32_t layer, int32_t colour, double x1, double y1, double z1, double x2,
                double y2, double z2, double unused1, double unused2, double unused3) const;
    // The whole-hull writers return the file written; a failure throws and
    // leaves any earlier file of that name as it was.
    platform::Path MakeDXF_File(const std::string& name);
    platform::Path InterchangeYZ(const std::string& name);
    platform::Path InterchangeXZ(const std::string& name);
    platform::Path InterchangeNone(const std::string& name);
    platform::Path WriteWholeHull(const std::string& name, DXFAxisOrder order);
    platform::Path MakeDXF_OnlyUW();
    // The closing message of a writer ("Data (DXF format)" or "Data(DXF format)"):
    // the head, the file and the mesh counts.
    std::string CountsMessage(const std::string& head, const platform::Path& file) const;
    // The mesh counts alone: bulkheads, vertices and total nodes, one a line.
    std::string Counts() const;
    // The file name part made from a design name: path separators, control
    // characters and what other file systems refuse become "_"; every dot
    // stays, since "DXF_" stands before it.
    static std::string CleanDesignName(const std::string& name);

    // ---- Debug dumps into "DeBug" ----
    void DiskArrayDouble(const platform::DoubleArray& values, const std::string& name) const;
    void DiskArrayTwoReal(const PointLists& lists, const std::string& name) const;
    void DiskArrayInteger(const platform::IntArray& values, const std::string& name) const;
    void DiskDK_SD_UW() const;
    void DiskPreArrays() const;
    void DiskActArrays() const;
    void DiskActPreZmm() const;
    void DiskBZ() const;
    void DiskVertexDK() const;
    void DiskVertexSD() const;
    void DiskVertexUW() const;
    void DiskActDK_Y() const;
    void DiskActSD_Y() const;
    void DiskActUW_Y() const;
    void DiskDK1SD2UW3(int32_t kind) const;
    void DEBUG_SD() const;

    // ---- Synthetic hull ----
    void TestFillAct();
    void TestFillActXS();
    static double rTestSinvalue_StartDeltaCosvalue(int32_t start, int32_t delta, double cosvalue);

private:
    // One bulkhead's first deck and side lists (and underwater list when in the
    // water), from the samples at its station.
    enum class Where { Bow, Water, Stern };
    void BuildFirstLists(int32_t position, Where where, TwoRealArray& deck, TwoRealArray& side) const;
    TwoRealArray FirstUnderwaterList(int32_t position) const;
    int32_t SampleIndex(int32_t position) const;
    // Moves a first-bulkhead station onto the nearest sample station strictly
    // inside the hull.
    int32_t NearestSampleStation(int32_t station) const;
    void BulkheadsFromSlots(const int32_t (&slots)[6]);
    void writeFaces(platform::TextOutput& out, DXFAxisOrder order, bool underwaterOnly) const;
    // Writes the faces to a new file of the name `choose` gives, then shows the
    // closing message that `head` begins.
    platform::Path writeFile(const std::function<platform::Path()>& choose, DXFAxisOrder order,
                             bool underwaterOnly, const platform::FileNames::StampedShape& shape,
                             const std::string& head) const;
};
