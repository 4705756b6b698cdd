// The OpenGL 3.3 core renderer of the desktop engine: one small shader, quads
// and lines drawn in runs that share a texture, a blend mode and a kind of
// primitive (engine/common/draw_runs.h). A scene's vertices are gathered in
// memory and go to the GPU in one upload, run after run, followed by one draw
// call per run, when the scene ends (or earlier, when something must see what
// is drawn so far). Needs a current GL context for its whole life.
#pragma once

#include "engine/common/draw_runs.h"
#include "engine/common/resources.h"
#include "engine/desktop/picture.h"
#include "engine_helpers/hge.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Gl_Renderer
{
public:
    // The most quads in one run; a fuller run is drawn and a new one begun.
    static constexpr int Max_Batch_Quads = MAX_RUN_QUADS;

    // program_cache: the file that keeps the compiled shader program from one run to the next (made
    // when missing or out of date); empty for none.
    explicit Gl_Renderer(const std::string& program_cache = "");
    ~Gl_Renderer();
    Gl_Renderer(const Gl_Renderer&) = delete;
    Gl_Renderer& operator=(const Gl_Renderer&) = delete;

    // False when the shader or the buffers could not be made.
    bool Ready() const { return ready; }
    // The shader program was read from the program cache, not compiled.
    bool Program_From_Cache() const { return program_from_cache; }

    // Starts a scene on a drawable area: the bars around the picture black, the
    // picture (picture_width x picture_height pixels, scaled to fit) ready to draw on.
    void Begin_Scene(int area_width, int area_height, int picture_width, int picture_height);
    // Draws what is gathered; the scene's draw calls are then Last_Scene_Draw_Calls.
    void End_Scene();
    void Clear(uint32_t color);
    // textured: the quad's texture is known (else it is drawn in its vertex colours).
    void Add_Quad(const hgeQuad& quad, bool textured);
    // The next quad covers the picture (Quad_Covers_Picture): what is gathered and not yet drawn is
    // dropped.
    void Cover_Picture() { Forget_Gathered(); }
    void Add_Line(float x1, float y1, float x2, float y2, uint32_t color);

    // Gives a texture these pixels (0xAARRGGBB, row after row), making it when it is new;
    // quads gathered before keep its old pixels.
    void Upload_Texture(HTEXTURE texture, int width, int height, const uint32_t* pixels);
    bool Holds_Texture(HTEXTURE texture) const { return textures.count(texture) != 0; }
    // The texture's pixels as Upload_Texture takes them; false for a texture it does not hold.
    bool Read_Texture(HTEXTURE texture, Pixel_Buffer* pixels);
    void Free_Texture(HTEXTURE texture);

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
    struct Gl_Texture
    {
        unsigned name = 0;
        int width = 0, height = 0;
    };
    // The GL state the runs set, so that a run sets only what differs from the run before.
    struct Draw_State
    {
        unsigned texture = 0;
        int shading = -1;
        int blend = -1;
    };

    void Add_Vertices(size_t run, const Vertex* vertices, size_t count);
    void Draw_Gathered();
    void Upload_Vertices();
    void Write_Runs(Vertex* target);
    void Forget_Gathered();
    void Draw_Run(size_t run, long first_in_store);
    void Draw_Runs_Before_Change(HTEXTURE texture);
    void Bind(unsigned texture);

    bool ready = false;
    bool program_from_cache = false;
    unsigned program = 0, vertex_array = 0, vertex_buffer = 0, index_buffer = 0;
    int shading_location = -1, picture_size_location = -1;

    // The scene's vertices not drawn yet, in the order given, the run of each primitive, and where
    // each run begins among the vertices as uploaded (run after run); kept from scene to scene for
    // their room.
    Run_Gatherer gatherer;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> primitive_runs;
    bool gathered_in_order = true; // every primitive joined the last run or began one
    std::vector<long> run_first;
    std::vector<long> next_in_run;
    Draw_State state;

    std::unordered_map<HTEXTURE, Gl_Texture> textures;
    Picture_Rect picture; // in GL's coordinates: y from the bottom
    long store_bytes = 0; // the vertex buffer's size
    long store_used = 0;  // bytes of it written since it was last replaced
    long store_first = 0; // where the vertices of the last upload begin, in vertices
    int scene_draw_calls = 0;
    int last_scene_draw_calls = 0;
};
