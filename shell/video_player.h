// Plays one Ogg Theora file from memory into a texture, stretched over a fixed
// display area. Escape stops it, and with controls a left click as well. The
// clip's sound is a separate stream that the caller starts and stops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "shell/theora_decoder.h"

class Cls_Video_Player
{
public:
    // The engine must outlive the player.
    Cls_Video_Player(HGE* hge, const hgeVector& display_size, bool with_controls);
    Cls_Video_Player(HGE* hge, const std::string& file, const hgeVector& display_size, bool with_controls);
    ~Cls_Video_Player();
    Cls_Video_Player(const Cls_Video_Player&) = delete;
    Cls_Video_Player& operator=(const Cls_Video_Player&) = delete;

    // Closes the open video and opens the file; false when it cannot be played,
    // and then nothing stays open.
    bool Open(const std::string& file, bool with_controls);
    // Advances the play time and decodes; false when the video is not playing.
    // The system-cursor flag changes nothing.
    bool Update(float delta_time, bool system_cursor);
    // Open, not stopped and with data left; reads the stop keys of the frame.
    bool Is_Playing();
    void Render();
    void Close();

private:
    bool Load_File(const std::string& file);
    bool Check_Stop();

    HGE* hge;
    void* file_bytes = nullptr;
    uint32_t file_size = 0;
    std::unique_ptr<Cls_Theora_Decoder> decoder;
    HTEXTURE frame_texture = 0;
    std::unique_ptr<hgeSprite> frame_sprite;
    float play_time = 0.0f;
    float scale_x = 1.0f, scale_y = 1.0f;
    hgeVector display_size;
    hgeVector centre;
    bool stopped = false;
    bool open = false;
    bool controls;
};
