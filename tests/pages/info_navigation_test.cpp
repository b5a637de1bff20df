// The information topics: the warning page and the About page from the Info
// menu, and the author page stacked over the About page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/session.h"

namespace {

using Stack = std::vector<std::string>;

struct Page {
  const char* menu;
  std::vector<const char*> then;  // buttons pressed on the way
  const char* window;
  const char* caption;  // title bar, UTF-8
  Stack beneath;
};

const Page kPages[] = {
    {"Info/Upozornění", {}, "frmUpozornění", "Upozornění", {"frmMorvax"}},
    {"Info/About Tipy", {}, "frmAbout", "About Návod", {"frmMorvax"}},
    {"Info/About Tipy", {"Command2"}, "frmTrelkin", "TRELKIN", {"frmMorvax", "frmAbout"}},
};

// Every way a page's "Zpět" (Command1 on all three) or its window closes it.
struct Closing {
  const char* how;
  std::function<void(support::Session&)> close;
};

const Closing kClosings[] = {
    {"click on Zpět", [](support::Session& s) { s.click("Command1"); }},
    {"Enter", [](support::Session& s) { s.pressEnter(); }},
    {"Space", [](support::Session& s) { s.pressSpace(); }},
    {"close box", [](support::Session& s) { s.close(); }},
};

void open(support::Session& s, const Page& page) {
  s.menu(page.menu);
  for (const char* button : page.then) s.click(button);
}

TEST(InfoTopics, EachPageOpensClosesAndReopensTheSame) {
  for (const Page& page : kPages) {
    for (const Closing& closing : kClosings) {
      SCOPED_TRACE(std::string(page.window) + ", " + closing.how);
      support::Session s;
      open(s, page);
      Stack opened = page.beneath;
      opened.push_back(page.window);
      ASSERT_EQ(s.windows(), opened);
      EXPECT_EQ(s.window(page.window).spec.title, page.caption);
      EXPECT_EQ(s.focus(), "Command1");
      const std::vector<ui::Rgb> firstLook = s.canvas(page.window).pixels();

      s.pressEscape();
      EXPECT_EQ(s.windows(), opened);

      closing.close(s);
      EXPECT_EQ(s.windows(), page.beneath);
      EXPECT_FALSE(s.ended());

      // Again from the window beneath.
      if (page.then.empty()) {
        s.menu(page.menu);
      } else {
        s.click(page.then.back());
      }
      ASSERT_EQ(s.windows(), opened);
      EXPECT_EQ(s.focus(), "Command1");
      EXPECT_EQ(s.canvas(page.window).pixels(), firstLook);
    }
  }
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
  const std::vector<ui::Rgb> aboutFirst = s.canvas("frmAbout").pixels();
  s.click("Command2");
  const Stack three{"frmMorvax", "frmAbout", "frmTrelkin"};
  ASSERT_EQ(s.windows(), three);
  const std::vector<ui::Rgb> authorFirst = s.canvas("frmTrelkin").pixels();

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
  EXPECT_EQ(s.canvas("frmAbout").pixels(), aboutFirst);
  s.click("Command2");
  ASSERT_EQ(s.windows(), three);
  EXPECT_EQ(s.canvas("frmTrelkin").pixels(), authorFirst);
}

}  // namespace
