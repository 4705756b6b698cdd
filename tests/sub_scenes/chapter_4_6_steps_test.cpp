// The steps the sub-scenes of chapters 4 to 6 share and the rows of parameters they take; what those
// sub-scenes need of the game (sounds, motion, the pause, the drawing order); and chapters 4 and 6 of
// the sample data set played through their hotspots.
#include <algorithm>
#include <cstring>

#include "game/chapter_files.h"
#include "sub_scenes/sub_scene_openings.h"
#include "sub_scenes/sub_scene_params.h"
#include "tests/game/game_test.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, CHAPTER_6 = 5;

// A sub-scene of chapters 4 to 6 as the game's tables list it: chapter, location and hotspot counted
// from 1, 1 and 0; its two pictures; the reward point, box, quest piece (collection, piece) and task
// line; how it turns solved and the order of its update.
struct Listed_Sub_Scene
{
    int number;
    int chapter, location, hotspot;
    const char* background;
    const char* atlas;
    float reward_x, reward_y;
    E_Reward_Box_Shape box;
    int collection, piece, task_line;
    E_Closing_Step closing;
    float delay;
    E_Update_Order order;
};

const E_Reward_Box_Shape SQ = REWARD_BOX_SQUARE, WIDE = REWARD_BOX_WIDE, ROUND = REWARD_BOX_ROUND,
                         FIXED = REWARD_BOX_FIXED;
const E_Closing_Step NONE = CLOSING_OPENED_SOLVED, NEXT = CLOSING_NEXT_UPDATE, DELAY = CLOSING_DELAY,
                     OWN = CLOSING_OWN_STEP;
const E_Update_Order O1 = UPDATE_ORDER_1, O2 = UPDATE_ORDER_2, O3 = UPDATE_ORDER_3, CU = UPDATE_ORDER_CLOSE_UP;

