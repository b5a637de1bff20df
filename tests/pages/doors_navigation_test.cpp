// The doors topic: the doors page, its two choice pages and the door pages
// stacked over the main window, opened and closed one level at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

namespace {

using Stack = std::vector<std::string>;

constexpr const char* kDoorsMenu = "Menu/Build/Základní věci/Dveře";

// A session with the doors page open over the main window.
struct DoorsSession : support::Session {
  DoorsSession() {
    menu(kDoorsMenu);
    EXPECT_EQ(windows(), (Stack{"frmMorvax", "frmDveře"}));
  }
};

struct Road {
  std::vector<const char*> opening;  // buttons pressed on the doors page and a choice page
  const char* button;                // the button that opens the target
  const char* target;
  const char* back;  // the target's "Zpět"
};

// Every button that opens a window, with the windows already open beneath it.
const Road kRoads[] = {
    {{}, "Command1", "frmJnd", "Command1"},
    {{}, "Command2", "frmDostr", "Command3"},
    {{}, "Command3", "frmDnh", "Command1"},
    {{}, "Command4", "frmDd", "Command3"},
    {{"Command2"}, "Command1", "frm90", "Command1"},
    {{"Command2"}, "Command2", "frmZasouvací", "Command1"},
    {{"Command4"}, "Command1", "frmDd90", "Command1"},
    {{"Command4"}, "Command2", "frmDzs", "Command1"},
};

// Enter pressed and released, as the window system reports it.
std::vector<platform::Event> enterKey() {
  platform::Event down;
  down.type = platform::Event::Type::KeyDown;
  down.key = platform::Key::Enter;
  platform::Event up = down;
  up.type = platform::Event::Type::KeyUp;
  return {down, up};
}

TEST(DoorsTopic, EachButtonOpensItsWindowAndBackReturnsOneLevel) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.target);
    DoorsSession s;
    for (const char* button : road.opening) s.click(button);
    const Stack beneath = s.windows();
    Stack opened = beneath;
    opened.push_back(road.target);

    s.click(road.button);
    ASSERT_EQ(s.windows(), opened);
    EXPECT_EQ(s.focus(), "Command1");
    const std::vector<ui::Rgb> firstLook = s.canvas(road.target).pixels();

    s.click(road.back);
    EXPECT_EQ(s.windows(), beneath);

    // Built anew: the second opening looks like the first; the close box acts as "Zpět".
    s.click(road.button);
    ASSERT_EQ(s.windows(), opened);
    EXPECT_EQ(s.canvas(road.target).pixels(), firstLook);
    s.close();
    EXPECT_EQ(s.windows(), beneath);
  }
}

TEST(DoorsTopic, DoorsPageReturnsToTheMainWindow) {
  {
    DoorsSession s;
    s.click("Command5");
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
    EXPECT_FALSE(s.ended());
  }
  {
    DoorsSession s;
    s.close();
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
    EXPECT_FALSE(s.ended());
  }
}

TEST(DoorsTopic, FocusMovesAmongTheButtonsInTheirOrder) {
  DoorsSession s;
  EXPECT_EQ(s.focus(), "Command1");
  for (const char* next : {"Command2", "Command3", "Command4", "Command5", "Command1"}) {
    s.pressTab();
    EXPECT_EQ(s.focus(), next);
  }
  s.pressShiftTab();
  EXPECT_EQ(s.focus(), "Command5");

  s.click("Command4");
  ASSERT_EQ(s.top(), "frmDd");
  EXPECT_EQ(s.focus(), "Command1");
  for (const char* next : {"Command2", "Command3", "Command1"}) {
    s.pressTab();
    EXPECT_EQ(s.focus(), next);
  }
}

TEST(DoorsTopic, EnterAndSpacePressTheFocusedButton) {
  DoorsSession s;
  s.pressEnter();
  EXPECT_EQ(s.top(), "frmJnd");
  s.pressSpace();  // "Zpět", the page's only button
  EXPECT_EQ(s.top(), "frmDveře");

  s.click("Command2");
  s.pressSpace();
  EXPECT_EQ(s.top(), "frm90");
  s.pressEnter();
  EXPECT_EQ(s.top(), "frmDostr");
  s.click("Command3");

  s.click("Command4");
  s.pressEnter();
  EXPECT_EQ(s.top(), "frmDd90");
  s.click("Command1");

  // A moved focus is what Enter presses.
  ASSERT_EQ(s.top(), "frmDd");
  s.pressTab();
  EXPECT_EQ(s.focus(), "Command2");
  s.pressEnter();
  EXPECT_EQ(s.top(), "frmDzs");
}

TEST(DoorsTopic, EscapeDoesNothing) {
  DoorsSession s;
  const Stack expected[] = {
      {"frmMorvax", "frmDveře"},
      {"frmMorvax", "frmDveře", "frmDostr"},
      {"frmMorvax", "frmDveře", "frmDostr", "frmZasouvací"},
  };
  const char* forward[] = {"Command2", "Command2", nullptr};
  for (int level = 0; level < 3; ++level) {
    s.pressEscape();
    EXPECT_EQ(s.windows(), expected[level]);
    if (forward[level]) s.click(forward[level]);
  }
}

TEST(DoorsTopic, ThreeDeepOnlyTheTopTakesInput) {
  DoorsSession s;
  s.click("Command4");  // "do strany" of "Dvojité"
  s.click("Command2");  // "zasouvací"
  const Stack deep{"frmMorvax", "frmDveře", "frmDd", "frmDzs"};
  ASSERT_EQ(s.windows(), deep);

  s.click("frmDd", "Command1");
  s.click("frmDveře", "Command1");
  s.click("frmDveře", "Command5");
  s.click("frmMorvax", "Command1");  // "KONEC"
  s.clickAt("frmMorvax", {12, 8});   // the menu bar
  for (const char* beneath : {"frmDd", "frmDveře", "frmMorvax"}) {
    s.send(beneath, enterKey());
    s.close(beneath);
  }
  EXPECT_EQ(s.windows(), deep);
  EXPECT_FALSE(s.ended());
  EXPECT_FALSE(s.state("frmMorvax").menu.active());

  s.click("Command1");  // "Zpět" of frmDzs
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmDveře", "frmDd"}));
  s.click("Command3");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmDveře"}));
  s.click("Command5");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));
  EXPECT_FALSE(s.ended());
}

TEST(DoorsTopic, ReopenedDoorsPageStartsAfresh) {
  DoorsSession s;
  const std::vector<ui::Rgb> firstLook = s.canvas("frmDveře").pixels();
  s.pressTab();
  s.pressTab();
  s.click("Command5");
  s.menu(kDoorsMenu);
  EXPECT_EQ(s.focus(), "Command1");
  EXPECT_EQ(s.canvas("frmDveře").pixels(), firstLook);
}

}  // namespace
