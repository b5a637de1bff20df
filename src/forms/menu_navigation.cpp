#include "forms/menu_navigation.h"

#include <cctype>
#include <vector>

#include "ui/menu.h"

namespace forms {

namespace {

using platform::Event;
using platform::Key;
using ui::ControlDescription;
using ui::FormDescription;
using ui::MenuState;

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Index of the item whose accelerator is `letter`, or -1.
int itemWithAccelerator(const std::vector<ControlDescription>& items, char letter) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const char a = ui::acceleratorOf(items[i].caption);
    if (a != 0 && lower(a) == lower(letter)) return static_cast<int>(i);
  }
  return -1;
}

// The items shown at `level` of the menus: 0 is the bar, k the k-th open
// pull-down. nullptr when the selection does not lead there.
const std::vector<ControlDescription>* itemsAt(const FormDescription& form, const MenuState& m,
                                               int level) {
  const std::vector<ControlDescription>* items = &form.menus;
  for (int k = 0; k < level; ++k) {
    if (k >= static_cast<int>(m.selection.size())) return nullptr;
    const int i = m.selection[k];
    if (i < 0 || i >= static_cast<int>(items->size())) return nullptr;
    items = &(*items)[i].children;
  }
  return items;
}

// What an item's submenu shows lit as it opens: from the keyboard its first
// item, under the mouse none until the mouse gets there.
enum class SubmenuOpens { WithFirstItemLit, WithNoneLit };

// Highlights item `index` at `level` and closes what lay deeper; an item
// with a submenu opens it.
void highlight(const FormDescription& form, MenuState& m, int level, int index,
               SubmenuOpens opens) {
  m.selection.resize(level + 1);
  m.selection[level] = index;
  m.open = level;
  const auto* items = itemsAt(form, m, level);
  if (items && !(*items)[index].children.empty()) {
    m.selection.push_back(opens == SubmenuOpens::WithFirstItemLit ? 0 : -1);
    m.open = level + 1;
  }
}

MenuStep taken(const MenuState& next) {
  return {true, next, nullptr};
}

MenuStep chose(const ControlDescription& command) {
  return {true, {}, &command};
}

// Item `index` at `level` from the keyboard: a command is chosen, an item
// with a submenu opens it.
MenuStep openOrChoose(const FormDescription& form, MenuState m, int level, int index) {
  const ControlDescription& item = (*itemsAt(form, m, level))[index];
  if (item.children.empty()) return chose(item);
  highlight(form, m, level, index, SubmenuOpens::WithFirstItemLit);
  return taken(m);
}

}  // namespace

MenuState toggledMenuBar(const MenuState& menus) {
  return menus.active() ? MenuState{} : MenuState{{0}, 0};
}

MenuStep menuKey(const FormDescription& d, const MenuState& menus, const Event& e) {
  MenuState m = menus;
  if (e.key == Key::F10) return taken(toggledMenuBar(m));
  if (!m.active()) {
    if (e.key != Key::Character || !e.modifiers.alt) return {false, m, nullptr};
    const int i = itemWithAccelerator(d.menus, e.character);
    return i >= 0 ? openOrChoose(d, m, 0, i) : taken(m);
  }
  const int level = m.open;
  const auto* items = itemsAt(d, m, level);
  if (items == nullptr || items->empty()) return taken({});

  const int n = static_cast<int>(items->size());
  int& sel = m.selection[level];
  switch (e.key) {
    case Key::Left:
    case Key::Right: {
      const bool right = e.key == Key::Right;
      if (level == 0) {
        sel = (sel + (right ? 1 : n - 1)) % n;
      } else if (right && sel >= 0 && !(*items)[sel].children.empty()) {
        highlight(d, m, level, sel, SubmenuOpens::WithFirstItemLit);
      } else if (!right && level > 1) {
        m.selection.pop_back();
        --m.open;
      } else {
        // Off the end of a pull-down: on to the neighbouring menu of the bar, opened.
        const int bar = static_cast<int>(d.menus.size());
        const int next = (m.selection[0] + (right ? 1 : bar - 1)) % bar;
        m = {};
        highlight(d, m, 0, next, SubmenuOpens::WithFirstItemLit);
      }
      return taken(m);
    }
    case Key::Up:
    case Key::Down:
      if (level == 0) return openOrChoose(d, m, 0, sel);
      if (sel < 0) {
        sel = e.key == Key::Down ? 0 : n - 1;
      } else {
        sel = (sel + (e.key == Key::Down ? 1 : n - 1)) % n;
      }
      return taken(m);
    case Key::Enter:
      return sel >= 0 ? openOrChoose(d, m, level, sel) : taken(m);
    case Key::Escape:
      if (level == 0) return taken({});
      m.selection.pop_back();
      --m.open;
      return taken(m);
    case Key::Character:
      if (const int i = itemWithAccelerator(*items, e.character); i >= 0) {
        return openOrChoose(d, m, level, i);
      }
      return taken(m);
    default:
      return taken(m);  // Tab, Space and the rest do not reach the buttons
  }
}

MenuStep menuMouse(const FormDescription& d, const MenuState& menus, const Event& e,
                   const ui::Font& font) {
  MenuState m = menus;
  if (!m.active() && e.type != Event::Type::MouseDown) return {false, m, nullptr};
  const ui::MenuLayout layout = ui::layoutMenus(d, m, font);

  int barIndex = -1;
  for (std::size_t i = 0; i < layout.bar.size(); ++i) {
    if (layout.bar[i].rect.contains(e.position)) barIndex = static_cast<int>(i);
  }
  // The item under the mouse on the innermost pull-down that holds the
  // point: -1 off every pull-down, -2 on one but between its items.
  int level = 0, index = -1;
  for (std::size_t p = layout.panels.size(); p-- > 0;) {
    if (!layout.panels[p].rect.contains(e.position)) continue;
    level = static_cast<int>(p) + 1;
    index = -2;
    const auto& items = layout.panels[p].items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].rect.contains(e.position)) index = static_cast<int>(i);
    }
    break;
  }

  switch (e.type) {
    case Event::Type::MouseDown:
      if (e.button != 1) return {m.active(), m, nullptr};
      if (barIndex >= 0) {
        const bool wasOpen = m.open >= 1 && m.selection[0] == barIndex;
        m = {};
        if (!wasOpen) highlight(d, m, 0, barIndex, SubmenuOpens::WithNoneLit);
      } else if (index >= 0) {
        highlight(d, m, level, index, SubmenuOpens::WithNoneLit);
      } else if (index == -2) {
        return taken(m);
      } else if (m.active()) {
        m = {};  // a click outside closes the menus and does nothing else
      } else {
        return {false, m, nullptr};
      }
      return taken(m);
    case Event::Type::MouseMove:
      if (m.open >= 1 && barIndex >= 0 && barIndex != m.selection[0]) {
        m = {};
        highlight(d, m, 0, barIndex, SubmenuOpens::WithNoneLit);
      } else if (index >= 0) {
        highlight(d, m, level, index, SubmenuOpens::WithNoneLit);
      }
      return taken(m);
    case Event::Type::MouseUp:
      if (e.button == 1 && index >= 0) {
        const auto* items = itemsAt(d, m, level);
        if (items != nullptr && (*items)[index].children.empty()) return chose((*items)[index]);
      }
      return taken(m);
    default:
      return {false, m, nullptr};
  }
}

}  // namespace forms
