// The dialogue box of each location: pages that fade in, reveal, turn and close under clicks.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "platform/files.h"

namespace {

// The bubble quad adds its vertex colours and blends by alpha, so the box colour sets how strongly
// the tint shows through.
const int BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
// Full alpha with zero colour channels: the colour of a fully shown box and the font's normal
// colour.
const uint32_t OPAQUE = 0xFF000000;
// One fade step adds or takes 5 from the alpha byte only. Starting at alpha 0xFF, a fade-out needs
// 50 steps to fall to 0x05, which is below FADE_END, and then the box snaps to 0.
const uint32_t FADE_STEP = 0x05000000;
const uint32_t FADE_END = 0x08000001;  // below this a fading-out box is gone
const uint32_t FADE_FULL = 0xF4FFFFFF; // above this a fading-in box is fully shown
// The buffer for the single line read from each dialogue file, so a location's whole dialogue fits
// in 4999 characters.
const int DIALOGUE_LINE_SIZE = 5000;
const int CLOSE_UP_CHAPTER = 3; // the chapter whose loading sets up the close-up that a page opens
// The sub-scene number set when the dialogue close-up opens; any non-zero sub-scene stops the box
// from updating and drawing.
const int DIALOGUE_CLOSE_UP = 26;
// The centre of the completion overlay while the dialogue close-up is open.
const float DIALOGUE_CLOSE_UP_REWARD_X = 412, DIALOGUE_CLOSE_UP_REWARD_Y = 284;
// The point the close-up's zoom starts from; it grows towards the screen centre.
const float DIALOGUE_CLOSE_UP_ZOOM_X = 200, DIALOGUE_CLOSE_UP_ZOOM_Y = 447;
// Half a turn in radians, used to draw the bottom and right edges and corners upside down.
const float HALF_TURN = 3.14159265f;

// The locations whose box is shown from the chapter's start, by chapter; -1 ends a row.
const int shown_at_start[8][3] = {{3, -1}, {-1}, {0, 4, -1}, {0, -1}, {1, 2, -1}, {2, -1}, {0, -1}, {0, 3, -1}};

// Overrides of the bubble position, tail offset and tail mirroring, applied by
// Init_Dialogue_Boxes.
struct Bubble_Setup
{
    int chapter, location; // -1: every location
    float x, y, tail_offset;
    int mirroring; // 1 mirrored, 0 not, -1 unchanged
};

// Rows are scanned in order and each matching row overwrites the last, so a specific row placed
// after a row marked -1 would win.
const Bubble_Setup setup_bubbles[] = {
    {0, 0, 710, 102, 400, 1},   {0, 3, 710, 192, 60, 0},   {2, 0, 753, 132, 300, 1},  {2, 4, 607, 122, 150, 0},
    {3, -1, 463, 132, 250, -1}, {4, 1, 477, 312, 340, -1}, {4, 2, 523, 312, 360, -1}, {5, 4, 514, 83, 390, 1},
    {6, -1, 574, 220, 200, 0},  {7, 0, 574, 303, 195, 0},  {7, 3, 574, 213, 270, 1},
};

// Blocks of a dialogue box: a range of locations (first, last) and the blocks of those locations.
struct Block_Rule
{
    // The location range is inclusive at both ends.
    int chapter, first_location, last_location;
    // A row with six entries has no -1, and the loop over it stops at the end of the array.
    int blocks[6]; // -1 ends the list
};

// Blocks that end the dialogue: once such a block is revealed, a click closes the box instead of
// turning the page.
const Block_Rule final_blocks[] = {
    {0, 0, 0, {1, 3, -1}},    {0, 3, 3, {0, -1}},    {2, 0, 0, {0, 1, -1}}, {2, 4, 4, {0, 1, -1}},
    {3, 0, 4, {1, 2, 5, -1}}, {4, 1, 1, {1, 2, -1}}, {4, 2, 2, {2, -1}},    {5, 2, 2, {1, 2, 3, 5, -1}},
    {5, 4, 4, {0, 3, -1}},    {6, 0, 4, {1, 2, -1}}, {7, 0, 0, {0, 1, -1}}, {7, 3, 3, {0, 1, -1}},
};

// Blocks drawn inside the bubble frame, with all of their lines shown at once.
const Block_Rule framed_blocks[] = {
    {0, 0, 0, {0, 1, 2, 3, -1}},   {0, 3, 3, {0, -1}},       {2, 0, 0, {0, 1, -1}},         {2, 4, 4, {0, 1, -1}},
    {3, 0, 0, {0, 1, 2, 3, 4, 5}}, {4, 1, 2, {0, 1, 2, -1}}, {5, 2, 2, {0, 1, 2, 3, 4, 5}}, {5, 4, 4, {0, 1, 2, 3, -1}},
    {6, 0, 0, {0, 1, 2, -1}},      {7, 0, 0, {0, 1, -1}},    {7, 3, 3, {0, 1, -1}},
};

// The text file of each location; null reads the file of the location before it.
const char* const dialogue_files[8][5] = {
    {"data/txt_dialog.txt"},
    {"data/txt_dialog2.txt", "data/txt_dialog3.txt"},
    {"data/txt_dialog5.txt"},
    {"data/txt_dialog6.txt", "data/txt_dialog7.txt", "data/txt_dialog8.txt"},
    {"data/txt_dialog9.txt", "data/txt_dialog10.txt", "data/txt_dialog11.txt"},
    {"data/txt_dialog12.txt"},
    {"data/txt_dialog13.txt", "data/txt_dialog14.txt", "data/txt_dialog15.txt"},
    {"data/txt_dialog16.txt", "data/txt_dialog17.txt", "data/txt_dialog18.txt"},
};

// Sets the member named by the pointer-to-member flag on each listed block of every rule that
// covers the chapter and location. It only ever sets flags to true, so the blocks must be reset
// first. For example, chapter 3 at location 2 matches {3, 0, 4} and marks blocks 1, 2 and 5.
void Mark_Blocks(const Block_Rule* rules, int rule_count, int chapter, int location, bool Cls_Dialogue_Block::*flag,
                 Cls_Dialogue_Box& box)
{
    for (int r = 0; r < rule_count; ++r) {
        const Block_Rule& rule = rules[r];
        // For example, a rule with first 0 and last 4 covers locations 0 through 4.
        if (rule.chapter != chapter || location < rule.first_location || location > rule.last_location) continue;
        for (int b : rule.blocks) {
            if (b < 0) break;
            box.blocks[b].*flag = true;
        }
    }
}

// The chapter indexes the table directly, so it must lie in 0..7. Chapter 2, for example, shows
// its box from the start at locations 0 and 4.
bool Shown_At_Start(int chapter, int location)
{
    for (int l : shown_at_start[chapter]) {
        if (l < 0) break;
        if (l == location) return true;
    }
    return false;
}

// How many lines a plain block reveals: up to the first line (after the first) that holds at
// most one character.
int Reveal_Count(const Cls_Dialogue_Block& block)
{
    // A first line of exactly one character reveals only itself.
    if (std::strlen(block.narrow_lines[0]) == 1) return 1;
    // From the second line on, the first line with at most one character is counted and revealing
    // stops there. Lines "Hi", "there", "" give 3.
    for (int i = 1; i < DIALOGUE_LINE_COUNT; ++i)
        if (std::strlen(block.narrow_lines[i]) <= 1) return i + 1;
    // With no short line, every line is revealed.
    return DIALOGUE_LINE_COUNT;
}

} // namespace

