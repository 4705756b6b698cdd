// Kept apart from the program entry so that the game's options panel can centre the window
// without linking the rest of the entry.
#include "platform/window.h"
#include "shell/entry.h"

namespace {

const int PICTURE_WIDTH = 1024;
const int PICTURE_HEIGHT = 768;

} // namespace

void Centre_Window(HGE* engine)
{
    int width = 0, height = 0;
    Platform_Get_Display_Size(&width, &height);
    Platform_Move_Window(engine->System_GetState(HGE_HWND), width / 2 - PICTURE_WIDTH / 2,
                         height / 2 - PICTURE_HEIGHT / 2);
}
