// The mixing core: one strip per input, Master, buses A to G and the headphone monitor.
// Threads: the GUI thread stores target parameters and takes snapshots; sources register and
// retire strips from any thread; the audio thread runs mixPass and then reads the mixes.
// Lock order: the mixer's mutex, then a ring's mutex. Nothing on the audio thread's path allocates
// or frees after the first pass: processors, rings and mix-minus buffers are made and destroyed on
// the calling thread outside the mutex and only swapped in or out under it.
#pragma once

#include "audio/audioring.h"
#include "audio/mixparams.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUuid>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kelm::audio {

inline constexpr int blockFrames = 480;    // 10 ms at 48 kHz
inline constexpr int ringCapacity = 96000; // 2 s
inline constexpr int defaultTargetFill = 2400;
inline constexpr int defaultMaxFill = 12000;

struct MixMinusTap
{
    int id = 0;     // the route tap's id
    QUuid input;    // the input left out
    int mix = 0;    // 0 to 8
};

struct InputLevels
{
    float displayLeft = 0.0f;
    float displayRight = 0.0f;
    float peakLeft = 0.0f;
    float peakRight = 0.0f;
};

// Linear peaks, 1.0 = full scale.
struct MixerLevels
{
    QHash<QUuid, InputLevels> inputs;
    std::array<float, 2> masterOut{};
    std::array<float, 2> masterIn{};
    std::array<float, busCount> busLeft{};
    std::array<float, busCount> busRight{};
    std::array<float, 2> headphones{};
    QHash<QUuid, AiLevellerStatus> aiStatus;
};

struct InputAudioStats
{
    QUuid input;
    QString name;
    qint64 written = 0;
    qint64 read = 0;
    qint64 dropped = 0;
    qint64 underruns = 0;
    int fill = 0;      // frames
    int latencyMs = 0; // ring fill plus channel delay
};

// The blocks kept for one input tap: selector 0 before the fader, 1 after it, 2 after fader and audible.
struct InputCapture
{
    QUuid input;
    int selector = 0;
    std::vector<float> block;
    int frames = 0;
};

struct InputContribution
{
    QUuid input;
    std::array<std::vector<float>, 8> direct; // this input's share of the direct sends
    std::vector<float> weightedMaster;
    std::vector<float> cue;
};

struct InputStrip
{
    QUuid input;
    QString name;
    std::shared_ptr<AudioRing> ring;
    InputMixParams prev;
    InputMixParams target;
    ChannelStrip channelStrip;
    std::unique_ptr<AiLeveller> ai;
    std::array<float, 2> displayLevel{};
    std::array<float, 2> inputPeak{};
    bool retired = false;
};

class Mixer
{
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer &) = delete;
    Mixer &operator=(const Mixer &) = delete;

    std::shared_ptr<AudioRing> addInput(const QUuid &input, const QString &name);
    std::shared_ptr<AudioRing> addInputBuffered(const QUuid &input, const QString &name, int targetFill,
                                                int maxFill, bool lockDrift);
    void resetInputStrip(const QUuid &input);
    void setDriftCorrectionDefault(bool on);

    void setInputParams(const QHash<QUuid, InputMixParams> &inputs, const MasterMixParams &master);
    // Makes the speech detectors of later speech inputs (tests give theirs); GUI thread, before use.
    using DetectorFactory = std::function<std::unique_ptr<SpeechDetector>()>;
    void setDetectorFactory(DetectorFactory factory);
    void setBusParams(const BusParamArray &buses, const MonitorMixParams &monitor);
    MixerLevels levels() const;
    QList<InputAudioStats> statistics() const;

    void mixPass(int frames);
    // Audio thread, between passes; no lock.
    const float *mixBuffer(int mix) const;
    const float *mixMinusBuffer(int tapId) const;
    void setMixMinusTaps(const QList<MixMinusTap> &taps);
    qint64 framesMixed() const;

    void setInputTaps(const QList<QPair<QUuid, int>> &taps);
    bool readInputTap(const QUuid &input, int selector, float *destination, int frames) const;

private:
    struct MixMinusSet
    {
        QList<MixMinusTap> taps;
        QHash<int, std::vector<float>> buffers;
        std::vector<InputContribution> contributions;
    };

    template <typename Read>
    void readStrips(Read &read) const;
    std::shared_ptr<AudioRing> registerInput(const QUuid &input, const QString &name, int targetFill,
                                             int maxFill, bool lockDrift);
    void takeRemovedStrips(std::vector<InputStrip> &into);
    void clearInputCaptures();
    std::unique_ptr<SpeechDetector> makeDetector() const;
    void captureInputBlock(const QUuid &input, const float *block, int frames, const InputMixParams &prev,
                           const InputMixParams &target);
    void ensureBuffers(int frames);
    void mixInputs(int frames, float decay);
    void mixBuses(int frames, float decay);
    void mixMaster(int frames, float decay);
    void mixHeadphones(int frames, float decay);
    void mixMinusBlocks(int frames, const BusParamArray &busPrev, const BusParamArray &busTarget,
                        const MasterMixParams &masterPrev, const MasterMixParams &masterTarget,
                        const MonitorMixParams &monitorPrev, const MonitorMixParams &monitorTarget);

    std::vector<InputCapture> m_inputCaptures;
    mutable QMutex m_mutex;
    std::vector<InputStrip> m_strips;
    std::vector<InputStrip> m_removed; // erased by the pass, freed later by the GUI thread
    MasterMixParams m_masterPrev, m_masterTarget;
    BusParamArray m_busPrev{}, m_busTarget{};
    MonitorMixParams m_monitorPrev, m_monitorTarget;
    std::array<float, 2> m_masterOutLevel{};
    std::array<float, 2> m_masterInLevel{};
    ChannelStrip m_masterStrip;
    std::vector<float> m_masterSum;
    std::array<float, busCount> m_busLeft{};
    std::array<float, busCount> m_busRight{};
    std::array<float, 2> m_headphoneLevel{};
    bool m_driftCorrectionDefault = false;
    qint64 m_framesMixed = 0;
    std::vector<float> m_scratch;
    std::array<std::vector<float>, 8> m_direct;
    std::array<std::vector<float>, 8> m_weighted;
    std::vector<float> m_cue;
    std::array<std::vector<float>, mixCount> m_mixes;
    std::unique_ptr<MixMinusSet> m_pendingMixMinus; // after adoption: the retired set, freed by the next setter
    bool m_mixMinusChanged = false;
    std::unique_ptr<MixMinusSet> m_mixMinus;
    std::vector<float> m_cueInputs;
    std::vector<float> m_post;    // the input block after its fader
    std::vector<float> m_audible; // ... and after its audible factor
    AiPassTotals m_automixPrev, m_automixCurrent;
    DetectorFactory m_detectorFactory;
};

} // namespace kelm::audio
