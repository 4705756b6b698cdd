// The engine interface: window and frame loop, textured quads and lines,
// textures, sound effects, music streams and channels, input, the frame timer
// and random numbers. One engine object exists at a time; hgeCreate returns it
// with a reference added and Release gives that reference back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define HGE_VERSION 0x180

typedef uint32_t HTEXTURE;
typedef uint32_t HTARGET;
typedef uint32_t HEFFECT;
typedef uint32_t HSTREAM;
typedef uint32_t HCHANNEL;

// Blend-mode bits of a quad.
#define BLEND_COLORMUL 0
#define BLEND_COLORADD 1
#define BLEND_ALPHAADD 0
#define BLEND_ALPHABLEND 2
#define BLEND_NOZWRITE 0
#define BLEND_ZWRITE 4
#define BLEND_DEFAULT (BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE)

// Key codes of Input_GetKey: mouse buttons, then virtual-key-like codes.
enum
{
    HGEK_LBUTTON = 0x01,
    HGEK_RBUTTON = 0x02,
    HGEK_MBUTTON = 0x04,
    HGEK_BACKSPACE = 0x08,
    HGEK_TAB = 0x09,
    HGEK_ENTER = 0x0D,
    HGEK_SHIFT = 0x10,
    HGEK_CTRL = 0x11,
    HGEK_ALT = 0x12,
    HGEK_PAUSE = 0x13,
    HGEK_CAPSLOCK = 0x14,
    HGEK_ESCAPE = 0x1B,
    HGEK_SPACE = 0x20,
    HGEK_PGUP = 0x21,
    HGEK_PGDN = 0x22,
    HGEK_END = 0x23,
    HGEK_HOME = 0x24,
    HGEK_LEFT = 0x25,
    HGEK_UP = 0x26,
    HGEK_RIGHT = 0x27,
    HGEK_DOWN = 0x28,
    HGEK_INSERT = 0x2D,
    HGEK_DELETE = 0x2E,
    HGEK_0 = 0x30,  // '0' to '9' are 0x30 to 0x39
    HGEK_A = 0x41,  // 'A' to 'Z' are 0x41 to 0x5A
    HGEK_F1 = 0x70, // F1 to F12 are 0x70 to 0x7B
};

struct hgeVertex
{
    float x, y;   // screen position, origin top left
    float z;      // 0..1
    uint32_t col; // 0xAARRGGBB
    float tx, ty; // texture coordinates 0..1
};

struct hgeQuad
{
    hgeVertex v[4]; // top left, top right, bottom right, bottom left
    HTEXTURE tex;
    int blend;
};

enum hgeBoolState
{
    HGE_WINDOWED,
    HGE_USESOUND,
    HGE_HIDEMOUSE,
    HGE_SHOWSPLASH,
};

enum hgeFuncState
{
    HGE_FRAMEFUNC,
    HGE_RENDERFUNC,
    HGE_FOCUSLOSTFUNC,
    HGE_FOCUSGAINFUNC,
    HGE_EXITFUNC,
};

enum hgeHwndState
{
    HGE_HWND,
};

enum hgeIntState
{
    HGE_SCREENWIDTH,
    HGE_SCREENHEIGHT,
    HGE_SCREENBPP,
    HGE_FXVOLUME,
    HGE_FPS,
};

enum hgeStringState
{
    HGE_ICON,
    HGE_TITLE,
    HGE_LOGFILE,
};

// Callbacks take nothing: the frame callback returns true to end the loop,
// the exit callback true to allow the close; render and focus return false.
typedef bool (*hgeCallback)();

