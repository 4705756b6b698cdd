/*
 * Checks the inventory bar. Items are appended to the next free slot, and items obtained while the
 * bar is full wait past its last slot. A used item's gap is closed by the next item sliding in,
 * and slots can be kept for collectible pieces. Each chapter has its own tooltip table and tooltip
 * boxes. The fixture writes a font and a text file with tooltip texts, one of them far longer than
 * the text buffer, and then builds a two-location chapter. Tests append or obtain items, mark uses
 * done, and step Update_Inventory_Bar one frame at a time, reading the slot arrays and item
 * positions straight from the bar.
 */
#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

// The colour of the tooltip box's first vertex, used to pick the boxes out of everything drawn.
const uint32_t TOOLTIP_BOX = 0x8F4B4B43;

class Bar_Test : public Panels_Test
{
protected:
    // Chapter 1 (index 0): location 0 has an object of eleven items, location 1 the garden well.
    void SetUp() override
    {
        Panels_Test::SetUp();
        // The font's characters give the tooltip text a measurable width, which the side test
        // relies on.
        root.Write_File("data/Text_font.txt", "abcdefghijklmnopqrstuvwxyz \n");
        root.Write_File("data/ALL_TEXT.txt",
                        "[tooltips_0]\n<01>the bucket\n<02>" + std::string(150, 'x') + "\n<12>beyond the table\n");
        game = Make_Chapter(0, {"<sc>2<kms>1 <ksm0>11<end>", "<sc>2<kms>1 <ksm0>2<end>"});
    }

    // A use of object 0 in the given location.
    Cls_Object_Use& Item(int u, int location = 0) { return game->locations[location].objects[0].uses[u]; }

    std::vector<Drawn> Tooltip_Boxes()
    {
        std::vector<Drawn> boxes;
        // Only untextured quads in the box colour are kept, so each tooltip counts once however
        // much text it draws.
        for (const Drawn& drawn : Drawn_By([&] { game->Render_Inventory_Tooltips(); }))
            if (drawn.kind == Drawn::QUAD && drawn.quad.tex == 0 && drawn.quad.v[0].col == TOOLTIP_BOX)
                boxes.push_back(drawn);
        return boxes;
    }

    std::unique_ptr<Cls_Game> game;
};

TEST_F(Bar_Test, ItemsComeToTheNextSlotAndAnEleventhStaysWhereItWas)
{
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    EXPECT_EQ(bar.item_count, 0);
    for (int u = 0; u < 10; ++u) {
        ASSERT_TRUE(game->Append_To_Inventory_Bar(0, 0, u));
        const Cls_Object_Use& item = Item(u);
        EXPECT_TRUE(item.obtained);
        // Slots are 66 px apart from 526, so for example slot 3 lies at 526 + 198 = 724.
        EXPECT_EQ(item.item_x, 526.0f + 66 * u);
        EXPECT_EQ(item.pick_x, 526.0f + 66 * u);
        EXPECT_EQ(item.pick_y, 733.0f);
        EXPECT_EQ(item.pick_width, 64.0f);
        EXPECT_EQ(item.pick_height, 64.0f);
        EXPECT_EQ(bar.slot_use[u], u);
    }
    EXPECT_EQ(bar.slot_x[8], 1054.0f) << "the last two slots lie beyond the screen";
    // An eleventh item is refused and left untouched, not moved or marked obtained.
    EXPECT_FALSE(game->Append_To_Inventory_Bar(0, 0, 10));
    EXPECT_FALSE(Item(10).obtained);
    EXPECT_EQ(Item(10).pick_x, 0.0f);
    EXPECT_EQ(bar.item_count, 10);
    EXPECT_EQ(bar.slot_use[9], 9);
    EXPECT_FALSE(game->Append_To_Inventory_Bar(0, 1, 0)) << "no such object";
}

