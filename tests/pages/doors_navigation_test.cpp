// The doors topic: the doors page, its two choice pages and the door pages
// stacked over the main window, opened and closed one level at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/page_roads.h"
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

const support::PageRoad kDoorsPage = {.menu = kDoorsMenu,
                                      .window = "frmDveře",
                                      .caption = "Dveře",
                                      .back = "Command5",
                                      .soleFocus = false};

// Every button that opens a window, with the windows open beneath it. The
// choice pages' "Zpět" is their third button.
const Stack kOverDoors{"frmMorvax", "frmDveře"};
const Stack kOverSingle{"frmMorvax", "frmDveře", "frmDostr"};
const Stack kOverDouble{"frmMorvax", "frmDveře", "frmDd"};
const support::PageRoad kRoads[] = {
    {kDoorsMenu, "frmJnd", "Jednoduché nahoru / dolu", {"Command1"}, kOverDoors},
    {kDoorsMenu, "frmDostr", "do strany", {"Command2"}, kOverDoors, "Command3", false},
    {kDoorsMenu, "frmDnh", "Dvojité nahoru / dolu", {"Command3"}, kOverDoors},
    {kDoorsMenu, "frmDd", "do strany", {"Command4"}, kOverDoors, "Command3", false},
    {kDoorsMenu, "frm90", "o 90°", {"Command2", "Command1"}, kOverSingle},
    {kDoorsMenu, "frmZasouvací", "zasouvací", {"Command2", "Command2"}, kOverSingle},
    {kDoorsMenu, "frmDd90", "o 90°", {"Command4", "Command1"}, kOverDouble},
    {kDoorsMenu, "frmDzs", "zasouvací", {"Command4", "Command2"}, kOverDouble},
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

// By "Zpět" and by the close box; the keys that press it have tests of their own.
TEST(DoorsTopic, EachButtonOpensItsWindowAndBackReturnsOneLevel) {
  for (const support::PageRoad& road : kRoads) {
    support::expectRoundTrip(road,
                             {.ways = {support::Closing::ClickBack, support::Closing::CloseBox}});
  }
}

TEST(DoorsTopic, DoorsPageReturnsToTheMainWindow) {
  support::expectRoundTrip(kDoorsPage);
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

// Frames hold the buttons but take no input of their own.
TEST(DoorsTopic, AClickOnAFrameOrItsCaptionDoesNothing) {
  DoorsSession s;
  s.pressTab();  // the focus away from the first button, where a click could put it
  const ui::WindowState before = s.state("frmDveře");
  const ui::Canvas look = s.canvas("frmDveře");
  const int presents = s.window("frmDveře").presents;
  struct Spot {
    const char* what;
    ui::Point at;  // window coordinates
  };
  const Spot spots[] = {
      {"caption of Jednoduché", {40, 14}},
      {"top edge of Jednoduché, past its caption", {200, 15}},
      {"inside Jednoduché, above its first button", {100, 36}},
      {"left edge of Jednoduché", {9, 100}},
      {"caption of Dvojité", {260, 14}},
      {"inside Dvojité, below its last button", {330, 185}},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    s.clickAt("frmDveře", spot.at);
    EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmDveře"}));
    EXPECT_EQ(s.state("frmDveře"), before);
    EXPECT_EQ(s.canvas("frmDveře"), look);
  }
  EXPECT_EQ(s.window("frmDveře").presents, presents) << "nothing to paint anew";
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
  const ui::Canvas firstLook = s.canvas("frmDveře");
  s.pressTab();
  s.pressTab();
  s.click("Command5");
  s.menu(kDoorsMenu);
  EXPECT_EQ(s.focus(), "Command1");
  EXPECT_EQ(s.canvas("frmDveře"), firstLook);
}

}  // namespace
