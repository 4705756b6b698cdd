// Sub-scene 23 played in a running game: chapter 4's forge, its first hotspot. Free tiles clicked in
// pairs leave the pile, the key tile slides the panel off the reward; the skip clears the pile but
// leaves the key tile to be clicked.
#include <cstring>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, FORGE = 4;
const int ATLAS = 32;
const Box REWARD_CELL = {0, 840, 140, 70}, SLIDER_CELL = {360, 0, 180, 140};
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const char* const PAIR_SOUND = "5_3_mozaika";

class Tile_Pairs_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Tile_Pairs& block() const { return game().sub_scenes->tile_pairs; }
    const Cls_Mg23_Tile& tile(int i) const { return block().Mg23_Tiles[i]; }

    void Open_Tile_Pairs()
    {
        Start(CHAPTER_4, FORGE);
        ASSERT_TRUE(Open(23));
        Frame(); // the rest of the opening click's frame
        Frame();
    }

    void Click_Tile(int i)
    {
        Click(tile(i).Pos_X, tile(i).Pos_Y);
        Frame();
    }

    // The first playable pair whose two tiles are on the pile and free; -1 when none is.
    int Free_Pair() const
    {
        for (int pair = 0; pair < MG23_PLAYABLE_PAIRS; ++pair) {
            const Cls_Mg23_Pair& p = block().Mg23_Pairs[pair];
            if (!tile(p.First).Removed && tile(p.First).Free && !tile(p.Second).Removed && tile(p.Second).Free)
                return pair;
        }
        return -1;
    }

    std::vector<int> Free_Tiles() const
    {
        std::vector<int> free;
        for (int i = 0; i < MG23_TILE_COUNT; ++i)
            if (tile(i).Free) free.push_back(i);
        return free;
    }

    void Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Frame();
        Click(SKIP_X, SKIP_Y);
        Frame();
    }

    // The index of the first quad of the last frame cut from the atlas rectangle; -1 for none.
    int First_Drawn(Box source) const
    {
        const std::vector<hgeQuad> quads = Quads_From(ATLAS, source);
        if (quads.empty()) return -1;
        const std::vector<Drawn>& drawn = Drawn_Last();
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].kind == Drawn::QUAD && std::memcmp(&drawn[i].quad, &quads[0], sizeof(hgeQuad)) == 0)
                return int(i);
        return -1;
    }

    Box Cell_Of(int i) const
    {
        float x, y;
        Mg23_Tile_Cell(i, x, y);
        return {int(x), int(y), 60, 60};
    }
};

// Clicked in free pairs the 51 pairs leave the pile, each with sound 123; the key tile, lit under the
// mouse once they are gone, slides the panel off the reward in about 2.8 s, and the arrival solves the
// puzzle. The reward lies under the slider from the start, the tiles over both.
TEST_F(Tile_Pairs_Play_Test, PairsClickedInTurnClearThePileAndTheKeySlidesThePanel)
{
    Open_Tile_Pairs();
    EXPECT_EQ(Free_Tiles(), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    const int reward = First_Drawn(REWARD_CELL), slider = First_Drawn(SLIDER_CELL), top = First_Drawn(Cell_Of(0));
    EXPECT_GE(reward, 0);
    EXPECT_GT(slider, reward);
    EXPECT_GT(top, slider);

    Click_Tile(MG23_KEY_TILE);
    EXPECT_FALSE(block().Mg23_Finished || block().Mg23_Selected) << "neither the key nor its twin takes a click";
    int pairs = 0;
    // A tile freed by a pair shows free from the next update on.
    for (int pair = Free_Pair(); pair >= 0; Frame(), pair = Free_Pair(), ++pairs) {
        if (pairs == MG23_PLAYABLE_PAIRS - 1) {
            Point(tile(MG23_KEY_TILE).Pos_X, tile(MG23_KEY_TILE).Pos_Y);
            Frame();
            EXPECT_EQ(tile(MG23_KEY_TILE).Picture->GetColor(), 0xFF000000u) << "not lit before the last pair";
        }
        // Either tile may come first.
        const Cls_Mg23_Pair& p = block().Mg23_Pairs[pair];
        const int first = pairs % 2 ? p.First : p.Second, second = pairs % 2 ? p.Second : p.First;
        Click_Tile(first);
        ASSERT_TRUE(block().Mg23_Selected && tile(first).Selected) << "pair " << pair;
        Click_Tile(second);
        ASSERT_TRUE(tile(first).Removed && tile(second).Removed) << "pair " << pair;
        EXPECT_EQ(Plays(PAIR_SOUND), pairs + 1);
    }
    ASSERT_EQ(pairs, MG23_PLAYABLE_PAIRS);
    EXPECT_FALSE(tile(MG23_KEY_TILE).Removed || tile(MG23_KEY_TWIN).Removed);

    Point(tile(MG23_KEY_TILE).Pos_X, tile(MG23_KEY_TILE).Pos_Y);
    Frame();
    EXPECT_EQ(tile(MG23_KEY_TILE).Picture->GetColor(), 0xFF808080u);
    Click_Tile(MG23_KEY_TILE);
    ASSERT_TRUE(block().Mg23_Finished);
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open) << "no closing while the panel slides";

    const int frames = Frames_Until([&] { return frame().solved; }, 400);
    EXPECT_GE(frames, 260);
    EXPECT_LE(frames, 300);
    EXPECT_EQ(block().Mg23_Slider_X, 598);
    EXPECT_EQ(block().Mg23_Slider_Y, 384);
    EXPECT_EQ(Plays(PAIR_SOUND), MG23_PLAYABLE_PAIRS);
}

