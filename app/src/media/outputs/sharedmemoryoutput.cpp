/*
 * Publishes pictures and sound in a shared-memory block that start() sizes and describes and
 * stop() marks inactive and lets go. pushFrame() leaves a picture in a one-place mailbox and
 * returns; the writer thread takes it out and runs writePicture(), which converts, scales and
 * copies it. writeAudio() bypasses the mailbox and copies into the ring on its caller's thread.
 * Without a successful start() both paths do nothing, and stop() joins the writer before the block
 * goes away.
 */
#include "media/outputs/sharedmemoryoutput.h"

#include "audio/audioroute.h"
#include "platform/sharedblock.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace kelm::media {

using namespace sharedmemory;

namespace {

constexpr quint32 kPixelFormatRgba = 1;
constexpr int kAudioRate = 48000;

// The fraction readers expect: NTSC-style rates as n x 1000 / 1001, all others over 1000.
std::pair<quint32, quint32> blockFrameRate(double fps)
{
    // 29.97 x 1.001 is 29.99997, close to 30, while 29.97 itself is 0.03 from a whole number, so
    // the result is 30000/1001.
    const double drop = fps * 1.001;
    // The second test protects low whole rates: 5 x 1.001 is 5.005, which passes the first test,
    // but 5 is whole and so becomes 5000/1000.
    if (std::abs(drop - std::round(drop)) < 0.01 && std::abs(fps - std::round(fps)) > 0.01)
        return {quint32(std::lround(drop) * 1000), 1001};
    return {quint32(std::lround(fps * 1000.0)), 1000};
}

template<typename T>
void put(uchar *header, int offset, T value)
{
    // memcpy puts no alignment demand on the offset. The store is not atomic, which suits fields
    // written before the active flag is raised.
    std::memcpy(header + offset, &value, sizeof value);
}

std::atomic_ref<quint64> counter(void *block, int offset)
{
    // atomic_ref needs an address aligned for its type. The 64-bit counters sit at offsets 64 to
    // 88, multiples of 8, and must stay on such offsets if the header changes.
    return std::atomic_ref<quint64>(*reinterpret_cast<quint64 *>(static_cast<uchar *>(block) + offset));
}

std::atomic_ref<quint32> flag(void *block, int offset)
{
    return std::atomic_ref<quint32>(*reinterpret_cast<quint32 *>(static_cast<uchar *>(block) + offset));
}

// 2 per mix, or 2 for an input's own sound; the empty route carries none.
int routeChannels(const QString &routeText)
{
    const audio::AudioRoute route = audio::parseAudioRoute(routeText, kMaxAudioChannels);
    if (route.isEmpty())
        return 0;
    if (!route.input.isNull())
        return 2;
    // Nine mixes would need 18 channels and are cut to 16. start() sizes the ring from this
    // number, so it must match the interleaving given to writeAudio().
    return std::min(2 * int(route.buses.size()), kMaxAudioChannels);
}

} // namespace

QString externalMemoryName(int output)
{
    return QStringLiteral("VASK_External%1").arg(output);
}

// The mailbox between the frame-delivering thread and the writer thread: one picture at most.
struct SharedMemoryExternal::Writer
{
    std::mutex mutex;
    std::condition_variable wake;
    QImage pending;
    qint64 pendingTimeNs = 0;
    bool hasPending = false;
    bool stopping = false;
    std::thread thread;
};

SharedMemoryExternal::SharedMemoryExternal() = default;

SharedMemoryExternal::~SharedMemoryExternal()
{
    stop();
}

QString SharedMemoryExternal::id() const
{
    return QStringLiteral("virtual");
}

QString SharedMemoryExternal::displayName() const
{
    return QCoreApplication::translate("ExternalOutput", "가상 출력 장치 (공유 메모리)");
}

QStringList SharedMemoryExternal::deviceNames() const
{
    QStringList names;
    for (int slot = 1; slot <= 4; ++slot)
        names << externalMemoryName(slot);
    return names;
}

bool SharedMemoryExternal::start(int slot, const OutputsConfig::ExternalOutput &settings, QSize size, double fps,
                                 QString *error)
{
    // A restart ends the old writer first, because that thread reads m_size and m_block, which are
    // replaced below.
    stop();
    m_size = size;
    if (size.width() <= 0 || size.height() <= 0) {
        if (error)
            *error = QStringLiteral("The picture size %1x%2 is not valid.").arg(size.width()).arg(size.height());
        return false;
    }
    m_audioChannels = routeChannels(settings.audioChannels);
    const qint64 stride = qint64(size.width()) * 4;
    // The sum is 64-bit. For 1920 x 1080 with two channels it is 4096 + 8294400 + 384000 = 8682496
    // bytes.
    const qint64 bytes = kHeaderSize + stride * size.height() + qint64(m_audioChannels) * kAudioRingFrames * 4;
    m_block = platform::openSharedBlock(externalMemoryName(slot), bytes, error);
    if (!m_block)
        return false;

    auto *header = static_cast<uchar *>(m_block->data());
    // This also lowers the active flag and zeroes the counters, so the frame sequence starts even
    // and the ring starts at slot 0.
    std::memset(header, 0, kHeaderSize);
    // Seven letters and the literal's closing zero make up the 8 bytes.
    std::memcpy(header, "DIRIZEV", 8);
    const auto [rateNum, rateDen] = blockFrameRate(fps);
    put<quint32>(header, kVersionOffset, 1);
    put<quint32>(header, 12, kHeaderSize);
    put<qint32>(header, kWidthOffset, size.width());
    put<qint32>(header, 20, size.height());
    put<quint32>(header, 24, quint32(stride));
    put<quint32>(header, 28, kPixelFormatRgba);
    put<quint32>(header, kFrameRateNumOffset, rateNum);
    put<quint32>(header, 36, rateDen);
    put<quint32>(header, 40, kAudioRate);
    put<quint32>(header, kAudioChannelsOffset, quint32(m_audioChannels));
    put<quint32>(header, 48, kAudioRingFrames);
    // Published last, so a reader that sees the block active sees the whole header.
    flag(header, kActiveOffset).store(1, std::memory_order_release);

    m_writer = std::make_unique<Writer>();
    // The thread keeps this raw pointer. It stays valid because stop() joins the thread before it
    // resets m_writer.
    Writer *writer = m_writer.get();
    writer->thread = std::thread(platform::guarded(lcMedia(), "shared memory output", [this, writer] {
        for (;;) {
            std::unique_lock lock(writer->mutex);
            // The condition is tested before sleeping and after each wake-up, so a picture pushed
            // while the thread was busy copying is found without another notify.
            writer->wake.wait(lock, [writer] { return writer->stopping || writer->hasPending; });
            // Stopping is tested before the picture is taken, so one still waiting at stop() is
            // dropped.
            if (writer->stopping)
                return;
            // The QImage copy shares the pixels and keeps them alive when pushFrame() replaces the
            // pending one.
            const QImage picture = writer->pending;
            const qint64 timeNs = writer->pendingTimeNs;
            writer->hasPending = false;
            // The lock ends before the slow conversion and copy; pushFrame() would otherwise wait
            // for a whole picture.
            lock.unlock();
            writePicture(picture, timeNs);
        }
    }));
    return true;
}

