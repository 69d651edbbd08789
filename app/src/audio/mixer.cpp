/*
 * Holds the control side of the mixer: it registers input strips, stores the target parameters
 * that the next pass moves towards, and copies out meters, statistics and tap blocks. State shared
 * with the audio thread is guarded by one mutex, and the pass holds that mutex for a whole block,
 * so the setters build what they need before locking and swap it in. What they replace is freed
 * after unlocking, which is why locals that receive old objects are declared before the lock.
 * Strips erased by the pass wait in a side list until a later call here takes and destroys them.
 */
#include "audio/mixer.h"

#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace kelm::audio {

namespace {

// Strip slots kept in reserve so that the pass can move erased strips aside without allocating.
constexpr size_t reservedStrips = 64;

// One system block of interleaved stereo: 480 frames x 2 = 960 floats.
std::vector<float> silentBlock()
{
    return std::vector<float>(size_t(blockFrames) * 2, 0.0f);
}

// Sizes the accumulators in advance, so that a pass of up to 480 frames only has to zero them and
// never grows them.
InputContribution makeContribution(const QUuid &input)
{
    InputContribution c;
    c.input = input;
    for (std::vector<float> &d : c.direct)
        d = silentBlock();
    c.weightedMaster = silentBlock();
    c.cue = silentBlock();
    return c;
}

} // namespace

// The empty mix-minus set is made here because the pass and mixMinusBuffer use the pointer without
// a null check. Sizing the mixes now also gives mixBuffer a silent block to return before the
// first pass.
Mixer::Mixer()
    : m_mixMinus(std::make_unique<MixMinusSet>())
{
    m_strips.reserve(reservedStrips);
    m_removed.reserve(reservedStrips);
    ensureBuffers(blockFrames);
}

Mixer::~Mixer() = default;

// With the defaults the ring aims at 2400 frames (50 ms) and is capped at 12000 (250 ms), and its
// drift correction follows the mixer's default.
std::shared_ptr<AudioRing> Mixer::addInput(const QUuid &input, const QString &name)
{
    return registerInput(input, name, defaultTargetFill, defaultMaxFill, false);
}

std::shared_ptr<AudioRing> Mixer::addInputBuffered(const QUuid &input, const QString &name, int targetFill,
                                                   int maxFill, bool lockDrift)
{
    return registerInput(input, name, targetFill, maxFill, lockDrift);
}

// Returns the ring of the strip with this id, or makes a strip at the end of the table. For a
// strip that is still live only the name changes: the fill and drift arguments are ignored and the
// caller shares the existing ring.
std::shared_ptr<AudioRing> Mixer::registerInput(const QUuid &input, const QString &name, int targetFill,
                                                int maxFill, bool lockDrift)
{
    // The 768 kB ring is made before the lock; it is simply dropped when the strip exists.
    auto ring = std::make_shared<AudioRing>(ringCapacity, targetFill, maxFill);
    // Declared before the lock, so it is destroyed after it: the rings and processors of erased
    // strips are then freed while the audio thread can already run.
    std::vector<InputStrip> removed;
    removed.reserve(reservedStrips);
    QMutexLocker lock(&m_mutex);
    takeRemovedStrips(removed);
    for (InputStrip &strip : m_strips) {
        if (strip.input != input)
            continue;
        strip.name = name;
        // A retired strip goes to a new source: it must not keep the old one's fills, sound or lock.
        if (strip.retired && !strip.ring->hasSettings(targetFill, maxFill, lockDrift))
            strip.ring->reconfigure(targetFill, maxFill, lockDrift, m_driftCorrectionDefault);
        // Reviving the strip stops the pass from erasing it. Its previous parameters stay, so the
        // next targets ramp on from where the fade had got to.
        strip.retired = false;
        return strip.ring;
    }
    if (lockDrift)
        ring->lockDriftCorrection(true);
    else
        ring->setDriftCorrection(m_driftCorrectionDefault);
    // The list of removed strips must have at least the capacity of the table, because the pass
    // pushes into it and may not allocate. It was drained above under the same lock, so it can
    // receive no more strips than the table holds. Example: with 64 slots full, the 65th input
    // raises both to 128.
    if (m_strips.size() == m_strips.capacity()) {
        m_strips.reserve(m_strips.size() * 2);
        m_removed.reserve(m_strips.capacity());
    }
    InputStrip strip;
    strip.input = input;
    strip.name = name;
    strip.ring = ring;
    m_strips.push_back(std::move(strip));
    return ring;
}

