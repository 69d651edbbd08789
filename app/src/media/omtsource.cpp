/*
 * Connects one OMT sender to an input. The constructor registers the sound ring, installs the
 * handlers, connects the signals and starts the receiver; received pictures then go to the cache
 * and sound through the converter to the ring. The receiver's signals drive the status text and
 * the log. Later edits arrive through applyItem, which compares them with the values last handed
 * to the receiver and passes on only the differences, the tally included.
 */
#include "media/omtsource.h"

#include "audio/audioring.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"
#include "media/ndisourceaudio.h"
#include "media/ndisourceshared.h"
#include "netvideo/omtreceiver.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QCoreApplication>

namespace kelm::media {
namespace {

// Fills count stereo frames: 9600 / 48000 = 0.2 s.
constexpr int kOmtTargetFill = 4800;              // 100 ms at 48 kHz
constexpr int kOmtIncreasedTargetFill = 9600;     // 200 ms
constexpr int kOmtMaxFill = 24000;                // 500 ms
constexpr int kOmtRetryMs = 1000;
constexpr int kOmtConnectTimeoutMs = 2000;

QString connectingText(const QString &name)
{
    return QCoreApplication::translate("kelm::media::OmtSource", "OMT 소스에 연결하는 중: %1").arg(name);
}

// What the input shows while connected when its pictures cannot be decoded; sound still plays.
QString codecText(const omt::CodecStatus &codec)
{
    const char *const context = "kelm::media::OmtSource";
    // An error text means that loading failed and is shown as the reason; without one the library
    // counts as not found and the searched folders are listed instead.
    if (!codec.error.isEmpty())
        return QCoreApplication::translate(context, "OMT 영상 코덱 %1을(를) 불러올 수 없습니다 (%2). 소리만 받습니다")
            .arg(codec.library, codec.error);
    return QCoreApplication::translate(context,
                                       "OMT 영상 코덱 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2). 소리만 받습니다")
        .arg(codec.library, codec.folders.join(QStringLiteral(", ")));
}

// Without a device key the source address itself is the name. With one, the device's name is
// preferred and the input's title fills in when that is empty.
QString displayNameOf(const InputItem &item)
{
    if (item.media.omtDevice.isEmpty())
        return item.media.omtSource;
    return item.media.omtDeviceName.isEmpty() ? item.title : item.media.omtDeviceName;
}

class OmtSource : public ExtraSource
{
public:
    OmtSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : ExtraSource(item, context, parent), m_address(item.media.omtSource), m_displayName(displayNameOf(item)),
          m_lowBandwidth(item.media.omtLowBandwidth), m_quality(item.media.omtQuality)
    {
        const std::shared_ptr<audio::AudioRing> ring = registerAudioBuffered(
            item.title, item.media.omtIncreaseBuffer ? kOmtIncreasedTargetFill : kOmtTargetFill, kOmtMaxFill);
        // Captures copies rather than this, so the handler touches no member that the GUI thread
        // may be changing.
        m_receiver.setVideoHandler([cache = context.pictures, key = key(), size = context.outputSize](
                                       const QImage &picture, const omt::VideoHeader &, qint64) {
            publishFitted(cache, key, size, picture);
        });
        // One converter serves the whole life of the source, since it carries the resampling
        // position from block to block; the buffer is shared the same way to keep its capacity.
        auto converter = std::make_shared<OmtAudioConverter>();
        auto out = std::make_shared<std::vector<float>>();
        m_receiver.setAudioHandler(
            [converter, out, ring](const float *planes, int channels, int samples, int rate, qint64) {
                if (!ring)
                    return;
                out->clear();
                converter->convert(planes, channels, samples, rate, *out);
                if (!out->empty())
                    ring->write(out->data(), int(out->size() / 2));
            });
        connect(&m_receiver, &omt::OmtReceiver::connectedChanged, this, &OmtSource::onConnectedChanged);
        connect(&m_receiver, &omt::OmtReceiver::statusChanged, this, &OmtSource::onStatusChanged);
        connect(&m_receiver, &omt::OmtReceiver::senderTallyChanged, this, &OmtSource::onSenderTallyChanged);
        connect(&m_receiver, &omt::OmtReceiver::senderInfoChanged, this, &OmtSource::onSenderInfoChanged);
        // Set before start(), so that it cannot overwrite a text that a quick connection has
        // already caused.
        setStatusText(connectingText(m_displayName));

        omt::ReceiverOptions options;
        options.address = m_address;
        options.deviceKey = item.media.omtDevice;
        options.wantVideo = !item.media.omtAudioOnly;
        options.wantAudio = true;
        options.lowBandwidth = m_lowBandwidth;
        options.quality = omt::qualityFromText(m_quality, 0);
        options.retryMs = kOmtRetryMs;
        options.connectTimeoutMs = kOmtConnectTimeoutMs;
        m_receiver.start(options);
        // Bandwidth and quality were just taken from this same item, so neither is sent again; the
        // call only sends the first tally.
        applyItem(item);
    }

