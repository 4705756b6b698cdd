/*
 * Checks the distortion mesh through the headless engine. Each test builds a mesh over a fixed
 * texture rectangle, renders it in one presented frame and compares the recorded quads with the
 * node grid: one quad per cell, row by row. Positions come from grid places plus displacements,
 * read and written relative to the grid, the mesh's top left or its centre. Further tests cover
 * texture coordinates with and without a texture, per-node colour and z, bulk row displacement,
 * out-of-range node indexes, Clear, copying with engine reference counts, and meshes of fewer than
 * two nodes per side.
 */
#include "engine_helpers/hgeDistortionMesh.h"

#include "engine/headless/headless.h"
#include "texture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texture_Fixture supplies the engine handle and a 256 x 256 texture used by every test here.
class MeshTest : public Texture_Fixture<256, 256>
{
protected:
    // The 3 x 3 mesh over (0, 0, 100, 50) of the 256 x 256 texture: cells 50 x 25.
    void Build(hgeDistortionMesh& mesh)
    {
        // Over 100 x 50 pixels, a 3 x 3 node grid gives 2 x 2 cells of 50 x 25.
        mesh.SetTexture(texture);
        mesh.SetTextureRect(0, 0, 100, 50);
    }

    // Renders at (x, y) in a frame of its own and keeps only the QUAD entries, in drawing order.
    std::vector<hgeQuad> Draw(hgeDistortionMesh& mesh, float x = 0, float y = 0)
    {
        hge->Gfx_BeginScene();
        mesh.Render(x, y);
        hge->Gfx_EndScene();
        std::vector<hgeQuad> quads;
        for (const Drawn& d : Headless()->Presented().back().drawn)
            if (d.kind == Drawn::QUAD) quads.push_back(d.quad);
        return quads;
    }

    // Where node (1, 1), the inner node of the 3 x 3 mesh, is drawn: the bottom right of quad 0.
    hgeVertex Inner_Node(hgeDistortionMesh& mesh) { return Draw(mesh)[0].v[2]; }
};

void ExpectSameQuads(const std::vector<hgeQuad>& a, const std::vector<hgeQuad>& b)
{
    // Sizes are asserted first, so differing counts stop the check before indexing past the
    // shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (size_t q = 0; q < a.size(); q++) {
        EXPECT_EQ(a[q].tex, b[q].tex);
        EXPECT_EQ(a[q].blend, b[q].blend);
        for (int i = 0; i < 4; i++) {
            const hgeVertex& u = a[q].v[i];
            const hgeVertex& v = b[q].v[i];
            EXPECT_EQ(u.x, v.x) << "quad " << q << " vertex " << i;
            EXPECT_EQ(u.y, v.y) << "quad " << q << " vertex " << i;
            EXPECT_EQ(u.z, v.z) << "quad " << q << " vertex " << i;
            EXPECT_EQ(u.col, v.col) << "quad " << q << " vertex " << i;
            EXPECT_EQ(u.tx, v.tx) << "quad " << q << " vertex " << i;
            EXPECT_EQ(u.ty, v.ty) << "quad " << q << " vertex " << i;
        }
    }
}

TEST_F(MeshTest, DrawsOneQuadPerCellRowByRowWithNodeTextureCoordinates)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    std::vector<hgeQuad> quads = Draw(mesh, 10, 20);
    // Three nodes per side give two cells per side, four quads in all.
    ASSERT_EQ(quads.size(), 4u);

    // Cell (col, row) has its top-left node at (col * 50, row * 25).
    const int cells[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Vertex order is top left, top right, bottom right, bottom left.
    const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int q = 0; q < 4; q++) {
        EXPECT_EQ(quads[q].tex, texture);
        EXPECT_EQ(quads[q].blend, BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
        for (int i = 0; i < 4; i++) {
            int col = cells[q][0] + corners[i][0];
            int row = cells[q][1] + corners[i][1];
            const hgeVertex& v = quads[q].v[i];
            EXPECT_FLOAT_EQ(v.x, 10 + col * 50.0f) << "quad " << q << " vertex " << i;
            EXPECT_FLOAT_EQ(v.y, 20 + row * 25.0f) << "quad " << q << " vertex " << i;
            EXPECT_FLOAT_EQ(v.tx, col * 50.0f / 256) << "quad " << q << " vertex " << i;
            EXPECT_FLOAT_EQ(v.ty, row * 25.0f / 256) << "quad " << q << " vertex " << i;
            // Untouched nodes keep opaque white and z 0.5.
            EXPECT_EQ(v.col, 0xFFFFFFFFu);
            EXPECT_EQ(v.z, 0.5f);
        }
    }
    // Node (2, 2): the bottom right of the last cell.
    EXPECT_FLOAT_EQ(quads[3].v[2].tx, 100.0f / 256);
    EXPECT_FLOAT_EQ(quads[3].v[2].ty, 50.0f / 256);

    float x, y, w, h;
    mesh.GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
}

