// What the dialogue boxes and chapter 2's hand-over do with the task lines and the quest
// collections: the chapter line's sweeps when a dialogue closes, the boxes that wait while a piece of
// the second collection comes in, and the hand-over click that starts chapter 2's second part.
#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

// Fixture whose games start with the chapter built and every location past its fade-in, so updates
// act on the dialogue box at once.
class Chapter_Line_Test : public Panels_Test
{
protected:
    // Writes the task sound so its plays can be counted, gives each location the same stage
    // script, and selects the location.
    std::unique_ptr<Cls_Game> Make(int chapter, int location)
    {
        Write_Sounds({"task_recived"});
        // Chapter indices 2 to 5 have five locations, the rest four; chapter index 5's
        // stages_after rows therefore hold five values.
        const int locations = chapter >= 2 && chapter <= 5 ? 5 : 4;
        auto game = Make_Chapter(chapter, std::vector<std::string>(locations, "<sc>0022<end>"));
        game->location_index = location;
        for (int l = 0; l < locations; ++l) game->locations[l].fading_in = false;
        return game;
    }

    // One frame of the dialogue box with the pointer at (10, 10), clicked or not.
    void Box_Update(Cls_Game& game, bool click)
    {
        Point(game, 10, 10, click);
        game.Update_Dialogue_Box();
    }
};

// One row of the close table: where the dialogue closes, which part is active, the location's
// stage before, whether the line sweeps and waits to advance, and each location's stage after.
struct Close_Case
{
    int chapter, location;
    bool second_part;
    int stage_before;
    bool sweep, advance;
    std::vector<int> stages_after; // of every location
};

TEST_F(Chapter_Line_Test, ClosingADialogueSweepsTheChapterLineWhereTheChapterSaysSo)
{
    const Close_Case cases[] = {
        {0, 0, false, 0, true, false, {1, 0, 0, 0}},    {0, 2, false, 1, true, true, {0, 0, 2, 0}},
        {5, 2, false, 0, true, false, {1, 1, 1, 1, 1}}, {5, 2, true, 0, false, false, {0, 0, 1, 0, 0}},
        {7, 3, true, 0, true, false, {1, 1, 1, 1}},     {3, 0, false, 0, false, false, {1, 0, 0, 0, 0}},
    };
    for (const Close_Case& c : cases) {
        SCOPED_TRACE("chapter index " + std::to_string(c.chapter) + ", location " + std::to_string(c.location) +
                     (c.second_part ? ", second part" : ""));
        auto game = Make(c.chapter, c.location);
        game_globals.second_part = c.second_part;
        game->locations[c.location].stage_index = c.stage_before;
        // Counting plays before the close lets the check below expect exactly one new play for a
        // sweep and none otherwise.
        const int sweeps = Plays("task_recived");
        game->Close_Dialogue_Box();
        const Cls_Task_Line& line = game->task_panel.lines[0];
        EXPECT_EQ(line.sweeping, c.sweep);
        EXPECT_EQ(line.advance_pending, c.advance);
        EXPECT_EQ(Plays("task_recived") - sweeps, c.sweep ? 1 : 0);
        // Every sweeping row starts its sweep from (154, 714).
        if (c.sweep) {
            EXPECT_EQ(line.sweep_x, 154);
            EXPECT_EQ(line.sweep_y, 714);
        }
        // location_count matches the row's length, four or five per chapter.
        for (int l = 0; l < game->location_count; ++l)
            EXPECT_EQ(game->locations[l].stage_index, c.stages_after[l]) << "location " << l;
    }
}

TEST_F(Chapter_Line_Test, SomeChaptersHoldTheirBoxWhileASecondCollectionPieceComesIn)
{
    // Chapter index 4's second location shows its box from the start; chapter index 6's first.
    for (const int chapter : {4, 6, 0}) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        // Chapter index 0's fourth location is the control: it does not hold its box, so the fade
        // and click run as usual.
        const int location = chapter == 4 ? 1 : chapter == 6 ? 0 : 3;
        auto game = Make(chapter, location);
        Cls_Dialogue_Box& box = game->locations[location].dialogue_box;
        ASSERT_TRUE(box.shown);
        game_globals.second_part = true;
        // With the second part active and the collections panel shown, the holding chapters keep
        // their box clear.
        game->quest_collections.panel_shown = true;
        Box_Update(*game, false);
        EXPECT_EQ(box.Colour() == 0, chapter != 0) << "the fade-in waits";
        Box_Update(*game, true);
        EXPECT_EQ(box.Colour() == 0, chapter == 4) << "a click completes the box only where the reveal goes on";
        EXPECT_EQ(box.Current_Block().revealed, chapter != 4);

        // Hiding the panel and resetting the box shows the hold rests on the panel: one update
        // then gives the box its first faint colour.
        game->quest_collections.panel_shown = false;
        box.Set_Colour(0);
        box.fully_shown = false;
        box.Current_Block().revealed = false;
        Box_Update(*game, false);
        EXPECT_EQ(box.Colour(), 0x05000000u) << "the first collection's panel holds nothing";
    }
}

TEST_F(Chapter_Line_Test, Chapter2sHandOverClickGivesTheSecondCollectionsFifthPieceAndStartsTheSecondPartsStages)
{
    auto game = Make(1, 1);
    Cls_Quest_Piece& piece = game->quest_collections.second_pieces[4];
    game->quest_collections.first_pieces[4].obtained = false;
    game->task_panel.lines[2].done = true;
    // Setting the pointer before the click makes the update see no movement between frames.
    const auto click_at = [&](float x, float y) {
        game->mouse_x = x; // the previous frame's pointer
        game->mouse_y = y;
        Update(*game, Click_At(x, y));
    };

    // Three clicks that must not give the piece: in the first part, through an open sub-scene, and
    // away from the spot at x 560.
    click_at(560, 500);
    EXPECT_FALSE(piece.obtained) << "not in the first part";
    game_globals.second_part = true;
    game->sub_scene_frame.open = true;
    click_at(560, 500);
    EXPECT_FALSE(piece.obtained) << "not through an open sub-scene";
    game->sub_scene_frame.open = false;
    click_at(700, 500);
    EXPECT_FALSE(piece.obtained) << "only on its place";

    // The click on the spot moves each of the four locations to stage 1 and clears the third task
    // line's done mark.
    click_at(560, 500);
    EXPECT_TRUE(piece.obtained);
    for (int l = 0; l < 4; ++l) EXPECT_EQ(game->locations[l].stage_index, 1) << l;
    EXPECT_FALSE(game->task_panel.lines[2].done);
    EXPECT_TRUE(game->locations[1].dialogue_box.shown) << "its next stage has started";
    // A repeated click leaves the stage at 1.
    click_at(560, 500);
    EXPECT_EQ(game->locations[1].stage_index, 1) << "once";
}

} // namespace
