// Feeds arbitrary first lines to the readers of the task titles, the feedback texts and the help pages,
// and checks that every text they fill stays a terminated string inside its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "sub_scenes/sub_scene_texts.h"

namespace {

void Check_Texts(const Cls_Sub_Scene_Text* texts, int count)
{
    for (int k = 0; k < count; ++k) {
        if (strnlen(texts[k].text, SUB_SCENE_TEXT_SIZE) >= size_t(SUB_SCENE_TEXT_SIZE)) abort();
        if (texts[k].wide_text[0] != 0) abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The readers see the first line of a file, at most 4999 characters with its line break.
    const size_t LINE_LIMIT = 4999;
    std::string line(reinterpret_cast<const char*>(data), size < LINE_LIMIT ? size : LINE_LIMIT);
    const size_t line_end = line.find('\n');
    if (line_end != std::string::npos) line.resize(line_end + 1);

    auto titles = std::make_unique<Cls_Sub_Scene_Text[]>(TASK_TITLE_SLOTS);
    Read_Task_Titles(line, titles.get(), TASK_TITLE_SLOTS);
    Check_Texts(titles.get(), TASK_TITLE_SLOTS);

    auto feedback = std::make_unique<Cls_Sub_Scene_Text[]>(FEEDBACK_TEXT_SLOTS);
    Read_Feedback_Texts(line, feedback.get(), FEEDBACK_TEXT_SLOTS);
    Check_Texts(feedback.get(), FEEDBACK_TEXT_SLOTS);

    Cls_Help_Page page;
    int measured = 0;
    Read_Help_Lines(line, page, [&measured](const char16_t*) { return float(++measured); });
    if (page.line_count < 0 || page.line_count > HELP_LINE_COUNT || measured > HELP_LINE_COUNT) abort();
    for (const char* text : page.lines)
        if (strnlen(text, HELP_LINE_SIZE) >= size_t(HELP_LINE_SIZE)) abort();
    return 0;
}
