// Whether a window manager answers requests for full screen on the display SDL shows windows on.
#pragma once

// False only on an X display where no window manager has announced itself: there nothing answers
// a request for full screen, and SDL waits a tenth of a second for the answer on every request.
// True on any other video driver, which SDL's own full screen serves.
bool Window_Manager_Running();
