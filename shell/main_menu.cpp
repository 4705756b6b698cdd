/*
 * Runs the main menu. Each frame, Update_Main_Menu scrolls the sky, reads one key and hands it to
 * the main areas and to whichever dialogs are open. Render_Main_Menu then draws the scenery, area
 * highlights, open dialogs and the cursor in that order. All state is in the shared Shell_State:
 * one flag per dialog (the profile dialog showing one of list, delete confirmation or name entry),
 * the profile slots, and hit rectangles that the update steps set and the draw steps test for
 * hover. Build_Menu_Records must run once beforehand, to place the buttons and give them labels
 * and sprites.
 */
#include "shell/main_menu.h"

#include <algorithm>

#include "platform/window.h"
#include "shell/entry.h"
#include "shell/glyph_font.h"
#include "shell/letter_code.h"
#include "shell/profiles.h"
#include "shell/shell_state.h"
#include "shell/text_tables.h"

namespace {

const float SCREEN_CENTRE_X = 512;
const float SCREEN_CENTRE_Y = 384;
const int LONGEST_NAME = 11;

// Text colours.
const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t BLACK = 0xFF000000;
const uint32_t DIALOG_TEXT = 0xFF5D513E;
const uint32_t WARNING_TEXT = 0xFFDD513E;
const uint32_t MENU_LABEL = 0xFFD6D7B9;
const uint32_t PROFILE_LABEL_HOVER = 0xFF0E1B12;
const uint32_t PROFILE_NAME = 0xFF404040;
const uint32_t ROW_HIGHLIGHT = 0x5FFFFFFF;

// Main-menu areas, in E_Menu_Area order.
const hgeRect area_rects[MENU_AREA_COUNT] = {
    {640, 696, 810, 742}, // Play
    {867, 710, 982, 742}, // Options
    {476, 710, 594, 742}, // Exit
    {168, 736, 258, 768}, // profile button
    {850, 500, 970, 640}, // information button
};

struct Menu_Label
{
    int area;
    int text;
    float x, y, scale;
};

// Each label is coloured by its area's hover state; the profile button has two labels, 50 pixels
// apart.
const Menu_Label menu_labels[] = {
    {AREA_PLAY, 33, 728, 702, 0.7f},     {AREA_OPTIONS, 34, 925, 717, 0.4f},  {AREA_EXIT, 35, 535, 717, 0.4f},
    {AREA_PROFILE, 36, 212, 742, 0.35f}, {AREA_PROFILE, 37, 212, 692, 0.35f},
};

struct Button_Layout
{
    float x, y;
    int label;
};

// In E_Profile_Button order.
const Button_Layout profile_button_layouts[PROFILE_BUTTON_COUNT] = {
    {352, 504, 22}, {512, 504, 23}, {672, 504, 24}, {392, 504, 22}, {632, 504, 25}, {392, 504, 26}, {632, 504, 27},
};
const Button_Layout exit_button_layouts[EXIT_BUTTON_COUNT] = {{392, 504, 26}, {632, 504, 27}};
// The options and information buttons share a layout; each dialog opens only while no dialog is
// open, so the two never show together.
const Button_Layout options_button_layout = {512, 504, 28};
const Button_Layout information_button_layout = {512, 504, 28};
// Buttons take clicks in a 144 x 42 box around their centre: one at (512, 504) takes them from x
// 440 to 584 and y 483 to 525.
const float BUTTON_HALF_WIDTH = 72;
const float BUTTON_HALF_HEIGHT = 21;

// Options dialog.
const float VOLUME_ROW_X = 466;
const float MUSIC_ROW_Y = 340;
const float EFFECTS_ROW_Y = 410;
const float VOLUME_STEP_WIDTH = 22;
const float VOLUME_STEP_HALF_HEIGHT = 21;
const float FULLSCREEN_BOX_X = 336;
const float SYSTEM_CURSOR_BOX_X = 536;
const float CHECK_BOX_Y = 456;
const float CHECK_BOX_HALF_SIZE = 15;

// Profile list rows.
const float ROW_TOP = 284;
const float ROW_HEIGHT = 20;
const float ROW_X1 = 442, ROW_X2 = 582;
// The highlight band is wider than the clickable row: rows take clicks from x 442 to 582, and the
// band spans 372 to 652.
const float HIGHLIGHT_X1 = 372, HIGHLIGHT_X2 = 652;

// Information panel: rows of right-aligned texts ending at x 502 and left-aligned ones from x 522.
struct Information_Row
{
    float y;
    int right_text; // -1: none
    int left_text;
};

const Information_Row information_rows[] = {
    {260, 1, 2},  {280, -1, 3},  {305, 4, 5},   {330, 6, 7},   {350, -1, 8},
    {370, -1, 9}, {390, 10, 11}, {415, 12, 13}, {435, -1, 38}, {460, 14, 15},
};

// Seconds the caret stays shown, and then hidden.
const float CARET_BLINK = 0.5f;

bool Any_Dialog_Open(const Shell_State& shell)
{
    return shell.profile_dialog || shell.exit_dialog || shell.options_dialog || shell.information_panel;
}

bool Clicked(const Shell_State& shell, const hgeRect& rect, int key)
{
    // Only the left button counts; key is the one key Input_GetKey returned this frame.
    return key == HGEK_LBUTTON && rect.TestPoint(shell.mouse_x, shell.mouse_y);
}

// Sets the button's hit rectangle and tells whether this frame's click is on it.
bool Button_Clicked(const Shell_State& shell, Cls_Menu_Button& button, int key)
{
    // The rectangle is set here, during update, and Draw_Button tests it for hover, so a button's
    // hover needs its dialog to have been updated first.
    button.rect.Set(button.x - BUTTON_HALF_WIDTH, button.y - BUTTON_HALF_HEIGHT, button.x + BUTTON_HALF_WIDTH,
                    button.y + BUTTON_HALF_HEIGHT);
    return Clicked(shell, button.rect, key);
}

void Set_Button(Cls_Menu_Button& button, const Button_Layout& layout, const Shell_State& shell)
{
    button.x = layout.x;
    button.y = layout.y;
    // The label points into menu_texts and the sprites are borrowed from the shell's unique_ptr
    // members, so those must outlive the button.
    button.label = menu_texts[layout.label];
    button.normal = shell.button_normal.get();
    button.hover = shell.button_hover.get();
}

int Highest_List_Order(const Shell_State& shell)
{
    int highest = -1;
    for (const Cls_Profile_Slot& slot : shell.profile_slots) highest = std::max(highest, slot.list_order);
    return highest;
}

bool List_Is_Full(const Shell_State& shell)
{
    // Full means some slot sits at the last list order, PROFILE_COUNT - 1; Highest_List_Order
    // gives -1 when no slot is listed.
    return Highest_List_Order(shell) == PROFILE_COUNT - 1;
}

bool Is_Ascii_Letter_Or_Digit(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Is_Name_Letter(unsigned char c)
{
    // Bytes from 192 up are the letter code's accented letters.
    return Is_Ascii_Letter_Or_Digit(c) || c >= 192;
}

// Frame steps.

void Update_Main_Areas(Shell_State& shell, int key)
{
    // The areas are copied afresh from the fixed table every frame, before any test.
    for (int area = 0; area < MENU_AREA_COUNT; ++area) shell.menu_areas[area] = area_rects[area];

    // Play, Exit, Options and Information also need menu_enabled; the profile button below does
    // not, and it opens over the information panel too.
    if (!Any_Dialog_Open(shell) && shell.menu_enabled) {
        if (Clicked(shell, shell.menu_areas[AREA_PLAY], key)) {
            shell.play_request = true;
            Save_Settings(shell);
        }
        if (Clicked(shell, shell.menu_areas[AREA_EXIT], key)) shell.exit_dialog = true;
        if (Clicked(shell, shell.menu_areas[AREA_OPTIONS], key)) shell.options_dialog = true;
        if (Clicked(shell, shell.menu_areas[AREA_INFORMATION], key)) shell.information_panel = true;
    }
    if (!shell.profile_dialog && !shell.exit_dialog && !shell.options_dialog &&
        Clicked(shell, shell.menu_areas[AREA_PROFILE], key)) {
        shell.profile_dialog = true;
        shell.profile_list = true;
        // The list opens on the current profile, so closing it at once stays on that profile.
        shell.selected_profile = shell.current_profile;
    }
}

void Update_Options_Dialog(Shell_State& shell, int key)
{
    if (Button_Clicked(shell, shell.options_button, key)) shell.options_dialog = false;

    shell.fullscreen_box.SetRadius(FULLSCREEN_BOX_X, CHECK_BOX_Y, CHECK_BOX_HALF_SIZE);
    if (Clicked(shell, shell.fullscreen_box, key)) {
        if (shell.fullscreen) {
            // HGE_WINDOWED true leaves full screen; the window is then re-centred for the 1024 x
            // 768 picture.
            shell.engine->System_SetState(HGE_WINDOWED, true);
            shell.fullscreen = false;
            Centre_Window(shell.engine);
        } else {
            shell.engine->System_SetState(HGE_WINDOWED, false);
            shell.fullscreen = true;
        }
    }

    shell.cursor_box.SetRadius(SYSTEM_CURSOR_BOX_X, CHECK_BOX_Y, CHECK_BOX_HALF_SIZE);
    if (Clicked(shell, shell.cursor_box, key)) {
        // HGE_HIDEMOUSE takes the old flag: turning the system cursor off hides it, and
        // Render_Main_Menu then draws the menu cursor instead.
        shell.engine->System_SetState(HGE_HIDEMOUSE, shell.system_cursor);
        shell.system_cursor = !shell.system_cursor;
    }

    for (int i = 0; i < VOLUME_STEP_RECTS; ++i) {
        // Rectangle i spans x 466 + 22(i - 1) to 466 + 22i: rectangle 0 lies left of the row and
        // sets 0, rectangle 2 (488 to 510) sets 20, and no click sets more than 100.
        const float x1 = VOLUME_ROW_X + VOLUME_STEP_WIDTH * (i - 1);
        const float x2 = VOLUME_ROW_X + VOLUME_STEP_WIDTH * i;
        shell.music_step_rects[i].Set(x1, MUSIC_ROW_Y - VOLUME_STEP_HALF_HEIGHT, x2,
                                      MUSIC_ROW_Y + VOLUME_STEP_HALF_HEIGHT);
        shell.effects_step_rects[i].Set(x1, EFFECTS_ROW_Y - VOLUME_STEP_HALF_HEIGHT, x2,
                                        EFFECTS_ROW_Y + VOLUME_STEP_HALF_HEIGHT);
    }
    for (int i = 0; i < VOLUME_STEP_RECTS; ++i) {
        if (Clicked(shell, shell.music_step_rects[i], key)) {
            shell.music_volume = std::min(10 * i, 100);
            // Music changes at once on the menu's channel; the effects volume is only stored.
            shell.engine->Channel_SetVolume(shell.menu_music_channel, shell.music_volume);
        }
        if (Clicked(shell, shell.effects_step_rects[i], key)) shell.effects_volume = std::min(10 * i, 100);
    }
}

void Update_Exit_Dialog(Shell_State& shell, int key)
{
    if (Button_Clicked(shell, shell.exit_buttons[EXIT_LEAVE], key)) {
        // Play does not go on: a save that fails here is told once, with the close's own saves.
        Begin_Exit_Saves();
        Save_Settings(shell);
        Platform_Close_Window(shell.engine->System_GetState(HGE_HWND));
    }
    if (Button_Clicked(shell, shell.exit_buttons[EXIT_STAY], key)) shell.exit_dialog = false;
}

void Show_Profile_List(Shell_State& shell)
{
    shell.profile_list = true;
    shell.name_entry = false;
    shell.delete_confirmation = false;
}

void Update_Profile_List(Shell_State& shell, int key)
{
    Cls_Menu_Button* buttons = shell.profile_buttons;
    if (Button_Clicked(shell, buttons[PROFILE_NEW], key)) {
        // With no free slot the click does nothing; Draw_Profile_List shows the full-list warning.
        if (!List_Is_Full(shell)) {
            shell.profile_list = false;
            shell.name_entry = true;
            // Name entry goes into the lowest slot that is not listed.
            for (int slot = 0; slot < PROFILE_COUNT; ++slot)
                if (shell.profile_slots[slot].list_order == -1) {
                    shell.name_slot = slot;
                    break;
                }
        }
    }
    if (Button_Clicked(shell, buttons[PROFILE_CLOSE], key)) {
        shell.profile_list = false;
        shell.profile_dialog = false;
        // The outgoing profile's settings are saved before the switch; then the selected profile's
        // settings are loaded and its music volume applied.
        Save_Settings(shell);
        shell.current_profile = shell.selected_profile;
        Load_Settings(shell, false);
        shell.engine->Channel_SetVolume(shell.menu_music_channel, shell.music_volume);
    }
    // Delete is refused when the highest list order is 0, as with a single listed row.
    if (Button_Clicked(shell, buttons[PROFILE_DELETE], key) && Highest_List_Order(shell) != 0) {
        shell.profile_list = false;
        shell.delete_confirmation = true;
    }
    for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
        Cls_Profile_Slot& profile = shell.profile_slots[slot];
        if (profile.list_order < 0) continue;
        // A row of order 2, for example, spans y 324 to 344.
        const float top = ROW_TOP + ROW_HEIGHT * profile.list_order;
        profile.row.Set(ROW_X1, top, ROW_X2, top + ROW_HEIGHT);
        if (Clicked(shell, profile.row, key)) shell.selected_profile = slot;
    }
}

void Update_Delete_Confirmation(Shell_State& shell, int key)
{
    if (Button_Clicked(shell, shell.profile_buttons[PROFILE_CONFIRM_DELETE], key)) {
        Show_Profile_List(shell);
        // selected_profile is left as it is; Delete_Profile gets it as the slot to remove.
        Delete_Profile(shell, shell.selected_profile);
    }
    if (Button_Clicked(shell, shell.profile_buttons[PROFILE_KEEP], key)) Show_Profile_List(shell);
}

// A typed letter joins the name when it is an ASCII letter or digit, or an accented letter that
// the 8-bit letter code stores; the 8-bit name takes its code.
void Type_Name_Letter(Shell_State& shell, Cls_Profile_Slot& slot)
{
    // Input_GetChar gives the 8-bit character for the ASCII test, and Input_GetCharW gives the
    // UTF-16 one stored in wide_name.
    const int c = shell.engine->Input_GetChar();
    const char16_t w = shell.engine->Input_GetCharW();
    unsigned char code = 0;
    const bool coded = Letter_Code_Of(w, &code);
    // Other characters, and any letter once 11 are typed, are ignored; backspace reaches here too
    // and adds nothing.
    if (!(Is_Ascii_Letter_Or_Digit(c) || coded) || shell.name_length >= LONGEST_NAME) return;
    // Both strings are cut back to name_length first, so they hold only the typed letters and keep
    // the same length.
    slot.wide_name.resize(shell.name_length);
    slot.wide_name.push_back(w);
    slot.name.resize(shell.name_length);
    slot.name.push_back(static_cast<char>(coded ? code : c));
    ++shell.name_length;
}

void Erase_Name_Letter(Shell_State& shell, Cls_Profile_Slot& slot)
{
    // Only called with name_length above 0; both strings shrink with it.
    --shell.name_length;
    slot.wide_name.resize(shell.name_length);
    slot.name.resize(shell.name_length);
}

bool Name_Is_Valid(const Shell_State& shell, const Cls_Profile_Slot& slot)
{
    // True when any typed byte is an ASCII letter or digit or a code from 192 up; an empty name is
    // never valid.
    for (int i = 0; i < shell.name_length && i < static_cast<int>(slot.name.size()); ++i)
        if (Is_Name_Letter(static_cast<unsigned char>(slot.name[i]))) return true;
    return false;
}

// False when another slot holds the same name; a typed name that does marks the name as taken.
bool Name_Is_Unique(Shell_State& shell)
{
    const std::string& name = shell.profile_slots[shell.name_slot].name;
    for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
        // Every other slot is compared, listed or not, by its whole 8-bit name.
        if (slot == shell.name_slot || shell.profile_slots[slot].name != name) continue;
        // An empty name that matches returns false without raising the warning.
        if (shell.name_length > 0) shell.name_taken = true;
        return false;
    }
    shell.name_taken = false;
    return true;
}

