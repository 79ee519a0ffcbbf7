#pragma once
// Chance draws of the battle rules, from the program's one random generator.

// True with a chance of `percent` in a hundred, drawn in steps of 1/10000: the percent is
// made whole (rounded down, the sign dropped) and held at most 100; a value that is not a
// number counts as 100.
bool isChanceHitRand(double percent);
