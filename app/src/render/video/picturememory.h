// Memory for pictures. Picture-sized blocks go back to a small process-wide store when
// freed and serve the next picture of the same size, so frame after frame the pipeline neither
// faults fresh pages in nor clears them. Any thread.
#pragma once

#include <QImage>
#include <cstddef>
#include <new>
#include <utility>

namespace kelm::video {

// A block of at least `bytes`, 64-byte aligned, contents unset.
void *takePictureBlock(std::size_t bytes);
// Gives back a block from takePictureBlock with the same size.
void givePictureBlock(void *block, std::size_t bytes) noexcept;

// An ARGB32 premultiplied picture on a picture block, contents unset; the block goes back when
// the last copy of the picture goes.
QImage newPicture(QSize size);

// Hands out picture blocks, and leaves elements made without a value unset: resize(n) does not
// clear (every producer of a picture writes all of it; resize(n, 0.0f) still clears).
template<class T>
struct PictureAllocator
{
    using value_type = T;
    PictureAllocator() = default;
    template<class U>
    PictureAllocator(const PictureAllocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(takePictureBlock(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { givePictureBlock(p, n * sizeof(T)); }
    template<class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
    template<class U>
    bool operator==(const PictureAllocator<U> &) const noexcept
    {
        return true;
    }
};

} // namespace kelm::video
