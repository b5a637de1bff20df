/*
 * Builds small windows in code and checks focus order, control lookup, menu layout and the painted
 * menu pixels. The focus tests share focusWindow() and several menu tests menuWindow(). The
 * highlight test lays out the menus a second time with the state it painted, then looks up colours
 * on the canvas at the rectangles found, so state, form and font must be the same in both steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/paint_support.h"
#include "ui/focus.h"
#include "ui/menu.h"
#include "ui/paint.h"

namespace {

using namespace ui::build;

std::vector<ui::Point> pixelsOf(const ui::Canvas& canvas, ui::Rect r, ui::Rgb colour) {
  std::vector<ui::Point> found;
  for (int y = r.top; y < r.bottom(); ++y) {
    for (int x = r.left; x < r.right(); ++x) {
      if (canvas.at(x, y) == colour) found.push_back({x, y});
    }
  }
  return found;
}

// Focus indices run across the frame: its button comes between the
// window's own buttons, the label and the frame only hold numbers, and the
// video box takes no focus.
ui::FormDescription focusWindow() {
  // The controls are stored in an order unlike that of their focus indices: Command9 with 5 comes
  // first, and the frame holds 4 before 3. Only sorting by index gives the expected order 3, 4, 5,
  // 6.
  return form("frmTest", "Test", {0, 0, 300, 200},
              {
                  button("Command9", {200, 150, 80, 30}, 5, "Zpět"),
                  ole("OLE1", {200, 10, 80, 40}, 0, "avifile", "clip.avi", {}),
                  frame("Frame1", {8, 8, 150, 120}, 1, "Jednoduché",
                        {
                            button("Command2", {16, 70, 100, 30}, 4, "do strany"),
                            label("Label1", {16, 20, 100, 17}, 2, "text"),
                            button("Command1", {16, 40, 100, 25}, 3, "nahoru / dolu"),
                        }),
                  button("Command5", {8, 150, 80, 30}, 6, "Dál"),
              });
}

TEST(Focus, FollowsTheFocusIndicesAcrossFramesAndWraps) {
  const auto w = focusWindow();
  std::vector<std::string> order;
  for (const auto* c : ui::focusOrder(w)) order.push_back(c->name);
  EXPECT_EQ(order, (std::vector<std::string>{"Command1", "Command2", "Command9", "Command5"}));
  EXPECT_EQ(ui::firstFocus(w), "Command1");
  // The last argument asks for the way back. Both ends wrap, and from Command9 with index 5 the
  // way back enters the frame, to Command2 with index 4.
  EXPECT_EQ(ui::nextFocus(w, "Command1", false), "Command2");
  EXPECT_EQ(ui::nextFocus(w, "Command5", false), "Command1");
  EXPECT_EQ(ui::nextFocus(w, "Command1", true), "Command5");
  EXPECT_EQ(ui::nextFocus(w, "Command9", true), "Command2");

  const auto none =
      form("frmEmpty", "Prázdné", {0, 0, 50, 50}, {label("Label1", {0, 0, 9, 17}, 0, "x")});
  // A window in which nothing takes focus gives an empty name, also when asked for the next one.
  EXPECT_EQ(ui::firstFocus(none), "");
  EXPECT_EQ(ui::nextFocus(none, "", false), "");
}

TEST(Focus, ControlsAreFoundThroughFramesInWindowCoordinates) {
  const auto w = focusWindow();
  const auto located = ui::findControl(w, "Command1");
  ASSERT_TRUE(located);
  // The frame's corner is added to the control's own: 8 + 16 = 24 and 8 + 40 = 48.
  EXPECT_EQ(located->rect, (ui::Rect{24, 48, 100, 25}));
  EXPECT_FALSE(ui::findControl(w, "Command7"));

  struct Hit {
    ui::Point at;
    const char* button;  // nullptr: none
  };
  // Command1 covers columns 24 to 123 and rows 48 to 72, so (123, 72) is its last pixel and (124,
  // 72) is outside. (30, 30) lies on the label and (210, 20) on the video box, which are controls
  // but no buttons.
  for (const Hit& h : {Hit{{30, 50}, "Command1"}, Hit{{123, 72}, "Command1"},
                       Hit{{124, 72}, nullptr}, Hit{{30, 30}, nullptr}, Hit{{210, 160}, "Command9"},
                       Hit{{210, 20}, nullptr}, Hit{{5, 5}, nullptr}}) {
    const ui::ControlDescription* hit = ui::buttonAt(w, h.at);
    EXPECT_EQ(hit ? hit->name.c_str() : "none", std::string(h.button ? h.button : "none"))
        << h.at.x << "," << h.at.y;
  }
}

TEST(Menus, AcceleratorIsTheLetterAfterTheAmpersand) {
  struct Case {
    const char* caption;
    char letter;
  };
  // 0 means no accelerator. A doubled ampersand is a literal one and is passed over, so "A&&B &C"
  // gives C.
  for (const Case& c : {Case{"&Menu", 'M'}, Case{"Z&rcadla", 'r'}, Case{"Vod&a", 'a'},
                        Case{"Bez písmene", 0}, Case{"A&&B", 0}, Case{"A&&B &C", 'C'}}) {
    EXPECT_EQ(ui::acceleratorOf(c.caption), c.letter) << c.caption;
  }
}

ui::FormDescription menuWindow() {
  auto f = form("frmTest", "Test", {0, 0, 400, 300}, {});
  f.menus = {menu("mnuMenu", "&Menu",
                  {menu("mnuBuild", "&Build",
                        {menu("mnuStěny", "&Stěny"), menu("mnuZrcadla", "Z&rcadla")}),
                   menu("mnuEditart", "&Editart", {menu("mnuImport", "&Import")})}),
             menu("mnuInfo", "&Info", {menu("mnuAbout", "&About Tipy")}, 1)};
  return f;
}

TEST(Menus, BarSitsAboveTheClientArea) {
  const auto f = menuWindow();
  EXPECT_EQ(ui::windowCanvasSize(f), (ui::Size{400, 300 + ui::menuBarHeight(f)}));
  EXPECT_GT(ui::menuBarHeight(f), support::dialogFont().height());
  const auto plain = form("frmPlain", "Plain", {0, 0, 40, 30}, {});
  EXPECT_EQ(ui::menuBarHeight(plain), 0);
  EXPECT_EQ(ui::windowCanvasSize(plain), (ui::Size{40, 30}));
}

TEST(Menus, SubmenusOpenToTheRightOfTheirItem) {
  const auto f = menuWindow();
  // The state claims three open panels, but its path ends at mnuZrcadla, which has no submenu.
  // Only the pull-down and the Build submenu can be laid out.
  const ui::MenuLayout layout = ui::layoutMenus(f, {{0, 0, 1}, 3}, support::dialogFont());
  ASSERT_EQ(layout.bar.size(), 2u);
  EXPECT_LT(layout.bar[0].rect.right(), layout.bar[1].rect.left + 1);
  ASSERT_EQ(layout.panels.size(), 2u) << "a command opens nothing";
  const ui::MenuPanel& outer = layout.panels[0];
  const ui::MenuPanel& inner = layout.panels[1];
  EXPECT_EQ(outer.items.size(), 2u);
  // Edges may overlap a little where panels meet, by one row below the bar and up to four columns
  // at the side, so the bounds leave room for that.
  EXPECT_GE(outer.rect.top, ui::menuBarHeight(f) - 1);
  EXPECT_GE(inner.rect.left, outer.rect.right() - 4);
  EXPECT_NEAR(inner.items[0].rect.top, outer.items[0].rect.top, 4);
  EXPECT_EQ(inner.items[1].item->name, "mnuZrcadla");
}

TEST(Menus, HighlightUnderlineAndArrowAreWhereTheyBelong) {
  const auto f = menuWindow();
  const ui::Scheme scheme = ui::Scheme::classic();
  const ui::Font& font = support::dialogFont();
  ui::WindowState state;
  state.menu = {{0, 0, 1}, 2};
  const ui::Canvas canvas = support::paintWindow(f, state, scheme);
  const ui::MenuLayout layout = ui::layoutMenus(f, state.menu, font);
  const ui::Rgb selection = ui::toRgb(scheme.selection);
  const ui::Rgb selText = ui::toRgb(scheme.selectionText);
  const ui::Rgb text = ui::toRgb(scheme.menuText);

  // The highlighted item lies on the selection colour, the others on the menu colour.
  const ui::Rect lit = layout.panels[1].items[1].rect;
  EXPECT_EQ(canvas.at(lit.right() - 2, lit.top + 1), selection);
  const ui::Rect plain = layout.panels[1].items[0].rect;
  EXPECT_EQ(canvas.at(plain.right() - 2, plain.top + 1), ui::toRgb(scheme.menu));
  EXPECT_FALSE(pixelsOf(canvas, lit, selText).empty());

  // "&Build" holds a submenu: an arrow at the right, in the highlight text colour.
  const ui::Rect build = layout.panels[0].items[0].rect;
  // The arrow's exact shape is left open: one pixel of its colour in the middle row of the last 16
  // columns is enough.
  bool arrow = false;
  for (int x = build.right() - 16; x < build.right(); ++x) {
    arrow = arrow || canvas.at(x, build.top + build.height / 2) == selText;
  }
  EXPECT_TRUE(arrow);
  const ui::Rect editart = layout.panels[0].items[1].rect;
  arrow = false;
  for (int x = editart.right() - 16; x < editart.right(); ++x) {
    arrow = arrow || canvas.at(x, editart.top + editart.height / 2) == text;
  }
  EXPECT_TRUE(arrow);
  EXPECT_EQ(canvas.at(layout.bar[0].rect.left + 1, layout.bar[0].rect.top + 1), selection);
  EXPECT_EQ(canvas.at(layout.bar[1].rect.left + 1, layout.bar[1].rect.top + 1),
            ui::toRgb(scheme.menu));
}

// Leftmost column of `colour` in `r`, or r.right() when there is none.
int leftmost(const ui::Canvas& canvas, ui::Rect r, ui::Rgb colour) {
  int left = r.right();
  for (const ui::Point p : pixelsOf(canvas, r, colour)) left = std::min(left, p.x);
  return left;
}

TEST(Menus, UnderlineMarksTheAcceleratorLetterOnly) {
  const ui::Font& font = support::dialogFont();
  const ui::Scheme scheme = ui::Scheme::classic();
  const ui::Rgb ink = ui::toRgb(scheme.menuText);
  struct Case {
    const char* caption;  // UTF-8, with its '&'
    // Counts bytes of the code-page text: in "Svět&la" the l is at 4, while in UTF-8 it would be
    // at 5, because ě takes two bytes there.
    std::size_t letter;   // byte offset of the accelerator in the shown text
  };
  for (const Case& c : {Case{"Z&rcadla", 1}, Case{"&Stěny", 0}, Case{"Svět&la", 4}}) {
    std::string shownUtf8 = c.caption;
    shownUtf8.erase(shownUtf8.find('&'), 1);
    const auto barWith = [](std::string_view caption) {
      auto f = form("frmTest", "Test", {0, 0, 120, 20}, {});
      f.menus = {menu("mnuA", caption)};
      return f;
    };
    // The two windows differ in the ampersand alone, so the pixels in which the paintings differ
    // are the underline.
    const auto marked = barWith(c.caption);
    const auto unmarked = barWith(shownUtf8);
    const ui::Canvas a = support::paintWindow(marked, scheme);
    const ui::Canvas b = support::paintWindow(unmarked, scheme);
    const ui::Rect bar{0, 0, 120, ui::menuBarHeight(marked)};

    // Where the text starts, from the ink of its first letter.
    const std::string shown = ui::cp1250(shownUtf8);
    ui::Canvas probe(20, 20, 0xFFFFFF);
    font.draw(probe, {0, 0}, shown.substr(0, 1), 0);
    // Ink may begin inside its character cell. The probe drawn at 0 measures that gap, and taking
    // it from the leftmost ink on the bar gives the column where the text was drawn.
    const int textLeft = leftmost(b, bar, ink) - leftmost(probe, {0, 0, 20, 20}, 0);
    const int cellLeft = textLeft + font.width(std::string_view(shown).substr(0, c.letter));
    const int cellRight = cellLeft + font.advance(static_cast<unsigned char>(shown[c.letter]));

    std::vector<ui::Point> underline;
    int letterBottom = -1;
    for (int y = 0; y < bar.height; ++y) {
      for (int x = 0; x < bar.width; ++x) {
        if (a.at(x, y) != b.at(x, y)) underline.push_back({x, y});
        // Rows are scanned from the top, so the last assignment is the letter's lowest ink row. It
        // is read from the unmarked painting, where the underline cannot be taken for ink of the
        // letter.
        if (x >= cellLeft && x < cellRight && b.at(x, y) == ink) letterBottom = y;
      }
    }
    ASSERT_FALSE(underline.empty()) << c.caption;
    for (const ui::Point p : underline) {
      EXPECT_TRUE(p.x >= cellLeft && p.x < cellRight) << c.caption << " at x " << p.x;
      EXPECT_EQ(p.y, underline.front().y) << c.caption;
      EXPECT_GT(p.y, letterBottom) << c.caption << ": below its letter";
      EXPECT_EQ(a.at(p.x, p.y), ink);
    }
  }
}

}  // namespace
