/*
 * Keeps windows as records in memory and feeds the program events from a script. Painting goes
 * into a separate canvas per window, and present copies it into the record, where a test can look
 * at it. Destroyed windows keep their records, so an id is never reused and always leads to the
 * same slot. Calls that take an id go through live(), directly or by way of another method, except
 * the lookup window(), which returns null instead of throwing.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>

namespace platform::headless {

WindowId HeadlessBackend::createWindow(const WindowSpec& spec) {
  if (failNext_) {
    // Cleared before the throw, so just one creation fails; a refused title stays refused.
    failNext_ = false;
    throw Error("headless backend: window creation refused");
  }
  if (std::ranges::find(failTitles_, spec.title) != failTitles_.end()) {
    throw Error("headless backend: window \"" + spec.title + "\" refused");
  }
  // A positive width also matters to canvas(), which takes width 0 to mean not made yet.
  if (spec.width <= 0 || spec.height <= 0) throw Error("headless backend: empty window");
  HeadlessWindow w;
  // The id is the index plus one: the first window gets 1, and 0 stays free to mean none.
  w.id = static_cast<WindowId>(windows_.size() + 1);
  w.spec = spec;
  w.position = keepFrameOnScreen(spec.position, spec.width, spec.height, frame_, screen_);
  windows_.push_back(std::move(w));
  // A new window goes on top but does not become the active one; that takes activate or restack.
  stacking_.push_back(windows_.back().id);
  return windows_.back().id;
}

// The reference points into a vector, so the next createWindow may invalidate it.
HeadlessWindow& HeadlessBackend::live(WindowId id) {
  if (window(id) == nullptr) throw Error("headless backend: no window " + std::to_string(id));
  return windows_[id - 1];
}

const HeadlessWindow& HeadlessBackend::live(WindowId id) const {
  if (window(id) == nullptr) throw Error("headless backend: no window " + std::to_string(id));
  return windows_[id - 1];
}

void HeadlessBackend::destroyWindow(WindowId id) {
  live(id).destroyed = true;
  painting_.erase(id);
  if (active_ == id) active_ = 0;
  std::erase(stacking_, id);
  // Events still queued for it stay: a real window system delivers those too.
}

ui::Canvas& HeadlessBackend::canvas(WindowId id) {
  const WindowSpec& spec = live(id).spec;
  ui::Canvas& c = painting_[id];
  // Filled with a colour no window paints, standing for a framebuffer's
  // unset pixels, so that a pixel the run time leaves unpainted shows.
  if (c.width() == 0) c = ui::Canvas(spec.width, spec.height, 0x010203);
  return c;
}

void HeadlessBackend::present(WindowId id) {
  HeadlessWindow& w = live(id);
  // A copy, so later painting stays out of the record until the next present.
  w.canvas = canvas(id);
  ++w.presents;
}

void HeadlessBackend::activate(WindowId id) {
  // As on X: a window that is not on the screen can be neither raised nor
  // focused.
  if (live(id).minimized) return;
  raise(id);
  active_ = id;
}

void HeadlessBackend::restack(std::span<const WindowId> bottomFirst) {
  for (WindowId id : bottomFirst) {
    // Cleared first, because raise ignores a minimized window. With a stacking of 1, 2, 3,
    // restacking 3, 1 gives 2, 3, 1 and makes 1 active.
    live(id).minimized = false;
    raise(id);
  }
  if (!bottomFirst.empty()) active_ = bottomFirst.back();
}

void HeadlessBackend::raise(WindowId id) {
  if (live(id).minimized) return;
  std::erase(stacking_, id);
  stacking_.push_back(id);
}

void HeadlessBackend::minimize(WindowId id) {
  live(id).minimized = true;
  if (active_ == id) active_ = 0;
}

ui::Point HeadlessBackend::position(WindowId id) const {
  return live(id).position;
}

void HeadlessBackend::move(WindowId id, ui::Point position) {
  live(id).position = position;
}

Event HeadlessBackend::waitEvent() {
  while (events_.empty()) {
    if (!steps_.empty()) {
      // Taken off the queue before it runs, so a step that throws is not run again.
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
    } else if (idle_) {
      // The loop then looks at the queue again; a handler that neither pushes nor throws would
      // keep it spinning.
      idle_();
    } else {
      throw ScriptExhausted();
    }
  }
  Event e = events_.front();
  events_.pop_front();
  return e;
}

const HeadlessWindow* HeadlessBackend::window(WindowId id) const {
  if (id == 0 || id > windows_.size() || windows_[id - 1].destroyed) return nullptr;
  return &windows_[id - 1];
}

std::vector<WindowId> HeadlessBackend::liveWindows() const {
  std::vector<WindowId> ids;
  for (const HeadlessWindow& w : windows_) {
    if (!w.destroyed) ids.push_back(w.id);
  }
  return ids;
}

}  // namespace platform::headless
