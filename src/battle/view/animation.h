// The fight animations on the battle picture MainPic, over the cut-in that
// the fight resolution has drawn: the striker's lunge at the other fighter,
// which shakes when it is hurt, and the damage or the regained HP bouncing as
// a number over the struck fighter.
//
// The fighters' clean pictures lie in the off-screen picture Back at
// (800, 200 * k); fighter k's base position is (fighterx(k), fightery(k)),
// and an offset dx puts it at fighterx(k) + sign * dx with sign +1 for
// fighter 0 and -1 for fighter 1, so a positive offset always moves towards
// the other fighter.  The digit sprites lie below the battle background in
// Back, their masks at the same places in BackMask.  Without those pictures
// nothing is drawn, but every wait still runs.
#pragma once

#include "battle/rules/battle.h"
#include "battle/view/anitext.h"

namespace battle {

// Plays one animation line and returns when it is over, its closing wait
// included: kind 1 the lunge of fighter `side` with the other one shaking,
// kind 2 the lunge cut short with the other one still, kind 11 the damage
// `value` (0..9999) over fighter `side`, kind 12 the HP regained; any other
// kind does nothing.  The waits deliver pending window events.
void playani(Battle& b, int kind, int side, int value);

// Puts back the background where fighter k stood at offset olddx, draws the
// fighter at offset dx and refreshes MainPic.
void drawfighter(Battle& b, int k, int dx, int olddx);

// The lunge, by the step counter i (0, 7, 14, ... up to 1000).  Each answers
// whether the fighter is drawn in that step and, if so, its offset.
bool struckoffset(int kind, int i, int& dx);
bool strikeroffset(int i, int& dx);

// The number pop-up: the step of a digit's position counter c, and the
// digit's drop below its highest point (0 the top, 100 the floor).
int popupstep(int c);
int popupdrop(int c);

// The top left corner of digit d's 24 x 24 cell in Back and BackMask, in
// colour set 0 (damage) or 1 (recovery).
int digitcellx(int d);
int digitcelly(int d, int colourset);

}  // namespace battle
