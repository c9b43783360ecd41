// brimlock-signature [N]: plays N seeded whole battles on the headless
// backend and prints one hash of everything they showed and decided, so that
// a change meant to leave the game's behaviour alone (a faster computer
// player, say) can be checked to do so.
//
// Battle k (from 1; four by default) runs with seed k against one of the
// eight opponents the menu lists at the start of a game, number 3(k-1)
// modulo 8.  It starts from the title and goes through the menu as a player
// would; the human side then plays by a simple fixed policy (Human below)
// while the computer plays its own turns, until the battle ends and the menu
// is back.  Hashed: every text the message box draws, every click the
// computer replays, what the driver reports, the board whenever the turn or
// the phase changes, the state dump back in the menu and the save files.
//
// It prints one line per battle (opponent, turns, steps, its hash) and last
// "signature HASH", the hash of all of them.
#include <cstdlib>
#include <iostream>

#include "signature/battles.h"

int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 4;
    std::filesystem::path game = script::defaultgamefolder();
    if (!std::filesystem::exists(game / "unit.dat")) {
        std::cerr << "brimlock-signature: no program folder at " << game << " (build the game first)\n";
        return 2;
    }
    battle::tracelistener = signature::listen;
    signature::Hash all;
    for (int k = 0; k < n; ++k) {
        int opponent = k * 3 % 8;
        signature::Result r = signature::playbattle(game, k + 1, opponent);
        std::cout << "battle " << k + 1 << ": opponent " << opponent << ", " << r.turns << " turns, " << r.steps
                  << " steps, " << (r.ended ? "ended" : "not ended") << ", " << signature::hex(r.hash) << "\n";
        all.add(signature::hex(r.hash));
    }
    std::cout << "signature " << signature::hex(all.h) << std::endl;
    return 0;
}
