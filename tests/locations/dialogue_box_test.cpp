/*
 * Tests how Read_Dialogue_Line splits tagged text into blocks and wraps it into narrow lines. Also
 * tests how Cls_Dialogue_Box fades, turns pages and closes under clicks and updates, and how it is
 * drawn. Dialogue_Test builds a chapter, starts its location stage so the box shows, and then
 * steps Update_Dialogue_Box with the mouse or a click at a point. Colour() exposes the box's
 * alpha, which changes by 5 per update in both directions. Later cases build whole games from a
 * profile to check per-chapter and per-location setup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/game/game_test.h"

namespace {

TEST(Dialogue_Line, SelectsBlocksByOneOrTwoDigitsAndWrapsLongText)
{
    Cls_Dialogue_Box box;
    // A tag needs one or two digits to select a block. The text after the `<tx>` and `<t/>` tags
    // does not join block 12's line, and the trailing `<t3>` has no text.
    Read_Dialogue_Line(box,
                       "<t0>Hello<t12>ab cd<tx>zz<t/>yy<t25>no<t1>aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii "
                       "jjjj<t3>",
                       nullptr);
    EXPECT_STREQ(box.blocks[0].narrow_lines[0], "Hello");
    EXPECT_EQ(box.blocks[0].line_count, 1);
    EXPECT_STREQ(box.blocks[12].narrow_lines[0], "ab cd");
    // A line closes at the first blank after more than 25 characters; the blank starts the next.
    EXPECT_STREQ(box.blocks[1].narrow_lines[0], "aaaa bbbb cccc dddd eeee ffff");
    EXPECT_STREQ(box.blocks[1].narrow_lines[1], " gggg hhhh iiii jjjj");
    EXPECT_EQ(box.blocks[1].line_count, 2);
    // Blocks that were never given text, or were tagged with nothing after the tag, keep zero
    // lines.
    for (int b : {2, 3, 19}) EXPECT_EQ(box.blocks[b].line_count, 0) << b;
}

TEST(Dialogue_Line, TheSixthLineTakesTheRestAndLinesStopAt99Characters)
{
    Cls_Dialogue_Box box;
    std::string text = "<t5>";
    for (int i = 0; i < 8; ++i) text += std::string(26, 'a' + i) + " ";
    text += std::string(150, 'z');
    Read_Dialogue_Line(box, text.c_str(), nullptr);
    const Cls_Dialogue_Block& block = box.blocks[5];
    EXPECT_EQ(block.line_count, 6);
    EXPECT_EQ(std::strlen(block.narrow_lines[5]), 99u);
    EXPECT_EQ(std::string(block.narrow_lines[4]), " " + std::string(26, 'e'));
}

class Dialogue_Test : public Game_Test
{
protected:
    // Chapter index 0, location 0: blocks 0 to 3 framed, blocks 1 and 3 end a dialogue.
    std::unique_ptr<Cls_Game> Make_Dialogue(const std::string& script = "<sc>01<end>")
    {
        auto game = Make_Chapter(script);
        // Starting the location's first stage is what shows the box; without it the box would stay
        // hidden.
        game->Start_Location_Stage();
        return game;
    }

    // One update; a click at the point when pressed.
    void Update(Cls_Game& game, bool pressed = false, float x = 0, float y = 0)
    {
        game.mouse_x = x;
        game.mouse_y = y;
        engine->Set_Current_Input(pressed ? Click_At(x, y) : Mouse_At(x, y));
        game.Update_Dialogue_Box();
    }

    // Updates without a click until the predicate holds; the number of updates, or -1.
    template <class Predicate> int Updates_Until(Cls_Game& game, Predicate done)
    {
        // The loop gives up after 200 updates and returns -1, so a box that never reaches the
        // state fails the test instead of hanging it.
        for (int n = 1; n <= 200; ++n) {
            Update(game);
            if (done()) return n;
        }
        return -1;
    }
};

TEST_F(Dialogue_Test, FadesInOnTheFiftiethUpdateTurnsPagesAndClosesOnTheFinalBlock)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.Colour(), 0u);
    // Alpha rises 5 per update, so 50 updates take it from 0 to 250, at which point the box
    // reports full colour 0xFF.
    EXPECT_EQ(Updates_Until(*game, [&] { return box.fully_shown; }), 50);
    EXPECT_EQ(box.Colour(), 0xFF000000u);
    EXPECT_TRUE(box.blocks[0].revealed);

    Update(*game, true, 10, 10); // page turn
    EXPECT_TRUE(box.closing);
    // Falling 5 per update from 255 takes 51 updates to reach 0. Fading in again from the 5
    // reached on that update takes 49 more to reach 250.
    EXPECT_EQ(Updates_Until(*game, [&] { return box.current_block == 1; }), 51);
    EXPECT_FALSE(box.closing);
    EXPECT_EQ(box.Colour(), 0x05000000u); // reached 0, and the next block fades in at once
    EXPECT_EQ(Updates_Until(*game, [&] { return box.Colour() == 0xFF000000; }), 49);

    // A click on a full box ends the dialogue here because block 1 is a final block. The stage
    // advances and the box fades out from full again over 51 updates.
    Update(*game, true, 10, 10); // block 1 ends the dialogue
    EXPECT_FALSE(box.shown);
    EXPECT_EQ(game->locations[0].stage_index, 1);
    EXPECT_TRUE(game_globals.dialogue_closed);
    EXPECT_EQ(game->stage_click_zone.x1, 72); // the next stage has started
    EXPECT_EQ(Updates_Until(*game, [&] { return box.Colour() == 0; }), 51);
    EXPECT_EQ(box.current_block, 2); // the next dialogue starts after the final block
}

TEST_F(Dialogue_Test, AContinueClickWhileFadingInClosesTheDialogueAtOnce)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    Update(*game);
    // This click lands on the continue point while the box is still fading in, unlike the click at
    // (10, 10) in the fade-in reveal test.
    Update(*game, true, 512, 658);
    EXPECT_EQ(box.current_block, 1);
    EXPECT_FALSE(box.shown);
    EXPECT_EQ(game->locations[0].stage_index, 1);
}

// The hall's script: the first dialogue, the click zone, and (after the leave, whose fade-in clears the
// box's colour) the second dialogue. A zone clicked before the box has faded away, or a dialogue that follows
// a dialogue at once, still starts the next dialogue on its own first page.
TEST_F(Dialogue_Test, ADialogueOpenedWhileTheLastOneFadesAwayStartsOnItsOwnFirstPage)
{
    // The first script puts a click zone between two dialogues; the second has two dialogues back
    // to back.
    for (const char* script : {"<sc>010<end>", "<sc>00<end>"}) {
        auto game = Make_Dialogue(script);
        Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
        Update(*game);
        Update(*game, true, 512, 658); // skips to block 1 and closes the dialogue
        Update(*game);
        Cls_Location& hall = game->locations[0];
        if (hall.Stage_Type() == STAGE_CLICK_ZONE) {
            // The zone's click leads the hall away and back: its fade-in starts the next stage.
            hall.Advance_Stage();
            hall.fading_in = true;
            hall.fade_colour = 0xFF000000;
            for (int n = 0; n < 100 && hall.fading_in; ++n) game->Update_Location_Fade();
        }
        EXPECT_TRUE(box.shown) << script;
        EXPECT_EQ(box.current_block, 2) << script;
    }
}

TEST_F(Dialogue_Test, AnOpenSubSceneFreezesTheBoxAndHidesIt)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    Update(*game);
    game->sub_scene = 26;
    // Ten updates with a nonzero sub-scene, half of them clicks, leave the colour at the 5 from
    // the first update, the stage unchanged and the box shown.
    for (int n = 0; n < 10; ++n) Update(*game, n % 2 == 0, 512, 658);
    EXPECT_EQ(box.Colour(), 0x05000000u);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(game->locations[0].stage_index, 0);
    hge->Gfx_BeginScene();
    game->Render_Dialogue_Box();
    hge->Gfx_EndScene();
    // The last presented frame holds whatever the render drew between begin and end scene; it must
    // be empty.
    EXPECT_TRUE(engine->Presented().back().drawn.empty());

    game->sub_scene = 0;
    Update(*game);
    EXPECT_EQ(box.Colour(), 0x0A000000u);
}

TEST_F(Dialogue_Test, AClickWhileFadingInShowsTheBlockAtOnce)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    // With three lines set, the click reveals all three at once instead of revealing them over
    // later updates.
    box.blocks[0].line_count = 3;
    Update(*game);
    Update(*game, true, 10, 10);
    EXPECT_TRUE(box.fully_shown);
    EXPECT_EQ(box.Colour(), 0xFF000000u);
    EXPECT_TRUE(box.blocks[0].revealed);
    EXPECT_EQ(box.blocks[0].revealed_lines, 3);
    EXPECT_FALSE(box.closing);
}

TEST_F(Dialogue_Test, AnEmptyNarrowTextRevealsTwoLines)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    Updates_Until(*game, [&] { return box.fully_shown; });
    EXPECT_EQ(box.blocks[0].revealed_lines, 2);
}

TEST_F(Dialogue_Test, PagesWithoutAFinalBlockNeverTurnPastTheLastBlock)
{
    Write_Profile("<nm>Tester<ns>1<end>");
    root.Write_File("data/data_s1l1.txt", "<sc>0<end>");
    auto game = Make_Game();
    game->location_index = 1;
    game->Start_Location_Stage();
    Cls_Dialogue_Box& box = game->locations[1].dialogue_box;
    EXPECT_TRUE(box.blocks[0].close_up);
    EXPECT_FALSE(game->Dialogue_Close_Up_Available()); // its close-up belongs to another chapter
    for (int n = 0; n < 3000; ++n) {
        // Clicks fall on every third update and alternate between the continue point and (10, 10).
        // Over 3000 updates the block index must stay in range and stop at the last block.
        Update(*game, n % 3 == 0, n % 2 ? 512 : 10, n % 2 ? 658 : 10);
        ASSERT_GE(box.current_block, 0);
        ASSERT_LT(box.current_block, DIALOGUE_BLOCK_COUNT);
    }
    EXPECT_EQ(box.current_block, DIALOGUE_BLOCK_COUNT - 1);
    EXPECT_TRUE(box.shown);
}

TEST_F(Dialogue_Test, BoxesAreSetUpPerChapterAndLocation)
{
    // The profile's `<ns>` value selects the chapter the game loads.
    Write_Profile("<nm>Tester<ns>0<end>");
    auto game = Make_Game();
    const Cls_Dialogue_Box& first = game->locations[0].dialogue_box;
    const Cls_Dialogue_Box& fourth = game->locations[3].dialogue_box;
    EXPECT_FALSE(first.shown);
    EXPECT_TRUE(fourth.shown);
    EXPECT_FLOAT_EQ(fourth.bubble_y, 192);
    EXPECT_TRUE(fourth.blocks[0].ends_dialogue && fourth.blocks[0].framed);
    EXPECT_FALSE(fourth.blocks[1].framed);
    bool flip_x, flip_y;
    // The tail sprite of location 0's box is flipped horizontally.
    first.tail_sprite->GetFlip(&flip_x, &flip_y);
    EXPECT_TRUE(flip_x);
    EXPECT_EQ(first.block_count, DIALOGUE_BLOCK_COUNT);
}

TEST_F(Dialogue_Test, DialogueFilesCarryOverToLaterLocations)
{
    Write_Profile("<nm>Tester<ns>3<end>");
    // Block 1 keeps the newline, and nothing after it is read into block 2.
    root.Write_File("data/txt_dialog8.txt", "<t0>Third<t1>x\n<t2>second line");
    auto game = Make_Game();
    for (int l : {2, 3, 4}) EXPECT_STREQ(game->locations[l].dialogue_box.blocks[0].narrow_lines[0], "Third") << l;
    EXPECT_STREQ(game->locations[1].dialogue_box.blocks[0].narrow_lines[0], "");
    EXPECT_STREQ(game->locations[2].dialogue_box.blocks[1].narrow_lines[0], "x\n");
    EXPECT_EQ(game->locations[2].dialogue_box.blocks[2].line_count, 0);
}

} // namespace

namespace {

TEST_F(Dialogue_Test, AFramedOneLineBlockDrawsItsBubbleEdgesCornersTailAndButton)
{
    auto game = Make_Dialogue();
    Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    box.blocks[0].line_count = 1;
    Updates_Until(*game, [&] { return box.fully_shown; });
    hge->Gfx_BeginScene();
    game->Render_Dialogue_Box();
    hge->Gfx_EndScene();
    const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
    // The 1075 quads count every piece a framed one-line block draws. The first quad is the
    // bubble, whose corners and vertex colours are checked.
    ASSERT_EQ(drawn.size(), 1075u);
    const hgeQuad& bubble = drawn[0].quad;
    EXPECT_FLOAT_EQ(bubble.v[0].x, 456);
    EXPECT_FLOAT_EQ(bubble.v[0].y, 77);
    EXPECT_FLOAT_EQ(bubble.v[2].x, 964);
    EXPECT_FLOAT_EQ(bubble.v[2].y, 127);
    EXPECT_EQ(bubble.v[0].col, 0xDFDBD9BCu);
    EXPECT_EQ(bubble.v[3].col, 0xDFE1D89Au);
}

TEST_F(Dialogue_Test, NothingIsDrawnWhileTheBoxIsHidden)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    // In chapter index 0, location 0's box starts hidden, as the per-chapter setup test shows, so
    // rendering it draws nothing.
    auto game = Make_Game();
    hge->Gfx_BeginScene();
    game->Render_Dialogue_Box();
    hge->Gfx_EndScene();
    EXPECT_TRUE(engine->Presented().back().drawn.empty());
}

} // namespace
