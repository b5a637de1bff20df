/*
 * Shows a help page on making a hole that a shot opens in a wall, drawn once as a flat strip and
 * once obliquely, with Czech text and a button that closes the window. The constructor passes the
 * static description to the base class and then ties the button to its handler by name. Text and
 * drawing refer to each other through colour, so a sprite's label and its line have to be
 * recoloured together.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// A hole in a wall that appears when the wall is shot: its sector, its three
// sprites and the sector's LOTAG.
class frmDíra final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmDíra(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

// The í belongs to the name: the class, the string given to form() and the registration are spelt
// alike, while the file name has a plain i. A string typed with a separate combining accent would
// look the same but compare unequal.
const ui::FormDescription& frmDíra::describe() {
  using namespace ui::build;
  // The four long texts are stacked by their y values, not by list order: Label1 ends at 49 and
  // Label2 starts at 56, and so on down to Label4, which ends at 177, just above the drawing at
  // 184. A taller text therefore means moving what lies below it. In the oblique view one face of
  // the wall is the other shifted by 16 right and 16 down, as (112, 184) to (128, 200). The texts
  // give the three sprites the same first number, 0, and the second numbers 13, 0 and 40.
  static const ui::FormDescription d = form(
      "frmDíra", "Díra do zdi", {222, 161, 580, 387},
      {
          button("Command1", {456, 344, 105, 25}, 0, "Zpět"),
          // An arrow pointing up at the CRACK.
          line("Line26", {408, 304}, {424, 288}),
          line("Line25", {440, 304}, {424, 288}),
          line("Line24", {424, 288}, {424, 336}),
          // The three sprites in the strip, each marked in its label's colour.
          label("Label9", {440, 200, 41, 17}, 9, "SEENIE", {.fore = ui::kYellow, .back = {}}),
          line("Line23", {448, 232}, {472, 232}, ui::kYellow),
          label("Label8", {392, 200, 41, 17}, 8, "SPRITE", {.fore = ui::kBlue, .back = {}}),
          line("Line22", {400, 232}, {424, 232}, ui::kBlue),
          label("Label7", {368, 256, 41, 17}, 7, "CRACK", {.fore = ui::kGreen, .back = {}}),
          line("Line21", {424, 248}, {424, 272}, ui::kGreen),
          label("Label6", {8, 336, 193, 17}, 6, "Ještě důležitá věc LOTAG sektoru je 3."),
          // The wall as a strip, the sector in its middle between red sides.
          line("Line36", {544, 248}, {488, 248}),
          line("Line35", {544, 224}, {488, 224}),
          line("Line34", {488, 224}, {488, 248}),
          line("Line33", {376, 248}, {488, 248}, ui::kRed),
          line("Line32", {488, 224}, {376, 224}, ui::kRed),
          line("Line31", {376, 224}, {376, 248}),
          line("Line30", {312, 248}, {376, 248}),
          line("Line29", {312, 224}, {376, 224}),
          // The wall seen obliquely, the sector through its whole thickness.
          line("Line20", {280, 304}, {208, 304}),
          line("Line19", {128, 320}, {112, 304}),
          line("Line18", {112, 184}, {112, 304}),
          line("Line17", {112, 304}, {8, 304}),
          line("Line16", {208, 304}, {112, 304}, ui::kRed),
          line("Line15", {128, 320}, {224, 320}, ui::kRed),
          line("Line14", {224, 320}, {208, 304}),
          line("Line13", {208, 184}, {208, 304}),
          line("Line12", {224, 320}, {296, 320}),
          line("Line11", {128, 320}, {24, 320}),
          line("Line10", {224, 200}, {224, 320}),
          line("Line9", {128, 200}, {128, 320}),
          line("Line8", {280, 184}, {208, 184}),
          line("Line7", {224, 200}, {296, 200}),
          line("Line6", {112, 184}, {208, 184}, ui::kRed),
          line("Line5", {224, 200}, {208, 184}),
          line("Line4", {8, 184}, {112, 184}),
          line("Line3", {128, 200}, {112, 184}, ui::kBlack),
          line("Line2", {128, 200}, {224, 200}, ui::kRed),
          line("Line1", {24, 200}, {128, 200}),
          label("Label5", {8, 360, 241, 17}, 5, "POZOR - všechny pořadová čísla musí být stejná",
                {.fore = ui::kRed, .back = ui::kGrey}),
          label("Label4", {8, 128, 561, 49}, 4,
                "U SEENIE s 0,40 je první číslo opět pořadové. SEENIE nemusíte dávat vůbec: jen "
                "zařídí, aby po prostřelení zdi následoval jeden nebo více výbuchů, kolik chcete. "
                "Druhé číslo je čas, za který SEENIE po prostřelení zdi vybuchne. Bombu je ještě "
                "třeba co nejvíc zúžit klávesou 4 na numerické klávesnici."),
          label("Label3", {8, 80, 561, 41}, 3,
                "U CRACK s 0,0 je první číslo opět pořadové. V editoru dejte kurzor na zeď těsně "
                "pod díru; CRACK pak lze vytáhnout zhruba do poloviny výšky díry, protože by "
                "vypadalo hloupě, kdyby po výstřelu na prasklinu u země zůstala díra velká jako "
                "vrata. CRACK jde i zprůhlednit písmenem T."),
          label("Label2", {8, 56, 561, 17}, 2,
                "U S - 0,13 je první číslo pořadové, druhé zajistí, že hra ukáže celou zeď tam, "
                "kde jste v editoru udělali díru."),
          label("Label1", {8, 8, 561, 41}, 1,
                "Tam, kde má být díra, musíte nejdřív udělat ve zdi sektor. Doporučuji ho udělat "
                "jako na obrázku, ale není to nutné. Do tohoto sektoru (a pokud jsou dva, tak do "
                "obou) dejte: SPRITE S - 0,13; CRACK3 s 0,0, což je textura číslo 548 (takových "
                "textur je víc a můžete si vybrat kteroukoli); a SEENIE, což je bomba, s texturou "
                "1247 a hodnotou 0,40."),
      },
      ui::kBlack);
  // Later calls return the same const object that the first call built, so texts and coordinates
  // cannot vary while the program runs.
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDíra);
