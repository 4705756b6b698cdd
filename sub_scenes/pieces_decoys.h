// Sub-scene 53: pieces and decoys.
#pragma once

struct Cls_Pieces_Decoys
{
};
