/*
 * Drives whole chapter games frame by frame to check the fades between locations: each location
 * starts black and fades in, and its current stage starts only when that fade-in ends. Fade_Test
 * writes two one-number location scripts, steps the game through its Update helper and reads the
 * saved profile back to find the update on which a leave writes it. An exit is taken by hovering
 * over a point in an exit zone on one update and clicking there on the next, once the opening
 * fade-in has run its full course.
 */
#include "tests/game/game_test.h"

namespace {

// A fade starts at alpha 255, so after 31 updates it is at 255 - 31 * 8 = 7, which the first test
// checks as 0x07000000; the 32nd update takes it to 0 and ends the fade.
const int FADE_FRAMES = 32;             // a fade of 8 alpha units a frame ends on its 32nd update
const float EXIT_X = 700, EXIT_Y = 300; // inside exit zone 1 of chapter 1's first location

class Fade_Test : public Game_Test
{
protected:
    // A chapter-1 game with the two scripts in its first two locations.
    std::unique_ptr<Cls_Game> Make_Chapter(const std::string& first, const std::string& second)
    {
        // The second location's script goes to its own data file, and the first is passed to the
        // base fixture's chapter builder. Both are wrapped in the same <sc>...<end> form.
        root.Write_File("data/data_lev2.txt", "<sc>" + second + "<end>");
        return Game_Test::Make_Chapter("<sc>" + first + "<end>");
    }

    // The game keeps running through every update of these tests.
    void Update(Cls_Game& game, const Frame_Input& input = Frame_Input())
    {
        ASSERT_FALSE(Game_Test::Update(game, input));
    }

    // The whole text of the saved profile file. The exit test compares it before and after a leave
    // to find the update on which it is written.
    std::string Profile() const
    {
        std::string text;
        Read_Whole_File(paths[0], &text);
        return text;
    }
};

TEST_F(Fade_Test, EveryLocationStartsBlackAndTheFirstStageStartsWhenTheFadeInEnds)
{
    auto game = Make_Chapter("0", "2");
    const Cls_Location& location = game->locations[0];
    EXPECT_TRUE(location.fading_in);
    EXPECT_EQ(location.fade_colour, 0xFF000000u);
    // The game was built at alpha 255, so these 31 updates leave alpha 7, and the dialogue stage
    // has not begun yet.
    for (int i = 1; i < FADE_FRAMES; ++i) Update(*game);
    EXPECT_TRUE(location.fading_in);
    EXPECT_EQ(location.fade_colour, 0x07000000u);
    EXPECT_FALSE(location.dialogue_box.shown);
    Update(*game);
    EXPECT_FALSE(location.fading_in);
    EXPECT_EQ(location.fade_colour, 0u);
    EXPECT_EQ(location.fade_quad.v[2].col, 0u);
    EXPECT_TRUE(location.dialogue_box.shown) << "the dialogue stage started";
}

TEST_F(Fade_Test, AnExitFadesToBlackSavesThereAndFadesTheTargetIn)
{
    auto game = Make_Chapter("2", "0");
    // Lets the opening fade-in finish first, because exit clicks are only tested once the location
    // has faded in.
    for (int i = 0; i < FADE_FRAMES; ++i) Update(*game);
    Update(*game, Mouse_At(EXIT_X, EXIT_Y));
    const std::string before = Profile();
    Update(*game, Click_At(EXIT_X, EXIT_Y));
    ASSERT_TRUE(game->locations[0].fading_out);
    EXPECT_EQ(game->target_location, 1);

    // The cap of 100 ends the loop if the location never changes. On every update before the
    // switch, the profile must still match its text from before the click.
    int updates = 0;
    while (game->location_index == 0 && updates < 100) {
        EXPECT_EQ(Profile(), before) << "saved before black, update " << updates;
        Update(*game);
        ++updates;
    }
    // That makes 32 steps in all: one on the click's update plus 31 here, the last of which sets
    // location_index to 1.
    EXPECT_EQ(updates, FADE_FRAMES - 1) << "the click's own update made the first step";
    EXPECT_NE(Profile(), before) << "the profile is saved at full black";
    const Cls_Location& left = game->locations[0];
    EXPECT_FALSE(left.fading_out);
    EXPECT_EQ(left.fade_colour, 0xFF000000u);
    EXPECT_EQ(left.fade_quad.v[0].col, 0xFF000000u);

    const Cls_Location& target = game->locations[1];
    EXPECT_TRUE(target.fading_in);
    for (int i = 1; i < FADE_FRAMES; ++i) Update(*game);
    EXPECT_FALSE(target.dialogue_box.shown);
    Update(*game);
    EXPECT_FALSE(target.fading_in);
    EXPECT_TRUE(target.dialogue_box.shown) << "its current stage starts when the fade-in ends";
    EXPECT_EQ(game->location_index, 1);
}

TEST_F(Fade_Test, AnAutomaticLeaveIntoTheSameLocationCompletesOnce)
{
    auto game = Make_Chapter("40", "2");
    const Cls_Location& location = game->locations[0];
    int fade_ins = 0, stage_starts = 0;
    // Starts true because the location is already fading in when the game is made, so the opening
    // fade-in is not counted as a new one.
    bool was_fading_in = true;
    for (int i = 0; i < 5 * FADE_FRAMES; ++i) {
        Update(*game);
        if (location.fading_in && !was_fading_in) ++fade_ins;
        if (!location.fading_in && was_fading_in) ++stage_starts;
        was_fading_in = location.fading_in;
    }
    EXPECT_EQ(game->location_index, 0);
    EXPECT_EQ(fade_ins, 1) << "faded in again once, after the leave";
    // One stage start ends the opening fade-in and one ends the fade-in after the leave. Five
    // fades' worth of updates leave room for both.
    EXPECT_EQ(stage_starts, 2);
    EXPECT_FALSE(location.fading_in);
    EXPECT_FALSE(location.fading_out);
    EXPECT_FALSE(location.fade_started);
    // The leave moved the location from stage 0 to stage 1 while the game stayed in location 0.
    EXPECT_EQ(location.stage_index, 1);
    EXPECT_TRUE(location.dialogue_box.shown);
}

TEST_F(Fade_Test, TheExitsWorkOnlyInExplorationStagesAndOutsideSubScenes)
{
    struct Case
    {
        const char* script;
        int sub_scene;
        bool leaves;
    } cases[] = {{"2", 0, true}, {"5", 0, true}, {"1", 0, false}, {"0", 0, false}, {"2", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto game = Make_Chapter(c.script, "2");
        for (int i = 0; i < FADE_FRAMES; ++i) Update(*game);
        // Sets a sub-scene directly and opens its frame to match, so the exit click lands while a
        // sub-scene is showing.
        game->sub_scene = c.sub_scene;
        game->sub_scene_frame.open = c.sub_scene != 0;
        Update(*game, Mouse_At(EXIT_X, EXIT_Y));
        Update(*game, Click_At(EXIT_X, EXIT_Y));
        EXPECT_EQ(game->locations[0].fading_out, c.leaves);
    }
}

} // namespace
