// The title and channel of a YouTube video from the video site's oEmbed service: one request per
// object, answered once through finished. Only made once the user agreed to the YouTube terms.
// GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
struct YouTubeLink;
} // namespace kelm

namespace kelm::media {

struct OEmbedResult
{
    bool ok = false;
    QString title;
    QString author;
    QString error; // why ok is false
};

class YouTubeOEmbed : public QObject
{
    Q_OBJECT
public:
    explicit YouTubeOEmbed(QObject *parent);

    // Sends the request for an accepted link; finished follows once, never from within this call.
    void request(const YouTubeLink &link);

    // Where requests go. Tests point it at a server of their own: an https address, or plain
    // http only to the loopback address; anything else is refused (false) and changes nothing.
    static QString endpoint();
    static bool setEndpoint(const QString &endpoint);

signals:
    void finished(const kelm::media::OEmbedResult &result);
};

// Store a lookup's title and channel with the input's video, or with one entry of its list (by
// the entry's video id); changes nothing when the input or the entry is gone.
void setYouTubeVideoInfo(Engine &engine, const QUuid &key, const OEmbedResult &result);
void setYouTubeEntryInfo(Engine &engine, const QUuid &key, const QString &entryId, const OEmbedResult &result);

} // namespace kelm::media
