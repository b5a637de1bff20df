/*
 * Shows a help page that draws the same window twice, as an oblique sketch on the left and as a
 * plan on the right, under a label with the instructions. All of it is one static description,
 * built on the first call to describe() and handed to the Form base by the constructor. The only
 * control with a handler is the button below the drawings, which unloads the window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Windows: an opening in a wall filled with glass, as a sketch beside a plan.
class frmOkna final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmOkna(forms::Runtime& rt) : Form(rt, describe()) {
    // The handler holds a bare pointer to this form, so it must not be run once the form is gone.
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

// In the sketch, depth is a shift of equal amounts right and down, 104 for the full rooms. The
// opening takes up only part of that: from the corner (104, 96) it starts 24 in, at (128, 120),
// and ends 80 in, at (184, 176). Its height is split the same way at both ends: at x = 128 the
// marks 120, 136, 216 and 264 give 16 of wall above, 80 of glass and 48 of wall below, and at x =
// 184 the marks 176, 192, 272 and 320 give the same.
const ui::FormDescription& frmOkna::describe() {
  using namespace ui::build;
  // The order of the entries matters where lines cross, since the ones listed earlier lie over the
  // later ones; the hatch would be covered if it came after the rooms. It keeps to the glass: the
  // upright at x = 136 is 8 in from the edge, so it runs from 144 to 224 instead of 136 to 216. In
  // the plan the glass is the pair of lines at x = 440 and 448, on the left room's side of the
  // wall, which agrees with the hatch on the left face in the sketch.
  static const ui::FormDescription d = form(
      "frmOkna", "Okna", {226, 160, 578, 389},
      {
          button("Command1", {240, 352, 121, 25}, 1, "Zpět"),
          // The plan: the glass wall drawn double, then the outline of both rooms.
          line("Line73", {448, 280}, {448, 160}, ui::kMagenta),
          line("Line72", {480, 280}, {480, 160}, ui::kRed),
          line("Line71", {440, 280}, {440, 160}, ui::kMagenta),
          line("Line70", {440, 160}, {480, 160}),
          line("Line69", {440, 280}, {480, 280}),
          line("Line68", {480, 96}, {480, 160}),
          line("Line67", {440, 96}, {440, 160}),
          line("Line66", {480, 280}, {480, 344}),
          line("Line65", {440, 280}, {440, 344}),
          line("Line64", {568, 96}, {568, 344}),
          line("Line63", {480, 344}, {568, 344}),
          line("Line62", {480, 96}, {568, 96}),
          line("Line61", {440, 344}, {360, 344}),
          line("Line60", {440, 96}, {360, 96}),
          line("Line59", {360, 96}, {360, 344}),
          // The oblique sketch: the glass hatch lies over everything else in it.
          line("Line58", {144, 152}, {144, 232}, ui::kMagenta),
          line("Line57", {168, 176}, {168, 256}, ui::kMagenta),
          line("Line56", {160, 168}, {160, 248}, ui::kMagenta),
          line("Line55", {152, 160}, {152, 240}, ui::kMagenta),
          line("Line54", {176, 184}, {176, 264}, ui::kMagenta),
          line("Line53", {136, 144}, {136, 224}, ui::kMagenta),
          line("Line52", {128, 200}, {184, 256}, ui::kMagenta),
          line("Line51", {128, 184}, {184, 240}, ui::kMagenta),
          line("Line50", {128, 168}, {184, 224}, ui::kMagenta),
          line("Line49", {128, 152}, {184, 208}, ui::kMagenta),
          // The two rooms and the opening through the wall between them.
          line("Line48", {248, 344}, {224, 320}),
          line("Line47", {336, 344}, {232, 240}),
          line("Line46", {168, 264}, {144, 240}),
          line("Line45", {144, 240}, {232, 240}),
          line("Line44", {232, 96}, {232, 240}),
          line("Line43", {144, 96}, {144, 240}),
          line("Line42", {248, 344}, {336, 344}),
          line("Line41", {336, 200}, {336, 344}),
          line("Line40", {248, 200}, {248, 344}),
          line("Line39", {336, 200}, {232, 96}),
          line("Line38", {144, 96}, {168, 120}),
          line("Line37", {232, 96}, {144, 96}),
          line("Line36", {336, 200}, {248, 200}),
          line("Line35", {224, 176}, {248, 200}),
          line("Line34", {128, 136}, {168, 136}),
          line("Line33", {128, 216}, {168, 216}),
          line("Line32", {184, 272}, {224, 272}),
          line("Line31", {184, 192}, {224, 192}),
          line("Line30", {168, 136}, {224, 192}, ui::kRed),
          line("Line29", {168, 216}, {224, 272}, ui::kRed),
          line("Line28", {168, 264}, {224, 320}, ui::kRed),
          line("Line27", {128, 264}, {168, 264}),
          line("Line26", {168, 120}, {168, 264}),
          line("Line25", {184, 320}, {224, 320}),
          line("Line24", {224, 320}, {224, 176}),
          line("Line23", {224, 176}, {168, 120}, ui::kRed),
          line("Line22", {128, 120}, {168, 120}),
          line("Line21", {184, 176}, {224, 176}),
          line("Line20", {128, 136}, {184, 192}, ui::kRed),
          line("Line19", {128, 216}, {184, 272}, ui::kRed),
          line("Line18", {128, 120}, {184, 176}, ui::kRed),
          line("Line17", {128, 264}, {184, 320}, ui::kRed),
          line("Line16", {184, 320}, {208, 344}),
          line("Line15", {184, 176}, {208, 200}),
          line("Line14", {128, 120}, {128, 264}),
          line("Line13", {184, 176}, {184, 320}),
          line("Line12", {112, 200}, {8, 96}),
          line("Line11", {8, 96}, {8, 240}),
          line("Line10", {112, 200}, {112, 344}),
          line("Line9", {8, 240}, {112, 344}),
          line("Line8", {8, 96}, {104, 96}),
          line("Line7", {112, 200}, {208, 200}),
          line("Line6", {8, 240}, {104, 240}),
          line("Line5", {208, 344}, {112, 344}),
          line("Line4", {104, 240}, {104, 96}),
          line("Line3", {208, 344}, {208, 200}),
          line("Line2", {104, 96}, {128, 120}),
          line("Line1", {104, 240}, {128, 264}),
          label("Label1", {8, 8, 561, 73}, 0,
                "Okna mohou být rozbitelná střelbou nebo nerozbitná a průhledná nebo neprůhledná. "
                "Nejdřív udělejte ve zdi otvor. Pak ve 3D režimu namiřte ukazatel myši pod otvor a "
                "stiskněte M. Tím vznikne zeď, kterou lze volně procházet. Potom najeďte kurzorem "
                "na tuto zeď a klávesou V jí dejte texturu skla 503. S kurzorem na skle stiskněte "
                "B, aby byla neprůchodná, a pak H, aby šla rozbít střelbou. Klávesou T můžete okno "
                "udělat více nebo méně průhledné. Ve 2D režimu je pak zeď okna fialová a dvojitá."),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmOkna);
