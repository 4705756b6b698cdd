// How quads and lines are gathered into draw calls: a run shares a texture, a blend mode and a kind
// of primitive, and holds at most the vertices of MAX_RUN_QUADS quads. The desktop renderer draws
// so, and the headless engine counts its runs so.
//
// A primitive joins the last run when it shares its key. Otherwise it may join an earlier run of its
// key when it lies clear of the area (a box around all its primitives) of every run gathered after
// that one: drawn earlier, it shares no pixel with what it passes, so the picture is the same, with
// fewer draw calls where sprites of a few textures take turns.
#pragma once

#include "engine_helpers/hge.h"

#include <algorithm>
#include <cstddef>
#include <vector>

const int MAX_RUN_QUADS = 2048;
const int VERTICES_PER_QUAD = 4;
const int VERTICES_PER_LINE = 2;
const int MAX_RUN_VERTICES = MAX_RUN_QUADS * VERTICES_PER_QUAD;

enum Run_Primitive
{
    RUN_QUADS,
    RUN_LINES
};

struct Run_Key
{
    Run_Primitive primitive = RUN_QUADS;
    HTEXTURE texture = 0; // 0: drawn in its vertex colours
    int blend = BLEND_DEFAULT;
    bool operator==(const Run_Key& other) const
    {
        return primitive == other.primitive && texture == other.texture && blend == other.blend;
    }
};

// The area a primitive may touch, in picture coordinates, with a pixel to spare on every side (for
// the pixels its edges round to and a line's width).
struct Run_Box
{
    float left, top, right, bottom;
    bool Overlaps(const Run_Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    void Take_In(const Run_Box& other)
    {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

inline Run_Box Box_Around(float left, float top, float right, float bottom)
{
    const float spare = 1;
    return {left - spare, top - spare, right + spare, bottom + spare};
}

inline Run_Box Box_Of_Quad(const hgeQuad& quad)
{
    const hgeVertex* v = quad.v;
    return Box_Around(std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x)),
                      std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y)),
                      std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x)),
                      std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y)));
}

// A quad transparent at all four corners changes no pixel: both blend modes weigh what it draws by its
// alpha, which is zero everywhere between the corners. It is not drawn and joins no run.
inline bool Quad_Shows_Nothing(const hgeQuad& quad)
{
    return (quad.v[0].col | quad.v[1].col | quad.v[2].col | quad.v[3].col) >> 24 == 0;
}

// A quad that gives every pixel of the picture (width x height) a colour of its own, whatever was
// drawn before: opaque at all four corners, blended by its alpha, an upright rectangle reaching past
// every edge, and drawn with an opaque texture (or none; texture_opaque() is asked last). What is
// gathered before it would not show and is not drawn.
template <class Texture_Opaque>
bool Quad_Covers_Picture(const hgeQuad& quad, float width, float height, const Texture_Opaque& texture_opaque)
{
    const hgeVertex* v = quad.v;
    const bool wide = std::min(v[0].x, v[1].x) <= 0 && std::max(v[0].x, v[1].x) >= width;
    if (!wide) return false;
    const bool upright = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
    return upright && std::min(v[0].y, v[2].y) <= 0 && std::max(v[0].y, v[2].y) >= height &&
           (v[0].col & v[1].col & v[2].col & v[3].col) >> 24 == 0xFF && (quad.blend & BLEND_ALPHABLEND) &&
           texture_opaque();
}

// A line is drawn through the centres of the pixels at its ends.
const float LINE_END_TO_PIXEL_CENTRE = 0.5f;

inline Run_Box Box_Of_Line(float x1, float y1, float x2, float y2)
{
    x1 += LINE_END_TO_PIXEL_CENTRE;
    y1 += LINE_END_TO_PIXEL_CENTRE;
    x2 += LINE_END_TO_PIXEL_CENTRE;
    y2 += LINE_END_TO_PIXEL_CENTRE;
    return Box_Around(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The runs of the primitives gathered since the last Clear, in drawing order.
class Run_Gatherer
{
public:
    // The run the primitive joins, as an index into the runs; box_of() gives the primitive's box,
    // asked for only while it can matter.
    template <class Box_Of> size_t Add(const Run_Key& key, int vertices, const Box_Of& box_of)
    {
        if (!runs.empty()) {
            Run& last = runs.back();
            if (last.key == key && last.vertices + vertices <= MAX_RUN_VERTICES) {
                if (!Too_Large_To_Pass(last)) last.box.Take_In(box_of());
                last.vertices += vertices;
                return runs.size() - 1;
            }
        }
        return Add_Past_Last(key, box_of(), vertices);
    }
    void Clear() { runs.clear(); }
    bool Uses_Texture(HTEXTURE texture) const;

    size_t Count() const { return runs.size(); }
    const Run_Key& Key(size_t run) const { return runs[run].key; }
    int Vertices(size_t run) const { return runs[run].vertices; }

private:
    struct Run
    {
        Run_Key key;
        Run_Box box; // kept while it is small enough to pass
        int vertices;
    };
    // Only a run of a few sprites may be passed by a later primitive: the boxes of large runs are
    // not kept, and a large run's box would be in the way of most primitives anyway.
    static bool Too_Large_To_Pass(const Run& run) { return run.vertices >= PASSABLE_RUN_VERTICES; }
    static const int PASSABLE_RUN_VERTICES = 8 * VERTICES_PER_QUAD;

    size_t Add_Past_Last(const Run_Key& key, const Run_Box& box, int vertices);

    std::vector<Run> runs;
};
