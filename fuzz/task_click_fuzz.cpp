// Feeds arbitrary files to the reader of the click task's text, for every chapter, and checks that
// the text it fills stays a terminated string inside its buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "locations/location.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int CHAPTER_COUNT = 8;
    Write_Scratch_File("data/task_click.txt", data, size);
    for (int chapter = 0; chapter < CHAPTER_COUNT; ++chapter) {
        auto task_text = std::make_unique<char[]>(CLICK_TASK_TEXT_SIZE);
        Read_Click_Task_File(chapter, task_text.get());
        if (strnlen(task_text.get(), CLICK_TASK_TEXT_SIZE) >= size_t(CLICK_TASK_TEXT_SIZE))
            Fuzz_Fail("the task text of chapter index " + std::to_string(chapter) + " is not terminated");
    }
    return 0;
}
