#include "audio/audioworker.h"

#include "audio/audiolog.h"
#include "audio/audiothreadpriority.h"
#include "core/busnames.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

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

// The speaker positions in the order the sound server's stream map lists them.
constexpr QAudioFormat::AudioChannelPosition positionOrder[] = {
    QAudioFormat::FrontLeft,       QAudioFormat::FrontRight,        QAudioFormat::FrontCenter,
    QAudioFormat::LFE,             QAudioFormat::BackLeft,          QAudioFormat::BackRight,
    QAudioFormat::FrontLeftOfCenter, QAudioFormat::FrontRightOfCenter, QAudioFormat::BackCenter,
    QAudioFormat::SideLeft,        QAudioFormat::SideRight,         QAudioFormat::TopFrontLeft,
    QAudioFormat::TopFrontRight,   QAudioFormat::TopFrontCenter,    QAudioFormat::TopCenter,
    QAudioFormat::TopBackLeft,     QAudioFormat::TopBackRight,      QAudioFormat::TopSideLeft,
    QAudioFormat::TopSideRight,    QAudioFormat::TopBackCenter,     QAudioFormat::BottomFrontCenter,
    QAudioFormat::BottomFrontLeft, QAudioFormat::BottomFrontRight,
};

// Device channels are meant by number ("3 + 4"), so the stream takes the device's own speaker
// layout when it has that many channels: the server then passes every channel through unmixed.
// Otherwise the first positions in stream order (a device without such a layout is remixed).
QAudioFormat::ChannelConfig channelLayout(const QAudioDevice &device, int channels)
{
    if (channels == 2)
        return QAudioFormat::ChannelConfigStereo;
    const QAudioFormat::ChannelConfig own = device.channelConfiguration();
    if (qPopulationCount(quint32(own)) == uint(channels))
        return own;
    quint32 config = 0;
    for (int i = 0; i < channels && i < int(std::size(positionOrder)); ++i)
        config |= 1u << positionOrder[i];
    return QAudioFormat::ChannelConfig(config);
}

QAudioFormat outputFormat(const QAudioDevice &device, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(channels); // resets the layout: set it after
    const QAudioFormat::ChannelConfig layout = channelLayout(device, channels);
    if (qPopulationCount(quint32(layout)) == uint(channels))
        format.setChannelConfig(layout);
    format.setSampleFormat(sampleFormat);
    return format;
}

// The channels of the device's speaker layout; 0 when it reports none.
int layoutChannels(const QAudioDevice &device)
{
    return int(qPopulationCount(quint32(device.channelConfiguration())));
}

