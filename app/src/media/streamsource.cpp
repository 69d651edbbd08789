/*
 * Plays a network address through QMediaPlayer and publishes each valid frame as an image padded
 * to the output's aspect. Every attempt builds a new player and sink; an error or the end of the
 * stream starts the retry timer, which leads back to restart().
 */
#include "media/streamsource.h"

#include "core/inputitem.h"
#include "media/sourcepictures.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace kelm::media {

StreamSource::StreamSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : ExtraSource(item, context, parent)
    , m_url(item.media.url)
{
    // Single shot, and started again by each report: an error followed by an end of media still
    // leads to one restart.
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &StreamSource::restart);
    restart();
}

StreamSource::~StreamSource()
{
    if (m_player) {
        m_player->stop();
        delete m_player; // its sink goes with it, so no frame arrives after this
    }
}

void StreamSource::restart()
{
    // Reached from the constructor or the retry timer, not from a player signal, so the player is
    // not deleted while it is emitting.
    if (m_player) {
        m_player->stop();
        delete m_player;
    }
    m_player = new QMediaPlayer(this);
    auto *sink = new QVideoSink(m_player);
    m_player->setVideoSink(sink);
    // Direct, so the frame is converted and published on the thread that delivers it.
    connect(
        sink, &QVideoSink::videoFrameChanged, sink,
        [this](const QVideoFrame &frame) {
            if (frame.isValid())
                publish(frame.toImage());
        },
        Qt::DirectConnection);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        setStatusText(text.isEmpty() ? QCoreApplication::translate("kelm::media::StreamSource", "스트림을 열 수 없음")
                                     : text);
        m_retryTimer.start();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            setStatusText(QString());
        else if (status == QMediaPlayer::EndOfMedia)
            m_retryTimer.start();
    });
    m_player->setSource(QUrl::fromUserInput(m_url));
    m_player->play();
}

void StreamSource::publish(const QImage &picture) const
{
    if (picture.isNull())
        return;
    publishImage(padToOutputAspect(picture, context().outputSize));
}

} // namespace kelm::media
