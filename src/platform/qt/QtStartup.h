#pragma once
// Start-up of the Qt layer, called once by the program after its QApplication
// exists and is named: installs the Qt services (with the key-state filter and
// the window list) and points the runtime's folders at the toolkit's standard
// locations: the documents folder (which holds the per-user folder unless
// STRAKEON_HOME names another), the configuration folder for the preferences,
// and the desktop, or the home folder when there is none.
namespace platform::qt {

void InstallQtServices();

}  // namespace platform::qt
