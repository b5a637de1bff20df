/*
 * Shows a menu window whose two frames hold two buttons each, every one opening another window
 * modally, while a fifth button unloads the menu itself. The control names in describe() tie the
 * layout to the click handlers set in the constructor.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// The doors topic: single and double doors, each opening up/down or sideways.
class frmDveře final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmDveře(forms::Runtime& rt) : Form(rt, describe()) {
    // The target is named by a string the compiler cannot check, so "frmJnd" has to match that
    // page's class name and description.
    onClick("Command1", [this] { instance("frmJnd").Show(forms::kModal); });
    onClick("Command2", [this] { instance("frmDostr").Show(forms::kModal); });
    onClick("Command3", [this] { instance("frmDnh").Show(forms::kModal); });
    onClick("Command4", [this] { instance("frmDd").Show(forms::kModal); });
    onClick("Command5", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDveře::describe() {
  using namespace ui::build;
  // Buttons in a frame are placed from the frame's corner: Command4 starts at 16, is 177 wide and
  // ends at 193, leaving 16 free inside the 209-wide Frame2.
  static const ui::FormDescription d =
      form("frmDveře", "Dveře", {280, 253, 456, 262},
           {
               button("Command5", {8, 216, 433, 33}, 6, "Zpět"),
               frame("Frame2", {232, 8, 209, 193}, 1, "Dvojité",
                     {
                         button("Command4", {16, 120, 177, 41}, 5, "do strany"),
                         button("Command3", {16, 40, 177, 41}, 4, "nahoru / dolu"),
                     }),
               frame("Frame1", {8, 8, 217, 193}, 0, "Jednoduché",
                     {
                         button("Command2", {16, 120, 185, 41}, 3, "do strany"),
                         button("Command1", {16, 40, 185, 41}, 2, "nahoru / dolu"),
                     }),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDveře);
