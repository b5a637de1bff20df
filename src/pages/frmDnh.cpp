/*
 * Shows a help page on doors that move up and down at once, with an oblique drawing of the
 * passage, a Czech text and a button that closes the window. The picture is a plain list of lines
 * with fixed coordinates; nothing is computed, so lines that share a corner have to be kept in
 * step by hand.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

class frmDnh final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  // Runs when the instance is first asked for, which builds no window yet; showing the form is a
  // separate step.
  explicit frmDnh(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDnh::describe() {
  using namespace ui::build;
  using ui::kRed;
  // The front outline is the back one moved by 64 right and 64 down: the passage corner (56, 128)
  // becomes (120, 192), the door corner (224, 128) becomes (288, 192). At the back the ceiling
  // part spans y 128 to 176 and the floor part 208 to 256, 48 each, in line with the text's rule
  // that both move by the same amount. The gap of 32 between them is as long as an arrow's shaft.
  // Earlier entries lie on top: Line26 passes x 272 at y 184, within Line45's shaft from 176 to
  // 208.
  static const ui::FormDescription d =
      form("frmDnh", "Dvojité nahoru / dolu", {223, 161, 579, 387},
           {
               button("Command1", {456, 344, 105, 25}, 1, "Zpět"),
               // The arrows come first so that they stay whole over every edge they cross.
               line("Line50", {264, 248}, {272, 240}),
               line("Line49", {272, 240}, {280, 248}),
               line("Line48", {280, 200}, {272, 208}),
               line("Line47", {264, 200}, {272, 208}),
               line("Line46", {272, 240}, {272, 272}),
               line("Line45", {272, 176}, {272, 208}),
               line("Line44", {232, 256}, {232, 208}, kRed),
               line("Line43", {240, 256}, {240, 208}, kRed),
               line("Line42", {320, 240}, {320, 192}, kRed),
               line("Line41", {296, 320}, {296, 272}, kRed),
               line("Line40", {304, 320}, {304, 272}, kRed),
               line("Line39", {320, 320}, {320, 272}, kRed),
               line("Line38", {312, 320}, {312, 272}, kRed),
               line("Line37", {256, 256}, {256, 208}, kRed),
               line("Line36", {248, 256}, {248, 208}, kRed),
               line("Line35", {256, 176}, {256, 128}, kRed),
               line("Line34", {248, 176}, {248, 128}, kRed),
               line("Line33", {240, 176}, {240, 128}, kRed),
               line("Line32", {232, 176}, {232, 128}, kRed),
               line("Line31", {296, 240}, {296, 192}, kRed),
               line("Line30", {304, 240}, {304, 192}, kRed),
               line("Line29", {312, 240}, {312, 192}, kRed),
               line("Line28", {224, 176}, {264, 176}),
               line("Line27", {288, 240}, {328, 240}),
               line("Line26", {264, 176}, {328, 240}, kRed),
               line("Line25", {224, 176}, {288, 240}, kRed),
               line("Line24", {224, 208}, {264, 208}),
               line("Line23", {288, 272}, {328, 272}),
               line("Line22", {328, 272}, {264, 208}, kRed),
               line("Line21", {288, 272}, {224, 208}, kRed),
               line("Line20", {264, 128}, {328, 192}, kRed),
               line("Line19", {224, 128}, {288, 192}, kRed),
               line("Line18", {496, 192}, {432, 128}),
               line("Line17", {432, 256}, {432, 128}),
               line("Line16", {120, 192}, {56, 128}),
               line("Line15", {56, 256}, {56, 128}),
               line("Line14", {56, 128}, {432, 128}),
               line("Line13", {120, 320}, {120, 192}),
               line("Line12", {496, 320}, {496, 192}),
               line("Line11", {120, 192}, {496, 192}),
               line("Line10", {328, 320}, {264, 256}, kRed),
               line("Line9", {264, 256}, {264, 128}, kRed),
               line("Line8", {288, 320}, {224, 256}, kRed),
               line("Line7", {224, 256}, {224, 128}, kRed),
               line("Line6", {288, 320}, {288, 192}, kRed),
               line("Line5", {328, 320}, {328, 192}, kRed),
               line("Line4", {496, 320}, {432, 256}),
               line("Line3", {56, 256}, {432, 256}),
               line("Line2", {120, 320}, {56, 256}),
               line("Line1", {120, 320}, {496, 320}),
               label("Label1", {8, 8, 553, 49}, 0,
                     "Do sektoru, kde mají být dveře, zadejte LOTAG 22, M - 0,167 a případně i S - "
                     "128,10. Pak zvedněte podlahu a snižte strop přesně do poloviny výšky "
                     "průchodu. Podlahu musíte zvednout o stejný kus, o jaký snížíte strop, jinak "
                     "se dveře neotevřou přesně."),
           });
  // Returning a reference is sound because d has static storage and outlives the call.
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDnh);
