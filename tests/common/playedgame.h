// The real game over a program folder, played by script lines as a player
// would (strict: every line must be carried out), for the tests that walk its
// screens.
#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "menu/deckmain.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "script/driver.h"
#include "script/script.h"

namespace testgame {

struct PlayedGame {
    explicit PlayedGame(const char* folder) : driver{out, folder} { driver.setstrict(true); }

    // Runs script lines; every one must be carried out.
    void play(const std::string& lines) {
        std::istringstream in(lines);
        ASSERT_EQ(driver.run(script::parse(in)), 0) << out.str();
    }
    platform::Application& app() { return driver.game().application(); }
    data::Module1& g() { return driver.game().tables(); }
    menu::deckmain& menuscreen() { return dynamic_cast<menu::deckmain&>(*app().form("deckmain")); }
    // The line that clicks the menu's button with this caption (the buttons
    // change with the mode).
    std::string button(const std::string& caption) {
        menu::deckmain& m = menuscreen();
        for (int k = 0; k <= 5; ++k) {
            auto* l = m.command[k];
            if (l && l->Visible() && l->Caption() == caption)
                return "click deckmain.command(" + std::to_string(k) + ")\n";
        }
        ADD_FAILURE() << "no button " << caption;
        return "";
    }

    std::ostringstream out;
    script::Driver driver;
};

}  // namespace testgame
