#include "platform/stop_signal.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// What the program (a child process here) reports: the signal it noted and its box's process.
struct Report
{
    int noted;
    pid_t box;
};

// The program is a child process with a stand-in for a warning box's helper process: the stand-in
// holds the write end of a pipe, whose read end sees the end of the file once the stand-in has gone.
TEST(Stop_Signal_Test, TheFirstIsNotedAndTheSecondEndsTheProgramAndItsBoxAtOnce)
{
    int box_pipe[2], report_pipe[2];
    ASSERT_EQ(pipe(box_pipe), 0);
    ASSERT_EQ(pipe(report_pipe), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        Catch_Stop_Signals();
        const pid_t box = fork();
        if (box == 0) {
            close(report_pipe[1]);
            for (;;) pause();
        }
        close(box_pipe[1]);
        raise(SIGTERM);
        const Report report{Caught_Stop_Signal(), box};
        if (write(report_pipe[1], &report, sizeof report) != sizeof report) _exit(2);
        raise(SIGINT);
        _exit(0);
    }
    close(box_pipe[1]);
    close(report_pipe[1]);

    Report report{};
    ASSERT_EQ(read(report_pipe[0], &report, sizeof report), ssize_t(sizeof report));
    EXPECT_EQ(report.noted, SIGTERM) << "the first signal is noted and the program goes on";
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
    // Only a failure waits out the deadline.
    pollfd box_end{box_pipe[0], POLLIN, 0};
    const bool box_ended = poll(&box_end, 1, 60000) == 1 && read(box_pipe[0], &status, 1) == 0;
    EXPECT_TRUE(box_ended) << "the box's process is still there";
    if (!box_ended) kill(report.box, SIGKILL);
    close(box_pipe[0]);
    close(report_pipe[0]);
}

} // namespace