// The skip takes the 102 playable tiles off at once, each in its burst (also where a tile was gone
// already), without a sound; the key tile still waits for its click, and once it is clicked the skip
// is no longer offered.
TEST_F(Tile_Pairs_Play_Test, TheSkipClearsThePileSilentlyAndTheKeyStillWaits)
{
    Open_Tile_Pairs();
    Click_Tile(0);
    Click_Tile(7);
    ASSERT_TRUE(tile(0).Removed);
    ASSERT_GT(Frames_Until([&] { return tile(0).Burst->GetParticlesAlive() == 0; }, 300), 0);
    Click_Tile(1);
    ASSERT_TRUE(block().Mg23_Selected);

    Skip();
    for (int i = 0; i < MG23_TILE_COUNT; ++i) {
        const bool playable = i != MG23_KEY_TILE && i != MG23_KEY_TWIN;
        EXPECT_EQ(tile(i).Removed, playable) << i;
        EXPECT_FALSE(tile(i).Selected) << i;
        if (playable) {
            EXPECT_GT(tile(i).Burst->GetParticlesAlive(), 0) << i;
        }
    }
    EXPECT_FALSE(block().Mg23_Selected);
    EXPECT_EQ(Plays(PAIR_SOUND), 1);
    Frames(100);
    EXPECT_FALSE(block().Mg23_Finished || frame().solved);

    Click_Tile(MG23_KEY_TILE);
    ASSERT_TRUE(block().Mg23_Finished);
    ASSERT_GT(Frames_Until([&] { return tile(1).Burst->GetParticlesAlive() == 0; }, 200), 0);
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_EQ(tile(1).Burst->GetParticlesAlive(), 0) << "no second skip";
    EXPECT_GT(Frames_Until([&] { return frame().solved; }, 400), 0);
}

// A long frame that carries the slider past its target still ends the slide: at 0.7 s a frame it moves
// 35 px, from 16 px short of the target to 19 px past it, and arrives there.
TEST_F(Tile_Pairs_Play_Test, ALongFramePastTheTargetStillEndsTheSlide)
{
    Open_Tile_Pairs();
    Mg23_Skip_Remove_Tiles(block());
    Frame();
    Click_Tile(MG23_KEY_TILE);
    ASSERT_TRUE(block().Mg23_Finished);
    block().Mg23_Slider_X = block().Mg23_Slider_Start_X;
    block().Mg23_Slider_Y = block().Mg23_Slider_Start_Y;
    int steps = 0;
    while (!frame().solved && steps < 10) {
        Sub_Scene_Step(0.7f);
        ++steps;
    }
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(block().Mg23_Slider_X, 598);
    EXPECT_EQ(block().Mg23_Slider_Y, 384);
}

} // namespace
