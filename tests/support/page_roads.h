#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/session.h"

// The way to a page and back, shared by the pages' navigation tests.
//
//   const support::PageRoad kRoads[] = {
//       {"Menu/Build/Základní věci/Stěny", "frmStěny", "Stěny"},
//       {.menu = "Info/About Tipy", .window = "frmTrelkin", .caption = "TRELKIN",
//        .then = {"Command2"}, .beneath = {"frmMorvax", "frmAbout"}},
//   };
//   for (const support::PageRoad& road : kRoads) support::expectRoundTrip(road);
namespace support {

struct PageRoad {
  std::string_view menu;     // as for Session::menu, chosen on the main window
  std::string_view window;   // the page
  std::string_view caption;  // its title bar, UTF-8
  // Buttons clicked in turn once the menu item has been chosen; the last one
  // opens the page from the window right beneath it.
  std::vector<std::string_view> then = {};
  std::vector<std::string> beneath = {"frmMorvax"};  // bottom first
  std::string_view back = "Command1";                // "Zpět"
  // "Zpět" is the only control of the page that takes the focus.
  bool soleFocus = true;
};

// Every way of closing a page. Enter and Space press the focused button, so
// they are ways back only where "Zpět" has the focus as the page opens.
enum class Closing { ClickBack, Enter, Space, CloseBox };

struct RoundTrip {
  std::vector<Closing> ways = {Closing::ClickBack, Closing::Enter, Closing::Space,
                               Closing::CloseBox};
  // Further input on the open page that must leave every window as it is.
  std::function<void(Session&, const PageRoad&)> ignored = {};
};

// For each way, in a session of its own: the road opens the page over the
// windows beneath, with its caption and the focus on Command1; Tab and
// Shift+Tab keep the focus where Zpět is the only stop, Escape (and
// `ignored`) change nothing; the way closes it back to the windows beneath.
// The page then opens again from the window beneath, looking as it first did,
// and closes the same way again. gtest failures, traced by page and way.
void expectRoundTrip(const PageRoad& road, const RoundTrip& trip = {});

// For RoundTrip::ignored: a click on Command1 of the window right beneath.
void clickBeneath(Session& s, const PageRoad& road);

}  // namespace support
