// Menu navigation as a step of its own, on the main window's menu tree: key
// sequences and mouse input against the menu states they lead to.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <utility>

#include "forms/menu_navigation.h"
#include "support/paint_support.h"
#include "ui/menu.h"

namespace {

using platform::Event;
using platform::Key;

const ui::FormDescription& mainWindow() {
  return support::describe("frmMorvax");
}

struct Outcome {
  ui::MenuState menu;
  std::string chosen;  // name of the command chosen; empty: none
};

// Keys as a person types them: "Alt" (pressed and let go on its own), "F10",
// "Left", "Right", "Up", "Down", "Enter", "Esc", "Tab", "Space", "Alt+m", or
// a single letter. Every key must be taken by the menus: none may reach the
// window's buttons.
Outcome type(std::string_view script) {
  Outcome out;
  std::istringstream in{std::string(script)};
  for (std::string k; in >> k;) {
    // A chosen command ends its script: once chosen is set, a further word in the script fails
    // here, so a row cannot hide an early choice behind later keys.
    EXPECT_EQ(out.chosen, "") << "a key after a command was chosen: " << k;
    // Alt on its own does not go through menuKey(); it switches the bar on or off by
    // toggledMenuBar(), so "Alt Alt" goes from closed to {{0}, 0} and back to closed.
    if (k == "Alt") {
      out.menu = forms::toggledMenuBar(out.menu);
      continue;
    }
    Event e;
    e.type = Event::Type::KeyDown;
    if (k.starts_with("Alt+") || k.size() == 1) {
      // "m" and "Alt+m" share this branch. The last byte is the letter and the length tells
      // whether Alt is held: "m" has length 1, "Alt+m" has 5. The letter is sent in lower case, so
      // Z in a script arrives as z; the cast to unsigned char is there because tolower() is
      // undefined for negative values.
      e.key = Key::Character;
      e.modifiers.alt = k.size() > 1;
      e.character = static_cast<char>(std::tolower(static_cast<unsigned char>(k.back())));
    } else {
      const std::pair<const char*, Key> named[] = {
          {"F10", Key::F10},    {"Left", Key::Left}, {"Right", Key::Right},
          {"Up", Key::Up},      {"Down", Key::Down}, {"Enter", Key::Enter},
          {"Esc", Key::Escape}, {"Tab", Key::Tab},   {"Space", Key::Space},
      };
      // Other marks a name the table does not hold, so a misspelt key in a script shows up as a
      // failure below.
      e.key = Key::Other;
      for (const auto& [name, key] : named) {
        if (k == name) e.key = key;
      }
      EXPECT_NE(e.key, Key::Other) << "unknown key " << k;
    }
    const forms::MenuStep step = forms::menuKey(mainWindow(), out.menu, e);
    EXPECT_TRUE(step.taken) << k;
    out.menu = step.next;
    if (step.chosen != nullptr) out.chosen = step.chosen->name;
  }
  return out;
}

TEST(MenuNavigation, Keys) {
  struct Case {
    const char* keys;
    // The list holds the item highlighted at each level, starting with the bar; the number counts
    // the open panels. {{0, 1}, 1} is the first bar menu with its pull-down open and the second
    // item lit, and {{0}, 0} is an active bar with nothing open.
    ui::MenuState menu;
    const char* chosen = "";
  };
  // Moves wrap at both ends: the bar has two menus, so "F10 Right Right" goes 0, 1, 0. Right on an
  // item with a submenu opens it; on a command it goes on to the next bar menu, as in "Alt+m b z
  // Right".
  const Case cases[] = {
      {"Alt", {{0}, 0}},
      {"Alt Alt", {}},
      {"F10", {{0}, 0}},
      {"F10 F10", {}},
      {"F10 Right", {{1}, 0}},
      {"F10 Right Right", {{0}, 0}},
      {"F10 Left", {{1}, 0}},
      {"F10 Down", {{0, 0}, 1}},
      {"F10 Enter", {{0, 0}, 1}},
      {"F10 i", {{1, 0}, 1}},
      {"F10 Esc", {}},
      {"Alt+m", {{0, 0}, 1}},
      {"Alt+i", {{1, 0}, 1}},
      {"Alt+x", {}},
      {"Alt+m Down", {{0, 1}, 1}},
      {"Alt+m Down Down", {{0, 0}, 1}},
      {"Alt+m Up", {{0, 1}, 1}},
      {"Alt+m Right", {{0, 0, 0}, 2}},
      {"Alt+m Enter", {{0, 0, 0}, 2}},
      {"Alt+m b", {{0, 0, 0}, 2}},
      {"Alt+m e", {{0, 1, 0}, 2}},
      {"Alt+m b d", {{0, 0, 1, 0}, 3}},
      {"Alt+m b Left", {{0, 0}, 1}},
      {"Alt+m Left", {{1, 0}, 1}},
      {"Alt+i Right", {{0, 0}, 1}},
      {"Alt+i Left", {{0, 0}, 1}},
      {"Alt+m b z Right", {{1, 0}, 1}},
      {"Alt+m b Esc", {{0, 0}, 1}},
      {"Alt+m Esc", {{0}, 0}},
      {"Alt+m Esc Esc", {}},
      {"Alt+m x", {{0, 0}, 1}},
      {"Alt+m Tab", {{0, 0}, 1}},
      {"Alt+m Space", {{0, 0}, 1}},
      {"Alt+m b z Down Down", {{0, 0, 0, 2}, 3}},
      // A command chosen closes the menus.
      {"Alt+i a", {}, "mnuAbout"},
      {"Alt+i Down Enter", {}, "mnuAbout"},
      {"F10 Down Right Right Enter", {}, "mnuZadávání"},
      {"Alt+m b z Up Enter", {}, "mnuTeleporty"},
      {"Alt+m b z Z", {}, "mnuZadávání"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Outcome out = type(c.keys);
    EXPECT_EQ(out.menu, c.menu);
    EXPECT_EQ(out.chosen, c.chosen);
  }
}

// Keys the menus leave alone while the bar is inactive go on to the buttons.
TEST(MenuNavigation, InactiveMenusLeaveOtherKeysToTheWindow) {
  for (const Key k : {Key::Enter, Key::Space, Key::Tab, Key::Escape, Key::Character}) {
    Event e;
    e.type = Event::Type::KeyDown;
    e.key = k;
    // The letter that opens the first menu together with Alt; without Alt it must be left to the
    // window.
    e.character = 'm';
    EXPECT_FALSE(forms::menuKey(mainWindow(), {}, e).taken) << static_cast<int>(k);
  }
}

ui::Point centre(ui::Rect r) {
  return {r.left + r.width / 2, r.top + r.height / 2};
}

TEST(MenuNavigation, Mouse) {
  const ui::Font& font = support::dialogFont();
  // -1 is an open level with no item highlighted, which is what a mouse press gives; opening by
  // key highlights item 0.
  const ui::MenuState menuOpen{{0, -1}, 1};
  // Laid out with the same state and font as the calls under test, so the points taken from it hit
  // the items meant.
  const ui::MenuLayout layout = ui::layoutMenus(mainWindow(), menuOpen, font);
  const ui::MenuPanel& panel = layout.panels.at(0);
  const ui::Point onMenu = centre(layout.bar[0].rect);
  const ui::Point onBuild = centre(panel.items[0].rect);
  // Inside the pull-down's bevel, above its first item.
  const ui::Point betweenItems{onBuild.x, panel.rect.top + 1};
  const ui::Point outside{300, 300};
  // The client area starts below the menu bar, so a position given in client coordinates is moved
  // down by the bar's height.
  const ui::Point onKonec = {560, 430 + ui::menuBarHeight(mainWindow())};

  struct Case {
    const char* what;
    ui::MenuState before;
    Event::Type type;
    int button;
    ui::Point at;
    bool taken;
    ui::MenuState after;
  };
  const Case cases[] = {
      {"a press on the bar opens its menu", {}, Event::Type::MouseDown, 1, onMenu, true, menuOpen},
      {"a press on the open menu's bar item closes it",
       menuOpen,
       Event::Type::MouseDown,
       1,
       onMenu,
       true,
       {}},
      {"a press on an item opens its submenu",
       menuOpen,
       Event::Type::MouseDown,
       1,
       onBuild,
       true,
       {{0, 0, -1}, 2}},
      {"a press between items changes nothing", menuOpen, Event::Type::MouseDown, 1, betweenItems,
       true, menuOpen},
      {"the right button does nothing on open menus", menuOpen, Event::Type::MouseDown, 3, onBuild,
       true, menuOpen},
      {"a press outside open menus only closes them",
       menuOpen,
       Event::Type::MouseDown,
       1,
       onKonec,
       true,
       {}},
      {"a press outside closed menus reaches the window",
       {},
       Event::Type::MouseDown,
       1,
       onKonec,
       false,
       {}},
      {"the right button on closed menus reaches the window",
       {},
       Event::Type::MouseDown,
       3,
       onMenu,
       false,
       {}},
      {"moving with the menus closed reaches the window",
       {},
       Event::Type::MouseMove,
       1,
       onMenu,
       false,
       {}},
      {"letting go over an item with a submenu chooses nothing",
       {{0, 0, -1}, 2},
       Event::Type::MouseUp,
       1,
       onBuild,
       true,
       {{0, 0, -1}, 2}},
      {"letting go outside keeps the menus open", menuOpen, Event::Type::MouseUp, 1, outside, true,
       menuOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Event e;
    e.type = c.type;
    e.button = c.button;
    e.position = c.at;
    const forms::MenuStep step = forms::menuMouse(mainWindow(), c.before, e, font);
    EXPECT_EQ(step.taken, c.taken);
    EXPECT_EQ(step.next, c.after);
    // No row in the table lets go over a command, so none may choose one; that case follows on its
    // own.
    EXPECT_EQ(step.chosen, nullptr);
  }

  // Letting go over a command chooses it and closes the menus.
  const ui::MenuState infoOpen{{1, -1}, 1};
  Event up;
  up.type = Event::Type::MouseUp;
  // Item 1 of the second bar menu's pull-down, the same command that "Alt+i Down Enter" reaches.
  up.position = centre(ui::layoutMenus(mainWindow(), infoOpen, font).panels.at(0).items[1].rect);
  const forms::MenuStep step = forms::menuMouse(mainWindow(), infoOpen, up, font);
  // Stops the test here on null, because the next line reads through the pointer.
  ASSERT_NE(step.chosen, nullptr);
  EXPECT_EQ(step.chosen->name, "mnuAbout");
  EXPECT_EQ(step.next, ui::MenuState{});
}

}  // namespace