// Call with the mutex held, and let the destination outlive the lock. clear() keeps the capacity,
// which the pass relies on when it pushes the next erased strip.
void Mixer::takeRemovedStrips(std::vector<InputStrip> &into)
{
    for (InputStrip &strip : m_removed)
        into.push_back(std::move(strip));
    m_removed.clear();
}

// Does not erase the strip, as a cut in mid-signal would click. The target goes back to the
// default parameters, the next pass ramps to them, and mixPass moves the strip out once its gains,
// audible factor and cue send have reached zero.
void Mixer::resetInputStrip(const QUuid &input)
{
    QMutexLocker lock(&m_mutex);
    for (InputStrip &strip : m_strips) {
        if (strip.input != input)
            continue;
        // The channel settings are kept so that the reset itself does not make the pass
        // reconfigure the channel strip during the last block.
        const StripParams channel = strip.target.channel;
        strip.target = InputMixParams();
        strip.target.channel = channel;
        strip.retired = true;
    }
}

// Reaches the rings of retired strips too. Strips made later pick the value up in registerInput.
void Mixer::setDriftCorrectionDefault(bool on)
{
    QMutexLocker lock(&m_mutex);
    if (on == m_driftCorrectionDefault)
        return;
    m_driftCorrectionDefault = on;
    for (InputStrip &strip : m_strips)
        strip.ring->setDriftCorrection(on);
}

// Works in up to three locked stages: count the missing delay lines, store the targets and note
// missing processors, then install those. The strip table can change while the lock is open, so
// each stage looks the strips up again and repeats its checks.
void Mixer::setInputParams(const QHash<QUuid, InputMixParams> &inputs, const MasterMixParams &master)
{
    // Delay lines (768 kB each) are made here for the strips that get their first delay, and only
    // swapped in under the lock; lines left over are freed after it.
    size_t needLines = 0;
    {
        QMutexLocker lock(&m_mutex);
        for (const InputStrip &strip : m_strips) {
            const auto found = inputs.constFind(strip.input);
            if (!strip.retired && found != inputs.constEnd() && found->channel.delay > 0
                && !strip.channelStrip.hasDelayLine())
                ++needLines;
        }
    }
    std::vector<ChannelStrip::DelayLine> lines;
    for (size_t i = 0; i < needLines; ++i)
        lines.push_back(ChannelStrip::makeDelayLine());

    QList<QUuid> wantProcessor, wantDetector;
    // Lives outside the locked block below, so the erased strips are freed after that lock is
    // released.
    std::vector<InputStrip> removed;
    removed.reserve(reservedStrips);
    {
        QMutexLocker lock(&m_mutex);
        takeRemovedStrips(removed);
        size_t nextLine = 0;
        for (InputStrip &strip : m_strips) {
            if (strip.retired)
                continue;
            const auto found = inputs.constFind(strip.input);
            // An input that is absent from the hash falls back to default parameters instead of
            // keeping its old ones. Retired strips were skipped above, so their fade-out target is
            // not overwritten.
            strip.target = found == inputs.constEnd() ? InputMixParams() : found.value();
            // The bound on nextLine matters when a strip came to need a line after the count: it
            // gets none now, and the next call counts it again.
            if (strip.target.channel.delay > 0 && !strip.channelStrip.hasDelayLine() && nextLine < lines.size())
                strip.channelStrip.adoptDelayLine(lines[nextLine++]);
            // Switching the processing off leaves an existing processor in place, so switching it
            // on again needs no new one. A detector is needed for role 1 only, and may have to be
            // added to a processor built under another role.
            const AiStripSettings &ai = strip.target.ai;
            if (ai.enabled && !strip.ai)
                wantProcessor << strip.input;
            else if (ai.enabled && ai.role == 1 && strip.ai && !strip.ai->hasDetector())
                wantDetector << strip.input;
        }
        m_masterTarget = master;
    }
    if (wantProcessor.isEmpty() && wantDetector.isEmpty())
        return;

    // Processors and detectors are built here, outside the lock, and only moved in under it.
    std::vector<std::unique_ptr<AiLeveller>> processors;
    // processors[i] belongs to wantProcessor[i]; the install step finds its object through that
    // shared index, so an entry may not be skipped here.
    for (const QUuid &input : std::as_const(wantProcessor)) {
        auto processor = std::make_unique<AiLeveller>();
        if (inputs.value(input).ai.role == 1)
            processor->setDetector(makeDetector());
        processors.push_back(std::move(processor));
    }
    std::vector<std::unique_ptr<SpeechDetector>> detectors;
    for (qsizetype i = 0; i < wantDetector.size(); ++i)
        detectors.push_back(makeDetector());

    QMutexLocker lock(&m_mutex);
    for (InputStrip &strip : m_strips) {
        if (strip.retired)
            continue;
        const qsizetype p = wantProcessor.indexOf(strip.input);
        // The check is repeated because another call may have installed a processor, or the strip
        // may have been retired, since the list was made. The swap leaves null in the slot, so a
        // processor cannot be handed out twice.
        if (p >= 0 && !strip.ai && processors[size_t(p)])
            std::swap(strip.ai, processors[size_t(p)]);
        const qsizetype d = wantDetector.indexOf(strip.input);
        if (d >= 0 && strip.ai && !strip.ai->hasDetector() && detectors[size_t(d)])
            strip.ai->setDetector(std::move(detectors[size_t(d)]));
    }
    lock.unlock(); // what was not taken is destroyed here, outside the lock
}

