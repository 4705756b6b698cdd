// The shell's calls into a running game object, each frame and at the program's close, and the
// counted building of one.
#include "shell/main/game_frame_hand_off.h"

#include "game/game.h"
#include "shell/game_hand_off.h"

// Create passes the shell's array of profile paths to the game's constructor; the build stops if
// the two counts differ.
static_assert(PROFILE_COUNT == GAME_PROFILE_PATHS, "the game takes the seven profile paths");

namespace {

// What the game shows, as the log names it last.
std::string logged_scene;
int game_objects_built = 0;

// The log gets a line whenever the scene changes, so that window tests can wait for one.
void Log_Scene(const Cls_Game& game)
{
    const std::string scene = Scene_Name(game);
    // logged_scene starts empty and Scene_Name never returns an empty name, so the first update
    // logs a line. The string outlives each game object, so a new game that opens on the last
    // logged scene adds no line.
    if (scene == logged_scene) return;
    logged_scene = scene;
    game.hge->System_Log("Scene: %s", scene.c_str());
}

} // namespace

Cls_Game* Build_Counted_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT])
{
    ++game_objects_built;
    return new Cls_Game(profile_slot, music_volume, profile_paths);
}

int Game_Objects_Built()
{
    return game_objects_built;
}

const char* Stage_Name(int type)
{
    switch (type) {
    case STAGE_DIALOGUE: return "dialogue";
    case STAGE_CLICK_ZONE: return "click zone";
    case STAGE_EXPLORATION: return "exploration";
    case STAGE_CLICK_TASK: return "click task";
    case STAGE_AUTO_LEAVE: return "leaving";
    case STAGE_TO_EXIT: return "to the exit";
    case STAGE_VIDEO: return "video";
    default: return "no stage";
    }
}

std::string Scene_Name(const Cls_Game& game)
{
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    // A nonzero sub_scene whose frame is already shut reads as closing; the skip button counts as
    // shown when its rectangle has positive width.
    if (game.sub_scene != 0 || frame.open) {
        std::string name = "sub-scene " + std::to_string(game.sub_scene);
        if (!frame.open) return name + ", closing";
        if (frame.help_page) return name + ", help page";
        const bool skip_offered = frame.skip_button_rect.x2 > frame.skip_button_rect.x1;
        if (!frame.solved) return name + (skip_offered ? ", skip button shown" : ", playing");
        // Example: sub-scene 4, solved, result_fade 0.5 gives "sub-scene 4, solved"; once the fade
        // reaches 1 and the zoom ends it gives "sub-scene 4, reward offered".
        return name + (frame.zooming || frame.result_fade < 1.0f ? ", solved" : ", reward offered");
    }
    const Cls_Location& here = game.locations[game.location_index];
    // Locations are numbered from 1: index 2 in its exploration stage, fading in, gives "location
    // 3, exploration, fading".
    std::string name = "location " + std::to_string(game.location_index + 1) + ", " + Stage_Name(here.Stage_Type());
    if (here.fading_in || here.fading_out) name += ", fading";
    return name;
}

bool Update_Game(Cls_Game* game, bool& chapter_finished, int& music_volume, int& effects_volume, bool& fullscreen)
{
    const bool ended = game->Update(chapter_finished, music_volume, effects_volume, fullscreen);
    // Logged after every update, including the one that returns true just before the shell deletes
    // the game.
    Log_Scene(*game);
    return ended;
}

int Game_Chapter(const Cls_Game* game)
{
    return game->chapter_index;
}

void Render_Game(Cls_Game* game)
{
    game->Render();
}

void Save_Game_On_Exit(Cls_Game* game)
{
    game->Save_On_Exit();
}
