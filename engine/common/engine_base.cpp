#include "engine/common/engine_base.h"

#include "engine/common/picture_prefetch.h"
#include "platform/files.h"
#include "platform/text.h"

#include <malloc.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

Engine_Base* Engine_Base::live_engine = nullptr;
Engine_Counts Engine_Base::counts;

bool operator==(const Engine_Counts& a, const Engine_Counts& b)
{
    return a.references == b.references && a.textures == b.textures && a.effects == b.effects &&
           a.streams == b.streams && a.channels == b.channels && a.resources == b.resources;
}

bool operator!=(const Engine_Counts& a, const Engine_Counts& b)
{
    return !(a == b);
}

Engine_Base* Engine_Base::Acquire(Engine_Base* (*make)())
{
    if (!live_engine) live_engine = make();
    ++counts.references;
    return live_engine;
}

Engine_Base* Engine_Base::Live_Engine()
{
    return live_engine;
}

Engine_Counts Engine_Base::Counts()
{
    return counts;
}

namespace {

// A software OpenGL driver (what a machine without a GPU driver runs) allocates and frees large
// blocks at every draw. With the C library's default thresholds each free gives the top of the
// heap back to the system and the next draw faults it in again; these keep it. Fixed thresholds
// also keep large blocks (pictures and the files they come from) in blocks of their own, given
// back when freed, so the program does not grow from chapter to chapter. All threads share one
// heap: the C library's heaps for other threads are never larger than the trim threshold, so
// they would keep for good whatever they free.
const int heap_trim_threshold = 64 << 20;
const int heap_top_pad = 16 << 20;
const int heaps = 1;
const int own_block_size = 1 << 20;

} // namespace

Engine_Base::Engine_Base()
{
    mallopt(M_TRIM_THRESHOLD, heap_trim_threshold);
    mallopt(M_TOP_PAD, heap_top_pad);
    mallopt(M_ARENA_MAX, heaps);
    mallopt(M_MMAP_THRESHOLD, own_block_size);
}

Engine_Base::~Engine_Base()
{
    Free_All();
    if (live_engine == this) live_engine = nullptr;
}

void Engine_Base::Release()
{
    if (counts.references <= 0) return;
    --counts.references;
    if (counts.references == 0) delete this;
}

// ---- States

void Engine_Base::System_SetState(hgeBoolState state, bool value)
{
    switch (state) {
    case HGE_WINDOWED: windowed = value; break;
    case HGE_USESOUND: use_sound = value; break;
    case HGE_HIDEMOUSE: hide_mouse = value; break;
    case HGE_SHOWSPLASH: show_splash = value; break;
    }
}

void Engine_Base::System_SetState(hgeFuncState state, hgeCallback value)
{
    if (state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC) callbacks[state] = value;
}

void Engine_Base::System_SetState(hgeIntState state, int value)
{
    switch (state) {
    case HGE_SCREENWIDTH: screen_width = value; break;
    case HGE_SCREENHEIGHT: screen_height = value; break;
    case HGE_SCREENBPP: screen_bpp = value; break;
    case HGE_FXVOLUME:
        fx_volume = std::clamp(value, 0, 100);
        Change_All_Channels();
        break;
    case HGE_FPS: fps = value; break;
    }
}

void Engine_Base::System_SetState(hgeStringState state, const char* value)
{
    std::string text = value ? value : "";
    switch (state) {
    case HGE_ICON: icon = text; break;
    case HGE_TITLE: title = text; break;
    case HGE_LOGFILE: log_file = text; break;
    }
}

void Engine_Base::System_SetStateStringW(hgeStringState state, const char16_t* value)
{
    System_SetState(state, value ? Utf16_To_Utf8(value).c_str() : nullptr);
}

bool Engine_Base::System_GetState(hgeBoolState state)
{
    switch (state) {
    case HGE_WINDOWED: return windowed;
    case HGE_USESOUND: return use_sound;
    case HGE_HIDEMOUSE: return hide_mouse;
    case HGE_SHOWSPLASH: return show_splash;
    }
    return false;
}

int Engine_Base::System_GetState(hgeIntState state)
{
    switch (state) {
    case HGE_SCREENWIDTH: return screen_width;
    case HGE_SCREENHEIGHT: return screen_height;
    case HGE_SCREENBPP: return screen_bpp;
    case HGE_FXVOLUME: return fx_volume;
    case HGE_FPS: return fps;
    }
    return 0;
}

