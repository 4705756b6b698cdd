// Builds a hidden-object scene into the current slot while the chapter loads: the picture, the list
// band and its font, the hint meter, glow and button, the reward's start with its stars, and the two
// rounds of items with their pictures, places, hit rectangles, parts and sparkles. The scenes differ
// only in their table rows and in the slot whose textures they use; everything starts transparent
// and takes the frame's colour from the scene's update.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const uint32_t CLEAR = 0x00000000;
const uint32_t BLACK = 0xFF000000;
const int GLOW_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

const float SCREEN_W = 1024, SCREEN_H = 768;
const float BAR_FIRST_SLOT_X = 526, BAR_SLOT_Y = 733;
const float FLY_TARGET_X = 953, FLY_TARGET_Y = 708; // over the corner panel
const float TWINKLE_SPEED = 1.5f;
const int FULL_CHARGE = 100;
const float HINT_BUTTON_X = 60, HINT_BUTTON_Y = 710, HINT_BUTTON_HALF_SIZE = 42;
const int METER_TOP_ROW = 310; // strip 0; strip i lies i rows higher
const float LIST_FONT_SCALE = 0.45f;
const char* const SPARKLE_PRESET = "textures/mini68_sub.psi";

// Texture-table entries of each slot's picture and its two item atlases (round 1, round 2).
const int slot_textures[HOG_SLOT_COUNT][1 + HOG_ROUND_COUNT] = {{69, 70, 71}, {72, 73, 74}};

// Where the reward flight starts, per scene.
struct Reward_Start
{
    float x, y;
};

const Reward_Start reward_starts[HOG_SCENE_COUNT] = {
    {250, 300}, // chapter 1, location 2
    {977, 260}, // chapter 1, location 3
    {400, 400}, // chapter 2, location 2
    {780, 470}, // chapter 3, location 3
    {404, 325}, // chapter 3, location 1
    {127, 236}, // chapter 4, location 1
    {430, 320}, // chapter 4, location 3
    {450, 350}, // chapter 5, location 1
    {840, 440}, // chapter 6, location 1
    {330, 310}, // chapter 7, location 2
    {530, 500}, // chapter 8, location 2
    {270, 410}, // chapter 8, location 3
};

// The x the list centres item i's name on: four columns of three rows.
float List_Column_Centre(int i)
{
    return static_cast<float>(250 + 170 * (i / 3));
}

// The picture, highlight, place and hit rectangles of an item or a part from its table row, its
// image at row y of the atlas.
template <class Piece> void Lay_Out_Piece(Piece& piece, const Hog_Piece_Layout& row, HTEXTURE atlas, int y)
{
    const float w = static_cast<float>(row.width), h = static_cast<float>(row.height);
    const float top = static_cast<float>(y);
    piece.image = Make_Centred_Sprite(atlas, 0, top, w, h, CLEAR);
    piece.highlight = Make_Centred_Sprite(atlas, w, top, w, h, CLEAR);
    piece.centre_x = row.centre_x;
    piece.centre_y = row.centre_y;
    piece.hit_rect_count = row.hit_rect_count;
    for (int k = 0; k < row.hit_rect_count && k < HOG_LAYOUT_RECT_COUNT; ++k) {
        const Hog_Rect_Layout& rect = row.hit_rects[k];
        piece.hit_rects[k].Set(rect.x1, rect.y1, rect.x2, rect.y2);
    }
}

// The waiting state of an item or a part, with its sparkle.
template <class Piece> void Start_Piece(Piece& piece, HTEXTURE particles)
{
    piece.found = piece.pulsing = piece.flying = false;
    piece.scale = 1.0f;
    piece.rotation = 0;
    piece.pulse_growing = true;
    piece.pulse_count = 0;
    piece.current_x = piece.centre_x;
    piece.current_y = piece.centre_y;
    piece.fly_target_x = FLY_TARGET_X;
    piece.fly_target_y = FLY_TARGET_Y;
    piece.sparkle_sprite = std::make_unique<hgeSprite>(particles, 32, 64, 32, 32);
    piece.sparkle_sprite->SetHotSpot(16, 16);
    piece.sparkle_sprite->SetBlendMode(GLOW_BLEND);
    piece.sparkle_sprite->SetColor(BLACK);
    piece.sparkle_emitter = std::make_unique<hgeParticleSystem>(SPARKLE_PRESET, piece.sparkle_sprite.get());
    piece.sparkle_angle = 0;
}

