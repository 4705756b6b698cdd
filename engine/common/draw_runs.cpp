#include "engine/common/draw_runs.h"

namespace {

// How far back a primitive looks for a run of its key: enough for sprites of a few textures taking
// turns, little enough that a frame of many changes stays cheap.
const size_t run_look_back = 8;

} // namespace

bool Run_Gatherer::Uses_Texture(HTEXTURE texture) const
{
    for (const Run& run : runs)
        if (run.key.texture == texture) return true;
    return false;
}

// Looks back for a run of the key with room, past runs the primitive may pass: small ones it does
// not overlap. A run it may not pass must stay drawn before it, so the search ends there.
size_t Run_Gatherer::Add_Past_Last(const Run_Key& key, const Run_Box& box, int vertices)
{
    const size_t oldest = runs.size() > run_look_back ? runs.size() - run_look_back : 0;
    for (size_t i = runs.size(); i-- > oldest;) {
        Run& run = runs[i];
        if (run.key == key && run.vertices + vertices <= MAX_RUN_VERTICES) {
            if (!Too_Large_To_Pass(run)) run.box.Take_In(box);
            run.vertices += vertices;
            return i;
        }
        if (Too_Large_To_Pass(run) || run.box.Overlaps(box)) break;
    }
    runs.push_back({key, box, vertices});
    return runs.size() - 1;
}
