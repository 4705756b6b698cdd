// Decodes sounds into SDL2_mixer chunks on a thread of its own, in the order they are handed in
// (a sound asked for moves to the front), so that neither loading a sound nor playing it waits for
// its decoding.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

class Sound_Decoder
{
public:
    // The sound's chunk, or null with the mixer's reason when the mixer cannot read the bytes.
    struct Result
    {
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };

    Sound_Decoder() = default;
    Sound_Decoder(const Sound_Decoder&) = delete;
    Sound_Decoder& operator=(const Sound_Decoder&) = delete;
    // Frees the chunks nobody took; the mixer must still be open.
    ~Sound_Decoder();

    // The bytes stay unchanged until the sound is taken.
    void Decode(uint32_t sound, const std::vector<unsigned char>& bytes);
    // The sound is handed in and its decoding not done; one still waiting for its turn moves to the
    // front of the queue.
    bool Decoding(uint32_t sound);
    // The sound's decoded chunk; false while it is Decoding, when it was never handed in or when it
    // was taken already.
    bool Take(uint32_t sound, Result* result);
    // Waits until every sound handed in is decoded.
    void Wait_Until_Idle();
    // Drops the sound: its decoding is not begun, or is waited for and its chunk freed.
    void Forget(uint32_t sound);

    // Decodes on the calling thread.
    static Result Decode_Now(const std::vector<unsigned char>& bytes);

private:
    struct Job
    {
        uint32_t sound;
        const std::vector<unsigned char>* bytes;
    };

    void Work();
    // Waits until the worker is not decoding the sound (the lock is held).
    void Wait_Unless_Decoding(std::unique_lock<std::mutex>& lock, uint32_t sound);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    bool decoding = false;
    uint32_t in_progress = 0; // while decoding
    std::map<uint32_t, Result> decoded;
    bool stopping = false;
    std::thread worker; // started with the first sound
};
