#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/registry.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "ui/canvas.h"
#include "ui/geometry.h"
#include "ui/scheme.h"
#include "ui/window_state.h"

// Scripted sessions: the whole program running on the headless backend,
// driven step by step from a test.
//
//   support::Session s;                               // frmMorvax built and shown
//   s.menu("Menu/Build/Základní věci/Stěny");         // opens frmStěny modally
//   EXPECT_EQ(s.top(), "frmStěny");
//   EXPECT_EQ(s.focus(), "Command1");
//   EXPECT_EQ(s.clientPixel("frmStěny", 10, 10), support::kFacePixel);
//   s.click("Command1");                              // "Zpět": back to the main window
//   EXPECT_EQ(s.windows(), (std::vector<std::string>{"frmMorvax"}));
//   s.pressEnter();                                   // "KONEC"
//   EXPECT_TRUE(s.ended());
//   EXPECT_EQ(s.exitStatus(), 0);
//
// Every input call sends its events and returns once the program waits for
// input again (inside whatever modal Show is running) or has ended. Between
// calls the program is parked, so every query sees a settled screen.
// A page can also be the start-up window (SessionOptions::startWindow), to
// test a page and the pages it opens without going through the menus.
//
// Windows are named by their window name (`frmStěny`); the run-time error box
// is forms::kErrorBoxName. Controls are named as in their description.
// Input aimed at a window that is not built, or at a control it lacks, is a
// test failure (ADD_FAILURE) and sends nothing.
namespace support {

struct SessionOptions {
  std::string startWindow = "frmMorvax";
  // The window kinds of the run; a copy of forms::builtInKinds() by default,
  // so a test can add a stand-in page or remove a kind.
  forms::KindTable kinds = forms::builtInKinds();
  ui::Scheme scheme = ui::Scheme::classic();
  ui::Rect screen = platform::headless::kDefaultScreen;
  platform::FrameExtents frame;  // put around each window by the window system
  // Runs on the backend before the start-up window is built (failure
  // injection for the start-up window).
  std::function<void(platform::headless::HeadlessBackend&)> beforeStart;
};

class Session {
 public:
  Session();
  explicit Session(SessionOptions options);
  ~Session();  // ends a run that still goes on, destroying its windows
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // --- input ---

  // Chooses a menu command with the mouse, by captions without their '&'
  // separated by '/': "Menu/Build/Základní věci/Stěny". The menus belong to
  // the top window.
  void menu(std::string_view path);

  // Presses and releases a key on the top window (key down, key up).
  void pressKey(platform::Key key, platform::Modifiers modifiers = {});
  void pressTab() { pressKey(platform::Key::Tab); }
  void pressShiftTab() { pressKey(platform::Key::Tab, {.shift = true}); }
  void pressEnter() { pressKey(platform::Key::Enter); }
  void pressSpace() { pressKey(platform::Key::Space); }
  void pressEscape() { pressKey(platform::Key::Escape); }
  // A letter or digit on its own (Key::Character).
  void pressLetter(char letter);
  // Alt pressed and released on its own: activates the menu bar.
  void pressAlt();
  // Alt held while a letter is pressed: opens that top-level menu.
  void pressAlt(char letter);

  // Clicks (press and release with the left button) the centre of a control
  // of the top window, or of a given window (to check that windows beneath
  // the top one take no input).
  void click(std::string_view control);
  void click(std::string_view windowName, std::string_view control);
  // A press and release at a point in window coordinates (the menu bar, if
  // any, starts at y 0).
  void clickAt(std::string_view windowName, ui::Point windowPoint);
  // The close box (or the window menu's close command).
  void close();  // of the top window
  void close(std::string_view windowName);

  // Any events, sent to the window of `windowName` (the window field is
  // filled in), then waits as above.
  void send(std::string_view windowName, std::vector<platform::Event> events);

  // --- what is on the screen ---

  // Window names of the built windows, bottom (the start-up window) first.
  std::vector<std::string> windows() const;
  std::string top() const;  // empty once the run has ended
  bool isBuilt(std::string_view windowName) const;
  // The control with the focus on the top window, or on a given window.
  std::string focus() const;
  std::string focus(std::string_view windowName) const;
  ui::WindowState state(std::string_view windowName) const;

  // What the window last presented: its whole canvas (menu bar included), a
  // pixel of its client area (below any menu bar), 0x00RRGGBB.
  const ui::Canvas& canvas(std::string_view windowName) const;
  ui::Rgb clientPixel(std::string_view windowName, int x, int y) const;
  // The window as the window system has it: title (UTF-8), place, owner.
  const platform::headless::HeadlessWindow& window(std::string_view windowName) const;

  bool ended() const;
  int exitStatus() const;  // valid once ended()

  // For failure injection and for what the window system saw (every window
  // created so far, in order). Use it only between input calls.
  platform::headless::HeadlessBackend& backend();
  // The run itself, e.g. for the instance of a window kind. Between input
  // calls only.
  forms::Runtime& runtime();

 private:
  struct Shared;
  void resumeAndWait();
  platform::WindowId idOf(std::string_view windowName) const;

  std::unique_ptr<Shared> shared_;
};

// Runs `act` in a session of its own and checks that the program then ended
// as it normally does: status 0, every window destroyed, nothing on stderr.
void expectCleanEnd(SessionOptions options, const std::function<void(Session&)>& act);

}  // namespace support
