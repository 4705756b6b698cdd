// Turning blocks, items in a fixed order and triangle tiling in sample chapter 5: each opened by a click
// on its hotspot, skipped to its reward and rewarded; puzzle clicks that land on an exit or another
// hotspot of the location behind stay with the open sub-scene.
#include "sub_scenes/sub_scene_params.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_5 = 4;
const float SKIP_X = 512, SKIP_Y = 686;
const int FADE_OUT_FRAMES = 37;
const float DIALOGUE_CONTINUE_X = 595, DIALOGUE_CONTINUE_Y = 490; // clear of the exits
const int DIALOGUE_PAGE_LIMIT = 10, DIALOGUE_FADE_FRAMES = 60;

class Chapter_5_Blocks_Items_Tiling_Test : public Sub_Scene_Test
{
protected:
    // Clicks the hotspot of the current location and runs that frame, once a dialogue shown there has
    // been clicked through.
    void Click_Hotspot(int hotspot)
    {
        const Cls_Dialogue_Box& dialogue = game().locations[game().location_index].dialogue_box;
        for (int page = 0; page < DIALOGUE_PAGE_LIMIT && (dialogue.shown || dialogue.closing); ++page) {
            Click(DIALOGUE_CONTINUE_X, DIALOGUE_CONTINUE_Y);
            Frames(DIALOGUE_FADE_FRAMES);
        }
        ASSERT_FALSE(dialogue.shown);
        const Cls_Hotspot& record = game().locations[game().location_index].hotspots[hotspot];
        ASSERT_TRUE(record.available) << "hotspot " << hotspot;
        Click(record.x, record.y);
        Frame();
    }

    // An exit of the current location lies under the point.
    bool Exit_Under(const hgeVector& point) const
    {
        const Cls_Location_Exits& exits = game().locations[game().location_index].exits;
        return exits.enabled && (exits.zone_1.TestPoint(point.x, point.y) || exits.zone_2.TestPoint(point.x, point.y));
    }

    // The skip, once the bar is full; then the celebration runs out.
    void Skip_To_Reward()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Frame();
        Click(SKIP_X, SKIP_Y);
        Frame();
        ASSERT_GT(Frames_Until([&] { return frame().solved; }, 1000), 0);
        ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }, 1000), 0);
    }

    // Quest pieces as collection x 10 + piece, task lines done, hotspots solved as location x 10 + hotspot.
    std::vector<int> Earned() const
    {
        std::vector<int> earned;
        for (int k = 0; k < QUEST_PIECE_SLOTS; ++k) {
            if (game().quest_collections.first_pieces[k].obtained) earned.push_back(10 + k);
            if (game().quest_collections.second_pieces[k].obtained) earned.push_back(20 + k);
        }
        for (int line = 0; line < TASK_LINE_COUNT; ++line)
            if (game().task_panel.lines[line].done) earned.push_back(100 + line);
        for (int l = 0; l < game().location_count; ++l)
            for (int h = 0; h < game().locations[l].hotspot_count; ++h)
                if (game().locations[l].hotspots[h].solved) earned.push_back(1000 + 10 * l + h);
        return earned;
    }
};

// Opened by its hotspot and skipped, a click on the reward earns exactly its quest piece, completes its
// task line with one sound 3 and marks its hotspot; a second click while the frame fades out takes
// nothing; the frame is gone within 37 frames.
TEST_F(Chapter_5_Blocks_Items_Tiling_Test, EachOpensByItsHotspotAndItsRewardGrantsItsPieceLineAndHotspot)
{
    const struct
    {
        int number, location, hotspot;
        int collection, piece, line;
    } rewards[] = {{62, 0, 2, 1, 0, 1}, {63, 2, 1, 2, 2, 3}, {55, 3, 1, 2, 3, 4}};
    for (const auto& reward : rewards) {
        SCOPED_TRACE("sub-scene " + std::to_string(reward.number));
        Start(CHAPTER_5, reward.location);
        Click_Hotspot(reward.hotspot);
        ASSERT_EQ(game().sub_scene, reward.number);
        EXPECT_TRUE(frame().help_page);
        Skip_To_Reward();
        ASSERT_TRUE(Earned().empty());
        const int sounds = Plays("task_recived");
        const hgeVector point = game().Sub_Scene_Reward_Point(reward.number);
        Click(point.x, point.y);
        Frame();
        EXPECT_EQ(Earned(), (std::vector<int>{10 * reward.collection + reward.piece, 100 + reward.line,
                                              1000 + 10 * reward.location + reward.hotspot}));
        const Cls_Hotspot& hotspot = game().locations[reward.location].hotspots[reward.hotspot];
        EXPECT_FALSE(hotspot.available);
        EXPECT_TRUE(hotspot.opened);
        EXPECT_EQ(Plays("task_recived") - sounds, 1);
        Click(point.x, point.y); // while the frame fades out: nothing more is taken
        Frame();
        EXPECT_EQ(Plays("task_recived") - sounds, 1);
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, FADE_OUT_FRAMES - 1), 0);
    }
}

// Item 3's home lies on the orchard gate's exit and on the hotspot of the pieces and decoys; the tiling
// board on the glasshouse's exit. Clicks there pick up, send back, turn and put down; the location stays
// and nothing else opens.
TEST_F(Chapter_5_Blocks_Items_Tiling_Test, PuzzleClicksOnAnExitOrHotspotStayWithTheSubScene)
{
    Start(CHAPTER_5, 0);
    Frame(); // the hotspots set their zones
    Click_Hotspot(2);
    ASSERT_EQ(game().sub_scene, 62);
    const hgeVector home = Mg62_Elements_Params[3].home_pos;
    const Cls_Hotspot& pieces = game().locations[0].hotspots[3];
    ASSERT_TRUE(pieces.zone.TestPoint(home.x, home.y));
    ASSERT_TRUE(Exit_Under(home));
    Click(home.x, home.y);
    Frame();
    EXPECT_TRUE(game().items_in_order.Mg62_Carrying);
    Frames(FADE_OUT_FRAMES);
    Click(home.x, home.y); // sends it home
    Frames(FADE_OUT_FRAMES);
    EXPECT_TRUE(game().items_in_order.Mg62_Elements[3].At_Home);
    EXPECT_EQ(game().location_index, 0);
    EXPECT_EQ(game().sub_scene, 62);
    EXPECT_FALSE(pieces.opened);

    Start(CHAPTER_5, 2);
    Click_Hotspot(1);
    ASSERT_EQ(game().sub_scene, 63);
    const hgeVector slot = Mg63_Substratum_Figures_Params[MG63_SINGLE].pos;
    Click(slot.x, slot.y);
    Frame();
    // Triangle 19 points up: the single taken unturned fits it after one turn.
    const hgeVector centre = game().triangle_tiling.Mg63_Triangles[19].Centre;
    ASSERT_TRUE(Exit_Under(centre));
    Click(centre.x, centre.y);
    Frames(FADE_OUT_FRAMES);
    EXPECT_EQ(game().triangle_tiling.Mg63_Angle, 300);
    Click(centre.x, centre.y);
    Frames(FADE_OUT_FRAMES);
    EXPECT_TRUE(game().triangle_tiling.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + 19].Placed);
    EXPECT_EQ(game().location_index, 2);
    EXPECT_EQ(game().sub_scene, 63);
}

} // namespace
