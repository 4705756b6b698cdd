// Sub-scene 22 played in a running game: chapter 4's pump house, its first hotspot. Clicks turn tiles,
// the water flows once every tile is accepted and the reward rises on it; the skip turns every tile on.
#include <cmath>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, PUMP_HOUSE = 2;
const int ATLAS = 29;
const float CLOSE_X = 892, CLOSE_Y = 102;
const int TURN_FRAME_LIMIT = 40;

class Pipe_Tiles_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Pipe_Tiles& block() const { return game().sub_scenes->pipe_tiles; }

    void Open_Pipe_Tiles()
    {
        Start(CHAPTER_4, PUMP_HOUSE);
        ASSERT_TRUE(Open(22));
        Frame();
    }

    bool Any_Turning() const
    {
        for (const auto& column : block().Mg22_Tiles)
            for (const Cls_Mg22_Tile& tile : column)
                if (tile.Turning) return true;
        return false;
    }

    // Turns every tile of the course but the last by clicks until it is accepted; returns the clicks.
    int Turn_All_But_Last()
    {
        int clicks = 0;
        for (int k = 0; k + 1 < MG22_PATH_LENGTH; ++k) clicks += Turn_Tile_Until_Accepted(k);
        return clicks;
    }

    int Turn_Tile_Until_Accepted(int k)
    {
        const int col = block().Mg22_Path_Col[k], row = block().Mg22_Path_Row[k];
        const Cls_Mg22_Tile& tile = block().Mg22_Tiles[col][row];
        int clicks = 0;
        while (!Mg22_Accepts(block(), col, row, tile.Orientation) && clicks < 4) {
            Click(tile.X, tile.Y);
            Frame();
            ++clicks;
            EXPECT_GT(Frames_Until([&] { return !tile.Turning; }, TURN_FRAME_LIMIT), 0);
        }
        return clicks;
    }
};

TEST_F(Pipe_Tiles_Play_Test, ClickedTilesTurnAQuarterWithASoundAndTheWaterLiftsTheReward)
{
    Open_Pipe_Tiles();
    const int clicks = Turn_All_But_Last();
    EXPECT_FALSE(block().Mg22_Flowing);
    const int last = MG22_PATH_LENGTH - 1;
    const Cls_Mg22_Tile& tile = block().Mg22_Tiles[block().Mg22_Path_Col[last]][block().Mg22_Path_Row[last]];
    // A tile under the mouse is tinted green while it may be turned.
    Point(tile.X, tile.Y);
    Frame();
    EXPECT_EQ(tile.Sprite->GetColor(), 0xFF008000u);
    const int total = clicks + Turn_Tile_Until_Accepted(last);
    EXPECT_GE(total, 39);
    EXPECT_EQ(Plays("4_1_butilki1"), total);

    // The flow starts in the update after the last quarter turn ends; the reward rises 1 px a frame.
    if (!block().Mg22_Flowing) Frame();
    ASSERT_TRUE(block().Mg22_Flowing);
    EXPECT_FLOAT_EQ(block().Mg22_Reward_Y, 633);
    Click(tile.X, tile.Y);
    Frame();
    EXPECT_FALSE(tile.Turning) << "no tile turns once the water flows";
    int frames = 0;
    float last_y = block().Mg22_Reward_Y;
    while (!frame().solved && frames < 200) {
        Frame();
        ++frames;
        EXPECT_NEAR(last_y - block().Mg22_Reward_Y, 1.0f, 1e-3f);
        last_y = block().Mg22_Reward_Y;
    }
    EXPECT_EQ(block().Mg22_Reward_Y, 555);
    EXPECT_GE(frames, 76);
    EXPECT_LE(frames, 78);
    EXPECT_EQ(Plays("4_1_butilki1"), total);
}

