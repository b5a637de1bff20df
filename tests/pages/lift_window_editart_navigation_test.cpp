// The lift, window and art-editor pages: each opens from its menu item over the
// main window and closes back to it, by its one button or by its window.
#include <gtest/gtest.h>

#include "support/page_roads.h"

namespace {

const support::PageRoad kRoads[] = {
    {"Menu/Build/Základní věci/Výtahy", "frmVýtahy", "Výtahy"},
    {"Menu/Build/Základní věci/Okna", "frmOkna", "Okna"},
    {"Menu/Editart/Import", "frmImport", "Import"},
    {"Menu/Editart/Postup", "frmPostup", "Postup"},
    {"Menu/Editart/Ovládání", "frmOvládání", "Ovládání"},
};

TEST(LiftWindowEditartPages, EachOpensFromItsMenuClosesAndReopensTheSame) {
  for (const support::PageRoad& road : kRoads) support::expectRoundTrip(road);
}

}  // namespace
