// The sample data set has a picture at every rectangle that chapter 4's tile pairs, clothes, knobs,
// levers and lines cut, and the particle presets they read; each block's close-blocking flag and reward
// point reach the frame.
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// Chapter indexes count from 0, as Start takes them, so 3 is chapter 4.
const int CHAPTER_4 = 3;

using Chapter_4_Mini_Games_Test = Sub_Scene_Test;

TEST_F(Chapter_4_Mini_Games_Test, TheSampleArtCoversEveryCut)
{
    Cls_Game& g = Start(CHAPTER_4, 0);
    // Sprites are gathered into one list and checked together at the end. The add helper takes any
    // owner whose get() yields a sprite pointer.
    std::vector<const hgeSprite*> cuts;
    const auto add = [&](const auto& sprite) { cuts.push_back(sprite.get()); };

    const Cls_Tile_Pairs& mg23 = g.sub_scenes->tile_pairs;
    for (const auto* sprite :
         {&mg23.Mg23_Background, &mg23.Mg23_Reward, &mg23.Mg23_Reward_Hover, &mg23.Mg23_Slider, &mg23.Mg23_Panel})
        add(*sprite);
    for (const Cls_Mg23_Tile& tile : mg23.Mg23_Tiles) {
        add(tile.Picture);
        add(tile.Burst_Sprite);
        // Particle presets are checked on the spot rather than collected.
        EXPECT_GT(tile.Burst->info.emission, 0);
    }

    const Cls_Clothes_Order& mg58 = g.sub_scenes->clothes_order;
    for (const auto* sprite : {&mg58.Mg58_Background, &mg58.Mg58_Prop, &mg58.Mg58_Leave_Picture, &mg58.Mg58_Reward_Area,
                               &mg58.Mg58_Reward, &mg58.Mg58_Reward_Hover})
        add(*sprite);
    // Pieces are read from index 1 through MG58_PIECE_COUNT, and each piece's stage pictures up to
    // its own Stage_Count.
    for (int i = 1; i <= MG58_PIECE_COUNT; ++i) {
        const Cls_Mg58_Piece& piece = mg58.Mg58_Pieces[i];
        add(piece.Picture);
        add(piece.Carried_Picture);
        for (int s = 0; s < piece.Stage_Count; ++s) add(piece.Stage_Pictures[s]);
    }
    // One animation shows one frame at a time, so four copies each hold frame 0 to 3. The vector
    // is sized once, before any pointer into it is taken, so those pointers stay valid until the
    // final loop.
    std::vector<hgeAnimation> idle_frames(4, *mg58.Mg58_Idle);
    for (int n = 0; n < 4; ++n) {
        idle_frames[size_t(n)].SetFrame(n);
        cuts.push_back(&idle_frames[size_t(n)]);
    }

    const Cls_Knob_Turns& mg59 = g.sub_scenes->knob_turns;
    for (const auto* sprite : {&mg59.Mg59_Background, &mg59.Mg59_Reward, &mg59.Mg59_Reward_Hover}) add(*sprite);
    for (const Cls_Mg59_Knob& knob : mg59.Mg59_Knobs) add(knob.Picture);

    const Cls_Lever_Pairs& mg60 = g.sub_scenes->lever_pairs;
    for (const auto* sprite : {&mg60.Mg60_Background, &mg60.Mg60_Fire_Sprite, &mg60.Mg60_Cover_1, &mg60.Mg60_Cover_2,
                               &mg60.Mg60_Reward, &mg60.Mg60_Reward_Hover})
        add(*sprite);
    for (const Cls_Mg60_Lever& lever : mg60.Mg60_Levers) {
        add(lever.Picture_On);
        add(lever.Picture_Off);
        add(lever.Lamp);
    }
    EXPECT_GT(mg60.Mg60_Fire->info.emission, 0);

    const Cls_Untangle_Lines& mg61 = g.sub_scenes->untangle_lines;
    for (const auto* sprite : {&mg61.Mg61_Background, &mg61.Mg61_Reward, &mg61.Mg61_Reward_Hover}) add(*sprite);
    for (const auto& picture : mg61.Mg61_Pictures) add(picture);
    for (const Cls_Mg61_Nail& nail : mg61.Mg61_Nails) {
        add(nail.Sprite);
        add(nail.Spark_Sprite);
        EXPECT_GT(nail.Sparks->info.emission, 0);
    }

    // A null entry stops the test before it is dereferenced.
    for (const hgeSprite* sprite : cuts) {
        ASSERT_NE(sprite, nullptr);
        Expect_Sprite_Art(g.hge, *sprite, "chapter 4 mini-game picture");
    }
}

// The frame refuses its close button while a block's finished flag is set, and puts the celebration
// about each block's reward point.
TEST_F(Chapter_4_Mini_Games_Test, EachBlockTellsTheFrameItsCloseRuleAndRewardPoint)
{
    Cls_Game& g = Start(CHAPTER_4, 0);
    // Each row binds a reference to its block's finished flag, so the loop can set the game's own
    // flag.
    struct Row
    {
        int number;
        bool& finished;
        hgeVector reward;
    };
    const Row rows[] = {
        {23, g.sub_scenes->tile_pairs.Mg23_Finished, {452, 387}},
        {58, g.sub_scenes->clothes_order.Mg58_Finished, {453, 583}},
        {59, g.sub_scenes->knob_turns.Mg59_Finished, {512, 385}},
        {60, g.sub_scenes->lever_pairs.Mg60_Finished, {741, 386}},
        {61, g.sub_scenes->untangle_lines.Mg61_Finished, {476, 499}},
    };
    // Close is permitted before the flag is set and refused after. Each row sets only its own
    // block's flag, so the rows do not disturb one another.
    for (const Row& row : rows) {
        EXPECT_TRUE(g.Close_Permitted(row.number)) << row.number;
        row.finished = true;
        EXPECT_FALSE(g.Close_Permitted(row.number)) << row.number;
        // The reward point is compared exactly, as floats, with the row's point.
        EXPECT_EQ(g.Sub_Scene_Reward_Point(row.number).x, row.reward.x) << row.number;
        EXPECT_EQ(g.Sub_Scene_Reward_Point(row.number).y, row.reward.y) << row.number;
    }
}

} // namespace