// Takes no lock: the factory is read by makeDetector on the thread that calls setInputParams, so
// it has to be set from that same thread.
void Mixer::setDetectorFactory(DetectorFactory factory)
{
    m_detectorFactory = std::move(factory);
}

// An empty factory selects the built-in detector. It is called with the mutex released, so a slow
// construction does not hold up a pass.
std::unique_ptr<SpeechDetector> Mixer::makeDetector() const
{
    return m_detectorFactory ? m_detectorFactory() : makeSpeechDetector();
}

// Only stores targets. If it is called twice between two passes, the first set is never heard, as
// the pass ramps from its own previous values to the latest ones.
void Mixer::setBusParams(const BusParamArray &buses, const MonitorMixParams &monitor)
{
    QMutexLocker lock(&m_mutex);
    m_busTarget = buses;
    m_monitorTarget = monitor;
}

namespace {

// What the GUI thread copies out of a strip under the mixer's lock; the records it builds from
// them (hashes, rows, name texts) are made after the lock is released.
struct StripReading
{
    QUuid input;
    InputLevels levels;
    bool hasAi = false;
    AiLevellerStatus ai;
    const AudioRing *ring = nullptr; // kept alive by `rings`
    int delayFrames = 0;
};

} // namespace

// The reader supplies master(), called under the lock and so limited to plain copies, and strip(),
// called once per live strip after the lock is gone, where it may allocate or take a ring's lock.
template <typename Read>
void Mixer::readStrips(Read &read) const
{
    // Sized before the lock: under it only plain values are copied, so the audio thread waits no
    // longer than for a swap.
    std::vector<StripReading> readings;
    // Shares ownership of each ring, so the raw pointer in the reading stays valid even if the
    // strip is erased and freed before strip() runs.
    std::vector<std::shared_ptr<AudioRing>> rings;
    std::vector<QString> names;
    size_t room = reservedStrips;
    for (;;) {
        readings.reserve(room);
        rings.reserve(room);
        names.reserve(room);
        QMutexLocker lock(&m_mutex);
        // Growing the vectors under the lock would allocate, so the loop goes round: continue
        // releases the lock and the reserve runs again. Example: 70 strips do not fit in 64, so
        // room becomes 134.
        if (m_strips.size() > room) {
            room = m_strips.size() + reservedStrips;
            continue;
        }
        for (const InputStrip &strip : m_strips) {
            if (strip.retired)
                continue;
            StripReading r;
            r.input = strip.input;
            r.levels = {strip.displayLevel[0], strip.displayLevel[1], strip.inputPeak[0], strip.inputPeak[1]};
            r.hasAi = strip.ai != nullptr;
            if (strip.ai)
                r.ai = strip.ai->status();
            r.ring = strip.ring.get();
            r.delayFrames = strip.target.channel.delay;
            readings.push_back(r);
            rings.push_back(strip.ring);
            names.push_back(strip.name);
        }
        read.master(*this);
        break;
    }
    for (size_t i = 0; i < readings.size(); ++i)
        read.strip(readings[i], names[i]);
}

