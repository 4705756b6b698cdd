// The quest collections: their set-up from the chapter's layout tables, the play of pieces, panel and
// assembled items, the change to the chapter's second part and the chapter's end, and their drawing.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

// Chapter indices 0 to 7 index every table below; Quest_Layout and Assembled_Item_Use_Place check
// a chapter number against this count.
const int CHAPTER_COUNT = 8;
// Marks a table entry that plays nothing; each play site tests for it before it calls
// Play_Sound_Effect.
const int NO_SOUND = -1;
// Marks a location or tooltip record that does not exist: Set_Tooltip_Active drops it by its range
// test and Assembled_Item_Use_Place returns false on such a location.
const int NO_RECORD = -1;
// Whole sprite colour values, full alpha and fully transparent; Faded_In ends every fade-in on
// OPAQUE.
const uint32_t OPAQUE = 0xFF000000, CLEAR = 0x00000000;

// The panels: size, and centre on the screen.
struct Panel_Row
{
    int width, height;
    float x, y;
};

// Indexed [chapter][collection]; each row is width, height, then the centre x, y where the panel
// is drawn, e.g. chapter index 2's second panel is 320 x 570 around (511, 338).
const Panel_Row panel_rows[CHAPTER_COUNT][2] = {
    {{560, 500, 506, 379}, {440, 570, 512, 339}}, {{560, 500, 528, 342}, {620, 620, 532, 362}},
    {{380, 540, 515, 359}, {320, 570, 511, 338}}, {{430, 530, 530, 345}, {560, 500, 514, 363}},
    {{560, 500, 514, 363}, {380, 540, 515, 349}}, {{380, 540, 515, 349}, {560, 500, 519, 341}},
    {{560, 500, 514, 363}, {380, 540, 515, 359}}, {{480, 600, 522, 362}, {620, 620, 532, 362}},
};

// The assembled items' cells; chapter index 1's first item and chapter index 4's second have no picture.
struct Item_Cell
{
    bool has_picture;
    int x, y;
};

// Indexed [chapter][collection]; x, y place the item's 64 x 64 cell in the picture, and a row
// without a picture yields an item with no sprite.
const Item_Cell item_cells[CHAPTER_COUNT][2] = {
    {{true, 760, 220}, {true, 590, 370}}, {{false, 0, 0}, {true, 520, 780}},     {{true, 550, 0}, {true, 320, 360}},
    {{true, 542, 520}, {true, 830, 300}}, {{true, 764, 290}, {false, 0, 0}},     {{true, 252, 540}, {true, 496, 500}},
    {{true, 730, 420}, {true, 550, 404}}, {{true, 640, 270}, {true, 1110, 180}},
};

