// Debug dumps of the meshing arrays: tab-separated files in "DeBug", laid out
// for a spreadsheet. They change nothing in the model.
#include <memory>
#include <string>

#include "export/DXF.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

using platform::Str;
using platform::TextOutput;

// A shorter text is returned whole, since substr stops at the end of the string.
std::string FirstTen(const std::string& text) { return text.substr(0, 10); }

// The time stamp comes first and the part tells dumps of one moment apart. Callers build the name
// once and keep it, because the file's first line repeats it.
std::string DumpName(const std::string& part, int32_t length) {
    return GeneralMethods::rsCorrectFileName(GeneralMethods::sAlphaDateTime(4) + part, length);
}

// Writes one dump through the safe writer. On a failure what was written so
// far is kept, as for any dump, and the failure message replaces the
// completion message.
template <class Body>
void Dump(const std::string& fileName, const char* failure, const char* done, Body body) {
    // Declared outside the try block so that the handler can still close a half-written file.
    std::unique_ptr<TextOutput> out;
    try {
        const platform::Path folder = DebugDump::Folder();
        // A dump of the same second replaces the earlier one, as it always has.
        out = std::make_unique<TextOutput>(folder / fileName, TextOutput::Existing::Replace,
                                           DebugDump::Shape(fileName));
        body(*out);
        // Closed inside the try block, so an error raised while closing counts as a failed dump
        // and no completion message follows.
        out->Close();
    } catch (...) {
        // Still null when the folder or the opening of the file failed; then there is nothing to
        // close.
        if (out) {
            // A second error while closing is swallowed, so that the failure message below is
            // still shown.
            try {
                out->Close();
            } catch (...) {
            }
        }
        platform::ShowMessage(failure);
        return;
    }
    // A null `done` marks a dump that finishes silently.
    if (done != nullptr) platform::ShowMessage(done);
}

}  // namespace

void DXF::DiskArrayDouble(const platform::DoubleArray& values, const std::string& name) const {
    const std::string file = DumpName(FirstTen(name) + "_Dbl", 35);
    // The body captures by reference, which holds because Dump runs it before returning.
    Dump(file, "Exception:DXF:ArrayDoubleToDisk", nullptr, [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine(name);
        out.WriteLine("Index\tValue");
        // The upper bound is inclusive; an empty array has bound -1 and leaves a file with
        // headings only.
        for (int32_t i = 0; i <= values.UBound(); ++i) out.WriteLine(Str(i) + "\t" + Str(values[i]));
    });
}

void DXF::DiskArrayInteger(const platform::IntArray& values, const std::string& name) const {
    const std::string file = DumpName(FirstTen(name) + "_Int", 35);
    Dump(file, "Exception:DXF:DiskArrayInteger", nullptr, [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine(name);
        out.WriteLine("Index\tValue");
        for (int32_t i = 0; i <= values.UBound(); ++i) out.WriteLine(Str(i) + "\t" + Str(values[i]));
    });
}

void DXF::DiskArrayTwoReal(const PointLists& lists, const std::string& name) const {
    const std::string file = DumpName(FirstTen(name) + "_TRA", 35);
    Dump(file, "Exception:DXF:ArrayTwoRealToDisk", nullptr, [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine(name);
        const int32_t last = lists.UBound();
        // The first list sets the number of columns for every row, so the lists must all have the
        // same number of points. It is read inside the body, where an exception ends in the
        // failure message.
        const int32_t n = lists[0].uBound();
        std::string header = "Index\t";
        // Each pair of headings has a tab on both sides, which leaves a blank column between
        // points; the rows below use the same tabs to stay aligned.
        for (int32_t j = 0; j <= n; ++j) header += "\tValue" + Str(j) + " One\tValue" + Str(j) + " Two\t";
        out.WriteLine(header);
        for (int32_t i = 0; i <= last; ++i) {
            std::string line = Str(i) + "\t";
            for (int32_t j = 0; j <= n; ++j) line += "\t" + Str(lists[i].get1(j)) + "\t" + Str(lists[i].get2(j)) + "\t";
            out.WriteLine(line);
        }
    });
}

// Row i of the deck and side dumps belongs to row i of the BZ dump, but row i of the underwater
// dump belongs to BZ row i + OffsetUW.
void DXF::DiskDK_SD_UW() const {
    DiskArrayTwoReal(DK, "Deck");
    DiskArrayTwoReal(SD, "Side");
    DiskArrayTwoReal(UW, "UnderWater");
    DiskArrayInteger(BZ, "BZ");
}

