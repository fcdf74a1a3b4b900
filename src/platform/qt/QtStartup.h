#pragma once
// Start-up of the Qt layer, called once by the program after its QApplication
// exists and is named: installs the Qt services (with the key-state filter and
// the window list) and points the runtime's folders at the toolkit's standard
// locations: the user's data folder as the writable fallback for items beside
// the application, and the desktop, or the home folder when there is none.
namespace platform::qt {

void InstallQtServices();

}  // namespace platform::qt
