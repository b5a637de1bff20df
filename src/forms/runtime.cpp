#include "forms/runtime.h"

#include <algorithm>
#include <cstdio>

#include "forms/menu_navigation.h"
#include "ui/focus.h"
#include "ui/label.h"
#include "ui/menu.h"

namespace forms {

namespace {

using platform::Event;
using platform::Key;
using ui::ControlDescription;
using ui::FormDescription;

// Numbers of the run-time errors.
enum ErrorNumber : int {
  kNoSuchWindow = 1,
  kInstanceFailed = 2,
  kCannotShow = 3,
  kCannotUnload = 4,
  kInvalidArgument = 5,
  kWindowSystem = 6,
};

// Thrown by End and by the end of the desktop session; caught only at the
// top of Runtime::run, so nothing of the program runs after it. Not a
// std::exception, so no catch-all on the way can swallow it.
struct EndSignal {};

std::string quoted(std::string_view name) {
  return "„" + std::string(name) + "“";
}

// Windows-1250 for a message that may hold text from outside the program
// (the window system's own error texts): what the code page lacks becomes '?'.
std::string cp1250Lossy(std::string_view utf8) {
  try {
    return ui::cp1250(utf8);
  } catch (const std::invalid_argument&) {
  }
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    n = std::min(n, utf8.size() - i);
    try {
      out += ui::cp1250(utf8.substr(i, n));
    } catch (const std::invalid_argument&) {
      out += '?';
    }
    i += n;
  }
  return out;
}

class ErrorBox final : public Form {
 public:
  ErrorBox(Runtime& runtime, const FormDescription& description) : Form(runtime, description) {
    onClick("Command1", [this] { Unload(*this); });
  }
};

}  // namespace

struct Runtime::Impl {
  // A built window and what input has changed on it; its pixels are the
  // backend's.
  struct Built {
    Form* form = nullptr;
    platform::WindowId id = 0;
    ui::WindowState state;
    std::string captured;    // push button held down by the mouse
    bool altAlone = false;   // Alt is down and no other key came since
    bool spaceHeld = false;  // Space holds the focused button down
    bool stale = false;      // the canvas does not show the state yet
  };

  Impl(Runtime& self, platform::Backend& backend, const ui::PaintContext& paint,
       const KindTable& kinds)
      : self(self), backend(backend), paint(paint), kinds(kinds) {}

  Runtime& self;
  platform::Backend& backend;
  ui::PaintContext paint;
  KindTable kinds;
  ui::Utf8FromCp1250 toUtf8;  // for title bars
  std::map<std::string, std::unique_ptr<Form>, std::less<>> instances;
  std::vector<std::unique_ptr<Built>> stack;  // the built windows, bottom first
  std::unique_ptr<FormDescription> boxDescription;
  std::unique_ptr<Form> box;

  // --- the stack of windows ---

  Built* find(const Form& form) const {
    auto it = std::ranges::find_if(stack, [&](const auto& b) { return b->form == &form; });
    return it == stack.end() ? nullptr : it->get();
  }
  Built* find(platform::WindowId id) const {
    auto it = std::ranges::find_if(stack, [&](const auto& b) { return b->id == id; });
    return it == stack.end() ? nullptr : it->get();
  }

  Form& instance(std::string_view name) {
    if (auto it = instances.find(name); it != instances.end()) return *it->second;
    const WindowKind* kind = kinds.find(name);
    if (kind == nullptr || kind->make == nullptr) {
      throw RuntimeError(kNoSuchWindow, "Okno " + quoted(name) + " v programu není.");
    }
    std::unique_ptr<Form> made;
    try {
      made = kind->make(self);
    } catch (const RuntimeError&) {
      throw;
    } catch (const std::exception& e) {
      throw RuntimeError(kInstanceFailed,
                         "Okno " + quoted(name) + " nelze vytvořit: " + e.what() + ".");
    }
    return *instances.emplace(std::string(name), std::move(made)).first->second;
  }

  // Where the window is asked for; the backend keeps its frame on the
  // screen.
  ui::Point placement(const Form& form, ui::Size size) const {
    if (!stack.empty() && &form != box.get()) {
      // Pages keep their designed offset from the main window's client area.
      const Built& main = *stack.front();
      const FormDescription& md = main.form->description();
      const FormDescription& d = form.description();
      const ui::Point at = backend.position(main.id);
      return {at.x + d.client.left - md.client.left,
              at.y + ui::menuBarHeight(md) + d.client.top - md.client.top - ui::menuBarHeight(d)};
    }
    const ui::Rect screen = backend.screen();
    return {screen.left + (screen.width - size.width) / 2,
            screen.top + (screen.height - size.height) / 2};
  }

