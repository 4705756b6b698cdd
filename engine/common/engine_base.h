// The part of the engine that every backend shares: the one engine object and
// its references, the states, the log, resource files, random numbers, the
// texture store (pixels kept in memory), loading spans with their pictures
// decoded ahead, sound files and the channel states.
// A backend derives from Engine_Base, adds the window, the frame loop, input,
// drawing and sound output, and defines hgeCreate with Engine_Base::Acquire.
#pragma once

#include "engine/common/draw_runs.h"
#include "engine/common/file_bytes.h"
#include "engine/common/picture_budget.h"
#include "engine/common/picture_decode.h"
#include "engine/common/resources.h"
#include "engine_helpers/hge.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Picture_Prefetch;

// How many engine objects of each kind are alive. Kept in static storage, so a
// leak test can read them before the engine exists and after it is gone.
struct Engine_Counts
{
    int references = 0;
    int textures = 0;
    int effects = 0;
    int streams = 0;
    int channels = 0;
    int resources = 0; // buffers of Resource_Load not yet given back
};
bool operator==(const Engine_Counts& a, const Engine_Counts& b);
bool operator!=(const Engine_Counts& a, const Engine_Counts& b);

class Engine_Base : public HGE
{
public:
    // The live engine with a reference added; make() builds it when none is alive.
    static Engine_Base* Acquire(Engine_Base* (*make)());
    // The live engine without a reference added, or null.
    static Engine_Base* Live_Engine();
    static Engine_Counts Counts();

    Engine_Base(const Engine_Base&) = delete;
    Engine_Base& operator=(const Engine_Base&) = delete;

    void Release() override;

    void System_Log(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void System_SetState(hgeBoolState state, bool value) override;
    void System_SetState(hgeFuncState state, hgeCallback value) override;
    void System_SetState(hgeIntState state, int value) override;
    void System_SetState(hgeStringState state, const char* value) override;
    void System_SetStateStringW(hgeStringState state, const char16_t* value) override;
    bool System_GetState(hgeBoolState state) override;
    int System_GetState(hgeIntState state) override;
    using HGE::System_GetState;

    void* Resource_Load(const char* filename, uint32_t* size = nullptr) override;
    void Resource_Free(void* resource) override;

    void Loading_Begin(const std::vector<std::string>& pictures) override;
    void Loading_End() override;
    // Worker threads that decode the pictures of each later Loading_Begin; 0 (the default) is one per core.
    void Set_Picture_Workers(int count) { picture_workers = count; }
    // The bytes of pixels that live textures, and pictures decoded for them, may hold between them
    // (Default_Picture_Budget unless set); a texture that would pass it is refused with a log line.
    void Set_Picture_Budget(int64_t bytes) { picture_budget.Set_Limit(bytes); }
    int64_t Picture_Bytes_Held() const { return picture_budget.Used(); }

    int Random_Int(int min, int max) override;
    float Random_Float(float min, float max) override;
    void Random_Seed(uint32_t seed) { random_state = seed; }

    HEFFECT Effect_Load(const char* filename, uint32_t size = 0) override;
    void Effect_Free(HEFFECT effect) override;
    HCHANNEL Effect_PlayEx(HEFFECT effect, int volume = 100, int pan = 0, float pitch = 1.0f,
                           bool loop = false) override;
    HSTREAM Stream_Load(const char* filename, uint32_t size = 0) override;
    void Stream_Free(HSTREAM stream) override;
    HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) override;
    void Channel_SetVolume(HCHANNEL channel, int volume) override;
    void Channel_Pause(HCHANNEL channel) override;
    void Channel_Resume(HCHANNEL channel) override;
    void Channel_PauseAll() override;
    void Channel_ResumeAll() override;
    void Channel_StopAll() override;
    bool Channel_IsPlaying(HCHANNEL channel) override;

    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_Load(const char* filename, uint32_t size = 0, bool mipmap = false) override;
    void Texture_Free(HTEXTURE texture) override;
    int Texture_GetWidth(HTEXTURE texture, bool original = false) override;
    int Texture_GetHeight(HTEXTURE texture, bool original = false) override;
    uint32_t* Texture_Lock(HTEXTURE texture, bool read_only = true, int left = 0, int top = 0, int width = 0,
                           int height = 0) override;
    void Texture_Unlock(HTEXTURE texture) override;

    // A picture file already in memory, loaded as Texture_Load loads a file; the name is for the log.
    HTEXTURE Texture_Load_Bytes(const char* name, const unsigned char* bytes, size_t size);

    // States that the engine interface has no getter for.
    hgeCallback Callback(hgeFuncState state) const;
    const std::string& Title() const { return title; } // UTF-8
    const std::string& Icon() const { return icon; }
    const std::string& Log_File() const { return log_file; }

