// The Qt Multimedia player of a network stream: the stream input's fallback when the FFmpeg
// libraries cannot be used. It is never made for an input directly; the stream input builds one
// through its fallback factory. It restarts itself three seconds after an error or the end of the
// stream. Qt 6.4's player hands out no sound buffers, so this player shows pictures only.
#pragma once

#include "sources/mediasource.h"

#include <QTimer>

class QMediaPlayer;

namespace kelm::media {

class StreamSource : public ExtraSource
{
    Q_OBJECT

public:
    StreamSource(const InputItem &item, const MediaContext &context, QObject *parent);
    ~StreamSource() override;

    static constexpr int kRetryMs = 3000;

private:
    void restart();
    void publish(const QImage &picture) const;

    const QString m_url;
    QMediaPlayer *m_player = nullptr;
    QTimer m_retryTimer;
};

} // namespace kelm::media
