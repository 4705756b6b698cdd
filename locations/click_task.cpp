// The click task: ten items lie scattered over a location; each click takes one, whose icon flies into
// its slot of a panel under a line of task text. When the last icon has landed the panel fades out and
// a reward flies to the first slot of the inventory bar; picked up and dropped on its spot, it ends the
// stage. The items and the reward belong neither to the bar nor to a quest collection.
#include <algorithm>
#include <cstdio>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "platform/files.h"
#include "shell/glyph_font.h"
#include "shell/profiles.h"

namespace {

// Only the first line of this file is read, and from it only the text that follows tags starting
// with the current chapter's digit ends up in the task text.
const char* const TASK_TEXT_FILE = "data/task_click.txt";
const char* const PANEL_FONT_FILE = "data/font_p.fnt";
const uint32_t PANEL_FONT_COLOUR = 0xFFFFFFFF;
const float PANEL_FONT_SCALE = 0.4f;
// The task text is drawn at the font's scale less this, so 0.4 - 0.05 = 0.35 with the scale set at
// init.
const float TEXT_SCALE_LESS = 0.05f;
// The text is drawn at this point moved by the draw offsets, so at (300 - 150, 729 - 26) = (150,
// 703).
const float TEXT_X = 300, TEXT_Y = 729;
const float TEXT_DRAW_DX = -150, TEXT_DRAW_DY = -26;
const float BASE_X = 170, BASE_Y = 745;
// Slot k sits at x = 160 + 33 k on the row y = 745; for example, slot 2 is at x = 226.
const float SLOT_FIRST_X = 160, SLOT_STEP = 33, SLOT_Y = 745;
// Slot pictures and item icons are both 40 x 40 cells from the atlas's top row, cell k at x = 40
// k, with the hot spot at the cell's centre. So item k's icon shows the same picture as slot k.
const float SLOT_CELL = 40, SLOT_HOT = 20;
// Each item's click box is 20 x 40 before its insets widen or narrow its edges.
const float BOX_WIDTH = 20, BOX_HEIGHT = 40;
// Adding this to an alpha-only colour gives white with that alpha, and subtracting it gives the
// alpha-only colour back. The panel's font switches between the two forms this way.
const uint32_t WHITE_LESS_ALPHA = 0x00FFFFFF;
// A slot takes this colour once its item's icon has landed in it.
const uint32_t DIMMED_SLOT = 0x3F000000;

// The panel fades in and out by 7 of alpha a frame.
const uint32_t PANEL_STEP = 0x07000000, PANEL_TOP = 0xF7000000, PANEL_GONE = 0x08000001;
// The panel and icon fades replace the colour with this once it reaches their top value, so the
// alpha byte cannot carry past 0xFF.
const uint32_t OPAQUE = 0xFF000000;

// The flight of an icon to its slot.
const float ICON_SPEED = 2;
const float ICON_LANDING = 17; // px from the slot on both axes
const float ICON_SPIN = 10;    // radians a second
const float BOB_SPEED = 100, BOB_HIGH = 20;
// An icon's alpha rises 9 a frame: from 0 it runs 0x09, 0x12 … 0xF3, 0xFC, and then the colour is
// set to OPAQUE, about 29 frames in all.
const uint32_t ICON_STEP = 0x09000000, ICON_TOP = 0xF6000000;
const float ICON_SCALE = 1.5f;
const float TWINKLE_SCALE = 0.3f;
// Passed to Init_Twinkle_Stars for each item; the twinkle stars are drawn only while the icon
// flies.
const float TWINKLE_LONGEST_DELAY = 1.5f;
// Both the flight burst and the landing burst of an item are set up with these same two values.
const float BURST_SPEED = 0.55f;
const int BURST_FRAME = 3;

// The reward's flight to the bar and its pick-up.
const float REWARD_SPEED = 3; // at 100 frames a second
const float REWARD_LANDING = 10;
const float REWARD_SPIN = 20; // radians a second
// The pick area is a square of this half-size centred on the resting reward, rebuilt each frame
// while the reward is not held.
const float PICK_RADIUS = 30;

// Marks an unused drop-sound entry, which Drop_Click_Task_Reward skips.
const int NO_SOUND = -1;

// One item of a task: its cut and hot spot in the location atlas, its place on screen, and the
// insets added to the edges of its click box.
struct Item_Row
{
    float cut_x, cut_y, cut_w, cut_h;
    float hot_x, hot_y;
    float x, y;
    // For example, the first item of chapter 0 at (502, 94) with insets -4, 5, 8, -8 gets the
    // click box x 488 to 517 and y 82 to 106.
    float inset_left, inset_right, inset_top, inset_bottom;
};

// The reward of a task; when present is false, no reward sprite is made, and the location advances
// as soon as the panel has faded out.
struct Reward_Row
{
    bool present;
    float cut_x, cut_y, cut_w, cut_h;
    float hot_x, hot_y;
    float scale;
    // Corners of the rectangle where the held reward must be dropped to end the stage.
    float drop_x1, drop_y1, drop_x2, drop_y2;
    int drop_sounds[2];
};

// The five locations with a click task, with their items (cuts of the location atlas), item sound and
// reward.
struct Click_Task_Layout
{
    // The keys Layout_Of matches against the current chapter and a location index.
    int chapter, location;
    Item_Row items[CLICK_TASK_ITEM_COUNT];
    // Played on each click that takes an item.
    int item_sound;
    Reward_Row reward;
};

// A location missing from this table has no click task: its item count is set to 0, and the update
// and render steps leave it alone.
const Click_Task_Layout layouts[] = {
    {0,
     0,
     {{260, 80, 30, 30, 15, 15, 502, 94, -4, 5, 8, -8},
      {260, 110, 60, 30, 30, 15, 418, 445, -16, 16, 14, -12},
      {290, 90, 50, 20, 25, 10, 815, 361, -7, 6, 16, -15},
      {260, 40, 30, 40, 15, 20, 547, 302, 1, -3, 6, -5},
      {310, 140, 40, 50, 20, 25, 39, 276, -6, 6, 1, -2},
      {220, 170, 40, 30, 20, 15, 82, 419, -3, 6, 12, -9},
      {220, 200, 50, 30, 25, 15, 552, 567, -12, 12, 14, -14},
      {270, 200, 50, 30, 25, 15, 25, 501, -11, 1, 9, -6},
      {260, 140, 50, 50, 25, 25, 151, 634, -7, 7, 0, 0},
      {290, 40, 30, 50, 15, 25, 772, 536, 1, 1, 1, -2}},
     12,
     {true, 510, 180, 58, 58, 30, 30, 0.8f, 900, 160, 990, 310, {60, 13}}},
    {2,
     0,
     {{470, 350, 80, 60, 40, 30, 887, 578, -23, 21, -5, 5},
      {230, 250, 40, 70, 20, 35, 239, 372, 0, 2, -7, 4},
      {120, 40, 40, 60, 20, 30, 655, 335, -5, 2, -6, 6},
      {160, 40, 100, 40, 50, 20, 785, 446, -32, 32, 7, -8},
      {260, 40, 60, 40, 30, 20, 44, 284, -16, 14, 4, -3},
      {0, 40, 120, 60, 60, 30, 290, 601, -38, 41, -5, 4},
      {120, 100, 40, 90, 20, 45, 746, 340, -2, 2, -18, 17},
      {160, 80, 70, 30, 35, 15, 786, 111, -23, 21, 6, -7},
      {320, 70, 50, 60, 25, 30, 74, 514, -8, 7, -4, 3},
      {120, 190, 60, 40, 30, 20, 818, 496, -10, 10, 6, -4}},
     54,
     {true, 990, 0, 58, 58, 29, 29, 1.0f, 880, 200, 940, 330, {NO_SOUND, NO_SOUND}}},
    {2,
     4,
     {{330, 150, 70, 40, 35, 20, 958, 450, -19, 19, 4, -4},
      {330, 40, 60, 40, 30, 20, 969, 585, -14, 15, 5, -2},
      {390, 40, 40, 50, 20, 25, 900, 55, -2, 3, -1, -2},
      {290, 110, 40, 80, 20, 40, 142, 474, -5, 4, -11, 11},
      {250, 40, 80, 40, 40, 20, 305, 596, -25, 23, 7, -5},
      {200, 100, 50, 70, 25, 35, 44, 122, -12, 10, -13, 11},
      {250, 80, 80, 30, 40, 15, 696, 431, -23, 24, 11, -12},
      {200, 40, 50, 60, 25, 30, 414, 551, -10, 13, -7, 7},
      {400, 90, 30, 60, 15, 30, 813, 317, 1, -1, -4, 3},
      {330, 90, 70, 60, 35, 30, 740, 621, -18, 18, 1, 4}},
     78,
     {false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {NO_SOUND, NO_SOUND}}},
    {3,
     0,
     {{250, 120, 40, 60, 20, 30, 765, 356, -5, 5, -8, 8},
      {60, 40, 50, 80, 25, 40, 343, 509, -11, 11, -14, 19},
      {0, 120, 50, 70, 25, 35, 52, 596, -10, 9, -10, 12},
      {0, 40, 60, 80, 30, 40, 406, 622, -14, 17, -15, 17},
      {300, 40, 40, 40, 20, 20, 246, 398, -8, 8, 3, -3},
      {240, 40, 60, 80, 30, 40, 944, 212, -13, 14, -12, 12},
      {200, 40, 40, 80, 20, 40, 801, 103, -9, 7, -14, 10},
      {150, 40, 50, 80, 25, 40, 877, 371, -9, 10, -11, 16},
      {300, 80, 60, 100, 30, 50, 691, 563, -7, 14, -20, 24},
      {110, 40, 40, 80, 20, 40, 388, 458, -6, 4, -15, 17}},
     83,
     {true, 850, 980, 58, 58, 29, 29, 0.8f, 530, 160, 700, 390, {86, NO_SOUND}}},
    {5,
     2,
     {{0, 350, 60, 60, 30, 30, 262, 455, -5, 5, -8, 8},
      {60, 350, 50, 50, 25, 25, 622, 600, -11, 11, -14, 19},
      {110, 350, 60, 60, 30, 30, 55, 113, -10, 9, -10, 12},
      {170, 350, 50, 70, 25, 35, 93, 576, -14, 17, -15, 17},
      {220, 350, 60, 60, 30, 30, 742, 317, -8, 8, 3, -3},
      {280, 350, 60, 60, 30, 30, 971, 304, -13, 14, -12, 12},
      {340, 350, 50, 40, 25, 20, 968, 385, -9, 7, -14, 10},
      {390, 350, 50, 50, 25, 25, 285, 61, -9, 10, -11, 16},
      {440, 350, 60, 40, 30, 20, 666, 20, -7, 14, -20, 24},
      {500, 350, 50, 40, 25, 20, 367, 628, -6, 4, -15, 17}},
     144,
     {true, 550, 362, 58, 58, 29, 29, 0.8f, 300, 110, 410, 210, {NO_SOUND, NO_SOUND}}},
};

// Searches the table in order and returns the first row with both keys, or null. Init_Click_Task
// uses the result to decide whether a location has a task, and the helpers that dereference it
// straight away run only where that test passed.
const Click_Task_Layout* Layout_Of(int chapter, int location)
{
    for (const Click_Task_Layout& layout : layouts)
        if (layout.chapter == chapter && layout.location == location) return &layout;
    return nullptr;
}

// The icon bobs up to 20 px and back.
void Bob(Cls_Click_Task_Item& item, float dt)
{
    // The bob climbs at 100 px a second until it passes 20, then falls back to 0. At 100 frames a
    // second that is 1 px a frame, turning on about the 21st frame.
    if (!item.bob_falling) {
        item.bob += dt * BOB_SPEED;
        if (item.bob > BOB_HIGH) item.bob_falling = true;
    } else {
        item.bob -= dt * BOB_SPEED;
        if (item.bob <= 0) item.bob_falling = false;
    }
}

// Adds ICON_STEP to the whole colour value, so only the alpha byte climbs until the top is
// reached.
void Fade_In_Icon(hgeSprite& icon)
{
    const uint32_t colour = icon.GetColor();
    icon.SetColor(colour < ICON_TOP ? colour + ICON_STEP : OPAQUE);
}

// Exact float comparison: it holds only once the position equals the target. While the reward is
// held, its position stays at the target, because it is drawn at the mouse instead.
bool At_Target(const Cls_Click_Task_Panel& panel)
{
    return panel.reward_x == panel.reward_target_x && panel.reward_y == panel.reward_target_y;
}

} // namespace

