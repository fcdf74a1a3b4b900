#include "export/DXFExport.h"

#include <cmath>
#include <exception>
#include <string>

#include "export/DXF.h"
#include "model/design/Kayak.h"
#include "platform/MessageBatch.h"

namespace DXFExport {

Accuracies FromSlider(int32_t position) {
    const double s = std::sqrt(static_cast<double>(position));
    const double xs = (10 - s) * 3 + 0.1;
    return {xs / 2, xs};
}

std::optional<platform::Path> Export(DXF& model, Kayak& design, const Progress& progress) {
    auto show = [&](int32_t value) {
        if (progress) progress(value);
    };
    model.ShowMsgBoxes = false;
    // An earlier export that failed may have left its arrays filled; the
    // sizing and the vertex lists must start empty.
    model.FreeProfileMemory();
    model.FreeXSMemory();
    std::optional<platform::Path> file;
    std::string failure;
    try {
        show(10);
        {
            platform::MessageBatch batch;  // one box for the meshing's messages, not one per bulkhead
            model.FillProfileArrays(design);
            model.AddEnoughBulkheads();
            show(30);
            model.FillXS_Arrays(design);
            model.AddEnoughVertices();
        }
        show(90);
        file = model.MakeDXF_File(design.sName);
    } catch (const std::exception& e) {
        failure = std::string("DXF export failed: ") + e.what();
    } catch (...) {
        failure = "DXF export failed: an unexpected error.";
    }
    if (!failure.empty()) platform::ShowMessage(failure);
    show(kHideProgress);
    model.FreeProfileMemory();
    model.FreeXSMemory();
    return failure.empty() ? file : std::nullopt;
}

}  // namespace DXFExport
