#include "engine_helpers/hgeAnimation.h"

#include <algorithm>
#include <cmath>

hgeAnimation::hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h)
    : hgeSprite(texture, x, y, w, h), image_width(hge->Texture_GetWidth(texture, true)), playing(false),
      seconds_per_frame(1.0f / fps), time_since_step(-1.0f), mode(HGEANIM_FWD | HGEANIM_LOOP), step(1),
      frame_count(frames > 0 ? frames : 1), current_frame(0)
{
    SetFrame(0);
}

void hgeAnimation::Play()
{
    playing = true;
    time_since_step = -1.0f;
    Rewind();
}

void hgeAnimation::SetMode(int new_mode)
{
    mode = new_mode;
    Rewind();
}

void hgeAnimation::Rewind()
{
    if (mode & HGEANIM_REV) {
        step = -1;
        SetFrame(frame_count - 1);
    } else {
        step = 1;
        SetFrame(0);
    }
}

// Frames run left to right from the texture rectangle; frames that would pass
// the image's right edge continue on the rows below, from the texture's left edge.
void hgeAnimation::SetFrame(int n)
{
    float rx, ry, w, h;
    GetTextureRect(&rx, &ry, &w, &h);

    // A frame narrower than a pixel still counts as one pixel, and an image that
    // holds no whole frame per row does not wrap.
    const long frame_pixels = std::max(std::lrintf(w), 1L);
    const long frames_per_row = image_width / frame_pixels;

    n %= frame_count;
    if (n < 0) n += frame_count;
    current_frame = n;

    float x = rx + n * w;
    float y = ry;
    if (frames_per_row > 0 && x > image_width - w) {
        const long past_first_row = n - std::lrintf(image_width - rx) / frame_pixels;
        x = w * (past_first_row % frames_per_row);
        y = ry + h * (1 + past_first_row / frames_per_row);
    }
    SetTextureCoords(x, y, w, h);
}

void hgeAnimation::Update(float dt)
{
    if (!playing) return;
    if (time_since_step == -1.0f)
        time_since_step = 0;
    else
        time_since_step += dt;

    // A frame rate of 0 or below never steps.
    if (!(seconds_per_frame > 0)) return;
    while (time_since_step >= seconds_per_frame) {
        time_since_step -= seconds_per_frame;
        if (current_frame + step == frame_count)
            AtRunEnd(mode == 0 || mode == 3, mode == 2 || mode == 6 || mode == 7);
        else if (current_frame + step < 0)
            AtRunEnd(mode == 1 || mode == 2, mode == 3 || mode == 6 || mode == 7);
        if (playing) SetFrame(current_frame + step);
    }
}

void hgeAnimation::AtRunEnd(bool stop, bool reverse)
{
    if (stop)
        playing = false;
    else if (reverse)
        step = -step;
}
