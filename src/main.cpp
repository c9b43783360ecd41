// Brimlock: the game.  Its program folder is the folder of the executable;
// the title screen is the start-up window.
#include "app/game.h"
#include "platform/platform.h"
#include "platform/sdl/sdl.h"

int main() {
    app::Game game(platform::makesdlbackend());
    platform::Application& application = game.application();
    application.dispatch(nullptr, [&] { game.start(); });
    if (!application.ended()) application.run();
    // The silent stop (a save whose copies disagree) shows no window, but it
    // is a failure all the same: its line went to standard error.
    if (application.ending().kind == platform::Ending::Silent) return 1;
    return application.exitcode();
}
