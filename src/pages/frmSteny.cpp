/*
 * Shows a short notice of two labels and a button that unloads the window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Walls: all there is to them is shading.
class frmStěny final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmStěny(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmStěny::describe() {
  using namespace ui::build;
  // The rows must not overlap: Label1 ends at 25, Label2 runs from 32 to 65 and the button starts
  // at 72. A longer text in Label2 therefore needs a taller label, a lower button and a taller
  // form.
  static const ui::FormDescription d =
      form("frmStěny", "Stěny", {318, 323, 361, 113},
           {
               button("Command1", {232, 72, 113, 25}, 2, "Zpět"),
               label("Label2", {8, 32, 345, 33}, 1,
                     "Stínuje se klávesami + a - nebo pomocí klávesy \" (uvozovky) a S. Pak stačí "
                     "napsat číslo, o kolik se stěna ztmaví."),
               label("Label1", {8, 8, 329, 17}, 0,
                     "Ke stěnám snad ani není co dodat, jen že se dají stínovat."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmStěny);