class HGE
{
public:
    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual void System_Log(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;

    virtual void System_SetState(hgeBoolState state, bool value) = 0;
    virtual void System_SetState(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetState(hgeIntState state, int value) = 0;
    virtual void System_SetState(hgeStringState state, const char* value) = 0;
    // Sets a string state from UTF-16 text (the window title).
    virtual void System_SetStateStringW(hgeStringState state, const char16_t* value) = 0;
    virtual bool System_GetState(hgeBoolState state) = 0;
    virtual int System_GetState(hgeIntState state) = 0;
    // The window handle: an opaque pointer that the platform layer understands.
    virtual void* System_GetState(hgeHwndState state) = 0;

    // The whole file in a new buffer, or null when it is missing.
    virtual void* Resource_Load(const char* filename, uint32_t* size = nullptr) = 0;
    virtual void Resource_Free(void* resource) = 0;

    // A loader's pictures, named as it will give them to Texture_Load, in its loading order: the
    // engine decodes them ahead on every core while the loader goes on, and Texture_Load waits only
    // for the picture it asks for. Until Loading_End, a file read with Resource_Load is read once,
    // and a picture loaded again is copied rather than decoded again. A span may begin before
    // System_Initiate: a window's engine then begins decoding once its window is open, so that the
    // decoding overlaps the rest of the start but not the making of the window.
    virtual void Loading_Begin(const std::vector<std::string>& pictures) = 0;
    // Drops the pictures the loader did not take and the files read once.
    virtual void Loading_End() = 0;

    // Uniform in [min, max].
    virtual int Random_Int(int min, int max) = 0;
    virtual float Random_Float(float min, float max) = 0;

    virtual float Timer_GetDelta() = 0;
    virtual int Timer_GetFPS() = 0;

    virtual HEFFECT Effect_Load(const char* filename, uint32_t size = 0) = 0;
    virtual void Effect_Free(HEFFECT effect) = 0;
    // volume 0..100, pan -100..100; a new channel each call, 0 for effect 0.
    virtual HCHANNEL Effect_PlayEx(HEFFECT effect, int volume = 100, int pan = 0, float pitch = 1.0f,
                                   bool loop = false) = 0;

    virtual HSTREAM Stream_Load(const char* filename, uint32_t size = 0) = 0;
    virtual void Stream_Free(HSTREAM stream) = 0;
    // Plays from the beginning on a new channel.
    virtual HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) = 0;

    virtual void Channel_SetVolume(HCHANNEL channel, int volume) = 0;
    virtual void Channel_Pause(HCHANNEL channel) = 0;
    // Continues a paused channel, or a stream channel stopped by Channel_StopAll.
    virtual void Channel_Resume(HCHANNEL channel) = 0;
    // A global pause that keeps every channel's own paused state.
    virtual void Channel_PauseAll() = 0;
    virtual void Channel_ResumeAll() = 0;
    virtual void Channel_StopAll() = 0;
    // True only while the channel sounds.
    virtual bool Channel_IsPlaying(HCHANNEL channel) = 0;

    virtual void Input_GetMousePos(float* x, float* y) = 0;
    virtual void Input_SetMousePos(float x, float y) = 0;
    // The key or button pressed in this frame, the same for every read in it; 0 when none.
    virtual int Input_GetKey() = 0;
    // The character typed this frame: its 8-bit value, or its UTF-16 unit; 0 when none.
    virtual int Input_GetChar() = 0;
    virtual char16_t Input_GetCharW() = 0;

    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFFFF,
                                float z = 0.5f) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;

    // A new texture of exactly width x height, all pixels 0.
    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    // A PNG or JPEG file, or 0 when it cannot be loaded.
    virtual HTEXTURE Texture_Load(const char* filename, uint32_t size = 0, bool mipmap = false) = 0;
    virtual void Texture_Free(HTEXTURE texture) = 0;
    // original false: the allocated size, true: the image's own; 0 for no texture.
    virtual int Texture_GetWidth(HTEXTURE texture, bool original = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE texture, bool original = false) = 0;
    // 32-bit pixels 0xAARRGGBB from the rectangle's top left, with the texture's width as row pitch;
    // width or height 0 lock the whole texture.
    virtual uint32_t* Texture_Lock(HTEXTURE texture, bool read_only = true, int left = 0, int top = 0, int width = 0,
                                   int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE texture) = 0;

protected:
    ~HGE() = default;
};

// The one engine object, with a reference added; version must be HGE_VERSION.
HGE* hgeCreate(int version);
