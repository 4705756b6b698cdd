/*
 * Draws the engine's scenes with OpenGL 3.3. The constructor obtains the shader program (from a
 * cache file keyed on the shader sources and the driver, when a path is given) and sets up one
 * vertex buffer, a shared quad index buffer and fixed GL state. Between Begin_Scene and End_Scene,
 * Add_Quad and Add_Line only gather vertices into runs, and Draw_Gathered uploads them grouped by
 * run with one draw call per run. Clear, texture changes and Read_Picture first draw what is
 * gathered, so their effect keeps the order of the calls.
 */
#define GL_GLEXT_PROTOTYPES
#include "engine/desktop/renderer.h"

#include "platform/files.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// Maps picture pixels to clip space with y flipped, so the picture's top left is (-1, 1): in an
// 800x600 picture the point (400, 150) lands at (0, 0.5).
const char* const vertex_shader_source = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texture_position;
layout(location = 2) in vec4 color;
uniform vec2 picture_size;
out vec2 uv;
out vec4 tint;
void main()
{
    gl_Position = vec4(position.x * 2.0 / picture_size.x - 1.0, 1.0 - position.y * 2.0 / picture_size.y, 0.0, 1.0);
    uv = texture_position;
    tint = color;
}
)";

// shading 0: the vertex colour alone; 1: texture times vertex colour;
// 2: texture plus vertex colour (saturated), alpha still multiplied.
const char* const fragment_shader_source = R"(#version 330 core
in vec2 uv;
in vec4 tint;
uniform sampler2D picture;
uniform int shading;
out vec4 fragment;
void main()
{
    if (shading == 0) {
        fragment = tint;
        return;
    }
    vec4 texel = texture(picture, uv);
    if (shading == 2)
        fragment = vec4(min(texel.rgb + tint.rgb, 1.0), texel.a * tint.a);
    else
        fragment = texel * tint;
}
)";

enum Shading
{
    VERTEX_COLOR = 0,
    MULTIPLY = 1,
    ADD = 2
};

const size_t indices_per_quad = 6;
// The vertex buffer's first size; it grows to hold the largest scene.
const long first_store_bytes = 1024 * 1024;

