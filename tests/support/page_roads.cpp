/*
 * Walks a page's whole road once for each requested way of closing it: open, check, close, open
 * again, compare, close. A table ties each way to its input, and every way gets a fresh session,
 * so a failure in one leaves the others unaffected.
 */
#include "support/page_roads.h"

#include <gtest/gtest.h>

namespace support {

namespace {

// Every page opens with the focus on Command1.
constexpr std::string_view kFirstFocus = "Command1";

struct Way {
  Closing closing;
  const char* how;
  bool pressesFocused;  // a key that presses the focused button
  void (*close)(Session&, const PageRoad&);
};

const Way kWays[] = {
    {Closing::ClickBack, "click on Zpět", false,
     [](Session& s, const PageRoad& road) { s.click(road.back); }},
    {Closing::Enter, "Enter", true, [](Session& s, const PageRoad&) { s.pressEnter(); }},
    {Closing::Space, "Space", true, [](Session& s, const PageRoad&) { s.pressSpace(); }},
    {Closing::CloseBox, "close box", false, [](Session& s, const PageRoad&) { s.close(); }},
};

const Way& wayOf(Closing closing) {
  for (const Way& way : kWays) {
    if (way.closing == closing) return way;
  }
  // Reached only when a way has no row in the table; it then counts as a click on the back button.
  return kWays[0];
}

// The last step of the road, from the window beneath.
void openAgain(Session& s, const PageRoad& road) {
  // Closing the page leaves the windows beneath open, so only the last step is repeated: the
  // author page needs just Command2 on the About page, not the menu again.
  if (road.then.empty()) {
    s.menu(road.menu);
  } else {
    s.click(road.then.back());
  }
}

// One way, in a session of its own; a fatal failure ends only this way.
void expectWay(const PageRoad& road, const RoundTrip& trip, const Way& way) {
  const std::string window(road.window);
  SCOPED_TRACE(window + ", " + way.how);
  std::vector<std::string> opened = road.beneath;
  opened.push_back(window);
  Session s;
  s.menu(road.menu);
  for (std::string_view button : road.then) s.click(button);

  ui::Canvas firstLook;
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "opened again" : "opened first");
    ASSERT_EQ(s.windows(), opened);
    EXPECT_EQ(s.window(window).spec.title, road.caption);
    EXPECT_EQ(s.focus(), kFirstFocus);
    if (again) {
      EXPECT_EQ(s.canvas(window), firstLook);
    } else {
      firstLook = s.canvas(window);
    }

    if (road.soleFocus) {
      s.pressTab();
      EXPECT_EQ(s.focus(), kFirstFocus);
      s.pressShiftTab();
      EXPECT_EQ(s.focus(), kFirstFocus);
    }
    // This optional hook runs on both passes, before Escape, and the one stack check after them
    // covers both: neither may open or close a window.
    if (trip.ignored) trip.ignored(s, road);
    s.pressEscape();
    EXPECT_EQ(s.windows(), opened);

    way.close(s, road);
    ASSERT_EQ(s.windows(), road.beneath);
    // The second pass leaves the page closed.
    if (!again) openAgain(s, road);
  }
  EXPECT_FALSE(s.ended());
}

}  // namespace

void expectRoundTrip(const PageRoad& road, const RoundTrip& trip) {
  for (const Closing closing : trip.ways) {
    const Way& way = wayOf(closing);
    // Enter and Space press whatever has the focus, Command1 on opening, so they can close only a
    // page whose back button is Command1.
    if (way.pressesFocused && road.back != kFirstFocus) continue;
    expectWay(road, trip, way);
  }
}

// Needs at least one window beneath, as back() on an empty vector is undefined.
void clickBeneath(Session& s, const PageRoad& road) {
  s.click(road.beneath.back(), "Command1");
}

}  // namespace support