void Start_Item(Cls_Hog_Item& item, HTEXTURE particles)
{
    if (item.parts_pending)
        for (int p = 0; p < item.part_count && p < HOG_PART_COUNT; ++p) Start_Piece(item.parts[p], particles);
    Start_Piece(item, particles);
    item.hinted = false;
}

} // namespace

void Cls_Game::Init_Hog_Scene(int scene)
{
    if (scene < 0 || scene >= HOG_SCENE_COUNT || hog_slot < 0 || hog_slot >= HOG_SLOT_COUNT) return;
    Cls_Hog_Scene& slot = hog_scenes[hog_slot];
    const int* slot_texture = slot_textures[hog_slot];
    const HTEXTURE interface = textures[TEXTURE_INTERFACE];

    slot.background = Make_Centred_Sprite(textures[slot_texture[0]], 0, 0, SCREEN_W, SCREEN_H, CLEAR);
    slot.completed = false;
    slot.round_2 = false;

    const Reward_Start& reward = reward_starts[scene];
    slot.reward_x = slot.reward_origin_x = reward.x;
    slot.reward_y = slot.reward_origin_y = reward.y;
    slot.reward_target_x = BAR_FIRST_SLOT_X;
    slot.reward_target_y = BAR_SLOT_Y;
    slot.reward_ratio_x = slot.reward_ratio_y = 0;
    slot.reward_rotation = 0;
    slot.reward_speed = 0;
    slot.twinkle_star_count = HOG_TWINKLE_STAR_COUNT;
    Init_Twinkle_Stars(slot.twinkle_stars, HOG_TWINKLE_STAR_COUNT, TWINKLE_SPEED);

    slot.left_list_panel = Make_Sprite(interface, 0, 0, 512, 130, 512, 130, CLEAR);
    slot.right_list_panel = Make_Sprite(interface, 0, 492, 512, 80, 0, 80, CLEAR);
    slot.list_font = std::make_unique<hgeFont>("data/font_p.fnt", false);
    slot.list_font->SetColor(BLACK);
    slot.list_font->SetScale(LIST_FONT_SCALE);
    slot.hint_glow = Make_Centred_Sprite(interface, 179, 213, 50, 50, CLEAR);
    slot.corner_panel = Make_Sprite(interface, 270, 702, 140, 60, 140, 60, CLEAR);
    for (int i = 0; i < HOG_METER_STRIP_COUNT; ++i)
        slot.meter_strips[i] = Make_Sprite(interface, 0, static_cast<float>(METER_TOP_ROW - i), 100, 1, 0, 0, BLACK);
    slot.hint_charge = FULL_CHARGE;
    slot.hint_timer = 0;
    slot.hint_button_area.SetRadius(HINT_BUTTON_X, HINT_BUTTON_Y, HINT_BUTTON_HALF_SIZE);

    slot.item_counts[0] = slot.item_counts[1] = HOG_ROUND_ITEM_COUNT;
    Load_Hog_Item_Names(scene);

    const HTEXTURE particles = textures[TEXTURE_PARTICLES];
    Hog_Atlas_Rows rows[HOG_ROUND_COUNT];
    for (int round = 0; round < HOG_ROUND_COUNT; ++round) rows[round] = Stack_Hog_Atlas(*Hog_Layout(scene, round));
    for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            Cls_Hog_Item& item = slot.items[round][i];
            const Hog_Item_Layout& row = Hog_Layout(scene, round)->items[i];
            const HTEXTURE atlas = textures[slot_texture[1 + round]];
            item.parts_pending = false;
            Lay_Out_Piece(item, row.item, atlas, rows[round].item_y[i]);
            if (row.has_part) {
                item.parts_pending = true;
                item.part_count = 1;
                Lay_Out_Piece(item.parts[0], row.part, atlas, rows[round].part_y[i]);
            }
            item.parts_left = item.part_count;
        }
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            Cls_Hog_Item& item = slot.items[round][i];
            Start_Item(item, particles);
            // A round-2 item keeps the column centre until the text tables give its shown name.
            const float name_width = round == 0 ? slot.list_font->GetStringWidth(item.name.get(), true) : 0;
            item.strike_end_x = List_Column_Centre(i) - name_width / 2;
        }
    }
}
