// The pixels of a picture or a texture: 32-bit words 0xAARRGGBB, row after row.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Leaves the elements a vector grows by uninitialised: a buffer that a decoder fills whole needs
// no zeros written first.
template <typename T> struct Uninitialised_Allocator : std::allocator<T>
{
    template <typename U> struct rebind
    {
        using other = Uninitialised_Allocator<U>;
    };

    Uninitialised_Allocator() = default;
    template <typename U> Uninitialised_Allocator(const Uninitialised_Allocator<U>&) noexcept {}

    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

using Pixel_Buffer = std::vector<uint32_t, Uninitialised_Allocator<uint32_t>>;
