// The route tap table of the audio engine and the tap pass that feeds it every block.
#include "audio/audioengine.h"

#include "audio/audiolog.h"

#include <QMutexLocker>
#include <algorithm>
#include <chrono>
#include <cstring>

namespace kelm::media {

namespace {

constexpr qint64 slowTapNs = 2'000'000;         // a callback longer than this delays the devices
constexpr qint64 slowTapLogEveryNs = 10'000'000'000; // one log line per 10 s at most

// An index outside the mixes lands on the nearest end, -1 on 0 and 12 on 8, so a stored index can
// be used on the mixes array.
int clampMix(int mix)
{
    return std::clamp(mix, 0, audio::mixCount - 1);
}

// Uses the steady clock, so setting the system time cannot distort a measured duration or the log
// interval.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The caller must hold m_tapMutex, since both the id counter and the table change here.
int AudioEngine::addTap(RouteTap tap)
{
    const int id = m_nextTapId++;
    m_taps.insert(id, std::move(tap));
    return id;
}

// The tap is filled before the lock is taken, so the tap pass is held up only by the insertion
// itself.
int AudioEngine::insertTap(const audio::AudioRoute &route, RouteTapCallback callback)
{
    RouteTap tap;
    tap.routeCallback = std::move(callback);
    for (int mix : route.buses)
        tap.buses << clampMix(mix);
    QMutexLocker lock(&m_tapMutex);
    return addTap(std::move(tap));
}

int AudioEngine::addBusTap(TapBlockCallback callback, int bus)
{
    RouteTap tap;
    tap.blockCallback = std::move(callback);
    tap.buses << clampMix(bus);
    QMutexLocker lock(&m_tapMutex);
    return addTap(std::move(tap));
}

int AudioEngine::addInputTap(const QUuid &input, TapBlockCallback callback, int selector)
{
    RouteTap tap;
    tap.blockCallback = std::move(callback);
    tap.input = input;
    tap.selector = selector;
    QMutexLocker lock(&m_tapMutex);
    // Insertion and hand-over to the mixer share one lock, so no tap pass can run between them.
    const int id = addTap(std::move(tap));
    syncInputTaps();
    return id;
}

// The tap's id is also its key in the mixer: syncMixMinusTaps sends it along, and runTapPass
// fetches the finished block by it.
int AudioEngine::addMixMinusTap(const QUuid &input, int bus, TapBlockCallback callback)
{
    RouteTap tap;
    tap.blockCallback = std::move(callback);
    tap.mixMinus = true;
    tap.mixMinusInput = input;
    tap.buses << clampMix(bus);
    QMutexLocker lock(&m_tapMutex);
    const int id = addTap(std::move(tap));
    syncMixMinusTaps();
    return id;
}

void AudioEngine::setMixMinusBus(int id, int bus)
{
    QMutexLocker lock(&m_tapMutex);
    const auto found = m_taps.find(id);
    // An id that is gone or belongs to another kind of tap is ignored.
    if (found == m_taps.end() || !found->mixMinus)
        return;
    found->buses = {clampMix(bus)};
    syncMixMinusTaps();
}

void AudioEngine::removeRouteTap(int id)
{
    QMutexLocker lock(&m_tapMutex);
    const auto found = m_taps.find(id);
    if (found == m_taps.end())
        return;
    // Both flags are read before the erase, which invalidates the iterator. They decide which of
    // the mixer's lists has to be rebuilt.
    const bool mixMinus = found->mixMinus;
    const bool hadInput = !found->input.isNull();
    m_taps.erase(found); // the callback dies here, under the lock: the pass cannot be inside it
    if (mixMinus)
        syncMixMinusTaps();
    if (hadInput)
        syncInputTaps();
}

// Rebuilds the whole list from the table, with m_tapMutex held by the caller. Two taps on the same
// input and selector yield two equal pairs.
void AudioEngine::syncInputTaps()
{
    QList<QPair<QUuid, int>> pairs;
    for (const RouteTap &tap : std::as_const(m_taps)) {
        if (!tap.input.isNull())
            pairs.append({tap.input, tap.selector});
    }
    m_mixer.setInputTaps(pairs);
}

void AudioEngine::syncMixMinusTaps()
{
    QList<audio::MixMinusTap> list;
    for (auto it = m_taps.cbegin(); it != m_taps.cend(); ++it) {
        if (it->mixMinus)
            list.append({it.key(), it->mixMinusInput, it->buses.value(0, 0)});
    }
    m_mixer.setMixMinusTaps(list);
}

// Holds m_tapMutex over the whole table, so adding or removing a tap waits until each callback of
// this block has returned.
void AudioEngine::runTapPass(const float *const mixes[audio::mixCount], qint64 sampleTime)
{
    constexpr int frames = audio::blockFrames;
    QMutexLocker lock(&m_tapMutex);
    for (auto it = m_taps.begin(); it != m_taps.end(); ++it) {
        RouteTap &tap = it.value();
        const qint64 began = monotonicNs();
        // Must be tested first: a mix-minus tap leaves input null and would otherwise be served as
        // a plain bus tap.
        if (tap.mixMinus) {
            // Without a buffer for this id the callback is skipped for this block, unlike an input
            // tap, which gets silence.
            const float *block = m_mixer.mixMinusBuffer(it.key());
            if (block && tap.blockCallback)
                tap.blockCallback(block, frames, sampleTime);
        } else if (tap.input.isNull()) {
            if (tap.blockCallback) {
                tap.blockCallback(mixes[tap.buses.isEmpty() ? 0 : clampMix(tap.buses.first())], frames, sampleTime);
            } else if (tap.routeCallback && !tap.buses.isEmpty()) {
                const int channels = 2 * int(tap.buses.size());
                m_tapScratch.resize(size_t(channels) * frames); // grows once per channel count, then stays
                float *out = m_tapScratch.data();
                // Places the stereo pairs side by side in route order. Buses {0, 2} give 4
                // channels, and frame f fills out[4f] to out[4f + 3] with left and right of mix 0,
                // then left and right of mix 2.
                for (int f = 0; f < frames; ++f) {
                    for (qsizetype k = 0; k < tap.buses.size(); ++k) {
                        const float *src = mixes[clampMix(tap.buses[k])] + 2 * f;
                        out[f * channels + 2 * k] = src[0];
                        out[f * channels + 2 * k + 1] = src[1];
                    }
                }
                tap.routeCallback(out, channels, frames, sampleTime);
            }
        } else {
            float *scratch = m_inputTapScratch.data();
            // A failed read is replaced by zeros, so the receiver still gets a full block for this
            // sample time and its stream keeps its length.
            if (!m_mixer.readInputTap(tap.input, tap.selector, scratch, frames))
                std::memset(scratch, 0, m_inputTapScratch.size() * sizeof(float));
            if (tap.blockCallback)
                tap.blockCallback(scratch, frames, sampleTime);
        }
        // The time covers fetching or interleaving the samples as well as the callback.
        const qint64 elapsed = monotonicNs() - began;
        if (elapsed > slowTapNs)
            reportSlowTap(elapsed);
    }
}

void AudioEngine::reportSlowTap(qint64 elapsedNs)
{
    // m_slowTaps is the running total; m_slowTapsSinceLog starts again at 0 after each log line.
    m_slowTaps.fetch_add(1);
    ++m_slowTapsSinceLog;
    const qint64 now = monotonicNs();
    // A last log time of 0 means nothing has been logged yet, so the first slow callback is
    // reported at once. Later ones within 10 s are only counted and appear in the next line's
    // total.
    if (m_lastSlowTapLogNs != 0 && now - m_lastSlowTapLogNs < slowTapLogEveryNs)
        return;
    // Rare and rate-limited: the one place the audio thread may allocate (the log line).
    qCWarning(lcAudio, "audio tap callback took %.1f ms (%lld slow callbacks since the last report)",
              double(elapsedNs) / 1e6, static_cast<long long>(m_slowTapsSinceLog));
    m_lastSlowTapLogNs = now;
    m_slowTapsSinceLog = 0;
}

// Returns 0 and registers nothing for an empty callback or route. An input or a single bus is
// already one stereo block, so the callback is wrapped to report 2 channels and the interleaving
// copy is avoided; several buses go through insertTap.
int addRouteTap(AudioEngine &engine, const audio::AudioRoute &route, RouteTapCallback callback)
{
    if (!callback || route.isEmpty())
        return 0;
    if (!route.input.isNull() || route.buses.size() == 1) {
        auto stereo = [callback = std::move(callback)](const float *samples, int frames, qint64 sampleTime) {
            callback(samples, 2, frames, sampleTime);
        };
        // The input wins over the buses: a route that names both delivers the input alone.
        if (!route.input.isNull())
            return engine.addInputTap(route.input, std::move(stereo), route.selector);
        return engine.addBusTap(std::move(stereo), route.buses.first());
    }
    return engine.insertTap(route, std::move(callback));
}

} // namespace kelm::media
