// A stand-in for the game object in the shell's tests: it takes the shell's hand-off calls
// (shell/game_hand_off.h), records how the shell builds, drives and deletes the game, and lets a
// test decide what each update returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Fake_Game_Construction
{
    int slot = -1;
    int music_volume = -1;
    std::vector<std::string> paths;
    int frame = -1; // the engine loop frame it was built in
};

// The arguments of an update.
struct Fake_Game_Update
{
    bool& chapter_finished;
    int& music_volume;
    int& effects_volume;
    bool& fullscreen;
};

struct Fake_Game_Record
{
    std::vector<Fake_Game_Construction> constructions;
    int destructions = 0;
    int updates = 0; // of every object
    int renders = 0;
    int saves = 0;
    // Runs in every update with the update's number (from 1) within its object; its result is the
    // update's. None: the game keeps running.
    std::function<bool(int update, Fake_Game_Update& arguments)> on_update;
};

// The record of the current test; a test starts it afresh with Reset_Fake_Game.
Fake_Game_Record& Fake_Game();
void Reset_Fake_Game();
