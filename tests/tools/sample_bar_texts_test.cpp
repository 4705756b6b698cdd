// The texts about the inventory bar and beside it, checked for every chapter of the sample set as the game draws
// them: every tooltip of the bar lies across the screen wherever its thing can rest in the bar, nothing the bar draws
// at its first slot covers a task line or the click task's line, and the numbered marks of every click task are named
// by a line that shows while they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "hidden_object/hog_scene.h"
#include "panels/quest_collections.h"
#include "platform/text.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_exits.h"

namespace {

const int CHAPTER_COUNT = 8;
const float SCREEN_W = 1024;
// Far enough either side of a slot's middle to leave anything that hovers it.
const float SLOT_REACH = 66;

// The chapter's two parts, counted from 0. In every chapter of the set a location's object 0 belongs to the first
// part and its object 1 to the second.
int Part_Of_Object(int object)
{
    return std::min(object, 1);
}

// The parts of the chapter from which until which an entry can lie in the bar.
struct Held
{
    int from, until;
};

// The entries the chapter's bar can hold: the items that lie in a location until they are picked up into the bar,
// held from their object's first opening until it takes them; the rewards of the hidden-object rounds, held from the
// first opening of the object that offers the round; and the collectible pieces that a done object releases, which
// wait in the bar until clicked, into the second part if need be.
std::vector<Held> Bar_Entries(const Cls_Game& game)
{
    std::vector<Held> entries;
    std::set<std::tuple<int, int, int>> items;
    for (int l = 0; l < game.location_count; ++l)
        for (int o = 0; o < game.locations[l].object_count; ++o)
            for (int u = 0; u < game.locations[l].objects[o].use_count; ++u)
                if (game.locations[l].objects[o].uses[u].elsewhere && items.insert({l, o, u}).second)
                    entries.push_back({Part_Of_Object(o), Part_Of_Object(o)});
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(game.chapter_index, slot);
        if (!rounds) continue;
        for (int r = 0; r < HOG_ROUND_COUNT; ++r) {
            const Hog_Reward& reward = rounds->rewards[r];
            if (!items.insert({rounds->location, reward.object, reward.use}).second) continue;
            const int offered_by =
                Part_Of_Object(game.locations[rounds->location].hotspots[rounds->hotspots[r]].owner_object);
            const int taken_by = Part_Of_Object(reward.object);
            entries.push_back({std::min(offered_by, taken_by), std::max(offered_by, taken_by)});
        }
    }
    for (int k = 0; k < game.collectible_piece_count; ++k) {
        const Cls_Collectible_Piece& piece = game.collectible_pieces[k];
        if (piece.location >= 0 && piece.object >= 0) entries.push_back({Part_Of_Object(piece.object), 1});
    }
    return entries;
}

// The most entries the bar holds at once. Within a part the player may take all it hands out before using any. That
// a part's items are used up within it is taken as given: the second part begins with the first collection's item,
// and the first collection is whole only once the sub-scene that every first-part object opens when done has given
// its piece.
int Most_Entries_At_Once(const Cls_Game& game)
{
    const std::vector<Held> entries = Bar_Entries(game);
    int most = 0;
    for (int part = 0; part < 2; ++part) {
        const auto held_then = [part](const Held& held) { return held.from <= part && part <= held.until; };
        most = std::max(most, int(std::count_if(entries.begin(), entries.end(), held_then)));
    }
    return most;
}

// How far left what the bar draws at its first slot reaches: an item or a collectible piece resting there, the
// collections' items, which wait there by themselves, and a click task's reward lying there.
float Left_Of_First_Slot(const Cls_Game& game)
{
    const Cls_Inventory_Bar& bar = game.inventory_bar;
    float left = bar.slot_x[0];
    const auto reach = [&left](const hgeSprite* sprite, float x, float y, float scale) {
        hgeRect box;
        if (sprite) left = std::min(left, sprite->GetBoundingBoxEx(x, y, 0, scale, scale, &box)->x1);
    };
    for (int l = 0; l < game.location_count; ++l) {
        const Cls_Location& location = game.locations[l];
        for (int o = 0; o < location.object_count; ++o)
            for (int u = 0; u < location.objects[o].use_count; ++u)
                reach(location.objects[o].uses[u].item_sprite.get(), bar.slot_x[0], bar.slot_y, 1);
        const Cls_Click_Task_Panel& panel = location.click_task_panel;
        reach(panel.reward_sprite.get(), bar.slot_x[0], bar.slot_y, panel.reward_scale);
    }
    for (int k = 0; k < game.collectible_piece_count; ++k)
        reach(game.collectible_pieces[k].sprite.get(), bar.slot_x[0], bar.slot_y, 1);
    for (const Cls_Assembled_Item& item : game.quest_collections.items)
        reach(item.sprite.get(), QUEST_ITEM_REST_X, QUEST_ITEM_REST_Y, 1);
    return left;
}