// Returns false and leaves zone untouched when the location has no task or its task has no reward.
bool Click_Task_Drop_Zone(int chapter, int location, hgeRect& zone)
{
    const Click_Task_Layout* layout = Layout_Of(chapter, location);
    if (!layout || !layout->reward.present) return false;
    const Reward_Row& reward = layout->reward;
    zone.Set(reward.drop_x1, reward.drop_y1, reward.drop_x2, reward.drop_y2);
    return true;
}

// Centres the item's box on (x, y) and then moves each edge by its inset; it is rebuilt every
// frame an uncollected item is updated.
void Set_Click_Rect(Cls_Click_Task_Item& item)
{
    item.click_rect.Set(item.x - item.box_width / 2 + item.inset_left, item.y - item.box_height / 2 + item.inset_top,
                        item.x + item.box_width / 2 + item.inset_right,
                        item.y + item.box_height / 2 + item.inset_bottom);
}

// Tags run from '<' to '>'. A tag of 1 to 4 characters makes its first character the current tag,
// and an empty or longer tag clears it. For example, with chapter 3, "<3>Find ten things<4>More"
// copies "Find ten things" and skips "More".
void Read_Click_Task_Line(const std::string& line, int chapter, char* task_text)
{
    const size_t TAG_LIMIT = 4;
    const char chapter_digit = char('0' + chapter);
    char tag_start = 0; // the first character of the last tag; 0 names nothing
    // find returns npos when there is no newline, so min falls back to the whole string.
    const size_t line_end = std::min(line.find('\n'), line.size());
    size_t p = 0;
    while (p < line_end) {
        if (line[p] == '<') {
            const size_t close = line.find('>', p + 1);
            // A '<' with no '>' before the line's end stops the scan, keeping whatever was already
            // copied.
            if (close >= line_end) return;
            const size_t length = close - p - 1;
            tag_start = length >= 1 && length <= TAG_LIMIT ? line[p + 1] : 0;
            p = close + 1;
        } else if (tag_start == chapter_digit) {
            const size_t end = std::min(line.find('<', p), line_end);
            // Copies at most CLICK_TASK_TEXT_SIZE - 1 characters and writes no terminator. The
            // buffer handed in by Load_Click_Task_Text comes from make_unique, which zero-fills
            // it.
            std::copy_n(line.begin() + long(p), std::min(end - p, size_t(CLICK_TASK_TEXT_SIZE - 1)), task_text);
            p = end;
        } else {
            ++p;
        }
    }
}

