// Sub-scene 70: arrow chain.
#pragma once

struct Cls_Arrow_Chain
{
};
