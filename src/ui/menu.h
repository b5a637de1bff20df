#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/paint.h"
#include "ui/window_state.h"

// The menu bar and its pull-downs, in window coordinates: the menu bar
// starts at y 0, above the client area.
namespace ui {

// Height of a menu bar: one line of the menu font with a margin.
inline constexpr int kMenuBarHeight = 19;

// Height of the menu bar above the client area; 0 for a window without menus.
int menuBarHeight(const FormDescription& form);

struct MenuItemBox {
  const ControlDescription* item = nullptr;
  Rect rect;
};
struct MenuPanel {
  Rect rect;  // the pull-down's outline
  std::vector<MenuItemBox> items;
};
struct MenuLayout {
  std::vector<MenuItemBox> bar;
  std::vector<MenuPanel> panels;  // the open pull-downs, outermost first
};
MenuLayout layoutMenus(const FormDescription& form, const MenuState& state, const Font& font);

// The accelerator letter of a menu caption (the byte after '&'); 0 if none.
char acceleratorOf(std::string_view caption);
// A menu caption as it is shown: the marking '&' dropped ("&&" shows one).
std::string shownCaption(std::string_view caption);

// The items along a path of shown captions in UTF-8 separated by '/', such
// as "Menu/Build/Základní věci": the index of each in its menu, from the bar
// down. Throws std::invalid_argument for a caption its menu lacks.
std::vector<int> menuPath(const FormDescription& form, std::string_view path);

// The menu bar and the open pull-downs.
void paintMenus(const FormDescription& form, const MenuState& state, const PaintContext& context,
                Canvas& canvas);

}  // namespace ui
