// Sub-scene 21 played in a running game: chapter 4's tower room, its first hotspot. Clicks choose tokens
// and holes, jumps fly and land, the undo button takes them back, the skip lays out the finish.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, TOWER_ROOM = 3;
const int FON = 26, ATLAS = 25;
const float UNDO_X = 630, UNDO_Y = 520;
const float CLOSE_X = 892, CLOSE_Y = 102;
const int JUMP_FRAME_LIMIT = 100;

struct Jump
{
    int from, to;
};
const Jump seven_jumps[] = {{3, 8}, {1, 3}, {4, 6}, {9, 4}, {0, 7}, {6, 9}, {9, 4}};

class Token_Jumps_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Token_Jumps& block() const { return game().sub_scenes->token_jumps; }

    // Opened in the tower room; the help page is left to the first click of the puzzle.
    void Open_Token_Jumps()
    {
        Start(CHAPTER_4, TOWER_ROOM);
        ASSERT_TRUE(Open(21));
        Frame();
    }

    void Click_Hole(int hole)
    {
        Click(Mg21_Hole_Params[hole].X, Mg21_Hole_Params[hole].Y);
        Frame();
    }

    // Clicks the token in from, then the hole to, and runs frames until the jump has landed.
    void Play(const Jump& jump)
    {
        Click_Hole(jump.from);
        ASSERT_TRUE(block().Mg21_Selected) << jump.from;
        Click_Hole(jump.to);
        ASSERT_TRUE(block().Mg21_Moving) << jump.from << " -> " << jump.to;
        ASSERT_GT(Frames_Until([&] { return !block().Mg21_Moving; }, JUMP_FRAME_LIMIT), 0);
    }

    std::vector<int> Board() const
    {
        const Cls_Mg21_Board board = Mg21_Board_Of(block());
        return std::vector<int>(board.Hole_Token, board.Hole_Token + MG21_HOLE_COUNT);
    }

    std::string Texture_Name(const hgeSprite& sprite) const
    {
        const Texture_Data* data = engine->Find_Texture(sprite.GetTexture());
        return data ? data->name : "";
    }
};

TEST_F(Token_Jumps_Play_Test, PicturesComeFromTheBoardsBackgroundAndAtlas)
{
    Open_Token_Jumps();
    Cls_Token_Jumps& b = block();
    EXPECT_EQ(Texture_Name(*b.Mg21_Background), "textures/4_4_mg_1_fon.jpg");
    for (hgeSprite* sprite : {b.Mg21_Reward.get(), b.Mg21_Reward_Hover.get(), b.Mg21_Result.get(), b.Mg21_Ring.get(),
                              b.Mg21_Legal_Mark.get(), b.Mg21_Illegal_Mark.get(), b.Mg21_Tokens[8].Sprite.get()})
        EXPECT_EQ(Texture_Name(*sprite), "textures/4_4_mg_1_img.png");
    EXPECT_EQ(Texture_Name(*b.Mg21_Spark_Sprite), "textures/particles_hge.png");
    EXPECT_EQ(game().textures[FON], b.Mg21_Background->GetTexture());
    // The nine tokens stand at their holes.
    Frames(40);
    for (int token = 0; token < MG21_TOKEN_COUNT; ++token) {
        float x, y;
        Mg21_Token_Cell(token, x, y);
        const std::vector<hgeQuad> quads = Quads_From(ATLAS, {int(x), int(y), 74, 74});
        ASSERT_EQ(quads.size(), 1u) << token;
        const int hole = token < 8 ? token : 9;
        EXPECT_FLOAT_EQ(Quad_Centre_X(quads[0]), Mg21_Hole_Params[hole].X) << token;
        EXPECT_FLOAT_EQ(Quad_Centre_Y(quads[0]), Mg21_Hole_Params[hole].Y) << token;
        EXPECT_EQ(quads[0].v[0].col, 0xFF000000u) << "faded in with the frame";
    }
}

