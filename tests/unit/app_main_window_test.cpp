// The main window: its description, its menu tree and the roads from its
// topics to their pages, with stand-ins for the pages.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/runtime.h"
#include "support/paint_support.h"
#include "support/session.h"
#include "ui/description.h"
#include "ui/menu.h"

namespace {

using Stack = std::vector<std::string>;

// One command at the end of a menu path. In `keys` each letter is the one after '&' in the caption
// at that level: "mbzr" reaches "Zrcadla" because its caption is "Z&rcadla".
struct Topic {
  const char* path;  // menu captions
  const char* keys;  // Alt+first letter, then the letters
  const char* page;
};
constexpr std::array<Topic, 17> kTopics{{
    {"Menu/Build/Základní věci/Zadávání hodnot", "mbzz", "frmZadávání"},
    {"Menu/Build/Základní věci/Stěny", "mbzs", "frmStěny"},
    {"Menu/Build/Základní věci/Podlahy", "mbzp", "frmPodlahy"},
    {"Menu/Build/Základní věci/Výtahy", "mbzv", "frmVýtahy"},
    {"Menu/Build/Základní věci/Dveře", "mbzd", "frmDveře"},
    {"Menu/Build/Základní věci/Okna", "mbzo", "frmOkna"},
    {"Menu/Build/Základní věci/Zrcadla", "mbzr", "frmZrcadla"},
    {"Menu/Build/Základní věci/Světla", "mbzl", "frmSvětla"},
    {"Menu/Build/Základní věci/Voda", "mbza", "frmVoda"},
    {"Menu/Build/Základní věci/Teleporty", "mbzt", "frmTeleporty"},
    {"Menu/Build/Další efekty/Točící se světlo", "mbdt", "frmTočs"},
    {"Menu/Build/Další efekty/Díra do zdi", "mbdd", "frmDíra"},
    {"Menu/Editart/Import", "mei", "frmImport"},
    {"Menu/Editart/Postup", "mep", "frmPostup"},
    {"Menu/Editart/Ovládání", "meo", "frmOvládání"},
    {"Info/Upozornění", "iu", "frmUpozornění"},
    {"Info/About Tipy", "ia", "frmAbout"},
}};

// A page standing in for topic I's real one: one button, "Zpět".
template <std::size_t I>
class StandIn final : public forms::Form {
 public:
  // Takes no argument, as the kind table stores it as a plain function pointer; the topic
  // therefore has to be part of the type. The static gives each topic one description, which the
  // form and the table can both refer to for the whole run.
  static const ui::FormDescription& describe() {
    using namespace ui::build;
    static const ui::FormDescription d = form(kTopics[I].page, "Zástupce", {300, 250, 200, 100},
                                              {button("Command1", {8, 8, 81, 33}, 0, "Zpět")});
    return d;
  }
  // "Zpět" unloads the page, which ends its modal Show and leaves the main window on top again.
  explicit StandIn(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

// Expands to one add() per topic, in table order, each with a factory and a description of its own
// StandIn type.
template <std::size_t... I>
void addStandIns(forms::KindTable& kinds, std::index_sequence<I...>) {
  (kinds.add(kTopics[I].page, {[](forms::Runtime& rt) -> std::unique_ptr<forms::Form> {
                                 return std::make_unique<StandIn<I>>(rt);
                               },
                               &StandIn<I>::describe}),
   ...);
}

// The kinds start as a copy of the built-in ones, so the main window is the real one and only the
// pages are replaced. The table shared by other tests stays as it was.
support::SessionOptions withStandIns() {
  support::SessionOptions o;
  addStandIns(o.kinds, std::make_index_sequence<kTopics.size()>{});
  return o;
}

const ui::FormDescription& mainWindow() {
  return support::describe("frmMorvax");
}

// Keys as a person types them: "Alt", "F10", "Left", "Right", "Up", "Down",
// "Enter", "Esc", "Tab", "Space", "Alt+m", or a single letter.
void type(support::Session& s, std::string_view script) {
  using platform::Key;
  // Words are split at white space, and each is one step: "Alt+m b z s" makes four input calls,
  // with the program settling after each.
  std::istringstream in{std::string(script)};
  for (std::string k; in >> k;) {
    if (k == "Alt") {
      s.pressAlt();
    } else if (k.starts_with("Alt+")) {
      // Index 4 is the character right after "Alt+".
      s.pressAlt(k[4]);
    } else if (k.size() == 1) {
      // The size counts bytes, so only ASCII letters come this way. An accented letter takes two
      // bytes in UTF-8 and would end as an unknown key below.
      s.pressLetter(k[0]);
    } else {
      const std::pair<const char*, Key> named[] = {
          {"F10", Key::F10},    {"Left", Key::Left}, {"Right", Key::Right},
          {"Up", Key::Up},      {"Down", Key::Down}, {"Enter", Key::Enter},
          {"Esc", Key::Escape}, {"Tab", Key::Tab},   {"Space", Key::Space},
      };
      bool known = false;
      for (const auto& [name, key] : named) {
        if (k == name) {
          s.pressKey(key);
          known = true;
        }
      }
      // The assertion leaves only this function; the calling test goes on with its next step.
      ASSERT_TRUE(known) << k;
    }
  }
}

// Captions are stored in code page 1250 and converted for the comparison. "KONEC" needs no
// conversion, as ASCII is the same in both encodings.
TEST(MainWindow, Description) {
  const ui::FormDescription& d = mainWindow();
  EXPECT_EQ(ui::utf8FromCp1250(d.caption), "Návod k BUILDu MORVAX");
  EXPECT_EQ(d.client, (ui::Rect{182, 134, 638, 479}));
  EXPECT_FALSE(d.foreColor.has_value());
  // Fatal, because the lines below index both controls.
  ASSERT_EQ(d.controls.size(), 2u);
  const ui::ControlDescription& konec = d.controls[0];
  EXPECT_EQ(konec.name, "Command1");
  EXPECT_EQ(konec.kind, ui::ControlKind::CommandButton);
  EXPECT_EQ(konec.place, (ui::Rect{552, 424, 73, 41}));
  EXPECT_EQ(konec.tabIndex, 0);
  EXPECT_EQ(konec.caption, "KONEC");
  const ui::ControlDescription& picture = d.controls[1];
  EXPECT_EQ(picture.name, "Image1");
  EXPECT_EQ(picture.kind, ui::ControlKind::Image);
  // At 640 x 480 the picture covers the whole 638 x 479 client area, the button's place included.
  EXPECT_EQ(picture.place, (ui::Rect{0, 0, 640, 480}));
  EXPECT_EQ(picture.picture, ui::PictureId::MainPicture);
}

// Flattens the menu tree into one line of text per item and compares the two lists whole, so a
// missing, extra or misplaced item shows up as a difference.
TEST(MainWindow, MenuTree) {
  struct Item {
    const char* name;
    const char* caption;
    const char* parent;  // "" for the menu bar
    // Counted from 1 among the items of the same parent.
    int position;
  };
  const Item expected[] = {
      {"mnuMenu", "&Menu", "", 1},
      {"mnuBuild", "&Build", "mnuMenu", 1},
      {"mnuZákladní", "&Základní věci", "mnuBuild", 1},
      {"mnuZadávání", "&Zadávání hodnot", "mnuZákladní", 1},
      {"mnuStěny", "&Stěny", "mnuZákladní", 2},
      {"mnuPodlahy", "&Podlahy", "mnuZákladní", 3},
      {"mnuVýtahy", "&Výtahy", "mnuZákladní", 4},
      {"mnuDveře", "&Dveře", "mnuZákladní", 5},
      {"mnuOkna", "&Okna", "mnuZákladní", 6},
      {"mnuZrcadla", "Z&rcadla", "mnuZákladní", 7},
      {"mnuSvětla", "Svět&la", "mnuZákladní", 8},
      {"mnuVoda", "Vod&a", "mnuZákladní", 9},
      {"mnuTeleporty", "&Teleporty", "mnuZákladní", 10},
      {"mnuDalší", "&Další efekty", "mnuBuild", 2},
      {"mnuTočící", "&Točící se světlo", "mnuDalší", 1},
      {"mnuDíra", "&Díra do zdi", "mnuDalší", 2},
      {"mnuEditart", "&Editart", "mnuMenu", 2},
      {"mnuImport", "&Import", "mnuEditart", 1},
      {"mnuPostup", "&Postup", "mnuEditart", 2},
      {"mnuOvládání", "&Ovládání", "mnuEditart", 3},
      {"mnuInfo", "&Info", "", 2},
      {"mnuUpozornění", "&Upozornění", "mnuInfo", 1},
      {"mnuAbout", "&About Tipy", "mnuInfo", 2},
  };
  // The tree in menu order, depth first, as the table lists it.
  std::vector<std::string> found;
  // A std::function rather than a plain lambda, because the walk calls itself by name for the
  // children.
  std::function<void(const std::vector<ui::ControlDescription>&, const std::string&)> walk =
      [&](const auto& items, const std::string& parent) {
        for (std::size_t i = 0; i < items.size(); ++i) {
          const ui::ControlDescription& m = items[i];
          EXPECT_EQ(m.kind, ui::ControlKind::Menu) << m.name;
          // "mnuInfo" alone carries a control index, and it is 1; for the others it must be
          // absent, not 0.
          EXPECT_EQ(m.index, m.name == "mnuInfo" ? std::optional<int>(1) : std::nullopt) << m.name;
          // An item goes in before its children, which gives the order of the table. The second
          // entry under "mnuBuild" reads "mnuDalší &Další efekty mnuBuild 2".
          found.push_back(m.name + " " + ui::utf8FromCp1250(m.caption) + " " + parent + " " +
                          std::to_string(i + 1));
          walk(m.children, m.name);
        }
      };
  walk(mainWindow().menus, "");
  std::vector<std::string> want;
  for (const Item& e : expected) {
    want.push_back(std::string(e.name) + " " + e.caption + " " + e.parent + " " +
                   std::to_string(e.position));
  }
  EXPECT_EQ(found, want);
}

TEST(MainWindow, OpensCentredWithTheFocusOnKonec) {
  support::Session s;
  const auto& w = s.window("frmMorvax");
  EXPECT_EQ(w.spec.title, "Návod k BUILDu MORVAX");
  EXPECT_EQ(w.spec.width, 638);
  // The window is taller than its client area by the menu bar: 479 + 19 = 498.
  EXPECT_EQ(w.spec.height, 479 + ui::menuBarHeight(mainWindow()));
  const ui::Rect screen = platform::headless::kDefaultScreen;
  // Centring takes in the menu bar and rounds down. On a screen of 1024 x 768 it would give x
  // (1024 - 638) / 2 = 193 and y (768 - 498) / 2 = 135.
  EXPECT_EQ(w.spec.position,
            (ui::Point{(screen.width - 638) / 2, (screen.height - w.spec.height) / 2}));
  EXPECT_EQ(s.focus(), "Command1");
  EXPECT_FALSE(s.state("frmMorvax").menu.active());
}

// A frame as openbox puts around the program's windows.
constexpr platform::FrameExtents kFrame{1, 1, 20, 5};

// Opens each page in two sessions that differ only in the frame and compares the places. On 800 x
// 600 the main window's top is at (600 - 498) / 2 = 51, which leaves room for the 20 pixels of the
// title bar.
TEST(MainWindow, FramesMoveNoWindowOnScreensOf800x600AndLarger) {
  for (const ui::Rect screen : {ui::Rect{0, 0, 800, 600}, ui::Rect{0, 0, 1024, 768}}) {
    for (const Topic& t : kTopics) {
      SCOPED_TRACE(std::to_string(screen.width) + " " + t.page);
      support::SessionOptions framed, bare;
      framed.screen = bare.screen = screen;
      framed.frame = kFrame;
      support::Session withFrames(std::move(framed)), without(std::move(bare));
      withFrames.menu(t.path);
      without.menu(t.path);
      for (const char* window : {"frmMorvax", t.page}) {
        EXPECT_EQ(withFrames.window(window).position, without.window(window).position) << window;
      }
    }
  }
}

TEST(MainWindow, OnASmallScreenEveryFrameStaysOnItAndTheTitleBarsFirst) {
  support::SessionOptions o;
  // Across, the frame fits exactly: 1 + 638 + 1 = 640, so the window can only stand at x 1.
  o.screen = {0, 0, 640, 480};
  o.frame = kFrame;
  support::Session s(std::move(o));
  // 498 pixels and the frame do not fit 480: the title bar goes to the top.
  EXPECT_EQ(s.window("frmMorvax").position, (ui::Point{1, 20}));
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.page);
    s.menu(t.path);
    const auto& page = s.window(t.page);
    // A place that already keeps the frame on the screen comes back unchanged, so equality shows
    // that the page needs no further move.
    EXPECT_EQ(platform::keepFrameOnScreen(page.position, page.spec.width, page.spec.height, kFrame,
                                          o.screen),
              page.position);
    // The next menu() goes to the top window, which has to be the main window again.
    s.close();
  }
}

TEST(MainWindow, RoadOfOneEventByKeysAndBackByZpet) {
  support::Session s(withStandIns());
  // Taken before the page is first shown, to compare addresses at the end of the test.
  const forms::Form& page = s.runtime().instance("frmStěny");
  type(s, "Alt+m b z s");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmStěny"}));
  EXPECT_EQ(s.focus(), "Command1");
  // The menus are closed, and shown closed, beneath the page.
  ui::WindowState beneath = s.state("frmMorvax");
  EXPECT_FALSE(beneath.menu.active());
  // Compares what the window last presented with a fresh painting of its state, so a menu panel
  // left behind on the screen would be noticed.
  EXPECT_EQ(s.canvas("frmMorvax"), support::paintWindow(mainWindow(), beneath));

  // While the page is open, the main window's menus are out of reach.
  s.pressAlt('m');
  // Row 5 lies within the 19-pixel menu bar. This click and the key below are sent to the main
  // window by name, while pressAlt goes to the page on top.
  s.clickAt("frmMorvax", {10, 5});
  s.send("frmMorvax", {[] {
           platform::Event e;
           e.type = platform::Event::Type::KeyDown;
           e.key = platform::Key::F10;
           return e;
         }()});
  EXPECT_FALSE(s.state("frmMorvax").menu.active());

  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
  EXPECT_TRUE(s.state("frmMorvax").active);
  EXPECT_EQ(s.backend().active(), s.window("frmMorvax").id);

  // The same topic again: the same instance, a window built anew.
  const std::size_t windowsMade = s.backend().created().size();
  s.menu("Menu/Build/Základní věci/Stěny");
  EXPECT_EQ(s.top(), "frmStěny");
  EXPECT_EQ(s.backend().created().size(), windowsMade + 1);
  EXPECT_EQ(&s.runtime().instance("frmStěny"), &page);
}

// The mouse and the keys share one session, so the second road also proves that a page can be
// opened again after "Zpět".
TEST(MainWindow, EveryTopicShowsItsPageByMouseAndByKeys) {
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.page);
    support::Session s(withStandIns());
    s.menu(t.path);
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax", t.page}));
    s.click("Command1");
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));

    const std::string keys = t.keys;
    // Only the first letter goes with Alt: "mei" is Alt+m, then e and i on their own.
    s.pressAlt(keys[0]);
    for (char c : keys.substr(1)) s.pressLetter(c);
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax", t.page}));
  }
}

