// The lift, window and art-editor pages: each opens from its menu item over the
// main window and closes back to it, by its one button or by its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/session.h"

namespace {

using Stack = std::vector<std::string>;

struct Page {
  const char* menu;
  const char* window;
  const char* caption;  // title bar, UTF-8
};

const Page kPages[] = {
    {"Menu/Build/Základní věci/Výtahy", "frmVýtahy", "Výtahy"},
    {"Menu/Build/Základní věci/Okna", "frmOkna", "Okna"},
    {"Menu/Editart/Import", "frmImport", "Import"},
    {"Menu/Editart/Postup", "frmPostup", "Postup"},
    {"Menu/Editart/Ovládání", "frmOvládání", "Ovládání"},
};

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

TEST(LiftWindowEditartPages, EachOpensFromItsMenuClosesAndReopensTheSame) {
  const Stack main{"frmMorvax"};
  for (const Page& page : kPages) {
    for (const Closing& closing : kClosings) {
      SCOPED_TRACE(std::string(page.window) + ", " + closing.how);
      support::Session s;
      s.menu(page.menu);
      const Stack opened{"frmMorvax", page.window};
      ASSERT_EQ(s.windows(), opened);
      EXPECT_EQ(s.window(page.window).spec.title, page.caption);
      EXPECT_EQ(s.focus(), "Command1");
      const std::vector<ui::Rgb> firstLook = s.canvas(page.window).pixels();

      // "Zpět" is the only control that takes the focus, whatever its focus index.
      s.pressTab();
      EXPECT_EQ(s.focus(), "Command1");
      s.pressShiftTab();
      EXPECT_EQ(s.focus(), "Command1");
      s.pressEscape();
      EXPECT_EQ(s.windows(), opened);

      closing.close(s);
      EXPECT_EQ(s.windows(), main);
      EXPECT_FALSE(s.ended());

      s.menu(page.menu);
      ASSERT_EQ(s.windows(), opened);
      EXPECT_EQ(s.focus(), "Command1");
      EXPECT_EQ(s.canvas(page.window).pixels(), firstLook);
    }
  }
}

}  // namespace
