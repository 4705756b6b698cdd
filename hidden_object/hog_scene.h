// The hidden-object scenes: a picture with twelve listed items to find, then a second round of twelve
// others in the same picture, and a reward that flies into the inventory bar. A chapter holds at most
// two scenes, each in a slot of the game object; the set-up builds a slot once while the chapter
// loads, and the scene's update and render play the slot the current location names.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/star_effects.h"

const int HOG_SCENE_COUNT = 12;
const int HOG_SLOT_COUNT = 2;
const int HOG_ROUND_COUNT = 2;
const int HOG_ROUND_ITEM_COUNT = 12;
const int HOG_HIT_RECT_COUNT = 5;
const int HOG_PART_COUNT = 3;
const int HOG_METER_STRIP_COUNT = 100;
const int HOG_TWINKLE_STAR_COUNT = 60;
const int HOG_NAME_SIZE = 100; // bytes of an 8-bit name, UTF-16 units of a wide name

// An extra piece of a multi-part item, somewhere else in the picture, that must be found too. Its
// fields are those of an item from the image to the sparkle angle, with the same meanings.
struct Cls_Hog_Item_Part
{
    std::unique_ptr<hgeSprite> image;
    std::unique_ptr<hgeSprite> highlight;
    int hit_rect_count = 0;
    hgeRect hit_rects[HOG_HIT_RECT_COUNT];
    bool found = false;
    bool pulsing = false;
    bool flying = false;
    float centre_x = 0, centre_y = 0;
    float fly_target_x = 0, fly_target_y = 0;
    float current_x = 0, current_y = 0;
    float ratio_x = 0, ratio_y = 0;
    float scale = 1.0f;
    float rotation = 0;
    bool pulse_growing = true;
    int pulse_count = 0;
    std::unique_ptr<hgeSprite> sparkle_sprite;
    std::unique_ptr<hgeParticleSystem> sparkle_emitter;
    float sparkle_angle = 0;
};

// One item of a round, list entry i (column i / 3, row i % 3 of the list). It is found by a click in
// one of its first hit-rect count rectangles, pulses in place (scale 1.0 to 1.3 and back, three
// times), then flies to the fly target and has landed once found is set and pulsing and flying are
// clear; it is done when, besides, no parts are pending.
struct Cls_Hog_Item
{
    // The item as it lies in the picture, cut from the round's atlas at (0, y, w, h); the highlight
    // is the same-size picture beside it at (w, y), drawn while the item pulses and flies.
    std::unique_ptr<hgeSprite> image;
    std::unique_ptr<hgeSprite> highlight;
    int hit_rect_count = 0; // 1 to 5; the rectangles beyond it stay empty
    hgeRect hit_rects[HOG_HIT_RECT_COUNT];
    bool found = false;
    bool pulsing = false;
    bool flying = false;
    float centre_x = 0, centre_y = 0; // where the image lies; the flight starts here
    float fly_target_x = 0, fly_target_y = 0;
    float current_x = 0, current_y = 0; // where it is drawn now
    float ratio_x = 0, ratio_y = 0;     // of the flight
    float scale = 1.0f;
    float rotation = 0; // radians, of the flying highlight
    bool pulse_growing = true;
    int pulse_count = 0;
    // Fired when the item is found or hinted; it circles the item on an ellipse (half-axes w/2 and
    // h/2) at the sparkle angle, then follows the flight.
    std::unique_ptr<hgeSprite> sparkle_sprite;
    std::unique_ptr<hgeParticleSystem> sparkle_emitter;
    float sparkle_angle = 0; // radians
    // The right end of the line that strikes the name through in the list once the item is found; it
    // starts at the name's left edge and grows to its right edge.
    float strike_end_x = 0;
    std::unique_ptr<char[]> name;          // 8-bit, from the round's name file; only measured
    std::unique_ptr<char16_t[]> wide_name; // shown in the list, from the text tables
    bool hinted = false;
    bool parts_pending = false; // a multi-part item whose parts have not all landed
    int part_count = 0;         // 1 to 3 parts in use; read only while parts are pending
    int parts_left = 0;         // parts not yet landed
    Cls_Hog_Item_Part parts[HOG_PART_COUNT];
};

struct Cls_Hog_Scene
{
    std::unique_ptr<hgeSprite> background; // 1024 x 768, hot spot at its centre
    // The list band along the bottom of the screen and its bottom-right corner piece.
    std::unique_ptr<hgeSprite> left_list_panel;
    std::unique_ptr<hgeSprite> right_list_panel;
    std::unique_ptr<hgeSprite> corner_panel;
    // Round 1 (index 0), then round 2; both always hold 12 items in list order.
    int item_counts[HOG_ROUND_COUNT] = {};
    Cls_Hog_Item items[HOG_ROUND_COUNT][HOG_ROUND_ITEM_COUNT];
    bool completed = false; // every item of the active round is done: the scene closes, the reward flies
    // Measures the 8-bit names, carries the colour of the list and prints the remaining-count suffix.
    std::unique_ptr<hgeFont> list_font;
    // Strip i is a line of the hint meter; strips 0 to charge - 1 are drawn, so the meter grows upwards.
    std::unique_ptr<hgeSprite> meter_strips[HOG_METER_STRIP_COUNT];
    std::unique_ptr<hgeSprite> hint_glow; // over the hint button while the charge is full and hovered
    hgeRect hint_button_area;
    int hint_charge = 0;  // 0 to 100; 100: a hint may be taken
    float hint_timer = 0; // seconds since the charge last grew
    float reward_x = 0, reward_y = 0;
    float reward_origin_x = 0, reward_origin_y = 0;
    float reward_target_x = 0, reward_target_y = 0;
    float reward_ratio_x = 0, reward_ratio_y = 0;
    float reward_rotation = 0;
    float reward_speed = 0;
    Cls_Twinkle_Star twinkle_stars[HOG_TWINKLE_STAR_COUNT]; // follow the flying reward
    int twinkle_star_count = 0;
    bool round_2 = false; // the second round is active
};

