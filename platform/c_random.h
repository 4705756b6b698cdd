// The C library's classic pseudo-random generator, reproduced so that seeded sequences are the
// same on every platform: state = state * 214013 + 2531011, output bits 16..30 of the state.
#pragma once

// Largest value C_Rand returns.
const int C_RAND_MAX = 0x7FFF;

void C_Srand(unsigned seed);
// 0..C_RAND_MAX. Before the first C_Srand the generator behaves as if seeded with 1.
int C_Rand();
