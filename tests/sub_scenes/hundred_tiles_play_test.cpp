// Mini-game 57 played in a running chapter 3: the picture turned upright tile by tile to the reward,
// one turn seen frame by frame, the skip, and the sample art.
#include <cmath>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, CRYPT = 4, HOTSPOT = 0;
const int NUMBER = 57;
const int ATLAS = 57;
const Box REWARD = {420, 0, 100, 260}, REWARD_LIT = {520, 0, 100, 260};
const float PI = 3.1415927f;

Box Tile_Source(int t)
{
    return {42 * (t % 10), 42 * (t / 10) + 1, 42, 42};
}

// The angle at which a drawn quad is turned: that of its top edge.
float Drawn_Rotation(const hgeQuad& quad)
{
    return std::atan2(quad.v[1].y - quad.v[0].y, quad.v[1].x - quad.v[0].x);
}

float Drawn_Width(const hgeQuad& quad)
{
    return std::hypot(quad.v[1].x - quad.v[0].x, quad.v[1].y - quad.v[0].y);
}

class Hundred_Tiles_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Hundred_Tiles& Tiles() { return game().hundred_tiles; }

    // Opens the tiles in the crypt; the opening's frame, and a frame whose click off the board closes
    // the help page.
    void Open_Tiles()
    {
        Start(CHAPTER, CRYPT);
        ASSERT_TRUE(Open(NUMBER));
        Frame();
        Click(100, 100);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    void Click_Tile(int t)
    {
        const Cls_Rotating_Tile& tile = Tiles().Mg57_Tiles[t];
        Click(float(tile.Centre_X), float(tile.Centre_Y));
        Frame();
    }

    // Clicks the tile, then lets its turn run to its end.
    void Turn(int t)
    {
        Click_Tile(t);
        ASSERT_TRUE(Tiles().Mg57_Turning) << "tile " << t;
        for (int n = 0; Tiles().Mg57_Turning; n++) {
            ASSERT_LT(n, 100);
            Sub_Scene_Step();
        }
    }
};

// Every tile clicked as often as its start angle needs, 135 clicks in all, completes the picture: the
// tiles fade out over about 36 frames uncovering the reward, the close button is refused, and the
// reward's click earns the second collection's fifth piece, strikes task line 5 through and marks
// hotspot 0.
TEST_F(Hundred_Tiles_Play_Test, TheClicksTheStartAnglesCallForCompleteThePictureAndLeadToTheReward)
{
    EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, CRYPT, HOTSPOT).number, NUMBER);
    Open_Tiles();
    int clicks = 0;
    for (int t = 0; t < MG57_TILE_COUNT; t++)
        for (int n = Mg57_Clicks_To_Upright(Tiles().Mg57_Tiles[t].Angle); n > 0; n--) {
            ASSERT_FALSE(Tiles().Mg57_Tiles_Complete);
            Turn(t);
            clicks++;
        }
    EXPECT_EQ(clicks, 135);
    EXPECT_EQ(Plays("2_2_skrejet"), 135);
    // A turn ends in the update after the one in which its angle reaches the target exactly; the
    // picture is complete in that one, and the fade's first step comes with the turn's end.
    ASSERT_TRUE(Tiles().Mg57_Tiles_Complete);
    EXPECT_FALSE(game().Close_Permitted(NUMBER));
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, REWARD).size(), 1u) << "the reward under the fading tiles";
    Click(892, 102); // the close button
    const int fade = 2 + Frames_Until([&] { return frame().solved; });
    EXPECT_TRUE(frame().open);
    EXPECT_NEAR(fade, 36, 1);
    EXPECT_EQ(Tiles().Mg57_Tiles[0].Sprite->GetColor(), 0u);

    Point(505, 300);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, REWARD_LIT).size(), 1u);
    EXPECT_TRUE(game().over_interactive);
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(454, 266);                          // the box's corner
    Frame();
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().quest_collections.second_pieces[4].obtained);
    EXPECT_TRUE(game().task_panel.lines[5].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[CRYPT].hotspots[HOTSPOT];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
}

