// The return media of a call session: the return-sound ring and the return-video slots, kept in
// memory of the session that the page reads on request from its virtual host under an
// unguessable path, and the guest's sound from the page's PCM messages into the mixer ring.
#include "call/callsession.h"

#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "call/callprotocol.h"
#include "call/callvocabulary.h"
#include "call/returnvideohub.h"
#include "core/busnames.h"
#include "platform/webhost.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kelm::call {

namespace {

// Bounds the copy that serveMedia() makes for a single request.
constexpr qint64 kLongestMediaRead = 16 * 1024 * 1024;

// Header words are little-endian on every machine; returnSoundSince() reads the frame counter back
// the same way.
void putHeaderWord(uchar *at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
}

// 128 bits from the system's secure generator, as 32 hex digits.
QString randomSecret()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

bool sameSecret(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // Differences are collected over the whole length instead of stopping at the first one, so the
    // time taken does not tell how many leading characters of a guess were right.
    char16_t difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= a[i].unicode() ^ b[i].unicode();
    return difference == 0;
}

// Must not exceed kReturnAudioFrames: returnSoundSince() copies this many frames out of the ring
// in at most two pieces, and a larger count would read past its end.
constexpr int kStallRestartFrames = 960;

} // namespace

// GUI thread only, but for the buffers' bytes: those are read and written under the targets'
// mutexes, and the memory is freed only after its target let go of it.
struct CallSession::MediaShare
{
    QString secret;
    std::shared_ptr<VideoTarget> video;
    std::shared_ptr<AudioTarget> audio;
    // The share owns the memory, while the targets hold bare pointers into it. That is why each
    // release clears the target's pointer first and frees afterwards.
    std::unique_ptr<uchar[]> videoMemory;
    qint64 videoBytes = 0;
    // Goes up with each new buffer and is part of its path, so a request made for an earlier
    // buffer is answered with nothing instead of with bytes of another layout.
    quint32 videoGeneration = 0;
    std::unique_ptr<uchar[]> audioMemory;
    quint32 audioGeneration = 0;

    // Gives the path up to the generation. The reader appends "/<offset>/<length>", or for sound
    // "/since/<counter>", to make the seven parts that serveMedia() expects.
    QString path(const char *kind, quint32 generation) const
    {
        return QStringLiteral("/media/%1/%2/%3").arg(secret, QLatin1String(kind)).arg(generation);
    }
};

// One read for the page's sound pump: the first 16 header bytes, then the frames written since
// `counter` (the newest 960 when the page fell more than the ring behind).
QByteArray CallSession::returnSoundSince(const MediaShare &share, const QString &generationText, const QString &counterText)
{
    bool generationOk = false;
    bool counterOk = false;
    const quint32 generation = generationText.toUInt(&generationOk);
    const quint32 counter = counterText.toUInt(&counterOk);
    if (!generationOk || !counterOk || !share.audioMemory || generation != share.audioGeneration)
        return {};
    // Held until the copies are done, so that the frame counter in the returned header belongs to
    // exactly the frames that follow it.
    QMutexLocker lock(&share.audio->mutex);
    const uchar *memory = share.audioMemory.get();
    // A target that no longer points at this memory has let go of it, so there is nothing current
    // to read.
    if (share.audio->buffer != memory)
        return {};
    const quint32 written = qFromLittleEndian<quint32>(memory + 4);
    // Unsigned subtraction stays right when the counter wraps: written 10 and counter 4294967290
    // give 16 new frames. A counter ahead of `written` gives a huge number and so falls into the
    // restart case below.
    quint32 available = written - counter;
    if (available > quint32(kReturnAudioFrames))
        available = kStallRestartFrames;
    // A frame takes 8 bytes, two float channels, so 960 frames make 16 + 7680 = 7696 bytes. With
    // no new frames the reply is the 16 header bytes alone, which still differs from the empty
    // reply of a refused request.
    QByteArray bytes(16 + qsizetype(available) * 8, Qt::Uninitialized);
    std::memcpy(bytes.data(), memory, 16);
    // The wanted frames may run over the end of the ring. If `first` is 100 frames before the end
    // and 300 are available, the first copy takes 100 and the second takes 200 from the start of
    // the ring. In the ring, frames begin after kReturnBufferHeaderBytes; in the reply they begin
    // after 16 bytes.
    const quint32 first = (written - available) % quint32(kReturnAudioFrames);
    const quint32 tail = std::min(available, quint32(kReturnAudioFrames) - first);
    std::memcpy(bytes.data() + 16, memory + kReturnBufferHeaderBytes + qint64(first) * 8, size_t(tail) * 8);
    std::memcpy(bytes.data() + 16 + qint64(tail) * 8, memory + kReturnBufferHeaderBytes, size_t(available - tail) * 8);
    return bytes;
}

