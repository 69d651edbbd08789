/*
 * Turns one network video sender into an input of the program. The constructor registers the sound
 * ring, installs both handlers and connects the signals before it starts the receiver, so that its
 * first report already finds them in place. From then on pictures go through publishFitted into
 * the cache and sound through writeSound into the ring, while state changes and a timer publish
 * the connection status and applyItem passes on the tally. The destructor stops the receiver
 * before it withdraws the status and gives up discovery.
 */
#include "media/ndisource.h"

#include "audio/audioring.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"
#include "media/ndisourceaudio.h"
#include "media/ndisourceshared.h"
#include "platform/libraryfolders.h"
#include "netvideo/ndibackend.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndireceiver.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace kelm::media {

QString ndiStatusText(int code, const QString &detail)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate("kelm::media::NdiTexts", "이 VASK는 NDI 지원 없이 빌드되었습니다");
    case 2:
        return QCoreApplication::translate("kelm::media::NdiTexts", "이 프로그램에서는 NDI를 켜지 않았습니다");
    case 3: {
        // The detail lists the paths searched; the runtime is not part of the program here, so
        // the operator learns its file name and the folders it may go into.
        const QStringList candidates = detail.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // The first path supplies the file name: "/a/libx.so, /b/libx.so" gives "libx.so". An
        // empty detail falls back to the runtime's own library name.
        const QString name = candidates.isEmpty() ? ndi::runtime::runtimeLibraryName()
                                                  : QFileInfo(candidates.first()).fileName();
        // Both values go in with one arg() call, so a percent sign and digit inside the name are
        // not taken for a place marker.
        return QCoreApplication::translate("kelm::media::NdiTexts", "NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)")
            .arg(name, platform::candidateFolders(candidates).join(QStringLiteral(", ")));
    }
    case 4:
        return QCoreApplication::translate("kelm::media::NdiTexts", "NDI 런타임을 불러올 수 없습니다 (%1)").arg(detail);
    case 5:
        return QCoreApplication::translate("kelm::media::NdiTexts", "이 컴퓨터의 CPU는 NDI를 지원하지 않습니다");
    case 6:
        return QCoreApplication::translate("kelm::media::NdiTexts", "NDI를 시작할 수 없습니다 (%1)").arg(detail);
    default:
        return {};
    }
}

namespace {

// Fills count stereo frames, not single floats: 4800 / 48000 = 0.1 s.
constexpr int kNdiTargetFill = 4800;           // 100 ms at 48 kHz
constexpr int kNdiLowLatencyTargetFill = 1920; // 40 ms
constexpr int kNdiMaxFill = 24000;             // 500 ms
constexpr int kNdiStatusIntervalMs = 500;

// Looks up a literal that the caller has marked with QT_TRANSLATE_NOOP; the marking is what lets
// the translation tools collect it.
QString sourceText(const char *text)
{
    return QCoreApplication::translate("kelm::media::NdiSource", text);
}

// Callers take constData() of the returned temporary inside the log call itself, where it still
// lives; a pointer kept longer would dangle.
QByteArray plainKey(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces).toUtf8();
}

// The object's own methods and slots belong to the GUI thread. The two frame handlers capture
// copies and shared pointers instead of this, so they touch no member while the GUI thread uses
// them.
class NdiSource : public ExtraSource
{
public:
    NdiSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : ExtraSource(item, context, parent),
          m_displayName(item.media.ndiSource.isEmpty() ? item.media.ndiUrl : item.media.ndiSource)
    {
        ndi::Discovery::instance().acquire();
        // Sound only implies sound even with ndiAudio off; otherwise such an input would ask for
        // neither pictures nor sound.
        const bool wantsSound = item.media.ndiAudio || item.media.ndiAudioOnly;
        std::shared_ptr<audio::AudioRing> ring;
        if (wantsSound)
            ring = registerAudioBuffered(item.title, item.media.ndiLowLatency ? kNdiLowLatencyTargetFill : kNdiTargetFill,
                                         kNdiMaxFill);
        m_receiver.setVideoHandler([cache = context.pictures, key = key(), size = context.outputSize](
                                       const QImage &picture, const ndi::VideoFrame &) {
            publishFitted(cache, key, size, picture);
        });
        // The converter has to live from frame to frame because it carries the resampling
        // position. Shared pointers let copies of the handler work on the same converter and
        // buffer, and the buffer keeps its capacity between frames.
        auto converter = std::make_shared<NdiAudioConverter>();
        auto out = std::make_shared<std::vector<float>>();
        m_receiver.setAudioHandler([converter, out, ring](const ndi::AudioFrame &frame) {
            writeSound(frame, *converter, *out, ring.get());
        });
        connect(&m_receiver, &ndi::NdiReceiver::stateChanged, this, &NdiSource::onStateChanged);
        connect(&m_receiver, &ndi::NdiReceiver::formatChanged, this, &NdiSource::onFormatChanged);

        ndi::ReceiverOptions options;
        options.sourceName = item.media.ndiSource;
        options.address = item.media.ndiUrl;
        options.lowBandwidth = item.media.ndiLowBandwidth;
        options.wantVideo = !item.media.ndiAudioOnly;
        options.wantAudio = wantsSound;
        options.receiverName = QCoreApplication::applicationName() + QStringLiteral(" - ") + item.title;
        options.reconnectIntervalMs = 2000;
        options.noSourceLimitMs = 4000;
        // A fixed address wins whatever name is asked for; only without one is the name looked up
        // among the discovered sources.
        options.resolveAddress = [address = item.media.ndiUrl](const QString &name) {
            return address.isEmpty() ? ndi::Discovery::instance().addressOf(name) : address;
        };
        // Set before start(), so that a state reported from there on replaces this text and is not
        // overwritten by it.
        setStatusText(sourceText(QT_TRANSLATE_NOOP("kelm::media::NdiSource", "NDI 소스에 연결하는 중: %1")).arg(m_displayName));
        m_receiver.start(options);

        m_statusTimer.setInterval(kNdiStatusIntervalMs);
        connect(&m_statusTimer, &QTimer::timeout, this, &NdiSource::publishStatus);
        m_statusTimer.start();
        publishStatus();
        sendTally();
    }