// A missing file leaves task_text as it was.
void Read_Click_Task_File(int chapter, char* task_text)
{
    FILE* file = Open_Data_File(TASK_TEXT_FILE, "rb");
    if (!file) return;
    std::string line;
    Read_First_Line(file, &line);
    std::fclose(file);
    Read_Click_Task_Line(line, chapter, task_text);
}

// Loads the text buffers first, then resets each location's panel flags. Items are allocated only
// for locations with a layout; every other location gets an item count of 0.
void Cls_Game::Init_Click_Task()
{
    Load_Click_Task_Text();
    for (int l = 0; l < location_count && l < MAX_LOCATION_COUNT; ++l) {
        Cls_Location& location = locations[l];
        Cls_Click_Task_Panel& panel = location.click_task_panel;
        panel.reward_in_flight = false;
        const bool has_items = Layout_Of(chapter_index, l) != nullptr;
        location.click_task_item_count = has_items ? CLICK_TASK_ITEM_COUNT : 0;
        // Replaces any earlier item array for this location.
        if (has_items) location.click_task_items = std::make_unique<Cls_Click_Task_Item[]>(CLICK_TASK_ITEM_COUNT);
        panel.open = false;
        panel.closing = false;
        panel.colour = 0;
        if (!has_items) continue;
        // The panel must be set up before its items, because each item takes its flight target
        // from the panel's slot positions.
        Init_Click_Task_Panel(l);
        for (int k = 0; k < CLICK_TASK_ITEM_COUNT; ++k) Init_Click_Task_Item(l, k);
    }
}

