/*
 * Carries the window manager's currentWindow code over to Qt, as a greyed menu item and a window
 * title. Both functions have windowManager translate the code, and both do nothing while App has
 * no WM.
 */
#include "app/gui/WindowManagerGui.h"

#include <QAction>
#include <QWidget>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/Menu.h"
#include "app/gui/ShellWindow.h"
#include "model/design/Kayak.h"
#include "platform/qt/WindowList.h"

namespace WindowManagerGui {

void DisableMenuItems() {
    if (!App::Get().WM) return;
    if (QAction* item = Menu::Get().Item(windowManager::MenuItemOf(App::Get().WM->currentWindow)))
        item->setEnabled(false);
}

void RefreshWindowTitle() {
    const App& app = App::Get();
    if (!app.WM) return;
    const int32_t code = app.WM->currentWindow;
    const std::string cls = windowManager::TitledWindowClass(code);
    // An empty class name ends the work here, before the window list is searched.
    if (cls.empty()) return;
    auto& list = platform::qt::WindowList::Instance();
    for (int32_t i = 0; i < list.Count(); ++i) {
        QWidget* window = list.At(i);
        if (platform::qt::WindowList::ClassName(window) != cls) continue;
        // The window is titled by the design it shows.
        if (const Kayak* design = ShellWindow::DesignShownBy(window))
            window->setWindowTitle(QString::fromStdString(design->sName + windowManager::TitleEnding(code)));
        // The search ends at the first window of the class, even one that shows no design and so
        // keeps its title.
        return;
    }
}

}  // namespace WindowManagerGui