    // Null for unknown handles.
    const Texture_Data* Find_Texture(HTEXTURE texture) const;
    const Sound_Data* Find_Effect(HEFFECT effect) const;
    const Sound_Data* Find_Stream(HSTREAM stream) const;
    const Channel_State* Find_Channel(HCHANNEL channel) const;
    // Channel_PauseAll is in force.
    bool All_Paused() const { return all_paused; }

protected:
    Engine_Base();
    virtual ~Engine_Base();

    // Empties the log file (System_Initiate does this).
    void Start_Log();
    // The stored texture, for a backend that keeps its pixels elsewhere between locks; null for
    // unknown handles.
    Texture_Data* Stored_Texture(HTEXTURE texture);
    // The quad covers the screen's picture (Quad_Covers_Picture), with its texture as it stands.
    bool Quad_Covers_Screen(const hgeQuad& quad) const
    {
        return Quad_Covers_Picture(quad, float(screen_width), float(screen_height), [&] {
            const Texture_Data* texture = quad.tex ? Find_Texture(quad.tex) : nullptr;
            return !texture || texture->opaque;
        });
    }
    // Frees every texture, effect, stream and channel (System_Shutdown and the destructor).
    void Free_All();
    // Moves the sounding channels on by the given time; those that run out end.
    void Advance_Channels(double seconds);
    // A channel is audible: not paused on its own, not stopped, no global pause.
    bool Is_Sounding(const Channel_State& channel) const;
    // Forgets a channel whose sound has ended (Channel_Ended runs first).
    void End_Channel(HCHANNEL channel);

    // Backend hooks; the defaults do nothing.
    // A texture's pixels are new or changed (created, loaded, unlocked for writing).
    virtual void Upload_Texture(HTEXTURE, const Texture_Data&) {}
    // A texture is about to be freed.
    virtual void Forget_Texture(HTEXTURE) {}
    // A channel starts playing its sound from the beginning.
    virtual void Channel_Started(const Channel_State&, const Sound_Data&) {}
    // A channel's volume, its own pause, its stop or the global pause has changed.
    virtual void Channel_Changed(const Channel_State&) {}
    // A channel is about to be forgotten: it ran out, was stopped for good or its sound is freed.
    virtual void Channel_Ended(const Channel_State&) {}
    // A line has been written to the log.
    virtual void Logged(const std::string&) {}

private:
    void Write_Log_Line(const std::string& line);
    bool Read_File(const char* filename, std::vector<unsigned char>* bytes);
    bool Read_Resource(const char* filename, File_Bytes* bytes);
    Picture_File Load_Picture(const std::string& name);
    Picture_File Load_Picture_Once(const std::string& name);
    Picture_File Copy_Within_Budget(const Picture_File& file);
    HTEXTURE Texture_From_Picture(const char* name, E_Picture_Result result, Decoded_Picture&& picture);
    uint32_t Load_Sound(const char* filename, std::map<uint32_t, Sound_Data>* store, int* count);
    HCHANNEL Start_Channel(const Sound_Data& sound, Channel_State channel);
    void End_Channels_Of(uint32_t sound);
    void Change_All_Channels();
    uint32_t New_Handle() { return next_handle++; }

    static Engine_Base* live_engine;
    static Engine_Counts counts;

    bool windowed = false;
    bool use_sound = true;
    bool hide_mouse = true;
    bool show_splash = false;
    hgeCallback callbacks[HGE_EXITFUNC + 1] = {};
    int screen_width = 1024;
    int screen_height = 768;
    int screen_bpp = 32;
    int fx_volume = 100;
    int fps = 100;
    std::string icon, title, log_file;

    uint32_t random_state = 1;
    // Every texture, effect, stream and channel gets a handle never given before,
    // so a stale handle, or one of another kind, finds nothing.
    uint32_t next_handle = 1;

    // Declared before everything that holds claims on it, so that it outlives them.
    Picture_Budget picture_budget{Default_Picture_Budget()};
    std::map<HTEXTURE, Texture_Data> textures;
    std::map<HEFFECT, Sound_Data> effects;
    std::map<HSTREAM, Sound_Data> streams;
    std::map<HCHANNEL, Channel_State> channels;
    bool all_paused = false;

    // The loading span, from Loading_Begin to Loading_End.
    bool loading = false;
    int picture_workers = 0;
    std::unique_ptr<Picture_Prefetch> prefetch;
    std::map<std::string, std::vector<unsigned char>> files_read; // small files, by the name they were read by
    std::map<std::string, Picture_File> pictures_decoded;         // pictures decoded on the spot, by name
};
