// Mini-game 52: five linked knobs.
#pragma once

struct Cls_Linked_Knobs
{
};
