/*
 * Shows a short text banner when the player left-clicks a zone of the current location. Init keeps
 * the current chapter's zones, in table order, with empty texts. Update picks the clicked zone as
 * the current message and restarts its timer. The colour then fades in, holds for the display time
 * and fades out, one step a frame. Render draws the banner tiles and the current text in that
 * colour. In the first chapter, one zone also starts a location animation when the second part
 * changes.
 */
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

// The alpha lives in the top byte and the low bytes stay F0F0F0, so subtracting HIDDEN leaves only
// the alpha.
const uint32_t HIDDEN = 0x00F0F0F0, FULL = 0xFFF0F0F0;
const uint32_t FADE_STEP = 0x07000000;
// Fade-in from alpha 0 in steps of 7 reaches 252 (0xFC) after 36 frames; the next frame is at or
// past the end, so it snaps to FULL.
const uint32_t FADE_IN_END = 0xF8000000, FADE_OUT_END = 0x08000000;
const float MESSAGE_SCALE = 0.5f;
const float DISPLAY_SECONDS = 3.0f;
// Twenty tiles of width 54 span 1080 pixels from x 0, which covers the 1024-wide screen.
const int BANNER_TILES = 20;
const float TILE_WIDTH = 54;
const float TEXT_X = 522, TEXT_Y = 30;

// The zones of a chapter, in zone order: rectangle and location.
struct Zone
{
    int chapter;
    float x1, y1, x2, y2;
    int location;
};

// A zone's message index is its position among its chapter's rows. Message_Allowed and
// AWAKENING_ZONE count on that order, so new rows go at the end of their chapter.
const Zone zones[] = {
    {0, 408, 172, 471, 367, 0}, {0, 267, 341, 399, 425, 0},  {0, 899, 158, 992, 312, 0},  {0, 670, 90, 791, 351, 0},
    {0, 866, 257, 970, 466, 1}, {0, 652, 408, 769, 507, 1},  {0, 434, 301, 535, 364, 2},  {0, 114, 130, 286, 350, 2},
    {0, 331, 216, 375, 311, 2}, {0, 381, 262, 510, 531, 3},  {0, 682, 19, 874, 147, 3},   {0, 632, 442, 872, 584, 3},

    {1, 146, 12, 461, 287, 0},  {1, 543, 0, 1024, 140, 0},   {1, 294, 350, 504, 440, 0},  {1, 549, 236, 636, 465, 1},
    {1, 672, 266, 751, 386, 1}, {1, 334, 387, 484, 505, 2},  {1, 823, 222, 967, 446, 2},  {1, 667, 424, 907, 536, 3},
    {1, 394, 404, 548, 451, 3},

    {2, 367, 6, 854, 240, 0},   {2, 2, 116, 231, 275, 0},    {2, 239, 254, 446, 378, 0},  {2, 845, 521, 1022, 693, 0},
    {2, 518, 7, 898, 248, 1},   {2, 823, 317, 1015, 586, 1}, {2, 264, 294, 544, 417, 1},  {2, 89, 192, 348, 367, 2},
    {2, 461, 188, 561, 459, 2}, {2, 179, 516, 365, 672, 2},  {2, 75, 5, 747, 193, 3},     {2, 16, 381, 224, 662, 3},
    {2, 322, 412, 622, 636, 3}, {2, 719, 306, 1019, 672, 3}, {2, 193, 173, 370, 385, 4},  {2, 3, 388, 227, 699, 4},
    {2, 377, 452, 709, 622, 4}, {2, 649, 142, 1008, 339, 4},

    {3, 67, 48, 235, 336, 0},   {3, 710, 267, 1013, 635, 0}, {3, 178, 1, 628, 234, 1},    {3, 640, 83, 983, 393, 1},
    {3, 355, 16, 728, 173, 2},  {3, 347, 195, 499, 399, 2},  {3, 461, 411, 850, 615, 2},  {3, 48, 26, 377, 262, 3},
    {3, 448, 26, 606, 370, 3},  {3, 612, 250, 751, 486, 3},  {3, 308, 380, 569, 615, 3},  {3, 5, 530, 143, 703, 3},
    {3, 245, 178, 367, 368, 4}, {3, 516, 159, 691, 404, 4},  {3, 753, 110, 1007, 522, 4}, {3, 466, 431, 739, 591, 4},
    {3, 110, 435, 363, 625, 4},

    {4, 28, 4, 306, 442, 0},    {4, 493, 95, 775, 493, 0},   {4, 809, 152, 1017, 517, 0}, {4, 656, 172, 852, 456, 1},
    {4, 307, 225, 426, 338, 1}, {4, 314, 352, 445, 512, 1},  {4, 595, 471, 1017, 666, 1}, {4, 93, 216, 223, 527, 2},
    {4, 539, 97, 814, 355, 2},  {4, 330, 86, 443, 227, 3},   {4, 558, 200, 804, 415, 3},  {4, 310, 498, 557, 594, 3},
    {4, 466, 250, 697, 423, 4}, {4, 12, 322, 198, 593, 4},   {4, 538, 550, 950, 670, 4},
};

