#include "tests/shell/fake_game.h"

#include "engine/headless/headless.h"
#include "shell/game_hand_off.h"
#include "shell/profiles.h"

// The stand-in's game object: the chapter it plays and how many updates it has had.
class Cls_Game
{
public:
    int chapter = 0;
    int updates = 0;
};

namespace {

const int CHAPTER_COUNT = 8;

Fake_Game_Record record;

// As the game chooses: the chapter the profile names, else the first.
int Profile_Chapter(const std::string& path)
{
    std::string line;
    if (!Read_Profile_Line(path, &line)) return 0;
    const size_t tag = line.find("<ns>");
    if (tag == std::string::npos || tag + 4 >= line.size()) return 0;
    const int chapter = line[tag + 4] - '0';
    return chapter >= 0 && chapter < CHAPTER_COUNT ? chapter : 0;
}

} // namespace

Fake_Game_Record& Fake_Game()
{
    return record;
}

void Reset_Fake_Game()
{
    record = Fake_Game_Record();
}

Cls_Game* Create_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[PROFILE_COUNT])
{
    Fake_Game_Construction construction;
    construction.slot = profile_slot;
    construction.music_volume = music_volume;
    construction.paths.assign(profile_paths, profile_paths + PROFILE_COUNT);
    construction.frame = Headless() ? Headless()->Frame() : -1;
    record.constructions.push_back(construction);
    Cls_Game* game = new Cls_Game;
    if (profile_slot >= 0 && profile_slot < PROFILE_COUNT) game->chapter = Profile_Chapter(profile_paths[profile_slot]);
    return game;
}

bool Update_Game(Cls_Game* game, bool& chapter_finished, int& music_volume, int& effects_volume, bool& fullscreen)
{
    ++record.updates;
    ++game->updates;
    if (!record.on_update) return false;
    Fake_Game_Update arguments{chapter_finished, music_volume, effects_volume, fullscreen};
    return record.on_update(game->updates, arguments);
}

int Game_Chapter(const Cls_Game* game)
{
    return game->chapter;
}

// The real game draws a whole frame of its own; an empty one will do.
void Render_Game(Cls_Game*)
{
    ++record.renders;
    if (HGE* hge = Headless()) {
        hge->Gfx_BeginScene();
        hge->Gfx_EndScene();
    }
}

void Save_Game_On_Exit(Cls_Game*)
{
    ++record.saves;
}

void Delete_Game(Cls_Game* game)
{
    if (game) ++record.destructions;
    delete game;
}