    ~NdiSource() override
    {
        m_receiver.stop(); // no handler runs past this point
        // Comes after stop(), since a state change delivered during the stop would publish the
        // entry again.
        ndi::removeInputStatus(key());
        ndi::Discovery::instance().release();
    }

    // The item's settings are read in the constructor alone; here a change only leads to a fresh
    // look at the tally.
    void applyItem(const InputItem &) override { sendTally(); }

    // Receive thread. Frames whose planes overlap (stride below the sample count) are dropped.
    static void writeSound(const ndi::AudioFrame &frame, NdiAudioConverter &converter, std::vector<float> &out,
                           audio::AudioRing *ring)
    {
        out.clear();
        if (frame.data && frame.channels > 0 && frame.samples > 0 && frame.sampleRate > 0) {
            // The stride is in bytes, 4 to a float, and zero or less means planes back to back.
            // With 1600 samples and a stride of 8192 the second plane starts at float 2048 and is
            // copied to 1600 in the scratch.
            const int stride = frame.channelStride > 0 ? frame.channelStride / 4 : frame.samples;
            if (stride < frame.samples)
                return;
            const int planes = qMin(frame.channels, 2);
            std::vector<float> &scratch = converter.planarScratch();
            scratch.resize(size_t(planes) * frame.samples);
            for (int c = 0; c < planes; ++c)
                std::copy_n(frame.data + qint64(c) * stride, frame.samples, scratch.begin() + qint64(c) * frame.samples);
            converter.convert(scratch.data(), planes, frame.samples, frame.sampleRate, out);
        }
        // The ring is null when no sound was wanted. The buffer is interleaved stereo, so half its
        // size is the number of frames; it stays empty when the converter rejects the rate.
        if (ring && !out.empty())
            ring->write(out.data(), int(out.size() / 2));
    }

private:
    void onStateChanged(ndi::ReceiverState state)
    {
        switch (state) {
        // The state carries no reason, so the code and detail are fetched from the runtime status
        // and put into the user's words.
        case ndi::ReceiverState::Unavailable: {
            const ndi::Status status = m_receiver.runtimeStatus();
            setStatusText(ndiStatusText(status.code, status.text));
            qCWarning(lcMedia, "NDI input %s: NDI unavailable, code %d (%s)", plainKey(key()).constData(),
                      status.code, qUtf8Printable(status.text));
            break;
        }
        case ndi::ReceiverState::Connecting:
            setStatusText(sourceText(QT_TRANSLATE_NOOP("kelm::media::NdiSource", "NDI 소스에 연결하는 중: %1")).arg(m_displayName));
            break;
        case ndi::ReceiverState::NoSource:
            setStatusText(sourceText(QT_TRANSLATE_NOOP("kelm::media::NdiSource", "NDI 소스를 찾을 수 없습니다: %1")).arg(m_displayName));
            break;
        case ndi::ReceiverState::Receiving:
            setStatusText(QString());
            qCInfo(lcMedia, "NDI input %s: connected to %s (%s)", plainKey(key()).constData(),
                   qUtf8Printable(m_displayName), qUtf8Printable(m_receiver.connection().second));
            break;
        // The status text stays as it was; the log line and the publishing below still follow.
        case ndi::ReceiverState::Stopped:
            break;
        }
        qCInfo(lcMedia, "NDI input %s: %s", plainKey(key()).constData(),
               qUtf8Printable(ndi::receiverStateName(state)));
        // Published at once, so a new state does not wait up to 500 ms for the timer.
        publishStatus();
    }

    void onFormatChanged(int width, int height, int frameRateN, int frameRateD)
    {
        qCInfo(lcMedia, "NDI input %s: %dx%d at %d/%d", plainKey(key()).constData(), width, height, frameRateN,
               frameRateD);
    }

    void publishStatus()
    {
        // Built anew on each call, so no field of an earlier connection survives in the published
        // entry.
        ndi::InputStatus status;
        status.state = m_receiver.state();
        const ndi::Status runtime = m_receiver.runtimeStatus();
        status.statusCode = runtime.code;
        status.statusText = runtime.text;
        const QPair<QString, QString> connection = m_receiver.connection();
        status.sourceName = connection.first;
        status.address = connection.second;
        status.stats = m_receiver.statistics();
        ndi::setInputStatus(key(), status);
    }

    void sendTally()
    {
        // update() fills the tally and is true only for the first or a changed one, so repeated
        // calls send nothing new.
        if (InputTally tally; m_tally.update(*this, tally))
            m_receiver.setTally(tally.program, tally.preview);
    }

    ndi::NdiReceiver m_receiver;
    const QString m_displayName;
    QTimer m_statusTimer;
    SentTally m_tally;
};

} // namespace

MediaSource *createNdiSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new NdiSource(item, setup.context, parent);
}

} // namespace kelm::media
