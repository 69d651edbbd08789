// The picture and sound timelines of one MP4 recording part: which file frame index a program
// frame gets, and how tap blocks on the 48 kHz sample clock become the part's sound from its
// origin to its split point, without a gap or an overlap across parts. Plain values; the
// recorder's thread.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <deque>
#include <functional>

namespace kelm::media {

struct FrameIndexState
{
    qint64 lastIndex = -1;
    int lateCount = 0; // consecutive frames over half an interval late
};

// The file frame index of a frame `elapsedNs` after the part's first picture. Indexes rise by at
// least one; a frame a whole interval late, or the second of two over half an interval late,
// takes its rounded position. `skipped` receives the indexes jumped over.
qint64 nextFrameIndex(FrameIndexState &state, qint64 elapsedNs, double rate, qint64 *skipped = nullptr);

// Interleaved stereo float, 8 bytes per frame, first frame at `time` on the sample clock.
struct SoundBlock
{
    qint64 time = 0;
    QByteArray frames;

    qint64 frameCount() const { return frames.size() / 8; }
};

// The sound state of one part. All positions are on the sample clock.
struct PartSound
{
    static constexpr qint64 kMaxSilenceFrames = 240000;   // a longer hole is filled only this far
    static constexpr qint64 kMaxSplitPadFrames = 96000;   // a closing part is padded this far

    qint64 audioOrigin = -1;  // file time 0; -1 until the part's first picture
    qint64 audioWritten = -1; // handed on up to here
    qint64 splitSample = -1;  // where the part ends; -1 = no split
    std::deque<SoundBlock> pendingAudio; // not yet handed on
    std::deque<SoundBlock> carryAudio;   // at or after the split point, for the next part

    using Write = std::function<void(const QByteArray &frames, qint64 position)>;
    // Hands on every pending block up to the split point (the rest goes to carryAudio), filling
    // holes with silence and skipping what was already written; `final` pads a closing part
    // up to its split point. Nothing happens before the origin is known.
    void drainAudio(bool final, const Write &write);
    // Moves carried blocks back in front of the pending ones, for a split point moved later.
    void returnCarried();
};

// Zeroed stereo float frames.
QByteArray silentFrames(qint64 frames);

} // namespace kelm::media
