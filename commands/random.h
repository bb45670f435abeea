#pragma once

#include <cstdint>

// The pseudo-random generator: a 64-bit linear congruential generator. It
// starts as if SeedRandom(1) had run at start-up, so every run of the program
// draws the same sequence.
extern uint64_t RandomState;

// Lower 32 bits of the state become seed * 22695477 + 1, the upper 32 bits 0.
void SeedRandom(uint32_t seed);
// Advances the state one step; returns bits 32..62 of the new state (0..2147483647).
int32_t NextRandom();
// NextRandom() mod n (0..n-1 for positive n); 0 for n = 0, without advancing.
int32_t RandomBelow(int32_t n);
