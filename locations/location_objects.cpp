// Completes the location objects and their uses after the data files: pictures, start flags, the
// ring of uses around each object, and the settings of each chapter that the files do not carry.
#include <algorithm>
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

// Colour-add together with alpha blending, shared by the tooltip quads and the object animations.
const int BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const uint32_t OPAQUE = 0xFF000000;
// The ring has eight places, one every eighth of a turn (QUARTER_TURN / 2 is 45 degrees), so uses
// u and u + 8 land on the same place.
const int RING_SLOTS = 8;
// Taken by every chapter, location and object that ring_offsets does not list.
const int DEFAULT_RING_OFFSET = 6;
const float QUARTER_TURN = 1.57079633f;

// Texture-table entries of each location's object atlas, and of its icon atlases for objects 0 and 1.
const int object_atlases[MAX_LOCATION_COUNT] = {82, 83, 84, 86, 87};
// Read only for chapter index 0; for its last location both entries are 0, so no item sprites are
// made there.
const int first_chapter_icons[MAX_LOCATION_COUNT][2] = {{80, 81}, {91, 92}, {93, 94}, {89, 90}, {0, 0}};
const int icons[MAX_LOCATION_COUNT][2] = {{80, 95}, {89, 90}, {91, 92}, {93, 94}, {96, 97}};

struct Object_Place
{
    int chapter, location, object;
};

// Linear search over the first count entries; the count passed must not exceed the array, as the
// call for no_auto_open passes its four entries.
bool Listed(const Object_Place* places, int count, int c, int l, int o)
{
    for (int i = 0; i < count; ++i)
        if (places[i].chapter == c && places[i].location == l && places[i].object == o) return true;
    return false;
}

// Object 0 of these locations does not open its hotspot's sub-scene by itself.
const Object_Place no_auto_open[] = {{0, 1, 0}, {5, 2, 0}, {7, 0, 0}, {7, 1, 0}};

struct Ring_Offset
{
    int chapter, location, object, offset;
};

// The offset rotates which ring place the first use takes: with offset 3, use 0 sits on place 3
// and use 5 on place 0.
const Ring_Offset ring_offsets[] = {
    {0, 0, 0, 7}, {0, 0, 1, 5}, {0, 1, 0, 3}, {0, 2, 0, 3}, {0, 3, 0, 3}, {1, 0, 0, 3},
    {1, 0, 1, 4}, {1, 1, 0, 3}, {1, 1, 1, 0}, {1, 2, 1, 3}, {2, 0, 1, 5}, {2, 2, 1, 1},
    {4, 1, 0, 2}, {6, 0, 1, 2}, {6, 1, 1, 3}, {6, 2, 1, 2}, {7, 0, 2, 2}, {7, 1, 0, 2},
};

// A use whose item is kept in another location; item_location is that location's index.
struct Elsewhere_Item
{
    int chapter, location, object, use, item_location;
};

const Elsewhere_Item elsewhere_items[] = {
    {1, 0, 0, 6, 1}, {1, 0, 1, 5, 2}, {1, 1, 0, 4, 3}, {1, 2, 0, 2, 0}, {1, 2, 1, 7, 3},
    {2, 0, 0, 0, 3}, {2, 2, 0, 1, 3}, {2, 3, 1, 4, 2}, {3, 0, 0, 5, 2}, {3, 0, 1, 7, 3},
    {3, 1, 0, 3, 0}, {3, 3, 1, 6, 4}, {4, 0, 0, 5, 1}, {4, 1, 0, 3, 4}, {4, 2, 0, 3, 3},
};

// First matching entry wins; an unlisted object gets DEFAULT_RING_OFFSET.
int Ring_Offset_Of(int c, int l, int o)
{
    for (const Ring_Offset& entry : ring_offsets)
        if (entry.chapter == c && entry.location == l && entry.object == o) return entry.offset;
    return DEFAULT_RING_OFFSET;
}

int Rounded(float value)
{
    return std::fabs(value) < 2147483520.0f ? static_cast<int>(lrintf(value)) : 0;
}

} // namespace

// The texture-table entry of the icon atlas of object 0 or 1 in the location, or 0 when it has none.
int Icon_Atlas_Entry(int chapter, int location, int object)
{
    // Only objects 0 and 1 of an in-range location can have an icon atlas; anything else gets 0.
    if (object < 0 || object > 1 || location < 0 || location >= MAX_LOCATION_COUNT) return 0;
    if (chapter == 2 && location == 4 && object == 1) return 0;
    // For example chapter index 0, location 1, object 0 gives entry 91, while any later chapter
    // gives 89 for the same place.
    return chapter == 0 ? first_chapter_icons[location][object] : icons[location][object];
}

