/*
 * Shows a help page with a plan of three rooms whose red sectors are paired by the markers written
 * in them. The description carries the markers as labels and the rooms as separate lines, so
 * nothing in the code links a marker to its sector except the coordinates. The constructor passes
 * the description on and attaches the button that unloads the window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Teleports: pairs of sectors joined by sprites of the same ordinal number.
class frmTeleporty final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmTeleporty(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmTeleporty::describe() {
  using namespace ui::build;
  using ui::kRed;
  // Made anew on each call but used only on the first, while the static description is being
  // built. The empty back means the markers name no background colour.
  const LabelColours blueText{.fore = ui::kBlue, .back = std::nullopt};
  // Each marker is 8 right of and 8 below its sector's corner: the sector at (104, 96) has its
  // label at (112, 104), and the one at (232, 232) has it at (240, 240). A sector that moves must
  // take its four lines and its label along. The number before the comma makes the pair: 0 joins
  // the upper left sector to the left one below, and 1 the upper right sector to the right one
  // below. Another pair would need a number not yet used.
  static const ui::FormDescription d =
      form("frmTeleporty", "Teleporty", {224, 161, 575, 386},
           {
               button("Command1", {448, 344, 105, 25}, 0, "Zpět"),
               label("Label5", {296, 240, 33, 17}, 5, "S - 1,7", blueText),
               label("Label4", {240, 240, 33, 17}, 4, "S - 0,7", blueText),
               label("Label3", {480, 104, 33, 17}, 3, "S - 1,7", blueText),
               label("Label2", {112, 104, 33, 17}, 2, "S - 0,7", blueText),
               // A plan: three rooms, a red sector in each upper room and two in the
               // bottom one; sectors with the same marker are joined.
               line("Line28", {280, 280}, {232, 280}, kRed),
               line("Line27", {232, 232}, {232, 280}, kRed),
               line("Line26", {280, 232}, {280, 280}, kRed),
               line("Line25", {232, 232}, {280, 232}, kRed),
               line("Line24", {472, 144}, {520, 144}, kRed),
               line("Line23", {104, 96}, {152, 96}, kRed),
               line("Line22", {104, 144}, {152, 144}, kRed),
               line("Line21", {472, 96}, {520, 96}, kRed),
               line("Line20", {288, 232}, {336, 232}, kRed),
               line("Line19", {288, 280}, {336, 280}, kRed),
               line("Line18", {520, 96}, {520, 144}, kRed),
               line("Line17", {336, 232}, {336, 280}, kRed),
               line("Line16", {104, 96}, {104, 144}, kRed),
               line("Line15", {472, 96}, {472, 144}, kRed),
               line("Line14", {288, 232}, {288, 280}, kRed),
               line("Line13", {152, 144}, {152, 96}, kRed),
               line("Line12", {216, 344}, {352, 344}),
               line("Line11", {352, 216}, {352, 344}),
               line("Line10", {216, 216}, {216, 344}),
               line("Line9", {216, 216}, {352, 216}),
               line("Line8", {536, 208}, {400, 208}),
               line("Line7", {400, 208}, {400, 80}),
               line("Line6", {536, 208}, {536, 80}),
               line("Line5", {400, 80}, {536, 80}),
               line("Line4", {32, 80}, {32, 208}),
               line("Line3", {32, 208}, {168, 208}),
               line("Line2", {168, 80}, {168, 208}),
               line("Line1", {32, 80}, {168, 80}),
               label("Label1", {8, 8, 553, 33}, 1,
                     "Teleporty se dělají stejně jako voda. Textury jim dejte, jaké chcete, ale "
                     "dávejte pozor na pořadová čísla. I tady si sami určíte, kde se objevíte. "
                     "Používá se tu jen SPRITE."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmTeleporty);