// Seven jumps by clicks finish the puzzle; it is solved two seconds later, and from the finish on the
// close button is refused.
TEST_F(Token_Jumps_Play_Test, TheSevenJumpScriptFinishesAndIsSolvedTwoSecondsLater)
{
    Open_Token_Jumps();
    for (const Jump& jump : seven_jumps) Play(jump);
    EXPECT_EQ(Plays("1_1_derder1"), 7) << "one landing sound a jump";
    // The finish test runs before the puzzle: the update after the last landing finds the finish.
    EXPECT_FALSE(block().Mg21_Finished);
    Frame();
    ASSERT_TRUE(block().Mg21_Finished);
    EXPECT_FALSE(frame().solved);

    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open) << "the close button is refused once finished";

    const int solved = 1 + Frames_Until([&] { return frame().solved; }, 300);
    EXPECT_GE(solved, 200);
    EXPECT_LE(solved, 201);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, {0, 0, 450, 420}).size(), 1u) << "the result picture";
    EXPECT_EQ(Quads_From(ATLAS, {450, 0, 280, 290}).size(), 1u) << "the reward";
}

TEST_F(Token_Jumps_Play_Test, UndoTakesMovesBackOneByOne)
{
    Open_Token_Jumps();
    const std::vector<int> start = Board();
    Click(UNDO_X, UNDO_Y);
    Frame();
    EXPECT_FALSE(block().Mg21_Moving) << "no move to take back";
    EXPECT_EQ(Board(), start);

    Play(seven_jumps[0]);
    const std::vector<int> after_one = Board();
    Play(seven_jumps[1]);
    ASSERT_EQ(block().Mg21_History_Top, 1);

    // A jump under way takes no undo.
    Click_Hole(4);
    Click_Hole(6);
    ASSERT_TRUE(block().Mg21_Moving);
    Click(UNDO_X, UNDO_Y);
    Frame();
    EXPECT_FALSE(block().Mg21_Undoing);
    ASSERT_GT(Frames_Until([&] { return !block().Mg21_Moving; }, JUMP_FRAME_LIMIT), 0);
    ASSERT_EQ(block().Mg21_History_Top, 2);

    const int sounds = Plays("1_1_derder1");
    for (int k = 0; k < 2; ++k) {
        Click(UNDO_X, UNDO_Y);
        Frame();
        ASSERT_TRUE(block().Mg21_Undoing);
        ASSERT_GT(Frames_Until([&] { return !block().Mg21_Moving; }, JUMP_FRAME_LIMIT), 0);
    }
    EXPECT_EQ(Board(), after_one);
    EXPECT_EQ(block().Mg21_History_Top, 0);
    EXPECT_EQ(Plays("1_1_derder1") - sounds, 4) << "a token back and a landing, twice";
    for (int token = 0; token < MG21_TOKEN_COUNT; ++token) EXPECT_EQ(block().Mg21_Tokens[token].Scale, 1.0f);
}

TEST_F(Token_Jumps_Play_Test, AHoleThatIsNoTargetKeepsTheSelectionAndAnotherTokenTakesIt)
{
    Open_Token_Jumps();
    Click_Hole(3);
    ASSERT_TRUE(block().Mg21_Selected);
    Click(700, 600); // no hole
    Frame();
    Play(seven_jumps[0]);
    Click_Hole(0);
    Click_Hole(3); // free, but no line from hole 0
    EXPECT_TRUE(block().Mg21_Selected);
    EXPECT_FALSE(block().Mg21_Moving);
    EXPECT_EQ(block().Mg21_Selected_Token, 0);
    // The mark over the free hole under the mouse tells that the jump is not legal; the ring stays.
    Point(Mg21_Hole_Params[3].X, Mg21_Hole_Params[3].Y);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, {820, 290, 74, 74}).size(), 1u);
    EXPECT_EQ(Quads_From(ATLAS, {820, 364, 74, 74}).size(), 1u);
    Click_Hole(1);
    EXPECT_EQ(block().Mg21_Selected_Token, 1) << "an occupied hole selects its token";
    Point(Mg21_Hole_Params[3].X, Mg21_Hole_Params[3].Y);
    Frame();
    EXPECT_EQ(Quads_From(ATLAS, {746, 364, 74, 74}).size(), 1u) << "a legal target";
}

