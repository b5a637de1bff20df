#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/description.h"

namespace forms {

class Form;
class Runtime;

struct WindowKind {
  std::unique_ptr<Form> (*make)(Runtime&) = nullptr;
  const ui::FormDescription& (*describe)() = nullptr;
};

// The window kinds a run can create, by window name.
class KindTable {
 public:
  void add(std::string name, WindowKind kind) { kinds_[std::move(name)] = kind; }
  void remove(std::string_view name) {
    if (auto it = kinds_.find(name); it != kinds_.end()) kinds_.erase(it);
  }
  const WindowKind* find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, WindowKind, std::less<>>& all() const { return kinds_; }

 private:
  std::map<std::string, WindowKind, std::less<>> kinds_;
};

// Every window kind linked into the program; each registers itself with
// FORMS_WINDOW_KIND during static initialisation, before main runs.
KindTable& builtInKinds();

struct KindRegistration {
  KindRegistration(const char* name, WindowKind kind) { builtInKinds().add(name, kind); }
};

}  // namespace forms

// Registers a window kind under its class name, which is its window's name.
// The class has a constructor taking the Runtime and a static describe().
// Laid out by hand: clang-format would put #Class at the start of its line.
// clang-format off
#define FORMS_WINDOW_KIND(Class)                                     \
  static const ::forms::KindRegistration Class##_kind_registration { \
    #Class, ::forms::WindowKind {                                    \
      [](::forms::Runtime& rt) -> std::unique_ptr<::forms::Form> {   \
        return std::make_unique<Class>(rt);                          \
      },                                                             \
      &Class::describe                                               \
    }                                                                \
  }
// clang-format on