const Listed_Sub_Scene listed[] = {
    {21, 4, 4, 0, "4_4_mg_1_fon.jpg", "4_4_mg_1_img.png", 509, 405, SQ, 1, 3, 4, DELAY, 2, O1},
    {22, 4, 3, 0, "4_3_mg_1_fon.jpg", "4_3_mg_1_img.png", 514, 634, SQ, 2, 2, 3, OWN, 0, O1},
    {23, 4, 5, 0, "4_5_mg_1_fon.jpg", "4_5_mg_1_img.png", 452, 387, SQ, 2, 4, 5, OWN, 0, O1},
    {24, 4, 1, 0, "4_1_closeup_1_fon.jpg", "4_1_closeup_1_img.png", 506, 432, WIDE, 1, 0, 1, NONE, 0, CU},
    {25, 4, 1, 1, "4_1_closeup_2_fon.jpg", "4_1_closeup_2_img.png", 536, 304, WIDE, 2, 0, 1, NONE, 0, CU},
    {26, 4, 4, 1, "4_4_closeup_1_fon.jpg", "4_4_closeup_1_img.png", 451, 589, WIDE, 2, 3, 4, NONE, 0, CU},
    {58, 4, 2, 0, "4_2_mg_1_fon.jpg", "4_2_mg_1_img.png", 453, 583, ROUND, 1, 1, 2, NEXT, 0, O1},
    {59, 4, 3, 3, "4_3_mg_2_fon.jpg", "4_3_mg_2_img.png", 512, 385, ROUND, 1, 2, 3, OWN, 0, O1},
    {60, 4, 5, 1, "4_5_mg_2_fon.jpg", "4_5_mg_2_img.png", 741, 386, ROUND, 1, 4, 5, DELAY, 0.1f, O1},
    {61, 4, 2, 1, "4_2_mg_2_fon.jpg", "4_2_mg_2_img.png", 476, 499, ROUND, 2, 1, 2, NEXT, 0, O1},
    {27, 5, 5, 1, "5_5_mg_2_fon.jpg", "5_5_mg_2_img.png", 512, 400, SQ, 2, 4, 5, DELAY, 2, O2},
    {28, 5, 2, 1, "5_2_mg_1_fon.jpg", "5_2_mg_1_img.png", 512, 564, SQ, 2, 1, 2, DELAY, 1, O2},
    {29, 5, 5, 0, "5_5_mg_1_fon.jpg", "5_5_mg_1_img.png", 355, 389, SQ, 1, 4, 5, OWN, 0, O1},
    {30, 5, 2, 0, "5_2_closeup_1_fon.jpg", "5_2_closeup_1_img.png", 450, 535, WIDE, 1, 1, 2, NONE, 0, CU},
    {31, 5, 3, 0, "5_3_closeup_1_fon.jpg", "5_3_closeup_1_img.png", 482, 576, SQ, 1, 2, 3, NONE, 0, CU},
    {32, 5, 4, 0, "5_4_closeup_1_fon.jpg", "5_4_closeup_1_img.png", 503, 364, WIDE, 1, 3, 4, NONE, 0, CU},
    {62, 5, 1, 2, "5_1_mg_1_fon.jpg", "5_1_mg_1_img.png", 539, 301, ROUND, 1, 0, 1, NEXT, 0, O1},
    {53, 5, 1, 3, "5_1_mg_2_fon.jpg", "5_1_mg_2_img.png", 717, 372, SQ, 2, 0, 1, NEXT, 0, O2},
    {55, 5, 4, 1, "5_3_mg_1_fon.jpg", "5_3_mg_1_img.png", 510, 420, SQ, 2, 3, 4, DELAY, 1, O1},
    {63, 5, 3, 1, "5_3_mg_2_fon.jpg", "5_3_mg_2_img.png", 794, 494, FIXED, 2, 2, 3, NEXT, 0, O1},
    {33, 6, 1, 0, "6_1_mg_1_fon.jpg", "6_1_mg_1_img.png", 526, 392, SQ, 1, 0, 1, NEXT, 0, O1},
    {34, 6, 4, 0, "6_4_mg_1_fon.jpg", "6_4_mg_1_img.png", 211, 282, SQ, 1, 3, 4, NEXT, 0, O1},
    {35, 6, 5, 0, "6_5_closeup_1_fon.jpg", "6_5_closeup_1_img.png", 506, 455, SQ, 1, 4, 5, NONE, 0, CU},
    {36, 6, 1, 3, "6_1_mg_2_fon.jpg", "6_1_mg_2_img.png", 513, 206, SQ, 2, 0, 1, NEXT, 0, O3},
    {37, 6, 2, 0, "6_2_closeup_1_fon.jpg", "6_2_closeup_1_img.png", 445, 295, SQ, 2, 1, 2, NONE, 0, CU},
    {38, 6, 4, 1, "6_4_closeup_1_fon.jpg", "6_4_closeup_1_img.png", 489, 482, SQ, 2, 3, 4, NONE, 0, CU},
    {69, 6, 2, 1, "6_2_mg_1_fon.jpg", "6_2_mg_1_img.png", 508, 525, ROUND, 1, 1, 2, NEXT, 0, O1},
    {70, 6, 3, 0, "6_3_mg_2_fon.jpg", "6_3_mg_2_img.png", 765, 586, ROUND, 2, 2, 3, NEXT, 0, O1},
    {71, 6, 5, 1, "6_5_mg_1_fon.jpg", "6_5_mg_1_img.png", 404, 384, ROUND, 2, 4, 5, DELAY, 0.5f, O1},
};

// The file the chapter loader puts into a texture-table entry in a chapter (from 1).
std::string Loaded_File(int entry, int chapter)
{
    for (const Chapter_Texture& texture : chapter_textures)
        if (texture.entry == entry && texture.files[chapter - 1]) return texture.files[chapter - 1];
    return "";
}

TEST(Sub_Scene_Params_Test, EveryRowHoldsWhatItsSubSceneListsAndOnlyThose)
{
    int rows = 0;
    for (int number = 0; number <= 80; ++number) rows += Find_Sub_Scene_Params(number) != nullptr;
    EXPECT_EQ(rows, 29);
    for (const Listed_Sub_Scene& sub_scene : listed) {
        SCOPED_TRACE("sub-scene " + std::to_string(sub_scene.number));
        const Sub_Scene_Params* params = Find_Sub_Scene_Params(sub_scene.number);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(Loaded_File(params->background_texture, sub_scene.chapter), sub_scene.background);
        EXPECT_EQ(Loaded_File(params->atlas_texture, sub_scene.chapter), sub_scene.atlas);
        EXPECT_EQ(params->reward_x, sub_scene.reward_x);
        EXPECT_EQ(params->reward_y, sub_scene.reward_y);
        EXPECT_EQ(params->box, sub_scene.box);
        EXPECT_EQ(params->collection, sub_scene.collection);
        EXPECT_EQ(params->piece, sub_scene.piece);
        EXPECT_EQ(params->task_line, sub_scene.task_line);
        EXPECT_EQ(params->closing, sub_scene.closing);
        EXPECT_EQ(params->closing_delay, sub_scene.delay);
        EXPECT_EQ(params->order, sub_scene.order);
        EXPECT_EQ(params->skip_waits_for_finish, sub_scene.number != 22 && sub_scene.number != 55);
        // Its hotspot opens it, as the kind it is.
        const Sub_Scene_Opening opening =
            Sub_Scene_Opening_At(sub_scene.chapter - 1, sub_scene.location - 1, sub_scene.hotspot);
        EXPECT_EQ(opening.number, sub_scene.number);
        EXPECT_EQ(opening.kind, params->Close_Up() ? OPENS_CLOSE_UP : OPENS_MINI_GAME);
    }
}

