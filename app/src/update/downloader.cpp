/*
 * start checks the URL and the folder, opens a ".part" file and sends the request. onReadyRead
 * then writes, hashes and counts the chunks, and onFinished checks the totals, renames the file
 * and verifies it from disk. Failures up to the end of the transfer go through fail, which m_done
 * limits to one report per download. A non-null m_reply marks a download in flight. The free
 * functions choose and prepare the folder, name the file and clear out old downloads.
 */
#include "update/downloader.h"

#include "update/updateconfig.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace kelm::update {

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

Downloader::~Downloader()
{
    // abort emits the reply's finished signal at once, so the connections are cut first and no
    // slot runs on an object being destroyed.
    if (QNetworkReply *reply = m_reply.data()) {
        m_done = true;
        reply->disconnect(this);
        reply->abort();
    }
    // The part file is open only while a download is unfinished, so a completed file is not
    // touched here.
    if (m_part.isOpen()) {
        m_part.close();
        m_part.remove();
    }
}

void Downloader::start(const PlatformEntry &entry, const QString &folder, bool allowLocal, int transferTimeoutMs)
{
    // Has to run before the members are overwritten: fail still needs the old m_partPath to delete
    // the old part file.
    if (m_reply)
        fail(QStringLiteral("cancelled"), Failure::Cancelled);
    ++m_generation;
    m_done = false;
    m_entry = entry;
    m_entry.sha256 = entry.sha256.toLower();
    m_allowLocal = allowLocal;
    m_received = 0;
    m_rateWindow.clear();
    // Lets the first chunk be reported without delay: at 5 ms, 5 - (-1000) = 1005, which is past
    // the 100 ms spacing.
    m_lastReportMs = -1000;
    m_hash.reset();

    const QString name = downloadFileName(entry.url);
    m_finalPath = QDir(folder).filePath(name);
    m_partPath = m_finalPath + QStringLiteral(".part");
    if (!isAllowedUrl(entry.url, allowLocal)) {
        postFailure(QStringLiteral("download URL not allowed: %1").arg(entry.url.toString()), Failure::NotAllowed);
        return;
    }
    QString folderError;
    if (!makePrivateFolder(folder, &folderError)) {
        postFailure(QStringLiteral("cannot write %1: %2").arg(m_partPath, folderError), Failure::Disk);
        return;
    }
    QFile::remove(m_partPath);
    m_part.setFileName(m_partPath);
    if (!m_part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        postFailure(QStringLiteral("cannot write %1: %2").arg(m_partPath, m_part.errorString()), Failure::Disk);
        return;
    }
    m_part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    m_clock.start();
    QNetworkReply *reply = m_network->get(makeRequest(entry.url, transferTimeoutMs));
    m_reply = reply;
    // An announced redirect target gets the same check as the first URL, and a refused one ends
    // the download.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (isAllowedUrl(target, m_allowLocal))
            Q_EMIT reply->redirectAllowed();
        else
            fail(QStringLiteral("redirect to a URL that is not allowed: %1").arg(target.toString()), Failure::NotAllowed);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &Downloader::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &Downloader::onFinished);
}

void Downloader::cancel()
{
    if (m_reply)
        fail(QStringLiteral("cancelled"), Failure::Cancelled);
}

void Downloader::postFailure(const QString &text, Failure failure)
{
    // The zero timer delivers the failure after start has returned. The captured generation drops
    // an outdated one: a failure posted in generation 3 is ignored once another start has made it
    // 4. Until the timer fires m_reply is null, so cancel does nothing and the posted failure
    // still arrives.
    QTimer::singleShot(0, this, [this, text, failure, generation = m_generation] {
        if (generation == m_generation)
            fail(text, failure);
    });
}

