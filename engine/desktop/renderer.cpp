#define GL_GLEXT_PROTOTYPES
#include "engine/desktop/renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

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

const size_t vertices_per_quad = 4;
const size_t indices_per_quad = 6;
// The vertex buffer's size: room for the longest run, and for a frame of short runs.
const long vertex_store_bytes = 256 * 1024;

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

GLuint Link_Program()
{
    GLuint vertex = Compile_Shader(GL_VERTEX_SHADER, vertex_shader_source);
    GLuint fragment = Compile_Shader(GL_FRAGMENT_SHADER, fragment_shader_source);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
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

} // namespace

Gl_Renderer::Gl_Renderer()
{
    program = Link_Program();
    if (!program) return;
    shading_location = glGetUniformLocation(program, "shading");
    picture_size_location = glGetUniformLocation(program, "picture_size");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(1, &vertex_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, vertex_store_bytes, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    // GL_BGRA as the size reads the bytes B, G, R, A of 0xAARRGGBB as red, green, blue, alpha.
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (const void*)offsetof(Vertex, color));

    // Every quad is two triangles: top left, top right, bottom right and top left, bottom right, bottom left.
    std::vector<GLushort> indices;
    indices.reserve(Max_Batch_Quads * indices_per_quad);
    for (GLushort first = 0; first < Max_Batch_Quads * vertices_per_quad; first += vertices_per_quad)
        for (GLushort corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(first + corner));
    glGenBuffers(1, &index_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    run.reserve(Max_Batch_Quads * vertices_per_quad);
    static_assert(Max_Batch_Quads * vertices_per_quad * sizeof(Vertex) <= size_t(vertex_store_bytes),
                  "the longest run fits the vertex store");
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
    run.clear();
    scene_draw_calls = 0;
    Picture_Rect fitted = Fit_Picture(area_width, area_height, picture_width, picture_height);
    picture = fitted;
    picture.y = area_height - fitted.y - fitted.height;

    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glScissor(picture.x, picture.y, picture.width, picture.height);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program);
    glUniform2f(picture_size_location, float(picture_width), float(picture_height));
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
}

void Gl_Renderer::End_Scene()
{
    Flush();
    last_scene_draw_calls = scene_draw_calls;
}

void Gl_Renderer::Clear(uint32_t color)
{
    Flush();
    glClearColor(float(color >> 16 & 0xFF) / 255.0f, float(color >> 8 & 0xFF) / 255.0f, float(color & 0xFF) / 255.0f,
                 float(color >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---- Runs

void Gl_Renderer::Start_Run(const Run_Key& key, size_t vertices_needed)
{
    if (key != run_key || run.size() + vertices_needed > run.capacity()) Flush();
    run_key = key;
}

void Gl_Renderer::Add_Quad(const hgeQuad& quad, const Texture_Data* pixels)
{
    Run_Key key;
    key.primitive = QUADS;
    key.texture = pixels ? quad.tex : 0;
    key.blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND); // z writes are not drawn
    Start_Run(key, vertices_per_quad);
    run_pixels = pixels;
    for (const hgeVertex& v : quad.v) run.push_back({v.x, v.y, v.tx, v.ty, v.col});
}

// Lines go through the pixel centres, so that a line on whole coordinates covers one row or column.
void Gl_Renderer::Add_Line(float x1, float y1, float x2, float y2, uint32_t color)
{
    Run_Key key;
    key.primitive = LINES;
    Start_Run(key, 2);
    run_pixels = nullptr;
    run.push_back({x1 + 0.5f, y1 + 0.5f, 0, 0, color});
    run.push_back({x2 + 0.5f, y2 + 0.5f, 0, 0, color});
}

void Gl_Renderer::Flush()
{
    if (run.empty()) return;
    if (run_key.texture && run_pixels) {
        Bind_Texture(run_key.texture, *run_pixels);
        glUniform1i(shading_location, run_key.blend & BLEND_COLORADD ? ADD : MULTIPLY);
    } else {
        glUniform1i(shading_location, VERTEX_COLOR);
    }
    if (run_key.blend & BLEND_ALPHABLEND)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    // Runs are written one after another into the vertex store, without waiting for
    // the draws of the runs before; a full store is replaced by a fresh one.
    GLsizeiptr bytes = GLsizeiptr(run.size() * sizeof(Vertex));
    if (store_used + bytes > vertex_store_bytes) {
        glBufferData(GL_ARRAY_BUFFER, vertex_store_bytes, nullptr, GL_STREAM_DRAW);
        store_used = 0;
    }
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, store_used, bytes,
                                    GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (target) {
        memcpy(target, run.data(), size_t(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    GLint first = GLint(store_used / GLsizeiptr(sizeof(Vertex)));
    store_used += bytes;
    if (run_key.primitive == LINES)
        glDrawArrays(GL_LINES, first, GLsizei(run.size()));
    else
        glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(run.size() / vertices_per_quad * indices_per_quad),
                                 GL_UNSIGNED_SHORT, nullptr, first);
    ++scene_draw_calls;
    run.clear();
}

// ---- Textures

void Gl_Renderer::Bind_Texture(HTEXTURE texture, const Texture_Data& pixels)
{
    Gl_Texture& stored = textures[texture];
    if (!stored.name) {
        glGenTextures(1, &stored.name);
        glBindTexture(GL_TEXTURE_2D, stored.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, stored.name);
    }
    if (!stored.changed) return;
    // Pixels 0xAARRGGBB lie in memory as B, G, R, A.
    if (stored.width == pixels.width && stored.height == pixels.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, GL_BGRA, GL_UNSIGNED_BYTE,
                        pixels.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        stored.width = pixels.width;
        stored.height = pixels.height;
    }
    stored.changed = false;
}

void Gl_Renderer::Texture_Will_Change(HTEXTURE texture)
{
    if (run_key.texture == texture) Flush();
}

void Gl_Renderer::Texture_Changed(HTEXTURE texture)
{
    if (run_key.texture == texture) Flush();
    auto found = textures.find(texture);
    if (found != textures.end()) found->second.changed = true;
}

void Gl_Renderer::Texture_Freed(HTEXTURE texture)
{
    if (run_key.texture == texture) {
        Flush();
        run_key.texture = 0;
        run_pixels = nullptr;
    }
    auto found = textures.find(texture);
    if (found == textures.end()) return;
    glDeleteTextures(1, &found->second.name);
    textures.erase(found);
}

// ---- Read-back

std::vector<uint32_t> Gl_Renderer::Read_Picture(int* width, int* height)
{
    Flush();
    std::vector<uint32_t> rows(size_t(picture.width) * size_t(picture.height));
    if (!rows.empty())
        glReadPixels(picture.x, picture.y, picture.width, picture.height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up.
    std::vector<uint32_t> pixels(rows.size());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
                rows[size_t(picture.height - 1 - y) * size_t(picture.width) + size_t(x)] | 0xFF000000u;
    if (width) *width = picture.width;
    if (height) *height = picture.height;
    return pixels;
}
