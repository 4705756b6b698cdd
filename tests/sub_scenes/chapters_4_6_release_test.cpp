// Every sub-scene of chapters 4 to 6 on the sample data set, opened by its hotspot, played to its
// reward and left: once the game object is gone, the engine holds no texture, effect, stream, channel,
// loaded resource or reference more than before it was built. The test command runs this under the
// address, undefined-behaviour and leak sanitizers.
#include "sub_scenes/sub_scene_params.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// Long enough for the slowest way to a reward: the arrow chain's skip runs a chain of 76 legs, its
// finale and the celebration.
const int REWARD_FRAME_LIMIT = 3000;
const int FADE_OUT_FRAMES = 37;

// How the player brings a sub-scene to its reward.
enum E_Play
{
    BY_SKIP,              // a mini-game: the skip button
    BY_WATCHING,          // a close-up that plays by itself
    BY_HOLDING_THE_MOUSE, // a close-up that plays while the mouse stays at the point
    BY_CLICKING,          // a close-up that plays on clicks at the point, one a frame
};

// A sub-scene, the hotspot that opens it (chapter and location counted from 0) and how it is played.
struct Release_Row
{
    int number;
    int chapter, location, hotspot;
    E_Play play;
    float x, y;
};

const Release_Row rows[] = {
    {21, 3, 3, 0, BY_SKIP, 0, 0},         {22, 3, 2, 0, BY_SKIP, 0, 0},
    {24, 3, 0, 0, BY_WATCHING, 0, 0},     {25, 3, 0, 1, BY_WATCHING, 0, 0},
    {26, 3, 3, 1, BY_WATCHING, 0, 0},     {33, 5, 0, 0, BY_SKIP, 0, 0},
    {36, 5, 0, 3, BY_SKIP, 0, 0},         {37, 5, 1, 0, BY_HOLDING_THE_MOUSE, 425, 300},
    {69, 5, 1, 1, BY_SKIP, 0, 0},         {70, 5, 2, 0, BY_SKIP, 0, 0},
    {34, 5, 3, 0, BY_SKIP, 0, 0},         {38, 5, 3, 1, BY_CLICKING, 100, 650},
    {35, 5, 4, 0, BY_WATCHING, 0, 0},     {71, 5, 4, 1, BY_SKIP, 0, 0},
    {23, 3, 4, 0, BY_SKIP, 0, 0},         {58, 3, 1, 0, BY_SKIP, 0, 0},
    {59, 3, 2, 3, BY_SKIP, 0, 0},         {60, 3, 4, 1, BY_SKIP, 0, 0},
    {61, 3, 1, 1, BY_SKIP, 0, 0},         {62, 4, 0, 2, BY_SKIP, 0, 0},
    {53, 4, 0, 3, BY_SKIP, 0, 0},         {28, 4, 1, 1, BY_SKIP, 0, 0},
    {30, 4, 1, 0, BY_CLICKING, 681, 127}, {31, 4, 2, 0, BY_WATCHING, 0, 0},
    {63, 4, 2, 1, BY_SKIP, 0, 0},         {32, 4, 3, 0, BY_CLICKING, 570, 460},
    {55, 4, 3, 1, BY_SKIP, 0, 0},         {29, 4, 4, 0, BY_SKIP, 0, 0},
    {27, 4, 4, 1, BY_SKIP, 0, 0},
};

class Sub_Scene_Release_Test : public Sub_Scene_Test
{
protected:
    void Open_By_Hotspot(const Release_Row& row)
    {
        ASSERT_NO_FATAL_FAILURE(Pass_Dialogue());
        ASSERT_NO_FATAL_FAILURE(Pass_Click_Task());
        Cls_Hotspot& hotspot = game().locations[row.location].hotspots[row.hotspot];
        // Sample chapters 4 to 6's objects make their hotspots available; the test stands in for them.
        hotspot.available = true;
        Click_Hotspot(row.hotspot);
        ASSERT_EQ(game().sub_scene, row.number);
    }

    // A mini-game by its skip, a close-up by its script; then the celebration runs out.
    void Bring_To_Reward(const Release_Row& row)
    {
        if (row.play == BY_SKIP) Use_Skip(row.number);
        if (row.play == BY_HOLDING_THE_MOUSE) Point(row.x, row.y);
        for (int n = 0; n < REWARD_FRAME_LIMIT; ++n) {
            if (row.play == BY_CLICKING) Click(row.x, row.y);
            Frame();
            if (frame().solved && game_globals.celebration_done && celebration().timer <= 0) return;
        }
        FAIL() << "no reward to take";
    }

    void Take_Reward(const Release_Row& row)
    {
        const hgeVector reward = game().Sub_Scene_Reward_Point(row.number);
        Click(reward.x, reward.y);
        Frame();
        ASSERT_FALSE(frame().open) << "the reward was not taken";
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, FADE_OUT_FRAMES), 0);
    }
};

TEST_F(Sub_Scene_Release_Test, EverySubSceneTakenToItsRewardLeavesNothingBehind)
{
    for (const Release_Row& row : rows) {
        SCOPED_TRACE("sub-scene " + std::to_string(row.number));
        const Engine_Counts before = headless::Live_Counts();
        Start(row.chapter, row.location);
        ASSERT_NO_FATAL_FAILURE(Open_By_Hotspot(row));
        ASSERT_NO_FATAL_FAILURE(Bring_To_Reward(row));
        ASSERT_NO_FATAL_FAILURE(Take_Reward(row));
        End_Game();
        EXPECT_EQ(headless::Live_Counts(), before);
    }
}

} // namespace
