// The forms run time driven through whole headless sessions, on small window
// kinds of its own: a start-up window, a page over it and a page over that.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "support/paint_support.h"
#include "support/session.h"
#include "ui/description.h"
#include "ui/focus.h"

namespace {

using platform::Event;
using Stack = std::vector<std::string>;

// Start-up window: "Otevřít" opens tstPage, "Konec" unloads and ends.
class tstMain final : public forms::Form {
 public:
  // The static local is built on the first call and lives to the end of the program, so the
  // reference stays valid both for the base class and for the kind table, which takes this
  // function's address.
  static const ui::FormDescription& describe() {
    using namespace ui::build;
    // The braces give left, top, width and height. Left and top matter only relative to other
    // windows: tstPage at 140, 120 is designed to lie 40, 20 from this one.
    static const ui::FormDescription d = form("tstMain", "Hlavní", {100, 100, 300, 200},
                                              {
                                                  button("Command1", {8, 8, 97, 33}, 0, "Otevřít"),
                                                  button("Command2", {8, 48, 97, 33}, 1, "Konec"),
                                                  label("Label1", {120, 8, 97, 33}, 2, "Text"),
                                              });
    return d;
  }
  // The handlers are tied to control names from the description, so a renamed button needs its
  // onClick renamed as well.
  explicit tstMain(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { instance("tstPage").Show(forms::kModal); });
    // End() is still called on this object after Unload, which works because unloading takes away
    // the window and not the form instance.
    onClick("Command2", [this] {
      forms::Unload(*this);
      End();
    });
  }
};

// A page: "Dál" opens tstInner over it, "Zpět" unloads it.
class tstPage final : public forms::Form {
 public:
  static const ui::FormDescription& describe() {
    using namespace ui::build;
    static const ui::FormDescription d = form("tstPage", "Stránka", {140, 120, 200, 100},
                                              {
                                                  button("Command1", {8, 8, 81, 33}, 0, "Dál"),
                                                  button("Command2", {8, 56, 81, 33}, 1, "Zpět"),
                                              });
    return d;
  }
  explicit tstPage(forms::Runtime& rt) : Form(rt, describe()) {
    // The name is looked up at the click, not when the page is made. The error tests rely on this:
    // with tstInner removed from the table, tstPage still opens and the failure comes at its
    // button.
    onClick("Command1", [this] { instance("tstInner").Show(forms::kModal); });
    onClick("Command2", [this] { forms::Unload(*this); });
  }
};