hgeCallback Engine_Base::Callback(hgeFuncState state) const
{
    return state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC ? callbacks[state] : nullptr;
}

// ---- Log

void Engine_Base::System_Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        line.resize(size_t(length) + 1);
        vsnprintf(&line[0], line.size(), format, args);
        line.resize(size_t(length));
    }
    va_end(args);
    Write_Log_Line(line);
}

void Engine_Base::Start_Log()
{
    if (log_file.empty()) return;
    if (FILE* file = fopen(Resolve_Path(log_file).c_str(), "w")) fclose(file);
}

void Engine_Base::Write_Log_Line(const std::string& line)
{
    if (!log_file.empty()) {
        FILE* file = fopen(Resolve_Path(log_file).c_str(), "a");
        if (file) {
            fprintf(file, "%s\n", line.c_str());
            fclose(file);
        } else {
            fprintf(stderr, "%s\n", line.c_str());
        }
    }
    Logged(line);
}

// ---- Resources

namespace {

// The largest file a loading span keeps to serve again: descriptions and presets, not videos.
const size_t read_once_limit = size_t(1) << 20;

template <typename Bytes> bool Read_Data_File(const char* filename, Bytes* bytes)
{
    FILE* file = filename ? Open_Data_File(filename, "rb") : nullptr;
    if (!file) return false;
    const bool read = Read_File_Bytes(file, bytes);
    fclose(file);
    return read;
}

} // namespace

bool Engine_Base::Read_File(const char* filename, std::vector<unsigned char>* bytes)
{
    return Read_Data_File(filename, bytes);
}

// In a loading span a small file is read once and then served from memory.
bool Engine_Base::Read_Resource(const char* filename, File_Bytes* bytes)
{
    auto kept = files_read.find(filename);
    if (kept != files_read.end()) {
        bytes->size = kept->second.size();
        bytes->data.reset(new unsigned char[bytes->size]);
        std::copy(kept->second.begin(), kept->second.end(), bytes->data.get());
        return true;
    }
    if (!Read_Data_File(filename, bytes)) return false;
    if (loading && bytes->size <= read_once_limit)
        files_read.emplace(filename, std::vector<unsigned char>(bytes->data.get(), bytes->data.get() + bytes->size));
    return true;
}

void* Engine_Base::Resource_Load(const char* filename, uint32_t* size)
{
    File_Bytes bytes;
    if (!filename || !Read_Resource(filename, &bytes) || bytes.size > UINT32_MAX) return nullptr;
    if (size) *size = uint32_t(bytes.size);
    ++counts.resources;
    return bytes.data.release();
}

void Engine_Base::Resource_Free(void* resource)
{
    if (!resource) return;
    delete[] static_cast<unsigned char*>(resource);
    --counts.resources;
}

// ---- Loading spans

void Engine_Base::Loading_Begin(const std::vector<std::string>& pictures)
{
    Loading_End();
    loading = true;
    prefetch = std::make_unique<Picture_Prefetch>(pictures, picture_workers, picture_budget);
}

void Engine_Base::Loading_End()
{
    prefetch.reset();
    files_read.clear();
    pictures_decoded.clear();
    loading = false;
}

// ---- Random numbers

namespace {

uint32_t Next_Random(uint32_t* state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state;
}

} // namespace

int Engine_Base::Random_Int(int min, int max)
{
    if (max < min) std::swap(min, max);
    uint64_t range = uint64_t(int64_t(max) - int64_t(min)) + 1;
    uint64_t offset = (uint64_t(Next_Random(&random_state)) * range) >> 32;
    return int(int64_t(min) + int64_t(offset));
}

float Engine_Base::Random_Float(float min, float max)
{
    double t = Next_Random(&random_state) / double(UINT32_MAX);
    return float(double(min) + t * (double(max) - double(min)));
}

// ---- Shut-down

void Engine_Base::Free_All()
{
    Loading_End();
    std::vector<HCHANNEL> playing;
    for (const auto& entry : channels) playing.push_back(entry.first);
    for (HCHANNEL channel : playing) End_Channel(channel);
    std::vector<HTEXTURE> loaded;
    for (const auto& entry : textures) loaded.push_back(entry.first);
    for (HTEXTURE texture : loaded) Texture_Free(texture);
    counts.effects -= int(effects.size());
    effects.clear();
    counts.streams -= int(streams.size());
    streams.clear();
}