// The motion helpers take the full step in the listed sub-scenes and the slow step near the target in
// the others; every sub-scene counts a piece as arrived within the same 15 px.
TEST(Sub_Scene_Params_Test, MotionRulesOfTheSubScenes)
{
    const int full_step[] = {3,  5,  7,  11, 12, 14, 15, 20, 21, 29, 34, 36, 37, 38, 39, 40, 41, 43, 45,
                             47, 48, 50, 51, 53, 56, 57, 58, 61, 62, 63, 64, 65, 66, 68, 71, 74, 75};
    for (int number = 1; number <= 75; ++number) {
        const bool listed_full = std::find(std::begin(full_step), std::end(full_step), number) != std::end(full_step);
        EXPECT_EQ(Slow_Step_Allowed(true, number), !listed_full) << number;
    }
    EXPECT_FALSE(Slow_Step_Allowed(false, 23)) << "only while the frame is open";
    EXPECT_EQ(ARRIVAL_TOLERANCE, 15.0f);
}

// The loader builds the blocks of the loaded chapter's sub-scenes and of no other chapter's: chapter
// 4's tokens, pipes, close-ups and mini-games stand preset after its load, and stay empty when chapter 5
// or 6 loads; chapter 5's toggles, close-ups and pieces, and chapter 6's shards, parts, coins, pieces,
// stones, arrows and rings, the other way round.
using Chapter_Inits_Test = Game_Test;

TEST_F(Chapter_Inits_Test, EachChapterBuildsItsOwnSubScenes)
{
    for (int chapter : {3, 4, 5}) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        auto game = Make_Game();
        ASSERT_EQ(game->chapter_index, chapter);
        const bool built = chapter == CHAPTER_4;
        EXPECT_EQ(game->sub_scenes->token_jumps.Mg21_Background != nullptr, built);
        EXPECT_EQ(game->sub_scenes->token_jumps.Mg21_Token_Count, built ? MG21_TOKEN_COUNT : 0);
        EXPECT_EQ(game->sub_scenes->pipe_tiles.Mg22_Source != nullptr, built);
        EXPECT_EQ(game->sub_scenes->pipe_tiles.Mg22_Reward_Y, built ? 634.0f : 0.0f);
        EXPECT_EQ(game->sub_scenes->close_ups_24_26.Cu24_Background != nullptr, built);
        EXPECT_EQ(game->sub_scenes->close_ups_24_26.Cu25_Background != nullptr, built);
        EXPECT_EQ(game->sub_scenes->close_ups_24_26.Cu26_Reward_Y, built ? 589.0f : 0.0f);
        EXPECT_EQ(game->sub_scenes->tile_pairs.Mg23_Tiles[MG23_KEY_TWIN].Burst != nullptr, built);
        EXPECT_EQ(game->sub_scenes->tile_pairs.Mg23_Tile_Count, built ? MG23_TILE_COUNT : 0);
        EXPECT_EQ(game->sub_scenes->clothes_order.Mg58_Idle != nullptr, built);
        EXPECT_EQ(game->sub_scenes->clothes_order.Mg58_Reward_X, built ? 453 : 0);
        EXPECT_EQ(game->sub_scenes->knob_turns.Mg59_Knobs[10].Picture != nullptr, built);
        EXPECT_EQ(game->sub_scenes->knob_turns.Mg59_Turn_Speed, built ? 150.0f : 0.0f);
        EXPECT_EQ(game->sub_scenes->lever_pairs.Mg60_Fire != nullptr, built);
        EXPECT_EQ(game->sub_scenes->lever_pairs.Mg60_Levers[0].Enabled, built);
        EXPECT_EQ(game->sub_scenes->untangle_lines.Mg61_Nails[7].Sparks != nullptr, built);
        EXPECT_EQ(game->sub_scenes->untangle_lines.Mg61_Swap_Speed, built ? 340.0f : 0.0f);
        EXPECT_EQ(game->sub_scenes->toggle_links.Mg27_Background != nullptr, chapter == 4);
        EXPECT_EQ(game->sub_scenes->close_ups_30_32.Cu32_Tool != nullptr, chapter == 4);
        EXPECT_EQ(game->sub_scenes->pieces_decoys.Mg53_Background != nullptr, chapter == 4);
        const bool chapter_6 = chapter == CHAPTER_6;
        EXPECT_EQ(game->sub_scenes->shard_pairs.Mg33_Shards[62].Picture != nullptr, chapter_6);
        EXPECT_EQ(game->sub_scenes->opening_targets.Mg34_Parts[6].Burst != nullptr, chapter_6);
        EXPECT_EQ(game->sub_scenes->coin_pile.Mg36_Coin_Count, chapter_6 ? MG36_COIN_COUNT : 0);
        EXPECT_EQ(game->sub_scenes->close_ups_35_37_38.Cu38_Pieces[7].Trail != nullptr, chapter_6);
        EXPECT_EQ(game->sub_scenes->board_stones.Mg69_Stones[2].Sprite != nullptr, chapter_6);
        EXPECT_EQ(game->sub_scenes->arrow_chain.Mg70_Finale != nullptr, chapter_6);
        EXPECT_EQ(game->sub_scenes->edge_rings.Mg71_Reward_X, chapter_6 ? 404.0f : 0.0f);
    }
}

