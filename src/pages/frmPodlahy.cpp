#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Floors: shading and tilting.
class frmPodlahy final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmPodlahy(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmPodlahy::describe() {
  using namespace ui::build;
  // The runs of 7 and 13 blanks reach past the label's right edge, so each
  // pushes the word after it onto a new line: three lines in all.
  static const ui::FormDescription d =
      form("frmPodlahy", "Podlahy", {321, 322, 358, 114},
           {
               button("Command1", {232, 72, 105, 25}, 0, "Zpět"),
               label("Label1", {8, 8, 313, 57}, 1,
                     "Ani o podlahách není moc co povídat, snad jen to, že se dají"
                     "       "
                     "také stínovat a lze je též naklánět. To se provádí pomocí"
                     "             "
                     "tlačítek [ a ], toť vše."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmPodlahy);
