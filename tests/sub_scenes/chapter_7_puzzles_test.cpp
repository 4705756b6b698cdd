// Chapter 7's four mini-games side by side in a running chapter 7: the skip button in the middle of a
// slide, move or swap, a close and a reopening in the middle of the puzzle, the reveals at short frames,
// and the sample art under every cut.
#include "tests/sub_scenes/chapter_7_seam.h"
#include "tests/sub_scenes/sprite_art.h"

namespace {

const int ACTION_LIMIT = 400;
const int REVEAL_LIMIT = 400;

class Chapter_7_Puzzles_Test : public Chapter_7_Test
{
protected:
    bool Puzzle_Solved(int number)
    {
        switch (number) {
        case 39: return game().sub_scenes->sliding_tiles_39.Mg39_Puzzle_Solved;
        case 72: return game().sub_scenes->sliding_tiles_72.Mg72_Puzzle_Solved;
        case 40: return game().sub_scenes->token_network.Mg40_Puzzle_Solved;
        default: return game().sub_scenes->twelve_piece_swap.Mg41_Puzzle_Solved;
        }
    }

    // A slide, move or swap is under way.
    bool Acting(int number)
    {
        switch (number) {
        case 39: return game().sub_scenes->sliding_tiles_39.Mg39_Slide.Sliding;
        case 72: return game().sub_scenes->sliding_tiles_72.Mg72_Slide.Sliding;
        case 40:
            return game().sub_scenes->token_network.Mg40_Moving || game().sub_scenes->token_network.Mg40_Turning_Phase;
        default: return game().sub_scenes->twelve_piece_swap.Mg41_Moving;
        }
    }

    // The first tile beside the empty place.
    static int Movable_Tile(const Cls_Slide_Tile tiles[], int count, int width)
    {
        for (int i = 0; i < count - 1; i++)
            if (Slide_Tile_Direction(tiles, count, width, i) != SLIDE_NONE) return i;
        return -1;
    }

    // Starts a slide, a move or a swap by clicks.
    void Start_Action(int number)
    {
        switch (number) {
        case 39: {
            const Cls_Slide_Tile* tiles = game().sub_scenes->sliding_tiles_39.Mg39_Tiles;
            const int tile = Movable_Tile(tiles, MG39_TILE_COUNT, MG39_WIDTH);
            Click_Frame(tiles[tile].X, tiles[tile].Y);
            break;
        }
        case 72: {
            const Cls_Slide_Tile* tiles = game().sub_scenes->sliding_tiles_72.Mg72_Tiles;
            const int tile = Movable_Tile(tiles, MG72_TILE_COUNT, MG72_WIDTH);
            Click_Frame(tiles[tile].X, tiles[tile].Y);
            break;
        }
        case 40: {
            const Cls_Network_Token& token = game().sub_scenes->token_network.Mg40_Tokens[0];
            Click_Frame(token.X, token.Y);
            break;
        }
        default: {
            const Cls_Swap_Piece* pieces = game().sub_scenes->twelve_piece_swap.Mg41_Pieces;
            Click_Frame(pieces[0].X, pieces[0].Y);
            Click_Frame(pieces[10].X, pieces[10].Y);
        }
        }
        ASSERT_TRUE(Acting(number)) << number;
    }

    void Finish_Action(int number)
    {
        for (int n = 0; Acting(number); n++) {
            ASSERT_LT(n, ACTION_LIMIT) << number;
            Updates(1);
        }
    }

