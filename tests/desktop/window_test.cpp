// The window services of platform/window.h on the desktop engine's window.
#include "tests/desktop/desktop_test.h"

#include "platform/instance.h"
#include "platform/window.h"

#include <SDL_syswm.h>

#include <unistd.h>

namespace {

using Window_Services = Desktop_Test;

// Where the window is in the stacking order of the screen's top-level windows
// (0 at the bottom), or -1 when it is not among them.
int Stacking_Place(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    Display* display = info.info.x11.display;
    XSync(display, False);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    int place = -1;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            if (children[i] == info.info.x11.window) place = int(i);
        XFree(children);
    }
    return place;
}

TEST_F(Window_Services, WindowHasThePictureSizeAndTheTitleWithoutItsLineBreak)
{
    SDL_Window* window = engine->Window();
    ASSERT_EQ(hge->System_GetState(HGE_HWND), window);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Desktop test");
    hge->System_SetStateStringW(HGE_TITLE, u"Fr\u00fche Asche\r\n");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Fr\xC3\xBC"
                                             "he Asche");
}

TEST_F(Window_Services, DisplaySizeMovesAndStates)
{
    SDL_DisplayMode display;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    int width = 0, height = 0;
    Platform_Get_Display_Size(&width, &height);
    EXPECT_EQ(width, display.w);
    EXPECT_EQ(height, display.h);

    void* hwnd = hge->System_GetState(HGE_HWND);
    Platform_Move_Window(hwnd, 30, 40);
    Run_Frames(5);
    int x = 0, y = 0;
    SDL_GetWindowPosition(engine->Window(), &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);

    EXPECT_FALSE(Platform_Is_Window_Maximized(hwnd));
    Platform_Restore_Window(hwnd);
    int other = 0;
    Platform_Move_Window(&other, 0, 0); // not the engine's window: nothing happens
    EXPECT_FALSE(Platform_Is_Window_Maximized(&other));
    Run_Frames(2);
    SDL_GetWindowPosition(engine->Window(), &x, &y);
    EXPECT_EQ(x, 30);
    SDL_GetWindowSize(engine->Window(), &width, &height);
    EXPECT_EQ(width, 1024);
}

TEST_F(Window_Services, HiddenMouseHidesTheCursorAtOnce)
{
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    hge->System_SetState(HGE_HIDEMOUSE, true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_TRUE(hge->System_GetState(HGE_HIDEMOUSE));
    hge->System_SetState(HGE_HIDEMOUSE, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// Setting the mode the window already has leaves it alone (a player's own window size stays);
// a real change of mode brings the window back to the picture size.
TEST_F(Window_Services, TheWindowModeIsAppliedOnlyWhenItChanges)
{
    SDL_Window* window = engine->Window();
    SDL_SetWindowSize(window, 800, 600);
    Run_Frames(2);
    hge->System_SetState(HGE_WINDOWED, true);
    Run_Frames(2);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    hge->System_SetState(HGE_WINDOWED, false);
    hge->System_SetState(HGE_WINDOWED, true);
    Run_Frames(2);
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

// The first instance's pattern: each frame it polls for a raise request and raises its window.
TEST_F(Window_Services, SecondStartRaisesTheFirstWindowOverOthers)
{
    Environment_Guard runtime_guard{{"XDG_RUNTIME_DIR"}};
    Temp_Folder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    std::string key = "Desktop test " + std::to_string(getpid()) + "\n";
    Cls_Single_Instance first(key);
    ASSERT_TRUE(first.Is_First());

    if (Stacking_Place(engine->Window()) < 0) GTEST_SKIP() << "the window is no X11 window";
    SDL_Window* cover = SDL_CreateWindow("cover", 0, 0, 1024, 768, 0);
    ASSERT_NE(cover, nullptr) << SDL_GetError();
    Run_Frames(3);
    ASSERT_LT(Stacking_Place(engine->Window()), Stacking_Place(cover)) << "the newer window starts on top";

    {
        Cls_Single_Instance second(key);
        EXPECT_FALSE(second.Is_First());
        second.Ask_First_To_Raise();
    }
    int raised_at = -1;
    Run_Frames(5, [&](int frame) {
        if (first.Poll_Raise_Request()) {
            Platform_Raise_Window(hge->System_GetState(HGE_HWND));
            raised_at = frame;
        }
    });
    EXPECT_EQ(raised_at, 0);
    EXPECT_GT(Stacking_Place(engine->Window()), Stacking_Place(cover));
    SDL_DestroyWindow(cover);
}

// Without a display, or on one where no X server answers, the engine does not start and says why in
// words a player can act on; SDL is not asked (it would try Wayland, whose library complains on
// standard error, and settle for a driver that shows nothing).
TEST(Window_Without_Display, WarningGoesToStandardErrorAndTheEngineDoesNotStart)
{
    Environment_Guard guard{{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}};
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");

    testing::internal::CaptureStderr();
    Platform_Show_Warning(nullptr, " The window mode could not be changed.", "Warning!");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Warning!:  The window mode could not be changed.\n"), std::string::npos) << printed;

    const struct
    {
        const char* display;
        const char* problem;
    } cases[] = {
        {nullptr, "no display (DISPLAY is not set)"},
        {"", "no display (DISPLAY is not set)"},
        {":5999", "cannot connect to display :5999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        Environment_Guard::Set("DISPLAY", c.display);
        Temp_Folder root;
        Set_Asset_Root(root.Path());
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_LOGFILE, "engine.log");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(hge->System_Initiate());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Platform_Window_Problem(), c.problem);
        EXPECT_FALSE(hge->System_Start());
        EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
        EXPECT_FALSE(hge->Gfx_BeginScene());
        int width = 0, height = 0;
        Platform_Get_Display_Size(&width, &height);
        EXPECT_EQ(width, 1024) << "no display: the picture's size";
        EXPECT_EQ(height, 768);
        hge->System_Shutdown();
        hge->Release();
        std::string log;
        ASSERT_TRUE(Read_Whole_File(root.Path("engine.log"), &log));
        EXPECT_EQ(log.substr(0, log.find('\n') + 1), std::string("System_Initiate: ") + c.problem + "\n");
    }
}

// Where no session bus runs, the window's start must not wait for one to be launched: the engine names
// the user's bus socket as the bus when it is made, before any window opens. A bus already named stays.
TEST(Desktop_Engine_Start, NamesTheUsersBusSocketWhereNoBusRuns)
{
    Environment_Guard guard{{"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}};
    Temp_Folder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    const struct
    {
        const char* address;
        std::string expected;
    } cases[] = {
        {nullptr, "unix:path=" + runtime.Path() + "/bus"},
        {"unix:path=/run/elsewhere/bus", "unix:path=/run/elsewhere/bus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Environment_Guard::Set("DBUS_SESSION_BUS_ADDRESS", c.address);
        HGE* hge = hgeCreate(HGE_VERSION);
        const char* address = getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(address ? address : "(unset)", c.expected);
        hge->Release();
    }
}

} // namespace
