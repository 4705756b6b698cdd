// The records of a location: its interactive objects, the items they need, the hotspots that open
// sub-scenes, and its dialogue box.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/star_effects.h"

// The kind of one stage of a location's script.
enum E_Stage_Type
{
    STAGE_NONE = -1,
    STAGE_DIALOGUE = 0,
    STAGE_CLICK_ZONE = 1,
    STAGE_EXPLORATION = 2,
    STAGE_CLICK_TASK = 3,
    STAGE_AUTO_LEAVE = 4,
    STAGE_TO_EXIT = 5,
    STAGE_VIDEO = 6,
};

const int STAGE_COUNT = 10;
const int NAME_SIZE = 100;

const int OBJECT_HINT_STAR_COUNT = 20;
const int BURST_STAR_COUNT = 40;
const int RETURN_STAR_COUNT = 20;
const int ITEM_TWINKLE_COUNT = 60;

// A red spark of an item dropped where it does not belong: the sparks fly from about the drop
// point back to where the item came from.
struct Cls_Return_Spark
{
    float x = 0, y = 0;
    float start_x = 0, start_y = 0;
    float target_x = 0, target_y = 0;
    float speed = 0;
    std::unique_ptr<hgeSprite> spark_sprite;
    std::unique_ptr<hgeSprite> glow_sprite;
    float ratio_x = 0, ratio_y = 0;
    float acceleration = 0;
};

// An item that an object needs. Other names of the fields: target_sprite (missing_item_sprite),
// bar_sprite (item_sprite), placed_sprite (slot_disc_sprite), target_x/y (ring_x/y), bar_x/y
// (item_x/y), scene_sprite (scene_picture), zone_* (pick_*), click_rect (pick_zone), drag_rect
// (drag_zone), target_rect (slot_zone), used (done), bound_to_hotspot (hotspot_bound), sparks
// (return_stars), flying_back (returning), in_bar (obtained), collected (in_ring),
// lies_in_location (elsewhere), scene_location (item_location), flying_to_bar (picked_up).
struct Cls_Object_Use
{
    std::unique_ptr<hgeSprite> missing_item_sprite;
    std::unique_ptr<hgeSprite> item_sprite;
    std::unique_ptr<hgeSprite> slot_disc_sprite;
    float ring_x = 0, ring_y = 0;
    float item_x = 0, item_y = 0;
    std::unique_ptr<hgeSprite> scene_picture;
    float scene_x = 0, scene_y = 0;
    float pick_x = 0, pick_y = 0, pick_width = 0, pick_height = 0; // the pick-up zone
    hgeRect pick_zone;
    hgeRect drag_zone;
    hgeRect slot_zone;
    bool in_hand = false;
    bool done = false;
    bool restored = false;
    bool hotspot_bound = false;
    int bound_hotspot = 0;
    Cls_Return_Spark return_stars[RETURN_STAR_COUNT];
    int return_star_count = 0;
    bool returning = false;
    Cls_Burst_Star burst_stars[BURST_STAR_COUNT]; // shown about the ring slot once the item is placed
    int burst_star_count = 0;
    bool obtained = false;
    float texture_x = 0, texture_y = 0, texture_width = 0, texture_height = 0;
    bool dependent = false;
    int dependency = 0;
    bool in_ring = false;
    bool elsewhere = false;
    int item_location = 0;
    bool picked_up = false; // flying from where it lay to the bar
    float flight_ratio_x = 0, flight_ratio_y = 0;
    float flight_x = 0, flight_y = 0;
    float flight_angle = 0; // radians
    float flight_time = 0;  // seconds
    int twinkle_count = 0;
    Cls_Twinkle_Star twinkle_stars[ITEM_TWINKLE_COUNT];
    char name[NAME_SIZE] = {};
    char16_t wide_name[NAME_SIZE] = {};
};

// An object of the location that takes items and may open a hotspot when it completes. Other
// names of the fields: anim_shown (fade_in_done), anim_pulse (pulse), x/y (centre_x/y), extent_*
// (*_extent), anim_x/y (animation_x/y), timer (completion_timer), ever_activated
// (first_activation), auto_open_hotspot (auto_open), hotspot_index (hotspot_to_arm), done_in_save
// (restored_done).
struct Cls_Location_Object
{
    std::unique_ptr<hgeSprite> icon_sprite;
    std::unique_ptr<hgeAnimation> animation;
    float animation_clock = 0;
    bool timed_animation = false;
    bool fade_in_done = false;
    bool pulse = false;
    float frame_count = 0, frame_rate = 0;
    float atlas_x = 0, atlas_y = 0, frame_width = 0, frame_height = 0;
    float ping_pong_bit = 0, loop_bit = 0;
    float centre_x = 0, centre_y = 0;
    float radius = 0;
    float left_extent = 0, top_extent = 0, right_extent = 0, bottom_extent = 0;
    hgeRect zone;
    bool armed = false;
    bool activated = false;
    bool done = false;
    std::unique_ptr<Cls_Object_Use[]> uses;
    int use_count = 0;
    float animation_x = 0, animation_y = 0;
    Cls_Hint_Star hint_stars[OBJECT_HINT_STAR_COUNT];
    int hint_star_count = 0;
    Cls_Burst_Star burst_stars[BURST_STAR_COUNT]; // the burst of the completed object
    int burst_star_count = 0;
    float completion_timer = 0;
    bool first_activation = false;
    bool arms_hotspot = false;
    bool auto_open = false;
    int hotspot_to_arm = 0;
    bool task_count = false;
    bool dependent = false;
    int dependency = 0;
    bool stage_advance = false;
    // Chapter 4's first object: the stage advances once the counter reaches the threshold.
    float stage_advance_counter = 0;
    int stage_advance_threshold = 0;
    bool early_arm = false;
    std::unique_ptr<hgeFont> tooltip_font;
    hgeQuad tooltip_quad = {};
    bool restored_done = false;
    char name[NAME_SIZE] = {};
    char16_t wide_name[NAME_SIZE] = {};
};

