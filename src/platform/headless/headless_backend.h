#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "ui/canvas.h"

namespace platform::headless {

// A window as the in-memory window system keeps it.
struct HeadlessWindow {
  WindowId id = 0;
  WindowSpec spec;     // as asked for; the icons point into the program's pictures
  ui::Point position;  // where the canvas is now
  ui::Canvas canvas;   // last presented contents; empty until the first present
  int presents = 0;
  bool minimized = false;
  bool destroyed = false;
};

// Thrown by waitEvent when no event is queued, no step is left and no idle
// handler is set: the script has run out, so a test never hangs.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("headless backend: no event left to deliver") {}
};

// The screen of the in-memory window system unless a test asks for another.
inline constexpr ui::Rect kDefaultScreen{0, 0, 1024, 768};

// Windows in memory and scripted input, for tests and tools.
class HeadlessBackend final : public Backend {
 public:
  // Windows get `frame` around them, as from a window manager.
  explicit HeadlessBackend(ui::Rect screen = kDefaultScreen, FrameExtents frame = {})
      : screen_(screen), frame_(frame) {}

  ui::Rect screen() const override { return screen_; }
  WindowId createWindow(const WindowSpec& spec) override;
  void destroyWindow(WindowId id) override;
  ui::Canvas& canvas(WindowId id) override;
  void present(WindowId id) override;
  void activate(WindowId id) override;
  void restack(std::span<const WindowId> bottomFirst) override;
  ui::Point position(WindowId id) const override;
  Event waitEvent() override;

  // --- scripting ---

  void push(Event event) { events_.push_back(event); }
  // Runs when the queue is empty, in the order pushed; a step may inspect
  // windows and push events.
  void pushStep(std::function<void()> step) { steps_.push_back(std::move(step)); }
  // Runs when the queue is empty and no step is left; it must push an event
  // or throw. Without one, waitEvent throws ScriptExhausted.
  void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }

  // Failure injection: the next createWindow throws Error; or every
  // createWindow whose title (UTF-8) is `title`.
  void failNextCreate() { failNext_ = true; }
  void failCreateTitled(std::string title) { failTitles_.push_back(std::move(title)); }
  // The window system moves a window on its own (as a window manager may).
  void move(WindowId id, ui::Point position);
  // What a window manager may do on its own: raise a window to the top of
  // the stacking order (a minimized one stays minimized), or minimize one.
  void raise(WindowId id);
  void minimize(WindowId id);

  // --- what the window system holds ---

  // Every window ever created, destroyed ones included, in creation order.
  const std::vector<HeadlessWindow>& created() const { return windows_; }
  // A window that exists now; nullptr otherwise.
  const HeadlessWindow* window(WindowId id) const;
  std::vector<WindowId> liveWindows() const;
  WindowId active() const { return active_; }  // last activated window that still exists
  // Live windows from the bottom of the stacking order up.
  const std::vector<WindowId>& stacking() const { return stacking_; }

 private:
  HeadlessWindow& live(WindowId id);
  const HeadlessWindow& live(WindowId id) const;

  ui::Rect screen_;
  FrameExtents frame_;
  std::vector<HeadlessWindow> windows_;
  std::map<WindowId, ui::Canvas> painting_;  // what each window is painted into
  std::deque<Event> events_;
  std::deque<std::function<void()>> steps_;
  std::function<void()> idle_;
  bool failNext_ = false;
  std::vector<std::string> failTitles_;
  WindowId active_ = 0;
  std::vector<WindowId> stacking_;
};

}  // namespace platform::headless
