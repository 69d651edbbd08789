// The process-wide owner of open audio input devices. Every device is opened once, on a capture
// thread of its own ("VASK audio capture"), converted to 48 kHz float with all its channels, and
// each input that holds a lease on it gets the two channels it picked written into its ring. The
// device closes with its last lease. acquire and setChannels run on the GUI thread; a lease may
// be dropped on any thread but the capture thread of its device.
#pragma once

#include "core/channelspec.h"
#include "media/ffmpeg/audioconverter.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace kelm::audio {
class AudioRing;
}

namespace kelm::media {

class AudioCaptureHub : public QObject
{
    Q_OBJECT

public:
    class Shared;

    // One open device's way of capturing; delivers blocks to the Shared from its own thread.
    class Backend
    {
    public:
        virtual ~Backend() = default;
        // Opens the device for the Shared; an error text, empty on success.
        virtual QString start(Shared &shared) = 0;
    };

    struct Tap
    {
        int leaseId = 0;
        std::shared_ptr<audio::AudioRing> ring;
        audio::ChannelSpec pick;
    };

    // One open device, owned by the leases on it. Destroying it stops the capture first.
    class Shared
    {
    public:
        Shared(const QString &deviceId, std::unique_ptr<Backend> backend);
        ~Shared();
        Shared(const Shared &) = delete;
        Shared &operator=(const Shared &) = delete;

        // Captured bytes in the capture format: converted, resampled to 48 kHz and written to
        // every tap's ring with its pick. Capture thread; holds the mutex for the whole block.
        void deliver(const char *data, qint64 bytes);
        // Takes the format the device was opened in and starts conversion afresh.
        void setFormat(const QAudioFormat &format);
        QString startBackend();

        int addTap(std::shared_ptr<audio::AudioRing> ring, const audio::ChannelSpec &pick);
        void removeTap(int leaseId);
        // Gives the tap the pick; returns the missing-channel message, empty when the device has them.
        QString setPick(int leaseId, const audio::ChannelSpec &pick);
        int channels() const;
        QAudioFormat format() const;
        const QString &deviceId() const { return m_deviceId; }

    private:
        const QString m_deviceId;
        mutable QMutex m_mutex; // everything below except the back end
        QAudioFormat m_format;
        int m_channels = 2;
        QList<Tap> m_taps;
        int m_nextLeaseId = 1;
        AudioConverter m_samples;    // reads single samples of the capture format
        std::vector<float> m_work;   // carried frame, then the block; m_channels floats per frame
        std::vector<float> m_resampled;
        std::vector<float> m_lastFrame;
        bool m_havePrevious = false;
        double m_phase = 0.0; // input frames, relative to the carried frame
        std::vector<float> m_stereo;
        std::unique_ptr<Backend> m_backend; // reset first in the destructor
    };

    // An input's hold on a device; its destruction removes the input's tap.
    class Lease
    {
    public:
        Lease(std::shared_ptr<Shared> shared, int leaseId, const audio::ChannelSpec &pick);
        ~Lease();
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;

        // The missing-channel message, or empty; the missing channels are silent.
        QString setChannels(const audio::ChannelSpec &pick);
        const audio::ChannelSpec &channels() const { return m_pick; }
        // The device's channel count as captured.
        int deviceChannels() const;
        const QString &deviceId() const;

    private:
        std::shared_ptr<Shared> m_shared;
        const int m_leaseId;
        audio::ChannelSpec m_pick;
    };

    static AudioCaptureHub &instance();

    // A lease on the device (id, description or "default"), writing the picked channels into
    // ring. Null on failure with the error in *text; on success *text gets the missing-channel
    // message or is emptied. Returns only after the device is open or has failed.
    std::shared_ptr<Lease> acquire(const QString &deviceId, std::shared_ptr<audio::AudioRing> ring,
                                   const audio::ChannelSpec &pick, QString *text = nullptr);
    // Whether the device is open now (some lease holds it).
    bool isOpen(const QString &deviceId) const;

    static QString deviceNotFoundText();
    static QString deviceNotOpenedText();

private:
    AudioCaptureHub() = default;

    QHash<QString, std::weak_ptr<Shared>> m_devices; // GUI thread
};

// The device's most input channels, clamped to 1..32; 0 when no device matches the text.
int audioInputChannelCount(const QString &device);
// The format to capture the device in: all its channels (at least two) at 48 kHz when it takes
// that, else the nearest the device supports, else its preferred format.
QAudioFormat chooseCaptureFormat(const QAudioDevice &device);

} // namespace kelm::media