// How far right the quads of the frame reach that pass the filter and are not faint; 0 when none does.
float Right_Of(const Presented_Frame& frame, const std::function<bool(const hgeQuad&)>& counted)
{
    float right = 0;
    for (const Drawn& drawn : frame.drawn) {
        const hgeQuad& quad = drawn.quad;
        if (drawn.kind != Drawn::QUAD || quad.v[0].col >> 24 < 0x80 || !counted(quad)) continue;
        for (const hgeVertex& corner : quad.v) right = std::max(right, corner.x);
    }
    return right;
}

class Sample_Bar_Texts_Test : public Sample_Set_Test
{
protected:
    // The thing the tooltip record names, resting in the slot where it shows its tooltip: an item appended there
    // (its pick-up square kept round its slot by the location objects, which a location other than its own keeps
    // without asking it to be opened first), a piece landed there, or the record turned on for the first slot.
    // False when the chapter has no such thing.
    static bool Rest_In_Slot(Cls_Game& game, Cls_Inventory_Tooltip& tooltip, int slot)
    {
        Cls_Inventory_Bar& bar = game.inventory_bar;
        switch (tooltip.kind) {
        case TOOLTIP_BAR_ITEM:
            bar.item_count = slot;
            if (!game.Append_To_Inventory_Bar(tooltip.location, tooltip.object, tooltip.use)) return false;
            game.location_index = (tooltip.location + 1) % game.location_count;
            game.Update_Location_Objects();
            return true;
        case TOOLTIP_PIECE: {
            if (tooltip.piece >= game.collectible_piece_count) return false;
            Cls_Collectible_Piece& piece = game.collectible_pieces[tooltip.piece];
            piece.start_x = piece.target_x = piece.x = bar.slot_x[slot];
            piece.start_y = piece.target_y = piece.y = bar.slot_y;
            piece.bar_slot = slot;
            piece.flying = true;
            game.Update_Collectible_Pieces();
            return piece.landed;
        }
        default: tooltip.active = true; return true;
        }
    }

    static void Take_Away(Cls_Game& game, Cls_Inventory_Tooltip& tooltip)
    {
        switch (tooltip.kind) {
        case TOOLTIP_BAR_ITEM:
            game.locations[tooltip.location].objects[tooltip.object].uses[tooltip.use].obtained = false;
            game.inventory_bar.item_count = 0;
            break;
        case TOOLTIP_PIECE: game.collectible_pieces[tooltip.piece].landed = false; break;
        default: tooltip.active = false;
        }
    }

    // With the pointer at each whole x along the middle row of the slot, the tooltips drawn (their boxes and
    // letters, not the bar's sparkle); failures name where the drawing leaves the screen's width.
    int Expect_Tooltip_Across_The_Screen(Cls_Game& game, int slot, const std::string& what)
    {
        const Cls_Inventory_Bar& bar = game.inventory_bar;
        const HTEXTURE sparkle = bar.sparkle_sprite->GetTexture();
        int shown = 0;
        for (float x = std::max(0.0f, bar.slot_x[slot] - SLOT_REACH);
             x < std::min(SCREEN_W, bar.slot_x[slot] + SLOT_REACH); x += 1) {
            game.mouse_x = x;
            game.mouse_y = bar.slot_y;
            hge->Gfx_BeginScene();
            game.Render_Inventory_Tooltips();
            hge->Gfx_EndScene();
            float left = SCREEN_W, right = 0;
            for (const Drawn& drawn : Headless()->Presented().back().drawn) {
                if (drawn.kind != Drawn::QUAD || drawn.quad.tex == sparkle) continue;
                for (const hgeVertex& corner : drawn.quad.v) {
                    left = std::min(left, corner.x);
                    right = std::max(right, corner.x);
                }
            }
            if (right == 0) continue;
            ++shown;
            EXPECT_TRUE(left >= 0 && right <= SCREEN_W) << what << " at slot " << slot << ", the pointer at x " << x
                                                        << ", is drawn from x " << left << " to " << right;
            if (left < 0 || right > SCREEN_W) break;
        }
        return shown;
    }

