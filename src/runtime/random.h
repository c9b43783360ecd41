// The one uniform random generator of the game.
#pragma once

namespace rt {

// Uniform value in [0, 1), never 1.
double Rnd();
// A draw of 0..n-1: Int(Rnd * n), clamped to n - 1.
int RndInt(int n);
// Seeds from the clock (the menu and the battle loads).  Ignored while a fixed
// seed is set (tests and the script driver).
void Randomize();
// Seeds with a fixed value; after fixseed() Randomize() no longer reseeds.
void fixseed(unsigned long long seed);
void unfixseed();
// How often the generator has moved on so far (every draw and every reseed):
// a stretch of play that leaves it unchanged drew no random number.
unsigned long long draws();

}  // namespace rt
