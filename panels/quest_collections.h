// The chapter's two quest collections: pieces that the player earns hang on the pointer, fly to their
// places in the collection's panel and pulse there; a complete collection becomes an assembled item
// that travels to the inventory bar's first slot and is used on a place in one location. Also the
// quest window, which never opens.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int QUEST_PIECE_SLOTS = 7;
const int QUEST_MAX_PIECES = 5; // the most pieces a collection has
const int ASSEMBLED_ITEM_COUNT = 2;
const float ASSEMBLED_ITEM_SIZE = 64;
// The texture-table entries of the chapter's two quest pictures.
const int QUEST_TEXTURE_ENTRIES[2] = {76, 77};

// The pieces the game hands over by itself rather than as a sub-scene's reward: chapter index 1 starts
// with its first collection's fifth piece in hand and gives its second collection's fifth one in its
// second part, at a click on the place its locations point to.
const int HAND_OVER_CHAPTER = 1;
const int HAND_OVER_PIECE = 4;

// The bar's first slot, where an assembled item rests.
const float QUEST_ITEM_REST_X = 526, QUEST_ITEM_REST_Y = 733;

struct Cls_Quest_Piece
{
    std::unique_ptr<hgeSprite> sprite; // cut from the collection's picture, hot spot at its centre
    float x = 0, y = 0;                // where it is drawn while it is not placed
    float target_x = 0, target_y = 0;  // the end of its flight: its home
    float start_x = 0, start_y = 0;    // where the player let go of it
    float ratio_x = 0, ratio_y = 0;
    float home_x = 0, home_y = 0; // its place in the panel, on the screen
    bool obtained = false;        // the player has earned the piece
    bool released = false;        // let go of: it flies to its place
    bool placed = false;          // it sits in its place in the panel
    float scale = 0.1f;           // 1.0, or up to 1.3 while it pulses
    float speed = 0;              // grows towards 5 during the flight
    float spin = 0;               // radians, while it flies
    bool pulse_shrinking = false; // its pulse direction
    int pulse_count = 0;          // pulses completed
};

// What a complete collection becomes: it flies to the bar's first slot, rests there until the player
// picks it up, and is used on its place in one location.
struct Cls_Assembled_Item
{
    std::unique_ptr<hgeSprite> sprite; // 64 x 64; none where the chapter's item has no picture
    float start_x = 0, start_y = 0;    // of the current flight
    float x = 0, y = 0;
    float target_x = QUEST_ITEM_REST_X, target_y = QUEST_ITEM_REST_Y;
    float ratio_x = 0, ratio_y = 0;
    float spin = 0; // radians, while it flies
    bool held = false;
    bool active = false; // its collection is complete and it has not been used
    bool flying = false;
    bool used = false; // it has been used: it never comes back in this chapter
};

// Collection 0 is current while the chapter's second-part flag is clear, collection 1 while it is set.
struct Cls_Quest_Collection
{
    int first_piece_count = 0;
    int second_piece_count = 0;
    Cls_Quest_Piece first_pieces[QUEST_PIECE_SLOTS];
    Cls_Quest_Piece second_pieces[QUEST_PIECE_SLOTS];
    bool panel_shown = false;   // the panel of the current collection is wanted on screen
    bool panel_closing = false; // the wait before the panel closes runs
    float closing_timer = 0;    // seconds since that wait began
    std::unique_ptr<hgeSprite> first_panel, second_panel;
    int current_piece = 0; // the piece the panel animates: the last one attached or placed
    float first_panel_x = 0, first_panel_y = 0;
    float second_panel_x = 0, second_panel_y = 0;
    int first_placed_count = 0;
    int second_placed_count = 0;
    Cls_Assembled_Item items[ASSEMBLED_ITEM_COUNT]; // item 0 of the first collection, item 1 of the second
    hgeRect bar_pick_up;                            // where a resting item is picked up
    hgeRect use_rect;                               // where the held item is used; kept from the last frame it was set

    Cls_Quest_Piece* Pieces(int collection) { return collection == 0 ? first_pieces : second_pieces; }
    int Piece_Count(int collection) const { return collection == 0 ? first_piece_count : second_piece_count; }
    int& Placed_Count(int collection) { return collection == 0 ? first_placed_count : second_placed_count; }
    hgeSprite* Panel(int collection) const { return collection == 0 ? first_panel.get() : second_panel.get(); }
};

struct Cls_Quest_Window
{
    bool open = false;
    float alpha = 0.0f;
    uint32_t colour = 0;
};

// The layout of one collection in its quest picture: the panel at the picture's top left corner,
// the assembled item's 64 x 64 cell and the pieces, each cut at its rectangle and placed with its
// centre at its home on the screen. The picture size is the one the cuts were chosen in: every cut
// lies inside it, and the pieces and the item lie outside the panel.
struct Quest_Piece_Layout
{
    int x, y, width, height;
    float home_x, home_y;
};

struct Quest_Collection_Layout
{
    int picture_width, picture_height;
    int panel_width, panel_height;
    float panel_x, panel_y; // the panel's centre on the screen
    bool has_item;          // the assembled item has a picture
    int item_x, item_y;
    int piece_count;
    Quest_Piece_Layout pieces[QUEST_MAX_PIECES];
};

// The layout of collection 0 or 1 of a chapter index; chapter index 0's for numbers that name none.
Quest_Collection_Layout Quest_Layout(int chapter, int collection);
// Where assembled item 0 or 1 of a chapter index is used: its location and the rectangle there; false
// where the chapter has no such item.
bool Assembled_Item_Use_Place(int chapter, int item, int& location, hgeRect& rect);