// Alt let go with no other key since it went down works the menu bar; the
// menu navigation's own table has every other key.
TEST(MainWindow, AltOnItsOwnWorksTheMenuBar) {
  struct Case {
    const char* keys;
    // First the item highlighted at each level, from the bar down, with -1 where none is; then the
    // number of open panels. {{0}, 0} is "Menu" highlighted in the bar with nothing open, and {{0,
    // 0}, 1} is its panel open on "Build".
    ui::MenuState menu;
  };
  const Case cases[] = {
      {"Alt", {{0}, 0}},
      {"Alt Alt", {}},
      {"Alt+m", {{0, 0}, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    support::Session s(withStandIns());
    type(s, c.keys);
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
    EXPECT_EQ(s.state("frmMorvax").menu, c.menu);
  }
}

TEST(MainWindow, MenuKeysThatChooseACommand) {
  struct Case {
    const char* keys;
    const char* page;
  };
  // Opening a menu by keys highlights its first item. In the third case F10 goes to "Menu", Down
  // opens it on "Build", each Right opens one more submenu, and Enter takes the first topic. In
  // the fourth, Up wraps from the first of ten topics to the last. The capital Z is sent as a
  // small one by pressLetter().
  const Case cases[] = {
      {"Alt+i a", "frmAbout"},
      {"Alt+i Down Enter", "frmAbout"},
      {"F10 Down Right Right Enter", "frmZadávání"},
      {"Alt+m b z Up Enter", "frmTeleporty"},
      {"Alt+m b z Z", "frmZadávání"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    support::Session s(withStandIns());
    type(s, c.keys);
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax", c.page}));
    EXPECT_FALSE(s.state("frmMorvax").menu.active());
  }
}

// Centre of the menu item with the caption `caption` among the open menus.
ui::Point menuItem(support::Session& s, std::string_view caption) {
  // Worked out from the present state, so an item can be found only while the panel holding it is
  // open.
  const ui::MenuLayout layout =
      ui::layoutMenus(mainWindow(), s.state("frmMorvax").menu, support::dialogFont());
  std::vector<ui::MenuItemBox> boxes = layout.bar;
  for (const ui::MenuPanel& p : layout.panels)
    boxes.insert(boxes.end(), p.items.begin(), p.items.end());
  for (const ui::MenuItemBox& b : boxes) {
    // Both sides are compared as shown, without '&' and in UTF-8.
    if (ui::utf8FromCp1250(ui::shownCaption(b.item->caption)) == caption)
      return {b.rect.left + b.rect.width / 2, b.rect.top + b.rect.height / 2};
  }
  ADD_FAILURE() << "no menu item " << caption;
  return {};
}

platform::Event moveTo(ui::Point p) {
  platform::Event e;
  e.type = platform::Event::Type::MouseMove;
  e.position = p;
  return e;
}

// Each step starts from the menus the last one left open, so the order matters: "Další efekty" can
// be located only after the move to "Build" has opened its panel.
TEST(MainWindow, MenuMouse) {
  support::Session s(withStandIns());
  s.menu("Menu");
  // Opened by mouse, the panel has no item highlighted yet, hence the -1, unlike the 0 after
  // Alt+m.
  EXPECT_EQ(s.state("frmMorvax").menu, (ui::MenuState{{0, -1}, 1}));
  s.clickAt("frmMorvax", menuItem(s, "Menu"));
  EXPECT_FALSE(s.state("frmMorvax").menu.active());

  // Moving over items highlights them and opens their submenus.
  s.menu("Menu");
  s.send("frmMorvax", {moveTo(menuItem(s, "Build"))});
  EXPECT_EQ(s.state("frmMorvax").menu, (ui::MenuState{{0, 0, -1}, 2}));
  s.send("frmMorvax", {moveTo(menuItem(s, "Další efekty"))});
  EXPECT_EQ(s.state("frmMorvax").menu, (ui::MenuState{{0, 0, 1, -1}, 3}));
  s.send("frmMorvax", {moveTo(menuItem(s, "Editart"))});
  // The move to "Editart" closes the two panels under "Build" and opens one, so three open panels
  // become two.
  EXPECT_EQ(s.state("frmMorvax").menu, (ui::MenuState{{0, 1, -1}, 2}));
  s.send("frmMorvax", {moveTo(menuItem(s, "Info"))});
  EXPECT_EQ(s.state("frmMorvax").menu, (ui::MenuState{{1, -1}, 1}));

  // A click outside the menus closes them and does nothing else, even on "KONEC".
  s.click("Command1");
  EXPECT_FALSE(s.state("frmMorvax").menu.active());
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));

  // Pressing on a command and releasing there chooses it.
  s.menu("Info");
  s.clickAt("frmMorvax", menuItem(s, "Upozornění"));
  EXPECT_EQ(s.top(), "frmUpozornění");
}

TEST(MainWindow, EndsWithNoMessage) {
  const std::function<void(support::Session&)> ways[] = {
      [](support::Session& s) { s.click("Command1"); },
      [](support::Session& s) { s.pressEnter(); },
      [](support::Session& s) { s.pressSpace(); },
      [](support::Session& s) { s.close(); },
      [](support::Session& s) {
        s.menu("Menu/Build/Základní věci/Stěny");
        s.pressEnter();  // "Zpět"
        s.pressEnter();  // "KONEC"
      },
  };
  // Each way gets fresh options and a session of its own, since every one of them ends the
  // program.
  for (const auto& way : ways) support::expectCleanEnd(withStandIns(), way);
}

TEST(MainWindow, EscapeDoesNothing) {
  support::Session s(withStandIns());
  // A copy, not a reference: the reference would follow whatever the window presents next and be
  // compared with itself.
  const ui::Canvas before = s.canvas("frmMorvax");
  s.pressEscape();
  EXPECT_FALSE(s.ended());
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
  EXPECT_EQ(s.canvas("frmMorvax"), before);
}

// Leaving the window (Alt+Tab, a window manager's Alt+drag) or a held key's
// repeats must not act on the guide.
TEST(MainWindow, LosingTheKeyboardLetsGoAndHeldKeysPressOnce) {
  using platform::Event;
  using platform::Key;
  // Builds a single key event, so that a focus change can be put between a press and its release,
  // which pressKey() does not allow. As in pressAlt(), the Alt modifier is set only while Alt goes
  // down.
  auto key = [](Event::Type type, Key k, bool repeat = false) {
    Event e;
    e.type = type;
    e.key = k;
    e.repeat = repeat;
    e.modifiers.alt = k == Key::Alt && type == Event::Type::KeyDown;
    return e;
  };
  Event lost;
  lost.type = Event::Type::FocusLost;
  Event gained;
  gained.type = Event::Type::FocusGained;

  support::Session s(withStandIns());
  // Without the loss in between, this down and up would be Alt on its own and would activate the
  // menu bar.
  s.send("frmMorvax",
         {key(Event::Type::KeyDown, Key::Alt), lost, key(Event::Type::KeyUp, Key::Alt)});
  EXPECT_FALSE(s.state("frmMorvax").menu.active());
  EXPECT_FALSE(s.state("frmMorvax").active);  // no focus mark while away
  s.send("frmMorvax", {gained});
  EXPECT_TRUE(s.state("frmMorvax").active);

  type(s, "Alt+m b");  // menus left open when the keyboard goes elsewhere close
  s.send("frmMorvax", {lost});
  EXPECT_FALSE(s.state("frmMorvax").menu.active());

  // Space goes down on "KONEC", and the loss of focus drops the press. If the release still
  // counted, the program would end here.
  s.send("frmMorvax", {gained, key(Event::Type::KeyDown, Key::Space), lost,
                       key(Event::Type::KeyUp, Key::Space)});
  EXPECT_EQ(s.state("frmMorvax").pressed, "");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));

  // Enter held on a topic: the page opens once, and the repeats neither
  // close it nor go on to press "KONEC".
  type(s, "Alt+m b z");
  // No release is sent, so Enter is still held as the page opens with the focus on "Zpět".
  s.send("frmMorvax", {key(Event::Type::KeyDown, Key::Enter)});
  ASSERT_EQ(s.windows(), (Stack{"frmMorvax", "frmZadávání"}));
  // The repeats go to the page, as it is now the window on top. Taken as new presses, the first
  // would close it.
  s.send("frmZadávání", {key(Event::Type::KeyDown, Key::Enter, true),
                         key(Event::Type::KeyDown, Key::Enter, true)});
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmZadávání"}));
  EXPECT_FALSE(s.ended());
}

TEST(MainWindow, TopicWithoutItsPageEndsInTheRunTimeError) {
  support::SessionOptions o = withStandIns();
  // The menu item stays while the kind it leads to is gone, so the failure comes only when the
  // topic is chosen.
  o.kinds.remove("frmStěny");
  testing::internal::CaptureStderr();
  support::Session s(std::move(o));
  s.menu("Menu/Build/Základní věci/Stěny");
  // Read while the error box is still open: the message is already on stderr before the user
  // answers the box.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Chyba za běhu č. 1: Okno „frmStěny“ v programu není.\n");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", std::string(forms::kErrorBoxName)}));
  EXPECT_FALSE(s.state("frmMorvax").menu.active());
  // Enter dismisses the box, and the whole program ends with it, with the error status instead of
  // 0.
  s.pressEnter();
  EXPECT_TRUE(s.ended());
  EXPECT_EQ(s.exitStatus(), forms::kRuntimeErrorStatus);
}

}  // namespace
