// Reads and decodes picture files ahead of their Texture_Load, on worker threads, so that a loader
// that knows its pictures has them decoded side by side while it works through its steps.
//
// Workers begin the largest files first, so that the pictures slowest to decode are not begun
// last. Take hands out a listed file's picture: at once when it is decoded, after waiting when a
// worker is on it, and decoded on the spot when no worker has begun it. Each entry of the list is
// handed out once. The pictures being decoded and those decoded but not yet taken hold at most a
// bound of bytes between them (what their decoding allocates while it lasts, their pixels once
// decoded), except that a worker may always decode one picture when none is held and always the
// one that Take waits for. Every picture's pixels are claimed from the picture budget before they
// are allocated; a worker whose picture finds no room leaves it refused (PICTURE_OVER_BUDGET), and
// Give_Up_Pictures_Ahead makes the prefetch give its room back. The destructor drops what was not
// taken: files not begun are skipped, files being decoded are waited for. A prefetch is made, used
// and dropped on one thread (the engine's).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/common/picture_budget.h"
#include "engine/common/picture_decode.h"

class Picture_Prefetch
{
public:
    // Room for two of the largest pictures: a loader that takes its pictures more slowly than the
    // workers decode them still finds the next ones ready.
    static constexpr int64_t Default_Bytes_In_Flight = 2 * MAX_TEXTURE_PIXELS * 4;

    // Names as they will be given to Texture_Load, in their loading order; workers 0 is one per core.
    Picture_Prefetch(const std::vector<std::string>& names, int workers, Picture_Budget& budget,
                     int64_t bytes_in_flight = Default_Bytes_In_Flight);
    ~Picture_Prefetch();
    Picture_Prefetch(const Picture_Prefetch&) = delete;
    Picture_Prefetch& operator=(const Picture_Prefetch&) = delete;

    // The picture of the first entry not yet taken with this name; false when there is none.
    bool Take(const std::string& name, Picture_File* file);
    // For a picture that found no room in the budget: workers begin no more pictures, and those
    // decoded ahead (once the ones under way are done) are dropped, to be decoded on the spot when
    // taken. From then on pictures are decoded in the loader's order, and a picture finds the room
    // it would find if nothing had been decoded ahead.
    void Give_Up_Pictures_Ahead();
    // The most bytes held at once so far.
    int64_t Peak_Bytes_Held();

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
        int64_t bytes = 0;   // held against the bound
        Picture_File file;
    };

    void Work();
    bool Reserve(Entry& entry, const Decode_Cost& cost, Budget_Claim* claim);
    void Start_Workers(size_t count);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::vector<size_t> decoding_order; // indices of the entries, in the order workers begin them
    size_t next_entry = 0;              // the first of decoding_order a worker may still begin
    Picture_Budget& budget;
    const int64_t bytes_in_flight;
    int64_t bytes_held = 0;
    int64_t peak_bytes_held = 0;
    bool given_up = false; // Give_Up_Pictures_Ahead was called
    bool stopping = false;
    std::vector<std::thread> workers;
};
