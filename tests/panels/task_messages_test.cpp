/*
 * Tests the task panel. Each chapter's lines are loaded from a written text file. A sweep reveals
 * a line or swaps its text and plays a sound, and done lines are struck through. The tests also
 * check resets, drawing limited to the current location and exploration stage, the piece rule,
 * line indices outside the chapter, and chapter index 1's special chapter-line text. SetUp writes
 * the sound, font and particle files the game loads; Make writes the chapter's texts and builds
 * the game. Tests advance the panel only through Update_Task_Messages and inspect the output
 * through Render, which captures the drawn letters, boxes and strike lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/panels/panels_test.h"
#include "tools/data_writers/particle_presets.h"

namespace {

// A colour with the alpha byte full and the colour bits black; tests compare alphas against it.
const uint32_t OPAQUE = 0xFF000000;
const float SCALE = 0.35f;
// A letter drawn at scale 0.35 has its top 1.75 px above the line's y.
const float CHAPTER_LINE_TOP = 707 - 1.75f, LOCATION_LINE_TOP = 729 - 1.75f;

class Task_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        // The sound is written so that Plays can count how often it is played.
        Write_Sounds({"task_recived"});
        // The font covers every letter and the space used in the task texts.
        root.Write_File("data/Text_font.txt", "abcdefghijklmnopqrstuvwxyz ");
        root.Write_File("textures/mess_par.psi", Particle_Preset_Bytes(Fountain_Preset()));
    }

    // A chapter whose locations explore from their second stage on, with its task texts: line k's texts
    // are "line k first" and "line k second", but line 4 has none.
    std::unique_ptr<Cls_Game> Make(int chapter)
    {
        // For chapter 0 the section header reads "[task_s00]".
        std::string texts = "[task_s0" + std::to_string(chapter) + "]\n";
        for (int k = 0; k < 7; ++k)
            if (k != 4)
                texts += "<" + std::to_string(k) + "0>line " + Word(k) + " first\n<" + std::to_string(k) + "1>line " +
                         Word(k) + " second\n";
        root.Write_File("data/ALL_TEXT.txt", texts);
        auto game = Make_Chapter(chapter, std::vector<std::string>(4, "<sc>22<end>"));
        // Clearing fading_in means the locations are not in the middle of a fade-in when the tests
        // update and render them.
        for (int l = 0; l < game->location_count; ++l) game->locations[l].fading_in = false;
        return game;
    }

    static std::string Word(int k)
    {
        const char* const words[] = {"zero", "one", "two", "three", "four", "five", "six"};
        // k must be between 0 and 6; the array has no other entries.
        return words[k];
    }

    static float Width(Cls_Game& game, const char16_t* text) { return game.Get_Text_Width(text, SCALE); }

    // The letters drawn with their tops at the line's top.
    static std::vector<hgeQuad> Letters_At(const std::vector<Drawn>& drawn, float top)
    {
        std::vector<hgeQuad> letters;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && std::fabs(d.quad.v[0].y - top) < 0.01f) letters.push_back(d.quad);
        return letters;
    }

    std::vector<Drawn> Render(Cls_Game& game)
    {
        return Drawn_By([&] { game.Render_Task_Messages(); });
    }
};

TEST_F(Task_Test, EachChapterSetsUpItsLinesWithTheirPlacesLinksAndTexts)
{
    auto game = Make(0);
    const Cls_Task_Panel& panel = game->task_panel;
    // The text file holds entries for line indices up to 6, but chapter 0 has five lines.
    EXPECT_EQ(panel.line_count, 5);
    EXPECT_TRUE(panel.lines[0].active && !panel.lines[0].linked);
    EXPECT_EQ(panel.lines[0].x, 154);
    EXPECT_EQ(panel.lines[0].y, 707);
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(panel.lines[k].active);
        EXPECT_TRUE(panel.lines[k].linked);
        // Line k is linked to piece k − 1.
        EXPECT_EQ(panel.lines[k].linked_piece, k - 1);
        EXPECT_EQ(panel.lines[k].y, 729);
        EXPECT_EQ(panel.lines[k].text_alpha, 0u);
    }
    // The text runs to the end of its line in the file, newline included.
    EXPECT_EQ(std::u16string(panel.lines[2].texts[1]), u"line two second\n") << "to the end of the line";
    EXPECT_EQ(panel.lines[5].texts[0][0], 0) << "the chapter has five lines";
}

TEST_F(Task_Test, TheChapterLineWaitsForTheHallsFirstStageToPassAndIsSweptInAt200PxASecond)
{
    auto game = Make(0);
    Cls_Task_Line& line = game->task_panel.lines[0];
    // While the hall is still in its first stage, the chapter line neither sweeps nor plays its
    // sound.
    for (int frame = 0; frame < 10; ++frame) game->Update_Task_Messages();
    EXPECT_FALSE(line.sweeping);
    EXPECT_EQ(Plays("task_recived"), 0);

    game->locations[0].stage_index = 1;
    game->Update_Task_Messages();
    EXPECT_TRUE(line.sweeping);
    EXPECT_EQ(Plays("task_recived"), 1);
    // After one frame the sweep has moved 2 px from x 154.
    EXPECT_FLOAT_EQ(line.sweep_x, 156);
    EXPECT_EQ(line.sweep_y, 714);
    const float w = Width(*game, line.texts[0]);
    int frames = 1;
    while (!line.revealed && frames < 500) {
        game->Update_Task_Messages();
        ++frames;
        // The sweep's middle is taken as w / 2 + 150; before it, a line that started hidden keeps
        // alpha 0.
        if (line.sweep_x < w / 2 + 150) {
            EXPECT_EQ(line.text_alpha, 0u) << "a hidden line only fades in";
        }
    }
    // At 2 px a frame, a text w pixels wide takes about w / 2 frames to reveal.
    EXPECT_NEAR(frames, std::ceil(w / 2), 1) << "two pixels a frame to the end of the text";
    EXPECT_EQ(line.text_alpha, OPAQUE);
    EXPECT_EQ(line.text_index, 0);
    EXPECT_EQ(Plays("task_recived"), 1);
}

TEST_F(Task_Test, ASweepFadesTheOldTextOutToItsMiddleAndTheNextInAfterButNeverPastTheSecond)
{
    auto game = Make(0);
    game->locations[0].stage_index = 0;
    // A dialogue stage keeps the chapter line from starting its own sweep during this test.
    game->locations[0].stage_types[0] = STAGE_DIALOGUE; // no automatic reveal
    Cls_Task_Line& line = game->task_panel.lines[1];
    line.text_alpha = OPAQUE;
    // With true, the sweep moves the line on to its next text.
    game->Sweep_Task_Line(1, true);
    const float middle = Width(*game, line.texts[0]) / 2 + 150;
    uint32_t last = line.text_alpha;
    while (!line.revealed) {
        game->Update_Task_Messages();
        if (line.sweep_x < middle) {
            // Before the middle, the old text loses 0x07 of alpha per frame, and drops straight to
            // 0 once it is at or below 0x08; for example 0xFF becomes 0xF8, then 0xF1.
            EXPECT_EQ(line.text_alpha, last > 0x08000000 ? last - 0x07000000 : 0u);
            EXPECT_EQ(line.text_index, 0);
        } else {
            EXPECT_EQ(line.text_index, 1);
        }
        last = line.text_alpha;
    }
    EXPECT_GE(line.sweep_x, 154 + Width(*game, line.texts[1])) << "revealed at the end of its new text";
    // A second swapping sweep leaves the index at 1, because there is no third text.
    game->Sweep_Task_Line(1, true);
    while (!line.revealed) game->Update_Task_Messages();
    EXPECT_EQ(line.text_index, 1);

    Cls_Task_Line& empty = game->task_panel.lines[4];
    game->Sweep_Task_Line(4, false);
    game->Update_Task_Messages();
    EXPECT_TRUE(empty.revealed) << "an empty text ends its sweep at once";
}

TEST_F(Task_Test, TheRevealEndsARunningHintOnceAndNotAgainWhileItsSparkleDiesOut)
{
    auto game = Make(0);
    Cls_Task_Line& line = game->task_panel.lines[3];
    game->Sweep_Task_Line(3, false);
    game->hint_button.running = true;
    while (!line.revealed) game->Update_Task_Messages();
    EXPECT_FALSE(game->hint_button.running) << "the reveal itself ends the run";
    // After the reveal, the hint flag is set again to show that the sparkle frames that follow do
    // not clear it.
    game->hint_button.running = true; // a hint spent right after
    int frames = 0;
    while (line.sweeping && ++frames < 1000) game->Update_Task_Messages();
    EXPECT_GT(frames, 20) << "the sparkle lives on for a while";
    EXPECT_TRUE(game->hint_button.running);
    EXPECT_FALSE(line.sweeping);
}

TEST_F(Task_Test, ADoneLineIsStruckThroughUpToTheSweepAndAResetClearsEveryLine)
{
    auto game = Make(0);
    game->locations[0].stage_index = 1;
    Cls_Task_Line& line = game->task_panel.lines[1];
    // Marking a line done starts its sweep and plays the sound once.
    game->Mark_Task_Line_Done(1);
    EXPECT_TRUE(line.done && line.sweeping);
    EXPECT_EQ(Plays("task_recived"), 1);
    game->Update_Task_Messages();
    std::vector<Drawn> drawn = Render(*game);
    int strikes = 0;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::LINE) {
            ++strikes;
            EXPECT_EQ(d.x1, 154);
            EXPECT_EQ(d.x2, line.sweep_x);
            EXPECT_TRUE(d.y1 == 737 || d.y1 == 738);
            EXPECT_EQ(d.color, OPAQUE);
        }
    EXPECT_EQ(strikes, 2);
    EXPECT_FALSE(Letters_At(drawn, LOCATION_LINE_TOP).empty()) << "a done line shows at full strength";
    while (line.sweeping) game->Update_Task_Messages();
    // The sweep stops after whole 2 px frames; for example, w = 101 gives 51 frames and ends at
    // 154 + 102.
    EXPECT_FLOAT_EQ(line.sweep_x, 154 + std::ceil((Width(*game, line.texts[0])) / 2) * 2);

    game->task_panel.lines[0].text_index = 1;
    game->task_panel.lines[2].text_index = 1;
    game->task_panel.lines[2].full_text_b = true;
    game->Reset_Task_Lines();
    for (int k = 0; k < 5; ++k) {
        const Cls_Task_Line& reset = game->task_panel.lines[k];
        EXPECT_FALSE(reset.done || reset.revealed || reset.sweeping || reset.full_text_b) << k;
        EXPECT_EQ(reset.text_alpha, 0u);
        EXPECT_EQ(reset.text_index, k == 0 ? 1 : 0) << "the chapter line keeps its text";
    }
}

TEST_F(Task_Test, ALineIsDrawnOnlyInItsLocationAndAHiddenOneStaysHiddenUnderAFadingFrame)
{
    auto game = Make(0);
    game->locations[0].stage_index = 1;
    Cls_Task_Line& chapter_line = game->task_panel.lines[0];
    chapter_line.text_alpha = OPAQUE;
    chapter_line.revealed = true;
    game->task_panel.lines[2].text_alpha = OPAQUE;
    // A half-faded frame is used here to test the alpha subtraction.
    game->sub_scene_frame.alpha = 0x80000000;
    game->Update_Task_Messages();

    std::vector<Drawn> drawn = Render(*game);
    for (const hgeQuad& letter : Letters_At(drawn, LOCATION_LINE_TOP))
        EXPECT_EQ(letter.v[0].col >> 24, 0u) << "line 1 is hidden, whatever the frame";
    const std::vector<hgeQuad> chapter_letters = Letters_At(drawn, CHAPTER_LINE_TOP);
    ASSERT_FALSE(chapter_letters.empty());
    // The letter alpha 0x7F is 0xFF less the frame's 0x80.
    EXPECT_EQ(chapter_letters[0].v[0].col, 0x7FD9CDC5u);
    const float w = Width(*game, chapter_line.texts[0]);
    bool box = false;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == 0 && d.quad.v[0].x == 148 && d.quad.v[0].y == 704) {
            box = true;
            // The box reaches 52 px past the text's end.
            EXPECT_FLOAT_EQ(d.quad.v[2].x, 154 + w + 52);
            EXPECT_EQ(d.quad.v[2].y, 726);
            // The box alpha 0x0F is 0x8F less the frame's 0x80.
            EXPECT_EQ(d.quad.v[0].col, 0x0F5E4433u) << "at most 0x8F, less the frame's alpha";
        }
    EXPECT_TRUE(box);

    game->location_index = 1;
    game->sub_scene_frame.alpha = 0;
    game->Update_Task_Messages();
    const std::vector<hgeQuad> letters = Letters_At(Render(*game), LOCATION_LINE_TOP);
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters[0].v[0].col, OPAQUE) << "line 2 in location 1";
    // With a dialogue stage current, the location's line is not drawn.
    game->locations[1].stage_index = 0;
    game->locations[1].stage_types[0] = STAGE_DIALOGUE;
    EXPECT_TRUE(Letters_At(Render(*game), LOCATION_LINE_TOP).empty()) << "no lines outside exploration";
}

TEST_F(Task_Test, ThePieceRuleStrikesTheLinesOfPlacedFirstPiecesOutsideTheSecondPartOnly)
{
    auto game = Make(0);
    game->quest_collections.first_pieces[1].placed = true;
    game_globals.second_part = true;
    game->Update_Task_Messages();
    EXPECT_FALSE(game->task_panel.lines[2].done);
    game_globals.second_part = false;
    game->Update_Task_Messages();
    EXPECT_TRUE(game->task_panel.lines[2].done);
    EXPECT_FALSE(game->task_panel.lines[1].done);
}

TEST_F(Task_Test, ALineTheChapterDoesNotHaveIsLeftAlone)
{
    // Chapter 7 has six lines, so index 7, and index −1 below, are outside it. The calls must
    // neither play the sound nor change any line.
    auto game = Make(7);
    EXPECT_EQ(game->task_panel.line_count, 6);
    const int plays = Plays("task_recived");
    game->Sweep_Task_Line(7, true);
    game->Mark_Task_Line_Done(7);
    game->Update_Task_Line_Sparkle(7);
    game->Sweep_Task_Line(-1, false);
    EXPECT_EQ(Plays("task_recived"), plays);
    EXPECT_FALSE(game->task_panel.lines[7].sweeping || game->task_panel.lines[7].done);
}

TEST_F(Task_Test, ChapterIndex1ShowsLineFivesTextAloneUntilTheSecondCollectionsFifthPieceIsHandedOver)
{
    auto game = Make(1);
    game_globals.second_part = true;
    game->task_panel.lines[0].text_alpha = OPAQUE;
    game->locations[0].stage_index = 1;
    game->Update_Task_Messages();
    std::vector<hgeQuad> letters = Letters_At(Render(*game), CHAPTER_LINE_TOP);
    // Each character, spaces included, produces one quad here, so the letter count shows which
    // text is drawn.
    EXPECT_EQ(letters.size(), std::u16string(u"line five first").size())
        << "line 5's first text, and nothing of the chapter line";

    // The fifth piece of the second collection has index 4. It counts as handed over only when it
    // is both obtained and placed.
    Cls_Quest_Piece& handed = game->quest_collections.second_pieces[4];
    handed.obtained = handed.placed = true;
    letters = Letters_At(Render(*game), CHAPTER_LINE_TOP);
    EXPECT_EQ(letters.size(), std::u16string(u"line zero second").size()) << "the chapter line's second text";
}

} // namespace
