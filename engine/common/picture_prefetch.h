// Reads and decodes picture files ahead of their Texture_Load, on worker threads, so that a loader
// that knows its pictures has them decoded side by side while it works through its steps.
//
// Workers begin the largest files first, so that the pictures slowest to decode are not begun
// last. Take hands out a listed file's picture: at once when it is decoded, after waiting when a
// worker is on it, and decoded on the spot when no worker has begun it. Each entry of the list is
// handed out once. The pictures being decoded and those decoded but not yet taken hold at most a
// budget of pixels between them, except that a worker may always decode one picture when none is
// held and always the one that Take waits for. The destructor drops what was not taken: files not
// begun are skipped, files being decoded are waited for. A prefetch is made, used and dropped on
// one thread (the engine's).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/picture_decode.h"

class Picture_Prefetch
{
public:
    // Room for two of the largest pictures: a loader that takes its pictures more slowly than the
    // workers decode them still finds the next ones ready.
    static constexpr int64_t Default_Pixel_Budget = 2 * MAX_TEXTURE_PIXELS;

    // Names as they will be given to Texture_Load, in their loading order; workers 0 is one per core.
    Picture_Prefetch(const std::vector<std::string>& names, int workers, int64_t budget = Default_Pixel_Budget);
    ~Picture_Prefetch();
    Picture_Prefetch(const Picture_Prefetch&) = delete;
    Picture_Prefetch& operator=(const Picture_Prefetch&) = delete;

    // The picture of the first entry not yet taken with this name; false when there is none.
    bool Take(const std::string& name, Picture_File* file);
    // The most pixels held at once so far.
    int64_t Peak_Pixels_Held();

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
        bool wanted = false; // Take waits for it
        int64_t pixels = 0;  // held against the budget
        Picture_File file;
    };

    void Work();
    bool Reserve(Entry& entry, int64_t pixels);
    void Start_Workers(size_t count);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::vector<size_t> decoding_order; // indices of the entries, in the order workers begin them
    size_t next_entry = 0;              // the first of decoding_order a worker may still begin
    const int64_t pixel_budget;
    int64_t pixels_held = 0;
    int64_t peak_pixels_held = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};