class Chapter_4_Test : public Sub_Scene_Test
{
protected:
    // Opens the sub-scene of the hotspot of the current location by a click on it, once any dialogue
    // and click task there are over, and runs that frame.
    void Open_By_Hotspot(int hotspot)
    {
        ASSERT_NO_FATAL_FAILURE(Pass_Dialogue());
        ASSERT_NO_FATAL_FAILURE(Pass_Click_Task());
        const int location = game().location_index;
        Cls_Hotspot& record = game().locations[location].hotspots[hotspot];
        // Sample chapters 4 to 6's objects make their hotspots available; the test stands in for them.
        record.available = true;
        Click_Hotspot(hotspot);
    }

    // The input of a frame of the close-up's script: a strike of 30's and 32's tool, the mouse held on
    // 37's spot, a click for each of 38's pieces (each away from its reward); the others play by
    // themselves.
    void Close_Up_Input(int number)
    {
        if (number == 30) Click(681, 127);
        if (number == 32) Click(570, 460);
        if (number == 37) Point(425, 300);
        if (number == 38) Click(100, 650);
    }

    // Brings the open sub-scene to its reward: a mini-game by its skip, a close-up by its script; then
    // lets the celebration end.
    void Bring_To_Reward(int number)
    {
        const Sub_Scene_Params& params = *Find_Sub_Scene_Params(number);
        if (!params.Close_Up()) Use_Skip(number);
        ASSERT_GT(Frames_Until(
                      [&] {
                          Close_Up_Input(number);
                          return frame().solved && game_globals.celebration_done;
                      },
                      2000),
                  0);
        // A close-up's celebration starts with its reward step.
        ASSERT_GT(Frames_Until(
                      [&] {
                          Close_Up_Input(number);
                          return game_globals.celebration_done && celebration().timer <= 0;
                      },
                      2000),
                  0);
    }

    // Each hotspot of the chapter's locations opens the sub-scene the table gives it; 0 marks the
    // hidden-object indexes, whose records stay empty.
    void Expect_Each_Hotspot_Opens(int chapter, const std::vector<std::vector<int>>& opened)
    {
        for (int l = 0; l < int(opened.size()); ++l) {
            Start(chapter, l);
            const int count = game().locations[l].hotspot_count;
            ASSERT_EQ(count, int(opened[l].size()));
            for (int h = 0; h < count; ++h) {
                SCOPED_TRACE("location " + std::to_string(l) + ", hotspot " + std::to_string(h));
                if (opened[l][h] == 0) {
                    EXPECT_EQ(Sub_Scene_Opening_At(chapter, l, h).kind, OPENS_HOG_SCENE);
                    EXPECT_FALSE(game().locations[l].hotspots[h].available);
                    continue;
                }
                if (h > 0) Start(chapter, l);
                Open_By_Hotspot(h);
                EXPECT_EQ(game().sub_scene, opened[l][h]);
            }
        }
    }
};

