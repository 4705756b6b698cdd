// Sub-scene 33: shard pairs.
#pragma once

struct Cls_Shard_Pairs
{
};
