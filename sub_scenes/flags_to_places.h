// Sub-scene 74: flags to their places.
#pragma once

struct Cls_Flags_To_Places
{
};
