/*
 * Shows a help page with three numbered frames, one text in each, between an opening line and a
 * closing remark. The frames and their labels are nested in one static description that the
 * constructor passes to the Form base. The one handler unloads the window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Lights: three ways of making one, a frame for each.
class frmSvětla final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmSvětla(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmSvětla::describe() {
  using namespace ui::build;
  // The number after each rectangle follows the reading order, not the order of the entries:
  // Label1 has 0, Frame1 and its label 1 and 2, and so on to the button with 8. The frames are
  // listed from the bottom up but stand in order on the page, at y = 32, 120 and 184. That order
  // matters, because the second text says only what differs from the first. A taller frame pushes
  // the ones below it: Frame1 ends at 113, just 7 above Frame2.
  static const ui::FormDescription d = form(
      "frmSvětla", "Světla", {225, 161, 576, 388},
      {
          button("Command1", {448, 344, 105, 25}, 8, "Zpět"),
          frame("Frame3", {8, 184, 561, 73}, 5, "3 způsob",
                {
                    label("Label4", {8, 24, 545, 33}, 6,
                          "Dejte světlu texturu, třeba 701 nebo jakoukoli jinou, a do sektoru "
                          "světla vložte SPRITE \"S- 200,4\", kde 200 je rychlost a 4 je funkce "
                          "blikání. Toto světlo pak jen bliká. Rychlost můžete libovolně měnit."),
                }),
          frame("Frame2", {8, 120, 561, 57}, 3, "2 způsob",
                {
                    label("Label3", {8, 24, 545, 25}, 4,
                          "To samé s texturou 707 i SPRITE je S - 0,12. Tohle světlo nejde "
                          "rozstřelit."),
                }),
          frame("Frame1", {8, 32, 561, 81}, 1, "1 způsob",
                {
                    label("Label2", {8, 24, 545, 49}, 2,
                          "Nejprve udělejte červený sektor, tedy dva sektory na sobě. Pak dejte "
                          "stropu texturu 701 a do téhož sektoru vložte SPRITE \"S - 0,12\", kde "
                          "0 je pořadové číslo. Chcete-li místnost osvětlit, celou ji ztmavte, "
                          "ale SPRITE pod světlem neztmavujte. Když pak toto světlo rozstřelíte, "
                          "celá místnost opět potemní."),
                }),
          label("Label5", {8, 296, 401, 25}, 7,
                "Na každé světlo jde dát vypínač a blikání lze použít prakticky všude, nejen u "
                "světel."),
          label("Label1", {8, 8, 313, 17}, 0,
                "Se světlem jde dělat hodně věcí, vysvělím zde pouze 3 způsoby."),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmSvětla);
