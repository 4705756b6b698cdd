// How quads and lines are gathered into draw calls: a run shares a texture, a blend mode and a kind
// of primitive, and holds at most the vertices of MAX_RUN_QUADS quads; a fuller run is drawn and a
// new one begun. The desktop renderer draws so, and the headless engine counts its runs so.
#pragma once

const int MAX_RUN_QUADS = 2048;
const int VERTICES_PER_QUAD = 4;
const int VERTICES_PER_LINE = 2;
const int MAX_RUN_VERTICES = MAX_RUN_QUADS * VERTICES_PER_QUAD;