    // What a reopening must find as it was: places, positions, angles, the empty field and the choice.
    std::vector<float> Puzzle_State(int number)
    {
        std::vector<float> state;
        const auto add_tiles = [&state](const Cls_Slide_Tile tiles[], int count) {
            for (int i = 0; i < count; i++) state.insert(state.end(), {float(tiles[i].Place), tiles[i].X, tiles[i].Y});
        };
        switch (number) {
        case 39: add_tiles(game().sub_scenes->sliding_tiles_39.Mg39_Tiles, MG39_TILE_COUNT); break;
        case 72: add_tiles(game().sub_scenes->sliding_tiles_72.Mg72_Tiles, MG72_TILE_COUNT); break;
        case 40: {
            const Cls_Token_Network& network = game().sub_scenes->token_network;
            for (const Cls_Network_Token& token : network.Mg40_Tokens)
                state.insert(state.end(), {float(token.Field), token.X, token.Y, token.Angle});
            state.push_back(float(network.Mg40_Empty_Field));
            break;
        }
        default: {
            const Cls_Twelve_Piece_Swap& swap = game().sub_scenes->twelve_piece_swap;
            for (const Cls_Swap_Piece& piece : swap.Mg41_Pieces)
                state.insert(state.end(), {float(piece.Place), piece.X, piece.Y});
            state.push_back(float(swap.Mg41_First_Chosen));
        }
        }
        return state;
    }
};

class Chapter_7_Puzzle_Test : public Chapter_7_Puzzles_Test, public testing::WithParamInterface<int>
{
};

// A click on the skip button in the middle of a slide, move or swap ends it, and the next frame finds
// the puzzle solved (72: its cover starts to slide aside); the reveal follows, the close button is
// refused in the result state, and the celebration and the reward click end it. For 39 the skip bar fills for real
// first.
TEST_P(Chapter_7_Puzzle_Test, TheSkipMidActionSolvesItOnTheNextFrameAndTheRewardIsTaken)
{
    const int number = GetParam();
    Open_And_Close_Help(number);
    if (number == 39) {
        int frames = 0;
        while (frame().skip_button_rect.x2 == 0 && frames < 6000) {
            Updates(1);
            frames++;
        }
        EXPECT_GE(frames, 5450);
        EXPECT_LE(frames, 5668);
    }
    Start_Action(number);
    Updates(5);
    ASSERT_TRUE(Acting(number)) << number;
    Click_Skip();
    EXPECT_FALSE(Acting(number)) << number;
    EXPECT_EQ(frame().skip_button_rect.x2, 0.0f) << number;
    Frame();
    const bool solved = number == 72 ? game().sub_scenes->sliding_tiles_72.Mg72_Cover_Slide : Puzzle_Solved(number);
    EXPECT_TRUE(solved) << number;
    ASSERT_GT(Frames_Until([&] { return frame().solved; }, REVEAL_LIMIT), 0) << number;
    Click_Frame(892, 102); // the close button
    EXPECT_TRUE(frame().open) << number;
    Take_Reward_And_Check(number);
}

// Closed by its close button after a slide, move or swap (41 with a piece chosen as well), the
// mini-game fades out; opened again from its hotspot it shows the puzzle as it was left, with a new
// celebration timer.
TEST_P(Chapter_7_Puzzle_Test, ClosedMidPuzzleAndReopenedItIsAsItWasLeft)
{
    const int number = GetParam();
    Open_And_Close_Help(number);
    Start_Action(number);
    Finish_Action(number);
    if (number == 41)
        Click_Frame(game().sub_scenes->twelve_piece_swap.Mg41_Pieces[2].X,
                    game().sub_scenes->twelve_piece_swap.Mg41_Pieces[2].Y);
    const std::vector<float> left = Puzzle_State(number);
    ASSERT_TRUE(game().Close_Permitted(number));
    Click_Frame(892, 102);
    EXPECT_FALSE(frame().open) << number;
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0) << number;

    celebration().timer = 0;
    Reopen_From_Hotspot(number);
    EXPECT_EQ(Puzzle_State(number), left) << number;
    EXPECT_EQ(celebration().timer, 4.0f) << number;
    EXPECT_FALSE(Puzzle_Solved(number)) << number;
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Chapter_7_Puzzle_Test, testing::Values(39, 72, 40, 41));

class Chapter_7_Sliding_Reward_Test : public Chapter_7_Puzzles_Test, public testing::WithParamInterface<int>
{
};

