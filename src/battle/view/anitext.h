// The animation line of the battle message queue: "ani(KKK,S,VVVV)", the
// kind in three places, the side in one and the value in the last four
// (blank-filled, a longer text keeps its last characters), 15 characters.
// Kinds 1 and 2 are a fighter's lunge (2 when the blow deals no damage), 11 a
// number over the other fighter, 12 a number of healing.
#pragma once

#include <string>

namespace battle {

// The kinds of animation line.
enum AniKind : int {
    anilunge = 1,      // the striker lunges, the struck fighter shakes
    anilungemiss = 2,  // the lunge cut short, the other fighter still: no damage
    anidamage = 11,    // the damage over the struck fighter
    anirecovery = 12,  // the HP regained, in the recovery colours
};

std::string anitext(int kind, int side, int value);

}  // namespace battle
