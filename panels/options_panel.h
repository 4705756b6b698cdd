// The in-game options panel.
#pragma once

struct Cls_Options_Panel
{
    int music_volume = 0; // 0..100
};
