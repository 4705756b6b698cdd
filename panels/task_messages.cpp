#include "game/game.h"

namespace {

const E_Sound_Effect SWEEP_SOUND = 3;

} // namespace

void Cls_Game::Init_Task_Messages()
{
}

// A request from another component: the line is revealed anew by a sweep, moving to its next text
// on the way when advance is set.
void Cls_Game::Sweep_Task_Line(int line, bool advance)
{
    if (line < 0 || line >= TASK_LINE_COUNT) return;
    Cls_Task_Line& task_line = task_panel.lines[line];
    task_line.sweeping = true;
    task_line.revealed = false;
    if (advance) task_line.advance_pending = true;
    Play_Sound_Effect(SWEEP_SOUND);
}

void Cls_Game::Update_Task_Line_Sparkle(int)
{
}

void Cls_Game::Update_Task_Messages()
{
}

void Cls_Game::Render_Task_Messages()
{
}

// A sub-scene's reward completes the line: it is struck through behind a new sweep.
void Cls_Game::Mark_Task_Line_Done(int line)
{
    if (line < 0 || line >= TASK_LINE_COUNT) return;
    Cls_Task_Line& task_line = task_panel.lines[line];
    task_line.sweeping = true;
    task_line.revealed = false;
    task_line.done = true;
}