void Downloader::releaseReply()
{
    if (QNetworkReply *reply = m_reply.data()) {
        // Cleared and disconnected before abort, whose immediate finished signal would otherwise
        // re-enter onFinished. Deletion is deferred because this can run inside one of the reply's
        // own signals.
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Downloader::fail(const QString &text, Failure failure)
{
    if (m_done)
        return;
    // Raised before the clean-up, so nothing that follows can report a second failure for this
    // download.
    m_done = true;
    releaseReply();
    if (m_part.isOpen())
        m_part.close();
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
    Q_EMIT finished(false, text, failure);
}

void Downloader::onMetaData()
{
    if (!m_reply || m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Stops a wrong size before the body is fetched. With a Content-Encoding the length counts
    // encoded bytes and cannot be compared; without a length the counting in onReadyRead and
    // onFinished decides.
    if (status == 200 && length.isValid() && !m_reply->hasRawHeader("Content-Encoding")
        && length.toLongLong() != m_entry.size) {
        fail(QStringLiteral("server sends %1 bytes, the manifest says %2").arg(length.toLongLong()).arg(m_entry.size),
             Failure::Size);
    }
}

void Downloader::onReadyRead()
{
    // The body of another status, such as an error page, must not reach the part file; onFinished
    // reports that status.
    if (m_done || !m_reply || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    // Tested before writing, so the part file never grows past the expected size: with 900 of 1000
    // bytes received, a chunk of 200 fails.
    if (m_received + chunk.size() > m_entry.size) {
        fail(QStringLiteral("more than the %1 bytes in the manifest").arg(m_entry.size), Failure::Size);
        return;
    }
    if (m_part.write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_partPath, m_part.errorString()), Failure::Disk);
        return;
    }
    // Hash and count advance only after a complete write, so they describe what the file was
    // given.
    m_hash.addData(chunk);
    m_received += chunk.size();

    const qint64 now = m_clock.elapsed();
    m_rateWindow.append({now, m_received});
    // Drops samples older than two seconds but keeps two, so that a slow transfer still has a span
    // to measure.
    while (m_rateWindow.size() > 2 && m_rateWindow.first().first < now - 2000)
        m_rateWindow.removeFirst();
    if (now - m_lastReportMs >= 100 || m_received == m_entry.size) {
        m_lastReportMs = now;
        double rate = 0;
        const qint64 span = m_rateWindow.last().first - m_rateWindow.first().first;
        // Samples (1000 ms, 500000) and (3000 ms, 2500000) give 2000000 * 1000 / 2000 = 1000000
        // bytes per second. A lone sample or a zero span leaves the rate at 0.
        if (m_rateWindow.size() >= 2 && span > 0)
            rate = double(m_rateWindow.last().second - m_rateWindow.first().second) * 1000.0 / double(span);
        Q_EMIT progress(m_received, m_entry.size, rate);
    }
}

void Downloader::onFinished()
{
    if (m_done || !m_reply)
        return;
    // Takes in bytes still buffered in the reply. This can itself fail and report, hence the
    // second look at m_done.
    onReadyRead();
    if (m_done)
        return;
    QNetworkReply *reply = m_reply.data();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        fail(status >= 400 ? QStringLiteral("HTTP %1").arg(status) : reply->errorString(), Failure::Network);
        return;
    }
    m_reply.clear();
    reply->disconnect(this);
    reply->deleteLater();
    // Closing flushes QFile's buffer, which has to happen before the file is renamed and read
    // back.
    m_part.close();
    // From here fail would return without a word, so the checks below remove the file and emit
    // finished themselves.
    m_done = true;

    if (m_received != m_entry.size) {
        QFile::remove(m_partPath);
        Q_EMIT finished(false, QStringLiteral("size %1 bytes, expected %2").arg(m_received).arg(m_entry.size),
                        Failure::Size);
        return;
    }
    const QByteArray sha = m_hash.result().toHex();
    if (sha != m_entry.sha256) {
        QFile::remove(m_partPath);
        Q_EMIT finished(false,
                        QStringLiteral("SHA-256 %1, expected %2")
                            .arg(QString::fromLatin1(sha), QString::fromLatin1(m_entry.sha256)),
                        Failure::Hash);
        return;
    }
    // QFile::rename does not replace an existing file, so an earlier download of the same name has
    // to go first.
    QFile::remove(m_finalPath);
    if (!QFile::rename(m_partPath, m_finalPath)) {
        QFile::remove(m_partPath);
        Q_EMIT finished(false, QStringLiteral("cannot rename %1").arg(m_partPath), Failure::Disk);
        return;
    }
    QString error;
    // The failure kind is read from the start of the text, so verifyFile's size message must keep
    // beginning with "size". Its other messages are reported as Hash.
    if (verifyFile(m_finalPath, m_entry, &error))
        Q_EMIT finished(true, m_finalPath, Failure::None);
    else
        Q_EMIT finished(false, error, error.startsWith(QLatin1String("size")) ? Failure::Size : Failure::Hash);
}

bool verifyFile(const QString &path, const PlatformEntry &entry, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    if (file.size() != entry.size) {
        const qint64 size = file.size();
        file.close();
        file.remove();
        if (error)
            *error = QStringLiteral("size %1 bytes, expected %2").arg(size).arg(entry.size);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    file.close();
    const QByteArray sha = hash.result().toHex();
    if (sha != entry.sha256.toLower()) {
        file.remove();
        if (error)
            *error = QStringLiteral("SHA-256 %1, expected %2")
                         .arg(QString::fromLatin1(sha), QString::fromLatin1(entry.sha256.toLower()));
        return false;
    }
    return true;
}

QString downloadFileName(const QUrl &url)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    // Decoding comes before the split, so an encoded slash separates segments too. "/dl/.My
    // App.deb" gives ".My App.deb", then ".My_App.deb", and finally "My_App.deb".
    QString name = url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("VASK-update.bin") : name;
}

QString downloadFolder()
{
    // The temporary folder is shared by every account: the user id keeps the name ours. Qt gives
    // no temporary folder when TMPDIR names a missing one; the name alone would land the download
    // in whatever folder the program was started from.
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QFileInfo(base).isDir())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStringLiteral("/tmp");
    return QDir(base).filePath(QStringLiteral("VASK-update-%1").arg(::geteuid()));
}

bool makePrivateFolder(const QString &folder, QString *error)
{
    QDir().mkpath(folder);
    struct stat info {};
    const QByteArray native = QFile::encodeName(folder);
    // lstat does not follow links, so a symbolic link to a folder is refused. It also covers a
    // failed mkpath, whose result is not looked at.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        if (error)
            *error = QStringLiteral("%1 belongs to another user").arg(folder);
        return false;
    }
    // The mask includes the setuid, setgid and sticky bits, so a mode of 01700 is also brought
    // back to 0700.
    if ((info.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        if (error)
            *error = QStringLiteral("cannot make %1 private").arg(folder);
        return false;
    }
    return true;
}

void removeOldDownloads(const QString &folder, qint64 maxAgeSeconds)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // With 3600 seconds at 12:00 the limit is 11:00, and entries last modified at or before then
    // are removed.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-maxAgeSeconds);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified().toUTC() > limit)
            continue;
        // A link to a folder is removed as a link; following it would empty a folder elsewhere.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        dir.rmdir(dir.absolutePath());
}

} // namespace kelm::update
