/*
 * Asks an oEmbed service for a video's title and author and stores the answer in the engine's
 * inputs. request checks the consent, sends one GET to the process-wide endpoint and reports
 * through finished, always from a later event loop turn. The two store functions are separate
 * steps that look the input up again by its key, because it may have been removed while the
 * request was under way.
 */
#include "media/youtubeoembed.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/youtubeconsent.h"
#include "media/youtubelink.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace kelm::media {

namespace {

constexpr int kTimeoutMs = 10000;
constexpr qint64 kMaxAnswerBytes = 64 * 1024;

// One text for the whole process: setEndpoint writes through this reference, and the change
// applies to every later request of any object.
QString &endpointText()
{
    static QString endpoint = QStringLiteral("https://www.youtube.com/oembed");
    return endpoint;
}

OEmbedResult readAnswer(QNetworkReply *reply)
{
    OEmbedResult result;
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
        return result;
    }
    // Reads 64 KiB at most. A longer answer is cut, no longer parses as JSON, and ends as an empty
    // object without a title.
    const QJsonObject object = QJsonDocument::fromJson(reply->read(kMaxAnswerBytes)).object();
    result.title = object.value(QLatin1String("title")).toString();
    result.author = object.value(QLatin1String("author_name")).toString();
    // The title alone decides; an answer without an author is still ok.
    result.ok = !result.title.isEmpty();
    if (!result.ok)
        result.error = QStringLiteral("no title in the answer");
    return result;
}

} // namespace

YouTubeOEmbed::YouTubeOEmbed(QObject *parent) : QObject(parent) {}

QString YouTubeOEmbed::endpoint()
{
    return endpointText();
}

bool YouTubeOEmbed::setEndpoint(const QString &endpoint)
{
    const QUrl url(endpoint);
    const QString scheme = url.scheme().toLower();
    // QHostAddress does not resolve names and is null for "localhost", which is why that name is
    // compared separately.
    const QHostAddress host(url.host());
    const bool loopback = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isLoopback();
    if (!url.isValid() || url.host().isEmpty() || !(scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback)))
        return false;
    endpointText() = endpoint;
    return true;
}

void YouTubeOEmbed::request(const YouTubeLink &link)
{
    // The last guard before the video site: without the user's consent nothing is sent.
    if (!youtubeconsent::isAccepted()) {
        // The zero timer puts the signal off until control is back in the event loop, so it never
        // fires inside this call. With this object as context, nothing is emitted once it is
        // deleted.
        QTimer::singleShot(0, this, [this] {
            OEmbedResult result;
            result.error = QStringLiteral("no consent to the YouTube terms");
            emit finished(result);
        });
        return;
    }
    auto *network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(youTubeOEmbedUrl(endpointText(), link))};
    // A timed-out transfer also ends in the reply's finished signal, so a silent server still
    // yields a result, with an error.
    request.setTransferTimeout(kTimeoutMs);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const OEmbedResult result = readAnswer(reply);
        // Not a plain delete: the reply is still emitting the signal that runs this code.
        reply->deleteLater();
        emit finished(result);
    });
}

void setYouTubeVideoInfo(Engine &engine, const QUuid &key, const OEmbedResult &result)
{
    InputItem *item = engine.findInputForWrite(key);
    if (!item)
        return;
    // result.ok is not looked at, so a result without a title stores an empty one over the earlier
    // text.
    item->media.youTube.videoTitle = result.title;
    item->media.youTube.author = result.author;
    engine.markChanged();
}

void setYouTubeEntryInfo(Engine &engine, const QUuid &key, const QString &entryId, const OEmbedResult &result)
{
    InputItem *item = engine.findInputForWrite(key);
    if (!item)
        return;
    for (YouTubeListItem &entry : item->media.youTube.items) {
        if (entry.videoId == entryId) {
            entry.title = result.title;
            entry.author = result.author;
            engine.markChanged();
            return;
        }
    }
}

} // namespace kelm::media
