// Reads and decodes picture files ahead of their Texture_Load, on worker threads, so that a loader
// that knows its pictures has them decoded side by side while it loads one after the other.
//
//     const Picture_Prefetch prefetch({"textures/a.png", "textures/b.jpg"});
//     a = hge->Texture_Load("textures/a.png"); // waits for a, while b is decoded on
//
// While a prefetch is alive, Texture_Load takes a listed file's picture from it: at once when it
// is decoded, after waiting when a worker is on it, and decoded on the spot when no worker has
// begun it. Each entry of the list is handed out once; other files load as before. The
// destructor drops what was not taken: files not begun are skipped, files being decoded are
// waited for. A prefetch is made, used and dropped on one thread (the engine's).
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/picture_decode.h"

class Picture_Prefetch
{
public:
    // Names as they will be given to Texture_Load, in their loading order.
    explicit Picture_Prefetch(const std::vector<std::string>& names);
    ~Picture_Prefetch();
    Picture_Prefetch(const Picture_Prefetch&) = delete;
    Picture_Prefetch& operator=(const Picture_Prefetch&) = delete;

    // The prefetch Texture_Load takes from: the latest alive, or null.
    static Picture_Prefetch* Active();
    // Worker threads of each prefetch made later; 0 (the default) is one per core.
    static void Set_Worker_Count(int count);

    // The picture of the first entry not yet taken with this name; false when there is none.
    bool Take(const std::string& name, Picture_File* file);

private:
    enum E_Entry_State
    {
        WAITING,
        DECODING,
        READY,
        TAKEN,
    };
    struct Entry
    {
        std::string name;
        std::string path; // the name matched to a file
        E_Entry_State state = WAITING;
        Picture_File file;
    };

    void Work();
    void Start_Workers(size_t count);

    std::mutex mutex;
    std::condition_variable decoded;
    std::vector<Entry> entries;
    size_t next_entry = 0; // the first entry a worker may still begin
    bool stopping = false;
    std::vector<std::thread> workers;
    Picture_Prefetch* previous;
};