void CallSession::setupShare()
{
    m_share = std::make_shared<MediaShare>();
    // The secret is drawn once for the share, so it stays the same when buffers are replaced; only
    // the generation in the path changes.
    m_share->secret = randomSecret();
    m_share->video = m_videoTarget;
    m_share->audio = m_audioTarget;
}

bool CallSession::hasVideoBuffer() const
{
    return m_share && m_share->videoMemory;
}

bool CallSession::hasAudioBuffer() const
{
    return m_share && m_share->audioMemory;
}

QByteArray CallSession::serveMedia(const std::shared_ptr<MediaShare> &share, const QString &path, QString *mimeType)
{
    if (!share)
        return {};
    const QStringList parts = path.split(QLatin1Char('/'));
    // The leading slash yields an empty first part: "/media/<secret>/video/1/0/64" splits into "",
    // "media", the secret, "video", "1", "0" and "64", which makes seven.
    if (parts.size() != 7 || !sameSecret(parts.at(2), share->secret))
        return {};
    // Has to come before the number parsing below, which would refuse "since" as an offset.
    if (parts.at(3) == QLatin1String("audio") && parts.at(5) == QLatin1String("since")) {
        QByteArray bytes = returnSoundSince(*share, parts.at(4), parts.at(6));
        if (!bytes.isEmpty())
            *mimeType = QStringLiteral("application/octet-stream");
        return bytes;
    }
    bool generationOk = false;
    bool offsetOk = false;
    bool lengthOk = false;
    const quint32 generation = parts.at(4).toUInt(&generationOk);
    const qint64 offset = parts.at(5).toLongLong(&offsetOk);
    const qint64 length = parts.at(6).toLongLong(&lengthOk);
    if (!generationOk || !offsetOk || !lengthOk || offset < 0 || length < 1 || length > kLongestMediaRead)
        return {};
    QByteArray bytes;
    if (parts.at(3) == QLatin1String("video")) {
        if (!share->videoMemory || generation != share->videoGeneration || offset + length > share->videoBytes)
            return {};
        QMutexLocker lock(&share->video->mutex);
        if (share->video->buffer != share->videoMemory.get())
            return {};
        // This QByteArray constructor copies, and it does so under the mutex, so the reply holds
        // no half-written bytes and stays valid after the buffer is freed.
        bytes = QByteArray(reinterpret_cast<const char *>(share->videoMemory.get() + offset), length);
    } else if (parts.at(3) == QLatin1String("audio")) {
        if (!share->audioMemory || generation != share->audioGeneration || offset + length > kReturnAudioBufferBytes)
            return {};
        QMutexLocker lock(&share->audio->mutex);
        if (share->audio->buffer != share->audioMemory.get())
            return {};
        bytes = QByteArray(reinterpret_cast<const char *>(share->audioMemory.get() + offset), length);
    } else {
        return {};
    }
    *mimeType = QStringLiteral("application/octet-stream");
    return bytes;
}