void Update_Name_Entry(Shell_State& shell, int key)
{
    Cls_Profile_Slot& slot = shell.profile_slots[shell.name_slot];
    // Any nonzero key is offered to Type_Name_Letter, which keeps only name letters.
    if (key != 0) Type_Name_Letter(shell, slot);
    if (key == HGEK_BACKSPACE && shell.name_length > 0) Erase_Name_Letter(shell, slot);

    const bool valid = Name_Is_Valid(shell, slot);
    // Checked every frame, so the taken-name warning follows the typing rather than waiting for
    // Create.
    const bool unique = Name_Is_Unique(shell);
    if (Button_Clicked(shell, shell.profile_buttons[PROFILE_CREATE], key) && valid && unique) {
        Show_Profile_List(shell);
        Register_Profile(shell, shell.name_slot);
        // The settings file names the new profile as current, with the present settings.
        const int previous = shell.current_profile;
        shell.current_profile = shell.name_slot;
        Save_Settings(shell);
        // Restoring current_profile keeps the menu on the previous profile; only the list's Close
        // switches to a selection.
        shell.current_profile = previous;
        shell.name_length = 0;
    }
    if (Button_Clicked(shell, shell.profile_buttons[PROFILE_CANCEL], key)) {
        shell.name_taken = false;
        Show_Profile_List(shell);
        // Cancel empties the slot's names, so a later entry there starts blank.
        slot.name.clear();
        slot.wide_name.clear();
        shell.name_length = 0;
    }
}