void Cls_Game::Init_Click_Task_Panel(int l)
{
    // Dereferences the layout without a check; it is called only for locations that
    // Init_Click_Task found in the table.
    const Click_Task_Layout& layout = *Layout_Of(chapter_index, l);
    Cls_Click_Task_Panel& panel = locations[l].click_task_panel;
    const HTEXTURE atlas = textures[LOCATION_ATLAS_ENTRIES[l]];
    const Reward_Row& reward = layout.reward;
    // Without a reward, reward_sprite is not set here; the closing update and render test it
    // before use.
    if (reward.present)
        panel.reward_sprite =
            Make_Sprite(atlas, reward.cut_x, reward.cut_y, reward.cut_w, reward.cut_h, reward.hot_x, reward.hot_y);
    panel.base_x = BASE_X;
    panel.base_y = BASE_Y;
    // The reward's flight starts from the panel's base point (170, 745).
    panel.reward_start_x = panel.reward_x = BASE_X;
    panel.reward_start_y = panel.reward_y = BASE_Y;
    panel.reward_spin = 0;
    panel.reward_held = false;
    panel.reward_scale = reward.scale;
    panel.slot_count = CLICK_TASK_SLOT_COUNT;
    for (int k = 0; k < CLICK_TASK_SLOT_COUNT; ++k) {
        panel.slot_sprites[k] = Make_Sprite(atlas, SLOT_CELL * float(k), 0, SLOT_CELL, SLOT_CELL, SLOT_HOT, SLOT_HOT);
        panel.slot_x[k] = SLOT_FIRST_X + SLOT_STEP * float(k);
        panel.slot_y[k] = SLOT_Y;
    }
    panel.text_x = TEXT_X;
    panel.text_y = TEXT_Y;
    panel.font = std::make_unique<hgeFont>(PANEL_FONT_FILE);
    panel.font->SetColor(PANEL_FONT_COLOUR);
    panel.font->SetScale(PANEL_FONT_SCALE);
    // Counts down as icons land in their slots; at zero, the next update closes the panel and
    // sends the reward off.
    panel.remaining = CLICK_TASK_ITEM_COUNT;
}