// At most QUEST_MAX_PIECES each; rows of piece_rows past this count are zero and never set up,
// e.g. chapter index 2 sets up 4 pieces first, then 5.
const int piece_counts[CHAPTER_COUNT][2] = {{4, 4}, {5, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {4, 4}, {4, 4}};

// Two pictures are wider than the others: their cuts reach beyond x 1024.
const int PICTURE_HEIGHT = 1024;
// Only chapter index 1's first picture and chapter index 7's second are 2048 wide; the rest are
// 1024 square.
const int picture_widths[CHAPTER_COUNT][2] = {{1024, 1024}, {2048, 1024}, {1024, 1024}, {1024, 1024},
                                              {1024, 1024}, {1024, 1024}, {1024, 1024}, {1024, 2048}};

// The pieces: the rectangle cut from the picture and the home of its centre. Chapter index 0's rows
// and the three named rows of other chapters (chapter index 1's first fifth piece, chapter index 2's
// second fourth and fifth pieces) are fixed by the game's art; the rest are chosen to match the sample
// pictures drawn from this table.
const Quest_Piece_Layout piece_rows[CHAPTER_COUNT][2][QUEST_MAX_PIECES] = {
    {{{560, 370, 130, 150, 542, 447},
      {690, 370, 120, 120, 594, 522},
      {560, 0, 220, 220, 454, 309},
      {560, 220, 200, 150, 552, 450}},
     {{440, 0, 140, 250, 412, 244},
      {590, 160, 168, 210, 434, 444},
      {440, 250, 150, 280, 601, 431},
      {580, 0, 200, 160, 578, 203}}},
    {{{10, 520, 120, 110, 330, 200},
      {140, 520, 110, 130, 360, 420},
      {260, 520, 130, 120, 560, 430},
      {400, 520, 100, 120, 740, 420},
      {880, 370, 270, 140, 596, 226}},
     {{10, 640, 120, 110, 377, 155},
      {140, 640, 110, 130, 687, 155},
      {260, 640, 130, 120, 377, 362},
      {400, 640, 100, 120, 687, 362},
      {510, 640, 120, 100, 532, 569}}},
    {{{10, 560, 120, 110, 420, 224},
      {140, 560, 110, 130, 610, 224},
      {260, 560, 130, 120, 420, 494},
      {400, 560, 100, 120, 610, 494}},
     {{10, 590, 120, 110, 431, 148},
      {140, 590, 110, 130, 591, 148},
      {260, 590, 130, 120, 431, 338},
      {340, 0, 20, 100, 520, 279},
      {320, 0, 20, 100, 500, 279}}},
    {{{10, 600, 120, 110, 422, 168},
      {140, 600, 110, 130, 638, 168},
      {260, 600, 130, 120, 422, 345},
      {400, 600, 100, 120, 638, 345},
      {510, 600, 120, 100, 530, 522}},
     {{10, 520, 120, 110, 374, 196},
      {140, 520, 110, 130, 654, 196},
      {260, 520, 130, 120, 374, 363},
      {400, 520, 100, 120, 654, 363},
      {510, 520, 120, 100, 514, 530}}},
    {{{10, 520, 120, 110, 374, 196},
      {140, 520, 110, 130, 654, 196},
      {260, 520, 130, 120, 374, 363},
      {400, 520, 100, 120, 654, 363},
      {510, 520, 120, 100, 514, 530}},
     {{10, 560, 120, 110, 420, 169},
      {140, 560, 110, 130, 610, 169},
      {260, 560, 130, 120, 420, 349},
      {400, 560, 100, 120, 610, 349},
      {510, 560, 120, 100, 515, 529}}},
    {{{10, 620, 120, 110, 420, 169},
      {140, 620, 110, 130, 610, 169},
      {260, 620, 130, 120, 420, 349},
      {400, 620, 100, 120, 610, 349},
      {510, 620, 120, 100, 515, 529}},
     {{10, 580, 120, 110, 379, 174},
      {140, 580, 110, 130, 659, 174},
      {260, 580, 130, 120, 379, 341},
      {400, 580, 100, 120, 659, 341},
      {510, 580, 120, 100, 519, 508}}},
    {{{10, 520, 120, 110, 374, 238},
      {140, 520, 110, 130, 654, 238},
      {260, 520, 130, 120, 374, 488},
      {400, 520, 100, 120, 654, 488}},
     {{10, 560, 120, 110, 420, 224},
      {140, 560, 110, 130, 610, 224},
      {260, 560, 130, 120, 420, 494},
      {400, 560, 100, 120, 610, 494}}},
    {{{10, 620, 120, 110, 402, 212},
      {140, 620, 110, 130, 642, 212},
      {260, 620, 130, 120, 402, 512},
      {400, 620, 100, 120, 642, 512}},
     {{10, 640, 120, 110, 377, 207},
      {140, 640, 110, 130, 687, 207},
      {260, 640, 130, 120, 377, 517},
      {400, 640, 100, 120, 687, 517}}},
};

// The sound a piece of each collection plays as it arrives in its place.
const int arrival_sounds[CHAPTER_COUNT][2] = {
    {NO_SOUND, NO_SOUND}, {33, 41}, {41, 54}, {14, 41}, {41, 17}, {12, NO_SOUND}, {NO_SOUND, NO_SOUND},
    {NO_SOUND, NO_SOUND},
};

// Where each assembled item is used, and the inventory tooltip record it turns on while it rests in
// the bar.
struct Item_Use
{
    // The location index where the item is used, or NO_RECORD where the chapter has no such use.
    int location;
    // The screen rectangle in that location that takes the use click.
    hgeRect rect;
    // Switched on when the item lands in the bar and off when it is picked up; NO_RECORD switches
    // nothing.
    int tooltip;
};

// Indexed [chapter][item]; chapter index 1's item 0 has no use, and that chapter's second part
// starts on its own in Update_Quest_Collections.
const Item_Use item_uses[CHAPTER_COUNT][2] = {
    {{0, hgeRect(910, 170, 980, 300), 3}, {0, hgeRect(910, 170, 980, 300), 9}},
    {{NO_RECORD, hgeRect(), NO_RECORD}, {1, hgeRect(500, 250, 670, 470), 8}},
    {{0, hgeRect(870, 250, 980, 490), 6}, {4, hgeRect(240, 180, 350, 390), 11}},
    {{1, hgeRect(610, 110, 760, 360), 8}, {4, hgeRect(120, 460, 350, 620), 14}},
    {{1, hgeRect(570, 366, 756, 500), 5}, {1, hgeRect(680, 350, 750, 500), NO_RECORD}},
    {{2, hgeRect(380, 370, 520, 570), 4}, {2, hgeRect(350, 500, 600, 600), NO_RECORD}},
    {{0, hgeRect(420, 310, 530, 470), NO_RECORD}, {3, hgeRect(400, 340, 450, 430), NO_RECORD}},
    {{0, hgeRect(530, 200, 610, 340), NO_RECORD}, {0, hgeRect(400, 400, 500, 550), NO_RECORD}},
};

// The change to the second part: its sound and how many locations, from location 0, move their
// stage on.
struct Second_Part_Change
{
    // Played as the first item is used, or NO_SOUND.
    int sound;
    // Locations 0 up to this count, clipped to location_count, each get one Advance_Stage call.
    int locations_moved;
};

// Indexed by chapter; e.g. chapter index 3 plays no sound and moves locations 0 to 4 on.
const Second_Part_Change second_part_changes[CHAPTER_COUNT] = {
    {15, 4}, {NO_SOUND, 0}, {NO_SOUND, 4}, {NO_SOUND, 5}, {NO_SOUND, 5}, {13, 5}, {NO_SOUND, 4}, {58, 4},
};

// Played each time an item shows the chapter portal.
const E_Sound_Effect PORTAL_SHOWN_SOUND = 1;
// Made transparent as chapter index 0's first item is used.
const int HIDDEN_OVERLAY = 13; // of chapter index 0, location 0: gone in the second part
// Seconds put in the scripted animation timer as chapter index 2's first item is used.
const float SCRIPTED_FLIGHT_DELAY = 1.0f;
// Opened as chapter index 5's first item is used.
const char* const SECOND_PART_VIDEO = "textures/rolik_3.ogv";

// Every item's first flight starts here.
const float ITEM_START_X = 512, ITEM_START_Y = 384; // the middle of the screen
// Half side of the square pick-up area around the bar slot: x 496 to 556, y 703 to 763.
const float ITEM_PICK_UP_HALF = 30;
// Multiplied by the current motion frame's fps / 100 to give an item's step per frame.
const float ITEM_SPEED = 3;
// Distance in pixels at which a flying item counts as arrived.
const float ITEM_ARRIVAL_RANGE = 10;
// From CLEAR, +0x07000000 a frame reaches 0xFC000000 after 36 frames; that is not below the top,
// so the 37th frame sets OPAQUE.
const uint32_t ITEM_FADE_STEP = 0x07000000, ITEM_FADE_TOP = 0xF8000000;

// A piece keeps this scale until it hangs on the pointer, where it becomes 1.0.
const float PIECE_START_SCALE = 0.1f;
// Speed grows by 10 a second until it reaches 5, about half a second of flight; the last step may
// pass 5.
const float PIECE_TOP_SPEED = 5, PIECE_ACCELERATION = 10;
// Distance in pixels at which a flying piece counts as arrived at its home.
const float PIECE_ARRIVAL_RANGE = 15;
const float PULSE_TOP = 1.3f, PULSE_BOTTOM = 1.0f;
// Pulses of the current piece before the closing wait begins.
const int PULSES_BEFORE_CLOSING = 3;
// Seconds of the closing wait, counted in closing_timer.
const float CLOSING_WAIT = 2.0f;

// The panel fades in by 0x05000000 a frame up to OPAQUE and out by the same step; a hidden panel
// stops drawing once at 0x08000000 or below.
const uint32_t PANEL_FADE_STEP = 0x05000000, PANEL_FADE_TOP = 0xF8000000, PANEL_FADE_BOTTOM = 0x08000000;
// Fade-in step of earned pieces not yet placed; they share PANEL_FADE_TOP.
const uint32_t LOOSE_PIECE_FADE_STEP = 0x06000000;
// Multiplied by dt in the render pass, so spin follows time, not frame count.
const float SPIN_SPEED = 20; // radians a second

// Chapter index 1 draws its second panel's pieces in this order.
const int second_chapter_second_order[] = {4, 0, 3, 2, 1};

// Adds step to the whole colour while it is below top, else returns OPAQUE; e.g. 0xF5000000 +
// 0x05000000 gives 0xFA000000, and the next call gives OPAQUE.
uint32_t Faded_In(uint32_t colour, uint32_t step, uint32_t top)
{
    return colour < top ? colour + step : OPAQUE;
}

// True when the first count pieces, capped at QUEST_PIECE_SLOTS, are all placed; a count of 0 or
// less gives true.
bool All_Placed(const Cls_Quest_Piece* pieces, int count)
{
    for (int i = 0; i < count && i < QUEST_PIECE_SLOTS; ++i)
        if (!pieces[i].placed) return false;
    return true;
}

// One frame of the current piece's pulse: 1.0 to 1.3 and back at one unit a second.
void Pulse(Cls_Quest_Piece& piece, float dt)
{
    // Scale moves by dt each way, 0.3 s up to 1.3 and 0.3 s down, so one pulse lasts 0.6 s and
    // three last 1.8 s.
    if (!piece.pulse_shrinking) {
        piece.scale += dt;
        if (piece.scale >= PULSE_TOP) {
            piece.scale = PULSE_TOP;
            piece.pulse_shrinking = true;
        }
    } else {
        piece.scale -= dt;
        if (piece.scale <= PULSE_BOTTOM) {
            piece.scale = PULSE_BOTTOM;
            piece.pulse_shrinking = false;
            // A pulse counts only back at 1.0, so the closing wait starts with the piece at its
            // normal size.
            ++piece.pulse_count;
        }
    }
}

void Set_Up_Piece(Cls_Quest_Piece& piece, HTEXTURE texture, const Quest_Piece_Layout& layout)
{
    // Resetting first clears the flags, speed, spin and pulse state a piece had from an earlier
    // set-up.
    piece = Cls_Quest_Piece();
    piece.sprite =
        Make_Centred_Sprite(texture, float(layout.x), float(layout.y), float(layout.width), float(layout.height));
    // Position, start and target all begin at the home, so the target is the home before any
    // flight.
    piece.home_x = piece.x = piece.start_x = piece.target_x = layout.home_x;
    piece.home_y = piece.y = piece.start_y = piece.target_y = layout.home_y;
    piece.scale = PIECE_START_SCALE;
}

void Set_Up_Item(Cls_Assembled_Item& item, HTEXTURE texture, const Quest_Collection_Layout& layout)
{
    // Reset first; the sprite stays null without an item picture, which Update_Assembled_Item and
    // the render pass test for.
    item = Cls_Assembled_Item();
    if (layout.has_item)
        item.sprite = Make_Sprite(texture, float(layout.item_x), float(layout.item_y), ASSEMBLED_ITEM_SIZE,
                                  ASSEMBLED_ITEM_SIZE, ASSEMBLED_ITEM_SIZE / 2, ASSEMBLED_ITEM_SIZE / 2, CLEAR);
    // The target keeps its default, the bar slot, for every flight.
    item.start_x = item.x = ITEM_START_X;
    item.start_y = item.y = ITEM_START_Y;
}

// The panel at the picture's top left corner, invisible until it is shown.
std::unique_ptr<hgeSprite> Panel_Sprite(HTEXTURE texture, const Quest_Collection_Layout& layout)
{
    // Transparent at first, so Render_Quest_Panel's fade-in starts from CLEAR.
    return Make_Centred_Sprite(texture, 0, 0, float(layout.panel_width), float(layout.panel_height), CLEAR);
}

// A piece or an item drawn at its scale and turn, where it is.
void Draw(hgeSprite* sprite, float x, float y, float angle, float scale)
{
    // A null sprite is skipped; a vertical scale of 0 makes HGE use the horizontal scale for both.
    if (sprite) sprite->RenderEx(x, y, angle, scale, 0);
}

} // namespace

