/*
 * Turns menu descriptions into shown captions, rectangles and pixels. layoutMenus is the one
 * source of geometry: it places the bar, then follows state.selection level by level to place the
 * open pull-downs, and paintMenus draws the boxes it returns. Entry 0 of the selection is the
 * chosen bar item and entry k + 1 the item lit in panel k, while state.open limits how many panels
 * show. Captions are measured and drawn through shown(), so a marking '&' takes no room in either.
 * Boxes point into the FormDescription, which must outlive the layout.
 */
#include "ui/menu.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/draw.h"

namespace ui {

namespace {

constexpr int kBarPad = 6;       // blank room either side of a bar caption
constexpr int kPanelBorder = 3;  // bevel of a pull-down and its margin
constexpr int kItemHeight = 17;
constexpr int kItemTextLeft = 17;   // room for a check mark, which no item has
constexpr int kItemTextRight = 24;  // room for the submenu arrow
constexpr int kArrowFromRight = 12;

// A caption as shown: the marking '&' dropped ("&&" shows one '&'), with the
// offset of the accelerator letter, or npos.
struct ShownCaption {
  std::string text;
  std::size_t accelerator = std::string::npos;
};

// A '&' with a byte after it is dropped and that byte kept as it is; a '&' at the very end stays
// visible. Only the first marked letter counts as accelerator: "&Save && E&xit" gives "Save &
// Exit" with accelerator 0.
ShownCaption shown(std::string_view caption) {
  ShownCaption out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && out.accelerator == std::string::npos) {
        out.accelerator = out.text.size();
      }
    }
    out.text.push_back(caption[i]);
  }
  return out;
}

void caption(Canvas& canvas, const Font& font, Point at, std::string_view text, Rgb colour) {
  const ShownCaption s = shown(text);
  font.draw(canvas, at, s.text, colour);
  if (s.accelerator == std::string::npos) return;
  // Under the letter's ink, one row clear of the baseline: glyph cells carry
  // a blank column at their left and right.
  const int x = at.x + font.width(std::string_view(s.text).substr(0, s.accelerator));
  const int advance = font.advance(static_cast<unsigned char>(s.text[s.accelerator]));
  // An advance of 7 underlines from x + 1 to x + 5; the max keeps the end from falling left of the
  // start for very narrow letters.
  draw::hline(canvas, x + 1, x + std::max(1, advance - 2), at.y + font.ascent() + 1, colour);
}

// The classic right-pointing triangle of an item that opens a submenu.
void submenuArrow(Canvas& canvas, Rect item, Rgb colour) {
  const int x = item.right() - kArrowFromRight;
  const int y = item.top + item.height / 2;
  // The half-height shrinks 3, 2, 1, 0 from left to right, which brings the triangle to a point.
  for (int i = 0; i < 4; ++i) draw::vline(canvas, x + i, y - (3 - i), y + (3 - i), colour);
}

}  // namespace

int menuBarHeight(const FormDescription& form) {
  return form.menus.empty() ? 0 : kMenuBarHeight;
}

std::string shownCaption(std::string_view caption) {
  return shown(caption).text;
}

char acceleratorOf(std::string_view text) {
  const ShownCaption s = shown(text);
  // The byte comes back as stored, with no change of case.
  return s.accelerator == std::string::npos ? 0 : s.text[s.accelerator];
}

// An empty path gives an empty result, and a trailing '/' adds nothing. Since the path is cut at
// each '/', a caption that itself contains one cannot be matched. Among equal captions the first
// is taken.
std::vector<int> menuPath(const FormDescription& form, std::string_view path) {
  std::vector<int> indices;
  const std::vector<ControlDescription>* items = &form.menus;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view caption = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const auto found = std::find_if(items->begin(), items->end(), [&](const auto& item) {
      return utf8FromCp1250(shownCaption(item.caption)) == caption;
    });
    if (found == items->end()) {
      throw std::invalid_argument("no menu item \"" + std::string(caption) + "\"");
    }
    indices.push_back(static_cast<int>(found - items->begin()));
    // For an item without children this list is empty, so a further path part throws.
    items = &found->children;
  }
  return indices;
}

