#pragma once
// The window manager's Qt side: what its code of the window in front means for
// the menus and the design windows' titles.
namespace WindowManagerGui {

// Greys the menu item that would open the window in front; a code no window
// announces greys nothing. Enables nothing.
void DisableMenuItems();

// The design window in front (curve of areas, plan, side or cross-section view)
// shows the name of the design it shows in its title; any other window keeps
// its title.
void RefreshWindowTitle();

}  // namespace WindowManagerGui