Quest_Collection_Layout Quest_Layout(int chapter, int collection)
{
    // Out-of-range chapter numbers fall back to chapter index 0, and any collection other than 1
    // reads as 0.
    if (chapter < 0 || chapter >= CHAPTER_COUNT) chapter = 0;
    const int c = collection == 1 ? 1 : 0;
    const Panel_Row& panel = panel_rows[chapter][c];
    const Item_Cell& item = item_cells[chapter][c];
    Quest_Collection_Layout layout = {};
    layout.picture_width = picture_widths[chapter][c];
    layout.picture_height = PICTURE_HEIGHT;
    layout.panel_width = panel.width;
    layout.panel_height = panel.height;
    layout.panel_x = panel.x;
    layout.panel_y = panel.y;
    layout.has_item = item.has_picture;
    layout.item_x = item.x;
    layout.item_y = item.y;
    layout.piece_count = piece_counts[chapter][c];
    // All QUEST_MAX_PIECES rows are copied; those past piece_count are zero.
    for (int i = 0; i < QUEST_MAX_PIECES; ++i) layout.pieces[i] = piece_rows[chapter][c][i];
    return layout;
}

void Cls_Game::Init_Quest_Collections()
{
    Cls_Quest_Collection& quests = quest_collections;
    // Collection c is cut from picture c, taken from fixed texture-table entries.
    const HTEXTURE pictures[2] = {textures[QUEST_TEXTURE_ENTRIES[0]], textures[QUEST_TEXTURE_ENTRIES[1]]};
    quests.panel_shown = quests.panel_closing = false;
    quests.closing_timer = 0;
    quests.current_piece = 0;
    quests.first_placed_count = quests.second_placed_count = 0;
    quests.bar_pick_up = hgeRect();
    quests.use_rect = hgeRect();
    const Quest_Collection_Layout layouts[2] = {Quest_Layout(chapter_index, 0), Quest_Layout(chapter_index, 1)};
    quests.first_piece_count = layouts[0].piece_count;
    quests.second_piece_count = layouts[1].piece_count;
    quests.first_panel = Panel_Sprite(pictures[0], layouts[0]);
    quests.second_panel = Panel_Sprite(pictures[1], layouts[1]);
    quests.first_panel_x = layouts[0].panel_x;
    quests.first_panel_y = layouts[0].panel_y;
    quests.second_panel_x = layouts[1].panel_x;
    quests.second_panel_y = layouts[1].panel_y;
    for (int c = 0; c < 2; ++c) {
        Set_Up_Item(quests.items[c], pictures[c], layouts[c]);
        Cls_Quest_Piece* pieces = quests.Pieces(c);
        // Every slot is cleared, then only the first piece_count get a sprite and home, so the
        // other slots keep a null sprite.
        for (int i = 0; i < QUEST_PIECE_SLOTS; ++i) pieces[i] = Cls_Quest_Piece();
        for (int i = 0; i < layouts[c].piece_count; ++i) Set_Up_Piece(pieces[i], pictures[c], layouts[c].pieces[i]);
    }
}