  void build(Form& form) {
    const FormDescription& d = form.description();
    auto b = std::make_unique<Built>();
    b->form = &form;
    b->state = ui::shownState(d);
    const ui::Size size = ui::windowCanvasSize(d);

    platform::WindowSpec spec;
    spec.title = toUtf8(d.caption);
    spec.width = size.width;
    spec.height = size.height;
    spec.position = placement(form, size);
    spec.modalFor = stack.empty() ? 0 : stack.back()->id;
    spec.icon = paint.pictures.picture(d.icon);
    spec.smallIcon = paint.pictures.smallIcon(d.icon);
    spec.frame = {d.borderStyle, d.controlBox, d.minButton, d.maxButton};
    try {
      b->id = backend.createWindow(spec);
    } catch (const platform::Error& e) {
      throw RuntimeError(kCannotShow,
                         "Okno " + quoted(d.name) + " nelze vytvořit: " + e.what() + ".");
    }
    // Painted while the window system puts the window on the screen.
    try {
      ui::paint(d, b->state, paint, backend.canvas(b->id));
      backend.present(b->id);
    } catch (const platform::Error& e) {
      try {
        backend.destroyWindow(b->id);
      } catch (const platform::Error&) {
      }
      throw RuntimeError(kCannotShow,
                         "Okno " + quoted(d.name) + " nelze zobrazit: " + e.what() + ".");
    }
    Built* beneath = stack.empty() ? nullptr : stack.back().get();
    stack.push_back(std::move(b));
    // It keeps its focus for when it gets the keyboard back.
    if (beneath != nullptr) release(*beneath);
    backend.activate(stack.back()->id);
  }

  void show(Form& form, std::int16_t modal) {
    if (modal != kModeless && modal != kModal) {
      throw RuntimeError(kInvalidArgument,
                         "Neplatný argument: Modal = " + std::to_string(modal) + ".");
    }
    if (find(form) == nullptr) build(form);
    if (modal == kModal) {
      while (find(form) != nullptr) dispatch(backend.waitEvent());
    }
  }

  void unload(Form& form) {
    auto it = std::ranges::find_if(stack, [&](const auto& b) { return b->form == &form; });
    if (it == stack.end()) return;
    try {
      backend.destroyWindow((*it)->id);
    } catch (const platform::Error& e) {
      throw RuntimeError(kCannotUnload, "Okno " + quoted(form.description().name) +
                                            " nelze zavřít: " + e.what() + ".");
    }
    const bool wasTop = it + 1 == stack.end();
    stack.erase(it);
    if (wasTop && !stack.empty()) {
      Built& top = *stack.back();
      ui::WindowState s = top.state;
      s.active = true;
      update(top, s);
      backend.activate(top.id);
    }
  }

  // Each window directly above the one beneath it, the top one in front
  // with the keyboard, none minimized.
  void restoreOrder() {
    std::vector<platform::WindowId> ids;
    for (const auto& b : stack) ids.push_back(b->id);
    backend.restack(ids);
  }

  void destroyAll() noexcept {
    while (!stack.empty()) {
      try {
        backend.destroyWindow(stack.back()->id);
      } catch (const platform::Error&) {
      }
      stack.pop_back();
    }
  }

  // --- painting ---

  void repaint(Built& w) {
    w.stale = false;
    ui::paint(w.form->description(), w.state, paint, backend.canvas(w.id));
    backend.present(w.id);
  }
  void update(Built& w, const ui::WindowState& next) {
    if (next == w.state && !w.stale) return;
    w.state = next;
    repaint(w);
  }

  // Lets go of whatever mouse and keyboard held on the window (a button
  // pushed in, open menus, a pending Alt or Space) as it loses the keyboard.
  void release(Built& w) {
    w.captured.clear();
    w.altAlone = false;
    w.spaceHeld = false;
    ui::WindowState s = w.state;
    s.pressed.clear();
    s.menu = {};
    s.active = false;
    update(w, s);
  }

  // --- input ---

  // Runs the Click handler of a control. The handler may show a modal window
  // or unload this one, so nothing of the window is touched afterwards.
  void click(Built& w, const std::string& control) {
    if (const auto* handler = w.form->clickHandler(control)) {
      const std::function<void()> run = *handler;
      run();
    }
  }