// Only the first ten characters of a name reach the file name. These names differ within that
// length ("PreWater X" has exactly ten), so no two curves share a file.
void DXF::DiskPreArrays() const {
    DiskArrayDouble(PreDkY, "PreDeck Y");
    DiskArrayDouble(PreKlY, "PreKeel Y");
    DiskArrayDouble(PreSmX, "PreSeam X");
    DiskArrayDouble(PreSmY, "PreSeam Y");
    DiskArrayDouble(PreWaX, "PreWater X");
}

// Row j of the deck, keel and seam dumps is the sample at station ActPreZmm[j]; row j of the water
// dump is the one at ActPreZmm[j + OffsetActPreWa].
void DXF::DiskActArrays() const {
    DiskArrayDouble(ActDkY, "ActDeck Y");
    DiskArrayDouble(ActKlY, "ActKeel Y");
    DiskArrayDouble(ActSmX, "ActSeam X");
    DiskArrayDouble(ActSmY, "ActSeam Y");
    DiskArrayDouble(ActWaX, "ActWater X");
}

void DXF::DiskActPreZmm() const { DiskArrayInteger(ActPreZmm, "ActPreZmm"); }
void DXF::DiskBZ() const { DiskArrayInteger(BZ, "BZ"); }
void DXF::DiskVertexDK() const { DiskArrayInteger(VertexDK, "VertexDK"); }
void DXF::DiskVertexSD() const { DiskArrayInteger(VertexSD, "VertexSD"); }
void DXF::DiskVertexUW() const { DiskArrayInteger(VertexUW, "VertexUW"); }

namespace {

// Numbers the sample columns 0 to n - 1. A lead that ends in a tab gives a blank column before
// them, matched by the tab that ends the fixed part of each row.
std::string SampleHeader(const std::string& lead, int32_t n) {
    std::string header = lead;
    for (int32_t j = 0; j < n; ++j) header += "\t" + Str(j);
    return header;
}

}  // namespace

// One row per bulkhead with TotalVertexNum heights, 200 by default. A missing sample shows as
// -99999 as long as FillMissingSamples has not replaced it.
void DXF::DiskActDK_Y() const {
    const int32_t last = TotBulk - 1;
    const int32_t n = TotalVertexNum;
    const std::string file = DumpName("_ActDK_Y", 31);
    Dump(file, "Exception:DXF:DiskActDK_Y", "DeckArrays to disk: ActDK_Y", [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine("The Y values at the granularity controlled by self.TotalVertexNum of the deck at each bulkhead");
        out.WriteLine("Each bulkhead is represented by a different line in Excel");
        out.WriteLine("self.TotBulk: " + Str(TotBulk));
        out.WriteLine("self.TotalVertexNum: " + Str(TotalVertexNum));
        out.WriteLine("");
        out.WriteLine(SampleHeader("Bulkhead#\t", n));
        for (int32_t i = 0; i <= last; ++i) {
            std::string line = Str(i) + "\t";
            for (int32_t j = 0; j < n; ++j) line += "\t" + Str(GetActDK_Y(i, j));
            out.WriteLine(line);
        }
    });
}

void DXF::DiskActSD_Y() const {
    const int32_t last = TotBulk - 1;
    const int32_t n = TotalVertexNum;
    const std::string file = DumpName("_ActSD_Y", 31);
    Dump(file, "Exception:DXF:DiskActSD_Y", "SideArrays to disk: ActSD_Y", [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine("The Y values at the granularity controlled by self.TotalVertexNum of the side at each bulkhead");
        out.WriteLine("Each bulkhead is represented by a different line in Excel");
        out.WriteLine("self.TotBulk: " + Str(TotBulk));
        out.WriteLine("self.TotalVertexNum: " + Str(TotalVertexNum));
        out.WriteLine("");
        out.WriteLine(SampleHeader("Bulkhead#\tSeam Line\tWater Line/Keel Line\t", n));
        for (int32_t i = 0; i <= last; ++i) {
            // The first and last points of the list are the ends of the side: the seam, and the
            // waterline or, out of the water, the keel line. The last is found through uBound
            // because its index depends on the number of points in the list.
            const TwoRealArray& sd = SD[i];
            std::string line = Str(i) + "\t" + Str(sd.get2(0)) + "\t" + Str(sd.get2(sd.uBound())) + "\t";
            for (int32_t j = 0; j < n; ++j) line += "\t" + Str(GetActSD_Y(i, j));
            out.WriteLine(line);
        }
    });
}

