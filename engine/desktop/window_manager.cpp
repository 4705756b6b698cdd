/*
 * Window_Manager_Running looks for the root window's window manager check property, over a
 * connection of its own, only when SDL's driver is x11. X_Connection holds one connection open for
 * as long as it lives.
 */
#include "engine/desktop/window_manager.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace {

// A window manager that follows the desktop conventions names its check window on the root window.
bool Root_Names_A_Window_Manager(Display* display)
{
    // True: a missing atom is not made, so a missing atom means no client has named it.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, bytes_after = 0;
    unsigned char* data = nullptr;
    bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &items, &bytes_after, &data) == Success &&
                 type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return named;
}

} // namespace

bool Window_Manager_Running()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // Any case that cannot be checked counts as a running window manager.
    if (!driver || strcmp(driver, "x11") != 0) return true;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    const bool running = Root_Names_A_Window_Manager(display);
    XCloseDisplay(display);
    return running;
}

X_Connection::X_Connection(const char* name) : display(XOpenDisplay(name))
{
}

X_Connection::~X_Connection()
{
    if (display) XCloseDisplay(display);
}
