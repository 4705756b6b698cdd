/*
 * Checks C_Srand and C_Rand against the linear congruential recurrence: state times 214013 plus
 * 2531011, mod 2^32, returning bits 16..30. It compares against fixed values, against the formula
 * for several seeds, and against a reseed.
 */
#include "platform/c_random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(C_Random, SeedOneGivesTheClassicSequence)
{
    // state 1 * 214013 + 2531011 = 2745024, whose bits 16..30 are 41;
    // state 2745024 * 214013 + 2531011 mod 2^32 = 3357800067, whose bits 16..30 are 18467; and so on.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    C_Srand(1);
    for (int value : expected) EXPECT_EQ(C_Rand(), value);
}

TEST(C_Random, FollowsTheRecurrenceForAnySeed)
{
    for (uint64_t seed : {0ull, 1ull, 12345ull, 0x7FFFFFFFull, 0xFFFFFFFFull}) {
        uint64_t state = seed;
        C_Srand(unsigned(seed));
        for (int i = 0; i < 1000; ++i) {
            // Computed in 64 bits so the product cannot overflow before the modulus reproduces
            // 32-bit wraparound.
            state = (state * 214013 + 2531011) % 0x100000000ull;
            int value = C_Rand();
            ASSERT_EQ(value, int(state >> 16) & 0x7FFF) << "seed " << seed << " step " << i;
            ASSERT_GE(value, 0);
            ASSERT_LE(value, C_RAND_MAX);
        }
    }
}

TEST(C_Random, ReseedingRepeatsTheSequence)
{
    C_Srand(2024);
    int first[5];
    for (int& value : first) value = C_Rand();
    C_Srand(2024);
    for (int value : first) EXPECT_EQ(C_Rand(), value);
}

} // namespace
