// One location of the chapter.
#pragma once

#include <memory>
#include <string>

#include "locations/location_records.h"
#include "locations/location_visuals.h"

// The most locations a chapter has.
const int MAX_LOCATION_COUNT = 5;
// The most objects, uses of an object or hotspots a location has: index characters run from '0' up to
// the last 7-bit character, so no more can be named.
const int MAX_RECORD_COUNT = 0x80 - '0';
const int LOCATION_LAYER_COUNT = 2;
const int HINT_RECTANGLE_COUNT = 5;

struct Cls_Location
{
    Cls_Location();

    // The full-screen picture drawn at (0,0) each frame unless scroll layer A moves it.
    std::unique_ptr<hgeSprite> background;
    // Full-screen layers drawn after the objects' pass 3 while their flag is set.
    std::unique_ptr<hgeSprite> layers[LOCATION_LAYER_COUNT];
    bool layer_shown[LOCATION_LAYER_COUNT] = {};
    int stage_types[STAGE_COUNT];
    int stage_index = 0; // the current entry of the stage script
    // The fade between locations: at most one of the two flags is set. Every location starts black
    // and fading in, so its current stage starts when the fade ends.
    bool fading_out = false;
    bool fading_in = true;
    uint32_t fade_colour = 0xFF000000;
    hgeQuad fade_quad = {};
    bool fade_started = false; // the location was left: it faded out completely
    std::unique_ptr<Cls_Location_Object[]> objects;
    int object_count = 0;
    std::unique_ptr<Cls_Hotspot[]> hotspots;
    int hotspot_count = 0;
    std::unique_ptr<Cls_Click_Task_Item[]> click_task_items;
    int click_task_item_count = 0;
    Cls_Click_Task_Panel click_task_panel;
    Cls_Dialogue_Box dialogue_box;
    Cls_Location_Exits exits;
    Cls_Scroll_Layer scroll_layer_a; // moves the background
    Cls_Scroll_Layer scroll_layer_b;
    hgeRect hint_rectangles[HINT_RECTANGLE_COUNT];
    Cls_Particle_Group particles;
    Cls_Animation_Group animations;
    Cls_Overlay_Group overlays;
    Cls_Mesh_Group meshes;
    // Its data file could not be read in full: the location plays with the records the file gave, and the
    // saves keep what the profile holds for the records it did not give.
    bool data_unread = false;

    // The type of the current stage; an index outside the script reads as no stage.
    int Stage_Type() const;
    // Moves the script on by one stage; the index never passes the end of the script.
    void Advance_Stage();
};

// How far a location's line was read: to its end tag, or not (the line ended or broke off first, or a
// count tag gave no count of records).
enum E_Line_Reading
{
    LINE_READ,
    LINE_CUT_SHORT,
    LINE_BAD_COUNT,
};
// Fills the location's script, objects, uses and hotspots from the first line of its data file.
// location_index is the location's own index in the chapter (hotspots record it as their owner).
E_Line_Reading Read_Location_Line(Cls_Location& location, int location_index, const char* line);

// Fills the narrow lines of the box's pages from the first line of its dialogue file; the font measures
// the lines (none: widths 0).
void Read_Dialogue_Line(Cls_Dialogue_Box& box, const char* line, const hgeFont* font);

// The texture-table entry of the icon atlas of object 0 or 1 in the location, or 0 when it has none.
int Icon_Atlas_Entry(int chapter, int location, int object);
// Places the object's uses in the ring slots around its centre, from the ring offset on.
void Place_Ring(Cls_Location_Object& object, int ring_offset);

// Whether the first activation of its owner object makes the hotspot available; the second
// hidden-object hotspot of a location waits for the second round.
bool First_Activation_Arms(int chapter, int location, int hotspot);
// The click zone: the hotspot's picture less its insets.
void Set_Click_Zone(Cls_Hotspot& hotspot);
// Starts the hotspot's sparkles at the centre of its emitter area.
void Fire_Hotspot_Sparkles(Cls_Hotspot& hotspot);

// The passes that draw the location objects, each at its own depth of the frame.
enum E_Object_Pass
{
    OBJECT_PASS_SCENE = 0,    // done objects' animations and items lying in the location
    OBJECT_PASS_TOP = 1,      // above the interface: tooltips, stars, bar items, the item in the hand
    OBJECT_PASS_ICONS = 2,    // icons and item pictures, above the hotspots
    OBJECT_PASS_LAYER = 3,    // right after the background: nothing of its own
    OBJECT_PASS_INTERFACE = 4 // under the hint button: other locations' bar items, placeholders
};

// The click rectangle of a click-task item: its box about its centre, the insets added to the edges.
void Set_Click_Rect(Cls_Click_Task_Item& item);
// Where the click task's reward of a location is dropped to end its stage; false where the location's
// task has no reward.
bool Click_Task_Drop_Zone(int chapter, int location, hgeRect& zone);

// The exits of a location by kind: its two zones and its back strip.
enum E_Exit
{
    EXIT_ZONE_1 = 0,
    EXIT_ZONE_2 = 1,
    EXIT_BACK_STRIP = 2,
};
// The location an exit of a location leads to; -1 where the location has no such exit.
int Exit_Target(int chapter, int location, int exit);
// Where the player clicks to take that exit; an empty rectangle where the location has no such exit.
hgeRect Exit_Click_Zone(int chapter, int location, int exit);

// The hotspots' drawing at three depths of the frame: their pictures, their hover stars or sparkles,
// and the hover picture with the name tooltip. Pictures and tooltip draw only in the main pass.
enum E_Hotspot_Pass
{
    HOTSPOT_PASS_MAIN = 0,
    HOTSPOT_PASS_OTHER = 1,
};
enum E_Hotspot_Layer
{
    HOTSPOT_LAYER_PICTURES = 0,
    HOTSPOT_LAYER_STARS = 1,
    HOTSPOT_LAYER_TOOLTIP = 2,
};

// The click task's drawing: the items lying in the scene, then above the interface the panel, the
// flying icons and the reward.
enum E_Click_Task_Pass
{
    CLICK_TASK_PASS_SCENE = 0,
    CLICK_TASK_PASS_PANEL = 1,
};

// The task text of the chapter from the first line of "data/task_click.txt" (line break included or
// not): the value of every tag whose first character is the chapter's digit is copied over the start
// of task_text (CLICK_TASK_TEXT_SIZE characters, zero-filled by the caller), an earlier, longer value
// keeping its tail. A tag longer than four characters names nothing; a value ends at the next tag or
// the end of the line and is cut to 199 characters.
void Read_Click_Task_Line(const std::string& line, int chapter, char* task_text);
// The same from the first line of "data/task_click.txt"; a missing file leaves task_text as it is.
void Read_Click_Task_File(int chapter, char* task_text);