// Only the corner sprite takes the colour; a box without a corner sprite ignores the call.
void Cls_Dialogue_Box::Set_Colour(uint32_t colour)
{
    if (corner_sprite) corner_sprite->SetColor(colour);
}

// The page stops at the last block, so extra calls stay there.
void Cls_Dialogue_Box::Next_Block()
{
    if (current_block < DIALOGUE_BLOCK_COUNT - 1) ++current_block;
}

// Ends at once the fade-out of a hidden box that can still be seen, turning the page just as the
// end of that fade does in Update_Dialogue_Box. A shown box, or one already at 0, is left as it
// is.
void Cls_Dialogue_Box::Finish_Fading_Away()
{
    if (shown || Colour() == 0) return;
    Set_Colour(0);
    Next_Block();
}

// Splits the line into segments of the form <tN> or <tNN>, each followed by its text up to the
// next '<'. The text is stored in the numbered block, one wrapped line at a time, and each line's
// width is measured. Tags of any other form are skipped, along with their text. For example,
// "<t0>Hello" fills block 0 with one line, "Hello", so its line_count becomes 1.
void Read_Dialogue_Line(Cls_Dialogue_Box& box, const char* line, const hgeFont* font)
{
    const char* p = std::strchr(line, '<');
    while (p) {
        const char* close = std::strchr(p + 1, '>');
        // An unclosed tag ends the parse; the blocks already filled are kept.
        if (!close) return;
        const char* tag = p + 1;
        size_t length = close - tag;
        int block = -1, limit = 0;
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (tag[0] == 't' && length == 2 && digit(tag[1])) {
            block = tag[1] - '0';
            // One-digit blocks wrap after 25 characters, and two-digit blocks after 20.
            limit = 25;
        } else if (tag[0] == 't' && length == 3 && digit(tag[1]) && digit(tag[2])) {
            block = 10 * (tag[1] - '0') + (tag[2] - '0');
            limit = 20;
        }
        const char* text = close + 1;
        const char* end = std::strchr(text, '<');
        if (!end) end = text + std::strlen(text);
        // Text for a block number out of range, or an empty text, is dropped, but parsing still
        // moves on to the next tag.
        if (block >= 0 && block < DIALOGUE_BLOCK_COUNT && text < end) {
            Cls_Dialogue_Block& b = box.blocks[block];
            int l = 0, pos = 0;
            for (const char* c = text; c < end; ++c) {
                // Characters beyond the line buffer or beyond the last line are dropped, but pos
                // keeps counting, so the wrap still follows the full text.
                if (l < DIALOGUE_LINE_COUNT && pos < NAME_SIZE - 1) b.narrow_lines[l][pos] = *c;
                ++pos;
                // The end of the segment counts as a '<', so the last line is always closed.
                char next = c + 1 < end ? c[1] : '<';
                // Only the first five lines wrap. A line breaks at the first space after the
                // limit, and that space starts the next line. With limit 25, the line breaks after
                // its 26th character if a space follows.
                if ((pos > limit && l < 5 && next == ' ') || next == '<') {
                    if (l < DIALOGUE_LINE_COUNT) {
                        b.line_widths[l] = font ? font->GetStringWidth(b.narrow_lines[l]) : 0;
                        ++l;
                        b.line_count = l;
                    }
                    // pos is reset even past the last line, so any further text only counts
                    // towards later breaks.
                    pos = 0;
                }
            }
        }
        // Continues at the next tag, or stops at the end of the string.
        p = *end == '<' ? end : nullptr;
    }
}

