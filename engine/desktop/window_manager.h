// What the X display tells: whether a window manager answers requests for full screen on the
// display SDL shows windows on, and whether an X server answers at a display name.
#pragma once

// False only on an X display where no window manager has announced itself: there nothing answers
// a request for full screen, and SDL waits a tenth of a second for the answer on every request.
// True on any other video driver, which SDL's own full screen serves.
bool Window_Manager_Running();

struct _XDisplay;

// A connection to the X server at a display name (":0" and the like), open while the object lives.
// A bare X server (one that has no other client, as Xvfb or xinit runs it) resets when its last
// client leaves and refuses connections for a moment: a test of the server holds its connection
// until SDL has made its own.
class X_Connection
{
public:
    explicit X_Connection(const char* name);
    ~X_Connection();
    X_Connection(const X_Connection&) = delete;
    X_Connection& operator=(const X_Connection&) = delete;
    // The server accepted the connection.
    bool Open() const { return display != nullptr; }

private:
    _XDisplay* display;
};
