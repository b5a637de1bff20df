#pragma once

#include "platform/backend.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/window_state.h"

// What keys and the mouse do to a window's menus: a pure step from the menus
// as they are and one input to the menus as they become and the command
// chosen, if any. The run time keeps each window's state and acts on the
// result.
namespace forms {

struct MenuStep {
  bool taken = false;  // the menus used the input: it reaches nothing else
  ui::MenuState next;  // the menus after the input
  // The command the input chose, or nullptr; the menus are then closed.
  const ui::ControlDescription* chosen = nullptr;
};

// A key pressed (KeyDown) on a window with menus.
MenuStep menuKey(const ui::FormDescription& window, const ui::MenuState& menus,
                 const platform::Event& key);

// A mouse event on a window with menus, at a point in window coordinates;
// the font lays the menus out as they are painted.
MenuStep menuMouse(const ui::FormDescription& window, const ui::MenuState& menus,
                   const platform::Event& mouse, const ui::Font& font);

// Alt on its own, or F10: the menu bar becomes active with its first item
// highlighted, or closes when it was active.
ui::MenuState toggledMenuBar(const ui::MenuState& menus);

}  // namespace forms
