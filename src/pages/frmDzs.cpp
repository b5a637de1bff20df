/*
 * Shows a help page made of one text label, two line drawings and a button that unloads the
 * window. The constructor hands the static description to the Form base first and then attaches
 * the click handler to the button by its name, Command1. The drawings are plain data: nothing here
 * computes or changes a coordinate at run time.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

class frmDzs final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  // describe() is static, so it can be called here before the Form base, and with it the object,
  // has been built.
  explicit frmDzs(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDzs::describe() {
  using namespace ui::build;
  using ui::kBlue;
  using ui::kRed;
  // Both drawings are symmetrical about x = 280, where the red divider between the two sectors
  // stands. In the upper one the door tips are at 272 and 288, so 16 apart; in the lower one all
  // four slanted edges meet at (280, 272), on the divider. The lower red strip runs from 128 to
  // 432, 152 to each side of the divider and 16 past the walls at 144 and 416. Moving one half
  // means mirroring the change in the other.
  static const ui::FormDescription d =
      form("frmDzs", "zasouvací", {224, 161, 576, 386},
           {
               button("Command1", {448, 344, 105, 25}, 0, "Zpět"),
               line("Line42", {288, 264}, {264, 264}, kBlue),
               line("Line41", {296, 280}, {272, 280}, kBlue),
               line("Line40", {296, 288}, {280, 272}),
               line("Line39", {296, 256}, {280, 272}),
               line("Line38", {264, 288}, {280, 272}),
               line("Line37", {280, 272}, {264, 256}),
               line("Line36", {416, 320}, {512, 320}),
               line("Line35", {144, 320}, {40, 320}),
               line("Line34", {416, 320}, {416, 288}),
               line("Line33", {144, 320}, {144, 288}),
               line("Line32", {128, 288}, {432, 288}, kRed),
               line("Line31", {280, 256}, {280, 288}, kRed),
               line("Line30", {128, 256}, {432, 256}, kRed),
               line("Line29", {416, 256}, {416, 224}),
               line("Line28", {416, 224}, {512, 224}),
               line("Line27", {144, 256}, {144, 224}),
               line("Line26", {40, 224}, {144, 224}),
               // The sectors' sloping sides lie over the door edges they start on.
               line("Line25", {280, 104}, {432, 112}, kRed),
               line("Line24", {280, 152}, {432, 144}, kRed),
               line("Line23", {416, 104}, {416, 80}),
               line("Line22", {416, 152}, {416, 176}),
               line("Line21", {416, 104}, {432, 112}),
               line("Line20", {416, 152}, {432, 144}),
               line("Line19", {304, 144}, {288, 128}),
               line("Line18", {288, 128}, {304, 112}),
               line("Line17", {128, 144}, {280, 152}, kRed),
               line("Line16", {128, 112}, {280, 104}, kRed),
               line("Line15", {280, 104}, {280, 152}, kRed),
               line("Line14", {416, 176}, {512, 176}),
               line("Line13", {416, 80}, {520, 80}),
               line("Line12", {304, 112}, {432, 112}),
               line("Line11", {304, 144}, {432, 144}),
               line("Line10", {40, 176}, {144, 176}),
               line("Line9", {144, 176}, {144, 152}),
               line("Line8", {128, 144}, {144, 152}),
               line("Line7", {256, 112}, {272, 128}),
               line("Line6", {256, 144}, {272, 128}),
               line("Line5", {128, 144}, {256, 144}),
               line("Line4", {256, 112}, {128, 112}),
               line("Line3", {128, 112}, {144, 104}),
               line("Line2", {144, 104}, {144, 80}),
               line("Line1", {40, 80}, {144, 80}),
               label("Label1", {8, 8, 553, 33}, 1,
                     "Postup je stejný jako u jednoduchých dveří, jenže místo toho, abyste červený "
                     "sektor natáhli až k protější zdi, připojíte k němu ještě druhé dveře. SPRITE "
                     "na dveřích musí mít stejné pořadové číslo."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDzs);
