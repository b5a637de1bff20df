#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/picture.h"
#include "ui/scheme.h"
#include "ui/window_state.h"

namespace ui {

struct PaintContext {
  const Scheme& scheme;
  const Font& font;
  const PictureSource& pictures;
};

// Height of the menu bar above the client area; 0 for a window without menus.
int menuBarHeight(const FormDescription& form);

// Size of the canvas of a whole window: its client area plus its menu bar.
struct Size {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(Size, Size) = default;
};
Size windowCanvasSize(const FormDescription& form);

// Paints the window: menu bar (if any) at the top, client area below it, open
// pull-down menus over it. A pure function of its arguments: every pixel of a
// canvas of windowCanvasSize(form) is painted, whatever it held before.
void paint(const FormDescription& form, const WindowState& state, const PaintContext& context,
           Canvas& canvas);

// Label text broken into its lines, as a label of `width` pixels lays it out.
std::vector<std::string_view> layoutLabel(std::string_view caption, int width, const Font& font);

// Draws a one-pixel line between both end points inclusive.
void drawLine(Canvas& canvas, Point a, Point b, Rgb colour);

// --- Focus and hit testing (client-area coordinates) ---

struct LocatedControl {
  const ControlDescription* control = nullptr;
  Rect rect;  // in client-area coordinates of the window
};

// A control of the window, looked up by name through its frames.
std::optional<LocatedControl> findControl(const FormDescription& form, std::string_view name);

// The controls that take the focus, in focus order.
std::vector<const ControlDescription*> focusOrder(const FormDescription& form);
// Name of the first focus-taking control; empty when there is none.
std::string firstFocus(const FormDescription& form);
// The next (or previous) focus-taking control after `current`, wrapping.
std::string nextFocus(const FormDescription& form, std::string_view current, bool backwards);

// The push button at a point of the client area; nullptr when none.
const ControlDescription* buttonAt(const FormDescription& form, Point clientPoint);

// --- Menus (window coordinates: the menu bar starts at y 0) ---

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

}  // namespace ui
