// A rectangle of a texture drawn as a grid of cells whose corner nodes can be
// moved and coloured one by one. Node (col, row) has its position relative to
// the mesh's top-left corner.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine_helpers/hge.h"

// What a displacement is measured from.
enum
{
    MESH_REF_GRID = 0,     // the node's own grid place
    MESH_REF_TOP_LEFT = 1, // the mesh's top-left corner
    MESH_REF_CENTRE = 2,   // the centre of the mesh
};

class hgeDistortionMesh
{
public:
    // Fewer than 2 columns or rows are taken as 2: a mesh has at least one cell.
    hgeDistortionMesh(int columns, int rows);
    hgeDistortionMesh(const hgeDistortionMesh& other);
    hgeDistortionMesh& operator=(const hgeDistortionMesh& other);
    ~hgeDistortionMesh();

    // One quad per cell, row by row, each node at (x + node x, y + node y).
    void Render(float x, float y);
    // Every node back to its grid place with this colour and z; texture coordinates stay.
    void Clear(uint32_t color = 0xFFFFFFFF, float z = 0.5f);

    void SetTexture(HTEXTURE texture) { quad.tex = texture; }
    void SetTextureRect(float x, float y, float w, float h);
    void SetBlendMode(int blend) { quad.blend = blend; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;

    // Node operations ignore a column or row outside the grid.
    void SetZ(int col, int row, float z);
    void SetColor(int col, int row, uint32_t color);
    // Inline: the motions of a location move every node of their meshes each frame.
    void SetDisplacement(int col, int row, float dx, float dy, int reference)
    {
        if (Inside(col, row)) Displace(col, row, dx, dy, reference);
    }
    // As SetDisplacement for every node of the rows from first_row on, row by row, each moved by
    // displacement(col, row), a pair (dx, dy): the motions move whole grids each frame.
    template <typename Displacement> void SetDisplacements(int first_row, int reference, Displacement displacement)
    {
        for (int row = std::max(first_row, 0); row < rows; row++)
            for (int col = 0; col < columns; col++) {
                const std::pair<float, float> d = displacement(col, row);
                Displace(col, row, d.first, d.second, reference);
            }
    }
    float GetZ(int col, int row) const;
    uint32_t GetColor(int col, int row) const;
    void GetDisplacement(int col, int row, float* dx, float* dy, int reference) const;

private:
    bool Inside(int col, int row) const { return col >= 0 && col < columns && row >= 0 && row < rows; }
    hgeVertex& Node(int col, int row) { return nodes[row * columns + col]; }
    const hgeVertex& Node(int col, int row) const { return nodes[row * columns + col]; }
    // Moves a node of the grid to (dx, dy) from the point the reference measures from.
    void Displace(int col, int row, float dx, float dy, int reference)
    {
        float ox = 0.0f;
        float oy = 0.0f;
        Origin(col, row, reference, &ox, &oy);
        Node(col, row).x = ox + dx;
        Node(col, row).y = oy + dy;
    }
    // A quad vertex from a node of a mesh drawn at (x, y).
    static void Place(hgeVertex& vertex, const hgeVertex& node, float x, float y);
    // The point a displacement of this reference is measured from; false for an unknown reference.
    bool Origin(int col, int row, int reference, float* ox, float* oy) const
    {
        switch (reference) {
        case MESH_REF_GRID:
            *ox = col * cell_width;
            *oy = row * cell_height;
            return true;
        case MESH_REF_TOP_LEFT:
            *ox = 0.0f;
            *oy = 0.0f;
            return true;
        case MESH_REF_CENTRE:
            *ox = (columns - 1) * cell_width / 2.0f;
            *oy = (rows - 1) * cell_height / 2.0f;
            return true;
        }
        return false;
    }

    HGE* hge;
    std::vector<hgeVertex> nodes;
    int rows, columns;
    float cell_width, cell_height;
    float tex_x, tex_y, tex_width, tex_height;
    hgeQuad quad;
};
