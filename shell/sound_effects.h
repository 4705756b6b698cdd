// The sound effects of a running chapter: the loaded effects by number, the channel of each
// number's latest play, the rain sound whose loudness follows the falling drops, and the
// ambience that plays location sounds at fixed periods.
#pragma once

#include "engine_helpers/hge.h"

// Effect numbers 0 to 199; 90 of them have a file.
typedef int E_Sound_Effect;
const int SOUND_EFFECT_COUNT = 200;
const int AMBIENT_SLOT_COUNT = 12;

// What the rain sound and the ambience read of the running game.
class Sound_Game_Queries
{
public:
    virtual int Chapter_Index() const = 0;
    virtual int Location_Index() const = 0;
    // Of the current location's objects and hotspots.
    virtual bool Object_Done(int object) const = 0;
    virtual bool Hotspot_Opened(int hotspot) const = 0;
    virtual bool Second_Part() const = 0;
    // Falling rain drops, 0 to 200.
    virtual int Rain_Drop_Count() const = 0;

protected:
    ~Sound_Game_Queries() = default;
};

class Cls_Sound_Effects
{
public:
    explicit Cls_Sound_Effects(const Sound_Game_Queries& game);
    // Frees every effect.
    ~Cls_Sound_Effects();
    Cls_Sound_Effects(const Cls_Sound_Effects&) = delete;
    Cls_Sound_Effects& operator=(const Cls_Sound_Effects&) = delete;

    // Loads the 90 effect files "sound/<name>.ogg", each under its number.
    void Load_Sound_Effects();
    // Plays the effect at the effects volume and keeps its channel under the number; the rain
    // (36) plays on a channel of its own, only when that one has ended. Numbers outside 0..199 do
    // nothing and give channel 0.
    HCHANNEL Play_Sound_Effect(E_Sound_Effect id);
    // Advances the ambient clock and plays the sounds that are due in the current location.
    void Update_Ambient_Sounds(float delta_time);

    void Set_Effects_Volume(int volume) { effects_volume = volume; }
    int Effects_Volume() const { return effects_volume; }
    // The channel of the number's latest play; 0 for numbers outside 0..199.
    HCHANNEL Effect_Channel(E_Sound_Effect id) const;
    HCHANNEL Rain_Channel() const { return rain_channel; }
    // The rain's loudness now: half the drops, as a share of the effects volume.
    int Rain_Volume() const;

private:
    HGE* hge;
    const Sound_Game_Queries& game;
    HEFFECT effect_handles[SOUND_EFFECT_COUNT] = {};
    HCHANNEL effect_channels[SOUND_EFFECT_COUNT] = {};
    HCHANNEL rain_channel = 0;
    int effects_volume = 0;
    float ambient_clock = 0.0f;
    int ambient_due_times[AMBIENT_SLOT_COUNT] = {0, 1, 2, 3, 4, 5, 6, 3, 3, 0, 5, 6};
};