// Place p = (u + offset) % 8 sits at angle p x 45 degrees, 80 pixels out on even places and 95 on
// odd ones, x from the sine and y from the cosine, so place 0 is (centre_x, centre_y + 80); with
// offset 6, use 0 lands at (centre_x - 80, centre_y) and use 1 at about (centre_x - 67.2, centre_y
// + 67.2).
void Place_Ring(Cls_Location_Object& object, int ring_offset)
{
    for (int u = 0; u < object.use_count; ++u) {
        int slot = (u + ring_offset) % RING_SLOTS;
        float angle = static_cast<float>(slot) * QUARTER_TURN / 2;
        float distance = slot % 2 == 0 ? 80.0f : 95.0f;
        object.uses[u].ring_x = object.centre_x + sinf(angle) * distance;
        object.uses[u].ring_y = object.centre_y + cosf(angle) * distance;
    }
}

void Cls_Game::Init_Location_Objects()
{
    const int c = chapter_index;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& location = locations[l];
        // object_atlases has MAX_LOCATION_COUNT entries, so location_count must stay within it.
        HTEXTURE atlas = textures[object_atlases[l]];
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            object.restored_done = false;
            // Every object's icon sprite is the same 70 x 70 cut at the origin of the shared icon
            // texture.
            object.icon_sprite = Make_Centred_Sprite(textures[TEXTURE_OBJECT_ICONS], 0, 0, 70, 70, 0);
            object.fade_in_done = false;
            object.pulse = c == 1 && l == 0 && o == 0;
            // Each object loads a font of its own from the file rather than sharing one.
            object.tooltip_font = std::make_unique<hgeFont>("data/font_p.fnt");
            object.tooltip_font->SetColor(0xFFFFFBE1);
            object.tooltip_font->SetScale(0.4f);
            object.tooltip_quad = hgeQuad();
            object.tooltip_quad.blend = BLEND;
            for (hgeVertex& v : object.tooltip_quad.v) v.z = 0.5f;
            object.task_count = false;
            object.dependent = false;
            object.dependency = 0;
            object.timed_animation = false;
            object.stage_advance = c == 3 && l == 0 && o == 0;
            // True for every object but object 1, which is armed early only in chapter index 2,
            // location 4.
            object.early_arm = o != 1 || (c == 2 && l == 4);
            // The 4 is the entry count of no_auto_open; objects from 2 up never open by
            // themselves.
            object.auto_open = (o == 0 || o == 1) && !Listed(no_auto_open, 4, c, l, o);

            // The frame count is a float and is rounded; max with 1 keeps one frame even for a
            // zero, negative or out-of-range value.
            object.animation =
                std::make_unique<hgeAnimation>(atlas, std::max(1, Rounded(object.frame_count)), object.frame_rate,
                                               object.atlas_x, object.atlas_y, object.frame_width, object.frame_height);
            // The two mode bits are rounded separately and OR-ed into one mode value.
            object.animation->SetMode(Rounded(object.ping_pong_bit) | Rounded(object.loop_bit));
            object.animation->SetBlendMode(BLEND);
            // Colour 0 has alpha 0, so the animation starts invisible.
            object.animation->SetColor(0);
            object.animation->SetHotSpot(object.frame_width / 2, object.frame_height / 2);
            object.first_activation = false;
            object.completion_timer = 1.0f;
            object.done = object.armed = object.activated = false;
            // Called with -1 here and with each use index inside the loop below.
            Load_Subject_Names(l, o, -1);

            int icon_entry = Icon_Atlas_Entry(c, l, o);
            for (int u = 0; u < object.use_count; ++u) {
                Cls_Object_Use& use = object.uses[u];
                Load_Subject_Names(l, o, u);
                use.restored = false;
                use.item_x = 50;
                use.item_y = 733;
                use.dependent = false;
                use.dependency = 0;
                use.in_ring = true;
                use.elsewhere = false;
                use.item_location = 0;
                use.picked_up = false;
                // No break: every matching row takes the use out of the ring, and the last match
                // decides item_location.
                for (const Elsewhere_Item& item : elsewhere_items) {
                    if (item.chapter != c || item.location != l || item.object != o || item.use != u) continue;
                    use.in_ring = false;
                    use.elsewhere = true;
                    use.item_location = item.item_location;
                }
                if (icon_entry) {
                    // The icon atlas holds one 64-pixel row per use, missing-item picture on the
                    // left and item on the right: use 3 cuts from y = 192.
                    use.missing_item_sprite = Make_Centred_Sprite(textures[icon_entry], 0, 64.0f * u, 64, 64, 0);
                    use.item_sprite = Make_Centred_Sprite(textures[icon_entry], 64, 64.0f * u, 64, 64, 0);
                }
                use.slot_disc_sprite = Make_Centred_Sprite(textures[TEXTURE_INTERFACE], 280, 278, 60, 60, OPAQUE);
                use.scene_picture = Make_Centred_Sprite(atlas, use.texture_x, use.texture_y, use.texture_width,
                                                        use.texture_height, OPAQUE);
                use.in_hand = use.done = use.obtained = false;
                use.returning = false;
            }
            // Ring places are set for all uses, including those marked elsewhere, which keep
            // in_ring false.
            Place_Ring(object, Ring_Offset_Of(c, l, o));
        }
    }
}