  void dispatch(const Event& e) {
    if (e.type == Event::Type::Quit) throw EndSignal{};
    Built* w = find(e.window);
    if (w == nullptr) return;  // a window destroyed meanwhile
    if (e.type == Event::Type::Exposed) {
      // The window system may have made the window's pixels anew.
      repaint(*w);
      return;
    }
    Built& top = *stack.back();
    if (e.type == Event::Type::FocusLost) {
      release(*w);
      return;
    }
    if (e.type == Event::Type::MouseDown || e.type == Event::Type::FocusGained) {
      // The window manager may have raised, lowered or minimized any of the
      // windows meanwhile: the stack comes back whole, the top one in front.
      restoreOrder();
    }
    // A modal window is open above it: it takes no input.
    if (w != &top) return;
    switch (e.type) {
      case Event::Type::Close:
        if (w->form->description().controlBox) unload(*w->form);
        return;
      case Event::Type::MouseDown:
      case Event::Type::MouseUp:
      case Event::Type::MouseMove:
        mouse(*w, e);
        return;
      case Event::Type::KeyDown:
        keyDown(*w, e);
        return;
      case Event::Type::KeyUp:
        keyUp(*w, e);
        return;
      case Event::Type::FocusGained: {
        ui::WindowState s = w->state;
        s.active = true;
        update(*w, s);
        return;
      }
      default:
        return;
    }
  }

  // The menus after a step of navigation. A chosen command's handler runs
  // with the menus closed, and they are painted with what the handler
  // changes: a page opening over the window repaints it once, after the page
  // is on the screen, as it takes the keyboard away.
  void apply(Built& w, const MenuStep& step) {
    if (step.chosen == nullptr) {
      ui::WindowState s = w.state;
      s.menu = step.next;
      update(w, s);
      return;
    }
    w.state.menu = step.next;
    w.stale = true;
    const Form& form = *w.form;
    click(w, step.chosen->name);
    if (Built* still = find(form); still != nullptr && still->stale) repaint(*still);
  }

  void mouse(Built& w, const Event& e) {
    const FormDescription& d = w.form->description();
    if (e.type == Event::Type::MouseDown) w.altAlone = false;
    // A button held down by the mouse keeps the mouse until it is let go.
    if (!d.menus.empty() && (w.state.menu.active() || w.captured.empty())) {
      const MenuStep step = menuMouse(d, w.state.menu, e, paint.font);
      if (step.taken) {
        apply(w, step);
        return;
      }
    }

    const int bar = ui::menuBarHeight(d);
    const ControlDescription* over =
        e.position.y >= bar ? ui::buttonAt(d, {e.position.x, e.position.y - bar}) : nullptr;
    ui::WindowState s = w.state;
    switch (e.type) {
      case Event::Type::MouseDown:
        if (e.button != 1 || over == nullptr) return;
        w.captured = over->name;
        s.pressed = over->name;
        s.focus = over->name;
        update(w, s);
        return;
      case Event::Type::MouseMove:
        if (w.captured.empty()) return;
        s.pressed = over != nullptr && over->name == w.captured ? w.captured : std::string();
        update(w, s);
        return;
      case Event::Type::MouseUp: {
        if (e.button != 1 || w.captured.empty()) return;
        const std::string name = std::move(w.captured);
        w.captured.clear();
        s.pressed.clear();
        update(w, s);
        if (over != nullptr && over->name == name) click(w, name);
        return;
      }
      default:
        return;
    }
  }

  void keyDown(Built& w, const Event& e) {
    // Holding Enter or Space presses once: the repeats would go on to press
    // whatever takes the focus next, down to "KONEC".
    if (e.repeat && (e.key == Key::Enter || e.key == Key::Space)) return;
    const FormDescription& d = w.form->description();
    if (e.key == Key::Alt) {
      w.altAlone = !d.menus.empty();
      return;
    }
    w.altAlone = false;
    if (!d.menus.empty()) {
      const MenuStep step = menuKey(d, w.state.menu, e);
      if (step.taken) {
        apply(w, step);
        return;
      }
    }

    ui::WindowState s = w.state;
    const auto focused = s.focus.empty() ? std::nullopt : ui::findControl(d, s.focus);
    const bool onButton = focused && focused->control->kind == ui::ControlKind::CommandButton;
    if (e.key == Key::Space) {
      // As with the mouse: pushed in while held, a Click when let go.
      if (!onButton) return;
      w.spaceHeld = true;
      s.pressed = s.focus;
      update(w, s);
      return;
    }
    if (w.spaceHeld) {  // another key lets the button out without a Click
      w.spaceHeld = false;
      s.pressed.clear();
    }
    switch (e.key) {
      case Key::Tab:
        s.focus = ui::nextFocus(d, s.focus, e.modifiers.shift);
        update(w, s);
        return;
      case Key::Enter:
        update(w, s);
        if (onButton) click(w, s.focus);
        return;
      default:
        update(w, s);
        return;  // Escape and every other key do nothing
    }
  }

