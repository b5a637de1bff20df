#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/description.h"
#include "ui/geometry.h"

// Focus order and hit testing, in client-area coordinates.
namespace ui {

struct LocatedControl {
  const ControlDescription* control = nullptr;
  Rect rect;  // in client-area coordinates of the window
};

// A control of the window, looked up by name through its frames.
std::optional<LocatedControl> findControl(const FormDescription& form, std::string_view name);

// The controls that take the focus, in focus order.
std::vector<const ControlDescription*> focusOrder(const FormDescription& form);
// Name of the first focus-taking control; empty when there is none.
std::string firstFocus(const FormDescription& form);
// The next (or previous) focus-taking control after `current`, wrapping.
std::string nextFocus(const FormDescription& form, std::string_view current, bool backwards);

// The push button at a point of the client area; nullptr when none.
const ControlDescription* buttonAt(const FormDescription& form, Point clientPoint);

}  // namespace ui
