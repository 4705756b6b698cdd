// A developer's viewer of the cut-scenes: plays one cut-scene in a window on the desktop engine, with
// the system cursor hidden as in the game, until it ends, is skipped, or the window is closed or
// Escape pressed. Each change of step is printed with the frame it happened in.
//
//     cut_scene_viewer <data folder> <number>
//
// The data folder holds data/ and textures/ as the game reads them; the engine's log goes to
// data/cut_scene_viewer.log there.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cut_scenes/cut_scene.h"
#include "engine_helpers/hge.h"
#include "platform/files.h"

namespace {

const int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768, SCREEN_BPP = 32;
const int FRAMES_PER_SECOND = 100;

HGE* hge = nullptr;
Cls_Cut_Scene* scene = nullptr;
int frame = 0;
int shown_step = -1;

bool Frame_Func()
{
    const bool ended = scene->Update();
    if (scene->current_step != shown_step && scene->step_count > 0) {
        shown_step = scene->current_step;
        printf("frame %d: step %d of %d\n", frame, shown_step, scene->step_count);
    }
    if (ended) printf("frame %d: the cut-scene ends\n", frame);
    fflush(stdout);
    ++frame;
    return ended || hge->Input_GetKey() == HGEK_ESCAPE;
}

bool Render_Func()
{
    return scene->Render();
}

bool Parse_Number(const char* text, int* number)
{
    char* end = nullptr;
    errno = 0;
    const long value = strtol(text, &end, 10);
    if (errno || end == text || *end || value < -1000 || value > 1000) return false;
    *number = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int number = 0;
    if (argc != 3 || !Parse_Number(argv[2], &number)) {
        fprintf(stderr, "usage: %s <data folder> <cut-scene number>\n", argc > 0 ? argv[0] : "cut_scene_viewer");
        return 2;
    }
    Set_Asset_Root(argv[1]);

    hge = hgeCreate(HGE_VERSION);
    const std::string title = "Cut-scene " + std::to_string(number);
    hge->System_SetState(HGE_LOGFILE, "data/cut_scene_viewer.log");
    hge->System_SetState(HGE_TITLE, title.c_str());
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_USESOUND, false);
    hge->System_SetState(HGE_HIDEMOUSE, true);
    hge->System_SetState(HGE_FPS, FRAMES_PER_SECOND);
    hge->System_SetState(HGE_SCREENWIDTH, SCREEN_WIDTH);
    hge->System_SetState(HGE_SCREENHEIGHT, SCREEN_HEIGHT);
    hge->System_SetState(HGE_SCREENBPP, SCREEN_BPP);
    hge->System_SetState(HGE_SHOWSPLASH, false);
    hge->System_SetState(HGE_FRAMEFUNC, Frame_Func);
    hge->System_SetState(HGE_RENDERFUNC, Render_Func);
    if (!hge->System_Initiate()) {
        fprintf(stderr, "the window cannot be opened\n");
        hge->System_Shutdown();
        hge->Release();
        return 1;
    }

    scene = new Cls_Cut_Scene(number);
    if (scene->step_count == 0) printf("cut-scene %d has no steps\n", number);
    hge->System_Start();
    delete scene;
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
