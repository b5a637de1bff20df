#pragma once

#include <string>
#include <vector>

namespace ui {

// Which menus are open. selection[0] is the highlighted menu-bar item;
// selection[k] the highlighted item of the k-th open pull-down (-1: none).
// Pull-down k (1-based) lists the children of the item selection[k-1], and
// `open` of them are shown. An empty selection: the menu bar is inactive.
struct MenuState {
  std::vector<int> selection;
  int open = 0;
  bool active() const { return !selection.empty(); }
  friend bool operator==(const MenuState&, const MenuState&) = default;
};

// What input changes on a built window; everything else comes from its
// description.
struct WindowState {
  std::string focus;    // control with the keyboard focus; empty: none
  std::string pressed;  // push button drawn pushed in
  bool active = true;   // the window has the keyboard: focus marks show
  MenuState menu;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

}  // namespace ui