void Cls_Game::Reset_Quest_Window()
{
    quest_window.open = false;
    quest_window.alpha = 0.0f;
    quest_window.colour = 0;
}

bool Cls_Game::Collection_Arriving() const
{
    // True only while collection 1's panel is shown, in the second part.
    return quest_collections.panel_shown && game_globals.second_part;
}

void Cls_Game::Update_Quest_Collections()
{
    const int c = chapter_index;
    // While a sub-scene frame is open, panel and pieces stand still; items and the portal still
    // update.
    if (!sub_scene_frame.open) {
        Update_Quest_Panel();
        Update_Quest_Pieces();
    }
    Cls_Quest_Collection& quests = quest_collections;
    // Chapter index 1 has no first item to use: its second part begins once all first pieces are
    // placed and the panel has closed, after the last pulses and the 2 s wait.
    if (c == 1 && !game_globals.second_part && !quests.panel_shown &&
        All_Placed(quests.first_pieces, quests.first_piece_count))
        game_globals.second_part = true;
    // Only chapters 2 to 6 test the portal between the two item updates; chapters 0 and 1 test it
    // after the switch, and chapter 7 never, as its second item calls End_Chapter itself.
    switch (c) {
    case 0:
        Update_Assembled_Item(0);
        Update_Assembled_Item(1);
        break;
    // Item 0 of chapter index 1 has no picture and no use, so it is never updated.
    case 1: Update_Assembled_Item(1); break;
    case 7:
        Update_Assembled_Item(1);
        Update_Assembled_Item(0);
        break;
    default:
        Update_Assembled_Item(1);
        if (Update_Chapter_Portal()) End_Chapter();
        Update_Assembled_Item(0);
        break;
    }
    if ((c == 0 || c == 1) && Update_Chapter_Portal()) End_Chapter();
}

