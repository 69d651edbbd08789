// The external outputs: up to four devices that hand the program picture and sound of the
// program output of the same number to other programs on this machine, each with its picture
// or sound held back by the entry's sound delay. The output manager owns one and drives it
// from startExternal and stopExternal. GUI thread; the sinks and taps it registers run on the
// frame-delivering and audio threads.
#pragma once

#include "audio/audioroute.h"
#include "core/outputsconfig.h"
#include "render/outputframes.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace kelm::media {

class AudioEngine;
class ExternalBackend;

class ExternalOutputs
{
public:
    // Where the devices get their pictures and sound, and how a device is made; replaceable in tests.
    struct Hooks
    {
        std::function<int(int output, OutputFrames::Sink sink)> addProgramSink;
        std::function<void(int id)> removeProgramSink;
        std::function<int(const audio::AudioRoute &route, RouteTapCallback callback)> addRouteTap;
        std::function<void(int id)> removeRouteTap;
        std::function<std::shared_ptr<ExternalBackend>()> makeDevice;
    };
    static Hooks hooksFor(OutputFrames &outputFrames, AudioEngine &audioEngine);

    explicit ExternalOutputs(Hooks hooks);
    ~ExternalOutputs(); // stops every device
    ExternalOutputs(const ExternalOutputs &) = delete;
    ExternalOutputs &operator=(const ExternalOutputs &) = delete;

    // Stops what runs, then starts every configured device. True when at least one runs; then
    // `problems` lists the entries that failed ("; "-joined, empty when none). False with
    // `error` filled when none runs.
    bool start(const OutputsConfig &config, QSize programSize, double fps, QString *error, QString *problems);
    // Removes every sink and tap, then stops the devices. True when anything was running.
    bool stop();
    bool isRunning() const { return !m_entries.isEmpty(); }
    int deviceCount() const { return int(m_entries.size()); }

    // The picture size of entry `entry`: stream 1's size, the entry's "WxH", or the program size.
    static QSize pictureSize(const OutputsConfig &config, int entry, QSize programSize);

private:
    struct Entry
    {
        std::shared_ptr<ExternalBackend> device;
        int sinkId = 0;
        int tapId = 0;
    };

    Entry startDevice(int slot, const OutputsConfig::ExternalOutput &settings, QSize size, double fps,
                      QString *error);

    Hooks m_hooks;
    QList<Entry> m_entries;
};

} // namespace kelm::media
