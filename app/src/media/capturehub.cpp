/*
 * Lets several inputs share one open capture device. acquire finds a live Shared for the device or
 * starts a new one, adds a tap and returns a lease; the hub keeps only weak references, so the
 * leases alone hold a device open. The back end calls setFormat once it has chosen a format, then
 * deliver for the captured blocks on its own thread, and deliver converts, resamples and copies
 * each tap's picked channels into its ring. One mutex per Shared keeps format, taps and conversion
 * state consistent between that thread and calls made through the leases.
 */
#include "media/capturehub.h"

#include "audio/audioring.h"
#include "media/capturehub_pulse.h"
#include "media/devicelookup.h"
#include <algorithm>
#include <cmath>

namespace kelm::media {
namespace {

constexpr int kCaptureRate = 48000;

// Bytes of one sample of one channel. An unlisted format gives 0, which deliver raises to 1 before
// it divides.
int captureSampleBytes(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return 1;
    case QAudioFormat::Int16:
        return 2;
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// --- Shared ---

AudioCaptureHub::Shared::Shared(const QString &deviceId, std::unique_ptr<Backend> backend)
    : m_deviceId(deviceId), m_backend(std::move(backend))
{
}

AudioCaptureHub::Shared::~Shared()
{
    // The capture thread delivers into the buffers below until the back end is gone.
    m_backend.reset();
}

QString AudioCaptureHub::Shared::startBackend()
{
    // Runs without the mutex: start waits until the capture thread has opened the device, and that
    // thread takes the mutex in setFormat, so holding it here would deadlock.
    return m_backend ? m_backend->start(*this) : deviceNotFoundText();
}

void AudioCaptureHub::Shared::setFormat(const QAudioFormat &format)
{
    QMutexLocker lock(&m_mutex);
    m_format = format;
    m_samples.setInputFormat(format);
    // At least 1, because deliver divides by the channel count.
    m_channels = std::max(format.channelCount(), 1);
    // The carried frame is in the old format and may have another channel count, so it must not be
    // joined to the next block.
    m_havePrevious = false;
    m_phase = 0.0;
}

QAudioFormat AudioCaptureHub::Shared::format() const
{
    QMutexLocker lock(&m_mutex);
    return m_format;
}

int AudioCaptureHub::Shared::channels() const
{
    QMutexLocker lock(&m_mutex);
    return m_channels;
}

int AudioCaptureHub::Shared::addTap(std::shared_ptr<audio::AudioRing> ring, const audio::ChannelSpec &pick)
{
    QMutexLocker lock(&m_mutex);
    const int id = m_nextLeaseId++;
    m_taps.append(Tap{id, std::move(ring), pick});
    return id;
}

void AudioCaptureHub::Shared::removeTap(int leaseId)
{
    // Waits for a block that is being delivered; once this returns, the tap's ring gets no further
    // writes through it.
    QMutexLocker lock(&m_mutex);
    m_taps.removeIf([leaseId](const Tap &tap) { return tap.leaseId == leaseId; });
}

QString AudioCaptureHub::Shared::setPick(int leaseId, const audio::ChannelSpec &pick)
{
    QMutexLocker lock(&m_mutex);
    for (Tap &tap : m_taps) {
        if (tap.leaseId == leaseId)
            tap.pick = pick;
    }
    const int c = m_channels;
    // The pick is kept even when channels are missing. A stereo pick with first 1 on a two-channel
    // device needs 1 + 2 = 3 channels, so the message is returned, and deliver then writes channel
    // 1 on the left and silence on the right.
    if (pick.first + (pick.mono ? 1 : 2) <= c)
        return QString();
    return tr("이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.")
        .arg(audio::channelSpecText(pick))
        .arg(c);
}

void AudioCaptureHub::Shared::deliver(const char *data, qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    const int c = m_channels;
    const int step = std::max(captureSampleBytes(m_format.sampleFormat()), 1);
    // Whole frames only: 3840 bytes of stereo float are 3840 / (2 * 4) = 480 frames.
    const qint64 frames = bytes / (qint64(c) * step);
    // Capture starts before acquire adds the first tap; blocks arriving in between end here and
    // leave the carried frame and phase untouched.
    if (frames <= 0 || m_taps.isEmpty() || !data)
        return;

    // The last frame of the previous block goes in front of this one, so that interpolation can
    // cross the block boundary.
    const bool carried = m_havePrevious;
    const qint64 total = frames + (carried ? 1 : 0);
    m_work.resize(size_t(total) * size_t(c));
    float *w = m_work.data();
    if (carried)
        std::copy(m_lastFrame.begin(), m_lastFrame.end(), w);
    float *samples = w + (carried ? c : 0);
    for (qint64 i = 0; i < frames * c; ++i)
        samples[i] = m_samples.sampleAt(data + i * step);
    m_lastFrame.assign(m_work.end() - c, m_work.end());

    const float *out = samples;
    qint64 outFrames = frames;
    const int rate = m_format.sampleRate();
    if (rate > 0 && rate != kCaptureRate) {
        if (!carried)
            m_phase = 0.0;
        m_resampled.clear();
        const double advance = double(rate) / kCaptureRate;
        // Interpolation reads frame i + 1, so the loop ends before the last frame. At 44100 Hz the
        // advance is 0.91875; a first block of 441 frames gives 479 output frames and leaves the
        // phase at 440.08125.
        while (m_phase + 1.0 < double(total)) {
            const qint64 i = qint64(m_phase);
            const float fraction = float(m_phase - double(i));
            const float *a = w + i * c;
            for (int ch = 0; ch < c; ++ch)
                m_resampled.push_back(a[ch] + (a[ch + c] - a[ch]) * fraction);
            m_phase += advance;
        }
        // The last frame here becomes frame 0 of the next block, so the phase moves back by its
        // index: 440.08125 - 440 = 0.08125.
        m_phase -= double(total - 1);
        out = m_resampled.data();
        outFrames = qint64(m_resampled.size()) / c;
    }
    // Set before the return below: a first block of a single frame yields no resampled output but
    // must still be carried over.
    m_havePrevious = true;
    if (outFrames <= 0)
        return;

    m_stereo.resize(size_t(outFrames) * 2);
    for (const Tap &tap : std::as_const(m_taps)) {
        if (!tap.ring)
            continue;
        const int f = tap.pick.first;
        const int g = tap.pick.mono ? f : f + 1;
        // Each side is checked on its own, so a pick that is half out of range keeps the channel
        // that exists.
        const bool haveLeft = f >= 0 && f < c;
        const bool haveRight = g >= 0 && g < c;
        for (qint64 k = 0; k < outFrames; ++k) {
            const float *frame = out + k * c;
            m_stereo[size_t(k) * 2] = haveLeft ? frame[f] : 0.0f;
            m_stereo[size_t(k) * 2 + 1] = haveRight ? frame[g] : 0.0f;
        }
        tap.ring->write(m_stereo.data(), int(outFrames));
    }
}

// --- Lease ---

AudioCaptureHub::Lease::Lease(std::shared_ptr<Shared> shared, int leaseId, const audio::ChannelSpec &pick)
    : m_shared(std::move(shared)), m_leaseId(leaseId), m_pick(pick)
{
}

AudioCaptureHub::Lease::~Lease()
{
    // The tap goes first, then m_shared is released. If this was the last lease, that destroys the
    // Shared, which waits for the capture thread; the mutex is free again by then, so a running
    // deliver can finish.
    m_shared->removeTap(m_leaseId);
}

QString AudioCaptureHub::Lease::setChannels(const audio::ChannelSpec &pick)
{
    m_pick = pick;
    return m_shared->setPick(m_leaseId, pick);
}

int AudioCaptureHub::Lease::deviceChannels() const
{
    return m_shared->channels();
}

const QString &AudioCaptureHub::Lease::deviceId() const
{
    return m_shared->deviceId();
}

// --- the hub ---

AudioCaptureHub &AudioCaptureHub::instance()
{
    static AudioCaptureHub hub;
    return hub;
}

QString AudioCaptureHub::deviceNotFoundText()
{
    return tr("오디오 장치를 찾을 수 없습니다");
}

QString AudioCaptureHub::deviceNotOpenedText()
{
    return tr("오디오 장치를 열 수 없습니다");
}

std::shared_ptr<AudioCaptureHub::Lease> AudioCaptureHub::acquire(const QString &deviceId,
                                                                 std::shared_ptr<audio::AudioRing> ring,
                                                                 const audio::ChannelSpec &pick, QString *text)
{
    // An unknown device gives an empty weak pointer and a closed one an expired pointer; both lock
    // to null and lead to a fresh open.
    std::shared_ptr<Shared> shared = m_devices.value(deviceId).lock();
    if (!shared) {
        shared = std::make_shared<Shared>(deviceId, makeDeviceCaptureBackend(findAudioInput(deviceId)));
        const QString error = shared->startBackend();
        if (!error.isEmpty()) {
            if (text)
                *text = error;
            return nullptr; // the Shared goes here, and its capture thread with it
        }
        // Stored only after a successful start, so a failed open is tried anew by the next
        // acquire.
        m_devices.insert(deviceId, shared);
    }
    const int leaseId = shared->addTap(std::move(ring), pick);
    auto lease = std::make_shared<Lease>(std::move(shared), leaseId, pick);
    // The pick is already in the tap; this call fetches the missing-channel message, checked
    // against the channel count the started back end has set.
    const QString warning = lease->setChannels(pick);
    if (text)
        *text = warning;
    return lease;
}

bool AudioCaptureHub::isOpen(const QString &deviceId) const
{
    return !m_devices.value(deviceId).expired();
}

// --- device helpers ---

int audioInputChannelCount(const QString &device)
{
    const QAudioDevice found = findAudioInput(device);
    // 0 can only mean no match, since deviceInputChannels returns at least 1.
    if (found.isNull())
        return 0;
    return deviceInputChannels(found);
}

QAudioFormat chooseCaptureFormat(const QAudioDevice &device)
{
    const int wanted = std::max(deviceInputChannels(device), 2);
    const QAudioFormat preferred = device.preferredFormat();
    auto make = [](QAudioFormat::SampleFormat sample, int channels) {
        QAudioFormat format;
        format.setSampleFormat(sample);
        format.setChannelCount(channels);
        format.setSampleRate(kCaptureRate);
        return format;
    };
    QAudioFormat preferredWide = preferred;
    preferredWide.setChannelConfig(QAudioFormat::ChannelConfigUnknown);
    preferredWide.setChannelCount(wanted);
    // Tried in order: every channel matters more than the rate, so the preferred format widened to
    // all channels comes before plain stereo at 48 kHz. A candidate at another rate is resampled
    // in deliver.
    const QAudioFormat candidates[] = {make(QAudioFormat::Float, wanted),
                                       make(QAudioFormat::Int16, wanted),
                                       make(QAudioFormat::Int32, wanted),
                                       preferredWide,
                                       make(QAudioFormat::Float, 2),
                                       preferred};
    for (const QAudioFormat &candidate : candidates) {
        if (candidate.sampleRate() > 0 && candidate.channelCount() > 0 &&
            candidate.sampleFormat() != QAudioFormat::Unknown && device.isFormatSupported(candidate))
            return candidate;
    }
    return preferred;
}

} // namespace kelm::media
