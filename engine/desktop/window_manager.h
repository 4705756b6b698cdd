// What the X display tells: whether a window manager answers requests for full screen on the
// display SDL shows windows on, and whether an X server answers at a display name.
#pragma once

// False only on an X display where no window manager has announced itself: there nothing answers
// a request for full screen, and SDL waits a tenth of a second for the answer on every request.
// True on any other video driver, which SDL's own full screen serves.
bool Window_Manager_Running();

// Whether an X server accepts a connection at the display name (":0" and the like).
bool X_Display_Answers(const char* name);
