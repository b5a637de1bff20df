/*
 * Offers the menu for single doors, built like the one in frmDd: two buttons each open a page
 * modally and the third closes the menu.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Single sideways doors: turning or sliding.
class frmDostr final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmDostr(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { instance("frm90").Show(forms::kModal); });
    // The accent is part of the name that is looked up, so it has to match the registered spelling
    // exactly.
    onClick("Command2", [this] { instance("frmZasouvací").Show(forms::kModal); });
    onClick("Command3", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDostr::describe() {
  using namespace ui::build;
  static const ui::FormDescription d =
      form("frmDostr", "do strany", {297, 300, 193, 163},
           {
               button("Command3", {80, 128, 105, 25}, 2, "Zpět"),
               button("Command2", {8, 72, 177, 41}, 1, "zasouvací"),
               button("Command1", {8, 8, 177, 41}, 0, "o 90°"),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDostr);
