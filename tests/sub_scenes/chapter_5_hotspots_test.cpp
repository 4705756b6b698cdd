// Sample chapter 5 through the clicks on its hotspots: location after location, each of the ten
// sub-scenes opened by its hotspot, a mini-game skipped and a close-up played by its script, and its
// reward taken; puzzle clicks that land on an exit or another hotspot of the location behind stay with
// the open sub-scene.
#include <set>

#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const int FADE_OUT_FRAMES = 37;
const float DIALOGUE_CONTINUE_X = 595, DIALOGUE_CONTINUE_Y = 490; // clear of the exits
const int DIALOGUE_PAGE_LIMIT = 10, DIALOGUE_FADE_FRAMES = 60;
// A click there falls on nothing (and the pointer resting there is clear of the diary's button).
const float QUIET_X = 980, QUIET_Y = 300;
const hgeVector CU30_STRIKE(681, 127), CU32_STRIKE(570, 460);

// A sub-scene of the chapter, its hotspot (location and hotspot from 0) and what its reward earns: the
// quest piece (collection, piece) and the task line.
struct Reward_Row
{
    int number, location, hotspot;
    int collection, piece, line;
};

// Location after location, the hotspots in order.
const Reward_Row reward_rows[] = {
    {62, 0, 2, 1, 0, 1}, {53, 0, 3, 2, 0, 1}, {30, 1, 0, 1, 1, 2}, {28, 1, 1, 2, 1, 2}, {31, 2, 0, 1, 2, 3},
    {63, 2, 1, 2, 2, 3}, {32, 3, 0, 1, 3, 4}, {55, 3, 1, 2, 3, 4}, {29, 4, 0, 1, 4, 5}, {27, 4, 1, 2, 4, 5},
};

class Chapter_5_Hotspots_Test : public Chapter_5_Test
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
        Cls_Hotspot& record = game().locations[game().location_index].hotspots[hotspot];
        // The sample chapter's objects make its hotspots available; the test stands in for them.
        record.available = true;
        Click(record.x, record.y);
        Frame();
    }

    // A mini-game by its skip, a close-up by its script (30 and 32 struck with their tools), then the
    // celebration runs out.
    void Bring_To_Reward(int number)
    {
        if (number == 30 || number == 32) {
            ASSERT_GT(Frames_Until([&] { return frame().result_fade == 1.0f && !frame().zooming; }, 300), 0);
            const Cls_Cu30_32_Tool& tool = number == 30 ? game().sub_scenes->close_ups_30_32.Cu30_Swing
                                                        : game().sub_scenes->close_ups_30_32.Cu32_Swing;
            const hgeVector at = number == 30 ? CU30_STRIKE : CU32_STRIKE;
            for (int strike = 0; strike < (number == 30 ? 1 : 3); ++strike) Strike(tool, at.x, at.y);
        } else if (number != 31) {
            Skip();
        }
        ASSERT_GT(Frames_Until([&] { return frame().solved && celebration().timer <= 0; }, 2000), 0);
    }

    // Quest pieces as collection x 10 + piece, task lines done as 100 + line, hotspots solved as 1000 +
    // location x 10 + hotspot.
    std::set<int> Earned() const
    {
        std::set<int> earned;
        for (int k = 0; k < QUEST_PIECE_SLOTS; ++k) {
            if (game().quest_collections.first_pieces[k].obtained) earned.insert(10 + k);
            if (game().quest_collections.second_pieces[k].obtained) earned.insert(20 + k);
        }
        for (int line = 0; line < TASK_LINE_COUNT; ++line)
            if (game().task_panel.lines[line].done) earned.insert(100 + line);
        for (int l = 0; l < game().location_count; ++l)
            for (int h = 0; h < game().locations[l].hotspot_count; ++h)
                if (game().locations[l].hotspots[h].solved) earned.insert(1000 + 10 * l + h);
        return earned;
    }

    // An exit of the current location lies under the point.
    bool Exit_Under(const hgeVector& point) const
    {
        const Cls_Location_Exits& exits = game().locations[game().location_index].exits;
        return exits.enabled && (exits.zone_1.TestPoint(point.x, point.y) || exits.zone_2.TestPoint(point.x, point.y));
    }
};

