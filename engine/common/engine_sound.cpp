// Effects, streams and the states of their channels. The backend turns the
// states into sound through the channel hooks; with HGE_USESOUND off every
// sound call does nothing and returns 0.
#include "engine/common/decode.h"
#include "engine/common/engine_base.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions are sums of frame times, which carry rounding: a clip counts as run out
// this close to its end (far less than one sample).
const double end_tolerance = 1e-6;

} // namespace

// Reads the whole file and measures its length before storing anything, so a file that cannot be
// read or decoded gets no handle, leaves the count as it was and returns 0. Handles start at 1, so
// 0 never names a sound. Effects and streams draw from the same handle counter, so an effect
// handle never finds a stream.
uint32_t Engine_Base::Load_Sound(const char* filename, std::map<uint32_t, Sound_Data>* store, int* count)
{
    // With sound off the file is not even read, so nothing is logged.
    if (!use_sound) return 0;
    Sound_Data sound;
    if (!Read_File(filename, &sound.bytes)) {
        System_Log("Sound: cannot open %s", filename ? filename : "(null)");
        return 0;
    }
    if (!Sound_Length(sound.bytes, &sound.length)) {
        System_Log("Sound: cannot decode %s", filename);
        return 0;
    }
    sound.name = filename;
    uint32_t handle = New_Handle();
    (*store)[handle] = std::move(sound);
    // The count is one of the static counts, so a leak test sees it drop again only when the sound
    // is freed.
    ++*count;
    return handle;
}

// The size argument is ignored: the name is always read as a file.
HEFFECT Engine_Base::Effect_Load(const char* filename, uint32_t)
{
    return Load_Sound(filename, &effects, &counts.effects);
}

HSTREAM Engine_Base::Stream_Load(const char* filename, uint32_t)
{
    return Load_Sound(filename, &streams, &counts.streams);
}

void Engine_Base::Effect_Free(HEFFECT effect)
{
    auto found = effects.find(effect);
    if (found == effects.end()) return;
    // Its channels end first, each through Channel_Ended while the sound is still stored. Done the
    // other way round, they would stay in the channel map with a sound handle that finds nothing.
    End_Channels_Of(effect);
    effects.erase(found);
    --counts.effects;
}

void Engine_Base::Stream_Free(HSTREAM stream)
{
    auto found = streams.find(stream);
    if (found == streams.end()) return;
    End_Channels_Of(stream);
    streams.erase(found);
    --counts.streams;
}

HCHANNEL Engine_Base::Effect_PlayEx(HEFFECT effect, int volume, int pan, float pitch, bool loop)
{
    const Sound_Data* sound = use_sound ? Find_Effect(effect) : nullptr;
    if (!sound) return 0;
    Channel_State channel;
    channel.sound = effect;
    channel.loop = loop;
    // Levels are clamped, not refused: volume 150 becomes 100 and pan -120 becomes -100, while
    // pitch is kept as given.
    channel.volume = std::clamp(volume, 0, 100);
    channel.pan = std::clamp(pan, -100, 100);
    channel.pitch = pitch;
    return Start_Channel(*sound, channel);
}

// A stream sounds on one channel at a time: playing it again ends its earlier channel.
HCHANNEL Engine_Base::Stream_Play(HSTREAM stream, bool loop, int volume)
{
    const Sound_Data* sound = use_sound ? Find_Stream(stream) : nullptr;
    if (!sound) return 0;
    // The earlier channel ends before the new one starts, so the backend sees Channel_Ended before
    // Channel_Started for the same stream; pan and pitch keep the defaults of Channel_State.
    End_Channels_Of(stream);
    Channel_State channel;
    channel.sound = stream;
    channel.is_stream = true;
    channel.loop = loop;
    channel.volume = std::clamp(volume, 0, 100);
    return Start_Channel(*sound, channel);
}

HCHANNEL Engine_Base::Start_Channel(const Sound_Data& sound, Channel_State channel)
{
    channel.handle = New_Handle();
    channel.length = sound.length;
    // The channel is copied into the map, and the hook is given the stored entry, which stays at
    // that address until End_Channel erases it.
    const Channel_State& stored = channels[channel.handle] = channel;
    ++counts.channels;
    Channel_Started(stored, sound);
    return channel.handle;
}

