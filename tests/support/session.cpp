/*
 * Runs the program in a thread of its own and passes control between it and the test, so that only
 * one of them runs at a time. Each input method turns its action into events, which send() queues
 * for one window; resumeAndWait() then lets the program go on until it asks for input again or
 * ends. The queries read the runtime and the backend directly, without the lock, and so rely on
 * the program being parked or finished. The constructor returns only after the first such stop,
 * and the destructor unwinds a run that is still going.
 */
#include "support/session.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "forms/runtime.h"
#include "support/paint_support.h"
#include "ui/description.h"
#include "ui/focus.h"
#include "ui/menu.h"
#include "ui/paint.h"

namespace support {

namespace {

using platform::Event;

// Unwinds the run when the session is destroyed before the program ended;
// nothing in the run time catches it.
struct Stopped {};

ui::Point centre(const ui::Rect& r) {
  return {r.left + r.width / 2, r.top + r.height / 2};
}

Event mouse(Event::Type type, ui::Point at) {
  Event e;
  e.type = type;
  e.position = at;
  e.button = 1;
  return e;
}

Event key(Event::Type type, platform::Key k, platform::Modifiers mods, char character = 0) {
  Event e;
  e.type = type;
  e.key = k;
  e.modifiers = mods;
  e.character = character;
  return e;
}

}  // namespace

// The run goes on in a thread of its own, but only one side runs at a time:
// the test while the program is parked in the backend's idle handler, the
// program while the test waits for it to park again or to end.
struct Session::Shared {
  // The other members are built from `options`, not from `o`, which has been moved from by then.
  // This relies on `options` being declared first; the paint context also refers to the scheme
  // kept there.
  explicit Shared(SessionOptions o)
      : options(std::move(o)),
        paint(context(options.scheme)),
        backend(options.screen, options.frame) {}

  SessionOptions options;
  ui::PaintContext paint;
  platform::headless::HeadlessBackend backend;
  std::unique_ptr<forms::Runtime> runtime;

  // Guards the flags, the status and the failure below, which both threads touch.
  std::mutex mutex;
  std::condition_variable changed;
  // Set by the program's thread in the idle handler, cleared by the test to let it go on.
  bool parked = false;
  bool finished = false;
  bool stopping = false;
  int status = 0;
  // The exception that ended the run, if one did, kept to be thrown again on the test's thread.
  std::exception_ptr failure;
  std::thread thread;

  // The caller must hold the lock. The condition is tested before sleeping, so a program that
  // parked or ended earlier is not missed, and a spurious wake-up does no harm.
  void waitForProgram(std::unique_lock<std::mutex>& lock) {
    changed.wait(lock, [&] { return parked || finished; });
  }
};

Session::Session() : Session(SessionOptions{}) {}

Session::Session(SessionOptions options) : shared_(std::make_unique<Shared>(std::move(options))) {
  Shared& s = *shared_;
  // Runs on the program's thread whenever the backend has no more events, so the whole call stack,
  // modal loops included, stays in place while the test looks around.
  s.backend.setIdleHandler([&s] {
    std::unique_lock lock(s.mutex);
    s.parked = true;
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return !s.parked || s.stopping; });
    // Thrown from inside the event loop, this leaves every nested modal loop on its way to the
    // catch in the thread function below.
    if (s.stopping) throw Stopped{};
  });
  // Still on the test's thread: the program's thread does not exist yet, so the hook needs no
  // lock.
  if (s.options.beforeStart) s.options.beforeStart(s.backend);
  s.runtime = std::make_unique<forms::Runtime>(s.backend, s.paint, s.options.kinds);
  s.thread = std::thread([&s] {
    int status = 0;
    std::exception_ptr failure;
    try {
      status = s.runtime->run(s.options.startWindow);
    } catch (const Stopped&) {
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(s.mutex);
    s.status = status;
    s.failure = failure;
    s.finished = true;
    // A run unwound by Stopped left the idle handler with the flag still set.
    s.parked = false;
    s.changed.notify_all();
  });
  std::unique_lock lock(s.mutex);
  s.waitForProgram(lock);
  // Only a failure before the first stop gets here. A constructor that throws has no destructor
  // run for its object, so the thread must be joined now: destroying a joinable std::thread
  // terminates the process.
  if (s.failure) {
    lock.unlock();
    s.thread.join();
    std::rethrow_exception(s.failure);
  }
}