void CallSession::setupBuffers()
{
    // Starts from nothing on each call: the old tap, subscription and memory go first, even if the
    // return turns out to be disabled and no new buffers follow.
    releaseBuffers();
    if (!m_host)
        return;
    m_host->releaseSharedBuffers();
    if (!returnEnabled())
        return;
    // Only a guest call gets return sound; an input with a remote kind goes straight to the return
    // picture.
    if (m_settings.remote.isEmpty()) {
        auto memory = std::make_unique<uchar[]>(size_t(kReturnAudioBufferBytes));
        // Zeroing also sets the frames-written counter at byte 4 to 0. The other header words are
        // the tag at 0, the ring length in frames at 8 and the channel count at 12.
        std::memset(memory.get(), 0, size_t(kReturnAudioBufferBytes));
        std::memcpy(memory.get(), "KCAL", 4);
        putHeaderWord(memory.get() + 8, quint32(kReturnAudioFrames));
        putHeaderWord(memory.get() + 12, 2);
        {
            QMutexLocker lock(&m_audioTarget->mutex);
            m_audioTarget->buffer = memory.get();
        }
        // Moving the unique_ptr leaves the memory where it is, so the pointer just given to the
        // target stays valid. Ownership and generation must be in place before the path is posted,
        // or a prompt request from the page would be refused.
        m_share->audioMemory = std::move(memory);
        ++m_share->audioGeneration;
        postToPage({{QStringLiteral("t"), QStringLiteral("sharedbuffer")},
                    {QStringLiteral("path"), m_share->path("audio", m_share->audioGeneration)},
                    {QStringLiteral("data"),
                     QJsonObject{{QStringLiteral("kind"), QStringLiteral("audio")},
                                 {QStringLiteral("frames"), kReturnAudioFrames}}}});
        if (m_context.audioEngine) {
            // The tap captures the shared target and not the session, so the target stays alive as
            // long as the callback does.
            const std::shared_ptr<AudioTarget> target = m_audioTarget;
            // A mix-minus is the bus mix without this input's own sound, which keeps guests from
            // hearing themselves come back.
            m_audioTap = m_context.audioEngine->addMixMinusTap(
                m_inputKey, audio::busIndexFromName(m_settings.audioSource),
                [target](const float *frames, int count, qint64) { writeAudioTarget(target.get(), frames, count); });
        }
    }
    setupVideoReturn();
}

void CallSession::releaseVideoBuffer()
{
    {
        // Taking the mutex waits for a frame that is being written. Once the pointer is null the
        // memory can be freed below.
        QMutexLocker lock(&m_videoTarget->mutex);
        m_videoTarget->buffer = nullptr;
    }
    m_share->videoMemory.reset();
    m_share->videoBytes = 0;
    m_videoBufferSize = QSize();
}

