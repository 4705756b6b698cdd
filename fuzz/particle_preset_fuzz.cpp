// Feeds arbitrary preset files to the particle system, which then fires, runs through long and
// short frames, moves and draws.
#include <cstddef>
#include <cstdint>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Write_Scratch_File("textures/preset.psi", data, size);
    Fuzz_Engine engine;
    hgeSprite sprite(0, 0, 0, 32, 32);
    hgeParticleSystem system("textures/preset.psi", &sprite);
    system.FireAt(100, 100);
    engine.hge->Gfx_BeginScene();
    for (float dt : {0.01f, 0.01f, 0.2f, 0.004f, 0.01f, 1.5f, 0.01f}) {
        system.Update(dt);
        system.MoveTo(120, 90);
        system.Render();
    }
    engine.hge->Gfx_EndScene();
    hgeRect box;
    system.GetBoundingBox(&box);
    system.Stop(true);
    system.Update(0.01f);
    return 0;
}
