// The frame loop's clock: the time each frame reports and the frame rate measured from it.
//
// A frame reports the real time since the frame before, at most 0.1 s, so that one long stall
// does not become a jump; the first frame of a run reports one frame's time. The frame rate is 0
// until a whole second of those reported times has passed, then the frames counted in the last
// such second. Counting on the reported times keeps a stall (a slow first frame while the window
// and the driver warm up) from passing for a second of few frames: the rate stays what the
// frames around it run at, and whatever is timed by the rate keeps its length.
#pragma once

#include <chrono>

class Frame_Clock
{
public:
    using Clock = std::chrono::steady_clock;

    // A run begins with a frame at now; rate is the frames per second the loop keeps.
    void Start(Clock::time_point now, int rate);
    // The next frame of the run begins at now.
    void Next_Frame(Clock::time_point now);

    float Delta() const { return delta; }
    int Fps() const { return fps; }

private:
    Clock::time_point last_frame;
    float delta = 0;
    int fps = 0;
    int frames_counted = 0;         // frames of the second being measured
    Clock::duration time_counted{}; // their reported time
};