// Builds every location's box from chapter_index and the tables above. It resets all blocks, so
// Load_Dialogue_Texts must run after it, or the texts are lost. The bubble position for chapter 5
// at location 2 depends on the stage at the time of this call.
void Cls_Game::Init_Dialogue_Boxes()
{
    if (main_font) {
        main_font->SetColor(OPAQUE);
        main_font->SetScale(0.5f);
    }
    HTEXTURE dialog = textures[TEXTURE_DIALOG], interface = textures[TEXTURE_INTERFACE];
    for (int l = 0; l < location_count; ++l) {
        Cls_Dialogue_Box& box = locations[l].dialogue_box;
        box.block_count = DIALOGUE_BLOCK_COUNT;
        // The normal and hover halves of the continue button sit side by side in the texture, each
        // 200 by 35 pixels, with the hot spot at their centre.
        box.continue_sprite = Make_Sprite(dialog, 0, 171, 200, 35, 100, 17, 0);
        box.continue_hover_sprite = Make_Sprite(dialog, 200, 171, 200, 35, 100, 17, 0);
        box.corner_sprite = Make_Sprite(interface, 184, 280, 14, 14, 7, 7, 0);
        box.tail_sprite = Make_Sprite(interface, 198, 277, 40, 36, 20, 17, 0);
        box.horizontal_edge_sprite = Make_Sprite(interface, 197, 280, 1, 14, 0, 7, 0);
        box.vertical_edge_sprite = Make_Sprite(interface, 184, 293, 14, 1, 7, 0, 0);
        // The quad is reset so that no texture or colours from a previous chapter carry over.
        box.bubble_quad = hgeQuad();
        box.bubble_quad.blend = BLEND;
        for (hgeVertex& v : box.bubble_quad.v) v.z = 0.5f;

        box.shown = Shown_At_Start(chapter_index, l);
        box.fully_shown = false;
        box.plain_x = 492;
        box.plain_y = 202;
        box.bubble_x = 563;
        // Chapters 5 and 6 put the default bubble lower, at y 322.
        box.bubble_y = chapter_index == 5 || chapter_index == 6 ? 322 : 202;
        for (const Bubble_Setup& setup : setup_bubbles) {
            if (setup.chapter != chapter_index || (setup.location != -1 && setup.location != l)) continue;
            box.bubble_x = setup.x;
            box.bubble_y = setup.y;
            box.tail_offset = setup.tail_offset;
            // A mirroring of -1 leaves the tail's flip as it is.
            if (setup.mirroring >= 0) box.tail_sprite->SetFlip(setup.mirroring == 1, false, false);
        }
        // Here the bubble moves once the location is past stage 3, and the tail is always
        // unmirrored.
        if (chapter_index == 5 && l == 2) {
            bool later = locations[l].stage_index > 3;
            box.bubble_x = later ? 589 : 574;
            box.bubble_y = later ? 73 : 253;
            box.tail_offset = later ? 80 : 150;
            box.tail_sprite->SetFlip(false, false, false);
        }

        // Mark_Blocks only sets flags, so without this reset the flags of the previous chapter
        // would remain.
        for (Cls_Dialogue_Block& block : box.blocks) block = Cls_Dialogue_Block();
        // Only block 0 of chapter 1, location 1 opens a close-up.
        box.blocks[0].close_up = chapter_index == 1 && l == 1;
        Mark_Blocks(final_blocks, sizeof final_blocks / sizeof *final_blocks, chapter_index, l,
                    &Cls_Dialogue_Block::ends_dialogue, box);
        Mark_Blocks(framed_blocks, sizeof framed_blocks / sizeof *framed_blocks, chapter_index, l,
                    &Cls_Dialogue_Block::framed, box);
        box.current_block = 0;
        box.closing = false;
    }
}