void Cls_Game::Init_Click_Task_Item(int l, int k)
{
    const Item_Row& row = Layout_Of(chapter_index, l)->items[k];
    const Cls_Click_Task_Panel& panel = locations[l].click_task_panel;
    Cls_Click_Task_Item& item = locations[l].click_task_items[k];
    const HTEXTURE atlas = textures[LOCATION_ATLAS_ENTRIES[l]];
    item.sprite = Make_Sprite(atlas, row.cut_x, row.cut_y, row.cut_w, row.cut_h, row.hot_x, row.hot_y);
    item.x = row.x;
    item.y = row.y;
    item.inset_left = row.inset_left;
    item.inset_right = row.inset_right;
    item.inset_top = row.inset_top;
    item.inset_bottom = row.inset_bottom;
    // The icon is the slot's picture, clear until it flies.
    item.icon = Make_Sprite(atlas, SLOT_CELL * float(k), 0, SLOT_CELL, SLOT_CELL, SLOT_HOT, SLOT_HOT, 0);
    item.collected = false;
    item.flying = false;
    item.box_width = BOX_WIDTH;
    item.box_height = BOX_HEIGHT;
    // Item k always flies to slot k.
    item.target_x = panel.slot_x[k];
    item.target_y = panel.slot_y[k];
    // The flight starts from the item's place in the scene.
    item.start_x = item.x;
    item.start_y = item.y;
    item.ratio_x = item.ratio_y = 0;
    item.bob_falling = false;
    item.bob = 0;
    item.spin = 0;
    item.twinkle_star_count = CLICK_TASK_STAR_COUNT;
    Init_Twinkle_Stars(item.twinkle_stars, item.twinkle_star_count, TWINKLE_LONGEST_DELAY);
    item.flight_burst_count = CLICK_TASK_STAR_COUNT;
    item.landing_burst_count = CLICK_TASK_STAR_COUNT;
    Init_Burst_Stars(item.flight_burst, item.flight_burst_count, BURST_SPEED, BURST_FRAME);
    Init_Burst_Stars(item.landing_burst, item.landing_burst_count, BURST_SPEED, BURST_FRAME);
}

// Every location gets its wide text buffer, which the chapter texts fill; the 8-bit text of the file
// goes to location 0 alone.
void Cls_Game::Load_Click_Task_Text()
{
    for (int l = 0; l < location_count && l < MAX_LOCATION_COUNT; ++l)
        locations[l].click_task_panel.wide_task_text = std::make_unique<char16_t[]>(CLICK_TASK_TEXT_SIZE);
    if (location_count <= 0) return;
    Cls_Click_Task_Panel& first = locations[0].click_task_panel;
    first.task_text = std::make_unique<char[]>(CLICK_TASK_TEXT_SIZE);
    // If the file cannot be opened, this buffer stays zero-filled.
    Read_Click_Task_File(chapter_index, first.task_text.get());
}