// Float when the device takes it, else Int16; an invalid format when it takes neither. The server
// would down-mix channels the device lacks into the ones it has, so those count as not taken.
QAudioFormat negotiate(const QAudioDevice &device, int channels)
{
    const int own = layoutChannels(device);
    if (own > 0 && channels > own)
        return QAudioFormat();
    for (auto sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
        const QAudioFormat format = outputFormat(device, channels, sampleFormat);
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
    // A precise 1 ms timer: a block waits for its tick about a millisecond, not a whole 5 ms period
    // (the timer's phase drifts against the block clock under load, so aligning a slower one does
    // not hold). A tick with no block due only reads the clock.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1);
    // The worker as context: the slot runs here, on the audio thread.
    QObject::connect(m_timer, &QTimer::timeout, this, [engine = &m_engine] { engine->mixDueBlocks(); });
    applyRouting(startRouting(masterDevice));
    // The clock runs from the engine's start: a thread that took over a second to come up and open
    // its devices skips that backlog as a lagging one would, but no mixing had fallen behind.
    const qint64 now = m_engine.currentSampleTime();
    if (now - m_engine.m_mixedUntil > 48000)
        m_engine.m_mixedUntil = now - audio::blockFrames;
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

    // An open device stays open for every spec that would open it the same way: one that fell back
    // to fewer channels is compared by what it was asked for, one opened with all its channels
    // serves any count up to that; so a routing change causes no needless dropout.
    const auto serves = [](const AudioDeviceOutput &output, const audio::OutputDeviceSpec &spec) {
        return spec.deviceId == output.spec.deviceId
               && (spec.channels == output.requestedChannels
                   || (output.wholeDevice && spec.channels <= output.spec.channels));
    };
    std::vector<std::unique_ptr<AudioDeviceOutput>> closing;
    {
        QMutexLocker lock(&m_engine.m_statusMutex); // writeOutputs walks the list under this lock
        for (auto &output : m_outputs) {
            const bool wanted = std::any_of(specs.begin(), specs.end(),
                                            [&](const audio::OutputDeviceSpec &spec) { return serves(*output, spec); });
            if (!wanted)
                closing.push_back(std::move(output));
        }
        m_outputs.erase(std::remove(m_outputs.begin(), m_outputs.end(), nullptr), m_outputs.end());
    }
    closeAll(closing);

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
        format = negotiate(device, 2);
    }
    if (!format.isValid()) {
        Q_EMIT m_engine.outputMessage(QStringLiteral("Audio output device does not take 48 kHz: %1").arg(device.description()));
        return;
    }
    // A stream with fewer channels than the device is spread over all of them by the server;
    // opened with every channel of the device, the channels no map plays stay silent.
    const int own = layoutChannels(device);
    bool wholeDevice = own == spec.channels;
    if (own > spec.channels) {
        const QAudioFormat wide = negotiate(device, own);
        if (wide.isValid()) {
            format = wide;
            spec.channels = own;
            wholeDevice = true;
        }
    }
    keepMapsWithin(spec);
    auto output = std::make_unique<AudioDeviceOutput>();
    output->spec = spec;
    output->requestedChannels = requested;
    output->wholeDevice = wholeDevice;
    output->description = device.description();
    output->format = format;
    output->sink = new QAudioSink(device, format, this);
    output->sink->setBufferSize(format.bytesForDuration(sinkBufferUs));
    output->device = output->sink->start();
    // Sized here, once: the audio thread's writes never allocate.
    output->floatBlock.resize(size_t(spec.channels) * audio::blockFrames);
    if (format.sampleFormat() == QAudioFormat::Int16)
        output->int16Block.resize(size_t(spec.channels) * audio::blockFrames);
    output->carry.resize(size_t(format.bytesForFrames(audio::blockFrames)) * carryBlocks);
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
        const int frameBytes = channels * (isFloat ? 4 : 2);
        AudioOutputStatus *row = i < size_t(status.outputs.size()) ? &status.outputs[qsizetype(i)] : nullptr;

        // The block joins what waits for room; when the wait is full the block is dropped whole.
        if (output.carryBytes + bytes > qint64(output.carry.size())) {
            if (row)
                row->framesDropped += frames;
            if (output.carriesMaster)
                status.masterFramesDropped += frames;
        } else {
            char *tail = output.carry.data() + output.carryBytes;
            if (isFloat) {
                std::memcpy(tail, output.floatBlock.data(), size_t(bytes));
            } else {
                if (output.int16Block.size() < samples)
                    output.int16Block.resize(samples);
                for (size_t s = 0; s < samples; ++s)
                    output.int16Block[s] = toInt16Sample(output.floatBlock[s]);
                std::memcpy(tail, output.int16Block.data(), size_t(bytes));
            }
            output.carryBytes += bytes;
        }

        // Never waits: whole frames up to the room the sink has now.
        const qint64 room = std::min<qint64>(output.sink->bytesFree(), output.carryBytes) / frameBytes * frameBytes;
        const qint64 written = room > 0 ? output.device->write(output.carry.data(), room) : 0;
        if (written > 0) {
            output.carryBytes -= written;
            std::memmove(output.carry.data(), output.carry.data() + written, size_t(output.carryBytes));
            if (row)
                row->framesWritten += written / frameBytes;
            if (output.carriesMaster)
                status.masterFramesWritten += written / frameBytes;
        }
    }
}

void AudioWorker::closeOutputs()
{
    std::vector<std::unique_ptr<AudioDeviceOutput>> closing;
    {
        QMutexLocker lock(&m_engine.m_statusMutex);
        closing.swap(m_outputs);
    }
    closeAll(closing);
}

// Outside the status lock: a sink's destructor may run this thread's events, the mix timer among them.
void AudioWorker::closeAll(std::vector<std::unique_ptr<AudioDeviceOutput>> &outputs)
{
    for (auto &output : outputs) {
        output->sink->stop();
        delete output->sink;
    }
    outputs.clear();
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