// The top of the stack in most tests. Its Command1 unloads where the Command1 of the other two
// windows opens, so three clicks on "Command1" from the start open two pages and close the upper
// one again.
class tstInner final : public forms::Form {
 public:
  static const ui::FormDescription& describe() {
    using namespace ui::build;
    static const ui::FormDescription d = form("tstInner", "Vnitřní", {160, 140, 120, 60},
                                              {button("Command1", {8, 8, 81, 33}, 0, "Zpět")});
    return d;
  }
  explicit tstInner(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

// A window with one menu command that has no handler.
class tstMenus final : public forms::Form {
 public:
  static const ui::FormDescription& describe() {
    using namespace ui::build;
    // Menus are set on the finished form, so a lambda called on the spot fills a local copy and
    // the static itself can stay const.
    static const ui::FormDescription d = [] {
      ui::FormDescription f = form("tstMenus", "Nabídky", {100, 100, 300, 200},
                                   {button("Command1", {8, 8, 97, 33}, 0, "Konec")});
      // The ampersands belong to the captions only; a test reaches the command by the path
      // "Soubor/Nic".
      f.menus = {menu("mnuSoubor", "&Soubor", {menu("mnuNic", "&Nic")})};
      return f;
    }();
    return d;
  }
  explicit tstMenus(forms::Runtime& rt) : Form(rt, describe()) {}
};

// T needs a constructor taking a Runtime& and a static describe(). Since the description is held
// beside the maker, it can be read without making an instance, as centreOf does.
template <class T>
forms::WindowKind kindOf() {
  return {
      [](forms::Runtime& rt) -> std::unique_ptr<forms::Form> { return std::make_unique<T>(rt); },
      &T::describe};
}

// Each call returns fresh options, so a test can remove kinds, replace them or change the start-up
// window without touching the next test.
support::SessionOptions testKinds() {
  support::SessionOptions o;
  o.startWindow = "tstMain";
  // Drops whatever kinds default options hold, leaving just the four added below.
  o.kinds = {};
  o.kinds.add("tstMain", kindOf<tstMain>());
  o.kinds.add("tstPage", kindOf<tstPage>());
  o.kinds.add("tstInner", kindOf<tstInner>());
  o.kinds.add("tstMenus", kindOf<tstMenus>());
  return o;
}

// The window is left unset. Session::send is told the window by name; an event pushed straight to
// the backend must have its window filled in by the caller.
Event event(Event::Type type) {
  Event e;
  e.type = type;
  return e;
}
// The position is relative to the window that gets the event, and the button keeps its default,
// which the click tests count on being the left one.
Event mouseAt(Event::Type type, ui::Point p) {
  Event e = event(type);
  e.position = p;
  return e;
}
// Only the press. Tests that need the release copy this event and change its type to KeyUp.
Event keyDown(platform::Key k) {
  Event e = event(Event::Type::KeyDown);
  e.key = k;
  return e;
}

// Centre of a control in window coordinates.
ui::Point centreOf(std::string_view window, std::string_view control,
                   const forms::KindTable& kinds) {
  // The window must be in the table and the control in its description, since both results are
  // dereferenced directly.
  const auto located = ui::findControl(kinds.find(window)->describe(), control);
  // For Command1 of tstMain, {8, 8, 97, 33}, this gives 8 + 48 = 56 and 8 + 16 = 24.
  return {located->rect.left + located->rect.width / 2,
          located->rect.top + located->rect.height / 2};
}

TEST(Runtime, ModalPagesStackAndEachCloseReturnsOneLevel) {
  support::Session s(testKinds());
  // An assertion that stops the test, because nothing below means anything without the start-up
  // window.
  ASSERT_EQ(s.windows(), (Stack{"tstMain"}));
  EXPECT_TRUE(s.state("tstMain").active);

  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage"}));
  EXPECT_FALSE(s.state("tstMain").active);
  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage", "tstInner"}));
  // modalFor holds the id of the window directly beneath, so the chain runs tstInner to tstPage to
  // tstMain, and 0 marks the window that has no opener.
  EXPECT_EQ(s.window("tstInner").spec.modalFor, s.window("tstPage").id);
  EXPECT_EQ(s.window("tstPage").spec.modalFor, s.window("tstMain").id);
  EXPECT_EQ(s.window("tstMain").spec.modalFor, 0u);
  EXPECT_EQ(s.backend().active(), s.window("tstInner").id);

  // The same name now hits the button of tstInner, which unloads it.
  s.click("Command1");
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage"}));
  EXPECT_EQ(s.backend().active(), s.window("tstPage").id);
  // The close box must give the same result as the page's own button: one level down, with tstMain
  // active again.
  s.close();
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));
  EXPECT_TRUE(s.state("tstMain").active);
  EXPECT_EQ(s.backend().active(), s.window("tstMain").id);
  // Closed pages must be destroyed in the backend too, not merely hidden or left off the runtime's
  // list.
  EXPECT_EQ(s.backend().liveWindows().size(), 1u);
}

TEST(Runtime, WindowBeneathLooksAsBeforeOnceThePageCloses) {
  support::Session s(testKinds());
  const ui::Canvas before = s.canvas("tstMain");
  const ui::WindowState stateBefore = s.state("tstMain");
  // Command1 has the focus at the start, so Enter opens tstPage.
  s.pressEnter();
  // Shows that tstMain really was repainted while beneath. Without this the final comparison could
  // pass on a canvas that had never changed.
  EXPECT_NE(s.canvas("tstMain"), before) << "no focus mark while inactive";
  s.click("Command2");
  EXPECT_EQ(s.state("tstMain"), stateBefore);
  EXPECT_EQ(s.canvas("tstMain"), before);
}