// The skip turns every tile at least one quarter, each on to an accepted orientation: 57 quarter turns
// in all, and no sound. The flow then starts as in play.
TEST_F(Pipe_Tiles_Play_Test, TheSkipTurnsEveryTileOnUntilTheWaterFlows)
{
    Open_Pipe_Tiles();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    ASSERT_EQ(frame().skip_button_rect.x1, 417);
    int quarters[MG22_COLUMNS][MG22_ROWS] = {};
    int orientations[MG22_COLUMNS][MG22_ROWS];
    for (int col = 0; col < MG22_COLUMNS; ++col)
        for (int row = 0; row < MG22_ROWS; ++row) orientations[col][row] = block().Mg22_Tiles[col][row].Orientation;
    Click(512, 686);
    EXPECT_FALSE(Sub_Scene_Step());
    ASSERT_TRUE(block().Mg22_Skip);
    int frames = 0;
    while (!block().Mg22_Flowing && frames < 200) {
        Sub_Scene_Step();
        ++frames;
        for (int col = 0; col < MG22_COLUMNS; ++col)
            for (int row = 0; row < MG22_ROWS; ++row) {
                const int orientation = block().Mg22_Tiles[col][row].Orientation;
                if (orientation != orientations[col][row]) ++quarters[col][row];
                orientations[col][row] = orientation;
            }
    }
    ASSERT_TRUE(block().Mg22_Flowing);
    int total = 0;
    for (int col = 0; col < MG22_COLUMNS; ++col)
        for (int row = 0; row < MG22_ROWS; ++row) {
            if (!block().Mg22_Tiles[col][row].Present) continue;
            EXPECT_GE(quarters[col][row], 1) << col << ", " << row;
            total += quarters[col][row];
        }
    EXPECT_EQ(total, 57);
    EXPECT_EQ(Plays("4_1_butilki1"), 0);
    // The button stays offered; a second click does nothing.
    Click(512, 686);
    Sub_Scene_Step();
    EXPECT_FALSE(Any_Turning());
    Sub_Scene_Step();
    EXPECT_EQ(frame().skip_button_rect.x1, 417);
}

// The close button works while the water flows; the next opening goes on from there.
TEST_F(Pipe_Tiles_Play_Test, TheCloseButtonWorksWhileTheWaterFlows)
{
    Open_Pipe_Tiles();
    for (int col = 0; col < MG22_COLUMNS; ++col)
        for (int row = 0; row < MG22_ROWS; ++row)
            for (int o = 0; o < 4; ++o)
                if (Mg22_Accepts(block(), col, row, o)) block().Mg22_Tiles[col][row].Orientation = o;
    Frames(10);
    ASSERT_TRUE(block().Mg22_Flowing);
    const float y = block().Mg22_Reward_Y;
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_FALSE(frame().open);
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);
    EXPECT_LT(block().Mg22_Reward_Y, y) << "it rose on while the frame faded";
    ASSERT_TRUE(Open(22));
    EXPECT_GT(Frames_Until([&] { return frame().solved; }, 100), 0);
    EXPECT_EQ(block().Mg22_Reward_Y, 555);
}

TEST_F(Pipe_Tiles_Play_Test, TheRewardShowsDuringThePuzzleAndTheHelpPageInEveryState)
{
    Open_Pipe_Tiles();
    Frames(40);
    EXPECT_EQ(Quads_From(ATLAS, {0, 0, 220, 100}).size(), 1u) << "the reward under the rim";
    EXPECT_EQ(Quads_From(ATLAS, {0, 200, 220, 100}).size(), 1u) << "the rim";
    int tiles = 0;
    for (int kind = 0; kind < 2; ++kind) tiles += int(Quads_From(ATLAS, {220, 70 * kind, 70, 70}).size());
    EXPECT_EQ(tiles, 28);
    EXPECT_TRUE(frame().help_page);
    EXPECT_FALSE(Quads_Of(0).empty()) << "the help page of a playing puzzle";
}

} // namespace
