/*
 * Fetches the manifest with one GET and boils every ending down to a CheckResult. start launches
 * the request and the budget timer; the timer, a refused redirect, an oversized body and the end
 * of the reply then compete, and the first to reach report wins. report closes the run through
 * m_done, lets drop tear down timer and reply, and only then emits finished. checkNow wraps a
 * temporary fetcher in a local event loop for callers that need the answer before they go on.
 */
#include "update/manifestfetcher.h"

#include "update/updateconfig.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kelm::update {

QString outcomeName(CheckResult::Outcome outcome)
{
    switch (outcome) {
    case CheckResult::Ok: return QStringLiteral("ok");
    case CheckResult::Offline: return QStringLiteral("offline");
    case CheckResult::Timeout: return QStringLiteral("timeout");
    case CheckResult::HttpError: return QStringLiteral("http error");
    case CheckResult::BadManifest: return QStringLiteral("bad manifest");
    case CheckResult::UrlNotAllowed: return QStringLiteral("url not allowed");
    }
    return QString();
}

ManifestFetcher::ManifestFetcher(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // The budget covers the whole fetch, redirects included, while the transfer timeout set in
    // makeRequest only measures spells without progress. A server that trickles bytes is therefore
    // still cut off here.
    m_budget.setSingleShot(true);
    connect(&m_budget, &QTimer::timeout, this, [this] {
        CheckResult result;
        result.outcome = CheckResult::Timeout;
        result.error = QStringLiteral("no answer in %1 ms").arg(m_budget.interval());
        report(result);
    });
}

ManifestFetcher::~ManifestFetcher()
{
    m_done = true;
    drop();
}

// Ends the current fetch without a signal. The order matters: abort makes the reply emit finished
// synchronously, so m_reply is cleared and the connections are cut first, or onFinished would
// report a cancellation nobody asked about. deleteLater is needed because drop can run inside one
// of the reply's own signals.
void ManifestFetcher::drop()
{
    m_budget.stop();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ManifestFetcher::start(const QUrl &url, int timeoutMs, bool allowLocal)
{
    drop();
    ++m_generation;
    m_done = false;
    m_buffer.clear();
    m_allowLocal = allowLocal;
    if (!isAllowedUrl(url, allowLocal)) {
        CheckResult result;
        result.outcome = CheckResult::UrlNotAllowed;
        result.error = QStringLiteral("manifest URL not allowed: %1").arg(url.toString());
        // Posted, so that start never reports from inside; a newer start makes it stale.
        QTimer::singleShot(0, this, [this, result, generation = m_generation] {
            if (generation == m_generation)
                report(result);
        });
        return;
    }
    QNetworkReply *reply = m_network->get(makeRequest(url, timeoutMs));
    m_reply = reply;
    m_budget.start(timeoutMs);
    // The request uses the user-verified policy, so the reply waits at each redirect until
    // redirectAllowed is emitted. The new address must pass the same test as the first one.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (isAllowedUrl(target, m_allowLocal)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        CheckResult result;
        result.outcome = CheckResult::UrlNotAllowed;
        result.error = QStringLiteral("redirect to a URL that is not allowed: %1").arg(target.toString());
        report(result);
    });
    connect(reply, &QNetworkReply::readyRead, this, &ManifestFetcher::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &ManifestFetcher::onFinished);
}

void ManifestFetcher::onReadyRead()
{
    if (!m_reply || m_done)
        return;
    m_buffer += m_reply->readAll();
    // Exactly 262144 bytes still pass; one more ends the transfer at once instead of buffering an
    // endless body.
    if (m_buffer.size() > kMaxManifestBytes) {
        CheckResult result;
        result.outcome = CheckResult::BadManifest;
        result.error = QStringLiteral("manifest larger than %1 bytes").arg(kMaxManifestBytes);
        report(result);
    }
}

void ManifestFetcher::onFinished()
{
    if (!m_reply || m_done)
        return;
    QNetworkReply *reply = m_reply.data();
    m_buffer += reply->readAll();
    CheckResult result;
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // The order of the tests decides the outcome. An expired transfer timeout arrives as a
    // cancelled operation; our own aborts don't get here, since drop disconnects first. A 404 has
    // a status of 400 or more and becomes HttpError, while a refused connection has status 0 and
    // an error below 201 and falls through to Offline.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        result.outcome = CheckResult::Timeout;
        result.error = reply->errorString();
    } else if (result.httpStatus >= 400 || (error >= 201 && error <= 499)) {
        result.outcome = CheckResult::HttpError;
        result.error = QStringLiteral("HTTP %1 %2").arg(result.httpStatus).arg(reply->errorString());
    } else if (error != QNetworkReply::NoError) {
        result.outcome = CheckResult::Offline;
        result.error = reply->errorString();
    } else if (parseManifest(m_buffer, &result.manifest, &result.error, m_allowLocal)) {
        result.outcome = CheckResult::Ok;
    } else {
        result.outcome = CheckResult::BadManifest;
    }
    report(result);
}

// Lets one result through per start. m_done is set before the signal goes out, so a receiver may
// call start again from its slot.
void ManifestFetcher::report(const CheckResult &result)
{
    if (m_done)
        return;
    m_done = true;
    drop();
    Q_EMIT finished(result);
}

CheckResult checkNow(const QUrl &url, int timeoutMs, bool allowLocal)
{
    CheckResult result;
    QEventLoop loop;
    {
        ManifestFetcher fetcher;
        QObject::connect(&fetcher, &ManifestFetcher::finished, &loop, [&](const CheckResult &r) {
            result = r;
            loop.quit();
        });
        fetcher.start(url, timeoutMs, allowLocal);
        // Works because start doesn't report from inside: a quit before exec would be lost and the
        // loop would not end. Clicks and keys stay queued until later, while timers and network
        // events keep running.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

} // namespace kelm::update
