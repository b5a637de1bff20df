/*
 * Shows a list of keys as a column of labels, with a button that unloads the window. The texts are
 * fixed in the static description, and no key named in them is handled here. The constructor ties
 * the button to its handler by the name Command1.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// The art editor's keys, one a line.
class frmOvládání final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmOvládání(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmOvládání::describe() {
  using namespace ui::build;
  // The rows are 24 apart, from y = 8 to 344. From Label8 down, the label's number gives its
  // place: Label13 is five rows below 104, at 224. The rows at 56 and 80 are made of several
  // labels so that the signs + and - can be red: Label6 goes with Label4 and Label7 with Label5,
  // and each pair must keep the same y. The signs start at 200, after Label3 ends at 193, and end
  // at 209, before the explanations at 216.
  static const ui::FormDescription d =
      form("frmOvládání", "Ovládání", {224, 161, 575, 386},
           {
               button("Command1", {448, 344, 105, 25}, 0, "Zpět"),
               label("Label18", {8, 344, 113, 17}, 18, "F12 - sejme obrazovku"),
               label("Label17", {8, 320, 297, 17}, 17,
                     "ALT U - vrátí původní stav obrázku, když jste se třeba spletli"),
               label("Label16", {8, 296, 57, 17}, 16, "R - rotace"),
               label("Label15", {8, 272, 265, 17}, 15,
                     "< > - mění světlost sektoru od kurzoru doleva a nahoru"),
               label("Label14", {8, 248, 145, 17}, 14, "| - ukáže koordináty kurzoru"),
               label("Label13", {8, 224, 169, 17}, 13, "\\ - hodí kurzor do středu obrázku"),
               label("Label12", {8, 200, 153, 17}, 12, "T - zapne kreslení rovných čar"),
               label("Label11", {8, 176, 129, 17}, 11, "O - optimalizace obrázku"),
               label("Label10", {8, 152, 129, 17}, 10, "N - pojmenování obrázku"),
               label("Label9", {8, 128, 201, 17}, 9, "SHIFT a šipky - změna barev na kreslení"),
               label("Label8", {8, 104, 153, 17}, 8, "A - nastavuje rychlost animace"),
               label("Label7", {200, 80, 9, 17}, 7, "-", {.fore = ui::kRed, .back = std::nullopt}),
               label("Label6", {200, 56, 9, 17}, 6, "+", {.fore = ui::kRed, .back = ui::kGrey}),
               label("Label5", {216, 80, 81, 17}, 5, "nastavuje režim"),
               label("Label4", {216, 56, 113, 17}, 4, "nastavuje počet framů"),
               label("Label3", {8, 56, 185, 17}, 3, "+ a - - změna animačních nastavení  :"),
               label("Label2", {8, 32, 169, 17}, 2, "S - změna velikosti na osách X a Y"),
               label("Label1", {8, 8, 153, 17}, 1, "G - přesun na obrázek číslo ...."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmOvládání);