// Items obtained while the bar is full wait past its last slot, beyond the screen, and take the slots
// that free, whether a used item or a piece leaves, in the order they were obtained.
TEST_F(Bar_Test, ItemsObtainedWhileTheBarIsFullTakeTheSlotsThatFreeInTheOrderTheyCame)
{
    Cls_Inventory_Bar& bar = game->inventory_bar;
    // Nine items fill slots 0 to 8. A landed piece is then put in slot 9 by hand, and item_count
    // is raised to 10 to cover that slot.
    for (int u = 0; u < 9; ++u) ASSERT_TRUE(game->Append_To_Inventory_Bar(0, 0, u));
    Cls_Collectible_Piece& piece = game->collectible_pieces[0];
    ASSERT_GT(game->collectible_piece_count, 0);
    piece.landed = true;
    piece.bar_slot = 9;
    piece.landing_zone.SetRadius(bar.slot_x[9], bar.slot_y, 30);
    bar.keep_slot[9] = true;
    bar.item_count = 10;

    // Obtained while the bar is full, both items wait at 526 + 66 × 10 = 1186.
    ASSERT_TRUE(Obtain_Bar_Item(*game, 0, 0, 9));
    ASSERT_TRUE(Obtain_Bar_Item(*game, 1, 0, 0));
    EXPECT_FALSE(Obtain_Bar_Item(*game, 1, 0, 2)) << "no such use";
    EXPECT_EQ(bar.item_count, 10);
    for (Cls_Object_Use* waiting : {&Item(9), &Item(0, 1)}) {
        EXPECT_TRUE(waiting->obtained);
        EXPECT_EQ(waiting->item_x, 1186.0f) << "where an eleventh slot would lie, out of reach";
        EXPECT_EQ(waiting->pick_x, 1186.0f);
        EXPECT_EQ(waiting->pick_y, 733.0f);
    }

    Item(0).done = true;
    // Removing item 0 shifts the entries down, so the piece's kept slot moves to 8. The first item
    // waiting, use 9, takes slot 9 at 526 + 66 × 9 = 1120.
    game->Update_Inventory_Bar();
    EXPECT_EQ(bar.item_count, 10);
    EXPECT_TRUE(bar.keep_slot[8]) << "the piece moved down";
    EXPECT_FALSE(bar.keep_slot[9]);
    EXPECT_EQ(bar.slot_location[9], 0);
    EXPECT_EQ(bar.slot_use[9], 9) << "the first obtained comes first";
    EXPECT_EQ(Item(9).item_x, 1120.0f);
    EXPECT_EQ(Item(0, 1).item_x, 1186.0f);

    // A click at the piece's slot collects the piece and frees slot 8. Use 9 moves down into it,
    // and the garden item that was waiting takes slot 9.
    Point(*game, bar.slot_x[8], bar.slot_y, true);
    game->Update_Collectible_Pieces();
    EXPECT_EQ(bar.item_count, 10);
    EXPECT_EQ(bar.slot_use[8], 9);
    EXPECT_EQ(bar.slot_location[9], 1);
    EXPECT_EQ(bar.slot_use[9], 0);
    EXPECT_EQ(Item(0, 1).item_x, 1120.0f);
    EXPECT_TRUE(bar.waiting.empty());
}

TEST_F(Bar_Test, AUsedItemLeavesAndTheNextSlidesToItsSlotSnappingOnTheFifteenthFrame)
{
    for (int u = 0; u < 3; ++u) game->Append_To_Inventory_Bar(0, 0, u);
    Item(1).done = true;
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    int frame = 0;
    // Runs until item 2 reaches slot 1 at 526 + 66 = 592, with a cap of 100 frames so the test
    // cannot hang.
    while (Item(2).item_x != 592.0f && frame < 100) {
        game->Update_Inventory_Bar();
        ++frame;
        if (frame == 1) {
            EXPECT_EQ(bar.item_count, 2);
            EXPECT_EQ(bar.slot_use[0], 0);
            EXPECT_EQ(bar.slot_use[1], 2);
            // The emptied third entry is reset to 0.
            EXPECT_EQ(bar.slot_use[2], 0);
        }
        if (frame == 14) {
            // On frame 14 the item is still 10 px short of slot 1, while its pick position stays
            // at slot 2's 658.
            EXPECT_NEAR(Item(2).item_x, 602.0f, 1e-3);
            EXPECT_EQ(Item(2).pick_x, 658.0f) << "its resting place moves only when it settles";
        }
    }
    EXPECT_EQ(frame, 15);
    EXPECT_EQ(Item(2).pick_x, 592.0f);
    EXPECT_EQ(Item(0).item_x, 526.0f);
}

TEST_F(Bar_Test, TwoItemsUsedInOneFrameLeaveOnConsecutiveFrames)
{
    for (int u = 0; u < 3; ++u) game->Append_To_Inventory_Bar(0, 0, u);
    Item(0).done = Item(1).done = true;
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    // Only one used item leaves per update, so the second one goes on the following frame.
    game->Update_Inventory_Bar();
    EXPECT_EQ(bar.item_count, 2);
    EXPECT_EQ(bar.slot_use[0], 1);
    game->Update_Inventory_Bar();
    EXPECT_EQ(bar.item_count, 1);
    EXPECT_EQ(bar.slot_use[0], 2);
}

TEST_F(Bar_Test, ASlotKeptForAPieceMovesDownWithTheEntriesAndIsNeverRemoved)
{
    Cls_Inventory_Bar& bar = game->inventory_bar;
    game->Append_To_Inventory_Bar(0, 0, 0);
    bar.keep_slot[1] = true; // a piece takes the next slot
    bar.item_count = 2;
    game->Append_To_Inventory_Bar(0, 0, 1);
    Item(0).done = true;
    // Removing item 0 moves the kept slot down to 0. The kept slot is counted as an entry, so
    // item_count stays at 2.
    game->Update_Inventory_Bar();
    EXPECT_TRUE(bar.keep_slot[0]);
    EXPECT_FALSE(bar.keep_slot[1]);
    EXPECT_EQ(bar.slot_use[1], 1);
    EXPECT_EQ(bar.item_count, 2);
    EXPECT_FALSE(bar.keep_slot[2]);
    EXPECT_EQ(bar.slot_location[2], 0);
    EXPECT_EQ(bar.slot_use[2], 0);
    // A second update removes nothing, because a kept slot is never removed.
    game->Update_Inventory_Bar();
    EXPECT_EQ(bar.item_count, 2);
}

