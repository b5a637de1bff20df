/*
 * Finds controls by name, orders those that take the focus and hit-tests push buttons, walking the
 * description tree and descending only into frames. A frame's children are placed relative to it,
 * so the name lookup adds each frame's origin on the way down, while hit testing subtracts it.
 * firstFocus and nextFocus build on focusOrder, which collects and sorts afresh on each call. The
 * pointers handed out lead into the FormDescription passed in, so they hold only while its control
 * lists stay alive and unchanged.
 */
#include "ui/focus.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ui {

namespace {

Rect boundsOf(const ControlDescription& c) {
  // A Line keeps its extent in p1 and p2, in either order, and both ends are inked, hence the + 1:
  // (10, 5) to (4, 5) gives left 4, top 5, width 7, height 1.
  if (c.kind != ControlKind::Line) return c.place;
  const int left = std::min(c.p1.x, c.p2.x), top = std::min(c.p1.y, c.p2.y);
  return {left, top, std::abs(c.p2.x - c.p1.x) + 1, std::abs(c.p2.y - c.p1.y) + 1};
}

std::optional<LocatedControl> find(const std::vector<ControlDescription>& controls,
                                   std::string_view name, Point offset) {
  for (const ControlDescription& c : controls) {
    // Depth first in stored order: with duplicate names the first one met wins, and a frame is
    // tested before its children.
    if (c.name == name) return LocatedControl{&c, boundsOf(c).translated(offset.x, offset.y)};
    if (c.kind == ControlKind::Frame) {
      if (auto inside = find(c.children, name, {offset.x + c.place.left, offset.y + c.place.top})) {
        return inside;
      }
    }
  }
  return std::nullopt;
}

void collectFocusable(const std::vector<ControlDescription>& controls,
                      std::vector<const ControlDescription*>& out) {
  for (const ControlDescription& c : controls) {
    if (c.takesFocus()) out.push_back(&c);
    if (c.kind == ControlKind::Frame) collectFocusable(c.children, out);
  }
}

// Windowed controls lie above graphical ones and never overlap one another,
// so the first windowed control under the point decides.
const ControlDescription* buttonIn(const std::vector<ControlDescription>& controls, Point p) {
  for (const ControlDescription& c : controls) {
    if (!c.isWindowed() || !c.place.contains(p)) continue;
    if (c.kind == ControlKind::CommandButton) return &c;
    if (c.kind == ControlKind::Frame)
      return buttonIn(c.children, {p.x - c.place.left, p.y - c.place.top});
    return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<LocatedControl> findControl(const FormDescription& form, std::string_view name) {
  return find(form.controls, name, {0, 0});
}

std::vector<const ControlDescription*> focusOrder(const FormDescription& form) {
  std::vector<const ControlDescription*> order;
  collectFocusable(form.controls, order);
  // Controls without a tabIndex go last; stability keeps those, and equal indices, in tree order.
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    return a->tabIndex.value_or(INT_MAX) < b->tabIndex.value_or(INT_MAX);
  });
  return order;
}

std::string firstFocus(const FormDescription& form) {
  const auto order = focusOrder(form);
  return order.empty() ? std::string() : order.front()->name;
}

std::string nextFocus(const FormDescription& form, std::string_view current, bool backwards) {
  const auto order = focusOrder(form);
  if (order.empty()) return {};
  const auto it = std::find_if(order.begin(), order.end(),
                               [&](const ControlDescription* c) { return c->name == current; });
  const int n = static_cast<int>(order.size());
  // A name outside the order, such as an empty one, enters at the near end.
  if (it == order.end()) return (backwards ? order.back() : order.front())->name;
  const int at = static_cast<int>(it - order.begin());
  // Adding n - 1 steps back without a negative operand for %: n = 3, at = 0 gives 2, the last
  // control.
  return order[(at + (backwards ? n - 1 : 1)) % n]->name;
}

const ControlDescription* buttonAt(const FormDescription& form, Point clientPoint) {
  return buttonIn(form.controls, clientPoint);
}

}  // namespace ui
