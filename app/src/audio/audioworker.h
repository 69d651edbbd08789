// The device side of the audio thread: which output device plays which mix on which channels,
// one push-mode QAudioSink per device at 48 kHz, writes that never wait (a full sink drops the
// block), and the per-device status rows. Everything here runs on the audio thread.
#pragma once

#include "audio/audioengine.h"
#include "audio/routetexts.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;

namespace kelm::media {

struct AudioDeviceOutput
{
    audio::OutputDeviceSpec spec;
    int requestedChannels = 2; // what the routing asked for; spec.channels is what was opened
    bool wholeDevice = false;  // opened with every channel of the device's speaker layout
    QString description;
    QAudioSink *sink = nullptr; // child of the worker
    QIODevice *device = nullptr;
    QAudioFormat format;
    bool carriesMaster = false;
    std::vector<float> floatBlock;  // only grow
    std::vector<qint16> int16Block;
    // Device bytes the sink had no room for yet, at most carryBlocks blocks: the server asks for
    // sound in its own steps, so a block that does not fit now usually fits a few ms later.
    std::vector<char> carry;
    qint64 carryBytes = 0;
};

// "default" (any case) is the system default; else the first device whose id equals the name or
// whose description equals it ignoring case; a null device when none does.
QAudioDevice findAudioOutputDevice(const QString &name);
// Drops every map that claims a channel an earlier map took.
audio::OutputDeviceSpec normalizedOutputSpec(const audio::OutputDeviceSpec &spec);
// Clamped to [-1, 1], x 32767, halves away from zero.
qint16 toInt16Sample(float sample);

class AudioWorker : public QObject
{
public:
    explicit AudioWorker(AudioEngine &engine);
    ~AudioWorker() override;

    void start(const QString &masterDevice);
    void applyRouting(const audio::OutputRouting &routing);
    // Status lock held by the caller.
    void writeOutputs(const float *const mixes[audio::mixCount], int frames, AudioEngineStatus &status);
    void closeOutputs();
    void stopTimer();

    // The first routing: Master alone on "1 + 2" of the named device ("default" when empty).
    static audio::OutputRouting startRouting(const QString &masterDevice);

private:
    void openOutput(const QAudioDevice &device, audio::OutputDeviceSpec spec);
    void refreshStatus();
    static void closeAll(std::vector<std::unique_ptr<AudioDeviceOutput>> &outputs);

    AudioEngine &m_engine;
    QTimer *m_timer = nullptr;
    std::vector<std::unique_ptr<AudioDeviceOutput>> m_outputs;
};

inline constexpr int carryBlocks = 4;

} // namespace kelm::media
