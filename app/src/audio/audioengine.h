// The audio engine: the mixer, the audio thread ("VASK audio") with its 1 ms timer and output
// devices, the route taps and the 48 kHz sample clock. One per process, built, started and
// destroyed on the GUI thread; everything else may be called from any thread.
// Lock order: tapMutex or statusMutex (never both), then the mixer's, then a ring's.
#pragma once

#include "audio/audioroute.h"
#include "audio/mixer.h"
#include "audio/routetexts.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <functional>
#include <vector>

namespace kelm::media {

class AudioWorker;

// Stereo frames (left, right) at 48 kHz; valid only during the call. Audio thread, tap lock held.
using TapBlockCallback = std::function<void(const float *samples, int frames, qint64 sampleTime)>;
using StereoTapCallback = TapBlockCallback;
// `channels` interleaved floats per frame; otherwise as above.
using RouteTapCallback = std::function<void(const float *samples, int channels, int frames, qint64 sampleTime)>;

struct RouteTap
{
    TapBlockCallback blockCallback; // single-bus, input and mix-minus taps
    RouteTapCallback routeCallback; // multi-bus taps
    QList<int> buses;               // mix indices, each 0..8
    bool mixMinus = false;
    QUuid mixMinusInput;
    QUuid input;                    // input taps: the input whose own sound is delivered
    int selector = 0;               // 0 before the fader, 1 after it, 2 also after the audible factor
};

struct AudioOutputStatus
{
    QString mixes;  // "Master", "Headphones", "Bus %1" joined by " + "
    QString device; // description
    QString format; // "%1 Hz %2 %3 ch"
    qint64 framesWritten = 0; // since the last status refresh
    qint64 framesDropped = 0;
    int bufferMs = 0;
};

struct AudioEngineStatus
{
    bool running = false;
    QString masterDevice;
    QString masterFormat;
    qint64 framesMixed = 0;         // filled only in the copy outputStatus returns
    qint64 masterFramesWritten = 0; // since start
    qint64 masterFramesDropped = 0;
    qint64 mixingErrors = 0;        // times the mixing fell more than a second behind and skipped ahead
    qint64 slowTapCallbacks = 0;    // tap callbacks that took longer than 2 ms
    int masterBufferMs = 0;
    QList<AudioOutputStatus> outputs;
};

class AudioEngine : public QObject
{
    Q_OBJECT

public:
    explicit AudioEngine(QObject *parent = nullptr);
    ~AudioEngine() override;

    // GUI thread. A second call does nothing; "none" (any case) opens no Master device.
    void start(const QString &masterDevice);
    // GUI thread, before start: no output device is ever opened.
    void setOutputsDisabled(bool disabled);
    bool outputsDisabled() const { return m_outputsDisabled.load(); }
    // Queued to the audio thread; dropped before start.
    void setOutputRouting(const audio::OutputRouting &routing);
    // 48 kHz frames since start, on the steady clock; 0 before start.
    qint64 currentSampleTime() const;
    AudioEngineStatus outputStatus() const;
    bool isRunning() const { return m_running.load(); }

    // Sources register their rings here; the GUI thread stores parameters and reads levels.
    audio::Mixer &mixer() { return m_mixer; }
    const audio::Mixer &mixer() const { return m_mixer; }

    // --- route taps: any thread, not from inside a tap callback; effective from the next block ---
    int insertTap(const audio::AudioRoute &route, RouteTapCallback callback);
    int addBusTap(TapBlockCallback callback, int bus);
    int addInputTap(const QUuid &input, TapBlockCallback callback, int selector);
    int addMixMinusTap(const QUuid &input, int bus, TapBlockCallback callback);
    void setMixMinusBus(int id, int bus);
    // Once it returns the callback neither runs nor will run; it is destroyed inside.
    void removeRouteTap(int id);
    // The same taps under the names the recording side uses.
    int insertMixTap(StereoTapCallback callback, int mix) { return addBusTap(std::move(callback), mix); }
    int insertInputTap(const QUuid &input, StereoTapCallback callback, int mode)
    {
        return addInputTap(input, std::move(callback), mode);
    }

    // Audio thread (the timer's slot): mixes every block that is due on the sample clock.
    void mixDueBlocks() { mixDueBlocks(currentSampleTime()); }
    // The same for a given clock reading; one thread at a time (tests and benchmarks drive it).
    void mixDueBlocks(qint64 now);

Q_SIGNALS:
    // Device warnings, in English; emitted on the audio thread.
    void outputMessage(const QString &message);

private:
    friend class AudioWorker;

    void runTapPass(const float *const mixes[audio::mixCount], qint64 sampleTime);
    void syncInputTaps();
    void syncMixMinusTaps();
    int addTap(RouteTap tap);
    void reportSlowTap(qint64 elapsedNs);

    audio::Mixer m_mixer;
    QThread m_thread;
    AudioWorker *m_worker = nullptr;
    std::atomic<qint64> m_startNs{0}; // read by currentSampleTime on any thread
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_outputsDisabled{false};
    qint64 m_mixedUntil = 0; // audio thread only
    mutable QMutex m_tapMutex;
    QHash<int, RouteTap> m_taps;
    int m_nextTapId = 1;
    std::vector<float> m_tapScratch;
    std::vector<float> m_inputTapScratch;
    qint64 m_lastSlowTapLogNs = 0; // tap lock
    qint64 m_slowTapsSinceLog = 0;  // tap lock
    std::atomic<qint64> m_slowTaps{0};
    mutable QMutex m_statusMutex;
    AudioEngineStatus m_status;
};

} // namespace kelm::media