void CallSession::setupVideoReturn()
{
    if (!m_host)
        return;
    // The old subscription ends before the buffer may be replaced and before a new one is made, so
    // the target is never fed by two at once.
    if (m_videoSubscription != 0 && m_context.returnHub) {
        m_context.returnHub->unsubscribe(m_videoSubscription);
        m_videoSubscription = 0;
    }
    if (!returnEnabled())
        return;
    const QSize size = returnSize();
    // With an unchanged size the memory, its generation and the path the page already has are
    // kept, and only the subscription is renewed.
    if (size != m_videoBufferSize || !m_share->videoMemory) {
        releaseVideoBuffer();
        const qint64 bytes = sharedVideoBufferSize3(size.width(), size.height());
        auto memory = std::make_unique<uchar[]>(size_t(bytes));
        std::memset(memory.get(), 0, size_t(bytes));
        std::memcpy(memory.get(), "KCVI", 4);
        putHeaderWord(memory.get() + 4, quint32(kReturnVideoSlots));
        // Bytes per slot: 16 for the slot's own header and 4 for each pixel. At 1280 x 720 that is
        // 16 + 3686400 = 3686416.
        putHeaderWord(memory.get() + 8, quint32(16 + qint64(size.width()) * size.height() * 4));
        putHeaderWord(memory.get() + 12, quint32(size.width()));
        putHeaderWord(memory.get() + 16, quint32(size.height()));
        {
            QMutexLocker lock(&m_videoTarget->mutex);
            m_videoTarget->buffer = memory.get();
            m_videoTarget->maxWidth = size.width();
            m_videoTarget->maxHeight = size.height();
            m_videoTarget->nextSlot = 0;
            m_videoTarget->receiver = this;
            // The callback holds a bare `this`. releaseBuffers() clears it together with the
            // receiver under the mutex, and that has to happen before the session is destroyed.
            m_videoTarget->notify = [this](int slot, quint32 sequence, int width, int height) {
                notifyVideoFrame(slot, sequence, width, height);
            };
        }
        m_share->videoMemory = std::move(memory);
        m_share->videoBytes = bytes;
        ++m_share->videoGeneration;
        m_videoBufferSize = size;
        postToPage({{QStringLiteral("t"), QStringLiteral("sharedbuffer")},
                    {QStringLiteral("path"), m_share->path("video", m_share->videoGeneration)},
                    {QStringLiteral("data"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("video")},
                                                         {QStringLiteral("w"), size.width()},
                                                         {QStringLiteral("h"), size.height()},
                                                         {QStringLiteral("slots"), kReturnVideoSlots}}}});
    }
    if (!m_context.returnHub)
        return;
    if (!m_settings.remote.isEmpty()) {
        // A hidden return keeps its buffer but has no subscription, so showing it again needs no
        // new buffer while the size is the same.
        if (m_returnHidden)
            return;
        OutputRoute route;
        const QString source = effectiveReturnSource(m_settings);
        if (source == QLatin1String("Preview")) {
            route.source = int(OutputTargetKind::Preview);
        } else if (source == QLatin1String("Input")) {
            route.source = int(OutputTargetKind::Input);
            route.input = m_settings.remoteReturnInput;
        }
        m_videoSubscription = m_context.returnHub->subscribeRoute(route, size, 15, m_videoTarget);
    } else {
        m_returnOutput = audioOutputIndex(m_settings.videoSource);
        // Index 0 stands for "None" or an unknown name, in which case nothing is subscribed.
        if (m_returnOutput > 0)
            m_videoSubscription = m_context.returnHub->subscribe(m_returnOutput, size, m_videoTarget);
    }
}

void CallSession::releaseBuffers()
{
    // The order matters: first the tap and the subscription that feed the targets, then the
    // targets' pointers under their mutexes, and the memory last. Freeing earlier would leave a
    // writer with a dangling pointer.
    if (m_audioTap != 0 && m_context.audioEngine) {
        m_context.audioEngine->removeRouteTap(m_audioTap);
        m_audioTap = 0;
    }
    if (m_videoSubscription != 0 && m_context.returnHub) {
        m_context.returnHub->unsubscribe(m_videoSubscription);
        m_videoSubscription = 0;
    }
    {
        QMutexLocker lock(&m_audioTarget->mutex);
        m_audioTarget->buffer = nullptr;
    }
    {
        QMutexLocker lock(&m_videoTarget->mutex);
        m_videoTarget->buffer = nullptr;
        m_videoTarget->receiver = nullptr;
        m_videoTarget->notify = nullptr;
    }
    if (!m_share)
        return;
    // The generations are not reset, so the next buffer gets a new number and old paths stay
    // refused.
    m_share->audioMemory.reset();
    m_share->videoMemory.reset();
    m_share->videoBytes = 0;
    m_videoBufferSize = QSize();
}

void CallSession::onPcmMessage(const QString &text)
{
    // clear() keeps the vector's capacity, so a steady stream of blocks does not allocate anew for
    // each one.
    m_pcmScratch.clear();
    // The first character only marks the message as sound; the base64 text starts after it.
    const QByteArray base64 = QStringView(text).mid(1).toLatin1();
    const int count = decodePcmBlock(base64, m_pcmScratch);
    if (count <= 0 || !m_guestRing)
        return;
    m_guestRing->write(m_pcmScratch.data(), count);
    m_guestAudioFrames += count;
}

void CallSession::notifyVideoFrame(int slot, quint32 sequence, int width, int height)
{
    postToPage({{QStringLiteral("t"), QStringLiteral("vf")},
                {QStringLiteral("s"), slot},
                {QStringLiteral("seq"), qint64(sequence)},
                {QStringLiteral("w"), width},
                {QStringLiteral("h"), height}});
}

} // namespace kelm::call