// Opened by its hotspot and brought to its reward, a click on the reward earns exactly its quest piece,
// completes its task line with sound 3 and marks its hotspot of the current location solved; the frame
// is gone within 37 frames.
TEST_F(Chapter_4_Test, EachRewardGrantsExactlyItsPieceLineAndHotspot)
{
    for (int number : {21, 22, 23, 24, 25, 26, 58, 59, 60, 61, 27, 28, 29, 30, 31,
                       32, 53, 55, 62, 63, 33, 34, 35, 36, 37, 38, 69, 70, 71}) {
        SCOPED_TRACE("sub-scene " + std::to_string(number));
        const Listed_Sub_Scene& sub_scene = *std::find_if(
            std::begin(listed), std::end(listed), [&](const Listed_Sub_Scene& s) { return s.number == number; });
        Start(sub_scene.chapter - 1, sub_scene.location - 1);
        Open_By_Hotspot(sub_scene.hotspot);
        ASSERT_EQ(game().sub_scene, number);
        Bring_To_Reward(number);
        const Earned_Rewards before = What_Is_Earned();
        EXPECT_TRUE(before.pieces.empty() && before.lines.empty() && before.hotspots.empty());
        const int sounds = Plays("task_recived");
        const hgeVector reward = game().Sub_Scene_Reward_Point(number);
        Click(reward.x, reward.y);
        Frame();
        const Earned_Rewards after = What_Is_Earned();
        EXPECT_EQ(after.pieces, std::vector<int>{10 * sub_scene.collection + sub_scene.piece});
        EXPECT_EQ(after.lines, std::vector<int>{sub_scene.task_line});
        EXPECT_EQ(after.hotspots, std::vector<int>{10 * (sub_scene.location - 1) + sub_scene.hotspot});
        const Cls_Hotspot& hotspot = game().locations[sub_scene.location - 1].hotspots[sub_scene.hotspot];
        EXPECT_FALSE(hotspot.available);
        EXPECT_TRUE(hotspot.opened);
        EXPECT_TRUE(game().task_panel.lines[sub_scene.task_line].sweeping);
        EXPECT_EQ(Plays("task_recived") - sounds, 1);
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 37), 0);
    }
}

// One run through sample chapter 4: its exits lead from the quay through every location to the forge,
// each location's hotspots open their sub-scenes on a click, each is skipped (or, for close-ups, run)
// to its reward, and the ten rewards earn exactly the quest pieces, task lines and hotspot marks the
// chapter's tables give.
TEST_F(Chapter_4_Test, OneRunThroughTheChapterTakesEveryReward)
{
    // Per location visited: the sub-scenes of its hotspots (0 for none), then the point of the exit to
    // the next (the pump house's back strip leads back to the wardrobe room; none at the forge).
    const struct
    {
        int location;
        int opened[4];
        float exit_x, exit_y;
    } route[] = {
        {0, {24, 25}, 140, 230}, {1, {58, 61}, 87, 270}, {2, {22, 0, 0, 59}, 500, 720},
        {1, {}, 465, 225},       {3, {21, 26}, 75, 375}, {4, {23, 60}, 0, 0},
    };
    Start(CHAPTER_4, 0);
    for (const auto& stop : route) {
        ASSERT_EQ(game().location_index, stop.location);
        for (int h = 0; h < 4; ++h) {
            const int number = stop.opened[h];
            if (number == 0) continue;
            SCOPED_TRACE("sub-scene " + std::to_string(number));
            Open_By_Hotspot(h);
            ASSERT_EQ(game().sub_scene, number);
            Bring_To_Reward(number);
            const hgeVector reward = game().Sub_Scene_Reward_Point(number);
            Click(reward.x, reward.y);
            Frame();
            ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 37), 0);
            // A piece of the collection under way hangs on the pointer until a click lets it fly home.
            if (game().quest_collections.panel_shown) {
                Click(512, 100);
                Frame();
            }
            ASSERT_GT(Frames_Until([&] { return !game().quest_collections.panel_shown; }, 1000), 0);
        }
        if (stop.exit_x == 0) continue;
        Click(stop.exit_x, stop.exit_y);
        Frame();
        ASSERT_GT(Frames_Until([&] { return game().location_index != stop.location; }, 400), 0);
        const Cls_Location& next = game().locations[game().location_index];
        ASSERT_GT(Frames_Until([&] { return !next.fading_in; }, 400), 0);
    }
    Earned_Rewards earned = What_Is_Earned();
    std::vector<int> pieces, lines, hotspots;
    for (const Listed_Sub_Scene& sub_scene : listed) {
        if (sub_scene.chapter != 4) continue;
        pieces.push_back(10 * sub_scene.collection + sub_scene.piece);
        lines.push_back(sub_scene.task_line);
        hotspots.push_back(10 * (sub_scene.location - 1) + sub_scene.hotspot);
    }
    for (std::vector<int>* list : {&pieces, &lines, &hotspots, &earned.pieces}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    EXPECT_EQ(earned.pieces, (std::vector<int>{10, 11, 12, 13, 14, 20, 21, 22, 23, 24}));
    EXPECT_EQ(earned.pieces, pieces);
    EXPECT_EQ(earned.lines, lines);
    EXPECT_EQ(earned.hotspots, hotspots);
}

