// The readers of "data/task_mini.txt", "data/feedbck_text.txt" and the help files: they allocate and
// clear the title and feedback buffers whose wide twins the chapter texts fill.
#include "sub_scenes/sub_scene_texts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "shell/profiles.h"

namespace {

// The first line of a data file; false when the file does not open.
bool First_Line(const char* name, std::string* line)
{
    FILE* file = Open_Data_File(name, "rb");
    if (!file) return false;
    Read_First_Line(file, line);
    std::fclose(file);
    return true;
}

} // namespace

void Cls_Game::Load_Sub_Scene_Task_Texts()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.task_titles = std::make_unique<Cls_Sub_Scene_Text[]>(TASK_TITLE_SLOTS);
    std::string line;
    if (First_Line("data/task_mini.txt", &line)) Read_Task_Titles(line, frame.task_titles.get(), TASK_TITLE_SLOTS);
}

void Cls_Game::Load_Feedback_Texts()
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    overlay.feedback_texts = std::make_unique<Cls_Sub_Scene_Text[]>(FEEDBACK_TEXT_SLOTS);
    std::string line;
    if (First_Line("data/feedbck_text.txt", &line))
        Read_Feedback_Texts(line, overlay.feedback_texts.get(), FEEDBACK_TEXT_SLOTS);
}

namespace {

// The help file of each chapter's pages, page 0 first; a page past the end of its list reads the
// list's last file.
const std::vector<std::vector<int>> help_files = {
    {1},
    {2, 3, 4, 7},
    {8},
    {9, 10, 11, 12, 14, 15},
    {16, 17, 18, 19, 20, 21, 22, 23},
    {35, 36},
    {37, 38, 39, 40, 41, 42, 43, 44},
    {45, 46, 47, 48, 49, 50, 51},
};

std::string Help_File(int chapter, int page)
{
    const std::vector<int>& files = help_files[chapter];
    const int number = files[std::min(page, int(files.size()) - 1)];
    char name[32];
    std::snprintf(name, sizeof name, "data/help_mini_%02d.txt", number);
    return name;
}

} // namespace

void Cls_Game::Load_Sub_Scene_Help_Texts()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float scale = main_font ? main_font->GetScale() : 1.0f;
    const auto measure = [this, scale](const char16_t* wide_line) { return Get_Text_Width(wide_line, scale); };
    for (int page = 0; page < frame.help_page_count && page < HELP_PAGE_SLOTS; ++page) {
        std::string line;
        if (First_Line(Help_File(chapter_index, page).c_str(), &line))
            Read_Help_Lines(line, frame.help_pages[page], measure);
    }
}
