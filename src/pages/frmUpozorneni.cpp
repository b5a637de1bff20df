#include <string>

#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// What the guide covers and what it takes for granted, with a greeting.
class frmUpozornění final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmUpozornění(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmUpozornění::describe() {
  using namespace ui::build;
  // The 70 blanks are wider than the label: the signature gets a line of its own.
  static const std::string greeting =
      "Speciálně zdravím Čmeldu a také všechny LEVELMAKERy." + std::string(70, ' ') + "TRELKIN";
  static const ui::FormDescription d =
      form("frmUpozornění", "Upozornění", {301, 248, 387, 262},
           {
               button("Command1", {232, 192, 129, 41}, 3, "Zpět"),
               image("Image2", {24, 112, 200, 123}, ui::PictureId::WarningPicture),
               label("Label3", {232, 112, 129, 65}, 2, greeting),
               label("Label2", {88, 64, 273, 33}, 1,
                     "Předpokládám, že kdo to čte, už někdy aspoň zahlédl        "
                     "BUILD, byť jen jedním koutkem oka."),
               label("Label1", {88, 24, 265, 33}, 0,
                     "Není zde vysvětleno úplně vše, je to přehled takových   "
                     "opravdu základních věcí BUILDu."),
               image("Image1", {24, 24, 32, 32}, ui::PictureId::DiscIcon),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmUpozornění);
