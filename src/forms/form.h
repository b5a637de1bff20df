#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/description.h"

namespace forms {

class Runtime;

// The Modal argument of Show: the window is shown modally, or not.
inline constexpr std::int16_t kModeless = 0;
inline constexpr std::int16_t kModal = 1;

// Base of every window kind. One instance of each kind lives for the whole
// run; its window is built by Show and destroyed by Unload, any number of
// times.
class Form {
 public:
  Form(Runtime& runtime, const ui::FormDescription& description)
      : runtime_(runtime), description_(description) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const ui::FormDescription& description() const { return description_; }

  // Builds the window if it is not built and shows it. With kModal it
  // returns only once the window has been unloaded; meanwhile no window
  // beneath it takes input. No window passes an owner.
  void Show(std::int16_t Modal = kModeless, Form* OwnerForm = nullptr);

  bool built() const;
  Runtime& runtime() const { return runtime_; }

  // The Click handler bound to a control of this window, or nullptr.
  const std::function<void()>* clickHandler(std::string_view control) const;

 protected:
  // Binds the Click of a push button or of a menu item of this window.
  void onClick(std::string control, std::function<void()> handler);
  // The single instance of a window kind, created on first use.
  Form& instance(std::string_view windowName);
  // Ends the program at once.
  [[noreturn]] void End();

 private:
  Runtime& runtime_;
  const ui::FormDescription& description_;
  std::map<std::string, std::function<void()>, std::less<>> clicks_;
};

// Destroys the form's window and everything built for it; the instance stays.
void Unload(Form& form);

}  // namespace forms
