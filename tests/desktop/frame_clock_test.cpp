// The frame loop's clock on made-up frame times: what a frame reports, the frame rate, and how
// long something timed by the rate lasts, as the logos before the menu are.
#include "engine/desktop/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Clock = Frame_Clock::Clock;
using Seconds = std::chrono::duration<double>;

Clock::duration After(double seconds)
{
    return std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

// Adds count frames of the given time (seconds from the frame before).
std::vector<double> operator+(std::vector<double> times, std::pair<int, double> frames)
{
    times.insert(times.end(), size_t(frames.first), frames.second);
    return times;
}

struct Timed_Run
{
    int first_fps = 0;             // the first rate reported
    double logo_seconds = 0;       // real time from the logo's first step until it is over
    std::vector<int> fps_by_frame; // the rate each frame reads
};

// A run at 100 frames per second with these times between frames. The logo lasts 300 hundredths and
// each frame adds 100 / fps to it, rounded, holding it at 0 while the rate is 0.
Timed_Run Play(const std::vector<double>& frame_times)
{
    Frame_Clock clock;
    Clock::time_point now;
    clock.Start(now, 100);
    Timed_Run run;
    int logo = 0;
    double time = 0, logo_start = -1;
    run.fps_by_frame.push_back(clock.Fps());
    for (double frame_time : frame_times) {
        now += After(frame_time);
        time += frame_time;
        clock.Next_Frame(now);
        const int fps = clock.Fps();
        run.fps_by_frame.push_back(fps);
        if (fps && !run.first_fps) run.first_fps = fps;
        if (logo >= 300) continue;
        logo = fps == 0 ? 0 : int(lrintf(float(logo) + 100.0f / float(fps)));
        if (logo > 0 && logo_start < 0) logo_start = time;
        if (logo >= 300) run.logo_seconds = time - logo_start;
    }
    return run;
}

TEST(Frame_Clock, DeltaIsTheFrameTimeCappedAndTheFirstFrameReportsOneFrame)
{
    Frame_Clock clock;
    Clock::time_point now;
    clock.Start(now, 100);
    EXPECT_FLOAT_EQ(clock.Delta(), 0.01f);
    for (double frame_time : {0.016, 0.5, 0.1, 0.004}) {
        now += After(frame_time);
        clock.Next_Frame(now);
        EXPECT_FLOAT_EQ(clock.Delta(), float(std::min(frame_time, 0.1))) << frame_time;
    }
    clock.Start(now, 0);
    EXPECT_EQ(clock.Delta(), 0.0f) << "no rate: no frame time";
}

// Whatever the first frames cost, the logo lasts its 3 seconds once the rate is known, and the rate
// is that of the frames that run.
TEST(Frame_Clock, ARateTimedLogoKeepsItsLengthAfterASlowStart)
{
    struct Case
    {
        const char* what;
        std::vector<double> first_frames;
        double steady_frame;
        int first_fps;
    };
    const Case cases[] = {
        {"steady", {}, 0.01, 100},
        {"a first frame of 1.5 s", {1.5}, 0.01, 91},
        {"a first frame of 8 s", {8.0}, 0.01, 91},
        {"a slow machine", {}, 0.04, 25},
        {"a slow first frame on a slow machine", {1.2}, 0.04, 24},
    };
    for (const Case& c : cases) {
        Timed_Run run = Play(c.first_frames + std::make_pair(int(10 / c.steady_frame), c.steady_frame));
        EXPECT_EQ(run.first_fps, c.first_fps) << c.what;
        EXPECT_NEAR(run.logo_seconds, 3.0, 0.05) << c.what;
    }
}

TEST(Frame_Clock, FpsIsZeroUntilASecondIsCountedThenTheFramesOfTheLastOne)
{
    const std::vector<double> none;
    Timed_Run run = Play(none + std::make_pair(350, 0.01));
    ASSERT_EQ(run.fps_by_frame.size(), 351u);
    EXPECT_EQ(run.fps_by_frame[99], 0);
    EXPECT_EQ(run.fps_by_frame[100], 100);
    EXPECT_EQ(run.fps_by_frame[300], 100);

    // Half a second at 50 frames per second: the second that holds it has 75 frames.
    run = Play(none + std::make_pair(100, 0.01) + std::make_pair(25, 0.02) + std::make_pair(100, 0.01));
    EXPECT_EQ(run.fps_by_frame[100], 100);
    EXPECT_EQ(run.fps_by_frame[175], 75);
}

// A stall in the middle of a run counts as one capped frame: the rate after it stays what the
// frames around it run at.
TEST(Frame_Clock, AStallDoesNotPassForASecondOfFewFrames)
{
    const std::vector<double> none;
    Timed_Run run = Play(none + std::make_pair(200, 0.01) + std::make_pair(1, 3.0) + std::make_pair(600, 0.01));
    for (size_t frame = 100; frame < run.fps_by_frame.size(); ++frame)
        ASSERT_GE(run.fps_by_frame[frame], 90) << "frame " << frame;
}

} // namespace