    // How far right the task panel writes in its present state: the lines' letters, the chapter line's box and its
    // count of the collection's pieces, and the text that some chapters lend its upper slot.
    float Right_Of_Task_Lines(Cls_Game& game)
    {
        hge->Gfx_BeginScene();
        game.Render_Task_Messages();
        hge->Gfx_EndScene();
        const HTEXTURE panel_texture = game.task_panel.left_panel->GetTexture();
        return Right_Of(Headless()->Presented().back(), [&](const hgeQuad& quad) { return quad.tex != panel_texture; });
    }

    // How far right the click task's line reaches on its panel, fully faded in.
    float Right_Of_Click_Task_Line(Cls_Game& game, Cls_Location& location)
    {
        Cls_Click_Task_Panel& panel = location.click_task_panel;
        panel.open = true;
        panel.colour = 0xFF000000;
        panel.font->SetColor(0xFFFFFFFF);
        hge->Gfx_BeginScene();
        game.Render_Click_Task(CLICK_TASK_PASS_PANEL);
        hge->Gfx_EndScene();
        panel.open = false;
        return Right_Of(Headless()->Presented().back(),
                        [&](const hgeQuad& quad) { return quad.tex == game.glyph_texture; });
    }
};

// Every tooltip of a chapter's bar, with the pointer anywhere along the middle row of where its thing rests, is drawn
// across the screen's width (its box hangs below the pointer, so over the lower part of a slot it reaches below the
// screen whatever its text). The click task's reward and the collections' items rest in the first slot. An item or a
// piece rests in any slot up to the most entries the bar holds at once: the bar fills from its first slot and closes
// up when an entry leaves. In the set that is at most four, which keeps the bar's entries on the screen's left three
// quarters: from x 824 on the game turns a tooltip to the pointer's left, and an entry in the eighth slot could show
// none on the screen.
TEST_F(Sample_Bar_Texts_Test, Every_Bar_Tooltip_Lies_Across_The_Screen_Wherever_Its_Thing_Can_Rest)
{
    Headless()->Set_Presented_Cap(1);
    int shown = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        auto game = Load_Chapter(c);
        Cls_Inventory_Bar& bar = game->inventory_bar;
        const int at_once = Most_Entries_At_Once(*game);
        EXPECT_LE(at_once, 4) << "chapter index " << c;
        for (int k = 0; k < bar.tooltip_count; ++k) {
            Cls_Inventory_Tooltip& tooltip = bar.tooltips[k];
            const bool first_slot_only =
                tooltip.kind == TOOLTIP_CLICK_TASK_ITEM || tooltip.kind == TOOLTIP_COLLECTION_ITEM;
            const std::string what = "chapter index " + std::to_string(c) + ", tooltip " + std::to_string(k) + " \"" +
                                     Utf16_To_Utf8(tooltip.text) + "\"";
            for (int slot = 0; slot < (first_slot_only ? 1 : std::max(at_once, 1)); ++slot) {
                if (!Rest_In_Slot(*game, tooltip, slot)) continue;
                const int shown_here = Expect_Tooltip_Across_The_Screen(*game, slot, what);
                EXPECT_GT(shown_here, 0) << what << " does not show at slot " << slot;
                shown += shown_here;
                Take_Away(*game, tooltip);
            }
        }
    }
    EXPECT_GT(shown, 0);
}