// Returns 0 when the shader does not compile, after printing the driver's log, cut to fit 1024
// bytes.
GLuint Compile_Shader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        fprintf(stderr, "Shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool Linked(GLuint program)
{
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

// retrievable: the driver keeps the linked program in a form Store_Program can save.
GLuint Link_Program(bool retrievable)
{
    GLuint vertex = Compile_Shader(GL_VERTEX_SHADER, vertex_shader_source);
    GLuint fragment = Compile_Shader(GL_FRAGMENT_SHADER, fragment_shader_source);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        if (retrievable) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(program);
        if (!Linked(program)) {
            char log[1024] = "";
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            fprintf(stderr, "Shader program does not link: %s\n", log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return program;
}

// What a stored program was made from: the shaders' sources and the driver. A file stored for other
// shaders is never used, whatever the driver would accept.
std::string Program_Key()
{
    std::string key = vertex_shader_source;
    key += fragment_shader_source;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const GLubyte* text = glGetString(name);
        if (text) key += reinterpret_cast<const char*>(text);
        key += '\n';
    }
    return key;
}

// A program file holds the key, a zero byte, the driver's binary format and the driver's binary.
// Compiling the shaders costs the first start of a process tens of milliseconds on a software
// driver; a stored program is ready in a few.
GLuint Load_Program(const std::string& path, const std::string& key)
{
    std::string content;
    if (!Read_Whole_File(path, &content)) return 0;
    const size_t header = key.size() + 1 + sizeof(GLenum);
    // The comparison covers the key's zero byte too, so a file whose key only begins with the
    // current one is refused: key abc does not accept a file starting abcd. At least one byte of
    // binary must follow the header.
    if (content.size() <= header || content.compare(0, key.size() + 1, key.c_str(), key.size() + 1) != 0) return 0;
    GLenum format = 0;
    memcpy(&format, content.data() + key.size() + 1, sizeof format);
    GLuint program = glCreateProgram();
    glProgramBinary(program, format, content.data() + header, GLsizei(content.size() - header));
    if (Linked(program)) return program;
    // A binary of another driver version, or damaged: compiled again instead.
    glDeleteProgram(program);
    // The failed binary leaves errors queued in GL; draining them keeps the constructor's last
    // glGetError, which decides ready, from seeing them.
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}

void Store_Program(GLuint program, const std::string& path, const std::string& key)
{
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver that offers no binary stores nothing, and the next start compiles again.
    if (length <= 0) return;
    std::string binary(size_t(length), '\0');
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, &binary[0]);
    if (written <= 0) return;
    binary.resize(size_t(written));
    std::string content = key;
    content += '\0';
    content.append(reinterpret_cast<const char*>(&format), sizeof format);
    content += binary;
    // A program that cannot be stored is compiled again at the next start.
    Write_File_Atomically(path, content);
}

GLuint Cached_Program(const std::string& path, bool* from_cache)
{
    const std::string key = Program_Key();
    GLuint program = Load_Program(path, key);
    *from_cache = program != 0;
    // from_cache is true only for a program read from the file; a program compiled here is written
    // to the file for the next start.
    if (program) return program;
    program = Link_Program(true);
    if (program) Store_Program(program, path, key);
    return program;
}

} // namespace

Gl_Renderer::Gl_Renderer(const std::string& program_cache)
{
    // An empty cache path compiles without asking the driver for a storable binary, and
    // program_from_cache is not set here.
    program = program_cache.empty() ? Link_Program(false) : Cached_Program(program_cache, &program_from_cache);
    if (!program) return;
    shading_location = glGetUniformLocation(program, "shading");
    picture_size_location = glGetUniformLocation(program, "picture_size");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(1, &vertex_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    store_bytes = first_store_bytes;
    glBufferData(GL_ARRAY_BUFFER, store_bytes, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    // GL_BGRA as the size reads the bytes B, G, R, A of 0xAARRGGBB as red, green, blue, alpha.
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (const void*)offsetof(Vertex, color));

    // Every quad is two triangles: top left, top right, bottom right and top left, bottom right, bottom left.
    std::vector<GLushort> indices;
    // One index list serves every quad run, as each draw adds its run's first vertex as base
    // vertex; a quad run is drawn right only while it holds at most MAX_RUN_VERTICES vertices. The
    // first quad's indices are 0,1,2,0,2,3 and the second's 4,5,6,4,6,7.
    indices.reserve(Max_Batch_Quads * indices_per_quad);
    for (GLushort first = 0; first < MAX_RUN_VERTICES; first += VERTICES_PER_QUAD)
        for (GLushort corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(first + corner));
    glGenBuffers(1, &index_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    // Without depth test or culling, quads draw in the order given, whichever way their corners
    // wind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    ready = glGetError() == GL_NO_ERROR;
}

Gl_Renderer::~Gl_Renderer()
{
    for (const auto& entry : textures) glDeleteTextures(1, &entry.second.name);
    if (index_buffer) glDeleteBuffers(1, &index_buffer);
    if (vertex_buffer) glDeleteBuffers(1, &vertex_buffer);
    if (vertex_array) glDeleteVertexArrays(1, &vertex_array);
    if (program) glDeleteProgram(program);
}

// ---- Scenes

void Gl_Renderer::Begin_Scene(int area_width, int area_height, int picture_width, int picture_height)
{
    // Anything gathered but not drawn before this scene is dropped.
    Forget_Gathered();
    scene_draw_calls = 0;
    Picture_Rect fitted = Fit_Picture(area_width, area_height, picture_width, picture_height);
    picture = fitted;
    // GL's viewport counts y from the bottom, so the fitted rectangle is mirrored: an 800x600
    // picture in an 800x801 area lies 100 from the top and 801 - 100 - 600 = 101 from the bottom.
    picture.y = area_height - fitted.y - fitted.height;

    // The scissor is off for this clear so that the bars turn black too; after it, viewport and
    // scissor hold to the picture, so a later Clear fills only the picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glScissor(picture.x, picture.y, picture.width, picture.height);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program);
    // The vertex shader scales by the picture's size, not the area's, so the game draws in picture
    // pixels at any window size.
    glUniform2f(picture_size_location, float(picture_width), float(picture_height));
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    state = Draw_State();
}

void Gl_Renderer::End_Scene()
{
    Draw_Gathered();
    last_scene_draw_calls = scene_draw_calls;
}

void Gl_Renderer::Clear(uint32_t color)
{
    // Runs gathered before the clear are drawn first, so the clear covers them.
    Draw_Gathered();
    // The colour is 0xAARRGGBB: 0xFF102030 clears to red 16/255, green 32/255, blue 48/255 and
    // alpha 1.
    glClearColor(float(color >> 16 & 0xFF) / 255.0f, float(color >> 8 & 0xFF) / 255.0f, float(color & 0xFF) / 255.0f,
                 float(color >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---- Gathering

void Gl_Renderer::Add_Vertices(size_t run, const Vertex* added, size_t count)
{
    // A primitive joining a run other than the last one breaks the run order of the vertices, and
    // Write_Runs then sorts them.
    if (run + 1 != gatherer.Count()) gathered_in_order = false;
    primitive_runs.push_back(uint32_t(run));
    vertices.insert(vertices.end(), added, added + count);
}

void Gl_Renderer::Add_Quad(const hgeQuad& quad, bool textured)
{
    Run_Key key;
    key.primitive = RUN_QUADS;
    key.texture = textured ? quad.tex : 0;
    key.blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND); // z writes are not drawn
    const Vertex corners[VERTICES_PER_QUAD] = {
        {quad.v[0].x, quad.v[0].y, quad.v[0].tx, quad.v[0].ty, quad.v[0].col},
        {quad.v[1].x, quad.v[1].y, quad.v[1].tx, quad.v[1].ty, quad.v[1].col},
        {quad.v[2].x, quad.v[2].y, quad.v[2].tx, quad.v[2].ty, quad.v[2].col},
        {quad.v[3].x, quad.v[3].y, quad.v[3].tx, quad.v[3].ty, quad.v[3].col},
    };
    Add_Vertices(gatherer.Add(key, VERTICES_PER_QUAD, [&] { return Box_Of_Quad(quad); }), corners, VERTICES_PER_QUAD);
}

// Lines go through the pixel centres, so that a line on whole coordinates covers one row or column.
void Gl_Renderer::Add_Line(float x1, float y1, float x2, float y2, uint32_t color)
{
    Run_Key key;
    key.primitive = RUN_LINES;
    const float centre = LINE_END_TO_PIXEL_CENTRE;
    const Vertex ends[VERTICES_PER_LINE] = {{x1 + centre, y1 + centre, 0, 0, color},
                                            {x2 + centre, y2 + centre, 0, 0, color}};
    Add_Vertices(gatherer.Add(key, VERTICES_PER_LINE, [&] { return Box_Of_Line(x1, y1, x2, y2); }), ends,
                 VERTICES_PER_LINE);
}

// ---- Drawing

void Gl_Renderer::Draw_Gathered()
{
    // With nothing gathered there is no upload and no draw call; each run is drawn from its first
    // vertex in the buffer.
    if (!gatherer.Count()) return;
    Upload_Vertices();
    for (size_t run = 0; run < gatherer.Count(); ++run) Draw_Run(run, store_first + run_first[run]);
    Forget_Gathered();
}

void Gl_Renderer::Forget_Gathered()
{
    gatherer.Clear();
    vertices.clear();
    primitive_runs.clear();
    gathered_in_order = true;
}

// The gathered vertices go into the vertex buffer after those of earlier uploads, without waiting
// for their draws; a buffer too full for them is replaced by a fresh one, large enough.
void Gl_Renderer::Upload_Vertices()
{
    // Example: with a 1 MiB buffer of which 900 KiB are used, 200 KiB of vertices do not fit, so
    // glBufferData gives fresh storage (doubled first while smaller than the vertices alone) and
    // writing starts again at 0.
    const long bytes = long(vertices.size() * sizeof(Vertex));
    if (store_used + bytes > store_bytes) {
        while (store_bytes < bytes) store_bytes *= 2;
        glBufferData(GL_ARRAY_BUFFER, store_bytes, nullptr, GL_STREAM_DRAW);
        store_used = 0;
    }
    // Unsynchronized mapping does not wait for earlier draws; it writes only bytes past those of
    // earlier uploads, which those draws may still be reading.
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, store_used, bytes,
                                    GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (target) {
        Write_Runs(static_cast<Vertex*>(target));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    // store_used only grows by vertex-sized byte counts or returns to 0, so it is always a whole
    // number of vertices, and this is the upload's first vertex.
    store_first = store_used / long(sizeof(Vertex));
    store_used += bytes;
}

// Writes the vertices run after run, each run's in the order they were given.
void Gl_Renderer::Write_Runs(Vertex* target)
{
    // run_first holds each run's first vertex in this upload: runs of 4, 2 and 8 vertices start at
    // 0, 4 and 6. Vertices gathered in run order already sit there and go in one copy.
    run_first.resize(gatherer.Count());
    long first = 0;
    for (size_t run = 0; run < gatherer.Count(); ++run) {
        run_first[run] = first;
        first += gatherer.Vertices(run);
    }
    if (gathered_in_order) {
        memcpy(target, vertices.data(), vertices.size() * sizeof(Vertex));
        return;
    }
    // Otherwise each primitive's vertices go to the next free place of its run: quads gathered
    // into runs 0, 1, 0, with run_first 0 and 8, fill places 0-3, 8-11, then 4-7.
    next_in_run.assign(run_first.begin(), run_first.end());
    const Vertex* source = vertices.data();
    for (uint32_t run : primitive_runs) {
        const size_t count = gatherer.Key(run).primitive == RUN_LINES ? VERTICES_PER_LINE : VERTICES_PER_QUAD;
        memcpy(target + next_in_run[run], source, count * sizeof(Vertex));
        next_in_run[run] += long(count);
        source += count;
    }
}

void Gl_Renderer::Draw_Run(size_t run, long first_in_store)
{
    const Run_Key& key = gatherer.Key(run);
    int shading = VERTEX_COLOR;
    // A texture handle this renderer does not hold is drawn with vertex colour only; a held one is
    // multiplied, or added with BLEND_COLORADD.
    if (key.texture) {
        auto found = textures.find(key.texture);
        if (found != textures.end()) {
            Bind(found->second.name);
            shading = key.blend & BLEND_COLORADD ? ADD : MULTIPLY;
        }
    }
    if (shading != state.shading) {
        glUniform1i(shading_location, shading);
        state.shading = shading;
    }
    if (key.blend != state.blend) {
        // Alpha blending mixes over what is already drawn; without it the colour is added,
        // weighted by its alpha.
        if (key.blend & BLEND_ALPHABLEND)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        state.blend = key.blend;
    }
    const int count = gatherer.Vertices(run);
    // Lines draw straight from the buffer; quads take six shared indices per four vertices, offset
    // by the run's first vertex, so a run of 12 vertices draws 18 indices.
    if (key.primitive == RUN_LINES)
        glDrawArrays(GL_LINES, GLint(first_in_store), count);
    else
        glDrawElementsBaseVertex(GL_TRIANGLES, count / VERTICES_PER_QUAD * int(indices_per_quad), GL_UNSIGNED_SHORT,
                                 nullptr, GLint(first_in_store));
    ++scene_draw_calls;
}

// ---- Textures

// Runs gathered before a change of their texture are drawn first, so that they show it as it was.
void Gl_Renderer::Draw_Runs_Before_Change(HTEXTURE texture)
{
    if (gatherer.Uses_Texture(texture)) Draw_Gathered();
}

void Gl_Renderer::Bind(unsigned texture)
{
    if (texture == state.texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    state.texture = texture;
}

void Gl_Renderer::Upload_Texture(HTEXTURE texture, int width, int height, const uint32_t* pixels)
{
    Draw_Runs_Before_Change(texture);
    Gl_Texture& stored = textures[texture];
    // A new handle gets a GL texture here with linear filtering and clamped edges; a known one is
    // only rebound.
    if (!stored.name) {
        glGenTextures(1, &stored.name);
        Bind(stored.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        Bind(stored.name);
    }
    // Pixels 0xAARRGGBB lie in memory as B, G, R, A.
    if (stored.width == width && stored.height == height) {
        // A texture of unchanged size is rewritten in place; any other size reallocates it and
        // records the new size.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
        stored.width = width;
        stored.height = height;
    }
}

bool Gl_Renderer::Read_Texture(HTEXTURE texture, Pixel_Buffer* pixels)
{
    auto found = textures.find(texture);
    if (found == textures.end()) return false;
    const Gl_Texture& stored = found->second;
    // The buffer takes the size last uploaded, and the pixels come back as B, G, R, A bytes, as
    // they went up.
    pixels->resize(size_t(stored.width) * size_t(stored.height));
    Bind(stored.name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels->data());
    return true;
}

void Gl_Renderer::Free_Texture(HTEXTURE texture)
{
    auto found = textures.find(texture);
    if (found == textures.end()) return;
    Draw_Runs_Before_Change(texture);
    // The cached binding is dropped, so that a texture to which GL later gives the same name is
    // bound again.
    if (state.texture == found->second.name) state.texture = 0;
    glDeleteTextures(1, &found->second.name);
    textures.erase(found);
}

// ---- Read-back

std::vector<uint32_t> Gl_Renderer::Read_Picture(int* width, int* height)
{
    Draw_Gathered();
    // Only the picture rectangle is read, in GL coordinates, so the bars are left out; an empty
    // rectangle reads nothing.
    std::vector<uint32_t> rows(size_t(picture.width) * size_t(picture.height));
    if (!rows.empty())
        glReadPixels(picture.x, picture.y, picture.width, picture.height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up.
    std::vector<uint32_t> pixels(rows.size());
    // Rows are flipped to run from the top, and alpha is set opaque: with a height of 600, row 0
    // comes from GL row 599.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
                rows[size_t(picture.height - 1 - y) * size_t(picture.width) + size_t(x)] | 0xFF000000u;
    if (width) *width = picture.width;
    if (height) *height = picture.height;
    return pixels;
}
