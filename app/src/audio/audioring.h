// The sound FIFO of one input: interleaved stereo float frames at 48 kHz.
// Producers write and clear on their own threads, the audio thread reads, the GUI thread takes
// statistics; every operation holds the ring's own mutex (taken after the mixer's, never before).
#pragma once

#include <QMutex>
#include <QtGlobal>
#include <vector>

namespace kelm::audio {

struct AudioRingStats
{
    qint64 written = 0;   // frames stored (an oversize block counts only the frames kept)
    qint64 read = 0;      // frames delivered, silence not included
    qint64 dropped = 0;   // frames discarded by overflow or by the cut back to the target fill
    qint64 underruns = 0; // silent frames a playing ring inserted when it ran dry
    int fill = 0;         // the fill when the copy was taken
};

class AudioRing
{
public:
    // Capacity and fills in frames; capacity at least 1, 0 <= targetFill <= maxFill <= capacity.
    AudioRing(int capacity, int targetFill, int maxFill);

    void write(const float *frames, int count);
    // Always fills `count` stereo frames; returns how many came from the ring (the rest is silence).
    int read(float *out, int count);
    void clear();
    // Ignored once the registering party locked the mode.
    void setDriftCorrection(bool on);
    void lockDriftCorrection(bool on);
    // Gives the ring to a new owner with other fills and drift mode: unread sound, priming and the
    // drift ratio start over, the counters stay. lockDrift false unlocks and applies `driftDefault`.
    void reconfigure(int targetFill, int maxFill, bool lockDrift, bool driftDefault);
    // Whether the ring already runs with these fills and this lock.
    bool hasSettings(int targetFill, int maxFill, bool lockDrift) const;
    AudioRingStats stats() const;

    int capacity() const { return m_capacity; }
    int targetFill() const;
    int maxFill() const;
    bool driftCorrection() const;
    bool driftLocked() const;
    double ratio() const;

private:
    void discardOldest(int frames);
    void copyOut(float *out, int frames) const;

    mutable QMutex m_mutex;
    std::vector<float> m_buffer;
    int m_capacity = 1;
    int m_targetFill = 0;
    int m_maxFill = 0;
    int m_readPos = 0;
    int m_fill = 0;
    bool m_primed = false;
    bool m_driftCorrection = false;
    bool m_driftLocked = false;
    double m_ratio = 1.0;
    double m_phase = 0.0; // fractional ring position carried between resampling reads, 0 <= phase < 1
    AudioRingStats m_stats;
};

} // namespace kelm::audio
