// The seam through which tests play a sub-scene in a running game: the game of a chapter and location
// built on the sample data set, a sub-scene opened as the click on its hotspot opens it, and frames run
// with scripted input, with what they drew, played and left in the sub-scene state.
//
//   class Mg21_Test : public Sub_Scene_Test {};
//   TEST_F(Mg21_Test, ...)
//   {
//       Start(3, 3);                      // chapter index 3, location 3, faded in
//       ASSERT_TRUE(Open(21));            // as the hotspot click: sound 7, help page shown
//       Click(500, 400);                  // the next frame's input
//       Frame();                          // Cls_Game::Update, then Cls_Game::Render
//       Frames_Until([&] { return frame().solved; });
//       EXPECT_EQ(Plays("mini_start"), 1);
//       EXPECT_FALSE(Quads_From(32, {0, 680, 130, 130}).empty());
//   }
//
// Frame numbers count the frames this seam has run, from 0 (the fade-in of Start included). Nothing is
// shared between tests but the sample data set, which the test run makes once; the close-up 4 wait
// timer starts each test at 0.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/canvas.h"

class Sub_Scene_Test : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game of the chapter index with the location current, from a new profile, and runs
    // frames until the location has faded in.
    Cls_Game& Start(int chapter, int location);
    // Destroys the game object, as leaving the chapter does.
    void End_Game();
    // Opens the sub-scene as the click on its hotspot does (26 as its dialogue page does): the frame
    // state is written at once, and the next frame is the rest of the click's frame, in which the
    // components after the hotspots see the click taken or not. False when nothing opens here.
    bool Open(int number);
    // Builds the game of the chapter index on the sample data set with the location data lines given
    // in place of its own (location l reads lines[l]); the location is current and faded in.
    Cls_Game& Start_Written(int chapter, int location, const std::vector<std::string>& lines);
    // Builds and opens one of the mini-games that no chapter builds (45 to 49): the pictures no
    // chapter loads (45's entries 58 and 59, 49's 63 and 64) are generated into those entries while
    // they are empty, and the game frees them like loaded ones; the initialiser runs, and the
    // mini-game opens as Open opens one. False when it does not open.
    bool Set_Up_And_Open(int number);

    // Clicks through the dialogue shown in the current location, page by page, until it has closed.
    void Pass_Dialogue();
    // Plays the click task of the current location's stage, if it is one, as a player does: every item,
    // then its reward picked up from the bar and dropped where the location takes it.
    void Pass_Click_Task();
    // Clicks the hotspot of the current location and runs that frame.
    void Click_Hotspot(int hotspot);
    // Charges the open mini-game's skip button and clicks it; the tile pile's skip leaves its key tile,
    // which is clicked too.
    void Use_Skip(int number);

    // What the rewards taken so far have earned.
    struct Earned_Rewards
    {
        std::vector<int> pieces; // collection x 10 + piece
        std::vector<int> lines;
        std::vector<int> hotspots; // location x 10 + hotspot
    };
    Earned_Rewards What_Is_Earned() const;

    // The input of the frames to come: the mouse at (x, y); a click there in the next frame only.
    void Point(float x, float y);
    void Click(float x, float y);

    // One frame of the game: Update, then Render.
    void Frame();
    void Frames(int count);
    // Frames until done() holds after one; the frames run, or -1 when limit frames did not do it.
    template <typename Done> int Frames_Until(Done done, int limit = 2000)
    {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (done()) return n;
        }
        return -1;
    }
    // Frames of the game's Update alone, without drawing: for long runs.
    void Updates(int count);
    // The open sub-scene's update alone, as the game's update calls it: with the frame's input and
    // mouse, the delta time given and the click not yet taken. True when it took the click; the flag is
    // then cleared, as at the end of the game's update.
    bool Sub_Scene_Step(float delta_time = 0.01f);
    // The same around any of the sub-scene's steps (a reward step, say).
    bool Step_With(const std::function<void()>& step, float delta_time = 0.01f);
    // The same with only the steps every sub-scene's update calls first: the skip test (mini-games) and
    // the frame update.
    bool Mini_Game_Frame_Step();
    bool Frame_Step();
    // What the drawing code drew, as one scene of its own.
    std::vector<Drawn> Drawn_By(const std::function<void()>& draw);
    // Draws the frame alone, as a sub-scene's render calls it, and returns what was drawn.
    std::vector<Drawn> Render_Frame(int number, E_Frame_Pass pass);

    // What the last frame drew.
    const std::vector<Drawn>& Drawn_Last() const;
    // The quads of the last frame (or of what was drawn) cut from the source rectangle of the
    // texture-table entry.
    std::vector<hgeQuad> Quads_From(int texture_entry, Box source) const;
    std::vector<hgeQuad> Quads_From(int texture_entry, Box source, const std::vector<Drawn>& drawn) const;
    // The quads of the last frame (or of what was drawn) with the texture-table entry's texture.
    std::vector<hgeQuad> Quads_Of(int texture_entry) const;
    std::vector<hgeQuad> Quads_Of(int texture_entry, const std::vector<Drawn>& drawn) const;
    // The frames in which the sound effect "sound/<name>.ogg" was played, one entry per play.
    std::vector<int> Sound_Frames(const std::string& name) const;
    int Plays(const std::string& name) const { return int(Sound_Frames(name).size()); }

    Cls_Game& game() const { return *running; }
    Cls_Sub_Scene_Frame& frame() const { return running->sub_scene_frame; }
    Cls_Completion_Overlay& celebration() const { return running->completion_overlay; }
    int Frame_Number() const { return frame_number; }

    Headless_Engine* engine = nullptr;

private:
    void Begin_Frame();
    // Begins a frame of the sub-scene's own steps: input, mouse, delta time, click free.
    void Begin_Step(float delta_time);
    void End_Frame();
    // Ends a step: whether the click was taken, the flag cleared.
    bool End_Step();

    Temp_Folder user;    // the profiles
    Temp_Folder written; // a chapter written by the test, and generated pictures
    std::string paths[GAME_PROFILE_PATHS];
    HGE* hge = nullptr;
    std::unique_ptr<Cls_Game> running;
    float mouse_x = 0, mouse_y = 0;
    bool click = false;
    int frame_number = 0;
    std::vector<int> sound_call_frames; // the frame of each play the engine recorded
    Engine_Counts baseline;
};

// The centre of a drawn quad.
float Quad_Centre_X(const hgeQuad& quad);
float Quad_Centre_Y(const hgeQuad& quad);