  void keyUp(Built& w, const Event& e) {
    if (e.key == Key::Space && w.spaceHeld) {
      w.spaceHeld = false;
      ui::WindowState s = w.state;
      s.pressed.clear();
      update(w, s);
      click(w, s.focus);
      return;
    }
    if (e.key != Key::Alt || !w.altAlone) return;
    w.altAlone = false;
    ui::WindowState s = w.state;
    s.menu = toggledMenuBar(s.menu);
    update(w, s);
  }

  // --- the run-time error ---

  std::unique_ptr<FormDescription> errorBoxDescription(const std::string& message) const {
    constexpr int kMargin = 12;
    constexpr int kButtonWidth = 73;
    constexpr int kButtonHeight = 25;
    // A short message keeps the box wide enough for its caption; a long one
    // wraps rather than making the box as wide as the screen.
    constexpr int kMinTextWidth = 160;
    constexpr int kMaxTextWidth = 360;
    const std::string text = cp1250Lossy(message);
    const int textWidth = std::clamp(paint.font.width(text), kMinTextWidth, kMaxTextWidth);
    const int lines =
        std::max<int>(1, static_cast<int>(ui::layoutLabel(text, textWidth, paint.font).size()));
    const int textHeight = lines * paint.font.height();

    ui::ControlDescription label =
        ui::build::label("Label1", {kMargin, kMargin, textWidth, textHeight}, 1, "");
    label.caption = text;
    const int width = textWidth + 2 * kMargin;
    const int buttonTop = kMargin + textHeight + kMargin;
    auto d = std::make_unique<FormDescription>(ui::build::form(
        std::string(kErrorBoxName), "Chyba za běhu",
        {0, 0, width, buttonTop + kButtonHeight + kMargin},
        {ui::build::button("Command1",
                           {(width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight}, 0,
                           "OK"),
         std::move(label)}));
    return d;
  }

  // Shows the error in a modal box over every window until the box is
  // closed; standard error carries it too, and alone if no box can be made.
  void report(const RuntimeError& error) {
    const std::string message =
        "Chyba za běhu č. " + std::to_string(error.number()) + ": " + error.what();
    std::fprintf(stderr, "%s\n", message.c_str());
    try {
      boxDescription = errorBoxDescription(message);
      box = std::make_unique<ErrorBox>(self, *boxDescription);
      show(*box, kModal);
    } catch (const RuntimeError&) {
    } catch (const platform::Error&) {
    } catch (const EndSignal&) {
    }
  }
};

Runtime::Runtime(platform::Backend& backend, const ui::PaintContext& paint, const KindTable& kinds)
    : impl_(std::make_unique<Impl>(*this, backend, paint, kinds)) {}

Runtime::~Runtime() {
  impl_->destroyAll();
}

int Runtime::run(std::string_view startupWindow) {
  int status = 0;
  try {
    try {
      impl_->show(instance(startupWindow), kModeless);
      while (!impl_->stack.empty()) impl_->dispatch(impl_->backend.waitEvent());
    } catch (const platform::Error& e) {
      throw RuntimeError(kWindowSystem, std::string("Okenní systém selhal: ") + e.what() + ".");
    }
  } catch (const RuntimeError& e) {
    impl_->report(e);
    status = kRuntimeErrorStatus;
  } catch (const EndSignal&) {
  }
  impl_->destroyAll();
  return status;
}

Form& Runtime::instance(std::string_view windowName) {
  return impl_->instance(windowName);
}

std::vector<const Form*> Runtime::builtWindows() const {
  std::vector<const Form*> forms;
  for (const auto& b : impl_->stack) forms.push_back(b->form);
  return forms;
}

const ui::WindowState* Runtime::state(const Form& form) const {
  const Impl::Built* b = impl_->find(form);
  return b == nullptr ? nullptr : &b->state;
}

platform::WindowId Runtime::windowId(const Form& form) const {
  const Impl::Built* b = impl_->find(form);
  return b == nullptr ? 0 : b->id;
}

void Runtime::show(Form& form, std::int16_t modal) {
  impl_->show(form, modal);
}

void Runtime::unload(Form& form) {
  impl_->unload(form);
}

bool Runtime::isBuilt(const Form& form) const {
  return impl_->find(form) != nullptr;
}

void Runtime::end() {
  throw EndSignal{};
}

}  // namespace forms