// While the panel shows, its current piece pulses three times; two seconds later the panel closes.
void Cls_Game::Update_Quest_Panel()
{
    Cls_Quest_Collection& quests = quest_collections;
    // Nothing runs while hidden; a newly held or placed piece shows the panel again.
    if (!quests.panel_shown) return;
    const int c = game_globals.second_part ? 1 : 0;
    const float dt = game_globals.frame_delta_time;
    if (quests.current_piece >= 0 && quests.current_piece < QUEST_PIECE_SLOTS) {
        Cls_Quest_Piece& piece = quests.Pieces(c)[quests.current_piece];
        // Pulse acts on current_piece, which Update_Quest_Pieces sets as soon as a piece hangs on
        // the pointer; while it hangs, that later pass resets its scale to 1.0 each frame.
        if (!quests.panel_closing) Pulse(piece, dt);
        if (piece.pulse_count == PULSES_BEFORE_CLOSING) {
            // Cleared so a later pulse of the same piece counts from zero.
            piece.pulse_count = 0;
            quests.panel_closing = true;
        }
    }
    if (quests.panel_closing) quests.closing_timer += dt;
    // After two seconds of closing, both flags drop and the render pass fades the panel out.
    if (quests.closing_timer >= CLOSING_WAIT) {
        quests.panel_closing = quests.panel_shown = false;
        quests.closing_timer = 0;
    }
}

