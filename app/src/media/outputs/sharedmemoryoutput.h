// The virtual output device: the program picture and sound in the named shared-memory block
// "VASK_External<slot>" that other programs of the same user poll. Layout (little-endian): a
// 4096-byte header, the picture rows (RGBA, stride width x 4, top row first), then a ring of
// one second of 48 kHz float sound frames. A picture is written on the device's own thread;
// `frameSeq` is odd exactly while one is being copied.
#pragma once

#include "media/outputs/externalbackend.h"

#include <memory>

namespace kelm::platform {
class SharedBlock;
}

namespace kelm::media {

// Byte offsets of the header fields other programs read.
namespace sharedmemory {
constexpr int kHeaderSize = 4096;
constexpr int kVersionOffset = 8;
constexpr int kWidthOffset = 16;
constexpr int kFrameRateNumOffset = 32;
constexpr int kAudioChannelsOffset = 44;
constexpr int kActiveOffset = 52;
constexpr int kFrameSeqOffset = 64;
constexpr int kFramesWrittenOffset = 72;
constexpr int kFrameTimeOffset = 80;
constexpr int kAudioFramesWrittenOffset = 88;
constexpr int kAudioRingFrames = 48000;
constexpr int kMaxAudioChannels = 16;
} // namespace sharedmemory

// The block name of virtual output device 1-4: "VASK_External<output>".
QString externalMemoryName(int output);

class SharedMemoryExternal final : public ExternalBackend
{
public:
    SharedMemoryExternal();
    ~SharedMemoryExternal() override;
    SharedMemoryExternal(const SharedMemoryExternal &) = delete;
    SharedMemoryExternal &operator=(const SharedMemoryExternal &) = delete;

    QString id() const override;
    QString displayName() const override;
    QStringList deviceNames() const override;
    bool start(int slot, const OutputsConfig::ExternalOutput &settings, QSize size, double fps,
               QString *error) override;
    void pushFrame(const QImage &picture, qint64 timeNs) override;
    void writeAudio(const float *frames, int frameCount) override;
    void stop() override;

    int audioChannels() const { return m_audioChannels; }
    // Copies one picture into the block as the writer thread does (public for the benchmark).
    void writePicture(const QImage &picture, qint64 timeNs);

private:
    struct Writer;

    std::unique_ptr<platform::SharedBlock> m_block;
    QSize m_size;
    int m_audioChannels = 0;
    std::unique_ptr<Writer> m_writer;
};

} // namespace kelm::media