const int HOTSPOT_SPARKLE_COUNT = 25;
const int HOTSPOT_STAR_SLOTS = 20;

// A spot of the location that opens a sub-scene. Other names of the fields: click_rect (zone),
// inset_* (*_inset), object_index (owner_object), second_index (given_use), location_index
// (owner_location), sparkles_off (opened), opens_hog_scene (hidden_object), armed_next_stage
// (next_exploration), auto_open (open_request), solved_in_save (solved_before), has_emitter_area
// (has_sparkles); the keep-open byte is opens_close_up.
struct Cls_Hotspot
{
    std::unique_ptr<hgeSprite> solved_sprite;
    std::unique_ptr<hgeSprite> unsolved_sprite; // cut right below the solved picture
    std::unique_ptr<hgeSprite> hover_sprite;    // drawn while the name shows
    float hover_x = 0, hover_y = 0;
    bool has_tooltip = false; // shows its name while hovered
    hgeRect zone;
    hgeRect second_zone;
    float x = 0, y = 0, width = 0, height = 0;
    float left_inset = 0, right_inset = 0, top_inset = 0, bottom_inset = 0;
    int owner_object = 0;
    int given_use = 0;
    int owner_location = 0;
    bool available = false, solved = false, spare = false, opened = false;
    Cls_Hint_Star hover_stars[HOTSPOT_STAR_SLOTS];
    int hover_star_count = 0;
    bool hovered = false;
    bool not_hovered = true;
    float atlas_x = 0, atlas_y = 0;
    bool hidden_object = false;
    bool not_armed_by_object = false;
    bool next_exploration = false;
    bool open_request = false;   // opens its sub-scene without a click
    bool opens_close_up = false; // its sub-scene is a close-up
    char name[NAME_SIZE] = {};
    // Only a hotspot with a tooltip receives its displayed name.
    char16_t wide_name[NAME_SIZE] = {};
    bool solved_before = false;                // never made available again by its owner object
    std::unique_ptr<hgeSprite> sparkle_sprite; // shared by the 25 sparkle systems
    std::unique_ptr<hgeParticleSystem> sparkles[HOTSPOT_SPARKLE_COUNT];
    bool has_sparkles = false; // the sparkles run inside the emitter area
    bool sparkle_shown = false;
    // The emitter area: its centre, where the sparkles fire when the hotspot is armed, and its edges.
    float emitter_x = 0, emitter_y = 0;
    float emitter_left = 0, emitter_top = 0, emitter_right = 0, emitter_bottom = 0;
};

const int CLICK_TASK_ITEM_COUNT = 10; // at a location with a click task
const int CLICK_TASK_SLOT_COUNT = 10;
const int CLICK_TASK_STAR_COUNT = 20; // twinkle and burst stars of one item
const int CLICK_TASK_TEXT_SIZE = 200; // characters of the 8-bit task text, units of the wide one

// An item of a location's click task: it lies in the scene until it is clicked, then its icon flies,
// spinning and bobbing, to its slot of the panel.
struct Cls_Click_Task_Item
{
    float x = 0, y = 0;               // centre in the scene; while the icon flies, the moving point
    float target_x = 0, target_y = 0; // centre of its slot
    float start_x = 0, start_y = 0;   // the scene place, where the flight starts
    float box_width = 0, box_height = 0;
    // Added to the edges of the box centred on the item, signed on both sides.
    float inset_left = 0, inset_right = 0, inset_top = 0, inset_bottom = 0;
    float ratio_x = 0, ratio_y = 0;
    std::unique_ptr<hgeSprite> sprite; // the picture in the scene
    hgeRect click_rect;
    std::unique_ptr<hgeSprite> icon; // the picture that flies to the slot
    bool collected = false;          // clicked (also restored from the profile)
    bool flying = false;
    bool bob_falling = false;
    float bob = 0;  // 0 to 20 px
    float spin = 0; // radians
    Cls_Twinkle_Star twinkle_stars[CLICK_TASK_STAR_COUNT];
    int twinkle_star_count = 0;
    Cls_Burst_Star flight_burst[CLICK_TASK_STAR_COUNT]; // where the item lay, when it is clicked
    int flight_burst_count = 0;
    Cls_Burst_Star landing_burst[CLICK_TASK_STAR_COUNT]; // at the slot, once the icon has landed
    int landing_burst_count = 0;
};