Session::~Session() {
  Shared& s = *shared_;
  if (!s.thread.joinable()) return;
  {
    std::lock_guard lock(s.mutex);
    // A parked program wakes and throws Stopped. One that has already finished ignores the flag,
    // and the join returns at once.
    s.stopping = true;
    s.changed.notify_all();
  }
  s.thread.join();
}

void Session::resumeAndWait() {
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (!s.finished) {
    // Cleared before the wait, which would otherwise see the old park and return before the
    // program had done anything.
    s.parked = false;
    s.changed.notify_all();
    s.waitForProgram(lock);
  }
  if (s.failure) {
    // Taken out as it is thrown, so the test gets a failure of the run once and later calls do not
    // repeat it.
    std::exception_ptr failure = std::exchange(s.failure, nullptr);
    std::rethrow_exception(failure);
  }
}

platform::WindowId Session::idOf(std::string_view windowName) const {
  const forms::Runtime& rt = *shared_->runtime;
  for (const forms::Form* f : rt.builtWindows()) {
    if (f->description().name == windowName) return rt.windowId(*f);
  }
  // 0 stands for "not built"; send() and isBuilt() rely on it.
  return 0;
}

void Session::send(std::string_view windowName, std::vector<Event> events) {
  const platform::WindowId id = idOf(windowName);
  if (id == 0) {
    ADD_FAILURE() << "no built window " << windowName;
    return;
  }
  // The whole batch is queued before the program wakes, and it keeps the id found above even if an
  // early event closes the window.
  for (Event& e : events) {
    e.window = id;
    shared_->backend.push(e);
  }
  resumeAndWait();
}

void Session::menu(std::string_view path) {
  const std::string window = top();
  const forms::Runtime& rt = *shared_->runtime;
  const forms::Form* form = nullptr;
  for (const forms::Form* f : rt.builtWindows()) {
    if (f->description().name == window) form = f;
  }
  if (form == nullptr) {
    ADD_FAILURE() << "no window is built";
    return;
  }
  // A click on a top-level menu that is already open would close it, so open menus are left first.
  // The limit keeps a menu that will not close from hanging the test.
  for (int i = 0; i < 8 && rt.state(*form)->menu.active(); ++i) pressEscape();

  std::vector<int> indices;
  try {
    indices = ui::menuPath(form->description(), path);
  } catch (const std::invalid_argument& e) {
    ADD_FAILURE() << e.what() << " in " << window << " (path " << path << ")";
    return;
  }
  const std::vector<ui::ControlDescription>* items = &form->description().menus;
  // One click per level, with the layout worked out anew from the state the last click left. For
  // "Info/Upozornění", level 0 clicks "Info" in the bar and level 1 finds the command in
  // panels[0], which that click opened.
  for (std::size_t level = 0; level < indices.size(); ++level) {
    const ui::ControlDescription* item = &(*items)[indices[level]];
    items = &item->children;
    const ui::WindowState* st = rt.state(*form);
    if (st == nullptr) {
      ADD_FAILURE() << window << " went away before menu item " << item->name;
      return;
    }
    const ui::MenuLayout layout = ui::layoutMenus(form->description(), st->menu, dialogFont());
    const std::vector<ui::MenuItemBox>* boxes = nullptr;
    if (level == 0) {
      boxes = &layout.bar;
    } else if (layout.panels.size() >= level) {
      boxes = &layout.panels[level - 1].items;
    }
    const ui::MenuItemBox* box = nullptr;
    if (boxes != nullptr) {
      for (const ui::MenuItemBox& b : *boxes) {
        // Compares addresses: both pointers lead into the same form description, so equal captions
        // cannot be mixed up.
        if (b.item == item) box = &b;
      }
    }
    if (box == nullptr) {
      ADD_FAILURE() << "menu item " << item->name << " is not open in " << window << " (path "
                    << path << ")";
      return;
    }
    const ui::Point at = centre(box->rect);
    send(window, {mouse(Event::Type::MouseDown, at), mouse(Event::Type::MouseUp, at)});
  }
}

void Session::pressKey(platform::Key k, platform::Modifiers modifiers) {
  send(top(), {key(Event::Type::KeyDown, k, modifiers), key(Event::Type::KeyUp, k, modifiers)});
}

void Session::pressLetter(char letter) {
  // The cast matters because std::tolower is undefined for a negative char.
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  send(top(), {key(Event::Type::KeyDown, platform::Key::Character, {}, c),
               key(Event::Type::KeyUp, platform::Key::Character, {}, c)});
}