void SharedMemoryExternal::pushFrame(const QImage &picture, qint64 timeNs)
{
    Writer *writer = m_writer.get();
    if (!writer)
        return;
    {
        std::lock_guard lock(writer->mutex);
        // A picture the writer has not collected yet is overwritten, so a slow writer loses older
        // pictures and delay does not build up.
        writer->pending = picture;
        writer->pendingTimeNs = timeNs;
        writer->hasPending = true;
    }
    writer->wake.notify_one();
}

void SharedMemoryExternal::writePicture(const QImage &source, qint64 timeNs)
{
    if (!m_block || !m_block->data() || source.isNull())
        return;
    QImage picture = source;
    if (picture.format() != QImage::Format_RGBA8888_Premultiplied && picture.format() != QImage::Format_RGBA8888)
        picture = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // Besides fitting the picture, this ensures that the row loop below finds m_size.height() rows
    // in it. The aspect ratio is not kept.
    if (picture.size() != m_size)
        picture = picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    void *block = m_block->data();
    auto *pixels = static_cast<uchar *>(block) + kHeaderSize;
    const qsizetype stride = qsizetype(m_size.width()) * 4;
    const qsizetype rowBytes = std::min<qsizetype>(picture.bytesPerLine(), stride);
    // Odd before any pixel changes, even again only after the last one: a seqlock for readers.
    counter(block, kFrameSeqOffset).fetch_add(1, std::memory_order_relaxed);
    // The fence keeps the pixel writes from becoming visible ahead of the odd sequence number; the
    // relaxed increment alone would not.
    std::atomic_thread_fence(std::memory_order_release);
    for (int row = 0; row < m_size.height(); ++row)
        std::memcpy(pixels + row * stride, picture.constScanLine(row), size_t(rowBytes));
    counter(block, kFrameTimeOffset).store(quint64(timeNs), std::memory_order_relaxed);
    counter(block, kFramesWrittenOffset).fetch_add(1, std::memory_order_release);
    // A sequence of 6 becomes 7 during the copy and 8 here. A reader that finds the same even
    // number before and after its own copy has an undivided picture.
    counter(block, kFrameSeqOffset).fetch_add(1, std::memory_order_release);
}

void SharedMemoryExternal::writeAudio(const float *frames, int frameCount)
{
    if (!m_block || !m_block->data() || m_audioChannels == 0 || frameCount <= 0 || !frames)
        return;
    void *block = m_block->data();
    const int channels = m_audioChannels;
    auto *ring = reinterpret_cast<float *>(static_cast<uchar *>(block) + kHeaderSize
                                           + qint64(m_size.width()) * 4 * m_size.height());
    // Only the audio thread writes the count, so a relaxed read of our own last store suffices.
    const quint64 written = counter(block, kAudioFramesWrittenOffset).load(std::memory_order_relaxed);
    for (int n = 0; n < frameCount; ++n) {
        // The count runs on and is not wrapped itself. With 47990 frames written, a block of 20
        // fills slots 47990 to 47999 and then 0 to 9.
        const quint64 slot = (written + quint64(n)) % kAudioRingFrames;
        std::memcpy(ring + slot * channels, frames + qint64(n) * channels, sizeof(float) * size_t(channels));
    }
    // Stored after the samples with release order, so a reader that sees the new count also sees
    // the frames it covers.
    counter(block, kAudioFramesWrittenOffset).store(written + quint64(frameCount), std::memory_order_release);
}

void SharedMemoryExternal::stop()
{
    if (m_writer) {
        {
            std::lock_guard lock(m_writer->mutex);
            // Set under the mutex so that it cannot fall between the writer's test and its sleep,
            // where the notify would be lost and join() would hang.
            m_writer->stopping = true;
        }
        m_writer->wake.notify_one();
        if (m_writer->thread.joinable())
            m_writer->thread.join();
        m_writer.reset();
    }
    // The flag is lowered after the last picture is finished and while the block is still mapped.
    if (m_block && m_block->data())
        flag(m_block->data(), kActiveOffset).store(0, std::memory_order_release);
    m_block.reset();
}

} // namespace kelm::media