// Reads only the first line of each location's file, because fgets stops at the newline. A null
// entry keeps the previous name, so in chapter 2 every location reads txt_dialog5.txt.
void Cls_Game::Load_Dialogue_Texts()
{
    const char* file_name = nullptr;
    for (int l = 0; l < location_count; ++l) {
        if (dialogue_files[chapter_index][l]) file_name = dialogue_files[chapter_index][l];
        FILE* file = Open_Data_File(file_name, "rb");
        // A missing file leaves that box's blocks empty.
        if (!file) continue;
        char line[DIALOGUE_LINE_SIZE] = {};
        if (std::fgets(line, DIALOGUE_LINE_SIZE, file)) {
            size_t length = std::strlen(line);
            // A CRLF ending becomes a single '\n', so the text ends the same way as it does from
            // an LF file.
            if (length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n') {
                line[length - 2] = '\n';
                line[length - 1] = '\0';
            }
            Read_Dialogue_Line(locations[l].dialogue_box, line, main_font.get());
        }
        std::fclose(file);
    }
}

bool Cls_Game::Dialogue_Close_Up_Available() const
{
    return chapter_index == CLOSE_UP_CHAPTER;
}

// The close-up opens solved and zooms in from beside the box; its zoom and fade speeds, the celebration
// timer and the firework keep what they were.
void Cls_Game::Open_Dialogue_Close_Up()
{
    // Only the chapter that sets the close-up up may open it.
    if (!Dialogue_Close_Up_Available()) return;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The frame opens already solved and starts zooming at once.
    frame.open = true;
    frame.solved = true;
    frame.zooming = true;
    // A non-zero sub-scene makes Update_Dialogue_Box and Render_Dialogue_Box return early.
    sub_scene = DIALOGUE_CLOSE_UP;
    completion_overlay.centre_x = DIALOGUE_CLOSE_UP_REWARD_X;
    completion_overlay.centre_y = DIALOGUE_CLOSE_UP_REWARD_Y;
    frame.zoom_start_x = frame.zoom_x = DIALOGUE_CLOSE_UP_ZOOM_X;
    frame.zoom_start_y = frame.zoom_y = DIALOGUE_CLOSE_UP_ZOOM_Y;
    frame.result_fade = 0;
    // The zoom heads for the centre of a 1024 by 768 screen, (512, 384).
    frame.zoom_target_x = 1024 / 2;
    frame.zoom_target_y = 768 / 2;
    Compute_Axis_Ratios(frame.zoom_start_x, frame.zoom_target_x, frame.zoom_start_y, frame.zoom_target_y,
                        frame.zoom_ratio_x, frame.zoom_ratio_y);
}

