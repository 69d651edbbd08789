// Asks the update server for the manifest under a time budget and reports one result per start.
// GUI thread.
#pragma once

#include "update/manifest.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

namespace kelm::update {

struct CheckResult
{
    enum Outcome : int { Ok = 0, Offline = 1, Timeout = 2, HttpError = 3, BadManifest = 4, UrlNotAllowed = 5 };
    Outcome outcome = Offline;
    Manifest manifest; // only with Ok
    QString error;     // English, every outcome but Ok
    int httpStatus = 0;
};

// "ok", "offline", "timeout", "http error", "bad manifest", "url not allowed"; else empty.
QString outcomeName(CheckResult::Outcome outcome);

class ManifestFetcher : public QObject
{
    Q_OBJECT

public:
    explicit ManifestFetcher(QObject *parent = nullptr);
    ~ManifestFetcher() override;

    // Drops a fetch in flight silently and starts again; finished follows once, never from here.
    void start(const QUrl &url, int timeoutMs, bool allowLocal);

Q_SIGNALS:
    void finished(kelm::update::CheckResult result);

private:
    void drop();
    void report(const CheckResult &result);
    void onReadyRead();
    void onFinished();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_budget;
    QByteArray m_buffer;
    bool m_allowLocal = false;
    bool m_done = true;
    quint64 m_generation = 0; // counts starts
};

// Waits for the result in a nested loop that holds clicks and keys back; always ends, at the
// latest when the budget runs out.
CheckResult checkNow(const QUrl &url, int timeoutMs, bool allowLocal);

} // namespace kelm::update

Q_DECLARE_METATYPE(kelm::update::CheckResult)