TEST_F(Bar_Test, TheChaptersTooltipTablesAndTextsCutToTheirBuffers)
{
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    // Chapter 0 has 10 tooltip records; record 1 is the bucket, which is use 1 of location 1.
    ASSERT_EQ(bar.tooltip_count, 10);
    EXPECT_EQ(bar.tooltips[0].kind, TOOLTIP_CLICK_TASK_ITEM);
    EXPECT_FALSE(bar.tooltips[0].active);
    EXPECT_EQ(bar.tooltips[1].kind, TOOLTIP_BAR_ITEM);
    EXPECT_TRUE(bar.tooltips[1].active);
    EXPECT_EQ(bar.tooltips[1].location, 1);
    EXPECT_EQ(bar.tooltips[1].use, 1);
    EXPECT_EQ(bar.tooltips[5].kind, TOOLTIP_PIECE);
    EXPECT_EQ(bar.tooltips[9].kind, TOOLTIP_COLLECTION_ITEM);
    EXPECT_EQ(std::u16string(bar.tooltips[1].text).substr(0, 10), u"the bucket");
    // The long text is cut to fill the buffer, leaving room for its terminator.
    EXPECT_EQ(std::char_traits<char16_t>::length(bar.tooltips[2].text), size_t(TOOLTIP_TEXT_SIZE - 1));

    // Tooltip counts for chapters 1 to 7; chapters 6 and 7 have none. Chapter 0's count was
    // checked above.
    const int counts[] = {10, 9, 12, 15, 10, 8, 0, 0};
    for (int chapter = 1; chapter < 8; ++chapter) {
        // The chapter is switched and the bar re-initialised, so each count comes from that
        // chapter's table.
        game->chapter_index = chapter;
        game->Init_Inventory_Bar();
        EXPECT_EQ(bar.tooltip_count, counts[chapter]) << chapter;
    }
}

TEST_F(Bar_Test, AnItemsTooltipShowsRightOfThePointerUpToX823AndLeftOfItFrom824)
{
    Cls_Object_Use& bucket = Item(1, 1);
    game->Append_To_Inventory_Bar(1, 0, 1);
    // The pick zone is set to contain both pointer positions used below.
    bucket.pick_zone.Set(780, 700, 900, 766);
    const float w = game->Get_Text_Width(game->inventory_bar.tooltips[1].text, 0.4f);
    ASSERT_GT(w, 0.0f);

    Point(*game, 823, 733);
    std::vector<Drawn> boxes = Tooltip_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // At x 823 the box spans from 857 to 869 + w, to the right of the pointer. At 824 it spans
    // from 858 − w to 870: it has the same width, moved to the left.
    EXPECT_FLOAT_EQ(boxes[0].quad.v[0].x, 823 + 34);
    EXPECT_FLOAT_EQ(boxes[0].quad.v[1].x, 823 + 46 + w);
    EXPECT_FLOAT_EQ(boxes[0].quad.v[0].y, 733 - 3);
    EXPECT_FLOAT_EQ(boxes[0].quad.v[2].y, 733 + 22);

    Point(*game, 824, 733);
    boxes = Tooltip_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].quad.v[0].x, 824 + 34 - w);
    EXPECT_FLOAT_EQ(boxes[0].quad.v[1].x, 824 + 46);
}

TEST_F(Bar_Test, TooltipsShowOnlyForActiveRecordsAndNotWhileAPanelOrASubSceneIsOpen)
{
    // Record 0 is the click task's and is inactive, so nothing shows until it is turned on.
    Point(*game, 526, 733); // the first slot
    EXPECT_TRUE(Tooltip_Boxes().empty()) << "the click task's record is off";
    game->inventory_bar.tooltips[0].active = true;
    EXPECT_EQ(Tooltip_Boxes().size(), 1u);
    // Two active records at the same slot draw two boxes.
    game->inventory_bar.tooltips[3].active = true; // a collection item at the same slot
    EXPECT_EQ(Tooltip_Boxes().size(), 2u);

    bool* open_flags[] = {&game->sub_scene_frame.open, &game->options_panel.open, &game->diary.open};
    // Each of the three open flags on its own hides every tooltip, and is cleared again
    // afterwards.
    for (bool* open : open_flags) {
        *open = true;
        EXPECT_TRUE(Tooltip_Boxes().empty());
        *open = false;
    }
    Point(*game, 498, 761); // outside: the test is half-open
    EXPECT_TRUE(Tooltip_Boxes().empty());
}

} // namespace
