// The visuals of the chapter's locations that the game object holds beside the location records.
#pragma once

// The lists that the chapter-5 overlay set-up keeps of what it builds.
struct Cls_Overlay_Lists
{
};