// Hides the box, moves the location on a stage and marks the dialogue as closed. Chapter 0 and two
// special locations also sweep the task line, and the new stage starts last, so that it sees every
// stage advance.
void Cls_Game::Close_Dialogue_Box()
{
    Cls_Location& location = locations[location_index];
    location.dialogue_box.shown = false;
    location.Advance_Stage();
    game_globals.dialogue_closed = true;
    // The task line is swept in chapter 0 and in the two cases below.
    bool sweep = chapter_index == 0;
    // In chapter index 0 the chapter line moves to its second text from a location's third stage on.
    const bool advance = chapter_index == 0 && location.stage_index > 1;
    // In chapter 5, closing the box at location 2 before the second part moves the other locations
    // on as well, as far as location_count allows.
    if (chapter_index == 5 && location_index == 2 && !game_globals.second_part) {
        for (int l : {0, 1, 3, 4})
            if (l < location_count) locations[l].Advance_Stage();
        sweep = true;
    }
    if (chapter_index == 7 && location_index == 3) {
        for (int l : {0, 1, 2}) locations[l].Advance_Stage();
        sweep = true;
    }
    if (sweep) Sweep_Task_Line(0, advance);
    // Runs after every Advance_Stage so that it starts the stage the close led to.
    Start_Location_Stage();
}

