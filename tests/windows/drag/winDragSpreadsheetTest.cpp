// The drag-spreadsheet window offscreen: announced, placed, every field and
// counterpart as the core computes them, the row in efCopyMe, typed keys refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "analysis/DragSpreadsheet.h"
#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/Ef_OnlyCopy.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/WindowFixture.h"

namespace {

class DragWindow : public WindowFixture<winDragSpreadsheet> {
protected:
    void SetUp() override {
        Prepare(false);
        winDragSpreadsheet::Register();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        AppGui::Get().SetWindowAccessor("ToolDragSpreadsheet", nullptr);
    }
};

TEST_F(DragWindow, TheRowOfTheGenericDesign) {
    AppGui::Get().Dispatch("ToolDragSpreadsheet");
    winDragSpreadsheet* w = platform::qt::SingleInstance<winDragSpreadsheet>::IfOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App::Get().WM->currentWindow, 11);
    EXPECT_EQ(w->windowTitle().toStdString(), "Vandrel Drag Spreadsheet");
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    const DragSpreadsheet::Values v = DragSpreadsheet::FromResults(K());
    EXPECT_EQ(w->efCopyMe->text().toStdString(), v.row);
    for (const auto& [name, text] : v.texts) EXPECT_EQ(w->Text(name), text) << name;
    EXPECT_EQ(w->Text("efWaterlineLen"), "15.584");
    EXPECT_EQ(w->Text("stPrisC_"), "PrisCo");
    // A typed key beeps and changes nothing.
    const int beeps = services.beeps;
    testing_qt::PressKey(w->efCopyMe, Qt::Key_A);
    w->efCopyMe->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w->efCopyMe, &press);
    EXPECT_GT(services.beeps, beeps);
    EXPECT_EQ(w->efCopyMe->text().toStdString(), v.row);
}

}  // namespace