TEST(Runtime, AChosenCommandShowsTheMenusClosedWhateverItsHandlerDoes) {
  support::SessionOptions o = testKinds();
  o.startWindow = "tstMenus";
  support::Session s(std::move(o));
  s.menu("Soubor/Nic");
  EXPECT_FALSE(s.state("tstMenus").menu.active());
  // The state alone could say the menu is closed while the kept picture still shows it open, so
  // the canvas is compared with a fresh painting of that state. The command has no handler whose
  // work might cause a repaint.
  EXPECT_EQ(s.canvas("tstMenus"), support::paintWindow(tstMenus::describe(), s.state("tstMenus")));
}

TEST(Runtime, WindowsBeneathTheTopOneTakeNoInput) {
  const support::SessionOptions kinds = testKinds();
  // These points are sent to both windows beneath and hit a button in each. The centre of "Konec",
  // 56, 64, also lies in Command2 of tstPage, which spans 8 to 89 across and 56 to 89 down, so
  // input let through would have a visible effect.
  const ui::Point open = centreOf("tstMain", "Command1", kinds.kinds);
  const ui::Point konec = centreOf("tstMain", "Command2", kinds.kinds);
  const ui::Point pageBack = centreOf("tstPage", "Command2", kinds.kinds);
  struct Case {
    const char* what;
    std::vector<Event> events;
    bool raisesTop;  // a click on a window beneath brings the top one forward
  };
  // Keys and the close box come without a change of the active window, so there the check is that
  // the top window simply stays active.
  const Case cases[] = {
      {"click on a button",
       {mouseAt(Event::Type::MouseDown, konec), mouseAt(Event::Type::MouseUp, konec)},
       true},
      {"press there, release on the page's button position",
       {mouseAt(Event::Type::MouseDown, open), mouseAt(Event::Type::MouseUp, pageBack)},
       true},
      {"Enter", {keyDown(platform::Key::Enter)}, false},
      {"Space", {keyDown(platform::Key::Space)}, false},
      {"Tab", {keyDown(platform::Key::Tab)}, false},
      {"close box", {event(Event::Type::Close)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Session s(testKinds());
    s.click("Command1");
    s.click("Command1");
    // Taken with both pages open, so that any trace of the input, such as a moved focus or a
    // pressed button, shows up in the comparison after the loop.
    const ui::WindowState mainState = s.state("tstMain");
    const ui::WindowState pageState = s.state("tstPage");
    for (const char* window : {"tstMain", "tstPage"}) {
      // Makes the window beneath the active one first; otherwise the check for tstInner below
      // would hold even if the click had done nothing.
      if (c.raisesTop) s.backend().activate(s.window(window).id);  // the window manager's doing
      s.send(window, c.events);
      EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage", "tstInner"}));
      EXPECT_EQ(s.backend().active(), s.window("tstInner").id) << window;
    }
    EXPECT_EQ(s.state("tstMain"), mainState);
    EXPECT_EQ(s.state("tstPage"), pageState);
  }
}

TEST(Runtime, FocusGainedByAWindowBeneathBringsTheTopOneForward) {
  support::Session s(testKinds());
  s.click("Command1");
  s.backend().activate(s.window("tstMain").id);
  // No mouse event goes with it: gaining the focus must be enough. The top window here is tstPage,
  // as tstInner was never opened.
  s.send("tstMain", {event(Event::Type::FocusGained)});
  EXPECT_EQ(s.backend().active(), s.window("tstPage").id);
}

// Whatever a window manager did to the stack, a click on or the activation of
// any of its windows puts it back: each page directly above its opener, none
// minimized, the top one in front with the keyboard, and no input let through.
TEST(Runtime, ActivatingOrClickingAnyWindowRestoresTheStack) {
  using platform::WindowId;
  using platform::headless::HeadlessBackend;
  // A point inside tstMain, 300 x 200, but to the right of its controls, which end at 120 + 97 =
  // 217. The stack must be restored even when no control is hit.
  const std::vector<Event> click = {mouseAt(Event::Type::MouseDown, {250, 150}),
                                    mouseAt(Event::Type::MouseUp, {250, 150})};
  const std::vector<Event> focus = {event(Event::Type::FocusGained)};
  struct Case {
    const char* what;
    // Takes the ids as arguments because they exist only once the session of that case has opened
    // its windows.
    std::function<void(HeadlessBackend&, WindowId main, WindowId page, WindowId inner)> wm;
    const char* window;  // where the input arrives
    std::vector<Event> events;
  };
  const Case cases[] = {
      {"the main window clicked and raised over the pages",
       [](HeadlessBackend& b, WindowId main, WindowId, WindowId) { b.raise(main); }, "tstMain",
       click},
      {"the main window activated over the pages",
       [](HeadlessBackend& b, WindowId main, WindowId, WindowId) { b.raise(main); }, "tstMain",
       focus},
      {"the top page activated where it lies, beneath the others",
       [](HeadlessBackend& b, WindowId main, WindowId page, WindowId) {
         // From main, page, inner, raising main gives page, inner, main, and raising page then
         // gives inner, main, page: the top page ends up lowest.
         b.raise(main);
         b.raise(page);
       },
       "tstInner", focus},
      {"the top page minimized, the main window clicked",
       [](HeadlessBackend& b, WindowId, WindowId, WindowId inner) { b.minimize(inner); }, "tstMain",
       click},
      {"the top page minimized, the page beneath activated",
       [](HeadlessBackend& b, WindowId, WindowId page, WindowId inner) {
         // The page is raised as well, since it is the window the user is taken to have activated.
         b.minimize(inner);
         b.raise(page);
       },
       "tstPage", focus},
      {"both pages minimized, the main window clicked",
       [](HeadlessBackend& b, WindowId, WindowId page, WindowId inner) {
         // With both pages minimized, restoring the top one alone would not do; the page between
         // must come back too.
         b.minimize(page);
         b.minimize(inner);
       },
       "tstMain", click},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::Session s(testKinds());
    s.click("Command1");
    s.click("Command1");
    const WindowId main = s.window("tstMain").id, page = s.window("tstPage").id,
                   inner = s.window("tstInner").id;
    // Taken before the stack is disturbed, so the last check shows that tstMain neither reacted to
    // the click nor became active.
    const ui::WindowState mainState = s.state("tstMain");
    c.wm(s.backend(), main, page, inner);
    s.send(c.window, c.events);
    // The order runs from the lowest window to the front one.
    EXPECT_EQ(s.backend().stacking(), (std::vector<WindowId>{main, page, inner}));
    for (const char* w : {"tstMain", "tstPage", "tstInner"})
      EXPECT_FALSE(s.window(w).minimized) << w;
    EXPECT_EQ(s.backend().active(), inner);
    EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage", "tstInner"}));
    EXPECT_EQ(s.state("tstMain"), mainState);
  }
}

TEST(Runtime, ExposedPresentsTheKeptContentsOfAnyWindow) {
  support::Session s(testKinds());
  s.click("Command1");
  // The count is read after the page has opened, so presents made during opening do not disturb
  // it. tstMain lies beneath a page here: taking no input does not keep it from being presented.
  const int presents = s.window("tstMain").presents;
  s.send("tstMain", {event(Event::Type::Exposed)});
  EXPECT_EQ(s.window("tstMain").presents, presents + 1);
}

TEST(Runtime, EveryShowingBuildsTheWindowAnewFromItsDescription) {
  support::Session s(testKinds());
  // Asking for the instance before the first showing makes the form object without opening a
  // window. Its address is compared at the end.
  const forms::Form& page = s.runtime().instance("tstPage");
  s.click("Command1");
  const platform::WindowId first = s.window("tstPage").id;
  // Moves the focus off its starting place, so that finding it on Command1 later proves the state
  // was made anew.
  s.pressTab();
  EXPECT_EQ(s.focus(), "Command2");
  s.close();
  s.click("Command1");
  EXPECT_NE(s.window("tstPage").id, first);
  EXPECT_EQ(s.focus(), "Command1");
  // The platform window is new on each showing, but the form object stays the same one.
  EXPECT_EQ(&s.runtime().instance("tstPage"), &page);
}

TEST(Runtime, TabAndShiftTabCycleThroughTheButtons) {
  support::Session s(testKinds());
  EXPECT_EQ(s.focus(), "Command1");
  s.pressTab();
  EXPECT_EQ(s.focus(), "Command2");
  s.pressTab();
  EXPECT_EQ(s.focus(), "Command1");  // the label takes no focus
  // Backwards from the first button wraps to the last control that can take the focus, Command2,
  // and again passes over the label.
  s.pressShiftTab();
  EXPECT_EQ(s.focus(), "Command2");
}

TEST(Runtime, EnterAndSpacePressTheFocusedButtonEscapeDoesNothing) {
  // A new session for each key, so that the second starts from the same focus as the first.
  for (platform::Key k : {platform::Key::Enter, platform::Key::Space}) {
    support::Session s(testKinds());
    s.pressKey(k);
    EXPECT_EQ(s.top(), "tstPage");
    // The page opens with the focus on "Dál"; one Tab takes it to the button that unloads.
    s.pressTab();
    s.pressKey(k);  // "Zpět"
    EXPECT_EQ(s.top(), "tstMain");
  }
  support::Session s(testKinds());
  s.click("Command1");
  const ui::Canvas before = s.canvas("tstPage");
  s.pressEscape();
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage"}));
  // The canvas is compared as well, since a key could change the picture without opening or
  // closing anything.
  EXPECT_EQ(s.canvas("tstPage"), before);
}

TEST(Runtime, AButtonClicksOnlyWhenReleasedOverIt) {
  support::Session s(testKinds());
  const ui::Point open = centreOf("tstMain", "Command1", testKinds().kinds);
  const ui::Point outside{250, 150};
  s.send("tstMain", {mouseAt(Event::Type::MouseDown, open)});
  EXPECT_EQ(s.state("tstMain").pressed, "Command1");
  // Dragging off lets the button out, but the press itself goes on until the release: moving back
  // over the button, as in the next sequence, pushes it in again.
  s.send("tstMain", {mouseAt(Event::Type::MouseMove, outside)});
  EXPECT_EQ(s.state("tstMain").pressed, "");
  // A release away from the button gives no click, so no page opens.
  s.send("tstMain", {mouseAt(Event::Type::MouseUp, outside)});
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));

  s.send("tstMain",
         {mouseAt(Event::Type::MouseDown, open), mouseAt(Event::Type::MouseMove, outside),
          mouseAt(Event::Type::MouseMove, open)});
  EXPECT_EQ(s.state("tstMain").pressed, "Command1");
  s.send("tstMain", {mouseAt(Event::Type::MouseUp, open)});
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage"}));
  EXPECT_EQ(s.state("tstMain").pressed, "");

  // Only the left button clicks.
  s.close();
  // tstPage was closed just before. With it open, tstMain would ignore the press for lying beneath
  // a page, and the button number would not be tested.
  Event right = mouseAt(Event::Type::MouseDown, open);
  right.button = 3;
  Event rightUp = right;
  rightUp.type = Event::Type::MouseUp;
  s.send("tstMain", {right, rightUp});
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));
}