void Update_Profile_Dialog(Shell_State& shell, int key)
{
    // One sub-view is handled per frame, in this order of priority.
    if (shell.profile_list)
        Update_Profile_List(shell, key);
    else if (shell.delete_confirmation)
        Update_Delete_Confirmation(shell, key);
    else if (shell.name_entry)
        Update_Name_Entry(shell, key);
}

// Drawing.

// A centred dialog text, white with its colour one pixel higher.
void Draw_Shadowed(float x, float y, const char16_t* text, float scale, uint32_t colour)
{
    Render_Text(x, y + 1, text, scale, GLYPH_ALIGN_CENTRE, WHITE);
    Render_Text(x, y, text, scale, GLYPH_ALIGN_CENTRE, colour);
}

void Draw_Button(const Shell_State& shell, const Cls_Menu_Button& button)
{
    // Hover comes from the rectangle Button_Clicked last set.
    const bool hovered = button.rect.TestPoint(shell.mouse_x, shell.mouse_y);
    (hovered ? button.hover : button.normal)->Render(button.x, button.y);
    // A darker copy one pixel lower shadows the label.
    Render_Text(button.x, button.y - 9, button.label, 0.5f, GLYPH_ALIGN_CENTRE, hovered ? 0xFF578A9A : 0xFF36545E);
    Render_Text(button.x, button.y - 10, button.label, 0.5f, GLYPH_ALIGN_CENTRE, hovered ? WHITE : 0xFFB9EDF5);
}

