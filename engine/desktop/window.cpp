// The window services of the desktop engine, on SDL's window calls.
#include "platform/window.h"
#include "engine/desktop/desktop.h"

#include <SDL.h>

#include <cstdio>

namespace {

// The engine's own window when hwnd is it, else null.
SDL_Window* Own_Window(void* hwnd)
{
    Desktop_Engine* engine = Desktop();
    return hwnd && engine && engine->Window() == hwnd ? engine->Window() : nullptr;
}

} // namespace

// The desktop of the display that shows the window (the first display when
// there is no window yet); the picture's size when there is no display at all.
void Platform_Get_Display_Size(int* width, int* height)
{
    SDL_DisplayMode mode = {};
    mode.w = 1024;
    mode.h = 768;
    Desktop_Engine* engine = Desktop();
    if (engine) {
        mode.w = engine->System_GetState(HGE_SCREENWIDTH);
        mode.h = engine->System_GetState(HGE_SCREENHEIGHT);
    }
    SDL_Window* window = engine ? engine->Window() : nullptr;
    if (window) {
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GetDesktopDisplayMode(0, &mode);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (width) *width = mode.w;
    if (height) *height = mode.h;
}

std::string Platform_Window_Problem()
{
    Desktop_Engine* engine = Desktop();
    return engine ? engine->Window_Problem() : "";
}

// A window that covers the display itself for full screen stays where it is, and so does a window
// already there (moving it waits for the display server to answer).
void Platform_Move_Window(void* hwnd, int x, int y)
{
    SDL_Window* window = Own_Window(hwnd);
    if (!window || Desktop()->Covers_Display_Itself()) return;
    int shown_x = 0, shown_y = 0;
    SDL_GetWindowPosition(window, &shown_x, &shown_y);
    if (shown_x != x || shown_y != y) SDL_SetWindowPosition(window, x, y);
}

bool Platform_Is_Window_Maximized(void* hwnd)
{
    SDL_Window* window = Own_Window(hwnd);
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED);
}

void Platform_Restore_Window(void* hwnd)
{
    if (SDL_Window* window = Own_Window(hwnd)) SDL_RestoreWindow(window);
}

void Platform_Raise_Window(void* hwnd)
{
    SDL_Window* window = Own_Window(hwnd);
    if (!window) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void Platform_Show_Warning(void* hwnd, const char* text, const char* caption)
{
    if (!text) text = "";
    if (!caption) caption = "";
    fprintf(stderr, "%s: %s\n", caption, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, Own_Window(hwnd));
}

void Platform_Close_Window(void* hwnd)
{
    if (Own_Window(hwnd)) Desktop()->Request_Close();
}

void Platform_Log(const std::string& line)
{
    if (Desktop_Engine* engine = Desktop()) engine->System_Log("%s", line.c_str());
}
