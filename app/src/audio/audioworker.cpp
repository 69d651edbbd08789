#include "audio/audioworker.h"

#include "audio/audiolog.h"
#include "core/busnames.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace kelm::media {

namespace {

constexpr int sinkBufferUs = 80000;

quint64 mapBits(const audio::OutputChannelMap &map)
{
    if (map.channels.first < 0 || map.channels.first > 62)
        return ~quint64(0);
    return (map.channels.mono ? quint64(1) : quint64(3)) << map.channels.first;
}

int mapEnd(const audio::OutputChannelMap &map)
{
    return map.channels.first + (map.channels.mono ? 1 : 2);
}

QString mixName(int mix)
{
    if (mix == 0)
        return QStringLiteral("Master");
    if (mix == audio::headphonesMix)
        return QStringLiteral("Headphones");
    return QStringLiteral("Bus %1").arg(audio::busLetter(mix));
}

QAudioFormat outputFormat(int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

// Float when the device takes it, else Int16; an invalid format when it takes neither.
QAudioFormat negotiate(const QAudioDevice &device, int channels)
{
    for (auto sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
        const QAudioFormat format = outputFormat(channels, sampleFormat);
        if (device.isFormatSupported(format))
            return format;
    }
    return QAudioFormat();
}

// The maps that fit in the channel count.
void keepMapsWithin(audio::OutputDeviceSpec &spec)
{
    spec.maps.removeIf([&](const audio::OutputChannelMap &map) { return mapEnd(map) > spec.channels; });
}

} // namespace

QAudioDevice findAudioOutputDevice(const QString &name)
{
    if (name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        return QMediaDevices::defaultAudioOutput();
    const QList<QAudioDevice> devices = QMediaDevices::audioOutputs();
    for (const QAudioDevice &device : devices) {
        if (QString::fromUtf8(device.id()) == name || device.description().compare(name, Qt::CaseInsensitive) == 0)
            return device;
    }
    return QAudioDevice();
}

audio::OutputDeviceSpec normalizedOutputSpec(const audio::OutputDeviceSpec &spec)
{
    audio::OutputDeviceSpec out;
    out.deviceId = spec.deviceId;
    out.channels = spec.channels;
    quint64 taken = 0;
    for (const audio::OutputChannelMap &map : spec.maps) {
        const quint64 bits = mapBits(map);
        if (taken & bits)
            continue;
        taken |= bits;
        out.maps << map;
    }
    return out;
}

qint16 toInt16Sample(float sample)
{
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return qint16(std::lround(clamped * 32767.0f));
}

AudioWorker::AudioWorker(AudioEngine &engine)
    : m_engine(engine)
{
}

AudioWorker::~AudioWorker() = default; // the sinks are children and go with the worker

audio::OutputRouting AudioWorker::startRouting(const QString &masterDevice)
{
    audio::OutputRouting routing;
    const QString device = masterDevice.trimmed();
    if (device.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
        routing[0].device = device.isEmpty() ? QStringLiteral("default") : device;
    routing[0].channels = QStringLiteral("1 + 2");
    return routing;
}

void AudioWorker::start(const QString &masterDevice)
{
    qCInfo(lcAudio, "audio thread priority: %s", qUtf8Printable(raiseAudioThreadPriority()));
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(5);
    // The worker as context: the slot runs here, on the audio thread.
    QObject::connect(m_timer, &QTimer::timeout, this, [engine = &m_engine] { engine->mixDueBlocks(); });
    applyRouting(startRouting(masterDevice));
    m_timer->start();
}

void AudioWorker::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

void AudioWorker::applyRouting(const audio::OutputRouting &routing)
{
    if (m_engine.outputsDisabled()) {
        closeOutputs();
        refreshStatus();
        return;
    }
    QStringList missing;
    QHash<QString, QAudioDevice> lookup;
    const QList<audio::OutputDeviceSpec> specs
        = audio::outputDeviceSpecs(routing, [&](const QString &text) {
              const QAudioDevice device = findAudioOutputDevice(text);
              if (device.isNull()) {
                  if (!missing.contains(text))
                      missing << text;
                  return QString();
              }
              const QString id = QString::fromUtf8(device.id());
              lookup.insert(id, device);
              return id;
          });

    // A device that fell back to fewer channels is compared by what it was asked for, so that it
    // is not reopened (a dropout) at every routing change.
    {
        QMutexLocker lock(&m_engine.m_statusMutex); // writeOutputs walks the list under this lock
        const auto unwanted = [&](const std::unique_ptr<AudioDeviceOutput> &output) {
            return std::none_of(specs.begin(), specs.end(), [&](const audio::OutputDeviceSpec &spec) {
                return spec.deviceId == output->spec.deviceId && spec.channels == output->requestedChannels;
            });
        };
        for (auto &output : m_outputs) {
            if (unwanted(output)) {
                output->sink->stop();
                delete output->sink;
                output->sink = nullptr;
            }
        }
        m_outputs.erase(std::remove_if(m_outputs.begin(), m_outputs.end(),
                                       [](const auto &output) { return output->sink == nullptr; }),
                        m_outputs.end());
    }

    for (const audio::OutputDeviceSpec &spec : specs) {
        audio::OutputDeviceSpec normalized = normalizedOutputSpec(spec);
        const auto open = std::find_if(m_outputs.begin(), m_outputs.end(),
                                       [&](const auto &output) { return output->spec.deviceId == spec.deviceId; });
        if (open != m_outputs.end()) {
            normalized.channels = (*open)->spec.channels;
            keepMapsWithin(normalized);
            QMutexLocker lock(&m_engine.m_statusMutex);
            (*open)->spec = normalized;
            continue;
        }
        openOutput(lookup.value(spec.deviceId), normalized);
    }
    if (!missing.isEmpty())
        Q_EMIT m_engine.outputMessage(QStringLiteral("Audio output device not found: %1").arg(missing.join(QStringLiteral(", "))));
    refreshStatus();
}

void AudioWorker::openOutput(const QAudioDevice &device, audio::OutputDeviceSpec spec)
{
    if (device.isNull())
        return;
    const int requested = spec.channels;
    QAudioFormat format = negotiate(device, spec.channels);
    if (!format.isValid() && spec.channels > 2) {
        Q_EMIT m_engine.outputMessage(QStringLiteral("Audio output device does not have %1 channels: %2")
                                          .arg(spec.channels)
                                          .arg(device.description()));
        spec.channels = 2;
        keepMapsWithin(spec);
        format = negotiate(device, 2);
    }
    if (!format.isValid()) {
        Q_EMIT m_engine.outputMessage(QStringLiteral("Audio output device does not take 48 kHz: %1").arg(device.description()));
        return;
    }
    auto output = std::make_unique<AudioDeviceOutput>();
    output->spec = spec;
    output->requestedChannels = requested;
    output->description = device.description();
    output->format = format;
    output->sink = new QAudioSink(device, format, this);
    output->sink->setBufferSize(format.bytesForDuration(sinkBufferUs));
    output->device = output->sink->start();
    // Sized here, once: the audio thread's writes never allocate.
    output->floatBlock.resize(size_t(spec.channels) * audio::blockFrames);
    if (format.sampleFormat() == QAudioFormat::Int16)
        output->int16Block.resize(size_t(spec.channels) * audio::blockFrames);
    QMutexLocker lock(&m_engine.m_statusMutex);
    m_outputs.push_back(std::move(output));
}

void AudioWorker::writeOutputs(const float *const mixes[audio::mixCount], int frames, AudioEngineStatus &status)
{
    for (size_t i = 0; i < m_outputs.size(); ++i) {
        AudioDeviceOutput &output = *m_outputs[i];
        if (!output.device)
            continue;
        const int channels = output.spec.channels;
        const size_t samples = size_t(channels) * size_t(frames);
        if (output.floatBlock.size() < samples)
            output.floatBlock.resize(samples);
        output.spec.interleave(mixes, frames, output.floatBlock.data());
        const bool isFloat = output.format.sampleFormat() == QAudioFormat::Float;
        const qint64 bytes = qint64(samples) * (isFloat ? 4 : 2);
        AudioOutputStatus *row = i < size_t(status.outputs.size()) ? &status.outputs[qsizetype(i)] : nullptr;
        if (output.sink->bytesFree() >= bytes) {
            if (isFloat) {
                output.device->write(reinterpret_cast<const char *>(output.floatBlock.data()), bytes);
            } else {
                if (output.int16Block.size() < samples)
                    output.int16Block.resize(samples);
                for (size_t s = 0; s < samples; ++s)
                    output.int16Block[s] = toInt16Sample(output.floatBlock[s]);
                output.device->write(reinterpret_cast<const char *>(output.int16Block.data()), bytes);
            }
            if (row)
                row->framesWritten += frames;
            if (output.carriesMaster)
                status.masterFramesWritten += frames;
        } else {
            if (row)
                row->framesDropped += frames;
            if (output.carriesMaster)
                status.masterFramesDropped += frames;
        }
    }
}

void AudioWorker::closeOutputs()
{
    QMutexLocker lock(&m_engine.m_statusMutex);
    for (auto &output : m_outputs) {
        output->sink->stop();
        delete output->sink;
    }
    m_outputs.clear();
}

void AudioWorker::refreshStatus()
{
    QMutexLocker lock(&m_engine.m_statusMutex);
    AudioEngineStatus &status = m_engine.m_status;
    status.masterDevice.clear();
    status.masterFormat.clear();
    status.masterBufferMs = 0;
    status.outputs.clear();
    for (auto &output : m_outputs) {
        output->carriesMaster = std::any_of(output->spec.maps.begin(), output->spec.maps.end(),
                                            [](const audio::OutputChannelMap &map) { return map.mix == 0; });
        QStringList names;
        for (const audio::OutputChannelMap &map : std::as_const(output->spec.maps))
            names << mixName(map.mix);
        AudioOutputStatus row;
        row.mixes = names.join(QStringLiteral(" + "));
        row.device = output->description;
        row.format = QStringLiteral("%1 Hz %2 %3 ch")
                         .arg(48000)
                         .arg(output->format.sampleFormat() == QAudioFormat::Float ? QStringLiteral("Float")
                                                                                    : QStringLiteral("Int16"))
                         .arg(output->spec.channels);
        row.bufferMs = int(output->format.durationForBytes(output->sink->bufferSize()) / 1000);
        if (output->carriesMaster) {
            status.masterDevice = row.device;
            status.masterFormat = row.format;
            status.masterBufferMs = row.bufferMs;
        }
        status.outputs << row;
    }
}

} // namespace kelm::media