TEST(Runtime, SpaceHoldsTheButtonInAndClicksWhenLetGo) {
  support::Session s(testKinds());
  Event up = keyDown(platform::Key::Space);
  up.type = Event::Type::KeyUp;
  // The press alone only shows the button pushed in. The page must not open until the key is let
  // go.
  s.send("tstMain", {keyDown(platform::Key::Space)});
  EXPECT_EQ(s.state("tstMain").pressed, "Command1");
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));
  s.send("tstMain", {up});
  EXPECT_EQ(s.windows(), (Stack{"tstMain", "tstPage"}));
  s.close();

  // Another key while Space is held lets the button out with no Click.
  s.send("tstMain", {keyDown(platform::Key::Space), keyDown(platform::Key::Tab)});
  EXPECT_EQ(s.state("tstMain").pressed, "");
  // The late release must not click the button that has the focus by now. That is "Konec", and a
  // click on it would end the run and leave no window to list.
  s.send("tstMain", {up});
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));
  // Tab still does its own work besides letting the button out.
  EXPECT_EQ(s.focus(), "Command2");
}

TEST(Runtime, ClickingAButtonMovesTheFocusToIt) {
  support::Session s(testKinds());
  s.click("Command1");
  s.click("Command1");
  // The third click comes back to tstPage, where the focus is still on the button that opened
  // tstInner.
  s.click("Command1");  // closes tstInner
  EXPECT_EQ(s.focus(), "Command1");
  const ui::Point back = centreOf("tstPage", "Command2", testKinds().kinds);
  const ui::Point outside{150, 90};
  // The press alone moves the focus. The release falls inside the 200 x 100 page but off its
  // buttons, which end at 8 + 81 = 89, so no click unloads the page before its focus is read.
  s.send("tstPage",
         {mouseAt(Event::Type::MouseDown, back), mouseAt(Event::Type::MouseUp, outside)});
  EXPECT_EQ(s.focus(), "Command2");
}