// Each of chapter 4's ten hotspots of a close-up or a mini-game opens its sub-scene; the records of the
// hidden-object hotspots stay empty.
TEST_F(Chapter_4_Test, EachHotspotOpensItsSubScene)
{
    Expect_Each_Hotspot_Opens(CHAPTER_4, {{24, 25, 0, 0}, {58, 61}, {22, 0, 0, 59}, {21, 26}, {23, 60}});
}

// The same for chapter 6's nine.
TEST_F(Chapter_4_Test, EachHotspotOfChapter6OpensItsSubScene)
{
    Expect_Each_Hotspot_Opens(CHAPTER_6, {{33, 0, 0, 36}, {37, 69}, {70}, {34, 38}, {35, 71}});
}

// The sound effects of the chapter 4 to 6 sub-scenes play the files named for them.
TEST_F(Chapter_4_Test, EverySubSceneSoundPlaysItsFile)
{
    const struct
    {
        int id;
        const char* file;
    } effects[] = {
        {3, "task_recived"},  {12, "1_1_oskolki1"}, {14, "1_1_derder1"},  {16, "1_1_nalivaem1"},  {33, "2_vse_shoroh3"},
        {41, "2_2_metall1"},  {42, "2_2_skrejet"},  {57, "3_1_tesak1"},   {65, "3_2_svechi"},     {67, "3_2_uborka"},
        {72, "3_4_kolbi"},    {78, "3_5_kluch"},    {83, "4_1_butilki1"}, {103, "4_4_botinok"},   {108, "4_5_babah"},
        {123, "5_3_mozaika"}, {144, "6_2_moneti"},  {150, "6_4_organi"},  {154, "6_5_provoloka"},
    };
    Start(CHAPTER_4, 0);
    for (const auto& effect : effects) {
        const size_t calls = engine->Sound_Calls().size();
        game().Play_Sound_Effect(effect.id);
        ASSERT_EQ(engine->Sound_Calls().size(), calls + 1) << effect.id;
        EXPECT_EQ(engine->Sound_Calls().back().name, "sound/" + std::string(effect.file) + ".ogg") << effect.id;
    }
}

// While the options panel is open the game pauses: no sub-scene update runs, but the sub-scene is drawn.
// It is drawn over the location. A click taken by a component before it holds its update too.
TEST_F(Chapter_4_Test, TheOptionsPanelPausesTheOpenSubSceneWhichIsStillDrawn)
{
    Start(CHAPTER_4, 3);
    Open_By_Hotspot(0);
    Frames(40);
    const int charge = frame().skip_charge;
    const float timer = frame().skip_timer;
    game().options_panel.open = true;
    Frames(30);
    EXPECT_EQ(frame().skip_charge, charge);
    EXPECT_EQ(frame().skip_timer, timer);
    const std::vector<Drawn>& drawn = Drawn_Last();
    const auto first_of = [&](HTEXTURE texture) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].kind == Drawn::QUAD && drawn[i].quad.tex == texture) return int(i);
        return -1;
    };
    const int location = first_of(game().textures[9]), board = first_of(game().textures[26]);
    EXPECT_GE(location, 0);
    EXPECT_GT(board, location) << "over the location";
    game().options_panel.open = false;
    Frame();
    EXPECT_NE(frame().skip_timer, timer);

    const float running = frame().skip_timer;
    game_globals.input_consumed = true;
    Frame();
    EXPECT_EQ(frame().skip_timer, running) << "the input taken earlier in the frame";
    EXPECT_FALSE(game_globals.input_consumed);
    Frame();
    EXPECT_NE(frame().skip_timer, running);
}

} // namespace