// At 0.004 s a frame the rewards of 39 and 40 still slide all the way out, in as many frames as their
// 70 and 44 pixels take at 100 pixels a second, and the result state begins.
TEST_P(Chapter_7_Sliding_Reward_Test, ShortFramesStillRevealTheReward)
{
    const int number = GetParam();
    Open_And_Close_Help(number);
    Click_Skip();
    Frame();
    ASSERT_TRUE(Puzzle_Solved(number));
    int steps = 0;
    while (!frame().solved && steps < 1000) {
        Sub_Scene_Step(0.004f);
        steps++;
    }
    EXPECT_TRUE(frame().solved);
    if (number == 39) {
        EXPECT_EQ(game().sub_scenes->sliding_tiles_39.Mg39_Reward_X, 810.0f);
        EXPECT_NEAR(steps, 69 / 0.4, 2) << "the solving frame moved it by a pixel";
    } else {
        EXPECT_EQ(game().sub_scenes->token_network.Mg40_Reward_Y, 594.0f);
        EXPECT_NEAR(steps, 44 / 0.4, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter7, Chapter_7_Sliding_Reward_Test, testing::Values(39, 40));

// Every rectangle the four cut from their atlases, their backgrounds and sparkle, and the chapter's help
// pictures have art in the sample chapter 7.
TEST_F(Chapter_7_Puzzles_Test, TheSampleArtCoversEveryCut)
{
    Start(CHAPTER_7, 1);
    const auto sprite = [this](const std::unique_ptr<hgeSprite>& picture, const std::string& what) {
        ASSERT_NE(picture, nullptr) << what;
        Expect_Sprite_Art(engine, *picture, what);
    };
    const auto emitter = [](const std::unique_ptr<hgeParticleSystem>& system, const std::string& what) {
        ASSERT_NE(system, nullptr) << what;
        EXPECT_GT(system->info.emission, 0) << what << ": the sparkle preset";
    };
    const auto tiles = [&](const Cls_Slide_Tile board[], int count, const std::string& what) {
        for (int i = 0; i < count; i++) {
            sprite(board[i].Sprite, what + " tile " + std::to_string(i));
            if (i == count - 1) continue; // the empty place has no slide
            sprite(board[i].Emitter_Sprite, what + " sparkle");
            emitter(board[i].Emitter, what + " sparkle");
        }
    };
    const Cls_Sliding_Tiles_39& tiles_39 = game().sub_scenes->sliding_tiles_39;
    sprite(tiles_39.Mg39_Background, "39 background");
    tiles(tiles_39.Mg39_Tiles, MG39_TILE_COUNT, "39");
    sprite(tiles_39.Mg39_Cover, "39 cover");
    sprite(tiles_39.Mg39_Reward, "39 reward");
    sprite(tiles_39.Mg39_Reward_Highlight, "39 lit reward");

    const Cls_Sliding_Tiles_72& tiles_72 = game().sub_scenes->sliding_tiles_72;
    sprite(tiles_72.Mg72_Background, "72 background");
    tiles(tiles_72.Mg72_Tiles, MG72_TILE_COUNT, "72");
    sprite(tiles_72.Mg72_Uncovered_Picture, "72 uncovered picture");
    sprite(tiles_72.Mg72_Reward, "72 reward");
    sprite(tiles_72.Mg72_Reward_Highlight, "72 lit reward");

    const Cls_Token_Network& network = game().sub_scenes->token_network;
    sprite(network.Mg40_Background, "40 background");
    sprite(network.Mg40_Cover, "40 cover");
    sprite(network.Mg40_Reward, "40 reward");
    sprite(network.Mg40_Reward_Highlight, "40 lit reward");
    for (int t = 0; t < MG40_TOKEN_COUNT; t++) {
        const Cls_Network_Token& token = network.Mg40_Tokens[t];
        sprite(token.Plain_Sprite, "40 token " + std::to_string(t));
        sprite(token.On_Target_Sprite, "40 token on its mark " + std::to_string(t));
        sprite(token.Emitter_Sprite, "40 sparkle");
        emitter(token.Emitter, "40 sparkle");
    }

    const Cls_Twelve_Piece_Swap& swap = game().sub_scenes->twelve_piece_swap;
    sprite(swap.Mg41_Background, "41 background");
    sprite(swap.Mg41_Reward, "41 reward");
    sprite(swap.Mg41_Reward_Highlight, "41 lit reward");
    for (const Cls_Swap_Piece& piece : swap.Mg41_Pieces) {
        sprite(piece.Sprite, "41 piece");
        sprite(piece.Emitter_Sprite, "41 sparkle");
        emitter(piece.Emitter, "41 sparkle");
    }

    for (int page = 0; page < frame().help_page_count; page++)
        sprite(frame().help_pictures[page], "help page " + std::to_string(page));
}

} // namespace
