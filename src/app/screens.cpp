// Every screen of the game, registered by name.  Screens open each other
// through the application by these names (show("deckmain"),
// showmodal("configmain")), so none includes another's header.
#include "app/game.h"
#include "data/configmain.h"
#include "data/titlemain.h"
#include "menu/deckmain.h"

namespace app {

void registerscreens(Game& game) {
    game.addscreen("titlemain", data::maketitlemain);
    game.addscreen("configmain", data::makeconfigmain, /*modal=*/true);
    game.addscreen("deckmain", menu::makedeckmain);

    // The battle screen "vexmain" goes here, with the part of the state dump
    // it writes about its battle:
    //   game.addscreen("vexmain", battle::makevexmain);
    //   game.adddump("battle", "vexmain", [](platform::Form& f, json::Value& out) { ... });
}

}  // namespace app
