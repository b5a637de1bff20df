// The information topics: the warning page and the About page from the Info
// menu, and the author page stacked over the About page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/page_roads.h"
#include "support/session.h"

namespace {

using Stack = std::vector<std::string>;

// "Zpět" is Command1 on all three; the About page's second button opens the
// author page over it.
const support::PageRoad kRoads[] = {
    {"Info/Upozornění", "frmUpozornění", "Upozornění"},
    {.menu = "Info/About Tipy", .window = "frmAbout", .caption = "About Návod", .soleFocus = false},
    {.menu = "Info/About Tipy",
     .window = "frmTrelkin",
     .caption = "TRELKIN",
     .then = {"Command2"},
     .beneath = {"frmMorvax", "frmAbout"}},
};

TEST(InfoTopics, EachPageOpensClosesAndReopensTheSame) {
  for (const support::PageRoad& road : kRoads) support::expectRoundTrip(road);
}

TEST(InfoTopics, AboutFocusMovesBetweenItsTwoButtons) {
  support::Session s;
  s.menu("Info/About Tipy");
  EXPECT_EQ(s.focus(), "Command1");
  for (const char* next : {"Command2", "Command1", "Command2"}) {
    s.pressTab();
    EXPECT_EQ(s.focus(), next);
  }
  s.pressShiftTab();
  EXPECT_EQ(s.focus(), "Command1");
  s.pressShiftTab();
  EXPECT_EQ(s.focus(), "Command2");

  s.pressEnter();  // "TRELKIN"
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmAbout", "frmTrelkin"}));
  EXPECT_EQ(s.focus(), "Command1");
  s.pressTab();  // its only button keeps the focus
  EXPECT_EQ(s.focus(), "Command1");
}

TEST(InfoTopics, AuthorPageTakesAllInputAndReturnsToAbout) {
  support::Session s;
  s.menu("Info/About Tipy");
  const ui::Canvas aboutFirst = s.canvas("frmAbout");
  s.click("Command2");
  const Stack three{"frmMorvax", "frmAbout", "frmTrelkin"};
  ASSERT_EQ(s.windows(), three);
  const ui::Canvas authorFirst = s.canvas("frmTrelkin");

  // Beneath the author page neither the About page nor the main window reacts.
  s.click("frmAbout", "Command1");
  s.click("frmAbout", "Command2");
  s.close("frmAbout");
  s.click("frmMorvax", "Command1");
  s.close("frmMorvax");
  EXPECT_EQ(s.windows(), three);
  EXPECT_FALSE(s.ended());

  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax", "frmAbout"}));
  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"frmMorvax"}));

  // A second visit shows both pages as the first did.
  s.menu("Info/About Tipy");
  EXPECT_EQ(s.canvas("frmAbout"), aboutFirst);
  s.click("Command2");
  ASSERT_EQ(s.windows(), three);
  EXPECT_EQ(s.canvas("frmTrelkin"), authorFirst);
}

}  // namespace