MenuLayout layoutMenus(const FormDescription& form, const MenuState& state, const Font& font) {
  MenuLayout out;
  int x = 0;
  for (const ControlDescription& item : form.menus) {
    // A caption 30 pixels wide gets a box of 42, and the next item starts right after it.
    const int w = font.width(shown(item.caption).text) + 2 * kBarPad;
    out.bar.push_back({&item, {x, 0, w, kMenuBarHeight}});
    x += w;
  }

  // Menus open inside the window: a pull-down that would leave it opens on
  // the other side of its parent, or moves up.
  const Size canvas = windowCanvasSize(form);
  const std::vector<ControlDescription>* items = &form.menus;
  // The selection may reach one level deeper than state.open: with open = 1 and selection {0, 2}
  // one panel shows, with its item 2 lit but no submenu beside it.
  for (int level = 0; level < state.open && level < static_cast<int>(state.selection.size());
       ++level) {
    const int chosen = state.selection[level];
    // A negative or too large index means nothing to open here; the panels built so far stay.
    if (chosen < 0 || chosen >= static_cast<int>(items->size())) break;
    const ControlDescription& owner = (*items)[chosen];
    if (owner.children.empty()) break;

    int textWidth = 0;
    for (const ControlDescription& child : owner.children) {
      textWidth = std::max(textWidth, font.width(shown(child.caption).text));
    }
    // With a widest caption of 60 and three children the panel is 60 + 17 + 24 + 6 = 107 wide and
    // 3 * 17 + 6 = 57 high.
    const int width = textWidth + kItemTextLeft + kItemTextRight + 2 * kPanelBorder;
    const int height = static_cast<int>(owner.children.size()) * kItemHeight + 2 * kPanelBorder;

    Rect panel{0, 0, width, height};
    if (level == 0) {
      panel.left = out.bar[chosen].rect.left;
      panel.top = kMenuBarHeight;
      if (panel.right() > canvas.width) panel.left = canvas.width - width;
    } else {
      const MenuPanel& parent = out.panels.back();
      panel.left = parent.rect.right() - kPanelBorder;
      // `chosen` is in range for parent.items because that panel was built from the list `items`
      // now points to. Taking off the border lines the first child up with its owner: owner at 50,
      // panel at 47, child at 50.
      panel.top = parent.items[chosen].rect.top - kPanelBorder;
      if (panel.right() > canvas.width) panel.left = parent.rect.left - width + kPanelBorder;
    }
    if (panel.bottom() > canvas.height) panel.top = canvas.height - height;
    // Clamping to 0 must come last: a panel larger than the window then keeps its top left corner
    // in view and runs over on the right or at the bottom.
    panel.left = std::max(0, panel.left);
    panel.top = std::max(0, panel.top);

    MenuPanel built{panel, {}};
    int y = panel.top + kPanelBorder;
    for (const ControlDescription& child : owner.children) {
      built.items.push_back(
          {&child, {panel.left + kPanelBorder, y, width - 2 * kPanelBorder, kItemHeight}});
      y += kItemHeight;
    }
    out.panels.push_back(std::move(built));
    items = &owner.children;
  }
  return out;
}

void paintMenus(const FormDescription& form, const MenuState& state, const PaintContext& context,
                Canvas& canvas) {
  const Scheme& scheme = context.scheme;
  const Font& font = context.font;
  const MenuLayout layout = layoutMenus(form, state, font);
  const auto highlighted = [&](std::size_t level, std::size_t index) {
    return level < state.selection.size() && state.selection[level] == static_cast<int>(index);
  };
  const auto item = [&](const MenuItemBox& box, bool lit, int textLeft, int litInset) {
    if (lit) {
      canvas.fill(
          {box.rect.left, box.rect.top + litInset, box.rect.width, box.rect.height - 2 * litInset},
          toRgb(scheme.selection));
    }
    const Rgb text = toRgb(lit ? scheme.selectionText : scheme.menuText);
    caption(canvas, font,
            {box.rect.left + textLeft, box.rect.top + (box.rect.height - font.height()) / 2},
            box.item->caption, text);
    return text;
  };

  // item() fills a box only when it is lit, so the background has to be laid first.
  canvas.fill({0, 0, canvas.width(), kMenuBarHeight}, toRgb(scheme.menu));
  for (std::size_t i = 0; i < layout.bar.size(); ++i)
    item(layout.bar[i], highlighted(0, i), kBarPad, 1);

  // Outermost first, so that a submenu covers the edge of its parent where the two overlap.
  for (std::size_t level = 0; level < layout.panels.size(); ++level) {
    const MenuPanel& panel = layout.panels[level];
    canvas.fill(panel.rect, toRgb(scheme.menu));
    draw::ring(canvas, panel.rect, toRgb(scheme.buttonFace), toRgb(scheme.darkShadow3d));
    draw::ring(canvas, draw::inset(panel.rect, 1), toRgb(scheme.highlight3d),
               toRgb(scheme.shadow3d));
    for (std::size_t i = 0; i < panel.items.size(); ++i) {
      const MenuItemBox& box = panel.items[i];
      const Rgb text = item(box, highlighted(level + 1, i), kItemTextLeft, 0);
      if (!box.item->children.empty()) submenuArrow(canvas, box.rect, text);
    }
  }
}

}  // namespace ui