// Runs every frame. First it fades out a hidden box or one that is closing, turning the page when
// the fade ends. Then, for a shown box, it handles one click, fades the box in and reveals the
// lines of the current block. Nothing happens without a corner sprite or while a sub-scene is
// open.
void Cls_Game::Update_Dialogue_Box()
{
    Cls_Location& location = locations[location_index];
    Cls_Dialogue_Box& box = location.dialogue_box;
    if (!box.corner_sprite || sub_scene != 0) return;
    // A hidden box that can still be seen loses one fade step a frame. The continue button's click
    // area moves to y 463–497 meanwhile.
    if (!box.shown && box.Colour() != 0) {
        if (box.Colour() < FADE_END) {
            box.Set_Colour(0);
            box.Next_Block();
        } else {
            box.Set_Colour(box.Colour() - FADE_STEP);
        }
        box.continue_sprite->SetColor(OPAQUE);
        box.continue_hover_sprite->SetColor(OPAQUE);
        box.continue_rect.Set(412, 463, 612, 497);
    }
    // The closing fade turns the page when it ends, then restores the font colour that
    // Render_Dialogue_Box had tied to the box colour.
    if (box.closing && box.Colour() != 0) {
        if (box.Colour() < FADE_END) {
            box.Set_Colour(0);
            box.Next_Block();
            box.closing = false;
            if (main_font) main_font->SetColor(OPAQUE);
        } else {
            box.Set_Colour(box.Colour() - FADE_STEP);
        }
    }
    // A hidden box, or one still closing, takes no click and does not fade in.
    if (!box.shown || box.closing) return;

    // Every step below looks at the same click. While a piece of the second collection comes in, some
    // chapters hold the box as it is.
    bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const bool arriving = Collection_Arriving();
    const bool held = arriving && (chapter_index == 1 || chapter_index == 4 || chapter_index == 5);
    // Chapter 6 holds only the fade while a piece arrives; clicks still work.
    const bool fade_held = held || (arriving && chapter_index == 6);
    // The continue button skips ahead to the first page that ends the dialogue, or to the last
    // page, and reveals it. The same click then closes the box through the check below.
    if (click && box.continue_rect.TestPoint(mouse_x, mouse_y)) {
        if (chapter_index == 1 && location_index == 1 && box.current_block == 0) Open_Dialogue_Close_Up();
        while (!box.Current_Block().ends_dialogue && box.current_block < DIALOGUE_BLOCK_COUNT - 1) box.Next_Block();
        box.Current_Block().revealed = true;
    }
    // A revealed ending page closes the box.
    if (click && box.Current_Block().revealed && box.Current_Block().ends_dialogue) Close_Dialogue_Box();
    // A revealed page that does not end the dialogue starts the closing fade, which turns the page
    // when it ends.
    if (click && box.Current_Block().revealed && !box.Current_Block().ends_dialogue && !held) {
        box.closing = true;
        if (box.Current_Block().close_up) Open_Dialogue_Close_Up();
    }
    // A close-up opened by this click leaves the page as it is.
    if (click && sub_scene == 0 && !held) {
        box.fully_shown = true;
        box.Set_Colour(OPAQUE);
        box.Current_Block().revealed = true;
        box.Current_Block().revealed_lines = box.Current_Block().line_count;
    }
    // The box gains one fade step a frame. The click area, x 412–612 and y 641–675, matches the
    // button that Render_Dialogue_Box draws at (512, 658) with its hot spot at (100, 17).
    if (!fade_held) {
        box.continue_sprite->SetColor(OPAQUE);
        box.continue_hover_sprite->SetColor(OPAQUE);
        box.continue_rect.Set(412, 641, 612, 675);
        // From 0, 49 steps reach alpha 0xF5, which is above FADE_FULL, so the next frame snaps the
        // box to opaque and marks it fully shown.
        if (box.Colour() > FADE_FULL) {
            box.Set_Colour(OPAQUE);
            box.fully_shown = true;
        } else {
            box.Set_Colour(box.Colour() + FADE_STEP);
        }
    }
    Cls_Dialogue_Block& current = box.Current_Block();
    // Once the box is fully shown, a plain page reveals up to Reveal_Count lines without a click.
    // Framed pages draw every line whatever this count is.
    if (box.fully_shown && !current.revealed && !held) {
        current.revealed_lines = Reveal_Count(current);
        current.revealed = true;
    }
}