void Cls_Game::Update_Click_Task()
{
    Cls_Location& location = locations[location_index];
    // A line this chapter's task panel does not have: the task lines decide what the request does.
    if (chapter_index == 7 && location_index == 0 && location.stage_index == 1) Sweep_Task_Line(7, false);
    // Locations without a task stop here, after the chapter 7 line check.
    if (location.click_task_item_count <= 0 || !Layout_Of(chapter_index, location_index)) return;
    Cls_Click_Task_Panel& panel = location.click_task_panel;
    // The fade-out and the reward run every frame while closing, even after the panel's alpha has
    // reached 0.
    if (panel.closing) Fade_Out_Click_Task_Panel();
    if (panel.closing && panel.reward_sprite) Update_Click_Task_Reward();
    if (!panel.open) return;
    // From 0, the alpha goes 0x07, 0x0E … 0xF5, 0xFC, then 0xFF, about 37 frames.
    panel.colour = panel.colour < PANEL_TOP ? panel.colour + PANEL_STEP : OPAQUE;
    // This recolours every slot each frame, so the item updates below must dim the filled slots
    // again afterwards in the same frame.
    Colour_Click_Task_Panel(panel);
    // The count is checked before the items are updated, so the panel closes one frame after the
    // last icon lands.
    if (panel.remaining == 0) {
        panel.open = false;
        panel.closing = true;
        // The reward always heads for the bar's first slot, and the ratios are taken from its
        // start point.
        panel.reward_target_x = inventory_bar.slot_x[0];
        panel.reward_target_y = inventory_bar.slot_y;
        Compute_Axis_Ratios(panel.reward_start_x, panel.reward_target_x, panel.reward_start_y, panel.reward_target_y,
                            panel.reward_ratio_x, panel.reward_ratio_y);
    }
    for (int k = 0; k < location.click_task_item_count; ++k) Update_Click_Task_Item(k);
}

void Cls_Game::Colour_Click_Task_Panel(Cls_Click_Task_Panel& panel)
{
    for (int k = 0; k < panel.slot_count && k < CLICK_TASK_SLOT_COUNT; ++k)
        if (panel.slot_sprites[k]) panel.slot_sprites[k]->SetColor(panel.colour);
    // The font gets white with the panel's alpha; rendering the panel turns it black for the draw.
    if (panel.font) panel.font->SetColor(panel.colour + WHITE_LESS_ALPHA);
}

// The location without a reward moves on to its next stage as soon as the panel is gone.
void Cls_Game::Fade_Out_Click_Task_Panel()
{
    Cls_Location& location = locations[location_index];
    Cls_Click_Task_Panel& panel = location.click_task_panel;
    // From 0xFF000000 the alpha drops by 7: … 0x0A, then 0x03, which is below PANEL_GONE, so it is
    // set to 0.
    if (panel.colour < PANEL_GONE) {
        // True only on the frame the alpha reaches 0, so the stage advances once even though this
        // runs every closing frame.
        const bool gone_now = panel.colour != 0;
        panel.colour = 0;
        // Only chapter 2, location 4, the task without a reward, advances here; the others advance
        // when the reward is dropped on its spot.
        if (gone_now && chapter_index == 2 && location_index == 4) {
            location.Advance_Stage();
            Start_Location_Stage();
        }
    } else {
        panel.colour -= PANEL_STEP;
    }
    Colour_Click_Task_Panel(panel);
}

// The reward flies to the bar's first slot, where it waits with its tooltip until it is picked up;
// then it follows the mouse until the next click drops it.
void Cls_Game::Update_Click_Task_Reward()
{
    Cls_Click_Task_Panel& panel = locations[location_index].click_task_panel;
    Cls_Inventory_Tooltip& tooltip = inventory_bar.tooltips[0];
    // The tooltip is switched on once, on the first frame of arrival after a flight;
    // reward_in_flight keeps later frames from switching it on again.
    if (Arrive_Or_Snap(panel.reward_start_x, panel.reward_start_y, panel.reward_target_x, panel.reward_target_y,
                       REWARD_LANDING, panel.reward_x, panel.reward_y)) {
        if (panel.reward_in_flight) {
            tooltip.active = true;
            panel.reward_in_flight = false;
        }
    } else {
        // The step grows with the frame rate, for example 3 at 100 fps and 1.8 at 60 fps.
        const float speed = REWARD_SPEED * float(Current_Motion_Frame().fps) / 100.0f;
        Move_Point_Towards(panel.reward_start_x, panel.reward_target_x, panel.reward_start_y, panel.reward_target_y,
                           panel.reward_ratio_x, panel.reward_ratio_y, speed, panel.reward_x, panel.reward_y);
        panel.reward_in_flight = true;
    }
    // Picking up and dropping are handled only while the reward rests exactly at its target.
    if (!At_Target(panel)) return;
    // The click is read here without being consumed, so other components may react to the same
    // click.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if (!panel.reward_held) {
        panel.pick_rect.SetRadius(panel.reward_x, panel.reward_y, PICK_RADIUS);
        // A click inside the pick square takes the reward and hides the tooltip. The drop can only
        // come on a later click, since the held branch is not reached in the same call.
        if (click && panel.pick_rect.TestPoint(mouse_x, mouse_y)) {
            panel.reward_held = true;
            tooltip.active = false;
        }
    } else if (click) {
        Drop_Click_Task_Reward();
    }
}

