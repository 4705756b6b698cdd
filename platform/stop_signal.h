// The stops a logout, a service manager, `timeout` or Ctrl+C ask of the program (SIGTERM, SIGINT).
// The first is noted for the frame loop, which ends the program as a close of its window does, and
// said on standard error; a second ends the program at once, even while a warning box waits for a
// click.
#pragma once

// Catches SIGTERM and SIGINT from here on. Made before the window library starts, it keeps the
// library's own handlers out.
void Catch_Stop_Signals();
// The first stop signal caught, or 0.
int Caught_Stop_Signal();