void DXF::DiskActUW_Y() const {
    const int32_t first = OffsetUW;
    // Rows carry the bulkhead numbers of the whole hull. With OffsetUW 3 and TotUW 5 they run from
    // 3 to 7; with TotUW 0 the last is below the first and no row is written.
    const int32_t last = OffsetUW + TotUW - 1;
    const int32_t n = TotalVertexNum;
    const std::string file = DumpName("_ActUW_Y", 31);
    Dump(file, "Exception:DXF:DiskActUW_Y", "UnderwaterArrays to disk: DiskActUW_Y", [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine("The Y values at the granularity controlled by self.TotalVertexNum of the underwater of the "
                      "underwater bulkhead");
        out.WriteLine("Each underwater bulkhead is represented by a different line in Excel");
        out.WriteLine("self.TotBulk: " + Str(TotBulk) + "      self.TotUW: " + Str(TotUW));
        out.WriteLine("self.TotalVertexNum: " + Str(TotalVertexNum));
        out.WriteLine("");
        out.WriteLine(SampleHeader("Bulkhead#\tKeel Line\t", n));
        for (int32_t i = first; i <= last; ++i) {
            // UW counts from the first bulkhead in the water, so the offset is taken off here,
            // while GetActUW_Y gets the whole-hull number.
            const TwoRealArray& uw = UW[i - OffsetUW];
            std::string line = Str(i) + "\t" + Str(uw.get2(uw.uBound())) + "\t";
            for (int32_t j = 0; j < n; ++j) line += "\t" + Str(GetActUW_Y(i, j));
            out.WriteLine(line);
        }
    });
}

// Writes the point lists of one part, chosen by kind: 1 deck, 2 side, 3 underwater. For another
// kind the list pointer stays null, and the loops below write no point values.
void DXF::DiskDK1SD2UW3(int32_t kind) const {
    const PointLists* lists = kind == 1 ? &DK : kind == 2 ? &SD : kind == 3 ? &UW : nullptr;
    const std::string label = kind == 1 ? "Deck" : kind == 2 ? "Side" : kind == 3 ? "Underwater" : "";
    int32_t last = 0;
    int32_t n = 0;
    // The sizes are read before Dump is called, so a failure here shows the message without
    // creating a file.
    try {
        if (lists != nullptr) {
            last = lists->UBound();
            n = (*lists)[0].uBound();
        }
    } catch (...) {
        platform::ShowMessage("Exception:DXF:ArrayTwoRealToDisk");
        return;
    }
    // Brings an underwater list to its bulkhead's station: with OffsetUW 3, list 0 stands at
    // BZ[3]. Deck and side lists share the index of BZ.
    const int32_t offset = kind == 3 ? OffsetUW : 0;
    const std::string file = DumpName(FirstTen(label), 31);
    Dump(file, "Exception:DXF:ArrayTwoRealToDisk", nullptr, [&](TextOutput& out) {
        out.WriteLine(file);
        out.WriteLine(label);
        std::string header = "\tIndex\tZ position\t";
        for (int32_t j = 0; j <= n; ++j) header += "\tIndex " + Str(j);
        out.WriteLine(header);
        for (int32_t i = 0; i <= last; ++i) {
            std::string x = "X\t" + Str(i) + "\t" + Str(BZ[i + offset]) + "\t";
            // Each bulkhead takes two rows, half-widths above heights. The Y row leaves the index
            // and station columns blank, so that both coordinates of a point stand in one column.
            std::string y = "Y\t\t\t";
            if (lists != nullptr) {
                for (int32_t j = 0; j <= n; ++j) {
                    x += "\t" + Str((*lists)[i].get1(j));
                    y += "\t" + Str((*lists)[i].get2(j));
                }
            }
            out.WriteLine(x);
            out.WriteLine(y + "\r");
        }
    });
}

// Each side list writes its own dump through diskAllDebug, without the error handling of Dump, so
// an exception from it reaches the caller.
void DXF::DEBUG_SD() const {
    for (int32_t i = 0; i <= SD.UBound(); ++i) SD[i].diskAllDebug();
}