    // As the first member declared, the receiver is destroyed last, after the strings and the
    // tally that its slots use. Stopping it here comes before any of them goes.
    ~OmtSource() override { m_receiver.stop(); }

    // Only bandwidth, quality and tally can change on a running source. The address, device key,
    // buffer size and sound-only choice are used in the constructor alone.
    void applyItem(const InputItem &item) override
    {
        // The comparison keeps edits of unrelated settings from sending the sender the same
        // request again.
        if (item.media.omtLowBandwidth != m_lowBandwidth) {
            m_lowBandwidth = item.media.omtLowBandwidth;
            m_receiver.setLowBandwidth(m_lowBandwidth);
        }
        if (item.media.omtQuality != m_quality) {
            m_quality = item.media.omtQuality;
            m_receiver.setQuality(omt::qualityFromText(m_quality, 0));
        }
        sendTally();
    }

private:
    void sendTally()
    {
        // omt::Tally takes preview first and program second, the reverse of the NDI receiver's
        // setTally().
        if (InputTally tally; m_tally.update(*this, tally))
            m_receiver.setTally(omt::packTally(omt::Tally{tally.preview, tally.program}));
    }

    void onConnectedChanged(bool connected)
    {
        // Runs on each loss of the connection, so the input shows the connecting text again until
        // the next success.
        if (!connected) {
            setStatusText(connectingText(m_displayName));
            return;
        }
        qCInfo(lcMedia, "OMT input %s: connected to %s (%s)", key().toString(QUuid::WithoutBraces).toUtf8().constData(),
               qUtf8Printable(m_displayName), qUtf8Printable(m_receiver.senderText()));
        // Asked anew on every connection: a codec that is ready clears the text, and otherwise the
        // text explains the missing pictures.
        const omt::CodecStatus codec = m_receiver.videoCodec();
        if (codec.ready) {
            setStatusText(QString());
            return;
        }
        setStatusText(codecText(codec));
        // The text above is set again after every reconnect, but the warning is logged once per
        // source so that retries do not fill the log.
        if (!m_codecReported) {
            m_codecReported = true;
            const QString where = codec.error.isEmpty()
                                      ? QString(QStringLiteral("looked in ") + codec.folders.join(QStringLiteral(", ")))
                                      : codec.error;
            qCWarning(lcMedia, "OMT input %s: no pictures, the VMX codec %s is missing (%s)",
                      key().toString(QUuid::WithoutBraces).toUtf8().constData(), qUtf8Printable(codec.library),
                      qUtf8Printable(where));
        }
    }

    void onStatusChanged(const QString &status)
    {
        qCInfo(lcMedia, "OMT input %s: %s", key().toString(QUuid::WithoutBraces).toUtf8().constData(),
               qUtf8Printable(status));
    }

    void onSenderTallyChanged(bool preview, bool program)
    {
        qCInfo(lcMedia, "OMT input %s: the sender's tally is preview %s, program %s",
               key().toString(QUuid::WithoutBraces).toUtf8().constData(), preview ? "on" : "off",
               program ? "on" : "off");
    }

    // Logged once per sender: the message comes again with every connection.
    void onSenderInfoChanged()
    {
        const omt::SenderInfo info = m_receiver.senderInfo();
        // The line breaks keep the fields apart, so "AB" and "C" differ from "A" and "BC". They
        // also make even blank details differ from the empty start value, so the first message is
        // logged.
        const QString text = info.productName + QLatin1Char('\n') + info.manufacturer + QLatin1Char('\n') + info.version;
        if (text == m_senderInfoText)
            return;
        m_senderInfoText = text;
        qCInfo(lcMedia, "OMT input %s: the sender is %s by %s, version %s",
               key().toString(QUuid::WithoutBraces).toUtf8().constData(), qUtf8Printable(info.productName),
               qUtf8Printable(info.manufacturer), qUtf8Printable(info.version));
    }

    omt::OmtReceiver m_receiver;
    QString m_senderInfoText;
    const QString m_address;
    const QString m_displayName;
    // This and m_quality hold what the receiver was last told; applyItem must update them together
    // with the receiver.
    bool m_lowBandwidth;
    QString m_quality;
    SentTally m_tally;
    bool m_codecReported = false;
};

} // namespace

MediaSource *createOmtSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new OmtSource(item, setup.context, parent);
}

} // namespace kelm::media
