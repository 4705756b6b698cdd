// The OpenGL 3.3 core renderer of the desktop engine: one small shader, quads
// and lines gathered into one vertex buffer and drawn in runs that share a
// texture, a blend mode and a kind of primitive. Needs a current GL context for
// its whole life.
#pragma once

#include "engine/common/draw_runs.h"
#include "engine/common/resources.h"
#include "engine/desktop/picture.h"
#include "engine_helpers/hge.h"

#include <cstdint>
#include <map>
#include <vector>

class Gl_Renderer
{
public:
    // The most quads in one run; a fuller run is drawn and a new one begun.
    static constexpr int Max_Batch_Quads = MAX_RUN_QUADS;

    Gl_Renderer();
    ~Gl_Renderer();
    Gl_Renderer(const Gl_Renderer&) = delete;
    Gl_Renderer& operator=(const Gl_Renderer&) = delete;

    // False when the shader or the buffers could not be made.
    bool Ready() const { return ready; }

    // Starts a scene on a drawable area: the bars around the picture black, the
    // picture (picture_width x picture_height pixels, scaled to fit) ready to draw on.
    void Begin_Scene(int area_width, int area_height, int picture_width, int picture_height);
    // Draws what is gathered; the scene's draw calls are then Last_Scene_Draw_Calls.
    void End_Scene();
    void Clear(uint32_t color);
    // pixels: the texture's pixels, or null to draw the quad in its vertex colours.
    void Add_Quad(const hgeQuad& quad, const Texture_Data* pixels);
    void Add_Line(float x1, float y1, float x2, float y2, uint32_t color);

    // A texture's pixels are about to be written: quads gathered before keep its old pixels.
    void Texture_Will_Change(HTEXTURE texture);
    // A texture's pixels are new: quads drawn from now on show them.
    void Texture_Changed(HTEXTURE texture);
    void Texture_Freed(HTEXTURE texture);

    // The picture as drawn so far in this scene, 0xAARRGGBB (opaque) from the top
    // left, at its size in the drawable area.
    std::vector<uint32_t> Read_Picture(int* width, int* height);

    // Draw calls of the scene being drawn, and of the last scene that ended.
    int Scene_Draw_Calls() const { return scene_draw_calls; }
    int Last_Scene_Draw_Calls() const { return last_scene_draw_calls; }

private:
    struct Vertex
    {
        float x, y, u, v;
        uint32_t color; // 0xAARRGGBB: in memory B, G, R, A
    };
    enum Primitive
    {
        QUADS,
        LINES
    };
    // What a run shares: a change of any of these draws the run so far.
    struct Run_Key
    {
        Primitive primitive = QUADS;
        HTEXTURE texture = 0;
        int blend = BLEND_DEFAULT;
        bool operator!=(const Run_Key& other) const
        {
            return primitive != other.primitive || texture != other.texture || blend != other.blend;
        }
    };
    struct Gl_Texture
    {
        unsigned name = 0;
        int width = 0, height = 0;
        bool changed = true;
    };

    void Start_Run(const Run_Key& key, size_t vertices_needed);
    void Flush();
    void Bind_Texture(HTEXTURE texture, const Texture_Data& pixels);

    bool ready = false;
    unsigned program = 0, vertex_array = 0, vertex_buffer = 0, index_buffer = 0;
    int shading_location = -1, picture_size_location = -1;

    std::vector<Vertex> run;
    Run_Key run_key;
    const Texture_Data* run_pixels = nullptr;

    std::map<HTEXTURE, Gl_Texture> textures;
    Picture_Rect picture; // in GL's coordinates: y from the bottom
    long store_used = 0;  // bytes of the vertex buffer written since it was last replaced
    int scene_draw_calls = 0;
    int last_scene_draw_calls = 0;
};