void Draw_Scenery(Shell_State& shell)
{
    // Parallax: shift is 0 with the mouse at x 512, and the layers divide it by 50, 40, 30 or 20,
    // so those with smaller divisors move more. The mouse at x 212 gives shift 300, which moves
    // the central picture 7.5 right and the decoration 15 right at scale 1.13.
    const float shift = SCREEN_CENTRE_X - shell.mouse_x;
    for (int layer = 0; layer < SKY_LAYER_COUNT; ++layer) shell.sky_layers[layer]->Render(shell.sky_x[layer], 0);
    const int behind = shell.sky_x[0] < shell.sky_x[1] ? 0 : 1;
    shell.sky_layers[behind]->Render(shell.sky_x[behind] + 1022, 0);

    shell.menu_animations[1]->Render(919 + shift / 50, 443);
    shell.menu_picture->Render(SCREEN_CENTRE_X + shift / 40, SCREEN_CENTRE_Y);
    shell.menu_animations[0]->Render(115 + shift / 30, 299);
    shell.title->Render(810, 186);
    const float d = shift / 20;
    shell.decoration_1->RenderEx(300 + d, 523, 0, d / 500 + 1.1f);
    shell.decoration_2->Render(526, 723);

    // The current profile's wide name is drawn just above the profile button.
    Render_Text(215, 714, shell.profile_slots[shell.current_profile].wide_name.c_str(), 0.5f, GLYPH_ALIGN_CENTRE,
                PROFILE_NAME);
}