// The modifier is set on the way down and already gone on the way up.
void Session::pressAlt() {
  send(top(), {key(Event::Type::KeyDown, platform::Key::Alt, {.alt = true}),
               key(Event::Type::KeyUp, platform::Key::Alt, {})});
}

// Alt goes down first and up last, with the letter in between, so this does not count as Alt
// pressed on its own.
void Session::pressAlt(char letter) {
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  send(top(), {key(Event::Type::KeyDown, platform::Key::Alt, {.alt = true}),
               key(Event::Type::KeyDown, platform::Key::Character, {.alt = true}, c),
               key(Event::Type::KeyUp, platform::Key::Character, {.alt = true}, c),
               key(Event::Type::KeyUp, platform::Key::Alt, {})});
}

void Session::click(std::string_view control) {
  click(top(), control);
}

void Session::click(std::string_view windowName, std::string_view control) {
  const forms::Runtime& rt = *shared_->runtime;
  for (const forms::Form* f : rt.builtWindows()) {
    if (f->description().name != windowName) continue;
    const auto located = ui::findControl(f->description(), control);
    if (!located) {
      ADD_FAILURE() << windowName << " has no control " << control;
      return;
    }
    const ui::Point c = centre(located->rect);
    // The control's place is relative to the client area, while events count from the top of the
    // menu bar.
    clickAt(windowName, {c.x, c.y + ui::menuBarHeight(f->description())});
    return;
  }
  ADD_FAILURE() << "no built window " << windowName;
}

void Session::clickAt(std::string_view windowName, ui::Point at) {
  send(windowName, {mouse(Event::Type::MouseDown, at), mouse(Event::Type::MouseUp, at)});
}

void Session::close() {
  close(top());
}

void Session::close(std::string_view windowName) {
  Event e;
  e.type = Event::Type::Close;
  send(windowName, {e});
}

std::vector<std::string> Session::windows() const {
  std::vector<std::string> names;
  for (const forms::Form* f : shared_->runtime->builtWindows()) {
    names.push_back(f->description().name);
  }
  return names;
}

std::string Session::top() const {
  const auto built = shared_->runtime->builtWindows();
  return built.empty() ? std::string() : built.back()->description().name;
}

bool Session::isBuilt(std::string_view windowName) const {
  return idOf(windowName) != 0;
}

std::string Session::focus() const {
  return focus(top());
}

std::string Session::focus(std::string_view windowName) const {
  return state(windowName).focus;
}

ui::WindowState Session::state(std::string_view windowName) const {
  const forms::Runtime& rt = *shared_->runtime;
  for (const forms::Form* f : rt.builtWindows()) {
    if (f->description().name == windowName) return *rt.state(*f);
  }
  ADD_FAILURE() << "no built window " << windowName;
  return {};
}

const platform::headless::HeadlessWindow& Session::window(std::string_view windowName) const {
  const platform::headless::HeadlessWindow* w = shared_->backend.window(idOf(windowName));
  // There is no window to refer to, so this throws, where state() can report a failure and return
  // an empty value.
  if (w == nullptr) throw std::invalid_argument("no built window " + std::string(windowName));
  return *w;
}

const ui::Canvas& Session::canvas(std::string_view windowName) const {
  return window(windowName).canvas;
}

ui::Rgb Session::clientPixel(std::string_view windowName, int x, int y) const {
  const forms::Runtime& rt = *shared_->runtime;
  // Stays 0 for a window that is not built, but then canvas() throws before it is used.
  int bar = 0;
  for (const forms::Form* f : rt.builtWindows()) {
    if (f->description().name == windowName) bar = ui::menuBarHeight(f->description());
  }
  const ui::Canvas& c = canvas(windowName);
  // A negative y is refused on its own, as adding the bar could turn it into a row of the menu
  // bar.
  if (x < 0 || y < 0 || x >= c.width() || y + bar >= c.height()) {
    throw std::out_of_range("pixel outside the client area of " + std::string(windowName));
  }
  return c.at(x, y + bar);
}

bool Session::ended() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->finished;
}

int Session::exitStatus() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->status;
}

platform::headless::HeadlessBackend& Session::backend() {
  return shared_->backend;
}

forms::Runtime& Session::runtime() {
  return *shared_->runtime;
}

void expectCleanEnd(SessionOptions options, const std::function<void(Session&)>& act) {
  testing::internal::CaptureStderr();
  {
    // The inner block destroys the session before stderr is read, so that messages from the
    // teardown count too.
    Session s(std::move(options));
    act(s);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus(), 0);
    EXPECT_TRUE(s.backend().liveWindows().empty());
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace support