TEST(Runtime, EndsWithStatusZeroOnEndOrWhenNoWindowIsLeft) {
  struct Case {
    const char* what;
    std::function<void(support::Session&)> act;
  };
  // The close box case never reaches the handler that calls End(); there the run ends because no
  // window is left.
  const Case cases[] = {
      {"Unload then End", [](support::Session& s) { s.click("Command2"); }},
      {"close box of the start-up window", [](support::Session& s) { s.close(); }},
      {"the desktop session ends",
       [](support::Session& s) { s.send("tstMain", {event(Event::Type::Quit)}); }},
      {"the desktop session ends under a page",
       [](support::Session& s) {
         // With a page open the end has to go through both levels, although the event arrives at
         // the upper window only.
         s.click("Command1");
         s.send("tstPage", {event(Event::Type::Quit)});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::expectCleanEnd(testKinds(), c.act);
  }
}

TEST(Runtime, EventsForWindowsAlreadyDestroyedAreIgnored) {
  support::Session s(testKinds());
  s.click("Command1");
  // The id must be noted while the page exists, as its window cannot be looked up by name after
  // closing.
  const platform::WindowId gone = s.window("tstPage").id;
  s.close();
  Event late = event(Event::Type::Close);
  late.window = gone;
  // Pushed directly with the old id. Were it taken for tstMain's, Close would end the program and
  // the window list below would be empty.
  s.backend().push(late);
  s.pressTab();  // delivers the queued event first
  EXPECT_EQ(s.windows(), (Stack{"tstMain"}));
  EXPECT_EQ(s.focus(), "Command2");
}

TEST(Runtime, PagesKeepTheirDesignedOffsetFromTheMainWindowInsideTheScreen) {
  support::SessionOptions o = testKinds();
  // A fixed screen size, since the positions expected below are worked out from it.
  o.screen = {0, 0, 800, 600};
  support::Session s(std::move(o));
  const auto& main = s.window("tstMain");
  // Centred: 300 x 200 on 800 x 600.
  EXPECT_EQ(main.spec.position, (ui::Point{250, 200}));
  EXPECT_EQ(main.spec.title, "Hlavní");
  EXPECT_EQ(main.spec.width, 300);
  EXPECT_EQ(main.spec.height, 200);
  EXPECT_EQ(main.spec.icon, support::pictures().picture(ui::PictureId::WindowIcon));
  EXPECT_EQ(main.spec.smallIcon, support::pictures().smallIcon(ui::PictureId::WindowIcon));

  s.click("Command1");
  // tstPage's client area lies 40, 20 from the main window's.
  EXPECT_EQ(s.window("tstPage").spec.position, (ui::Point{290, 220}));
  s.close();

  // Where the window manager has put the main window counts, and a page
  // that would leave the screen goes back inside it.
  s.backend().move(s.window("tstMain").id, {700, -50});
  s.click("Command1");
  // spec.position is the place asked for: 700 + 40 = 740 and -50 + 20 = -30. position is where the
  // page lies: at 740 its 200 pixels would reach 940, so it goes to 800 - 200 = 600, and the top
  // goes to 0.
  EXPECT_EQ(s.window("tstPage").spec.position, (ui::Point{740, -30}));
  EXPECT_EQ(s.window("tstPage").position, (ui::Point{600, 0}));
}

// A start-up window whose description asks for another frame than every
// window of the program does.
class tstFramed final : public forms::Form {
 public:
  static const ui::FormDescription& describe() {
    static const ui::FormDescription d = [] {
      // A copy, so the changes below leave the description of tstInner as it is. All three frame
      // flags are the opposite of what tstMain asks for, so a fixed frame could not pass the test.
      ui::FormDescription f = tstInner::describe();
      f.name = "tstFramed";
      f.controlBox = false;
      f.minButton = true;
      f.maxButton = true;
      return f;
    }();
    return d;
  }
  explicit tstFramed(forms::Runtime& rt) : Form(rt, describe()) {}
};

TEST(Runtime, WindowsAskForTheFrameTheirDescriptionsStore) {
  support::Session s(testKinds());
  const platform::WindowFrame usual = s.window("tstMain").spec.frame;
  EXPECT_EQ(usual.border, ui::BorderStyle::FixedSingle);
  EXPECT_TRUE(usual.controlBox);
  EXPECT_FALSE(usual.minButton);
  EXPECT_FALSE(usual.maxButton);

  support::SessionOptions o = testKinds();
  o.kinds.add("tstFramed", kindOf<tstFramed>());
  o.startWindow = "tstFramed";
  support::Session framed(std::move(o));
  const platform::WindowFrame asked = framed.window("tstFramed").spec.frame;
  EXPECT_FALSE(asked.controlBox);
  EXPECT_TRUE(asked.minButton);
  EXPECT_TRUE(asked.maxButton);
  // Without a control box the close box does nothing.
  framed.close();
  // The same action on tstMain ends the run, so the window still being listed shows that the close
  // was ignored.
  EXPECT_EQ(framed.windows(), (Stack{"tstFramed"}));
}

// --- the run-time error ---

std::string boxText(support::Session& s) {
  // Finds the error box among the built windows by its name and returns its message, or an empty
  // string when no box is up.
  for (const forms::Form* f : s.runtime().builtWindows()) {
    if (f->description().name == forms::kErrorBoxName) {
      // Captions are kept in code page 1250, while the expected texts in this file are UTF-8.
      return ui::utf8FromCp1250(ui::findControl(f->description(), "Label1")->control->caption);
    }
  }
  return "";
}

TEST(RuntimeError, IsReportedInABoxOverEveryWindowAndEndsTheRunOnceClosed) {
  struct Case {
    const char* what;
    std::function<void(support::SessionOptions&)> setUp;
    Stack beneath;  // windows under the box
    const char* text;
  };
  // Both cases fail at the second click, when tstPage opens tstInner, so the same two windows lie
  // under the box. The number in the message tells a missing kind, 1, from a refused window, 3.
  const Case cases[] = {
      {"window kind missing",
       [](support::SessionOptions& o) { o.kinds.remove("tstInner"); },
       {"tstMain", "tstPage"},
       "Chyba za běhu č. 1: Okno „tstInner“ v programu není."},
      {"window system refuses the window",
       [](support::SessionOptions& o) {
         // Refusing by title hits tstInner alone; the windows opened before it and the error box
         // can still be created.
         o.beforeStart = [](auto& b) { b.failCreateTitled("Vnitřní"); };
       },
       {"tstMain", "tstPage"},
       "Chyba za běhu č. 3: Okno „tstInner“ nelze vytvořit: headless backend: window "
       "\"Vnitřní\" refused."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::SessionOptions o = testKinds();
    c.setUp(o);
    // Googletest allows one capture of standard error at a time, so each pass must fetch the text
    // before the next one starts.
    testing::internal::CaptureStderr();
    support::Session s(std::move(o));
    s.click("Command1");
    s.click("Command1");  // tstInner fails

    Stack shown = c.beneath;
    shown.push_back(std::string(forms::kErrorBoxName));
    EXPECT_EQ(s.windows(), shown);
    EXPECT_EQ(boxText(s), c.text);
    EXPECT_EQ(s.window(forms::kErrorBoxName).spec.title, "Chyba za běhu");
    EXPECT_EQ(s.focus(), "Command1");  // "OK"
    // Standard error gets the same text as the box, plus a line end.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.text) + "\n");

    // Nothing of the program runs any more: the windows beneath take no input.
    s.click("tstPage", "Command2");
    s.close("tstMain");
    EXPECT_EQ(s.windows(), shown);
    // The error stops the program's windows at once, but the run itself lasts until the box is
    // closed.
    EXPECT_FALSE(s.ended());

    s.pressEnter();
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus(), forms::kRuntimeErrorStatus);
    EXPECT_TRUE(s.backend().liveWindows().empty());
  }
}

TEST(RuntimeError, BoxEndsByItsButtonSpaceOrCloseBox) {
  const std::function<void(support::Session&)> ways[] = {
      [](support::Session& s) { s.click("Command1"); },
      [](support::Session& s) { s.pressSpace(); },
      [](support::Session& s) { s.close(); },
  };
  for (const auto& way : ways) {
    support::SessionOptions o = testKinds();
    // With tstPage gone, the first click already fails and the box stands over tstMain alone.
    o.kinds.remove("tstPage");
    testing::internal::CaptureStderr();
    support::Session s(std::move(o));
    s.click("Command1");
    ASSERT_EQ(s.top(), forms::kErrorBoxName);
    // Escape must leave the box up, so the end seen below is the work of the way being tried.
    s.pressEscape();
    EXPECT_EQ(s.top(), forms::kErrorBoxName);
    way(s);
    // Ends the capture and drops the text, which another test compares.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus(), forms::kRuntimeErrorStatus);
  }
}

TEST(RuntimeError, WithoutAnyWindowStandardErrorAloneCarriesIt) {
  support::SessionOptions o = testKinds();
  // The box is refused along with the start-up window, so the message has no window left to appear
  // in.
  o.beforeStart = [](auto& b) {
    b.failCreateTitled("Hlavní");
    b.failCreateTitled("Chyba za běhu");
  };
  testing::internal::CaptureStderr();
  support::Session s(std::move(o));
  // The run is over by the time the session has been constructed; no input is needed.
  EXPECT_TRUE(s.ended());
  EXPECT_EQ(s.exitStatus(), forms::kRuntimeErrorStatus);
  // The text is that of the first failure. The refusal of the box itself adds nothing to it.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Chyba za běhu č. 3: Okno „tstMain“ nelze vytvořit: headless backend: window "
            "\"Hlavní\" refused.\n");
  EXPECT_TRUE(s.backend().created().empty());
}

TEST(RuntimeError, StartUpWindowThatCannotBeMadeStillGetsTheBox) {
  support::SessionOptions o = testKinds();
  // Refuses only the next window, tstMain, so the box after it can be made and stands alone.
  o.beforeStart = [](auto& b) { b.failNextCreate(); };
  testing::internal::CaptureStderr();
  support::Session s(std::move(o));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.windows(), (Stack{std::string(forms::kErrorBoxName)}));
  s.pressEnter();
  EXPECT_EQ(s.exitStatus(), forms::kRuntimeErrorStatus);
}

