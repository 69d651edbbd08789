/*
 * Places pictures and sound on a part's timeline. nextFrameIndex turns elapsed time into strictly
 * rising file indexes; PartSound turns blocks into a continuous run from audioOrigin, setting
 * aside whatever lies past the split.
 */
#include "media/outputs/recordingtimeline.h"

#include <algorithm>
#include <cmath>

namespace kelm::media {

qint64 nextFrameIndex(FrameIndexState &state, qint64 elapsedNs, double rate, qint64 *skipped)
{
    const double x = double(elapsedNs) * rate / 1e9;
    qint64 index = 0;
    if (state.lastIndex < 0) {
        index = std::max<qint64>(std::llround(x), 0);
    } else {
        const qint64 n = state.lastIndex + 1;
        index = n;
        // A whole frame late jumps at once; half a frame must happen twice in a row, so single
        // jitter leaves no hole. With 10 due, 10.7 still gives 10; 11.7 next gives 12 and skips 1.
        if (x >= double(n) + 1.0) {
            index = std::llround(x);
            state.lateCount = 0;
        } else if (x >= double(n) + 0.5) {
            if (++state.lateCount >= 2) {
                index = std::llround(x);
                state.lateCount = 0;
            }
        } else {
            state.lateCount = 0;
        }
        index = std::max(index, n);
    }
    if (skipped)
        *skipped = state.lastIndex < 0 ? 0 : index - state.lastIndex - 1;
    state.lastIndex = index;
    return index;
}

QByteArray silentFrames(qint64 frames)
{
    return QByteArray(qsizetype(std::max<qint64>(frames, 0)) * 8, '\0');
}

void PartSound::drainAudio(bool final, const Write &write)
{
    if (audioOrigin < 0)
        return;
    // Negative means nothing written yet.
    if (audioWritten < 0)
        audioWritten = audioOrigin;
    for (SoundBlock &block : pendingAudio) {
        const qint64 t = block.time;
        qint64 n = block.frameCount();
        // The split cuts inside a block: 480 frames at 1000 with a split at 1200 leave 200 here
        // and carry 280.
        if (splitSample >= 0 && splitSample < t + n) {
            const qint64 k = std::max<qint64>(splitSample - t, 0);
            carryAudio.push_back({t + k, block.frames.mid(qsizetype(k) * 8)});
            block.frames.truncate(qsizetype(k) * 8);
            n = k;
            if (k == 0)
                continue;
        }
        if (t + n <= audioWritten)
            continue;
        if (audioWritten < t) {
            // The silence is capped, but the position still moves to the block, so later sound
            // stays in time.
            write(silentFrames(std::min(t - audioWritten, kMaxSilenceFrames)), audioWritten);
            audioWritten = t;
        }
        // Skips the frames that were already written.
        const qint64 from = std::max(t, audioWritten);
        write(block.frames.mid(qsizetype(from - t) * 8), from);
        audioWritten = t + n;
    }
    pendingAudio.clear();
    if (final && splitSample >= 0 && audioWritten < splitSample && splitSample - audioWritten <= kMaxSplitPadFrames) {
        write(silentFrames(splitSample - audioWritten), audioWritten);
        audioWritten = splitSample;
    }
}

void PartSound::returnCarried()
{
    // Carried sound is older than anything pending, so it goes in front.
    pendingAudio.insert(pendingAudio.begin(), std::make_move_iterator(carryAudio.begin()),
                        std::make_move_iterator(carryAudio.end()));
    carryAudio.clear();
}

} // namespace kelm::media