// In the first chapter the zone of location 1 that starts the location's first animation once the
// second part has begun.
const int AWAKENING_ZONE = 4;
const E_Sound_Effect AWAKENING_SOUNDS[] = {13, 26};

bool Second_Part()
{
    return game_globals.second_part;
}

// Some zones of the first and fourth chapters speak only in a phase of the chapter or stage.
bool Message_Allowed(const Cls_Game& game, int zone)
{
    // In chapter index 3, zone 0 speaks only before the second part.
    if (game.chapter_index == 3) return zone != 0 || !Second_Part();
    if (game.chapter_index != 0) return true;
    const Cls_Location& location = game.locations[game.location_index];
    switch (zone) {
    case 1:
    case 4: return Second_Part();
    case 2:
    case 3: return location.Stage_Type() == STAGE_CLICK_TASK;
    // Zone 9 falls silent once the location's first object is done; a location with no objects
    // always allows it.
    case 9: return !(location.object_count > 0 && location.objects[0].done);
    }
    return true;
}

} // namespace

void Cls_Game::Init_Click_Messages()
{
    Cls_Click_Messages& messages = click_messages;
    messages.banner_tile = Make_Sprite(textures[TEXTURE_INTERFACE], 410, 702, 54, 150, 0, 0);
    messages.colour = HIDDEN;
    messages.scale = MESSAGE_SCALE;
    messages.shown = false;
    messages.display_timer = DISPLAY_SECONDS;
    messages.zone_count = 0;
    for (const Zone& zone : zones) {
        // Rows past CLICK_MESSAGE_ZONES are dropped, so their zones never match.
        if (zone.chapter != chapter_index || messages.zone_count >= CLICK_MESSAGE_ZONES) continue;
        const int i = messages.zone_count++;
        messages.texts[i][0] = 0;
        messages.zones[i].Set(zone.x1, zone.y1, zone.x2, zone.y2);
        messages.zone_locations[i] = zone.location;
    }
}

// Never takes the click: a later component of the frame may act on it too.
void Cls_Game::Update_Click_Messages()
{
    Cls_Click_Messages& messages = click_messages;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const bool blocked = sub_scene_frame.open || quest_collections.panel_shown || held_item.dragging;
    // No click, or an open frame, panel or drag, skips the loop entirely. If zones overlap, the
    // last allowed match becomes current.
    for (int i = 0; i < messages.zone_count && click && !blocked; ++i) {
        if (!messages.zones[i].TestPoint(mouse_x, mouse_y) || messages.zone_locations[i] != location_index) continue;
        if (Message_Allowed(*this, i)) {
            messages.current = i;
            messages.shown = true;
            messages.display_timer = DISPLAY_SECONDS;
        }
        // This runs whether or not the message is allowed. Keeping the copy in step with
        // Second_Part fires the animation and sounds once per change, not on every click.
        if (chapter_index == 0 && i == AWAKENING_ZONE && game_globals.second_part_copy != Second_Part()) {
            game_globals.second_part_copy = Second_Part();
            Cls_Animation_Group& animations = locations[location_index].animations;
            if (animations.count > 0 && animations.slots[0].animation) animations.slots[0].animation->Play();
            for (E_Sound_Effect sound : AWAKENING_SOUNDS) Play_Sound_Effect(sound);
        }
    }
    if (!messages.shown) return;
    // Clicking again while shown only restarts the hold timer; the alpha keeps rising from where
    // it is.
    if (messages.display_timer > 0) {
        messages.colour = messages.colour < FADE_IN_END ? messages.colour + FADE_STEP : FULL;
        messages.display_timer -= game_globals.frame_delta_time;
    } else if (messages.colour > FADE_OUT_END) {
        messages.colour -= FADE_STEP;
    } else {
        messages.colour = HIDDEN;
        messages.shown = false;
        messages.display_timer = DISPLAY_SECONDS;
    }
}

// The tiles keep their own colours and take the message's alpha.
void Cls_Game::Render_Click_Messages()
{
    const Cls_Click_Messages& messages = click_messages;
    if (chapter_portal.shown) return;
    // When hidden this gives alpha 0, so the banner and text are still drawn, fully transparent.
    // For FULL it gives 0xFF000000.
    messages.banner_tile->SetColor(messages.colour - HIDDEN);
    for (int i = 0; i < BANNER_TILES; ++i) messages.banner_tile->Render(TILE_WIDTH * i, 0);
    Render_Text(TEXT_X, TEXT_Y, messages.texts[messages.current], messages.scale, GLYPH_ALIGN_CENTRE, messages.colour);
}
