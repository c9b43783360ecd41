// Every screen of the game, registered by name.  Screens open each other
// through the application by these names (show("deckmain"),
// showmodal("configmain")), so none includes another's header.
#include "app/game.h"
#include "app/tabledump.h"
#include "battle/flow/vexmain.h"
#include "data/configmain.h"
#include "data/titlemain.h"
#include "menu/deckmain.h"

namespace app {

void registerscreens(Game& game) {
    game.addscreen("titlemain", data::maketitlemain);
    game.addscreen("configmain", data::makeconfigmain, /*modal=*/true);
    // The menu screen: its fields kept from visit to visit, written under "menu".
    game.addscreen("deckmain", menu::deckmainfactory());
    game.adddump("menu", "deckmain", [](platform::Form& f, json::Value& out) {
        out = json::Value::object();
        menu::eachfield(dynamic_cast<menu::deckmain&>(f).fields(),
                        [&](const char* name, const auto& field) { out[name] = json::from(field); });
    });

    // The battle screen: every battle of the run on one battle state, written
    // under "battle", each field under its own name.
    game.addscreen("vexmain", battle::vexmainfactory());
    game.adddump("battle", "vexmain", [](platform::Form& f, json::Value& out) {
        out = json::Value::object();
        battle::eachfield(dynamic_cast<battle::vexmain&>(f).battle(),
                          [&](const char* name, const auto& field) { out[name] = json::from(field); });
    });
    // `set battle.NAME(I,J) VALUE`: one cell of the battle state, by the name
    // the dump shows.  The screen shows it from its next redraw on.
    game.addsetter(
        "battle", "vexmain",
        [](platform::Form& f, std::string_view name, const std::vector<long long>& ix, std::string_view value) {
            std::string why = "no battle field named " + std::string(name);
            battle::eachfield(dynamic_cast<battle::vexmain&>(f).battle(), [&](const char* n, auto& field) {
                if (name == n) why = assignfield(field, ix, value);
            });
            return why;
        });
}

}  // namespace app