void Draw_Main_Areas(Shell_State& shell)
{
    bool hovered[MENU_AREA_COUNT] = {};
    // Hover ignores menu_enabled, so areas highlight even while their clicks are disabled.
    if (!Any_Dialog_Open(shell))
        for (int area = 0; area < MENU_AREA_COUNT; ++area)
            hovered[area] = shell.menu_areas[area].TestPoint(shell.mouse_x, shell.mouse_y);

    if (hovered[AREA_PLAY]) shell.play_highlight->Render(728, 719);
    if (hovered[AREA_OPTIONS]) shell.options_highlight->Render(925, 727);
    if (hovered[AREA_EXIT]) shell.exit_highlight->Render(535, 727);
    if (hovered[AREA_INFORMATION]) {
        shell.information_highlight->Render(914 + (SCREEN_CENTRE_X - shell.mouse_x) / 40, 568);
        // The information tooltip follows the mouse, 42 pixels below it.
        Render_Text(shell.mouse_x, shell.mouse_y + 42, menu_texts[0], 0.5f, GLYPH_ALIGN_CENTRE, MENU_LABEL);
    }

    for (const Menu_Label& label : menu_labels) {
        uint32_t colour;
        // Profile labels darken on hover; the others turn white.
        if (label.area == AREA_PROFILE)
            colour = hovered[label.area] ? PROFILE_LABEL_HOVER : BLACK;
        else
            colour = hovered[label.area] ? WHITE : MENU_LABEL;
        Render_Text(label.x, label.y, menu_texts[label.text], label.scale, GLYPH_ALIGN_CENTRE, colour);
    }
}