// Earned pieces of the current collection hang on the pointer and open the panel; a click lets them
// go, and they fly, faster and faster, to their places.
void Cls_Game::Update_Quest_Pieces()
{
    Cls_Quest_Collection& quests = quest_collections;
    const int c = game_globals.second_part ? 1 : 0;
    Cls_Quest_Piece* pieces = quests.Pieces(c);
    // HGE's Input_GetKey gives the key pressed this frame, so a held button counts once.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const float dt = game_globals.frame_delta_time;
    // E.g. 50 fps and speed 5 give a step of 0.5 * 5 = 2.5.
    const float frame_rate_share = float(Current_Motion_Frame().fps) / 100.0f;
    for (int i = 0; i < quests.Piece_Count(c) && i < QUEST_PIECE_SLOTS; ++i) {
        Cls_Quest_Piece& piece = pieces[i];
        // An earned piece not yet released follows the pointer at full size and keeps the panel
        // shown and pointed at it.
        if (piece.obtained && !piece.released) {
            quests.panel_shown = true;
            piece.scale = 1.0f;
            quests.current_piece = i;
            piece.x = mouse_x;
            piece.y = mouse_y;
            if (click) {
                game_globals.input_consumed = true;
                piece.released = true;
                piece.start_x = piece.x;
                piece.start_y = piece.y;
                piece.target_x = piece.home_x;
                piece.target_y = piece.home_y;
                Compute_Axis_Ratios(piece.start_x, piece.target_x, piece.start_y, piece.target_y, piece.ratio_x,
                                    piece.ratio_y);
                // A release exactly at the home gets ratios of 1 in place of the computed ones.
                if (piece.start_x == piece.target_x && piece.start_y == piece.target_y)
                    piece.ratio_x = piece.ratio_y = 1;
            }
        }
        // Only released, unplaced pieces fly; a piece released this frame takes its first step at
        // once.
        if (!piece.obtained || !piece.released || piece.placed) continue;
        if (piece.speed < PIECE_TOP_SPEED) piece.speed += PIECE_ACCELERATION * dt;
        Move_Point_Towards(piece.start_x, piece.target_x, piece.start_y, piece.target_y, piece.ratio_x, piece.ratio_y,
                           frame_rate_share * piece.speed, piece.x, piece.y);
        // Until Arrive_Or_Snap reports arrival within 15 px of the home, the piece flies on next
        // frame.
        if (!Arrive_Or_Snap(piece.start_x, piece.start_y, piece.target_x, piece.target_y, PIECE_ARRIVAL_RANGE, piece.x,
                            piece.y))
            continue;
        // A placed piece counts, plays its collection's sound if any, and becomes the pulsing
        // piece with the panel shown again.
        ++quests.Placed_Count(c);
        if (arrival_sounds[chapter_index][c] != NO_SOUND) Play_Sound_Effect(arrival_sounds[chapter_index][c]);
        piece.placed = true;
        quests.panel_shown = true;
        piece.scale = 1.0f;
        quests.current_piece = i;
    }
}

// Assembled item k (of collection k): it comes up once its collection is complete and the panel has
// closed, flies to the bar, is picked up there, dropped back or used in its location.
void Cls_Game::Update_Assembled_Item(int k)
{
    Cls_Quest_Collection& quests = quest_collections;
    Cls_Assembled_Item& item = quests.items[k];
    // Item 0 can only start while the second-part flag is clear and item 1 only while it is set;
    // once active, an item keeps updating either way.
    const bool current = game_globals.second_part == (k == 1);
    // It starts only once all its pieces are placed and the panel has closed, and never again once
    // used; the first flight runs from the screen middle to the bar slot.
    if (!item.active && !item.used && current && !quests.panel_shown &&
        All_Placed(quests.Pieces(k), quests.Piece_Count(k))) {
        item.active = item.flying = true;
        Compute_Axis_Ratios(item.start_x, item.target_x, item.start_y, item.target_y, item.ratio_x, item.ratio_y);
    }
    if (!item.active) return;
    const Item_Use& use = item_uses[chapter_index][k];
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // Chapter index 4's second item has no picture: it is used where it is, again and again.
    if (!item.sprite) {
        // It acts only in its location, where use_rect is set from the table each frame; each
        // click inside shows the portal and plays its sound.
        if (location_index != use.location) return;
        quests.use_rect = use.rect;
        if (click && quests.use_rect.TestPoint(mouse_x, mouse_y)) {
            chapter_portal.shown = true;
            Play_Sound_Effect(PORTAL_SHOWN_SOUND);
        }
        return;
    }
    item.sprite->SetColor(Faded_In(item.sprite->GetColor(), ITEM_FADE_STEP, ITEM_FADE_TOP));
    if (item.flying) {
        // Arrival is tested before moving, so the arriving frame does not move; on arrival the
        // tooltip is switched on.
        if (Arrive_Or_Snap(item.start_x, item.start_y, item.target_x, item.target_y, ITEM_ARRIVAL_RANGE, item.x,
                           item.y)) {
            item.flying = false;
            Set_Tooltip_Active(use.tooltip, true);
        } else {
            Move_Point_Towards(item.start_x, item.target_x, item.start_y, item.target_y, item.ratio_x, item.ratio_y,
                               float(Current_Motion_Frame().fps) / 100.0f * ITEM_SPEED, item.x, item.y);
        }
    }
    if (!item.flying && item.held) {
        // Start follows the pointer too, so a dropped item flies back from where it was let go.
        item.x = item.start_x = mouse_x;
        item.y = item.start_y = mouse_y;
        const bool in_use_location = location_index == use.location;
        // use_rect is set only in the use location and otherwise keeps its last value, which the
        // location test guards.
        if (in_use_location) quests.use_rect = use.rect;
        if (click && in_use_location && quests.use_rect.TestPoint(mouse_x, mouse_y)) {
            if (k == 0)
                Use_First_Assembled_Item();
            else
                Use_Second_Assembled_Item();
            // Return at once: the use functions clear active and held, and the same click must not
            // also drop the item.
            return;
        }
        // Any other click drops it back towards the bar slot, where it lands and turns its tooltip
        // on again.
        if (click) {
            item.held = false;
            item.flying = true;
            Compute_Axis_Ratios(item.start_x, item.target_x, item.start_y, item.target_y, item.ratio_x, item.ratio_y);
        }
    }
    // This branch comes after the held one, so the click that picks the item up does not drop it
    // in the same call.
    if (!item.flying && !item.held) {
        quests.bar_pick_up.SetRadius(QUEST_ITEM_REST_X, QUEST_ITEM_REST_Y, ITEM_PICK_UP_HALF);
        if (click && quests.bar_pick_up.TestPoint(mouse_x, mouse_y)) {
            item.held = true;
            Set_Tooltip_Active(use.tooltip, false);
        }
    }
}

