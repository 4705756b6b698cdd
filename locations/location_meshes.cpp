// The distortion meshes of a location: pieces of the location's atlas drawn as grids whose nodes the
// update keeps in motion, waving round their grid places or twisting about the mesh centre.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "game/game.h"

float mesh_wobble_clock = 0;

namespace {

const float DEFAULT_SPEED = 5.0f;
const float RANDOM_SPEED_SPREAD = 0.5f;
const uint32_t OPAQUE = 0xFF000000;
const float MESH_Z = 0.5f;
const int MESH_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE;
const float TWIST_SCALE = 0.001f;

enum Mesh_Flag
{
    STAGE = 1,    // drawn only by the stage pass
    REVERSED = 2, // the wave circles the other way
    TWIST = 4,    // the grid twists about its centre instead of waving
    CUSTOM = 8,   // drawn only by the location's own draws
};

struct Mesh_Row
{
    int chapter, location, slot;
    int columns, rows;
    float x, y, w, h; // the cut of the location atlas
    float screen_x, screen_y;
    float speed;
    bool random_speed; // speed +- a random half, drawn once per chapter
    int first_moving_row;
    int flags;
    uint32_t colour;
};

constexpr Mesh_Row mesh_rows[] = {
    {0, 0, 0, 10, 10, 390, 180, 120, 350, -32, 30, 5.0f, false, 3, 0, OPAQUE},
    {0, 0, 1, 10, 10, 710, 170, 120, 170, 889, 148, 5.0f, false, 0, STAGE, OPAQUE},
    {0, 0, 2, 10, 10, 710, 340, 120, 170, 889, 148, 5.0f, false, 0, STAGE, OPAQUE},
    {0, 0, 3, 10, 10, 840, 630, 120, 170, 889, 148, 5.0f, false, 0, STAGE, OPAQUE},
    {0, 2, 0, 8, 8, 790, 160, 60, 110, 325, 211, 5.0f, false, 3, 0, OPAQUE},
    {0, 3, 0, 20, 20, 200, 0, 230, 160, 599, 0, 5.0f, false, 0, 0, OPAQUE},
    {0, 3, 1, 40, 40, 510, 0, 210, 150, 344, 181, 5.0f, false, 0, CUSTOM, OPAQUE},
    {0, 3, 2, 20, 20, 0, 1270, 50, 130, 44, 244, 5.0f, false, 0, 0, OPAQUE},
    {0, 3, 3, 20, 20, 50, 1270, 60, 110, 245, 118, 5.0f, false, 0, 0, OPAQUE},
    {0, 3, 4, 20, 20, 110, 1270, 80, 160, 558, 141, 5.0f, false, 0, 0, OPAQUE},
    {0, 3, 5, 20, 20, 190, 1270, 70, 90, 684, 236, 5.0f, false, 0, 0, OPAQUE},
    {0, 3, 6, 20, 20, 260, 1270, 80, 170, 912, 50, 5.0f, false, 0, 0, OPAQUE},
    {1, 0, 0, 20, 20, 460, 360, 270, 20, 264, 427, 3.5f, false, 0, CUSTOM, OPAQUE},
    {1, 2, 0, 20, 20, 271, 340, 90, 80, 339, 44, 5.0f, false, 0, 0, OPAQUE},
    {1, 2, 1, 20, 20, 360, 340, 60, 80, 208, 131, 5.0f, false, 0, 0, OPAQUE},
    {1, 2, 2, 20, 20, 420, 360, 140, 100, 719, 58, 5.0f, false, 0, 0, OPAQUE},
    {1, 2, 3, 20, 20, 500, 210, 60, 150, 436, 54, 5.0f, false, 0, 0, OPAQUE},
    {2, 1, 0, 40, 40, 0, 0, 290, 190, 303, 395, 3.5f, false, 0, CUSTOM, OPAQUE},
    {2, 2, 0, 40, 40, 90, 110, 160, 160, 833, 429, 3.5f, false, 0, 0, 0x9F000000},
    {2, 2, 1, 40, 40, 290, 0, 200, 270, 779, 80, 3.8f, false, 0, 0, 0x9F000000},
    {2, 2, 2, 40, 80, 490, 0, 110, 210, 669, 271, 3.2f, false, 0, 0, 0x9F000000},
    {3, 0, 0, 40, 20, 0, 780, 599, 270, 259, 0, 3.2f, false, 0, REVERSED, OPAQUE},
    {3, 0, 1, 20, 40, 600, 780, 50, 150, 0, 342, 3.0f, false, 0, REVERSED, OPAQUE},
    {3, 0, 2, 30, 25, 650, 781, 130, 100, 47, 336, 3.2f, false, 0, TWIST, OPAQUE},
    {3, 0, 3, 40, 20, 780, 780, 80, 60, 182, 313, 3.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 0, 4, 40, 20, 860, 781, 70, 60, 252, 247, 3.4f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 0, 5, 40, 20, 930, 780, 70, 60, 257, 353, 3.7f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 0, 6, 20, 40, 600, 930, 60, 100, 654, 272, 2.2f, false, 0, REVERSED, OPAQUE},
    {3, 0, 7, 30, 20, 780, 840, 160, 140, 418, 252, 3.2f, false, 0, 0, 0xAF000000},
    {3, 0, 8, 20, 20, 940, 840, 60, 70, 402, 372, 3.0f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 0, 9, 20, 20, 670, 880, 110, 100, 523, 365, 3.0f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 1, 0, 40, 20, 480, 0, 490, 240, 534, 222, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {3, 1, 1, 40, 20, 380, 1060, 190, 60, 0, 0, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {3, 1, 2, 40, 20, 420, 240, 110, 70, 371, 216, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {3, 1, 3, 20, 40, 270, 950, 109, 160, 317, 322, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {3, 1, 4, 20, 20, 570, 1060, 60, 50, 220, 385, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {3, 3, 0, 40, 20, 90, 190, 130, 90, 20, 89, 3.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 3, 1, 20, 20, 350, 240, 100, 90, 113, 204, 3.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 3, 2, 40, 20, 450, 260, 110, 70, 247, 208, 3.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 3, 3, 20, 20, 350, 140, 100, 100, 94, 450, 4.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 3, 4, 40, 20, 370, 0, 170, 140, 253, 530, 3.2f, false, 0, REVERSED | TWIST, OPAQUE},
    {3, 3, 5, 20, 20, 450, 140, 110, 120, 554, 450, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {3, 3, 6, 20, 20, 0, 1030, 280, 220, 0, 548, 4.2f, false, 0, REVERSED, OPAQUE},
    {4, 0, 0, 20, 20, 0, 371, 560, 390, 0, 68, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {4, 0, 1, 20, 20, 560, 420, 280, 340, 744, 75, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {4, 2, 0, 20, 20, 0, 0, 280, 270, -1, 91, 2.8f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {4, 2, 1, 20, 20, 280, 0, 240, 190, 223, 173, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {4, 3, 0, 5, 5, 0, 0, 230, 230, 537, 139, 2.8f, false, 1, REVERSED | CUSTOM, OPAQUE},
    {4, 3, 1, 5, 5, 230, 0, 380, 340, 364, 0, 3.2f, false, 1, REVERSED | CUSTOM, OPAQUE},
    {5, 0, 0, 10, 20, 10, 330, 50, 130, -5, 222, 5.0f, false, 0, 0, OPAQUE},
    {5, 0, 1, 10, 20, 60, 330, 60, 110, 687, -1, 5.0f, false, 0, 0, OPAQUE},
    {5, 0, 2, 10, 20, 120, 330, 50, 100, 380, 253, 5.0f, false, 0, 0, OPAQUE},
    {5, 0, 3, 30, 20, 170, 320, 230, 160, 715, 162, 5.0f, false, 0, 0, OPAQUE},
    {5, 0, 4, 10, 20, 400, 291, 70, 90, 895, 110, 5.0f, false, 0, 0, OPAQUE},
    {5, 0, 5, 10, 20, 470, 291, 40, 80, 176, 248, 5.0f, false, 0, 0, OPAQUE},
    {5, 4, 0, 20, 40, 450, 0, 150, 300, 698, 112, 3.4f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 0, 0, 40, 20, 140, 470, 170, 100, 585, 92, 8.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 0, 1, 20, 40, 628, 32, 200, 260, 552, 196, 6.8f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 0, 2, 20, 40, 580, 292, 200, 230, 557, 95, 7.6f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 0, 3, 20, 20, 310, 0, 320, 290, 308, 446, 2.6f, false, 1, REVERSED | CUSTOM, OPAQUE},
    {6, 0, 4, 20, 20, 310, 290, 270, 240, 306, 478, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {6, 1, 0, 10, 10, 1274, 611, 300, 220, 153, 192, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 1, 10, 10, 304, 20, 200, 180, 374, 247, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {6, 1, 2, 20, 20, 815, 260, 190, 250, 0, 95, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {6, 1, 3, 20, 20, 1005, 611, 270, 220, 563, 144, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {6, 1, 4, 20, 20, 1024, 40, 331, 230, 452, 329, 3.2f, false, 0, REVERSED | CUSTOM, OPAQUE},
    {6, 1, 5, 20, 20, 1005, 831, 260, 330, 768, 201, 3.2f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 6, 20, 20, 894, 120, 130, 140, 411, 363, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 7, 20, 20, 414, 410, 90, 90, 332, 378, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 8, 20, 20, 1174, 270, 210, 300, 42, 177, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 9, 20, 20, 224, 410, 190, 200, 93, 344, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 10, 20, 10, 13, 98, 211, 108, 4, 439, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 11, 10, 10, 414, 500, 150, 158, 452, 362, 3.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 12, 10, 10, 4, 370, 220, 190, 711, 380, 1.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 13, 10, 10, 0, 208, 224, 162, 596, 501, 1.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 14, 10, 10, 504, 0, 310, 200, 678, 541, 1.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 1, 15, 10, 5, 224, 200, 400, 210, 615, 519, 1.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 3, 0, 20, 20, 330, 0, 490, 490, 540, -5, 1.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {6, 3, 1, 20, 20, 1080, 280, 240, 222, 183, 219, 2.2f, true, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {7, 1, 0, 20, 20, 150, 210, 100, 130, 129, 134, 5.6f, false, 0, REVERSED | TWIST | CUSTOM, OPAQUE},
    {7, 1, 1, 10, 20, 890, 130, 140, 330, 73, 23, 2.6f, false, 3, REVERSED | CUSTOM, OPAQUE},
    {7, 3, 0, 20, 20, 590, 240, 60, 140, 604, 245, 3.6f, false, 0, REVERSED | CUSTOM, OPAQUE},
};

// The wave's phase steps by one every second diagonal of the grid: the diagonals of the largest grid.
constexpr int Most_Diagonals()
{
    int most = 0;
    for (const Mesh_Row& row : mesh_rows) most = std::max(most, (row.columns - 1 + row.rows - 1) / 2 + 1);
    return most;
}
const int MOST_DIAGONALS = Most_Diagonals();

// A node's turn in the twist depends only on its distance from the centre across and down, which
// mirrored nodes share: the distances of the largest grid.
constexpr int Most_Twist_Distances()
{
    int most = 0;
    for (const Mesh_Row& row : mesh_rows) most = std::max(most, (row.columns / 2 + 1) * (row.rows / 2 + 1));
    return most;
}
const int MOST_TWIST_DISTANCES = Most_Twist_Distances();

// The meshes of chapter index 6, location index 1 that stay on their grids though they wave.
bool Held_Still(int chapter, int location, int mesh)
{
    return chapter == 6 && location == 1 && (mesh == 2 || mesh == 4);
}

// Each moving node circles its grid place at one pixel, its phase advanced by its diagonal; the cosine
// and sine of each diagonal's phase are worked out once.
void Wave(hgeDistortionMesh& mesh, const Cls_Location_Mesh& slot, float clock)
{
    const float start = clock * slot.speed;
    const int first_diagonal = slot.first_moving_row / 2;
    const int last_diagonal = (slot.rows - 1 + slot.columns - 1) / 2;
    if (last_diagonal >= MOST_DIAGONALS) return; // a grid larger than any of the table stays still
    float cos_of[MOST_DIAGONALS], sin_of[MOST_DIAGONALS];
    for (int d = first_diagonal; d <= last_diagonal; ++d) {
        const float a = start + float(d);
        cos_of[d] = std::cos(a);
        sin_of[d] = std::sin(a);
    }
    const float* across = slot.reversed ? sin_of : cos_of;
    const float* down = slot.reversed ? cos_of : sin_of;
    mesh.SetDisplacements(slot.first_moving_row, MESH_REF_GRID, [&](int column, int row) {
        const int d = (row + column) / 2;
        return std::make_pair(across[d], down[d]);
    });
}

// The grid turns about its centre, each node by swing (cos 2T) x speed x 0.001 x its distance from the
// centre in cells; nodes mirrored across either middle line share their distance, so each turn is
// worked out once.
void Twist(hgeDistortionMesh& mesh, const Cls_Location_Mesh& slot, float swing)
{
    float tx, ty, w, h;
    mesh.GetTextureRect(&tx, &ty, &w, &h);
    const float turn = swing * slot.speed * TWIST_SCALE;
    // Distance index i stands for the columns c with |2c - columns| / 2 = i, likewise rows.
    const int across = slot.columns / 2 + 1, down = slot.rows / 2 + 1;
    if (across * down > MOST_TWIST_DISTANCES) return; // a grid larger than any of the table stays still
    float cos_of[MOST_TWIST_DISTANCES], sin_of[MOST_TWIST_DISTANCES];
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            const float dx = float(2 * i + slot.columns % 2) / 2, dy = float(2 * j + slot.rows % 2) / 2;
            const float a = turn * std::sqrt(dx * dx + dy * dy);
            cos_of[j * across + i] = std::cos(a);
            sin_of[j * across + i] = std::sin(a);
        }
    mesh.SetDisplacements(0, MESH_REF_CENTRE, [&](int column, int row) {
        const int k = std::abs(2 * row - slot.rows) / 2 * across + std::abs(2 * column - slot.columns) / 2;
        const float x = column * slot.cell_width - w / 2, y = row * slot.cell_height - h / 2;
        const float c = cos_of[k], s = sin_of[k];
        return std::make_pair(x * c + y * s, y * c - x * s);
    });
}

const Mesh_Row* Find_Mesh_Row(int chapter, int location, int slot)
{
    for (const Mesh_Row& row : mesh_rows)
        if (row.chapter == chapter && row.location == location && row.slot == slot) return &row;
    return nullptr;
}

} // namespace

// The mesh count is set by the visual set-up; a slot without a row of its own stays empty.
void Cls_Game::Init_Location_Meshes(int l)
{
    Cls_Mesh_Group& group = locations[l].meshes;
    for (int k = 0; k < group.count && k < LOCATION_MESH_SLOTS; ++k) {
        Cls_Location_Mesh& slot = group.slots[k];
        slot.stage_pass = slot.reversed = slot.twist = slot.custom_drawn = false;
        slot.speed = DEFAULT_SPEED;
        const Mesh_Row* row = Find_Mesh_Row(chapter_index, l, k);
        if (!row) continue;
        slot.columns = row->columns;
        slot.rows = row->rows;
        slot.mesh = std::make_unique<hgeDistortionMesh>(row->columns, row->rows);
        // The texture comes first: the texture coordinates of the rect are fractions of its size.
        slot.mesh->SetTexture(textures[LOCATION_ATLAS_ENTRIES[l]]);
        slot.mesh->SetTextureRect(row->x, row->y, row->w, row->h);
        slot.x = row->screen_x;
        slot.y = row->screen_y;
        slot.cell_width = row->w / float(row->columns - 1);
        slot.cell_height = row->h / float(row->rows - 1);
        slot.first_moving_row = row->first_moving_row;
        slot.stage_pass = row->flags & STAGE;
        slot.reversed = row->flags & REVERSED;
        slot.twist = row->flags & TWIST;
        slot.custom_drawn = row->flags & CUSTOM;
        slot.speed = row->speed;
        if (row->random_speed) slot.speed += hge->Random_Float(-RANDOM_SPEED_SPREAD, RANDOM_SPEED_SPREAD);
        slot.mesh->Clear(row->colour, MESH_Z);
        slot.mesh->SetBlendMode(MESH_BLEND);
    }
}

// The wobble clock runs on by the frame; the current location's meshes wave or twist by it.
void Cls_Game::Wobble_Meshes()
{
    mesh_wobble_clock += game_globals.frame_delta_time;
    const float swing = std::cos(2 * mesh_wobble_clock);
    Cls_Mesh_Group& group = locations[location_index].meshes;
    for (int m = 0; m < group.count && m < LOCATION_MESH_SLOTS; ++m) {
        const Cls_Location_Mesh& slot = group.slots[m];
        if (!slot.mesh) continue;
        if (slot.twist)
            Twist(*slot.mesh, slot, swing);
        else if (!Held_Still(chapter_index, location_index, m))
            Wave(*slot.mesh, slot, mesh_wobble_clock);
    }
}
