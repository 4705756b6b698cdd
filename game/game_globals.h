// The variables of the game unit that live beside the game object for the whole run. Every new
// game object starts them again from the values below, so nothing but the profile file carries
// over from one chapter to the next.
#pragma once

class Cls_Cut_Scene;

struct Game_Globals
{
    float frame_delta_time = 0.0f; // seconds since the previous frame, stored by each update
    bool input_consumed = false;   // this frame's click has been taken
    bool second_part = false;      // the chapter's first quest collection is complete
    bool second_part_copy = false; // the second-part flag as it stood after the chapter set-up
    bool damaged_profile = false;  // the profile load found the profile damaged
    bool scripted_animation = false;
    float scripted_animation_timer = 0.0f;
    float interlude_timer = 0.0f; // the video interlude of a stage
    bool celebration_done = true;
    // The hidden-object scenes' misclick penalty, shared by both scenes of a chapter: misses counted in
    // the window the first miss opens, and the penalty they set off, with the click that set it off and
    // whether the system cursor was in use then.
    bool misclick_penalty = false;
    int misclick_count = 0;
    float miss_window = 0.0f; // seconds left
    float penalty_timer = 0.0f;
    float penalty_x = 0.0f, penalty_y = 0.0f;
    bool penalty_saved_cursor = false;
    bool message_panel = false;
    bool dialogue_closed = false; // a dialogue box closed this frame
    float diary_caption_timer = 3.0f;
    int diary_caption_index = 0;
};

extern Game_Globals game_globals;

// The cut-scene that plays while the game's cut-scene flag is set; the game deletes it when it
// ends. Nothing in the game builds one.
extern Cls_Cut_Scene* cut_scene;