TEST_F(MeshTest, WithoutTextureCoordinatesAreFractionsOfTheRectangle)
{
    hgeDistortionMesh mesh(3, 3);
    mesh.SetTextureRect(20, 10, 100, 50);
    std::vector<hgeQuad> quads = Draw(mesh);
    ASSERT_EQ(quads.size(), 4u);
    // With no texture set, no texture handle is drawn and coordinates are fractions of the
    // rectangle: (20 + 50) / 100 = 0.7 and (10 + 25) / 50 = 0.7.
    EXPECT_EQ(quads[0].tex, 0u);
    // Node (1, 1): ((20 + 50) / 100, (10 + 25) / 50).
    EXPECT_FLOAT_EQ(quads[0].v[2].tx, 0.7f);
    EXPECT_FLOAT_EQ(quads[0].v[2].ty, 0.7f);
}

TEST_F(MeshTest, BlendModeZAndColourReachTheQuads)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    mesh.SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
    mesh.SetColor(1, 1, 0x9F000000);
    mesh.SetZ(1, 1, 0.25f);
    EXPECT_EQ(mesh.GetColor(1, 1), 0x9F000000u);
    EXPECT_EQ(mesh.GetZ(1, 1), 0.25f);

    std::vector<hgeQuad> quads = Draw(mesh);
    // Node (1, 1) is a corner of all four cells.
    const int corner_of_inner_node[4] = {2, 3, 1, 0};
    for (int q = 0; q < 4; q++) {
        EXPECT_EQ(quads[q].blend, 7);
        EXPECT_EQ(quads[q].v[corner_of_inner_node[q]].col, 0x9F000000u);
        EXPECT_EQ(quads[q].v[corner_of_inner_node[q]].z, 0.25f);
    }
    // Only the set node changes; its neighbours stay white.
    EXPECT_EQ(quads[0].v[0].col, 0xFFFFFFFFu);
}

TEST_F(MeshTest, DisplacementOfInnerNodeReadsBackInEveryReference)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    // Relative to the grid place (50, 25), moving by (3, 4) draws the node at (53, 29).
    mesh.SetDisplacement(1, 1, 3, 4, MESH_REF_GRID);
    hgeVertex node = Inner_Node(mesh);
    EXPECT_FLOAT_EQ(node.x, 53);
    EXPECT_FLOAT_EQ(node.y, 29);

    // The centre of the 3 x 3 mesh is the grid place of node (1, 1).
    struct Case
    {
        int reference;
        float dx, dy;
    };
    // The top-left reference reads the absolute place (53, 29). The centre (50, 25) coincides with
    // this node's grid place, so it reads the same (3, 4) as the grid reference.
    const Case cases[] = {{MESH_REF_GRID, 3, 4}, {MESH_REF_TOP_LEFT, 53, 29}, {MESH_REF_CENTRE, 3, 4}};
    for (const Case& c : cases) {
        float dx = -1, dy = -1;
        mesh.GetDisplacement(1, 1, &dx, &dy, c.reference);
        EXPECT_FLOAT_EQ(dx, c.dx) << "reference " << c.reference;
        EXPECT_FLOAT_EQ(dy, c.dy) << "reference " << c.reference;
    }
}

