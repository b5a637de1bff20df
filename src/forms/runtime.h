#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/registry.h"
#include "platform/backend.h"
#include "ui/paint.h"

namespace forms {

// A failed window operation. Nothing in the program catches it: the run
// time reports it in a message box and ends the program.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Window name of the run time's own message box for a run-time error.
inline constexpr std::string_view kErrorBoxName = "RuntimeErrorBox";

// Exit status of a run that ended in a run-time error.
inline constexpr int kRuntimeErrorStatus = 1;

// Builds windows from their descriptions, keeps the stack of modal windows,
// and turns window-system events into focus changes, menu navigation and
// Click calls.
class Runtime {
 public:
  Runtime(platform::Backend& backend, const ui::PaintContext& paint,
          const KindTable& kinds = builtInKinds());
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Creates the start-up window's instance, builds and shows it (not
  // modally) and dispatches events until no window is built or the program
  // ends. Returns the exit status: 0, or non-zero after a run-time error.
  int run(std::string_view startupWindow);

  // The single instance of a window kind, created on first use; creating it
  // builds no window. Throws RuntimeError for an unknown kind.
  Form& instance(std::string_view windowName);

  // What is on the screen, for tests and tools.
  // Built windows from the bottom (the start-up window) to the top.
  std::vector<const Form*> builtWindows() const;
  const ui::WindowState* state(const Form& form) const;  // nullptr: not built
  platform::WindowId windowId(const Form& form) const;   // 0: not built

  // What Form::Show, Unload and End come down to.
  void show(Form& form, std::int16_t modal);
  void unload(Form& form);
  bool isBuilt(const Form& form) const;
  [[noreturn]] void end();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace forms
