/*
 * Forwards a form's window operations to the runtime, which holds the stack of built windows; the
 * form itself keeps its Click handlers, found by control name when input arrives.
 */
#include "forms/form.h"

#include "forms/runtime.h"

namespace forms {

void Form::Show(std::int16_t Modal, Form* /*OwnerForm*/) {
  runtime_.show(*this, Modal);
}

bool Form::built() const {
  return runtime_.isBuilt(*this);
}

const std::function<void()>* Form::clickHandler(std::string_view control) const {
  auto it = clicks_.find(control);
  return it == clicks_.end() ? nullptr : &it->second;
}

void Form::onClick(std::string control, std::function<void()> handler) {
  // Binding the same control again replaces its earlier handler.
  clicks_[std::move(control)] = std::move(handler);
}

Form& Form::instance(std::string_view windowName) {
  return runtime_.instance(windowName);
}

void Form::End() {
  runtime_.end();
}

void Unload(Form& form) {
  form.runtime().unload(form);
}

}  // namespace forms
