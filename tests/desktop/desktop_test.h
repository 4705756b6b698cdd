// A fresh desktop engine with a real window for each test (skipped when no
// display can be opened), its asset root in a temporary folder, sound on SDL's
// dummy driver, and helpers to run frames, draw and read back the picture.
#pragma once

#include "engine/desktop/desktop.h"
#include "platform/files.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// A picture read back from the screen.
struct Picture
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels.at(size_t(y) * size_t(width) + size_t(x)); }
};

inline std::string Hex(uint32_t color)
{
    char text[16];
    snprintf(text, sizeof text, "%08X", unsigned(color));
    return text;
}

// Red, green and blue each within tolerance (the screen has no alpha).
inline testing::AssertionResult Color_Near(uint32_t actual, uint32_t expected, int tolerance = 1)
{
    for (int shift : {16, 8, 0}) {
        int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
        if (a - e > tolerance || e - a > tolerance)
            return testing::AssertionFailure() << "colour " << Hex(actual) << ", expected " << Hex(expected);
    }
    return testing::AssertionSuccess();
}

// Keeps the OpenGL libraries that Mesa loaded for the window (its GLX or EGL
// vendor library and its driver) in memory until the tests end. Mesa unloads
// them when SDL closes the display, and their static data goes with them:
// LeakSanitizer then finds the blocks that data held and reports them as leaks
// of an unknown module.
inline void Keep_Gl_Driver_Loaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (strstr(name, "_dri.so") || strstr(name, "_mesa.so")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// An axis-aligned quad over the whole of its texture.
inline hgeQuad Quad(float x, float y, float width, float height, HTEXTURE texture, uint32_t color, int blend)
{
    hgeQuad quad = {};
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = x + corners[i][0] * width;
        quad.v[i].y = y + corners[i][1] * height;
        quad.v[i].z = 0.5f;
        quad.v[i].col = color;
        quad.v[i].tx = corners[i][0];
        quad.v[i].ty = corners[i][1];
    }
    quad.tex = texture;
    quad.blend = blend;
    return quad;
}

// The window shows full screen: SDL's own, or, where no window manager runs, a borderless window over
// the whole first display.
inline bool Shows_Full_Screen(SDL_Window* window)
{
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) return true;
    SDL_Rect display = {}, shown = {};
    SDL_GetDisplayBounds(0, &display);
    SDL_GetWindowPosition(window, &shown.x, &shown.y);
    SDL_GetWindowSize(window, &shown.w, &shown.h);
    return (flags & SDL_WINDOW_BORDERLESS) && SDL_RectEquals(&shown, &display);
}

class Desktop_Test : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Engine_Base::Counts(), Engine_Counts()) << "an earlier test left engine objects alive";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
        Set_Asset_Root(root.Path());
        hge = hgeCreate(HGE_VERSION);
        ASSERT_NE(hge, nullptr);
        engine = Desktop();
        ASSERT_NE(engine, nullptr);
        hge->System_SetState(HGE_WINDOWED, true);
        hge->System_SetState(HGE_HIDEMOUSE, false);
        hge->System_SetStateStringW(HGE_TITLE, u"Desktop test\n");
        if (!hge->System_Initiate()) GTEST_SKIP() << "no display with OpenGL 3.3 could be opened";
        Keep_Gl_Driver_Loaded();
    }

    void TearDown() override
    {
        if (!hge) return;
        hge->System_Shutdown();
        hge->Release();
        EXPECT_EQ(Desktop(), nullptr);
        EXPECT_EQ(Engine_Base::Counts(), Engine_Counts());
    }

    // Runs the frame loop for the given frames; body(frame) is the frame callback's work.
    void Run_Frames(int frames, std::function<void(int)> body = {})
    {
        struct Loop
        {
            std::function<void(int)> body;
            int frames, frame;
        };
        static Loop* loop;
        Loop this_loop = {std::move(body), frames, 0};
        loop = &this_loop;
        hge->System_SetState(HGE_FRAMEFUNC, []() {
            int frame = loop->frame++;
            if (loop->body) loop->body(frame);
            return loop->frame >= loop->frames;
        });
        ASSERT_TRUE(hge->System_Start());
        loop = nullptr;
    }

    // One scene: draw() draws, and the picture is read back before it is shown.
    Picture Draw(const std::function<void()>& draw)
    {
        Picture picture;
        EXPECT_TRUE(hge->Gfx_BeginScene());
        draw();
        picture.pixels = engine->Read_Picture(&picture.width, &picture.height);
        hge->Gfx_EndScene();
        return picture;
    }

    // A texture of one colour.
    HTEXTURE Solid_Texture(int width, int height, uint32_t color)
    {
        HTEXTURE texture = hge->Texture_Create(width, height);
        uint32_t* pixels = hge->Texture_Lock(texture, false);
        for (int i = 0; i < width * height; ++i) pixels[i] = color;
        hge->Texture_Unlock(texture);
        return texture;
    }

    // Queues an SDL event addressed to the engine's window.
    void Push(SDL_Event event)
    {
        if (event.type == SDL_WINDOWEVENT) event.window.windowID = SDL_GetWindowID(engine->Window());
        if (event.type == SDL_MOUSEBUTTONDOWN) event.button.windowID = SDL_GetWindowID(engine->Window());
        if (event.type == SDL_MOUSEMOTION) event.motion.windowID = SDL_GetWindowID(engine->Window());
        if (event.type == SDL_KEYDOWN) event.key.windowID = SDL_GetWindowID(engine->Window());
        if (event.type == SDL_TEXTINPUT) event.text.windowID = SDL_GetWindowID(engine->Window());
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    Environment_Guard guard{{"SDL_AUDIODRIVER", "XDG_CACHE_HOME"}};
    Temp_Folder root;
    Temp_Folder cache;
    HGE* hge = nullptr;
    Desktop_Engine* engine = nullptr;
};
