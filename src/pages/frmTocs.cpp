/*
 * Shows a help page with a ring of red sectors drawn in lines, a yellow value in each sector and
 * the instructions above. The ring is not computed: corners, spokes and values are written out one
 * by one in the static description, so they agree only as long as they are edited together. The
 * constructor passes that description to the Form base and attaches the handler of the single
 * button, which unloads the window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// A rotating light: a ring of sectors joined around the room, each with a CYCLER.
class frmTočs final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmTočs(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

// The values rise clockwise by 128 from the sector right of the top one: 0,0, then 0,128, and so
// on up to 0,1920 in the top sector. That is 16 sectors, and one step more, 2048, would be back at
// the start. Sectors facing each other differ by 1024, as 0,256 on the right and 0,1280 on the
// left do. A sector added to the ring would need a new step for all the values, not just one more
// label.
const ui::FormDescription& frmTočs::describe() {
  using namespace ui::build;
  // The empty back leaves the labels without a background colour of their own.
  constexpr LabelColours yellow{.fore = ui::kYellow, .back = {}};
  // The outline has 16 corners, but the octagon inside has only 8, so its sides are shared out to
  // give each sector one inner edge. The four slanted sides stay whole, and the four straight ones
  // are cut in three: the top side from 240 to 272 has spokes at 248 and 264, giving pieces of 8,
  // 16 and 8. That makes 4 + 12 = 16 edges. Each spoke must end exactly on an outline corner, or
  // the sectors drawn would not close. The kBlack after the list is given to the form, not to a
  // control.
  static const ui::FormDescription d = form(
      "frmTočs", "Točící se světlo", {222, 161, 580, 387},
      {
          button("Command1", {456, 344, 105, 25}, 0, "Zpět"),
          // One CYCLER value inside each sector, clear of the ring's lines.
          label("Label18", {160, 144, 33, 17}, 18, "0,1664", yellow),
          label("Label17", {136, 184, 41, 17}, 17, "0,1536", yellow),
          label("Label16", {128, 224, 33, 17}, 16, "0,1408", yellow),
          label("Label15", {136, 264, 33, 17}, 15, "0,1280", yellow),
          label("Label14", {160, 304, 33, 17}, 14, "0,1152", yellow),
          label("Label13", {192, 328, 41, 17}, 13, "0,1024", yellow),
          label("Label12", {288, 328, 33, 17}, 12, "0,768", yellow),
          label("Label11", {320, 304, 33, 17}, 11, "0,640", yellow),
          label("Label10", {344, 264, 33, 17}, 10, "0,512", yellow),
          label("Label9", {352, 224, 33, 17}, 9, "0,384", yellow),
          label("Label8", {344, 184, 33, 17}, 8, "0,256", yellow),
          label("Label7", {320, 144, 33, 17}, 7, "0,128", yellow),
          label("Label6", {192, 120, 41, 17}, 6, "0,1792", yellow),
          label("Label5", {288, 120, 33, 17}, 5, "0,0", yellow),
          label("Label4", {240, 344, 33, 17}, 4, "0,896", yellow),
          label("Label3", {240, 104, 33, 17}, 3, "0,1920", yellow),
          label("Label2", {8, 88, 49, 17}, 2, "CYCLER", yellow),
          // The ring: outer outline, inner octagon and the spokes between them.
          line("Line40", {368, 152}, {392, 208}, ui::kRed),
          line("Line39", {280, 96}, {336, 120}, ui::kRed),
          line("Line38", {176, 120}, {232, 96}, ui::kRed),
          line("Line37", {120, 208}, {144, 152}, ui::kRed),
          line("Line36", {368, 312}, {392, 256}, ui::kRed),
          line("Line35", {280, 368}, {336, 344}, ui::kRed),
          line("Line34", {176, 344}, {232, 368}, ui::kRed),
          line("Line33", {144, 312}, {120, 256}, ui::kRed),
          line("Line32", {368, 152}, {336, 120}, ui::kRed),
          line("Line31", {144, 152}, {176, 120}, ui::kRed),
          line("Line30", {336, 344}, {368, 312}, ui::kRed),
          line("Line29", {144, 312}, {176, 344}, ui::kRed),
          line("Line28", {232, 96}, {280, 96}, ui::kRed),
          line("Line27", {232, 368}, {280, 368}, ui::kRed),
          line("Line26", {392, 256}, {392, 208}, ui::kRed),
          line("Line22", {120, 256}, {120, 208}, ui::kRed),
          line("Line25", {272, 200}, {336, 120}, ui::kRed),
          line("Line24", {288, 216}, {368, 152}, ui::kRed),
          line("Line23", {224, 248}, {144, 312}, ui::kRed),
          line("Line21", {240, 264}, {176, 344}, ui::kRed),
          line("Line20", {336, 344}, {272, 264}, ui::kRed),
          line("Line19", {368, 312}, {288, 248}, ui::kRed),
          line("Line18", {176, 120}, {240, 200}, ui::kRed),
          line("Line17", {224, 216}, {144, 152}, ui::kRed),
          line("Line16", {120, 256}, {224, 240}, ui::kRed),
          line("Line15", {120, 208}, {224, 224}, ui::kRed),
          line("Line14", {288, 224}, {392, 208}, ui::kRed),
          line("Line13", {288, 240}, {392, 256}, ui::kRed),
          line("Line12", {280, 96}, {264, 200}, ui::kRed),
          line("Line11", {232, 96}, {248, 200}, ui::kRed),
          line("Line10", {264, 264}, {280, 368}, ui::kRed),
          line("Line9", {248, 264}, {232, 368}, ui::kRed),
          line("Line8", {288, 248}, {288, 216}, ui::kRed),
          line("Line7", {272, 200}, {288, 216}, ui::kRed),
          line("Line6", {272, 264}, {288, 248}, ui::kRed),
          line("Line5", {240, 200}, {272, 200}, ui::kRed),
          line("Line4", {240, 264}, {272, 264}, ui::kRed),
          line("Line3", {224, 216}, {240, 200}, ui::kRed),
          line("Line2", {240, 264}, {224, 248}, ui::kRed),
          line("Line1", {224, 216}, {224, 248}, ui::kRed),
          label("Label1", {8, 8, 561, 65}, 1,
                "Následuje postup, jak docílit efektu točícího se světla v tmavé nebo v jakékoli "
                "jiné místnosti. V místnosti, kde má světlo být, spojte řadu červených sektorů "
                "tak, jak je vidíte na obrázku. Sektory můžete libovolně roztáhnout, a tím "
                "změníte i tvar točícího se světla. Do každého sektoru dejte CYCLER a zadejte mu "
                "hodnoty, které jsou na obrázku; i tady má každý CYCLER v HITAG pořadové číslo. "
                "Potom už ztmavte jen místnost, CYCLERy ne; podle toho, jak CYCLER ztmavíte, se "
                "liší intenzita světla. A to je všechno."),
      },
      ui::kBlack);
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmTočs);
