// The sample data set has a picture at every rectangle that chapter 6's shard pairs, opening targets,
// coin pile and close-ups 35, 37 and 38 cut, and the particle presets they read.
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

using Chapter_6_Art_Test = Sub_Scene_Test;

TEST_F(Chapter_6_Art_Test, EveryRectangleTheFirstSubScenesCutShowsSomething)
{
    // Chapter index 5 counts from 0, as CHAPTER_5 = 4 does elsewhere; the game is started in its
    // first location so the sub-scene objects exist to be inspected.
    Start(5, 0);
    std::vector<std::pair<const hgeSprite*, std::string>> sprites;
    // Raw pointers are stored with a label and null ones are kept, so the final loop can name the
    // entry that has no sprite.
    const auto add = [&](const std::unique_ptr<hgeSprite>& sprite, const std::string& name) {
        sprites.push_back({sprite.get(), name});
    };
    std::vector<const hgeParticleSystem*> systems;

    const Cls_Shard_Pairs& mg33 = game().sub_scenes->shard_pairs;
    for (const auto* sprite : {&mg33.Mg33_Background, &mg33.Mg33_Reward, &mg33.Mg33_Reward_Hover})
        add(*sprite, "mini-game 33");
    // Each shard adds its picture, its burst sprite and the burst system that the last line
    // checks.
    for (int i = 0; i < MG33_SHARD_COUNT; ++i) {
        add(mg33.Mg33_Shards[i].Picture, "entry " + std::to_string(i));
        add(mg33.Mg33_Shards[i].Burst_Sprite, "burst");
        systems.push_back(mg33.Mg33_Shards[i].Burst.get());
    }

    const Cls_Opening_Targets& mg34 = game().sub_scenes->opening_targets;
    for (const auto* sprite : {&mg34.Mg34_Background, &mg34.Mg34_Reward, &mg34.Mg34_Reward_Hover, &mg34.Mg34_Picture})
        add(*sprite, "mini-game 34");
    for (const Cls_Mg34_Part& part : mg34.Mg34_Parts) {
        for (const auto* sprite : {&part.Loose_Picture, &part.Fitted_Picture, &part.Trail_Sprite, &part.Burst_Sprite})
            add(*sprite, "part");
        // A part's trail and burst systems are gathered alongside its four sprites.
        systems.insert(systems.end(), {part.Trail.get(), part.Burst.get()});
    }

    const Cls_Coin_Pile& mg36 = game().sub_scenes->coin_pile;
    for (const auto* sprite :
         {&mg36.Mg36_Background, &mg36.Mg36_Reward, &mg36.Mg36_Reward_Hover, &mg36.Mg36_Pile_Hover, &mg36.Mg36_Picture})
        add(*sprite, "mini-game 36");
    for (const Cls_Mg36_Coin& coin : mg36.Mg36_Coins) {
        for (const auto* sprite : {&coin.Picture, &coin.Burst_Sprite, &coin.Trail_Sprite}) add(*sprite, "coin");
        // Each coin adds its burst and trail systems in that order.
        systems.insert(systems.end(), {coin.Burst.get(), coin.Trail.get()});
    }

    const Cls_Close_Ups_35_37_38& cu = game().sub_scenes->close_ups_35_37_38;
    for (const auto* sprite :
         {&cu.Cu35_Background, &cu.Cu35_Reward, &cu.Cu35_Reward_Hover, &cu.Cu35_Cover, &cu.Cu37_Background,
          &cu.Cu37_Reward, &cu.Cu37_Reward_Hover, &cu.Cu37_Rub_Picture, &cu.Cu37_Layers[0], &cu.Cu37_Layers[1],
          &cu.Cu37_Layers[2], &cu.Cu38_Background, &cu.Cu38_Reward, &cu.Cu38_Reward_Hover, &cu.Cu38_Result})
        add(*sprite, "close-up");
    // Each piece adds its picture, its trail picture and its trail system.
    for (const Cls_Cu38_Piece& piece : cu.Cu38_Pieces) {
        add(piece.Picture, "piece");
        add(piece.Trail_Picture, "trail");
        systems.push_back(piece.Trail.get());
    }

    // ASSERT_NE stops the test at the first missing sprite, so entries after it go unchecked.
    for (const auto& sprite : sprites) {
        ASSERT_NE(sprite.first, nullptr) << sprite.second;
        Expect_Sprite_Art(game().hge, *sprite.first, sprite.second);
    }
    // Each gathered particle preset must have an emission above zero.
    for (const hgeParticleSystem* system : systems) EXPECT_GT(system->info.emission, 0);
}

} // namespace