TEST_F(MeshTest, DisplacementRoundTripsForEachReference)
{
    // Node (2, 0), whose grid place (100, 0) differs from the top left and from the centre (50, 25).
    struct Case
    {
        int reference;
        float x, y;
    };
    // For node (2, 0), (3, 4) lands at 100 + 3, 0 + 4 from the grid, at 3, 4 from the top left,
    // and at 50 + 3, 25 + 4 from the centre.
    const Case cases[] = {
        {MESH_REF_GRID, 100 + 3, 0 + 4},
        {MESH_REF_TOP_LEFT, 3, 4},
        {MESH_REF_CENTRE, 50 + 3, 25 + 4},
    };
    for (const Case& c : cases) {
        hgeDistortionMesh mesh(3, 3);
        Build(mesh);
        mesh.SetDisplacement(2, 0, 3, 4, c.reference);
        float dx = 0, dy = 0;
        mesh.GetDisplacement(2, 0, &dx, &dy, c.reference);
        EXPECT_FLOAT_EQ(dx, 3) << "reference " << c.reference;
        EXPECT_FLOAT_EQ(dy, 4) << "reference " << c.reference;
        mesh.GetDisplacement(2, 0, &dx, &dy, MESH_REF_TOP_LEFT);
        EXPECT_FLOAT_EQ(dx, c.x) << "reference " << c.reference;
        EXPECT_FLOAT_EQ(dy, c.y) << "reference " << c.reference;
        // Node (2, 0) is the top right of cell (1, 0).
        hgeVertex drawn = Draw(mesh)[1].v[1];
        EXPECT_FLOAT_EQ(drawn.x, c.x) << "reference " << c.reference;
        EXPECT_FLOAT_EQ(drawn.y, c.y) << "reference " << c.reference;
    }
}

// Moving a whole grid at once places every node as moving it node by node does, to the bit; the
// rows above the first row given stay where they were.
TEST_F(MeshTest, DisplacementsOfWholeRowsMatchNodeByNode)
{
    // Non-integer offsets make rounding differences visible, since quads are compared for exact
    // equality.
    const auto displacement = [](int col, int row) { return std::make_pair(col * 0.37f - 1.1f, row / 3.0f + 0.7f); };
    // Covers the unknown reference 7 and a negative first row as well as the three known
    // references.
    for (int reference : {int(MESH_REF_GRID), int(MESH_REF_TOP_LEFT), int(MESH_REF_CENTRE), 7})
        for (int first_row : {0, 2, -1}) {
            SCOPED_TRACE("reference " + std::to_string(reference) + " first row " + std::to_string(first_row));
            hgeDistortionMesh by_node(5, 4), by_rows(5, 4);
            for (hgeDistortionMesh* mesh : {&by_node, &by_rows}) {
                mesh->SetTexture(texture);
                mesh->SetTextureRect(3, 7, 101, 53);
                // Node (1, 0) is moved beforehand, so rows skipped when the first row is 2 hold a
                // visible change that must survive.
                mesh->SetDisplacement(1, 0, 2, 2, MESH_REF_GRID);
            }
            // The node-by-node side clamps a negative first row to 0, so SetDisplacements must
            // treat -1 as starting at the top.
            for (int row = std::max(first_row, 0); row < 4; row++)
                for (int col = 0; col < 5; col++) {
                    const std::pair<float, float> d = displacement(col, row);
                    by_node.SetDisplacement(col, row, d.first, d.second, reference);
                }
            by_rows.SetDisplacements(first_row, reference, displacement);
            // Rendering at a fractional origin also checks that both meshes add the offset
            // identically.
            ExpectSameQuads(Draw(by_rows, 0.3f, 0.6f), Draw(by_node, 0.3f, 0.6f));
        }
}

TEST_F(MeshTest, UnknownReferenceSetsFromTopLeftAndReadsNothing)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    // An unknown reference sets the displacement from the top left, so the node is drawn at (3,
    // 4).
    mesh.SetDisplacement(1, 1, 3, 4, 7);
    hgeVertex node = Inner_Node(mesh);
    EXPECT_FLOAT_EQ(node.x, 3);
    EXPECT_FLOAT_EQ(node.y, 4);

    float dx = -1, dy = -2;
    mesh.GetDisplacement(1, 1, &dx, &dy, 7);
    // Reading with the unknown reference leaves both outputs as they were.
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, -2);
}

