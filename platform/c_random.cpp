/*
 * Keeps one generator state shared by every caller, advanced by each C_Rand and reset by C_Srand.
 */
#include "platform/c_random.h"

#include <cstdint>

namespace {
uint32_t random_state = 1;
}

void C_Srand(unsigned seed)
{
    random_state = seed;
}

int C_Rand()
{
    random_state = random_state * 214013u + 2531011u;
    return int((random_state >> 16) & C_RAND_MAX);
}