TEST_F(Token_Jumps_Play_Test, ClosedAfterTwoJumpsAndReopenedTheBoardIsAsLeft)
{
    Open_Token_Jumps();
    Play(seven_jumps[0]);
    Play(seven_jumps[1]);
    const std::vector<int> board = Board();
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    ASSERT_FALSE(frame().open);
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);
    ASSERT_TRUE(Open(21));
    Frame();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(block().Mg21_History_Top, 1);
    Play(seven_jumps[2]);
    EXPECT_EQ(block().Mg21_History_Top, 2);
}

// A tenth of a second carries the token past its target: it lands there all the same, and the token it
// jumped over leaves the board.
TEST_F(Token_Jumps_Play_Test, ALongFrameMidJumpStillLands)
{
    Open_Token_Jumps();
    Click_Hole(3);
    Click_Hole(8);
    ASSERT_TRUE(block().Mg21_Moving);
    for (int n = 0; n < 5 && block().Mg21_Moving; ++n) Sub_Scene_Step(0.1f);
    EXPECT_FALSE(block().Mg21_Moving);
    const Cls_Mg21_Token& token = block().Mg21_Tokens[3];
    EXPECT_EQ(token.Hole, 8);
    EXPECT_EQ(token.Draw_X, Mg21_Hole_Params[8].X);
    EXPECT_EQ(token.Draw_Y, Mg21_Hole_Params[8].Y);
    EXPECT_FALSE(block().Mg21_Tokens[6].On_Board);
    EXPECT_FALSE(block().Mg21_Holes[6].Occupied);
}

// The skip button is offered once the bar is full; its click lays out the finish in the same update and
// leaves the click to the components after the sub-scene.
TEST_F(Token_Jumps_Play_Test, TheSkipLaysOutTheFinishInTheUpdateOfItsClick)
{
    Open_Token_Jumps();
    Click_Hole(3);  // a token selected when the skip comes
    int frames = 2; // since the opening
    while (frame().skip_charge < SKIP_SEGMENT_COUNT && frames < 6000) {
        ASSERT_EQ(frame().skip_button_rect.x2, 0) << "offered at charge " << frame().skip_charge;
        Sub_Scene_Step();
        ++frames;
    }
    EXPECT_GE(frames, 5450);
    EXPECT_LE(frames, 5668);
    Sub_Scene_Step();
    const hgeRect& skip = frame().skip_button_rect;
    EXPECT_EQ(skip.x1, 417);
    EXPECT_EQ(skip.y1, 676);
    EXPECT_EQ(skip.x2, 607);
    EXPECT_EQ(skip.y2, 696);

    Click(500, 686);
    EXPECT_FALSE(Sub_Scene_Step()) << "the skip click is not taken";
    EXPECT_TRUE(block().Mg21_Skip);
    EXPECT_TRUE(block().Mg21_Finished);
    EXPECT_EQ(skip.x2, 0);
    EXPECT_TRUE(block().Mg21_Selected) << "the selection stays";
    const std::vector<int> tokens_on_board = [&] {
        std::vector<int> on;
        for (int token = 0; token < MG21_TOKEN_COUNT; ++token)
            if (block().Mg21_Tokens[token].On_Board) on.push_back(token);
        return on;
    }();
    EXPECT_EQ(tokens_on_board, (std::vector<int>{1, 4}));
    EXPECT_EQ(block().Mg21_Tokens[1].Draw_X, Mg21_Hole_Params[3].X);
    EXPECT_EQ(block().Mg21_Tokens[4].Draw_Y, Mg21_Hole_Params[4].Y);
}

} // namespace