// A tile at 0 degrees turns down to 270 in 0.6 s, swelling halfway and drawn over the others with its
// sparkle fired; clicks during the turn are ignored, and the hovered tile is tinted only while none
// turns.
TEST_F(Hundred_Tiles_Play_Test, ATurnFromZeroEndsAtTwoSeventyAndIgnoresClicksOnTheWay)
{
    Open_Tiles();
    const int t = 11; // row 1, column 1: at 0
    const Cls_Rotating_Tile& tile = Tiles().Mg57_Tiles[t];
    ASSERT_EQ(tile.Angle, 0);
    Point(float(tile.Centre_X), float(tile.Centre_Y));
    Frame();
    EXPECT_EQ(tile.Sprite->GetColor(), frame().alpha + 0x3000);

    Click_Tile(t);
    EXPECT_TRUE(Tiles().Mg57_Turning);
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
    Frames(29);
    EXPECT_NEAR(Tiles().Mg57_Turning_Scale_X, 1.5f, 0.06f) << "swollen halfway";
    EXPECT_EQ(tile.Sprite->GetColor(), frame().alpha) << "no tint while a tile turns";
    const std::vector<hgeQuad> quads = Quads_From(ATLAS, Tile_Source(t));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_GT(Drawn_Width(quads[0]), 42 * 1.4f);
    EXPECT_EQ(Quads_From(ATLAS, Tile_Source(99)).size(), 1u);
    const hgeQuad last = Quads_Of(ATLAS).back();
    EXPECT_TRUE(last.v[0].x == quads[0].v[0].x && last.v[0].y == quads[0].v[0].y)
        << "the turning tile is drawn over the others";

    Click_Tile(12);
    EXPECT_EQ(Tiles().Mg57_Turning_Tile, t) << "a click during a turn is ignored";
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
    EXPECT_GT(Frames_Until([&] { return !Tiles().Mg57_Turning; }), 0);
    // The click's frame, then 60 frames that land on the target and the one that passes it.
    EXPECT_EQ(Frame_Number() - Sound_Frames("2_2_skrejet")[0], 1 + 61);
    EXPECT_EQ(tile.Angle, 270);
    Frame();
    const std::vector<hgeQuad> after = Quads_From(ATLAS, Tile_Source(t));
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NEAR(std::remainder(Drawn_Rotation(after[0]) - ((360 - 270) / 180.0f * PI + PI / 2), 2 * PI), 0, 1e-3);
    EXPECT_NEAR(Drawn_Width(after[0]), 42, 0.01);
}

// The skip stops a running turn, stands every tile upright and completes the picture the next frame,
// silently; the help page is gone once the picture is complete.
TEST_F(Hundred_Tiles_Play_Test, TheSkipCompletesThePictureTheNextFrame)
{
    Open_Tiles();
    Click_Tile(0);
    ASSERT_TRUE(Tiles().Mg57_Turning);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Click(512, 684);
    Frame();
    EXPECT_FALSE(Tiles().Mg57_Turning);
    EXPECT_EQ(Tiles().Mg57_Turning_Tile, -1);
    for (const Cls_Rotating_Tile& tile : Tiles().Mg57_Tiles) EXPECT_EQ(tile.Angle, 90);
    EXPECT_FALSE(Tiles().Mg57_Tiles_Complete);
    Frame();
    EXPECT_TRUE(Tiles().Mg57_Tiles_Complete);
    EXPECT_EQ(Plays("2_2_skrejet"), 1) << "only the click's";
    frame().help_page = true;
    Frames(10);
    EXPECT_TRUE(Quads_From(TEXTURE_MINI_GAME, {0, 90, 550, 440}).empty()) << "no help panel";
    EXPECT_GT(Frames_Until([&] { return frame().solved; }), 0);
}

TEST_F(Hundred_Tiles_Play_Test, TheSampleArtCoversEveryCut)
{
    Start(CHAPTER, CRYPT);
    const Cls_Hundred_Tiles& tiles = Tiles();
    Expect_Sprite_Art(engine, *tiles.Mg57_Background, "background");
    Expect_Sprite_Art(engine, *tiles.Mg57_Reward, "reward");
    Expect_Sprite_Art(engine, *tiles.Mg57_Reward_Hover, "lit reward");
    for (int t = 0; t < MG57_TILE_COUNT; t++) {
        Expect_Sprite_Art(engine, *tiles.Mg57_Tiles[t].Sprite, "tile " + std::to_string(t));
        Expect_Sprite_Art(engine, *tiles.Mg57_Tiles[t].Sparkle_Sprite, "sparkle");
    }
    EXPECT_GT(tiles.Mg57_Tiles[0].Sparkle->info.emission, 0) << "the sparkle preset";
}

} // namespace