void Draw_Information_Panel(Shell_State& shell)
{
    shell.information_panel_sprite->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    Draw_Shadowed(512, 225, menu_texts[0], 0.6f, DIALOG_TEXT);
    for (const Information_Row& row : information_rows) {
        if (row.right_text >= 0)
            Render_Text(502, row.y, menu_texts[row.right_text], 0.4f, GLYPH_ALIGN_RIGHT, DIALOG_TEXT);
        Render_Text(522, row.y, menu_texts[row.left_text], 0.4f, GLYPH_ALIGN_LEFT, DIALOG_TEXT);
    }
    Draw_Button(shell, shell.information_button);
}

void Draw_Volume_Row(Shell_State& shell, float y, int volume, const hgeRect* steps,
                     const std::unique_ptr<hgeSprite>* step_sprites)
{
    // One step sprite per 10 volume, up to VOLUME_STEP_COUNT: volume 20 draws steps at x 466 and
    // 488.
    for (int j = 0; j < volume / 10 && j < VOLUME_STEP_COUNT; ++j)
        step_sprites[j]->Render(VOLUME_ROW_X + VOLUME_STEP_WIDTH * j, y);
    // The knob sits at the hovered rectangle's left edge, where the last step of the volume a
    // click there would set is drawn.
    for (int i = 0; i < VOLUME_STEP_RECTS; ++i)
        if (steps[i].TestPoint(shell.mouse_x, shell.mouse_y))
            shell.volume_knob->Render(VOLUME_ROW_X + VOLUME_STEP_WIDTH * (i - 1), y);
}