void Engine_Base::End_Channel(HCHANNEL channel)
{
    auto found = channels.find(channel);
    if (found == channels.end()) return;
    Channel_Ended(found->second);
    channels.erase(found);
    --counts.channels;
}

void Engine_Base::End_Channels_Of(uint32_t sound)
{
    // Handles are gathered first because End_Channel erases from the map, which would break the
    // loop over it.
    std::vector<HCHANNEL> ending;
    for (const auto& entry : channels)
        if (entry.second.sound == sound) ending.push_back(entry.first);
    for (HCHANNEL channel : ending) End_Channel(channel);
}

void Engine_Base::Change_All_Channels()
{
    // Every channel is reported, paused and stopped ones included, since the global pause and the
    // effects volume apply to all of them.
    for (auto& entry : channels) Channel_Changed(entry.second);
}

void Engine_Base::Channel_SetVolume(HCHANNEL channel, int volume)
{
    auto found = channels.find(channel);
    // An unknown handle, or sound turned off, changes nothing and calls no hook.
    if (!use_sound || found == channels.end()) return;
    found->second.volume = std::clamp(volume, 0, 100);
    Channel_Changed(found->second);
}

void Engine_Base::Channel_Pause(HCHANNEL channel)
{
    auto found = channels.find(channel);
    if (!use_sound || found == channels.end()) return;
    found->second.paused = true;
    Channel_Changed(found->second);
}

void Engine_Base::Channel_Resume(HCHANNEL channel)
{
    auto found = channels.find(channel);
    if (!use_sound || found == channels.end()) return;
    found->second.paused = false;
    // Clearing stopped as well lets a stream stopped by Channel_StopAll go on from its position; a
    // global pause still keeps it silent.
    found->second.stopped = false;
    Channel_Changed(found->second);
}

void Engine_Base::Channel_PauseAll()
{
    if (!use_sound) return;
    all_paused = true;
    Change_All_Channels();
}

void Engine_Base::Channel_ResumeAll()
{
    if (!use_sound) return;
    all_paused = false;
    Change_All_Channels();
}

// Effect channels end; stream channels only stop, so that Channel_Resume continues them.
void Engine_Base::Channel_StopAll()
{
    if (!use_sound) return;
    std::vector<HCHANNEL> ending;
    for (auto& entry : channels) {
        if (entry.second.is_stream) {
            entry.second.stopped = true;
            Channel_Changed(entry.second);
        } else {
            ending.push_back(entry.first);
        }
    }
    for (HCHANNEL channel : ending) End_Channel(channel);
}

bool Engine_Base::Channel_IsPlaying(HCHANNEL channel)
{
    const Channel_State* found = use_sound ? Find_Channel(channel) : nullptr;
    // A channel that exists but is paused, stopped or under the global pause reports false.
    return found && Is_Sounding(*found);
}

bool Engine_Base::Is_Sounding(const Channel_State& channel) const
{
    return !channel.paused && !channel.stopped && !all_paused;
}

void Engine_Base::Advance_Channels(double seconds)
{
    std::vector<HCHANNEL> ending;
    for (auto& entry : channels) {
        Channel_State& channel = entry.second;
        // Silent channels keep their position.
        if (!Is_Sounding(channel)) continue;
        channel.position += seconds;
        // Example: with length 2.0, position 1.9 and a step of 0.25, the position becomes 2.15, so
        // a looping channel wraps to 0.15 and any other channel ends. A position of 1.9999995 also
        // counts as the end.
        if (channel.position < channel.length - end_tolerance) continue;
        // A looping sound of length 0 ends rather than take fmod by zero.
        if (channel.loop && channel.length > 0)
            channel.position = std::fmod(channel.position, channel.length);
        else
            ending.push_back(entry.first);
    }
    for (HCHANNEL channel : ending) End_Channel(channel);
}

const Sound_Data* Engine_Base::Find_Effect(HEFFECT effect) const
{
    // The pointer stays valid until the entry is erased.
    auto found = effects.find(effect);
    return found == effects.end() ? nullptr : &found->second;
}

const Sound_Data* Engine_Base::Find_Stream(HSTREAM stream) const
{
    auto found = streams.find(stream);
    return found == streams.end() ? nullptr : &found->second;
}

const Channel_State* Engine_Base::Find_Channel(HCHANNEL channel) const
{
    auto found = channels.find(channel);
    return found == channels.end() ? nullptr : &found->second;
}