// Each reward click earns exactly its quest piece, completes its task line (its sound once) and marks
// its hotspot solved and no longer available; a second click while the frame fades out takes nothing;
// the frame is gone within 37 frames. The quest piece then goes into its panel with the next click.
TEST_F(Chapter_5_Hotspots_Test, AllTenRewardsAreTakenThroughTheirHotspots)
{
    int location = -1;
    for (const Reward_Row& row : reward_rows) {
        SCOPED_TRACE("sub-scene " + std::to_string(row.number));
        if (row.location != location) Start(CHAPTER_5, location = row.location);
        Click_Hotspot(row.hotspot);
        ASSERT_EQ(game().sub_scene, row.number);
        Bring_To_Reward(row.number);
        if (HasFatalFailure()) return;
        std::set<int> expected = Earned();
        expected.insert({10 * row.collection + row.piece, 100 + row.line, 1000 + 10 * row.location + row.hotspot});
        const int sounds = Plays("task_recived");
        const hgeVector point = game().Sub_Scene_Reward_Point(row.number);
        Click(point.x, point.y);
        Frame();
        EXPECT_EQ(Earned(), expected);
        EXPECT_FALSE(game().locations[row.location].hotspots[row.hotspot].available);
        Click(point.x, point.y);
        Frame();
        EXPECT_EQ(Plays("task_recived") - sounds, 1);
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, FADE_OUT_FRAMES - 1), 0);
        Click(QUIET_X, QUIET_Y);
        Frame();
    }
}

// Item 3's home lies on the orchard gate's exit, and the test lays the hotspot of the pieces and
// decoys there too; the tiling board lies on the glasshouse's exit. Clicks there pick up, send back,
// turn and put down; the location stays and nothing else opens.
TEST_F(Chapter_5_Hotspots_Test, PuzzleClicksOnAnExitOrHotspotStayWithTheSubScene)
{
    Start(CHAPTER_5, 0);
    // The pieces' hotspot, available, laid under item 3's home.
    const hgeVector home = Mg62_Elements_Params[3].home_pos;
    Cls_Hotspot& pieces = game().locations[0].hotspots[3];
    pieces.x = home.x, pieces.y = home.y;
    pieces.available = true;
    Frame(); // the hotspots set their zones
    Click_Hotspot(2);
    ASSERT_EQ(game().sub_scene, 62);
    ASSERT_TRUE(pieces.zone.TestPoint(home.x, home.y));
    ASSERT_TRUE(Exit_Under(home));
    Click(home.x, home.y);
    Frame();
    EXPECT_TRUE(game().sub_scenes->items_in_order.Mg62_Carrying);
    Frames(FADE_OUT_FRAMES);
    Click(home.x, home.y); // sends it home
    Frames(FADE_OUT_FRAMES);
    EXPECT_TRUE(game().sub_scenes->items_in_order.Mg62_Elements[3].At_Home);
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
    const hgeVector centre = game().sub_scenes->triangle_tiling.Mg63_Triangles[19].Centre;
    ASSERT_TRUE(Exit_Under(centre));
    Click(centre.x, centre.y);
    Frames(FADE_OUT_FRAMES);
    EXPECT_EQ(game().sub_scenes->triangle_tiling.Mg63_Angle, 300);
    Click(centre.x, centre.y);
    Frames(FADE_OUT_FRAMES);
    EXPECT_TRUE(game().sub_scenes->triangle_tiling.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + 19].Placed);
    EXPECT_EQ(game().location_index, 2);
    EXPECT_EQ(game().sub_scene, 63);
}

} // namespace
