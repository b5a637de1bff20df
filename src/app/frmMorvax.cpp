#include <array>
#include <string_view>

#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Each topic command of the menu tree and the page it opens.
struct Topic {
  std::string_view item;
  std::string_view page;
};
constexpr std::array<Topic, 17> kTopics{{
    {"mnuZadávání", "frmZadávání"},
    {"mnuStěny", "frmStěny"},
    {"mnuPodlahy", "frmPodlahy"},
    {"mnuVýtahy", "frmVýtahy"},
    {"mnuDveře", "frmDveře"},
    {"mnuOkna", "frmOkna"},
    {"mnuZrcadla", "frmZrcadla"},
    {"mnuSvětla", "frmSvětla"},
    {"mnuVoda", "frmVoda"},
    {"mnuTeleporty", "frmTeleporty"},
    {"mnuTočící", "frmTočs"},
    {"mnuDíra", "frmDíra"},
    {"mnuImport", "frmImport"},
    {"mnuPostup", "frmPostup"},
    {"mnuOvládání", "frmOvládání"},
    {"mnuUpozornění", "frmUpozornění"},
    {"mnuAbout", "frmAbout"},
}};

// The main window: the picture, the topics in its menu tree, and "KONEC".
class frmMorvax final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmMorvax(forms::Runtime& rt) : Form(rt, describe()) {
    for (const Topic& t : kTopics) {
      onClick(std::string(t.item), [this, page = t.page] { instance(page).Show(forms::kModal); });
    }
    onClick("Command1", [this] {
      forms::Unload(*this);
      End();
    });
  }
};

const ui::FormDescription& frmMorvax::describe() {
  using namespace ui::build;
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
                          menu("mnuZákladní", "&Základní věci",
                               {
                                   menu("mnuZadávání", "&Zadávání hodnot"),
                                   menu("mnuStěny", "&Stěny"),
                                   menu("mnuPodlahy", "&Podlahy"),
                                   menu("mnuVýtahy", "&Výtahy"),
                                   menu("mnuDveře", "&Dveře"),
                                   menu("mnuOkna", "&Okna"),
                                   menu("mnuZrcadla", "Z&rcadla"),
                                   menu("mnuSvětla", "Svět&la"),
                                   menu("mnuVoda", "Vod&a"),
                                   menu("mnuTeleporty", "&Teleporty"),
                               }),
                          menu("mnuDalší", "&Další efekty",
                               {
                                   menu("mnuTočící", "&Točící se světlo"),
                                   menu("mnuDíra", "&Díra do zdi"),
                               }),
                      }),
                 menu("mnuEditart", "&Editart",
                      {
                          menu("mnuImport", "&Import"),
                          menu("mnuPostup", "&Postup"),
                          menu("mnuOvládání", "&Ovládání"),
                      }),
             }),
        menu("mnuInfo", "&Info",
             {
                 menu("mnuUpozornění", "&Upozornění"),
                 menu("mnuAbout", "&About Tipy"),
             },
             1),
    };
    return f;
  }();
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmMorvax);
