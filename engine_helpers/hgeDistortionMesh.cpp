#include "engine_helpers/hgeDistortionMesh.h"

#include <algorithm>

namespace {
const int kMinNodes = 2;
const int kDefaultBlend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
} // namespace

hgeDistortionMesh::hgeDistortionMesh(int _columns, int _rows)
    : hge(hgeCreate(HGE_VERSION)), rows(std::max(_rows, kMinNodes)), columns(std::max(_columns, kMinNodes)),
      cell_width(0.0f), cell_height(0.0f), tex_x(0.0f), tex_y(0.0f), tex_width(0.0f), tex_height(0.0f), quad()
{
    quad.blend = kDefaultBlend;
    hgeVertex node = {0.0f, 0.0f, 0.5f, 0xFFFFFFFF, 0.0f, 0.0f};
    nodes.assign(size_t(rows) * size_t(columns), node);
}

hgeDistortionMesh::hgeDistortionMesh(const hgeDistortionMesh& other)
    : hge(hgeCreate(HGE_VERSION)), nodes(other.nodes), rows(other.rows), columns(other.columns),
      cell_width(other.cell_width), cell_height(other.cell_height), tex_x(other.tex_x), tex_y(other.tex_y),
      tex_width(other.tex_width), tex_height(other.tex_height), quad(other.quad)
{
}

hgeDistortionMesh& hgeDistortionMesh::operator=(const hgeDistortionMesh& other)
{
    if (this == &other) return *this;
    nodes = other.nodes;
    rows = other.rows;
    columns = other.columns;
    cell_width = other.cell_width;
    cell_height = other.cell_height;
    tex_x = other.tex_x;
    tex_y = other.tex_y;
    tex_width = other.tex_width;
    tex_height = other.tex_height;
    quad = other.quad;
    return *this;
}

hgeDistortionMesh::~hgeDistortionMesh()
{
    hge->Release();
}

void hgeDistortionMesh::Render(float x, float y)
{
    // The quad's corners in node offsets: top left, top right, bottom right, bottom left.
    static const int kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int row = 0; row < rows - 1; row++) {
        for (int col = 0; col < columns - 1; col++) {
            for (int i = 0; i < 4; i++) {
                const hgeVertex& node = Node(col + kCorners[i][0], row + kCorners[i][1]);
                quad.v[i] = node;
                quad.v[i].x = x + node.x;
                quad.v[i].y = y + node.y;
            }
            hge->Gfx_RenderQuad(&quad);
        }
    }
}

void hgeDistortionMesh::Clear(uint32_t color, float z)
{
    for (int row = 0; row < rows; row++) {
        for (int col = 0; col < columns; col++) {
            hgeVertex& node = Node(col, row);
            node.x = col * cell_width;
            node.y = row * cell_height;
            node.col = color;
            node.z = z;
        }
    }
}

void hgeDistortionMesh::SetTextureRect(float x, float y, float w, float h)
{
    tex_x = x;
    tex_y = y;
    tex_width = w;
    tex_height = h;

    float tw = w;
    float th = h;
    if (quad.tex) {
        tw = float(hge->Texture_GetWidth(quad.tex));
        th = float(hge->Texture_GetHeight(quad.tex));
    }

    cell_width = w / float(columns - 1);
    cell_height = h / float(rows - 1);
    for (int row = 0; row < rows; row++) {
        for (int col = 0; col < columns; col++) {
            hgeVertex& node = Node(col, row);
            node.x = col * cell_width;
            node.y = row * cell_height;
            node.tx = (x + col * cell_width) / tw;
            node.ty = (y + row * cell_height) / th;
        }
    }
}

void hgeDistortionMesh::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = tex_x;
    *y = tex_y;
    *w = tex_width;
    *h = tex_height;
}

void hgeDistortionMesh::SetZ(int col, int row, float z)
{
    if (Inside(col, row)) Node(col, row).z = z;
}

void hgeDistortionMesh::SetColor(int col, int row, uint32_t color)
{
    if (Inside(col, row)) Node(col, row).col = color;
}

float hgeDistortionMesh::GetZ(int col, int row) const
{
    return Inside(col, row) ? Node(col, row).z : 0.0f;
}

uint32_t hgeDistortionMesh::GetColor(int col, int row) const
{
    return Inside(col, row) ? Node(col, row).col : 0;
}

bool hgeDistortionMesh::Origin(int col, int row, int reference, float* ox, float* oy) const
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

void hgeDistortionMesh::SetDisplacement(int col, int row, float dx, float dy, int reference)
{
    if (!Inside(col, row)) return;
    float ox = 0.0f;
    float oy = 0.0f;
    Origin(col, row, reference, &ox, &oy);
    Node(col, row).x = ox + dx;
    Node(col, row).y = oy + dy;
}

void hgeDistortionMesh::GetDisplacement(int col, int row, float* dx, float* dy, int reference) const
{
    float ox, oy;
    if (!Inside(col, row) || !Origin(col, row, reference, &ox, &oy)) return;
    *dx = Node(col, row).x - ox;
    *dy = Node(col, row).y - oy;
}
