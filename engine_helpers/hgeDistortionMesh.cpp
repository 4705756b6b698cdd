/*
 * Keeps a row-major grid of vertices that share one quad's texture and blend mode, and draws it
 * cell by cell. SetTextureRect lays the nodes out evenly and gives each its texture coordinates.
 * It reads the texture when called, so SetTexture must come first for coordinates to be scaled by
 * the texture's size. The node setters then move, colour or raise single nodes, Clear puts
 * positions back on the grid, and Render turns each cell into a quad placed at the drawing point.
 * Each instance takes its own engine reference on construction and releases it on destruction.
 */
#include "engine_helpers/hgeDistortionMesh.h"

#include <algorithm>

namespace {
// Two nodes per side make one cell, and this keeps columns - 1 and rows - 1, the divisors in
// SetTextureRect, above zero.
const int kMinNodes = 2;
const int kDefaultBlend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
} // namespace

hgeDistortionMesh::hgeDistortionMesh(int _columns, int _rows)
    : hge(hgeCreate(HGE_VERSION)), rows(std::max(_rows, kMinNodes)), columns(std::max(_columns, kMinNodes)),
      cell_width(0.0f), cell_height(0.0f), tex_x(0.0f), tex_y(0.0f), tex_width(0.0f), tex_height(0.0f), quad()
{
    quad.blend = kDefaultBlend;
    // Every node starts at the mesh's corner, so the mesh has no size until SetTextureRect lays
    // the grid out.
    hgeVertex node = {0.0f, 0.0f, 0.5f, 0xFFFFFFFF, 0.0f, 0.0f};
    // Multiplied as size_t so the node count is not computed in int.
    nodes.assign(size_t(rows) * size_t(columns), node);
}

// Copies the grid and quad but takes its own engine reference, which its destructor releases.
hgeDistortionMesh::hgeDistortionMesh(const hgeDistortionMesh& other)
    : hge(hgeCreate(HGE_VERSION)), nodes(other.nodes), rows(other.rows), columns(other.columns),
      cell_width(other.cell_width), cell_height(other.cell_height), tex_x(other.tex_x), tex_y(other.tex_y),
      tex_width(other.tex_width), tex_height(other.tex_height), quad(other.quad)
{
}

hgeDistortionMesh& hgeDistortionMesh::operator=(const hgeDistortionMesh& other)
{
    // The engine pointer is not assigned, since each object releases only the reference it took.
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

// The node is copied whole, with its colour, depth and texture coordinates, and only its position
// is offset by the drawing point.
void hgeDistortionMesh::Place(hgeVertex& vertex, const hgeVertex& node, float x, float y)
{
    vertex = node;
    vertex.x = x + node.x;
    vertex.y = y + node.y;
}

void hgeDistortionMesh::Render(float x, float y)
{
    // Rows row and row + 1 are each cell's top and bottom edges, so a mesh of 3 columns and 2 rows
    // draws 2 quads.
    for (int row = 0; row < rows - 1; row++) {
        const hgeVertex* top = &nodes[size_t(row) * size_t(columns)];
        const hgeVertex* bottom = top + columns;
        for (int col = 0; col < columns - 1; col++) {
            // Vertices go top-left, top-right, bottom-right, bottom-left into the one reused quad,
            // so only the vertices change from cell to cell.
            Place(quad.v[0], top[col], x, y);
            Place(quad.v[1], top[col + 1], x, y);
            Place(quad.v[2], bottom[col + 1], x, y);
            Place(quad.v[3], bottom[col], x, y);
            hge->Gfx_RenderQuad(&quad);
        }
    }
}

void hgeDistortionMesh::Clear(uint32_t color, float z)
{
    for (int row = 0; row < rows; row++) {
        for (int col = 0; col < columns; col++) {
            hgeVertex& node = Node(col, row);
            // Uses the cell size from the last SetTextureRect; before any call every node returns
            // to the corner.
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

    // Texture coordinates are fractions of the texture's size when a texture is set, else of the
    // rectangle itself.
    float tw = w;
    float th = h;
    if (quad.tex) {
        tw = float(hge->Texture_GetWidth(quad.tex));
        th = float(hge->Texture_GetHeight(quad.tex));
    }

    // For 5 columns over w = 64, cells are 16 wide; with a 256-wide texture and x = 32, column 2
    // gets tx = (32 + 32) / 256 = 0.25.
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
    // Outside the grid gives 0, a value a node may also hold.
    return Inside(col, row) ? Node(col, row).z : 0.0f;
}

uint32_t hgeDistortionMesh::GetColor(int col, int row) const
{
    return Inside(col, row) ? Node(col, row).col : 0;
}

void hgeDistortionMesh::GetDisplacement(int col, int row, float* dx, float* dy, int reference) const
{
    float ox, oy;
    // dx and dy keep their old values when the node is outside the grid or the reference is
    // unknown. With MESH_REF_CENTRE on 5 columns 16 wide, ox is 32, so a node at x 40 reports dx
    // 8.
    if (!Inside(col, row) || !Origin(col, row, reference, &ox, &oy)) return;
    *dx = Node(col, row).x - ox;
    *dy = Node(col, row).y - oy;
}
