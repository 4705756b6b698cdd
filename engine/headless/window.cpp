// The window services of the headless engine: a display of the size a test
// sets, and every call recorded on the engine.
#include "platform/window.h"
#include "engine/headless/headless.h"

#include <cstdio>

namespace {

const int default_display_width = 1920;
const int default_display_height = 1080;

// The engine whose window hwnd is, or null.
Headless_Engine* Window_Owner(void* hwnd)
{
    Headless_Engine* engine = Headless();
    return hwnd && engine && engine->System_GetState(HGE_HWND) == hwnd ? engine : nullptr;
}

} // namespace

void Platform_Get_Display_Size(int* width, int* height)
{
    Headless_Engine* engine = Headless();
    if (width) *width = engine ? engine->Display_Width() : default_display_width;
    if (height) *height = engine ? engine->Display_Height() : default_display_height;
}

std::string Platform_Window_Problem()
{
    Headless_Engine* engine = Headless();
    return engine ? engine->Window_Problem() : "";
}

void Platform_Move_Window(void* hwnd, int x, int y)
{
    if (Headless_Engine* engine = Window_Owner(hwnd)) engine->Record_Window_Move(x, y);
}

bool Platform_Is_Window_Maximized(void* hwnd)
{
    Headless_Engine* engine = Window_Owner(hwnd);
    return engine && engine->Window_Maximized();
}

void Platform_Restore_Window(void* hwnd)
{
    if (Headless_Engine* engine = Window_Owner(hwnd)) engine->Record_Restore();
}

void Platform_Raise_Window(void* hwnd)
{
    if (Headless_Engine* engine = Window_Owner(hwnd)) engine->Record_Raise();
}

// Recorded whenever an engine exists (with or without an owner window), and
// answered at once as if OK were pressed; with no engine a line on standard error.
void Platform_Show_Warning(void*, const char* text, const char* caption)
{
    if (Headless_Engine* engine = Headless())
        engine->Record_Message_Box(text, caption);
    else
        fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

void Platform_Close_Window(void* hwnd)
{
    if (Headless_Engine* engine = Window_Owner(hwnd)) engine->Request_Close();
}

void Platform_Log(const std::string& line)
{
    if (Headless_Engine* engine = Headless()) engine->System_Log("%s", line.c_str());
}