void Draw_Options_Dialog(Shell_State& shell)
{
    shell.options_panel->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    Draw_Shadowed(512, 230, menu_texts[16], 0.6f, DIALOG_TEXT);
    if (shell.fullscreen) shell.check_mark->Render(FULLSCREEN_BOX_X, CHECK_BOX_Y);
    if (shell.system_cursor) shell.check_mark->Render(SYSTEM_CURSOR_BOX_X, CHECK_BOX_Y);
    Draw_Button(shell, shell.options_button);
    Render_Text(354, 330, menu_texts[17], 0.5f, GLYPH_ALIGN_CENTRE, BLACK);
    Render_Text(354, 400, menu_texts[18], 0.5f, GLYPH_ALIGN_CENTRE, BLACK);
    Render_Text(370, 445, menu_texts[29], 0.35f, GLYPH_ALIGN_LEFT, BLACK);
    Render_Text(570, 445, menu_texts[32], 0.35f, GLYPH_ALIGN_LEFT, BLACK);
    Draw_Volume_Row(shell, MUSIC_ROW_Y, shell.music_volume, shell.music_step_rects, shell.music_steps);
    Draw_Volume_Row(shell, EFFECTS_ROW_Y, shell.effects_volume, shell.effects_step_rects, shell.effects_steps);
}

void Draw_Exit_Dialog(Shell_State& shell)
{
    shell.exit_panel->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    Draw_Shadowed(512, 330, menu_texts[19], 0.6f, DIALOG_TEXT);
    for (const Cls_Menu_Button& button : shell.exit_buttons) Draw_Button(shell, button);
}

void Draw_Row_Highlight(Shell_State& shell, Cls_Profile_Slot& slot)
{
    // Placed by list order, as Update_Profile_List places the click rectangle.
    const float top = ROW_TOP + ROW_HEIGHT * slot.list_order;
    const float corners[4][2] = {
        {HIGHLIGHT_X1, top}, {HIGHLIGHT_X2, top}, {HIGHLIGHT_X2, top + ROW_HEIGHT}, {HIGHLIGHT_X1, top + ROW_HEIGHT}};
    hgeQuad& quad = slot.highlight;
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].z = 0.5f;
        quad.v[i].col = ROW_HIGHLIGHT;
    }
    // tex 0 draws the quad untextured, in the highlight colour, added over what lies beneath.
    quad.tex = 0;
    quad.blend = BLEND_COLORADD | BLEND_ALPHABLEND;
    shell.engine->Gfx_RenderQuad(&quad);
}

void Draw_Profile_List(Shell_State& shell)
{
    shell.profile_panel->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    Draw_Shadowed(512, 230, menu_texts[20], 0.6f, DIALOG_TEXT);
    for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
        Cls_Profile_Slot& profile = shell.profile_slots[slot];
        if (profile.list_order < 0) continue;
        Render_Text(512, ROW_TOP + ROW_HEIGHT * profile.list_order, profile.wide_name.c_str(), 0.5f, GLYPH_ALIGN_CENTRE,
                    DIALOG_TEXT);
        // Drawn after the name, so the band lies over it.
        if (slot == shell.selected_profile) Draw_Row_Highlight(shell, profile);
    }
    for (int button = PROFILE_NEW; button <= PROFILE_CLOSE; ++button) Draw_Button(shell, shell.profile_buttons[button]);
    // The full-list warning tells why New does nothing.
    if (List_Is_Full(shell)) Draw_Shadowed(512, 430, menu_texts[39], 0.4f, WARNING_TEXT);
}

void Draw_Delete_Confirmation(Shell_State& shell)
{
    shell.exit_panel->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    // The delete question reuses the exit panel; the profile's name stands above it at y 330.
    Draw_Shadowed(512, 360, menu_texts[31], 0.6f, DIALOG_TEXT);
    Draw_Shadowed(512, 330, shell.profile_slots[shell.selected_profile].wide_name.c_str(), 0.6f, DIALOG_TEXT);
    Draw_Button(shell, shell.profile_buttons[PROFILE_CONFIRM_DELETE]);
    Draw_Button(shell, shell.profile_buttons[PROFILE_KEEP]);
}

