#include "render/video/picturememory.h"

#include <algorithm>
#include <mutex>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept block is off limits until it is handed out again, so a use after free still shows.
#define VASK_KEEP_BLOCK(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VASK_REUSE_BLOCK(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VASK_KEEP_BLOCK(p, n) ((void)(p), (void)(n))
#define VASK_REUSE_BLOCK(p, n) ((void)(p), (void)(n))
#endif

namespace kelm::video {

namespace {

// Smaller blocks are left to malloc, which keeps them cheaply.
constexpr std::size_t smallestKeptBlock = std::size_t(1) << 20;
// The store holds at most this much in at most this many blocks; the oldest go first.
constexpr std::size_t keptBytesLimit = std::size_t(384) << 20;
constexpr int keptBlocksLimit = 16;
constexpr std::align_val_t blockAlignment{64};
// Blocks of a few megabytes and more sit on whole huge pages: a blur writes its strips and rows
// megabytes apart, and with small pages nearly every store needs a fresh page-table walk.
constexpr std::size_t hugePage = std::size_t(2) << 20;
constexpr std::size_t smallestHugeBlock = 2 * hugePage;

void *newBlock(std::size_t bytes)
{
    if (bytes < smallestHugeBlock)
        return ::operator new(std::max<std::size_t>(bytes, 1), blockAlignment);
    const std::size_t whole = (bytes + hugePage - 1) / hugePage * hugePage;
    void *block = ::operator new(whole, std::align_val_t{hugePage});
#if defined(MADV_HUGEPAGE)
    madvise(block, whole, MADV_HUGEPAGE); // only a hint: small pages still work
#endif
    return block;
}

void deleteBlock(void *block, std::size_t bytes) noexcept
{
    if (bytes < smallestHugeBlock)
        ::operator delete(block, blockAlignment);
    else
        ::operator delete(block, std::align_val_t{hugePage});
}

struct KeptBlock
{
    void *block = nullptr;
    std::size_t bytes = 0;
};

struct BlockStore
{
    std::mutex lock;
    KeptBlock blocks[keptBlocksLimit]; // oldest first
    int count = 0;
    std::size_t bytes = 0;

    void removeAt(int i)
    {
        bytes -= blocks[i].bytes;
        std::copy(blocks + i + 1, blocks + count, blocks + i);
        --count;
    }
};

BlockStore &store()
{
    static BlockStore *kept = new BlockStore; // never destroyed: blocks may come back during exit
    return *kept;
}

} // namespace

void *takePictureBlock(std::size_t bytes)
{
    if (bytes >= smallestKeptBlock) {
        BlockStore &s = store();
        std::lock_guard locked(s.lock);
        // The newest block of the size is the likeliest to be in the cache.
        for (int i = s.count - 1; i >= 0; --i) {
            if (s.blocks[i].bytes == bytes) {
                void *block = s.blocks[i].block;
                s.removeAt(i);
                VASK_REUSE_BLOCK(block, bytes);
                return block;
            }
        }
    }
    return newBlock(bytes);
}

void givePictureBlock(void *block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    KeptBlock dropped[keptBlocksLimit];
    int droppedCount = 0;
    if (bytes >= smallestKeptBlock && bytes <= keptBytesLimit) {
        BlockStore &s = store();
        std::lock_guard locked(s.lock);
        while (s.count > 0 && (s.count == keptBlocksLimit || s.bytes + bytes > keptBytesLimit)) {
            dropped[droppedCount++] = s.blocks[0];
            s.removeAt(0);
        }
        VASK_KEEP_BLOCK(block, bytes);
        s.blocks[s.count++] = {block, bytes};
        s.bytes += bytes;
        block = nullptr;
    }
    // Returned to the system outside the lock: unmapping a large block takes a while.
    for (int i = 0; i < droppedCount; ++i) {
        VASK_REUSE_BLOCK(dropped[i].block, dropped[i].bytes);
        deleteBlock(dropped[i].block, dropped[i].bytes);
    }
    if (block)
        deleteBlock(block, bytes);
}

namespace {

struct PictureBlock
{
    void *block;
    std::size_t bytes;
};

void givePictureBack(void *info)
{
    const auto *taken = static_cast<PictureBlock *>(info);
    givePictureBlock(taken->block, taken->bytes);
    delete taken;
}

} // namespace

QImage newPicture(QSize size)
{
    if (size.isEmpty())
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    auto *taken = new PictureBlock{takePictureBlock(bytes), bytes};
    return QImage(static_cast<uchar *>(taken->block), size.width(), size.height(), bytesPerLine,
                  QImage::Format_ARGB32_Premultiplied, givePictureBack, taken);
}

} // namespace kelm::video
