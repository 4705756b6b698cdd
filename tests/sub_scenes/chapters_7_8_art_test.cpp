// Every rectangle that chapter 7's knight's board and close-ups and chapter 8's sub-scenes cut from
// their textures has art in the sample data set, their particle presets emit, and chapter 8's help
// pictures are drawn.
#include "tests/sub_scenes/chapters_7_8_seam.h"
#include "tests/sub_scenes/sprite_art.h"

namespace {

// Helpers for tests that read sub-scene objects from a started chapter. Each failure carries the
// sub-scene number and a position in the list, so the sprite or preset at fault can be found.
class Chapters_7_8_Art_Test : public Chapters_7_8_Test
{
protected:
    // The sprites are checked in list order. k numbers them, so "75 3" names the fourth sprite of
    // the board's list. A null entry is a fatal failure that returns from this helper only: the
    // rest of the list goes unchecked, but the calling test goes on.
    void Sprites(std::initializer_list<const hgeSprite*> sprites, const std::string& what)
    {
        int k = 0;
        for (const hgeSprite* sprite : sprites) {
            ASSERT_NE(sprite, nullptr) << what << " " << k;
            Expect_Sprite_Art(engine, *sprite, what + " " + std::to_string(k++));
        }
    }

    // A preset counts as emitting when its info's emission is above zero. A null system ends this
    // helper as a failure.
    void Emits(const hgeParticleSystem* system, const std::string& what)
    {
        ASSERT_NE(system, nullptr) << what;
        EXPECT_GT(system->info.emission, 0) << what;
    }

    // These are the three sprites every close-up has. Each test then checks that close-up's own
    // extra sprites.
    void Close_Up(const Cls_Close_Up_Base& close_up, const std::string& what)
    {
        Sprites({close_up.Background.get(), close_up.Object.get(), close_up.Object_Highlight.get()}, what);
    }
};

TEST_F(Chapters_7_8_Art_Test, Chapter7)
{
    // Chapter 7 is started at location 1, and the sub-scene objects are read from
    // game().sub_scenes without any of them being opened.
    Start(CHAPTER_7_INDEX, 1);
    const Cls_Knight_Board& board = game().sub_scenes->knight_board;
    // Of the board's squares, only square [0][0]'s marker is checked.
    Sprites({board.Mg75_Background.get(), board.Mg75_Foreground.get(), board.Mg75_Panel.get(), board.Mg75_Figure.get(),
             board.Mg75_Link_Tile.get(), board.Mg75_Board[0][0].Marker.get(), board.Mg75_Reward.get(),
             board.Mg75_Reward_Highlight.get()},
            "75");
    Close_Up(game().sub_scenes->close_up_42, "42");
    Sprites({game().sub_scenes->close_up_42.Cu42_Closed.get(), game().sub_scenes->close_up_42.Cu42_Opened.get()}, "42");
    const Cls_Close_Up_43& close_up_43 = game().sub_scenes->close_up_43;
    Close_Up(close_up_43, "43");
    Sprites({close_up_43.Cu43_Whole_Picture.get()}, "43");
    // Each piece of close-up 43 has its own sprite, trail sprite and trail preset, so every piece
    // is checked, not just the first.
    for (const Cls_Cu43_Piece& piece : close_up_43.Cu43_Pieces) {
        Sprites({piece.Sprite.get(), piece.Trail_Sprite.get()}, "43 piece");
        Emits(piece.Trail.get(), "43 trail");
    }
    const Cls_Close_Up_44& close_up_44 = game().sub_scenes->close_up_44;
    Close_Up(close_up_44, "44");
    Sprites({close_up_44.Cu44_Cover.get(), close_up_44.Cu44_Part_A.get(), close_up_44.Cu44_Part_B.get(),
             close_up_44.Cu44_Front.get()},
            "44");
}

TEST_F(Chapters_7_8_Art_Test, Chapter8)
{
    Start(CHAPTER_8_INDEX, 1);
    Close_Up(game().sub_scenes->close_up_65, "65");
    Sprites({game().sub_scenes->close_up_65.Cu65_Closed.get(), game().sub_scenes->close_up_65.Cu65_Opened.get()}, "65");
    Close_Up(game().sub_scenes->close_up_66, "66");
    Sprites({game().sub_scenes->close_up_66.Cu66_Panel.get(), game().sub_scenes->close_up_66.Cu66_Front.get()}, "66");
    Close_Up(game().sub_scenes->close_up_67, "67");
    Sprites({game().sub_scenes->close_up_67.Cu67_Cover.get(), game().sub_scenes->close_up_67.Cu67_Uncovered.get()},
            "67");

    const Cls_Slot_Pieces& slots = game().sub_scenes->slot_pieces;
    Sprites({slots.Mg64_Background.get(), slots.Mg64_Reward.get(), slots.Mg64_Reward_Hover.get(),
             slots.Mg64_Unsolved_Picture.get(), slots.Mg64_Solved_Picture.get()},
            "64");
    // Each slot piece has both a trail and a burst preset, and both must emit.
    for (const Cls_Mg64_Piece& piece : slots.Mg64_Pieces) {
        Sprites({piece.Sprite.get(), piece.Trail_Sprite.get(), piece.Burst_Sprite.get()}, "64 piece");
        Emits(piece.Trail.get(), "64 trail");
        Emits(piece.Burst.get(), "64 burst");
    }

    const Cls_Flags_To_Places& flags = game().sub_scenes->flags_to_places;
    Sprites({flags.Mg74_Background.get(), flags.Mg74_Lid.get(), flags.Mg74_Uncovered_Picture.get(),
             flags.Mg74_Reward.get(), flags.Mg74_Reward_Hover.get()},
            "74");
    for (const Cls_Mg74_Flag& flag : flags.Mg74_Flags)
        Sprites({flag.Sprite.get(), flag.Carried_Sprite.get()}, "74 flag");

    const Cls_Sliding_Bolts& bolts = game().sub_scenes->sliding_bolts;
    Sprites(
        {bolts.Mg73_Background.get(), bolts.Mg73_Reward.get(), bolts.Mg73_Reward_Hover.get(), bolts.Mg73_Cover.get()},
        "73");
    // Each brick has its own slide particles, which must emit.
    for (const Cls_Mg73_Brick& brick : bolts.Mg73_Bricks) {
        Sprites({brick.Sprite.get(), brick.Particle_Sprite.get()}, "73 brick");
        Emits(brick.Particles.get(), "73 slide");
    }

    // The count is asserted to be 3 before the loop. A frame with a different number of help pages
    // fails here instead of checking a different number of pictures.
    ASSERT_EQ(frame().help_page_count, 3);
    for (int page = 0; page < frame().help_page_count; page++)
        Sprites({frame().help_pictures[page].get()}, "help page " + std::to_string(page));
}

} // namespace
