/*
 * Stores pairs of Singles in two columns, with the row work done by the ColumnArray base. Both
 * counting methods are guarded and answer 0 on failure, while append, insert and myRedim let
 * exceptions out. The debug dump opens its own output file step by step, so that each obstacle
 * gets its own message.
 */
#include "model/arrays/TwoSingleArray.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/TextOutput.h"

TwoSingleArray::TwoSingleArray(int32_t n) { myRedim(n); }

float TwoSingleArray::get1(int32_t row) const { return cell<0>(row, "Exception:TwoSingleArray:get1"); }
float TwoSingleArray::get2(int32_t row) const { return cell<1>(row, "Exception:TwoSingleArray:get2"); }

void TwoSingleArray::set1(int32_t row, float value) { setCell<0>(row, value, "Exception:TwoSingleArray:set1"); }
void TwoSingleArray::set2(int32_t row, float value) { setCell<1>(row, value, "Exception:TwoSingleArray:set2"); }

void TwoSingleArray::set(int32_t row, float v1, float v2) {
    reported("Exception:TwoSingleArray:set", [&] { setRow(row, v1, v2); });
}

void TwoSingleArray::append(float v1, float v2) { appendRow(v1, v2); }
void TwoSingleArray::insert(int32_t row, float v1, float v2) { insertRow(row, v1, v2); }
void TwoSingleArray::myRedim(int32_t n) { redimAll(n); }

int32_t TwoSingleArray::uBound() const {
    // A table with one row also has bound 0, so after a failure only the message tells the two
    // cases apart.
    return answered("Exception:TwoSingleArray:uBound", 0, [&] { return upper(); });
}

int32_t TwoSingleArray::numElement() const {
    return answered("Exception:TwoSingleArray:numElement", 0, [&] { return upper() + 1; });
}

void TwoSingleArray::swap(int32_t a, int32_t b) { swapReported(a, b, &TwoSingleArray::get1, &TwoSingleArray::get2); }

int32_t TwoSingleArray::hasThis1Value(double value) const {
    // The stored Single is widened before subtracting, so the search value keeps its full
    // precision. Looking for 0.1 finds a stored 0.1, whose Single form is off by about
    // 0.0000000015.
    return firstRow([&](int32_t r) { return std::fabs(value - static_cast<double>(get1(r))) < 0.000001; });
}

void TwoSingleArray::DiskAllDebug() const {
    const platform::Path folder = DebugDump::Folder();
    // Tested ahead of IsFolder so that having no path at all gets a different message from a path
    // that is not a folder.
    if (folder.empty()) {
        platform::ShowMessage("Nil Folder:  DeBug");
        return;
    }
    if (!platform::Files::IsFolder(folder)) {
        platform::ShowMessage("Nil File:  actualData");
        return;
    }
    const platform::Path file = folder / DebugDump::FileName("_2SinAry_", sNameForDebug);
    // Built before the file is opened, so a failure while formatting rows leaves no empty file
    // behind.
    const std::vector<std::string> lines = dumpLines("TwoSingleArray", sNameForDebug, "index\tSingle1\tSingle2");
    // An earlier dump of the same name (same second) is kept: a new file
    // cannot be had then.
    if (platform::Files::Exists(file)) {
        platform::ShowMessage("Nil File:  tos");
        return;
    }
    // Declared outside the try so that the stream outlives it. The catch then covers opening
    // alone, and errors from WriteLine are not mistaken for a file that could not be created.
    std::unique_ptr<platform::TextOutput> out;
    try {
        out = std::make_unique<platform::TextOutput>(file, platform::TextOutput::Existing::Keep,
                                                     DebugDump::Shape(file.filename().string()));
    } catch (const platform::FileError&) {
        platform::ShowMessage("Nil File:  tos");
        return;
    }
    for (const std::string& line : lines) out->WriteLine(line);
    out->Close();  // a failed write reaches the caller as a FileError
}