// The fixed-size arrays are copied under the lock; the hash inserts, which allocate, happen in
// strip() after it.
MixerLevels Mixer::levels() const
{
    struct Reader
    {
        MixerLevels out;
        void master(const Mixer &m)
        {
            out.masterOut = m.m_masterOutLevel;
            out.masterIn = m.m_masterInLevel;
            out.busLeft = m.m_busLeft;
            out.busRight = m.m_busRight;
            out.headphones = m.m_headphoneLevel;
        }
        void strip(const StripReading &r, const QString &)
        {
            out.inputs.insert(r.input, r.levels);
            if (r.hasAi)
                out.aiStatus.insert(r.input, r.ai);
        }
    } reader;
    readStrips(reader);
    return reader.out;
}

// Ring counters are read after the mixer's lock is released, so rows may stem from slightly
// different moments.
QList<InputAudioStats> Mixer::statistics() const
{
    struct Reader
    {
        QList<InputAudioStats> rows;
        void master(const Mixer &) {}
        void strip(const StripReading &r, const QString &name)
        {
            const AudioRingStats s = r.ring->stats(); // the ring's own lock, not the mixer's
            InputAudioStats row;
            row.input = r.input;
            row.name = name;
            row.written = s.written;
            row.read = s.read;
            row.dropped = s.dropped;
            row.underruns = s.underruns;
            row.fill = s.fill;
            // Example: a fill of 2400 frames gives 50 ms and a delay of 480 frames adds 10, so 60.
            // The fill is rounded, the delay cut down to whole milliseconds.
            row.latencyMs = int(std::lround(s.fill * 1000.0 / 48000.0)) + r.delayFrames * 1000 / 48000;
            rows << row;
        }
    } reader;
    readStrips(reader);
    return reader.rows;
}

// A number out of range is clamped to the nearest mix, so the result is never null. The next pass
// clears and refills the block, so use it before then.
const float *Mixer::mixBuffer(int mix) const
{
    return m_mixes[size_t(std::clamp(mix, 0, mixCount - 1))].data();
}

// Null for an unknown tap. A newly set tap becomes visible only after the pass that adopts its
// set, because this looks in the adopted set and not in the pending one.
const float *Mixer::mixMinusBuffer(int tapId) const
{
    const auto found = m_mixMinus->buffers.constFind(tapId);
    return found == m_mixMinus->buffers.constEnd() || found->empty() ? nullptr : found->data();
}

// Builds a complete new set, which the next pass adopts by swapping. Taps on the same input share
// one contribution: two taps that leave out the same input need two buffers but only one copy of
// its share.
void Mixer::setMixMinusTaps(const QList<MixMinusTap> &taps)
{
    auto prepared = std::make_unique<MixMinusSet>();
    prepared->taps = taps;
    for (const MixMinusTap &tap : taps) {
        prepared->buffers.insert(tap.id, silentBlock());
        const bool known = std::any_of(prepared->contributions.begin(), prepared->contributions.end(),
                                       [&](const InputContribution &c) { return c.input == tap.input; });
        if (!known)
            prepared->contributions.push_back(makeContribution(tap.input));
    }
    QMutexLocker lock(&m_mutex);
    // A tap kept from the adopted list starts from its last block (copied, never reallocated).
    for (auto it = prepared->buffers.begin(); it != prepared->buffers.end(); ++it) {
        const auto old = m_mixMinus->buffers.constFind(it.key());
        if (old != m_mixMinus->buffers.constEnd())
            std::copy_n(old->begin(), std::min(old->size(), it->size()), it->begin());
    }
    // Afterwards the local holds what was in the pending slot: the set retired by the last
    // adoption, or one that no pass had adopted yet.
    std::swap(m_pendingMixMinus, prepared);
    m_mixMinusChanged = true;
    lock.unlock(); // the set replaced here is freed outside the lock
}