// The items of the round a scene plays: round 1, or round 2 once the second round has opened.
inline int Active_Hog_Round(const Cls_Hog_Scene& scene)
{
    return scene.round_2 ? 1 : 0;
}

// The items in use of round 0 or 1, within the round's records.
inline int Hog_Item_Count(const Cls_Hog_Scene& scene, int round)
{
    const int count = scene.item_counts[round];
    return count < 0 ? 0 : count > HOG_ROUND_ITEM_COUNT ? HOG_ROUND_ITEM_COUNT : count;
}

// The parts in use of an item, within its records.
inline int Hog_Part_Count(const Cls_Hog_Item& item)
{
    return item.part_count < 0 ? 0 : item.part_count > HOG_PART_COUNT ? HOG_PART_COUNT : item.part_count;
}

// Whether one of the first hit-rect count rectangles of an item or a part holds the point.
template <class Piece> bool Hog_Piece_Hit(const Piece& piece, float x, float y)
{
    for (int k = 0; k < piece.hit_rect_count && k < HOG_HIT_RECT_COUNT; ++k)
        if (piece.hit_rects[k].TestPoint(x, y)) return true;
    return false;
}

// Starts the sparkle of a found or hinted item or part at its sparkle angle, an image height from it.
template <class Piece> void Fire_Hog_Sparkle(Piece& piece)
{
    const float h = piece.image->GetHeight(), a = piece.sparkle_angle;
    piece.sparkle_emitter->FireAt(piece.current_x + h * std::cos(a), piece.current_y + h * std::sin(a));
}

// Turns the sparkle of a pulsing or hinted item or part on round it, 10 radians a second, along the
// ellipse of the image's size; the particles already out stay where they are.
template <class Piece> void Circle_Hog_Sparkle(Piece& piece, float delta_time)
{
    piece.sparkle_angle += 10 * delta_time;
    const float w = piece.image->GetWidth(), h = piece.image->GetHeight(), a = piece.sparkle_angle;
    piece.sparkle_emitter->MoveTo(piece.current_x + w / 2 * std::cos(a), piece.current_y + h / 2 * std::sin(a));
}

// Draws a hinted item a second time over its picture, brightened, then gives the picture its blend
// and the frame's fade back.
void Render_Hinted_Hog_Item(Cls_Hog_Item& item, uint32_t frame_alpha);

// Whether the point lies in one of the hit rectangles of an unfound item of the active round; the
// items' parts do not count.
bool Over_Unfound_Hog_Item(const Cls_Hog_Scene& scene, float x, float y);
// Every item of the active round is found, has landed and has no parts pending.
bool Hog_Round_Done(const Cls_Hog_Scene& scene);

// What each round of a scene gives and where it is played from, by chapter index and slot: the hotspots
// of the scene's location that open round 1 and round 2, the use (of object 0, then of object 1 of that
// location) each round hands out as its reward, and where round 2's reward starts in the picture.
struct Hog_Reward
{
    int object, use;
};

struct Hog_Rounds
{
    int chapter, slot;
    int location;
    int hotspots[HOG_ROUND_COUNT];
    Hog_Reward rewards[HOG_ROUND_COUNT];
    float round_2_start_x, round_2_start_y;
};

const int HOG_ROUNDS_ROW_COUNT = 12;
extern const Hog_Rounds hog_rounds[HOG_ROUNDS_ROW_COUNT];
// The row of a chapter index and slot, or null where the chapter has no scene in that slot.
const Hog_Rounds* Hog_Rounds_Of(int chapter, int slot);

// The fixed layout of the scenes' items. Images lie one below the other at x 0 of the round's atlas,
// in item order, each part's image right under its item's; the highlight copy of each lies
// immediately to its right.
const int HOG_LAYOUT_RECT_COUNT = 4;

struct Hog_Rect_Layout
{
    float x1, y1, x2, y2;
};

struct Hog_Piece_Layout
{
    int width, height;        // of the image, and of its highlight
    float centre_x, centre_y; // on the screen
    int hit_rect_count;
    Hog_Rect_Layout hit_rects[HOG_LAYOUT_RECT_COUNT];
};

struct Hog_Item_Layout
{
    Hog_Piece_Layout item;
    bool has_part = false; // a multi-part item: one extra part
    Hog_Piece_Layout part = {};
};

struct Hog_Round_Layout
{
    int atlas_width, atlas_height; // of the atlas region in use, highlights included
    Hog_Item_Layout items[HOG_ROUND_ITEM_COUNT];
};

// The layout of a scene's round (0 or 1); null for numbers that name none.
const Hog_Round_Layout* Hog_Layout(int scene, int round);

// The atlas rows where the images of a round start: item i's image at item_y[i], its part's under it.
struct Hog_Atlas_Rows
{
    int item_y[HOG_ROUND_ITEM_COUNT];
    int part_y[HOG_ROUND_ITEM_COUNT];
};
Hog_Atlas_Rows Stack_Hog_Atlas(const Hog_Round_Layout& round);

// Fills the 8-bit names of a round's items from the first line of a name file, "<n>name" pairs in
// which the tag's first character '0' + n names item n; other tags are passed over with their values.
// A name is cut at 99 bytes and at the line's end; items without a name buffer are skipped.
void Read_Hog_Item_Names(const std::string& line, Cls_Hog_Item (&items)[HOG_ROUND_ITEM_COUNT]);
