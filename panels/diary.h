// The diary: two pages per chapter, shown one spread (the two pages of a chapter) at a time.
#pragma once

#include "shell/text_tables.h"

struct Cls_Diary_Page
{
    bool unlocked = false;
};

struct Cls_Diary
{
    bool open = false;
    bool video_replay = false; // a story video is being replayed from the diary
    int new_page_side = 0;     // 0 the chapter's first page unlocked last, 1 its second
    int spread = 0;            // pages 2 x spread and 2 x spread + 1 are shown
    bool new_page_mark = false;
    Cls_Diary_Page pages[DIARY_PAGE_COUNT];
};