qint64 Mixer::framesMixed() const
{
    QMutexLocker lock(&m_mutex);
    return m_framesMixed;
}

// Replaces the whole list of taps. Repeated pairs of input and selector are dropped, since
// readInputTap stops at the first match.
void Mixer::setInputTaps(const QList<QPair<QUuid, int>> &taps)
{
    std::vector<InputCapture> next;
    for (const auto &tap : taps) {
        const bool repeated = std::any_of(next.begin(), next.end(), [&](const InputCapture &c) {
            return c.input == tap.first && c.selector == tap.second;
        });
        if (repeated)
            continue;
        InputCapture capture;
        capture.input = tap.first;
        capture.selector = tap.second;
        capture.block = silentBlock();
        next.push_back(std::move(capture));
    }
    QMutexLocker lock(&m_mutex);
    for (InputCapture &capture : next) {
        for (InputCapture &old : m_inputCaptures) {
            if (old.input == capture.input && old.selector == capture.selector) {
                // A tap that stays keeps its last block and frame count, so a reader gets no gap
                // between this call and the next pass. Swapping the vectors avoids a copy under
                // the lock.
                std::swap(capture.block, old.block);
                capture.frames = old.frames;
                break;
            }
        }
    }
    std::swap(m_inputCaptures, next);
    lock.unlock(); // the old list is freed outside the lock
}

// False means an unknown tap or nothing captured in the last pass, and the destination is then
// untouched. A longer request is padded with silence: with 480 frames captured and 512 asked for,
// the last 32 are zero.
bool Mixer::readInputTap(const QUuid &input, int selector, float *destination, int frames) const
{
    QMutexLocker lock(&m_mutex);
    for (const InputCapture &capture : m_inputCaptures) {
        if (capture.input != input || capture.selector != selector)
            continue;
        if (capture.frames <= 0)
            return false;
        const int n = std::min(capture.frames, frames);
        std::memcpy(destination, capture.block.data(), size_t(n) * 2 * sizeof(float));
        if (frames > n)
            std::memset(destination + size_t(n) * 2, 0, size_t(frames - n) * 2 * sizeof(float));
        return true;
    }
    return false;
}

// Called by mixPass with the mutex held, before the inputs are mixed. Without it a tap whose strip
// has gone would keep returning the last block.
void Mixer::clearInputCaptures()
{
    for (InputCapture &capture : m_inputCaptures)
        capture.frames = 0;
}

// Runs inside mixInputs with the mutex held, before the strip's previous parameters are updated,
// so it repeats the same ramps as the mix. The block is the one after channel strip and AI
// processing. mixPass guarantees at least one frame, so the division is defined.
void Mixer::captureInputBlock(const QUuid &input, const float *block, int frames, const InputMixParams &prev,
                              const InputMixParams &target)
{
    const float step = 1.0f / float(frames);
    for (InputCapture &capture : m_inputCaptures) {
        if (capture.input != input)
            continue;
        if (capture.block.size() < size_t(frames) * 2)
            continue; // larger than a system block: the tap holds nothing this pass
        float *out = capture.block.data();
        for (int i = 0; i < frames; ++i) {
            // Example for 480 frames and a gain going from 0 to 1: frame 239 has t = 240 / 480 and
            // so gain 0.5.
            const float t = float(i + 1) * step;
            float left = 1.0f, right = 1.0f;
            if (capture.selector >= 1) {
                left = prev.gainLeft + (target.gainLeft - prev.gainLeft) * t;
                right = prev.gainRight + (target.gainRight - prev.gainRight) * t;
            }
            if (capture.selector >= 2) {
                const float a = prev.audible + (target.audible - prev.audible) * t;
                left *= a;
                right *= a;
            }
            out[2 * i] = block[2 * i] * left;
            out[2 * i + 1] = block[2 * i + 1] * right;
        }
        capture.frames = frames;
    }
}

} // namespace kelm::audio
