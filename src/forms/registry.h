#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

class Form;
class Runtime;

using FormFactory = std::unique_ptr<Form> (*)(Runtime&);

// The window kinds a run can create, by window name.
class KindTable {
 public:
  void add(std::string name, FormFactory factory) { kinds_[std::move(name)] = factory; }
  void remove(std::string_view name) {
    if (auto it = kinds_.find(name); it != kinds_.end()) kinds_.erase(it);
  }
  FormFactory find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second;
  }
  const std::map<std::string, FormFactory, std::less<>>& all() const { return kinds_; }

 private:
  std::map<std::string, FormFactory, std::less<>> kinds_;
};

// Every window kind linked into the program; each registers itself with
// FORMS_WINDOW_KIND at start-up, before main runs.
KindTable& builtInKinds();

struct KindRegistration {
  KindRegistration(const char* name, FormFactory factory) { builtInKinds().add(name, factory); }
};

}  // namespace forms

// Registers a window kind under its class name, which is its window's name.
#define FORMS_WINDOW_KIND(Class)                                                      \
  static const ::forms::KindRegistration Class##_kind_registration{                   \
      #Class, [](::forms::Runtime& rt) -> std::unique_ptr<::forms::Form> {           \
        return std::make_unique<Class>(rt);                                           \
      }}
