/*
 * Start sets up a run, and each Next_Frame caps the time since the last frame and adds it up.
 */
#include "engine/desktop/frame_clock.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// A frame never reports more.
const Frame_Clock::Clock::duration max_delta = 100ms;

} // namespace

void Frame_Clock::Start(Clock::time_point now, int rate)
{
    last_frame = now;
    delta = rate > 0 ? 1.0f / float(rate) : 0.0f;
    fps = 0;
    frames_counted = 1;
    time_counted = {};
}

void Frame_Clock::Next_Frame(Clock::time_point now)
{
    const Clock::duration reported = std::min(now - last_frame, max_delta);
    last_frame = now;
    delta = std::chrono::duration<float>(reported).count();
    time_counted += reported;
    // With 10 ms frames, the 100th Next_Frame reaches 1 s with 100 frames counted, Start's
    // included, so fps becomes 100.
    if (time_counted >= 1s) {
        fps = frames_counted;
        frames_counted = 0;
        time_counted -= 1s;
    }
    ++frames_counted;
}
