#include "platform/stop_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace {

const int STOP_SIGNALS[] = {SIGTERM, SIGINT};
volatile sig_atomic_t caught_signal = 0;

// Writes the number's digits before the end and returns where they start.
char* Digits_Before(char* end, long number)
{
    do {
        *--end = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    return end;
}

// The program's only child processes are the warning boxes the window library shows from a helper
// process: they end with the program rather than stay on the screen without it. Only calls that
// are safe in a signal handler.
void End_Child_Processes()
{
    char path[64] = "/proc/self/task/";
    char digits[24];
    char* number = Digits_Before(digits + sizeof digits, long(getpid()));
    char* at = path + 16;
    while (number < digits + sizeof digits) *at++ = *number++;
    const char tail[] = "/children";
    for (const char* c = tail; *c; ++c) *at++ = *c;
    *at = '\0';

    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char list[512];
    const ssize_t length = read(fd, list, sizeof list);
    close(fd);
    long child = 0;
    for (ssize_t i = 0; i <= length; ++i) {
        if (i < length && list[i] >= '0' && list[i] <= '9') {
            child = child * 10 + (list[i] - '0');
            continue;
        }
        if (child > 0) kill(pid_t(child), SIGKILL);
        child = 0;
    }
}

void On_Stop_Signal(int signal_number)
{
    if (caught_signal == 0) {
        caught_signal = signal_number;
        static const char notice[] = "Stop signal: the game saves and ends; a second one ends it at once, unsaved.\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, notice, sizeof notice - 1);
        return;
    }
    End_Child_Processes();
    // Ends the program as the signal does by default, once this handler returns.
    std::signal(signal_number, SIG_DFL);
    raise(signal_number);
}

} // namespace

void Catch_Stop_Signals()
{
    struct sigaction action = {};
    action.sa_handler = On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : STOP_SIGNALS) sigaddset(&action.sa_mask, signal_number);
    action.sa_flags = SA_RESTART;
    for (int signal_number : STOP_SIGNALS) sigaction(signal_number, &action, nullptr);
}

int Caught_Stop_Signal()
{
    return caught_signal;
}
