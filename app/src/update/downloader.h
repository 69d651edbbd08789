// Fetches the installer the manifest names and proves it is that file: exact size and SHA-256,
// while the bytes arrive and once more from disk under its final name. GUI thread.
#pragma once

#include "update/manifest.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace kelm::update {

class Downloader : public QObject
{
    Q_OBJECT

public:
    enum class Failure : int { None = 0, Network = 1, NotAllowed = 2, Size = 3, Hash = 4, Disk = 5, Cancelled = 6 };
    Q_ENUM(Failure)

    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // A download in flight ends first with Cancelled. finished follows exactly once, never from
    // inside this call for the new download.
    void start(const PlatformEntry &entry, const QString &folder, bool allowLocal, int transferTimeoutMs);
    // Ends a download in flight with Cancelled; nothing when idle.
    void cancel();

Q_SIGNALS:
    void progress(qlonglong received, qlonglong total, double bytesPerSecond);
    // ok: the verified file's path; otherwise an English text.
    void finished(bool ok, QString pathOrError, kelm::update::Downloader::Failure failure);

private:
    void fail(const QString &text, Failure failure);
    void postFailure(const QString &text, Failure failure);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void releaseReply();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile m_part;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    PlatformEntry m_entry;
    QString m_partPath;
    QString m_finalPath;
    qint64 m_received = 0;
    bool m_allowLocal = false;
    bool m_done = true;
    quint64 m_generation = 0; // counts starts
    QElapsedTimer m_clock;
    QList<QPair<qint64, qint64>> m_rateWindow; // (elapsed ms, received bytes)
    qint64 m_lastReportMs = -1000;
};

// Size first, then SHA-256 of the whole file; a mismatch removes the file.
bool verifyFile(const QString &path, const PlatformEntry &entry, QString *error = nullptr);
// The URL's last path segment with anything outside [A-Za-z0-9._-] as "_", no leading dots;
// "VASK-update.bin" when nothing is left.
QString downloadFileName(const QUrl &url);
// The per-user download folder in the temporary folder.
QString downloadFolder();
// Makes the folder (and its parents) and holds it to this user alone: a real folder of ours,
// mode 0700. False with an English text otherwise.
bool makePrivateFolder(const QString &folder, QString *error = nullptr);
// Removes entries older than maxAgeSeconds, and the folder itself when it ends up empty.
void removeOldDownloads(const QString &folder, qint64 maxAgeSeconds);

} // namespace kelm::update
