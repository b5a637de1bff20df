/*
 * Defines the main window, whose menu commands each open one page. The topic tables drive both
 * sides: commandsOf turns them into menu items for the description, and the constructor binds a
 * Click handler under the same item names, so choosing "mnuOkna" shows "frmOkna". The registration
 * at the end lets the runtime create this window by name.
 */
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// A topic: its command in the menu tree and the page that command shows.
struct Topic {
  std::string_view item;
  std::string_view caption;
  std::string_view page;
};

// The topics of each submenu, in menu order.
constexpr Topic kBasics[] = {
    {"mnuZadávání", "&Zadávání hodnot", "frmZadávání"},
    {"mnuStěny", "&Stěny", "frmStěny"},
    {"mnuPodlahy", "&Podlahy", "frmPodlahy"},
    {"mnuVýtahy", "&Výtahy", "frmVýtahy"},
    {"mnuDveře", "&Dveře", "frmDveře"},
    {"mnuOkna", "&Okna", "frmOkna"},
    {"mnuZrcadla", "Z&rcadla", "frmZrcadla"},
    {"mnuSvětla", "Svět&la", "frmSvětla"},
    {"mnuVoda", "Vod&a", "frmVoda"},
    {"mnuTeleporty", "&Teleporty", "frmTeleporty"},
};
constexpr Topic kFurtherEffects[] = {
    {"mnuTočící", "&Točící se světlo", "frmTočs"},
    {"mnuDíra", "&Díra do zdi", "frmDíra"},
};
constexpr Topic kEditart[] = {
    {"mnuImport", "&Import", "frmImport"},
    {"mnuPostup", "&Postup", "frmPostup"},
    {"mnuOvládání", "&Ovládání", "frmOvládání"},
};
constexpr Topic kInfo[] = {
    {"mnuUpozornění", "&Upozornění", "frmUpozornění"},
    {"mnuAbout", "&About Tipy", "frmAbout"},
};
// The constructor binds handlers from this list alone: a table used in the menus but left out here
// would show commands that do nothing.
constexpr std::span<const Topic> kTopicMenus[] = {kBasics, kFurtherEffects, kEditart, kInfo};

std::vector<ui::ControlDescription> commandsOf(std::span<const Topic> topics) {
  std::vector<ui::ControlDescription> items;
  // The items get no children, which makes them commands: menu navigation chooses them instead of
  // opening a submenu.
  for (const Topic& t : topics) items.push_back(ui::build::menu(std::string(t.item), t.caption));
  return items;
}

// The main window: the picture, the topics in its menu tree, and "KONEC".
class frmMorvax final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmMorvax(forms::Runtime& rt) : Form(rt, describe()) {
    for (const std::span<const Topic> menu : kTopicMenus) {
      for (const Topic& t : menu) {
        // The captured view stays valid because it points at a string literal. The page is looked
        // up at click time, so its instance is created on first use; the handler returns once the
        // page is unloaded.
        onClick(std::string(t.item), [this, page = t.page] { instance(page).Show(forms::kModal); });
      }
    }
    onClick("Command1", [this] {
      // Must come before End, which throws, so nothing after it runs.
      forms::Unload(*this);
      End();
    });
  }
};

const ui::FormDescription& frmMorvax::describe() {
  using namespace ui::build;
  // Built once, on the first call; static storage is needed because Form keeps only a reference to
  // the description.
  static const ui::FormDescription d = [] {
    ui::FormDescription f = form("frmMorvax", "Návod k BUILDu MORVAX", {182, 134, 638, 479},
                                 {
                                     button("Command1", {552, 424, 73, 41}, 0, "KONEC"),
                                     image("Image1", {0, 0, 640, 480}, ui::PictureId::MainPicture),
                                 });
    f.menus = {
        menu("mnuMenu", "&Menu",
             {
                 menu("mnuBuild", "&Build",
                      {
                          menu("mnuZákladní", "&Základní věci", commandsOf(kBasics)),
                          menu("mnuDalší", "&Další efekty", commandsOf(kFurtherEffects)),
                      }),
                 menu("mnuEditart", "&Editart", commandsOf(kEditart)),
             }),
        menu("mnuInfo", "&Info", commandsOf(kInfo), 1),
    };
    return f;
  }();
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmMorvax);