TEST_F(MeshTest, NodeIndexesOutsideTheGridChangeNothing)
{
    // Includes indexes equal to the node count, negatives, and INT_MIN and INT_MAX, whose index
    // arithmetic could overflow.
    const int bad[][2] = {{5, 0}, {3, 0}, {0, 3}, {-1, 0}, {0, -1}, {-1, -1}, {-3, 1}, {INT_MIN, 0}, {0, INT_MAX}};
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    const std::vector<hgeQuad> before = Draw(mesh);
    for (const auto& index : bad) {
        int col = index[0], row = index[1];
        mesh.SetColor(col, row, 0x12345678);
        mesh.SetZ(col, row, 0.75f);
        mesh.SetDisplacement(col, row, 7, 9, MESH_REF_GRID);
        // Out-of-range reads give colour 0 and z 0, and GetDisplacement writes nothing.
        EXPECT_EQ(mesh.GetColor(col, row), 0u) << col << ", " << row;
        EXPECT_EQ(mesh.GetZ(col, row), 0.0f) << col << ", " << row;
        float dx = -1, dy = -2;
        mesh.GetDisplacement(col, row, &dx, &dy, MESH_REF_GRID);
        EXPECT_EQ(dx, -1) << col << ", " << row;
        EXPECT_EQ(dy, -2) << col << ", " << row;
    }
    // None of the rejected setters may have altered any node.
    ExpectSameQuads(Draw(mesh), before);
}

TEST_F(MeshTest, ClearPutsNodesBackAndKeepsTextureCoordinates)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    const std::vector<hgeQuad> plain = Draw(mesh);
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 3; col++) mesh.SetDisplacement(col, row, 1.5f, -2, MESH_REF_GRID);

    // Clear returns every node to its grid place, with the given colour and z for all of them,
    // while texture coordinates stay as set.
    mesh.Clear(0xFF000000, 0.25f);
    std::vector<hgeQuad> cleared = Draw(mesh);
    ASSERT_EQ(cleared.size(), plain.size());
    for (size_t q = 0; q < plain.size(); q++) {
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(cleared[q].v[i].x, plain[q].v[i].x);
            EXPECT_EQ(cleared[q].v[i].y, plain[q].v[i].y);
            EXPECT_EQ(cleared[q].v[i].tx, plain[q].v[i].tx);
            EXPECT_EQ(cleared[q].v[i].ty, plain[q].v[i].ty);
            EXPECT_EQ(cleared[q].v[i].col, 0xFF000000u);
            EXPECT_EQ(cleared[q].v[i].z, 0.25f);
        }
    }
}

TEST_F(MeshTest, CopiesHaveNodesAndEngineReferencesOfTheirOwn)
{
    hgeDistortionMesh mesh(3, 3);
    Build(mesh);
    mesh.SetDisplacement(1, 1, 3, 4, MESH_REF_GRID);
    // Each mesh copy takes an engine reference of its own, so the live count tracks copies.
    const int references = headless::Live_Counts().references;
    {
        hgeDistortionMesh copy(mesh);
        EXPECT_EQ(headless::Live_Counts().references, references + 1);
        ExpectSameQuads(Draw(copy), Draw(mesh));
        copy.SetDisplacement(1, 1, 0, 0, MESH_REF_GRID);
        // Changing the copy leaves the original's node at (53, 29).
        EXPECT_FLOAT_EQ(Inner_Node(mesh).x, 53);

        hgeDistortionMesh other(5, 4);
        other = mesh;
        // Self-assignment must keep the reference count and nodes unchanged.
        other = other;
        // Assigning a 3 x 3 mesh to a 5 x 4 one takes one reference, not two.
        EXPECT_EQ(headless::Live_Counts().references, references + 2);
        ExpectSameQuads(Draw(other), Draw(mesh));
        other.SetColor(1, 1, 0);
        EXPECT_EQ(mesh.GetColor(1, 1), 0xFFFFFFFFu);
    }
    // Both copies drop their references when they go out of scope.
    EXPECT_EQ(headless::Live_Counts().references, references);
}

TEST_F(MeshTest, FewerThanTwoColumnsOrRowsMakeOneCell)
{
    // Counts of 1, 0 and -4 each yield a single cell spanning the whole 10 x 10 rectangle.
    for (int count : {1, 0, -4}) {
        hgeDistortionMesh mesh(count, count);
        mesh.SetTextureRect(0, 0, 10, 10);
        std::vector<hgeQuad> quads = Draw(mesh);
        ASSERT_EQ(quads.size(), 1u) << count;
        EXPECT_FLOAT_EQ(quads[0].v[2].x, 10) << count;
        EXPECT_FLOAT_EQ(quads[0].v[2].y, 10) << count;
    }
}

} // namespace