// A framed page is drawn as a tinted bubble with edges, corners and a tail, with every line
// centred on bubble_x. A plain page draws only its revealed lines, each centred on plain_x by its
// measured width. The continue button is drawn in both cases.
void Cls_Game::Render_Dialogue_Box()
{
    Cls_Dialogue_Box& box = locations[location_index].dialogue_box;
    if (!box.shown || !box.corner_sprite || sub_scene != 0) return;
    Cls_Dialogue_Block& block = box.Current_Block();
    uint32_t colour = box.Colour();
    int n = block.line_count;
    float scale = main_font ? main_font->GetScale() : 0.5f;
    uint32_t text_colour = main_font ? main_font->GetColor() : OPAQUE;
    if (block.framed) {
        // The bubble gets 20 pixels per line plus 30 and is a fixed 508 wide. Three lines give a
        // height of 90, so the top sits at bubble_y - 45.
        float h = 20.0f * n + 30;
        float left = box.bubble_x - 254, right = box.bubble_x + 254;
        float top = box.bubble_y - h / 2, bottom = box.bubble_y + h / 2;
        hgeQuad& quad = box.bubble_quad;
        quad.v[0].x = left, quad.v[0].y = top;
        quad.v[1].x = right, quad.v[1].y = top;
        quad.v[2].x = right, quad.v[2].y = bottom;
        quad.v[3].x = left, quad.v[3].y = bottom;
        // The box colour carries only alpha, so adding fixed colour channels gives the tint at the
        // current alpha, capped at alpha 0xDF. For example, 0x80000000 gives an upper colour of
        // 0x80DBD9BC.
        uint32_t upper = colour < 0xDFDBD9BD ? colour + 0x00DBD9BC : 0xDFDBD9BC;
        uint32_t lower = colour < 0xDFE1D89B ? colour + 0x00E1D89A : 0xDFE1D89A;
        quad.v[0].col = quad.v[1].col = upper;
        quad.v[2].col = quad.v[3].col = lower;
        hge->Gfx_RenderQuad(&quad);
        box.horizontal_edge_sprite->SetColor(colour);
        box.vertical_edge_sprite->SetColor(colour);
        // The 1-pixel edge sprite is drawn 496 times along the top, and drawn upside down along
        // the bottom.
        for (int i = 0; i <= 495; ++i) {
            box.horizontal_edge_sprite->Render(left + 6 + i, top);
            box.horizontal_edge_sprite->RenderEx(left + 6 + i, bottom, HALF_TURN);
        }
        // The side edges skip 6 pixels at each end, where the corners go.
        for (int m = 0; m < h - 12; ++m) {
            box.vertical_edge_sprite->Render(left, top + 6 + m);
            box.vertical_edge_sprite->RenderEx(right, top + 6 + m, HALF_TURN);
        }
        box.corner_sprite->Render(left, top);
        box.corner_sprite->RenderEx(right, bottom, HALF_TURN);
        // One corner sprite serves all four corners: it is flipped for the top right and the
        // rotated bottom left, then unflipped so the next frame starts the same way.
        box.corner_sprite->SetFlip(true, false, false);
        box.corner_sprite->Render(right, top);
        box.corner_sprite->RenderEx(left, bottom, HALF_TURN);
        box.corner_sprite->SetFlip(false, false, false);
        box.tail_sprite->SetColor(colour);
        // The tail hangs 13 pixels below the bottom edge, tail_offset to the right of the left
        // side.
        box.tail_sprite->Render(left + box.tail_offset, bottom + 13);
    }
    // While the box closes, the text fades along with it.
    if (box.closing && main_font) {
        main_font->SetColor(colour);
        text_colour = colour;
    }
    hgeSprite& button =
        box.continue_rect.TestPoint(mouse_x, mouse_y) ? *box.continue_hover_sprite : *box.continue_sprite;
    button.Render(512, 658);
    if (block.framed) {
        // The lines are centred on bubble_y, 20 pixels apart. With n = 3 they sit at bubble_y -
        // 34, - 14 and + 6.
        for (int i = 0; i < n && i < DIALOGUE_LINE_COUNT; ++i)
            Render_Text(box.bubble_x, box.bubble_y - 10.0f * n + 20.0f * i - 4, block.wide_lines[i], scale - 0.1f, 1,
                        text_colour);
    } else {
        // Only the revealed lines are drawn. The scale 0.1 below the font's draws them at 0.4
        // after Init_Dialogue_Boxes.
        for (int i = 0; i < block.revealed_lines && i < n && i < DIALOGUE_LINE_COUNT; ++i)
            Render_Text(box.plain_x - block.line_widths[i] / 2, box.plain_y - 10.0f * n + 20.0f * i - 4,
                        block.wide_lines[i], scale - 0.1f, 0, text_colour);
    }
}