// Dropped on its spot the reward ends the stage; anywhere else it flies back to the bar from there.
void Cls_Game::Drop_Click_Task_Reward()
{
    Cls_Location& location = locations[location_index];
    Cls_Click_Task_Panel& panel = location.click_task_panel;
    const Reward_Row& reward = Layout_Of(chapter_index, location_index)->reward;
    // Rebuilt from the layout on each drop. The caller runs only after Update_Click_Task has found
    // a layout, so the dereference has a row.
    panel.drop_rect.Set(reward.drop_x1, reward.drop_y1, reward.drop_x2, reward.drop_y2);
    // Set in both cases, so that after a missed drop the tooltip comes back when the reward lands
    // again.
    panel.reward_in_flight = true;
    if (!panel.drop_rect.TestPoint(mouse_x, mouse_y)) {
        panel.reward_held = false;
        // A missed drop restarts the flight from the pointer; with the position off the target,
        // At_Target is false until the reward arrives again.
        panel.reward_x = panel.reward_start_x = mouse_x;
        panel.reward_y = panel.reward_start_y = mouse_y;
        Compute_Axis_Ratios(panel.reward_start_x, panel.reward_target_x, panel.reward_start_y, panel.reward_target_y,
                            panel.reward_ratio_x, panel.reward_ratio_y);
        return;
    }
    location.Advance_Stage();
    if (chapter_index == 0) {
        // The hall's figure walks off, and the scene's flashes follow.
        game_globals.scripted_animation = true;
        Cls_Animation_Group& animations = locations[0].animations;
        if (animations.count > 0 && animations.slots[0].animation) animations.slots[0].animation->Play();
    }
    // For example, chapter 0 plays both of its sounds and chapter 3 plays only its first one.
    for (int sound : reward.drop_sounds)
        if (sound != NO_SOUND) Play_Sound_Effect(sound);
    Start_Location_Stage();
}

void Cls_Game::Update_Click_Task_Item(int k)
{
    Cls_Click_Task_Panel& panel = locations[location_index].click_task_panel;
    Cls_Click_Task_Item& item = locations[location_index].click_task_items[k];
    if (!item.collected) {
        Set_Click_Rect(item);
        // Every item under the pointer is taken by the one click.
        if (!sub_scene_frame.open && item.click_rect.TestPoint(mouse_x, mouse_y) &&
            hge->Input_GetKey() == HGEK_LBUTTON) {
            item.collected = true;
            item.flying = true;
            // The ratios are computed once at the click, from the item's start to its slot.
            Compute_Axis_Ratios(item.start_x, item.target_x, item.start_y, item.target_y, item.ratio_x, item.ratio_y);
            Play_Sound_Effect(Layout_Of(chapter_index, location_index)->item_sound);
        }
    }
    if (item.collected && item.flying) {
        const float dt = game_globals.frame_delta_time;
        // Unlike the reward's speed, ICON_SPEED is not scaled by the frame rate.
        Move_Point_Towards(item.start_x, item.target_x, item.start_y, item.target_y, item.ratio_x, item.ratio_y,
                           ICON_SPEED, item.x, item.y);
        // The flight burst stays anchored at the point where the item was taken.
        Update_Burst_Stars(item.flight_burst, item.flight_burst_count, item.start_x, item.start_y);
        item.spin += dt * ICON_SPIN;
        Bob(item, dt);
        if (item.icon) Fade_In_Icon(*item.icon);
        Update_Twinkle_Stars(item.twinkle_stars, item.twinkle_star_count, item.x, item.y);
        // On arrival, flying goes false, so the hint target is re-chosen and remaining drops
        // exactly once per item.
        if (Arrive_Or_Snap(item.start_x, item.start_y, item.target_x, item.target_y, ICON_LANDING, item.x, item.y)) {
            item.flying = false;
            Choose_Hint_Target();
            --panel.remaining;
        }
    }
    if (item.collected && !item.flying) {
        // The landing burst plays at the slot, and the slot is dimmed every frame, overriding the
        // panel colour set earlier in the same update.
        Update_Burst_Stars(item.landing_burst, item.landing_burst_count, panel.slot_x[k], panel.slot_y[k]);
        if (panel.slot_sprites[k]) panel.slot_sprites[k]->SetColor(DIMMED_SLOT);
    }
}