TEST(RuntimeError, ShowWithAModalFlagOtherThanZeroOrOne) {
  // Works on a Runtime without a Session. The table, backend and scheme are declared before it and
  // so outlive it.
  forms::KindTable kinds;
  kinds.add("tstMain", kindOf<tstMain>());
  platform::headless::HeadlessBackend backend;
  const ui::Scheme scheme = ui::Scheme::classic();
  forms::Runtime rt(backend, support::context(scheme), kinds);
  // With no session in between, the error reaches the caller as an exception.
  EXPECT_THROW(rt.instance("tstMain").Show(2), forms::RuntimeError);
  // The flag is refused before any window is built.
  EXPECT_FALSE(rt.instance("tstMain").built());
}

// A window kind whose instance cannot be made.
class tstBroken final : public forms::Form {
 public:
  // Borrows the description of tstPage because it is entered in the table under that name.
  static const ui::FormDescription& describe() { return tstPage::describe(); }
  explicit tstBroken(forms::Runtime& rt) : Form(rt, describe()) {
    // Thrown after the base class is complete, so the maker in the table never returns an
    // instance. The last two characters do not exist in code page 1250.
    throw std::runtime_error("zlomeno 日本");
  }
};

TEST(RuntimeError, FailedInstanceIsReportedEvenWithTextOutsideTheCodePage) {
  support::SessionOptions o = testKinds();
  // Adding under a name already in the table replaces that kind.
  o.kinds.add("tstPage", kindOf<tstBroken>());
  testing::internal::CaptureStderr();
  support::Session s(std::move(o));
  s.click("Command1");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Chyba za běhu č. 2: Okno „tstPage“ nelze vytvořit: zlomeno 日本.\n");
  // The box text has gone through code page 1250, where each of the two characters becomes a
  // question mark; standard error above keeps them as UTF-8.
  EXPECT_EQ(boxText(s), "Chyba za běhu č. 2: Okno „tstPage“ nelze vytvořit: zlomeno ??.");
}

}  // namespace
