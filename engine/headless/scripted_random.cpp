/*
 * Lets a test script the random numbers: float and int calls each take values from their own queue
 * first, in the order queued, and fall back to the base engine's seeded generator once that queue
 * is empty.
 */
#include "engine/headless/headless.h"

void Headless_Engine::Script_Random_Floats(const std::vector<float>& values)
{
    scripted_floats.insert(scripted_floats.end(), values.begin(), values.end());
}

void Headless_Engine::Script_Random_Ints(const std::vector<int>& values)
{
    scripted_ints.insert(scripted_ints.end(), values.begin(), values.end());
}

float Headless_Engine::Random_Float(float min, float max)
{
    if (scripted_floats.empty()) return Engine_Base::Random_Float(min, max);
    // min and max are not applied to a queued value: a queued 7.5 comes back as 7.5 even for a
    // range of 0 to 1.
    const float value = scripted_floats.front();
    scripted_floats.pop_front();
    return value;
}

int Headless_Engine::Random_Int(int min, int max)
{
    if (scripted_ints.empty()) return Engine_Base::Random_Int(min, max);
    const int value = scripted_ints.front();
    scripted_ints.pop_front();
    return value;
}
