// A new player's first visit of chapter 1's hall on the sample data set, as a player who reads before
// clicking meets it: the second dialogue skipped, the click task done and its reward handed over at the
// window, whose spot shows the dialogue's last page again; then the cupboard's first opening, which
// reveals the hall's task line.
#include <map>
#include <string>

#include "game/game.h"
#include "shell/entry.h"
#include "tests/e2e/hall_click_task.h"
#include "tests/e2e/program_run.h"

namespace {

const Frame_Input Dialogue_Skip = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Cupboard = Click_At(230, 530);
// The click zone waits until the first dialogue's box has faded away, so that the next dialogue starts
// on its own first page.
const int ESCAPE_INTRO = 60, FIRST_DIALOGUE = 150, CLICK_ZONE = 260, SECOND_DIALOGUE = 420, CLICK_TASK = 480;
const int HALL_STAGE_CLICK_TASK = 4, HALL_STAGE_EXPLORATION = 5;
// The hall's pages: the second dialogue is pages 2 and 3.
const int SECOND_DIALOGUE_FIRST_PAGE = 2, SECOND_DIALOGUE_LAST_PAGE = 3, AFTER_SECOND_DIALOGUE = 4;
const int HALL_LINE = 1; // the task line of the hall

// What the game looked like after one frame, and what that frame drew.
struct Seen
{
    int stage, block;
    bool box_shown, message_open;
    bool bubble, skip_button;
    int line_text;
    uint32_t line_alpha;
    bool line_sweeping, line_revealed, line_done;
    std::u16string line_shown;
};

bool Near(float a, float b)
{
    return a > b - 0.5f && a < b + 0.5f;
}

// The bubble of the hall is 508 px wide about x 710, its top edge beige.
bool Draws_Bubble(const std::vector<Drawn>& drawn)
{
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && Near(d.quad.v[0].x, 456) && Near(d.quad.v[1].x, 964) &&
            d.quad.v[0].col == 0xDFDBD9BC)
            return true;
    return false;
}

// The dialogue's skip button, 200 x 35 about (512, 658).
bool Draws_Skip_Button(const std::vector<Drawn>& drawn)
{
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && Near(d.quad.v[0].x, 412) && Near(d.quad.v[0].y, 641) && Near(d.quad.v[2].x, 612) &&
            Near(d.quad.v[2].y, 676))
            return true;
    return false;
}

class Hall_First_Visit_Test : public Program_Run_Test
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Script_New_Player_And_Play(25);
        engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
        engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Skip);
        engine->Script_Frame(CLICK_ZONE, Click_Zone);
        engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Skip);
        drop = Script_Hall_Click_Task(*engine, CLICK_TASK);
        // The hook runs before each frame: it sees what the frames before it left and drew.
        engine->Set_Frame_Hook([this](int frame) {
            const Cls_Game* game = Shell().game;
            if (!game || frame == 0 || engine->Presented().empty()) return;
            const Cls_Location& hall = game->locations[0];
            const Cls_Task_Line& line = game->task_panel.lines[HALL_LINE];
            const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
            seen[frame - 1] = Seen{hall.stage_index,
                                   hall.dialogue_box.current_block,
                                   hall.dialogue_box.shown,
                                   game_globals.message_panel,
                                   Draws_Bubble(drawn),
                                   Draws_Skip_Button(drawn),
                                   line.text_index,
                                   line.text_alpha,
                                   line.sweeping,
                                   line.revealed,
                                   line.done,
                                   line.texts[line.text_index]};
        });
    }

    void Run_Until(int last_frame)
    {
        engine->Script_Frame(last_frame, Mouse_At(512, 384));
        EXPECT_EQ(Run_Program(), 0);
    }

    // What the game looked like after the frame; a frame not seen throws.
    const Seen& After(int frame) const { return seen.at(frame); }

    int drop = 0;
    std::map<int, Seen> seen;
};

// The reward's drop zone, the window, holds the spot that shows a page again: the click that hands the reward over also
// opens the bubble that shows the page before the box's current one, the last page of the dialogue just skipped. It has
// no skip button and stays until the next click outside the spot.
TEST_F(Hall_First_Visit_Test, TheRewardHandedOverAtTheWindowShowsTheSkippedLastPageUntilTheNextClick)
{
    const int close = drop + 80;
    engine->Script_Frame(close, Cupboard);
    Run_Until(close + 10);

    // The skip leaves the second dialogue's first page for its last, closes the box and starts the task.
    EXPECT_TRUE(After(SECOND_DIALOGUE - 1).box_shown);
    EXPECT_EQ(After(SECOND_DIALOGUE - 1).block, SECOND_DIALOGUE_FIRST_PAGE);
    EXPECT_EQ(After(SECOND_DIALOGUE).stage, HALL_STAGE_CLICK_TASK);
    EXPECT_FALSE(After(SECOND_DIALOGUE).box_shown);
    EXPECT_EQ(After(SECOND_DIALOGUE).block, SECOND_DIALOGUE_LAST_PAGE);
    EXPECT_EQ(After(drop - 1).block, AFTER_SECOND_DIALOGUE) << "the box faded away";
    EXPECT_FALSE(After(drop - 1).message_open);

    // The drop ends the stage and opens the bubble on the last page, drawn from the next frame on.
    const Seen& dropped = After(drop);
    EXPECT_EQ(dropped.stage, HALL_STAGE_EXPLORATION);
    EXPECT_TRUE(dropped.message_open);
    EXPECT_EQ(dropped.block, SECOND_DIALOGUE_LAST_PAGE);
    for (int frame = drop + 1; frame <= close; ++frame) {
        const Seen& s = After(frame);
        ASSERT_TRUE(s.bubble && !s.box_shown && !s.skip_button) << "frame " << frame;
    }

    // The next click elsewhere, drawn with the bubble, closes it, and the box's page moves on again.
    EXPECT_FALSE(After(close).message_open);
    EXPECT_EQ(After(close).block, AFTER_SECOND_DIALOGUE);
    EXPECT_FALSE(After(close + 1).bubble);
}

// A location's line is shown only once one of the location's first two objects first opens, and
// then with its second text: nothing of the hall's line shows before the cupboard's first click.
TEST_F(Hall_First_Visit_Test, TheCupboardsFirstOpeningRevealsTheHallsLineAtItsSecondText)
{
    const int cupboard = drop + 80;
    engine->Script_Frame(cupboard, Cupboard);
    Run_Until(cupboard + 200);

    for (auto s = seen.begin(); s != seen.lower_bound(cupboard); ++s)
        ASSERT_TRUE(s->second.line_alpha == 0 && !s->second.line_sweeping && s->second.line_text == 0)
            << "frame " << s->first;
    EXPECT_TRUE(After(cupboard).line_sweeping);
    const Seen& revealed = After(cupboard + 199);
    EXPECT_EQ(revealed.line_text, 1);
    EXPECT_EQ(revealed.line_alpha, 0xFF000000u);
    EXPECT_TRUE(revealed.line_revealed);
    EXPECT_FALSE(revealed.line_done);
    // The task, not its end; the text file's line break comes with it.
    EXPECT_EQ(revealed.line_shown, u"Hall: solve the trapdoor's (or portrait's) puzzle\n");
}

} // namespace