void Draw_Caret(Shell_State& shell, const Cls_Profile_Slot& slot)
{
    // The caret blinks only while drawn: the timer counts up for about 0.5 s while the caret is
    // shown, then down past 0 while it is hidden.
    const float dt = shell.engine->Timer_GetDelta();
    if (shell.caret_visible) {
        shell.caret_timer += dt;
        if (shell.caret_timer > CARET_BLINK) shell.caret_visible = false;
    } else {
        shell.caret_timer -= dt;
        if (shell.caret_timer < 0) shell.caret_visible = true;
    }
    if (!shell.caret_visible) return;
    hgeFont& font = *shell.font;
    font.SetScale(0.5f);
    font.SetColor(DIALOG_TEXT);
    // Placed half the hgeFont width of the 8-bit name to the right of x 515; scale and colour are
    // set each time because the font keeps them between calls.
    font.Render(515 + font.GetStringWidth(slot.name.c_str()) / 2, 354, FONT_ALIGN_CENTRE, "|");
}

void Draw_Name_Entry(Shell_State& shell)
{
    const Cls_Profile_Slot& slot = shell.profile_slots[shell.name_slot];
    shell.name_panel->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
    Draw_Shadowed(512, 230, menu_texts[21], 0.6f, DIALOG_TEXT);
    if (shell.name_taken) Draw_Shadowed(512, 430, menu_texts[30], 0.4f, WARNING_TEXT);
    Render_Text(512, 354, slot.wide_name.c_str(), 0.5f, GLYPH_ALIGN_CENTRE, DIALOG_TEXT);
    Draw_Caret(shell, slot);
    Draw_Button(shell, shell.profile_buttons[PROFILE_CREATE]);
    Draw_Button(shell, shell.profile_buttons[PROFILE_CANCEL]);
}

} // namespace

// Must run after the shell's button sprites exist, since the buttons copy their raw pointers, and
// before the first menu frame draws them.
void Build_Menu_Records(Shell_State& shell)
{
    for (int button = 0; button < PROFILE_BUTTON_COUNT; ++button)
        Set_Button(shell.profile_buttons[button], profile_button_layouts[button], shell);
    for (int button = 0; button < EXIT_BUTTON_COUNT; ++button)
        Set_Button(shell.exit_buttons[button], exit_button_layouts[button], shell);
    Set_Button(shell.options_button, options_button_layout, shell);
    Set_Button(shell.information_button, information_button_layout, shell);
}

void Update_Main_Menu(Shell_State& shell)
{
    HGE* hge = shell.engine;
    const float dt = hge->Timer_GetDelta();
    for (auto& animation : shell.menu_animations) animation->Update(dt);
    for (float& x : shell.sky_x) {
        // The sky drifts right 10 pixels a second and jumps back 1023 once past x 500: 500.5
        // becomes -522.5.
        x += 10 * dt;
        if (x > 500) x -= 1023;
    }

    // One key is read per frame and passed to every step that tests it.
    const int key = hge->Input_GetKey();
    Update_Main_Areas(shell, key);
    if (shell.information_panel && Button_Clicked(shell, shell.information_button, key))
        shell.information_panel = false;
    if (shell.options_dialog) Update_Options_Dialog(shell, key);
    if (shell.exit_dialog) Update_Exit_Dialog(shell, key);
    if (shell.profile_dialog) Update_Profile_Dialog(shell, key);
}

void Render_Main_Menu(Shell_State& shell)
{
    Draw_Scenery(shell);
    Draw_Main_Areas(shell);
    if (shell.information_panel) Draw_Information_Panel(shell);
    if (shell.options_dialog) Draw_Options_Dialog(shell);
    if (shell.exit_dialog) Draw_Exit_Dialog(shell);
    if (shell.profile_dialog) {
        if (shell.profile_list) Draw_Profile_List(shell);
        if (shell.delete_confirmation) Draw_Delete_Confirmation(shell);
        if (shell.name_entry) Draw_Name_Entry(shell);
    }
    // Drawn last, over everything, when the system cursor is off.
    if (!shell.system_cursor) shell.menu_cursor->Render(shell.mouse_x, shell.mouse_y);
}
