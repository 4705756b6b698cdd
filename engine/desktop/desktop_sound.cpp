// Sound output of the desktop engine: every effect and stream is decoded once
// into an SDL2_mixer chunk, on a thread of its own as it is loaded, and every
// channel of the engine plays on a mixer channel of its own, so that effects
// overlap and two streams can sound at once. A channel started while its sound
// is still being decoded begins to sound at the first frame after the decoding.
#include "engine/desktop/desktop.h"
#include "engine/desktop/sound_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

const int sample_rate = 44100;
const int output_channels = 2;
const int buffer_samples = 1024;
const int first_mixer_channels = 32;

bool Try_Open_Sound()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, output_channels, buffer_samples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

// A machine without a sound device still runs the game: the sound then goes to
// SDL's dummy driver, which plays it silently in real time.
bool Desktop_Engine::Open_Sound()
{
    Mix_Init(MIX_INIT_OGG);
    bool open = Try_Open_Sound();
    if (!open) {
        System_Log("Sound: no sound device (%s); the sound is silent", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = Try_Open_Sound();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!open) {
        System_Log("Sound: no sound output at all (%s)", SDL_GetError());
        Mix_Quit();
        return false;
    }
    mixer_channels.assign(size_t(Mix_AllocateChannels(first_mixer_channels)), 0);
    decoder = std::make_unique<Sound_Decoder>();
    return true;
}

void Desktop_Engine::Close_Sound()
{
    if (!sound_open) return;
    Mix_HaltChannel(-1);
    decoder.reset();
    for (const auto& entry : chunks)
        if (entry.second) Mix_FreeChunk(entry.second);
    chunks.clear();
    mixer_channels.clear();
    mixer_channel_of.clear();
    unplayable.clear();
    decoding_channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sound_open = false;
}

std::string Desktop_Engine::Sound_Driver() const
{
    const char* driver = sound_open ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver ? driver : "";
}

// ---- Sounds

// The sound's chunk, from the decoder (or decoded here when the decoder never had it) at its first
// use; null when the mixer cannot read it.
Mix_Chunk* Desktop_Engine::Chunk_Of(uint32_t sound, const Sound_Data& data)
{
    auto found = chunks.find(sound);
    if (found != chunks.end()) return found->second;
    Sound_Decoder::Result decoded;
    if (!decoder->Take(sound, &decoded)) decoded = Sound_Decoder::Decode_Now(data.bytes);
    if (!decoded.chunk) System_Log("Sound: cannot decode %s: %s", data.name.c_str(), decoded.error.c_str());
    chunks[sound] = decoded.chunk;
    return decoded.chunk;
}

void Desktop_Engine::Free_Chunk(uint32_t sound)
{
    auto found = chunks.find(sound);
    if (found == chunks.end()) return;
    if (found->second) Mix_FreeChunk(found->second);
    chunks.erase(found);
}

// Sounds are decoded as they are loaded, so that a first play does not stall a frame; neither the
// load nor a play waits for the decoding.
HEFFECT Desktop_Engine::Effect_Load(const char* filename, uint32_t size)
{
    HEFFECT effect = Engine_Base::Effect_Load(filename, size);
    if (effect && sound_open) decoder->Decode(effect, Find_Effect(effect)->bytes);
    return effect;
}

HSTREAM Desktop_Engine::Stream_Load(const char* filename, uint32_t size)
{
    HSTREAM stream = Engine_Base::Stream_Load(filename, size);
    if (stream && sound_open) decoder->Decode(stream, Find_Stream(stream)->bytes);
    return stream;
}

// The decoder lets go of the sound's bytes before they are freed.
void Desktop_Engine::Effect_Free(HEFFECT effect)
{
    if (decoder) decoder->Forget(effect);
    Engine_Base::Effect_Free(effect); // halts its channels first
    Free_Chunk(effect);
}

void Desktop_Engine::Stream_Free(HSTREAM stream)
{
    if (decoder) decoder->Forget(stream);
    Engine_Base::Stream_Free(stream);
    Free_Chunk(stream);
}

// ---- Channels

int Desktop_Engine::Free_Mixer_Channel()
{
    for (size_t i = 0; i < mixer_channels.size(); ++i)
        if (!mixer_channels[i]) return int(i);
    size_t first_new = mixer_channels.size();
    mixer_channels.resize(size_t(Mix_AllocateChannels(int(first_new * 2))), 0);
    return first_new < mixer_channels.size() ? int(first_new) : -1;
}

// Effects are scaled by HGE_FXVOLUME, streams are not.
int Desktop_Engine::Mixer_Volume(const Channel_State& channel)
{
    double gain = channel.volume / 100.0;
    if (!channel.is_stream) gain *= System_GetState(HGE_FXVOLUME) / 100.0;
    return int(std::lrint(gain * MIX_MAX_VOLUME));
}

void Desktop_Engine::Channel_Started(const Channel_State& channel, const Sound_Data& sound)
{
    if (!sound_open) return;
    if (!chunks.count(channel.sound) && decoder->Decoding(channel.sound)) {
        decoding_channels.push_back(channel.handle);
        return;
    }
    Start_Mixer_Channel(channel, sound);
}

void Desktop_Engine::Start_Decoded_Channels()
{
    std::vector<HCHANNEL> waiting;
    waiting.swap(decoding_channels);
    for (HCHANNEL handle : waiting) {
        const Channel_State* channel = Find_Channel(handle);
        if (!channel) continue;
        const Sound_Data* sound = channel->is_stream ? Find_Stream(channel->sound) : Find_Effect(channel->sound);
        if (!sound) continue;
        if (decoder->Decoding(channel->sound))
            decoding_channels.push_back(handle);
        else
            Start_Mixer_Channel(*channel, *sound);
    }
}

void Desktop_Engine::Wait_For_Decoding()
{
    if (!sound_open) return;
    decoder->Wait_Until_Idle();
    Start_Decoded_Channels();
}

void Desktop_Engine::Start_Mixer_Channel(const Channel_State& channel, const Sound_Data& sound)
{
    Mix_Chunk* chunk = Chunk_Of(channel.sound, sound);
    int mixer_channel = chunk ? Free_Mixer_Channel() : -1;
    // Started silent, so that a channel that begins paused is never heard.
    if (mixer_channel >= 0) Mix_Volume(mixer_channel, 0);
    if (mixer_channel < 0 || Mix_PlayChannel(mixer_channel, chunk, channel.loop ? -1 : 0) < 0) {
        unplayable.push_back(channel.handle);
        return;
    }
    mixer_channels[size_t(mixer_channel)] = channel.handle;
    mixer_channel_of[channel.handle] = mixer_channel;
    Channel_Changed(channel);
}

void Desktop_Engine::Channel_Changed(const Channel_State& channel)
{
    auto found = mixer_channel_of.find(channel.handle);
    if (found == mixer_channel_of.end()) return;
    if (Is_Sounding(channel)) {
        Mix_Volume(found->second, Mixer_Volume(channel));
        Mix_Resume(found->second);
    } else {
        Mix_Pause(found->second);
        Mix_Volume(found->second, Mixer_Volume(channel));
    }
}

void Desktop_Engine::Channel_Ended(const Channel_State& channel)
{
    decoding_channels.erase(std::remove(decoding_channels.begin(), decoding_channels.end(), channel.handle),
                            decoding_channels.end());
    unplayable.erase(std::remove(unplayable.begin(), unplayable.end(), channel.handle), unplayable.end());
    auto found = mixer_channel_of.find(channel.handle);
    if (found == mixer_channel_of.end()) return;
    Mix_HaltChannel(found->second);
    mixer_channels[size_t(found->second)] = 0;
    mixer_channel_of.erase(found);
}

// Channels whose clip the mixer has played to the end (a paused channel still counts as playing there).
void Desktop_Engine::End_Finished_Channels()
{
    std::vector<HCHANNEL> ended = unplayable;
    for (const auto& entry : mixer_channel_of)
        if (!Mix_Playing(entry.second)) ended.push_back(entry.first);
    for (HCHANNEL channel : ended) End_Channel(channel);
}

bool Desktop_Engine::Channel_IsPlaying(HCHANNEL channel)
{
    if (sound_open) {
        auto found = mixer_channel_of.find(channel);
        bool finished = found != mixer_channel_of.end() && !Mix_Playing(found->second);
        if (finished || std::find(unplayable.begin(), unplayable.end(), channel) != unplayable.end())
            End_Channel(channel);
    }
    return Engine_Base::Channel_IsPlaying(channel);
}