bool Assembled_Item_Use_Place(int chapter, int item, int& location, hgeRect& rect)
{
    if (chapter < 0 || chapter >= CHAPTER_COUNT || item < 0 || item >= ASSEMBLED_ITEM_COUNT) return false;
    const Item_Use& use = item_uses[chapter][item];
    // Outputs are left untouched on each false return.
    if (use.location == NO_RECORD) return false;
    location = use.location;
    rect = use.rect;
    return true;
}

void Cls_Game::Set_Tooltip_Active(int record, bool active)
{
    // Records out of range, NO_RECORD included, are ignored; the limit is the smaller of
    // tooltip_count and INVENTORY_TOOLTIP_COUNT.
    if (record >= 0 && record < inventory_bar.tooltip_count && record < INVENTORY_TOOLTIP_COUNT)
        inventory_bar.tooltips[record].active = active;
}

// The first item changes the chapter to its second part: the locations' scripts move on, the task
// lines start again and the current location's new stage starts.
void Cls_Game::Use_First_Assembled_Item()
{
    const Second_Part_Change& change = second_part_changes[chapter_index];
    // Setting the flag makes collection 1 current from the next frame on, for update and drawing
    // alike.
    game_globals.second_part = true;
    if (change.sound != NO_SOUND) Play_Sound_Effect(change.sound);
    if (chapter_index == 0) {
        game_globals.scripted_animation = true;
        if (Cls_Overlay* overlay = Overlay(HIDDEN_OVERLAY)) overlay->sprite->SetColor(CLEAR);
    }
    if (chapter_index == 2) {
        game_globals.scripted_animation = true;
        game_globals.scripted_animation_timer = SCRIPTED_FLIGHT_DELAY;
    }
    Cls_Assembled_Item& item = quest_collections.items[0];
    // Item 0 is retired: used keeps it from starting again.
    item.active = item.held = false;
    item.used = true;
    for (int l = 0; l < change.locations_moved && l < location_count; ++l) locations[l].Advance_Stage();
    if (chapter_index == 5) {
        // Chapter index 5 also opens the video when a player exists and marks the click used.
        if (video_player) video_player->Open(SECOND_PART_VIDEO, true);
        game_globals.input_consumed = true;
    }
    // The task lines start again and the current location's new stage starts only after the stages
    // have moved on.
    Reset_Task_Lines();
    Start_Location_Stage();
}

// The second item shows the chapter portal; in the last chapter it ends the game.
void Cls_Game::Use_Second_Assembled_Item()
{
    Cls_Assembled_Item& item = quest_collections.items[1];
    item.active = item.held = false;
    item.used = true;
    if (chapter_index == 7) {
        End_Chapter();
        return;
    }
    chapter_portal.shown = true;
    Play_Sound_Effect(PORTAL_SHOWN_SOUND);
}

void Cls_Game::End_Chapter()
{
    // Fades out the current location and sets both leave and chapter_finished.
    locations[location_index].fading_out = true;
    leave = true;
    chapter_finished = true;
}

