#pragma once
// Which menu item opens which design window.
namespace WindowMenuItems {

// Makes every design window's menu item open its window, made on first use
// on the design the application hands in.
void RegisterAll();

}  // namespace WindowMenuItems
