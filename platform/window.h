// Window and desktop services, provided by the engine backend in use.
// hwnd is the engine's HGE_HWND state; every call accepts null and then does nothing.
#pragma once

#include <string>

// The size of the display that shows (or would show) the window.
void Platform_Get_Display_Size(int* width, int* height);
// Why the engine's System_Initiate could not open the window, in words for the player ("no display
// (DISPLAY is not set)"); empty when it opened, or while no engine exists.
std::string Platform_Window_Problem();
// Moves the window's top-left corner; its size stays.
void Platform_Move_Window(void* hwnd, int x, int y);
bool Platform_Is_Window_Maximized(void* hwnd);
// Restores a maximised or minimised window to its normal size.
void Platform_Restore_Window(void* hwnd);
// Restores the window when minimised and brings it to the front with the focus.
void Platform_Raise_Window(void* hwnd);
// A modal warning box with one button, its text also written on standard error (the only trace
// without a display).
void Platform_Show_Warning(void* hwnd, const char* text, const char* caption);
// Writes the line to the running engine's log; nothing while no engine exists.
void Platform_Log(const std::string& line);
// Asks the window to close, as its close button does.
void Platform_Close_Window(void* hwnd);