void Cls_Game::Render_Quest_Collections()
{
    if (sub_scene_frame.open) return;
    const int c = game_globals.second_part ? 1 : 0;
    // The panel and its placed pieces go first, so loose pieces lie on top.
    Render_Quest_Panel(c);
    const float dt = game_globals.frame_delta_time;
    Cls_Quest_Piece* pieces = quest_collections.Pieces(c);
    for (int i = 0; i < quest_collections.Piece_Count(c) && i < QUEST_PIECE_SLOTS; ++i) {
        Cls_Quest_Piece& piece = pieces[i];
        // Loose pieces are earned and not placed; they fade in on their own, apart from the panel.
        if (!piece.obtained || piece.placed || !piece.sprite) continue;
        piece.sprite->SetColor(Faded_In(piece.sprite->GetColor(), LOOSE_PIECE_FADE_STEP, PANEL_FADE_TOP));
        // Spin grows only once released; a piece on the pointer is drawn unturned at its scale.
        if (piece.released) piece.spin += SPIN_SPEED * dt;
        Draw(piece.sprite.get(), piece.x, piece.y, piece.released ? piece.spin : 0, piece.scale);
    }
    for (int k = 0; k < ASSEMBLED_ITEM_COUNT; ++k) {
        Cls_Assembled_Item& item = quest_collections.items[k];
        if (!item.active || !item.sprite) continue;
        if (item.flying) {
            item.spin += SPIN_SPEED * dt;
            Draw(item.sprite.get(), item.x, item.y, item.spin, 1.0f);
        } else {
            // A resting or held item is drawn unturned at full size.
            item.sprite->Render(item.x, item.y);
        }
        // Only where the item can be used does the hand show over its place.
        if (item.held && location_index == item_uses[chapter_index][k].location &&
            quest_collections.use_rect.TestPoint(mouse_x, mouse_y))
            over_interactive = true;
    }
}

// The panel fades in while it is shown and out after, its placed pieces with it; the pulsing piece is
// drawn once, at its scale.
void Cls_Game::Render_Quest_Panel(int c)
{
    Cls_Quest_Collection& quests = quest_collections;
    hgeSprite* panel = quests.Panel(c);
    if (!panel) return;
    const uint32_t colour = panel->GetColor();
    // E.g. from OPAQUE the fade-out top byte runs 0xFF, 0xFA, ..., 0x0A, 0x05, and at 0x05 the
    // next frame returns here.
    if (!quests.panel_shown && colour <= PANEL_FADE_BOTTOM) return;
    if (quests.panel_shown)
        panel->SetColor(Faded_In(colour, PANEL_FADE_STEP, PANEL_FADE_TOP));
    else
        panel->SetColor(colour > PANEL_FADE_BOTTOM ? colour - PANEL_FADE_STEP : CLEAR);
    // Placed pieces take the panel's colour, so they fade in and out with it.
    const uint32_t panel_colour = panel->GetColor();
    panel->Render(c == 0 ? quests.first_panel_x : quests.second_panel_x,
                  c == 0 ? quests.first_panel_y : quests.second_panel_y);

    Cls_Quest_Piece* pieces = quests.Pieces(c);
    const int count = std::min(quests.Piece_Count(c), QUEST_PIECE_SLOTS);
    // The current piece counts as pulsing while its scale differs from 1.0; it is left out here
    // and drawn last, above the others.
    auto pulsing = [&](int i) { return i == quests.current_piece && pieces[i].scale != 1.0f; };
    for (int i = 0; i < count; ++i) {
        Cls_Quest_Piece& piece = pieces[i];
        if (!piece.placed || pulsing(i) || !piece.sprite) continue;
        piece.sprite->SetColor(panel_colour);
        // Chapter index 1's second panel still gets its colours here but is rendered in the fixed
        // order below, piece 4 first and so under the rest.
        if (!(chapter_index == 1 && c == 1)) piece.sprite->Render(piece.home_x, piece.home_y);
    }
    if (chapter_index == 1 && c == 1)
        for (int i : second_chapter_second_order) {
            Cls_Quest_Piece& piece = pieces[i];
            if (i < count && piece.placed && !pulsing(i) && piece.sprite)
                piece.sprite->Render(piece.home_x, piece.home_y);
        }
    // The pulsing piece is drawn once, at its scale, with the panel colour.
    if (quests.current_piece >= 0 && quests.current_piece < count) {
        Cls_Quest_Piece& piece = pieces[quests.current_piece];
        if (piece.placed && pulsing(quests.current_piece) && piece.sprite) {
            piece.sprite->SetColor(panel_colour);
            Draw(piece.sprite.get(), piece.home_x, piece.home_y, 0, piece.scale);
        }
    }
}
