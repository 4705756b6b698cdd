// The in-game options panel.
#pragma once

struct Cls_Options_Panel
{
    bool open = false;
    int music_volume = 0;       // 0..100
    int effects_volume = 0;     // 0..100
    bool window_mode = false;   // set: full screen
    bool system_cursor = false; // set: the system cursor shows
};
