#pragma once
// The drag-spreadsheet window: the design in the units and codes of an external
// drag-estimation spreadsheet, each value in a copy-only green field with its
// metric counterpart beside it, and the whole row joined by tabs in efCopyMe to
// paste at the sheet's cell A9. The values are the core's
// (analysis/DragSpreadsheet). Fixed at 1020 x 722 at left 1, top 44, no close box.
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "app/gui/DesignWindow.h"

class winDragSpreadsheet : public DesignWindow {
    Q_OBJECT

public:
    explicit winDragSpreadsheet(const DesignInputs& given);
    ~winDragSpreadsheet() override;

    static constexpr int32_t kWindowCode = 11;

    Ef_OnlyCopy* efCopyMe = nullptr;
    QGroupBox* gbPaste = nullptr;

    // A field's or static text's text by its layout name; empty when none.
    std::string Text(const std::string& name) const;

    void Open();

private:
    void BuildControls();
    std::map<std::string, QWidget*> controls_;
};
