// A scripted cut-scene played over the whole screen. The game drives it while its cut-scene flag
// is set and deletes it when its update reports the end.
#pragma once

class Cls_Cut_Scene
{
public:
    explicit Cls_Cut_Scene(int number);

    // One frame of play; true when the cut-scene has ended.
    bool Update();
    // Draws the whole frame, scene begin to scene end; always false.
    bool Render();

private:
    int number;
};
