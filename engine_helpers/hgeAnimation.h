// A sprite whose texture rectangle steps through frames at a frame rate.
#pragma once

#include "engine_helpers/hgeSprite.h"

#define HGEANIM_FWD 0
#define HGEANIM_REV 1
#define HGEANIM_PINGPONG 2
#define HGEANIM_NOPINGPONG 0
#define HGEANIM_LOOP 4
#define HGEANIM_NOLOOP 0

class hgeAnimation : public hgeSprite
{
public:
    hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h);
    hgeAnimation(const hgeAnimation& other) = default;
    hgeAnimation& operator=(const hgeAnimation& other) = default;

    void Play();
    void Update(float dt);
    bool IsPlaying() const { return playing; }

    void SetMode(int mode);
    void SetSpeed(float fps) { seconds_per_frame = 1.0f / fps; }
    void SetFrame(int n);

    float GetSpeed() const { return 1.0f / seconds_per_frame; }
    int GetFrame() const { return current_frame; }

private:
    // Back to the first frame of the mode's direction: the last one in reverse.
    void Rewind();
    // At either end of the frames: stop, turn back, or go on and wrap.
    void AtRunEnd(bool stop, bool reverse);

    int image_width;
    bool playing;
    float seconds_per_frame;
    float time_since_step;
    int mode;
    int step;
    int frame_count;
    int current_frame;
};
