/*
 * Offers a small menu: two buttons each open a page as a modal window on top of it, and a third
 * closes the menu.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Double sideways doors: turning or sliding.
class frmDd final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmDd(forms::Runtime& rt) : Form(rt, describe()) {
    // The target is found by name when the button is clicked, so a misspelt name still compiles
    // and ends the program with a RuntimeError only then.
    onClick("Command1", [this] { instance("frmDd90").Show(forms::kModal); });
    onClick("Command2", [this] { instance("frmDzs").Show(forms::kModal); });
    onClick("Command3", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDd::describe() {
  using namespace ui::build;
  static const ui::FormDescription d =
      form("frmDd", "do strany", {522, 300, 189, 163},
           {
               button("Command3", {80, 128, 97, 25}, 2, "Zpět"),
               button("Command2", {8, 72, 169, 41}, 1, "zasouvací"),
               button("Command1", {8, 8, 169, 41}, 0, "o 90°"),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDd);
