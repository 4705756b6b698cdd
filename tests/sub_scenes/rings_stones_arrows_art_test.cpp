// The sample data set has a picture at every rectangle that the edge-matching rings, the stones on a
// board and the arrow chain cut.
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

using Rings_Stones_Arrows_Art_Test = Sub_Scene_Test;

// Three mini-game blocks are checked in turn; each Expect_Sprite_Art call gets a label naming the
// sprite or piece being checked.
TEST_F(Rings_Stones_Arrows_Art_Test, EveryRectangleTheyCutShowsSomething)
{
    // The sprites are read only after Start(5, 0) has run, and the same hge pointer is passed to
    // every check.
    Start(5, 0);
    HGE* hge = game().hge;
    const Cls_Edge_Rings& mg71 = game().sub_scenes->edge_rings;
    for (const hgeSprite* sprite :
         {mg71.Mg71_Background.get(), mg71.Mg71_Reward.get(), mg71.Mg71_Reward_Hover.get(), mg71.Mg71_Picture.get()})
        Expect_Sprite_Art(hge, *sprite, "mini-game 71");
    // Every piece of every ring is checked twice, once for its tray picture and once for its slot
    // picture.
    for (const auto& ring : mg71.Mg71_Elements)
        for (const Cls_Mg71_Element& piece : ring) {
            Expect_Sprite_Art(hge, *piece.Tray_Picture, "piece in the tray");
            Expect_Sprite_Art(hge, *piece.Ring_Picture, "piece in a slot");
        }

    const Cls_Board_Stones& mg69 = game().sub_scenes->board_stones;
    for (const hgeSprite* sprite : {mg69.Mg69_Background.get(), mg69.Mg69_Reward.get(), mg69.Mg69_Reward_Hover.get()})
        Expect_Sprite_Art(hge, *sprite, "mini-game 69");
    // One check for each stone on the board.
    for (const Cls_Mg69_Stone& stone : mg69.Mg69_Stones) Expect_Sprite_Art(hge, *stone.Sprite, "stone");

    Cls_Arrow_Chain& mg70 = game().sub_scenes->arrow_chain;
    for (const hgeSprite* sprite : {mg70.Mg70_Background.get(), mg70.Mg70_Strip_Top.get(), mg70.Mg70_Strip_Left.get(),
                                    mg70.Mg70_Strip_Right.get(), mg70.Mg70_Strip_Bottom.get(), mg70.Mg70_Cover.get(),
                                    mg70.Mg70_Reward_Before.get(), mg70.Mg70_Reward.get(), mg70.Mg70_Reward_Hover.get(),
                                    mg70.Mg70_Token_Drop.get(), mg70.Mg70_Token_Arrow.get()})
        Expect_Sprite_Art(hge, *sprite, "mini-game 70");
    // Each cell of the arrow grid holds both a drop and an arrow picture, and both are checked.
    for (const auto& row : mg70.Mg70_Cells)
        for (const Cls_Mg70_Cell& cell : row) {
            Expect_Sprite_Art(hge, *cell.Drop, "drop");
            Expect_Sprite_Art(hge, *cell.Arrow, "arrow");
        }
    // The finale is a single sprite with frames. SetFrame selects frames 0 to 3 in turn so that
    // each frame's rectangle is checked, and the label carries the frame number.
    for (int frame = 0; frame < 4; ++frame) {
        mg70.Mg70_Finale->SetFrame(frame);
        Expect_Sprite_Art(hge, *mg70.Mg70_Finale, "finale frame " + std::to_string(frame));
    }
}

} // namespace
