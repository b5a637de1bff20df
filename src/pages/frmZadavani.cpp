#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Entering tag values: the keys for a sector's and a sprite's LOTAG and HITAG,
// and the letters that other pages use to name the objects of sprite values.
class frmZadávání final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmZadávání(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmZadávání::describe() {
  using namespace ui::build;
  static const ui::FormDescription d = form(
      "frmZadávání", "Zadávání hodnot", {280, 165, 451, 382},
      {
          button("Command1", {328, 336, 105, 25}, 4, "Zpět"),
          frame("Frame2", {8, 72, 433, 65}, 2, "Zadávání SPRITE, M, A a jiných",
                {
                    label("Label2", {8, 24, 417, 33}, 3,
                          "Najeďte kurzorem na daný SPRITE, M apod. a pro jeho LOTAG zmáčkněte "
                          "ALT + T, pro HITAG zmáčkněte ALT + H."),
                }),
          frame("Frame1", {8, 8, 433, 57}, 0, "Zadávání LOTAG a HITAG",
                {
                    label("Label1", {8, 24, 417, 17}, 1,
                          " V daném sektoru pro zadání LOTAG zmáčknete T a pro zadání HITAG "
                          "zmáčknete H."),
                }),
          // The letter list, down the left column and then down the right one.
          label("Label12", {248, 312, 97, 17}, 14, "SPEED - GSPEED"),
          label("Label11", {248, 272, 81, 17}, 13, "R - RESPAWN"),
          label("Label10", {248, 232, 113, 17}, 12, "D - MASTERSWITCH"),
          label("Label9", {248, 192, 65, 17}, 11, "C - CYCLER"),
          label("Label8", {248, 152, 89, 17}, 10, "L+ - LOCATORS"),
          label("Label7", {8, 312, 105, 17}, 9, "M - MUSICANDSFX"),
          label("Label6", {8, 272, 129, 17}, 8, "L - ACTIVATORLOCKED"),
          label("Label5", {8, 232, 97, 17}, 7, "T - TOUCHPLATE"),
          label("Label4", {8, 192, 81, 17}, 6, "A - ACTIVATOR"),
          label("Label3", {8, 152, 113, 17}, 5, "S - SECTOREFECTOR"),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmZadávání);