// The task panel's writing ends left of everything the bar draws at its first slot, in every location of every
// chapter: while it explores and while it waits to be left, in either part of the chapter, with the second
// collection's fifth piece placed or not (which shows or hides chapter index 1's list), with the location's line at
// either text, the chapter line with its box and its count of the collection's pieces, all placed; and the click
// task's line on its panel.
TEST_F(Sample_Bar_Texts_Test, Nothing_The_Bar_Draws_At_Its_First_Slot_Covers_A_Task_Line)
{
    const uint32_t opaque = 0xFF000000;
    int measured = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        auto game = Load_Chapter(c);
        const float slot_left = Left_Of_First_Slot(*game);
        Cls_Task_Panel& panel = game->task_panel;
        Cls_Quest_Collection& quests = game->quest_collections;
        quests.first_placed_count = quests.first_piece_count;
        quests.second_placed_count = quests.second_piece_count;
        for (int k = 0; k < panel.line_count; ++k) panel.lines[k].text_alpha = opaque;
        for (int l = 0; l < game->location_count; ++l) {
            Cls_Location& location = game->locations[l];
            game->location_index = l;
            if (location.click_task_item_count > 0) {
                const float right = Right_Of_Click_Task_Line(*game, location);
                measured += right > 0;
                EXPECT_LT(right, slot_left)
                    << "chapter index " << c << ", location " << l << ": the click task's line \""
                    << Utf16_To_Utf8(location.click_task_panel.wide_task_text.get()) << "\"";
            }
            for (int stage_type : {STAGE_EXPLORATION, STAGE_TO_EXIT}) {
                location.stage_index = First_Stage(location, stage_type);
                if (location.stage_index == STAGE_COUNT) continue;
                for (bool second_part : {false, true})
                    for (bool handed_over : {false, true})
                        for (int text = 0; text < 2; ++text) {
                            game_globals.second_part = second_part;
                            quests.second_pieces[4].placed = handed_over;
                            if (l + 1 < panel.line_count) panel.lines[l + 1].text_index = text;
                            const float right = Right_Of_Task_Lines(*game);
                            measured += right > 0;
                            EXPECT_LT(right, slot_left)
                                << "chapter index " << c << ", location " << l << ", stage type " << stage_type
                                << (second_part ? ", second part" : ", first part")
                                << (handed_over ? ", fifth piece placed" : "") << ", location line at text " << text
                                << ": \"" << Utf16_To_Utf8(panel.lines[0].texts[second_part ? 1 : 0]) << "\" or \""
                                << (l + 1 < panel.line_count ? Utf16_To_Utf8(panel.lines[l + 1].texts[text]) : "")
                                << "\" or a text lent to the upper slot";
                        }
            }
        }
    }
    EXPECT_GT(measured, 0);
}

// A click task's things carry the numbers 1 to 10 and the game draws them from the chapter's start until the task is
// done, whatever the stage. In every stage of such a location whose panel writes a line of its own while the things
// show, a line written then names them by their numbers: the click task's line during the task, the chapter line
// while the location explores. (Stages that write no line, such as dialogues, are left out.)
TEST_F(Sample_Bar_Texts_Test, The_Numbered_Marks_Of_Every_Click_Task_Are_Named_By_A_Line_Shown_With_Them)
{
    int checked = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            Cls_Location& location = game->locations[l];
            if (location.click_task_item_count <= 0) continue;
            const std::string numbers = "1 to " + std::to_string(location.click_task_item_count);
            const Cls_Click_Task_Item& first = location.click_task_items[0];
            hgeRect mark;
            first.sprite->GetBoundingBoxEx(first.x, first.y, 0, 1, 1, &mark);
            game->location_index = l;
            location.fading_in = false;
            game_globals.second_part = false;
            for (location.stage_index = 0; location.Stage_Type() != STAGE_NONE; ++location.stage_index) {
                const int type = location.Stage_Type();
                if (type == STAGE_CLICK_TASK) game->Start_Location_Stage();
                const Presented_Frame& frame = Render(*game);
                const bool marks_shown = std::any_of(frame.drawn.begin(), frame.drawn.end(), [&](const Drawn& drawn) {
                    return drawn.quad.tex == first.sprite->GetTexture() &&
                           std::fabs(drawn.quad.v[0].x - mark.x1) < 0.5f &&
                           std::fabs(drawn.quad.v[0].y - mark.y1) < 0.5f;
                });
                std::string line;
                if (type == STAGE_CLICK_TASK) line = Utf16_To_Utf8(location.click_task_panel.wide_task_text.get());
                if (type == STAGE_EXPLORATION)
                    line = Utf16_To_Utf8(game->task_panel.lines[0].texts[game_globals.second_part ? 1 : 0]);
                if (marks_shown && (type == STAGE_CLICK_TASK || type == STAGE_EXPLORATION)) {
                    EXPECT_NE(Lower_Case(line).find(numbers), std::string::npos)
                        << "chapter index " << c << ", location " << l << ", stage " << location.stage_index
                        << ": the marks show and \"" << line << "\" does not name them " << numbers;
                    ++checked;
                }
                if (type == STAGE_CLICK_TASK) {
                    Find_All_Things(location);
                    game->Update_Click_Task();
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
