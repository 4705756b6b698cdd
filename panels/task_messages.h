// The task panel and its task lines.
#pragma once

struct Cls_Task_Panel
{
};
