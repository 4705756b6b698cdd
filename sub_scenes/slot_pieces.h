// Sub-scene 64: slot-filling pieces.
#pragma once

struct Cls_Slot_Pieces
{
};