// The scene pass draws the items still in place; the panel pass draws the reward, the panel, and
// the flying icons with their stars.
void Cls_Game::Render_Click_Task(E_Click_Task_Pass pass)
{
    Cls_Location& location = locations[location_index];
    if (location.click_task_item_count <= 0) return;
    Cls_Click_Task_Panel& panel = location.click_task_panel;
    if (pass == CLICK_TASK_PASS_PANEL && panel.closing && panel.reward_sprite) Render_Click_Task_Reward(panel);
    // The panel is drawn while open, or while fading out until its alpha reaches 0.
    if (pass == CLICK_TASK_PASS_PANEL && (panel.open || (panel.closing && panel.colour != 0)))
        Render_Click_Task_Panel(panel);
    // Once the panel is closing, no item, icon or star is drawn.
    if (panel.closing) return;
    for (int k = 0; k < location.click_task_item_count; ++k) Render_Click_Task_Item(location.click_task_items[k], pass);
}

// Spinning while it flies, still in the bar, and at the pointer while it is held.
void Cls_Game::Render_Click_Task_Reward(Cls_Click_Task_Panel& panel)
{
    hgeSprite& reward = *panel.reward_sprite;
    // The spin advances only here, in the render step.
    if (!At_Target(panel)) {
        panel.reward_spin += game_globals.frame_delta_time * REWARD_SPIN;
        reward.RenderEx(panel.reward_x, panel.reward_y, panel.reward_spin, panel.reward_scale);
    } else if (!panel.reward_held) {
        reward.RenderEx(panel.reward_x, panel.reward_y, 0, panel.reward_scale);
    } else {
        // While held, the reward is drawn at the pointer through its hot spot, without its layout
        // scale.
        reward.Render(mouse_x, mouse_y);
    }
}

// The task text in black with the panel's alpha over the row of slots.
void Cls_Game::Render_Click_Task_Panel(Cls_Click_Task_Panel& panel)
{
    if (panel.font && panel.wide_task_text) {
        // The font colour holds white with the panel's alpha, so this leaves black with the same
        // alpha; for example, 0x80FFFFFF becomes 0x80000000. It is restored after the draw.
        const uint32_t colour = panel.font->GetColor() - WHITE_LESS_ALPHA;
        panel.font->SetColor(colour);
        Render_Text(panel.text_x + TEXT_DRAW_DX, panel.text_y + TEXT_DRAW_DY, panel.wide_task_text.get(),
                    panel.font->GetScale() - TEXT_SCALE_LESS, GLYPH_ALIGN_LEFT, colour);
        panel.font->SetColor(panel.font->GetColor() + WHITE_LESS_ALPHA);
    }
    for (int k = 0; k < panel.slot_count && k < CLICK_TASK_SLOT_COUNT; ++k)
        if (panel.slot_sprites[k]) panel.slot_sprites[k]->RenderEx(panel.slot_x[k], panel.slot_y[k], 0, 1);
}

void Cls_Game::Render_Click_Task_Item(Cls_Click_Task_Item& item, E_Click_Task_Pass pass)
{
    if (pass == CLICK_TASK_PASS_SCENE) {
        if (!item.collected && item.sprite) item.sprite->Render(item.x, item.y);
        return;
    }
    if (!item.collected) return;
    if (!item.flying) {
        Render_Burst_Stars(item.landing_burst, item.landing_burst_count);
        return;
    }
    // The icon bobs through its hot spot, centred on the item's click rectangle.
    if (item.icon) {
        float hot_x, hot_y;
        item.icon->GetHotSpot(&hot_x, &hot_y);
        // The hot spot is shifted by the bob for this one draw and put back after it, so the
        // offset never builds up in the sprite.
        item.icon->SetHotSpot(hot_x, hot_y + item.bob);
        // For example, the first item of chapter 0 centres its icon at 502 + (-4 + 5) / 2 = 502.5
        // across from its current x.
        item.icon->RenderEx(item.x + (item.inset_left + item.inset_right) / 2,
                            item.y + (item.inset_top + item.inset_bottom) / 2, item.spin, ICON_SCALE);
        item.icon->SetHotSpot(hot_x, hot_y);
    }
    for (int i = 0; i < item.twinkle_star_count && i < CLICK_TASK_STAR_COUNT; ++i) {
        Cls_Twinkle_Star& star = item.twinkle_stars[i];
        // Stars still waiting out their hidden time, or missing either sprite, are skipped.
        if (star.hidden_time > 0 || !star.star || !star.glow) continue;
        star.glow->Render(star.x, star.y);
        star.star->RenderEx(star.x, star.y, 0, TWINKLE_SCALE);
    }
    Render_Burst_Stars(item.flight_burst, item.flight_burst_count);
}