// The panel of a location's click task: a line of task text over a row of item pictures, and the
// reward that flies to the inventory bar once every item is in.
struct Cls_Click_Task_Panel
{
    bool open = false; // shown, and the items take clicks
    int slot_count = 0;
    std::unique_ptr<hgeSprite> slot_sprites[CLICK_TASK_SLOT_COUNT];
    int remaining = 0;            // items not yet landed in their slots
    float base_x = 0, base_y = 0; // where the reward starts
    float slot_x[CLICK_TASK_SLOT_COUNT] = {}, slot_y[CLICK_TASK_SLOT_COUNT] = {};
    float text_x = 0, text_y = 0;
    std::unique_ptr<hgeFont> font; // the colour and scale of the task text
    uint32_t colour = 0;           // its alpha fades the panel
    bool closing = false;          // every item is in: the panel fades out and the reward is live
    std::unique_ptr<hgeSprite> reward_sprite;
    float reward_start_x = 0, reward_target_x = 0, reward_x = 0;
    float reward_start_y = 0, reward_target_y = 0, reward_y = 0;
    float reward_ratio_x = 0, reward_ratio_y = 0;
    float reward_spin = 0; // radians, while it flies
    float reward_scale = 0;
    hgeRect pick_rect;                          // round the reward lying in the bar
    hgeRect drop_rect;                          // where the reward ends the stage
    bool reward_held = false;                   // the reward follows the mouse
    std::unique_ptr<char[]> task_text;          // from "data/task_click.txt", location 0 only; never drawn
    std::unique_ptr<char16_t[]> wide_task_text; // the drawn text, from the chapter texts
    bool reward_in_flight = false;              // the reward moves, or a click has just released it
};

const int EXIT_SPARKLE_COUNT = 20;

// A sparkle that bursts now and then inside an exit zone.
struct Cls_Exit_Sparkle
{
    std::unique_ptr<hgeSprite> sprite;
    std::unique_ptr<hgeParticleSystem> system;
    float countdown = 0; // runs only during a burst
};

// The exits of a location: up to two zones and the back strip that lead to other locations.
struct Cls_Location_Exits
{
    bool enabled = false;
    hgeRect zone_1;
    int sparkle_count = 0;
    Cls_Exit_Sparkle zone_1_sparkles[EXIT_SPARKLE_COUNT];
    Cls_Exit_Sparkle zone_2_sparkles[EXIT_SPARKLE_COUNT];
    float burst_timer_1 = 7.0f, burst_timer_2 = 14.0f;
    hgeRect zone_2;
    hgeRect back_strip;
    float cursor_angle = 0; // of the exit-arrow cursor while the mouse is over an exit
};

const int DIALOGUE_BLOCK_COUNT = 20;
const int DIALOGUE_LINE_COUNT = 6;

// One page of a dialogue box.
struct Cls_Dialogue_Block
{
    char narrow_lines[DIALOGUE_LINE_COUNT][NAME_SIZE] = {};
    char16_t wide_lines[DIALOGUE_LINE_COUNT][NAME_SIZE] = {};
    float line_widths[DIALOGUE_LINE_COUNT] = {};
    int revealed_lines = 0;
    bool revealed = false;
    int line_count = 0;
    bool ends_dialogue = false;
    bool framed = false;
    bool close_up = false;
};

// The dialogue box of a location: pages of text drawn framed as a speech bubble or plain.
struct Cls_Dialogue_Box
{
    std::unique_ptr<hgeSprite> continue_sprite;
    std::unique_ptr<hgeSprite> continue_hover_sprite;
    hgeRect continue_rect;
    // Its colour is the box colour: every other part of the box takes its alpha from it.
    std::unique_ptr<hgeSprite> corner_sprite;
    std::unique_ptr<hgeSprite> tail_sprite;
    float tail_offset = 0;
    std::unique_ptr<hgeSprite> horizontal_edge_sprite;
    std::unique_ptr<hgeSprite> vertical_edge_sprite;
    hgeQuad bubble_quad = {};
    bool shown = false;
    bool fully_shown = false;
    float plain_x = 0, plain_y = 0;
    float bubble_x = 0, bubble_y = 0;
    Cls_Dialogue_Block blocks[DIALOGUE_BLOCK_COUNT];
    int current_block = 0;
    bool closing = false;
    int block_count = 0;

    uint32_t Colour() const { return corner_sprite ? corner_sprite->GetColor() : 0; }
    void Set_Colour(uint32_t colour);
    Cls_Dialogue_Block& Current_Block() { return blocks[current_block]; }
    // Moves to the next block; the index never passes the last block.
    void Next_Block();
    // A hidden box still fading away after its dialogue's last page ends its fade at once and turns to
    // the next page, as the fade would have: a location fade stops the box's fade and clears its colour.
    void Finish_Fading_Away();
};
