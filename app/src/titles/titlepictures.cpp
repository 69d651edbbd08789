/*
 * Brings web pictures from the store's list of wanted addresses into the store. Each tick takes
 * the pending addresses; scheme and host are checked first, then the addresses the host resolves
 * to, and only then does a transfer start, with the same checks for a redirect. Running transfers
 * are kept in m_transfers under their reply, and a transfer is over once its entry is removed, so
 * a later signal for it finds nothing. A complete body goes to the thread pool, decoded into
 * memory for platform hosts or written to a file for others, and the result comes back as the
 * fetched signal.
 */
#include "titles/titlepictures.h"

#include "core/corelog.h"
#include "platform/threadguard.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::titles {
namespace {

constexpr int kFetchIntervalMs = 500;
constexpr int kMaxRedirects = 5;

// Networks no picture of a title should come from unless the operator allows it.
constexpr const char *kReservedNetworks[] = {
    "0.0.0.0/8",     "10.0.0.0/8",     "100.64.0.0/10", "127.0.0.0/8",   "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24",   "192.0.2.0/24",  "192.168.0.0/16", "198.18.0.0/15",
    "198.51.100.0/24", "203.0.113.0/24", "224.0.0.0/3",
    "::/128",        "::1/128",        "fc00::/7",      "fe80::/10",     "fec0::/10",     "ff00::/8",
    "64:ff9b::/96",  "2001:db8::/32",
};

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The name a downloaded picture is written under: the SHA-1 of the address, and the suffix of
// its path when that is a plain short word (nothing of the address reaches the path otherwise).
QString pictureFileName(const QString &url)
{
    // Forty hex digits, the same for the same address, so a repeated download replaces its own
    // file.
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex();
    QString name = QString::fromLatin1(hash);
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    if (plainSuffix.match(suffix).hasMatch())
        name += QLatin1Char('.') + suffix;
    return name;
}

// Empties folder and makes it again, readable by its owner only.
bool prepareFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    // The last folder is made with mkdir instead of mkpath so that it has mode 0700 from the
    // start. One that is still there is accepted here and judged by the checks below.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test. The chmod matters for a folder that already existed with a wider mode.
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && ::chmod(path.constData(), 0700) == 0;
}

QString hostOf(const QString &url)
{
    return QUrl(url).host();
}

} // namespace

PictureFetchSettings PictureFetchSettings::read(QSettings &store)
{
    PictureFetchSettings settings;
    const QStringList networks = store.value(QStringLiteral("titles/allowedPictureNetworks")).toStringList();
    for (const QString &network : networks) {
        // An entry that cannot be parsed is logged and skipped; the other entries still count.
        const auto subnet = QHostAddress::parseSubnet(network.trimmed());
        if (!subnet.first.isNull())
            settings.allowedNetworks << subnet;
        else
            qCWarning(lcProgram, "Title pictures: \"%s\" is no network; ignored", qUtf8Printable(network));
    }
    // An absent key keeps the shipped names; a present one replaces them and does not add to them.
    const QVariant exact = store.value(QStringLiteral("titles/platformImageHosts"));
    const QVariant suffixes = store.value(QStringLiteral("titles/platformImageSuffixes"));
    if (exact.isValid())
        settings.hosts.exact = exact.toStringList();
    if (suffixes.isValid())
        settings.hosts.suffixes = suffixes.toStringList();
    return settings;
}

bool isPublicPictureAddress(const QHostAddress &given)
{
    if (given.isNull())
        return false;
    QHostAddress address = given;
    bool mapped = false;
    const quint32 v4 = given.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4); // ::ffff:10.0.0.1 is 10.0.0.1
    for (const char *network : kReservedNetworks) {
        const auto subnet = QHostAddress::parseSubnet(QLatin1String(network));
        if (address.isInSubnet(subnet))
            return false;
    }
    return !address.isLoopback() && !address.isLinkLocal() && !address.isMulticast() && !address.isBroadcast();
}

QString defaultPictureFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/title-images");
}

TitlePictureFetcher::TitlePictureFetcher(ImageStore &store, const QString &folder,
                                         const PictureFetchSettings &settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_folder(folder)
    , m_settings(settings)
{
    // The store must know the hosts before the first body arrives, since keep asks it which way a
    // picture goes.
    m_store.setPlatformImageHosts(settings.hosts);
    // A failure is only logged, because pictures of platform hosts need no folder.
    if (!prepareFolder(m_folder))
        qCWarning(lcProgram, "Title pictures: the folder %s cannot be made", qUtf8Printable(m_folder));
    // With this policy a redirect waits until redirectAllowed is emitted, which gives the
    // redirected handler time to check the target.
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    m_timer.setInterval(kFetchIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TitlePictureFetcher::fetchPending);
    m_timer.start();
}

TitlePictureFetcher::~TitlePictureFetcher()
{
    m_timer.stop();
    const auto replies = m_transfers.keys();
    // The table is emptied and the signals are cut before abort, because abort finishes a reply at
    // once and onFinished must not run during destruction.
    m_transfers.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
    // The tasks hold a plain pointer to the store, so the store must outlive this wait.
    m_work.waitForFinished();
}

void TitlePictureFetcher::fetchPending()
{
    const QStringList urls = m_store.takePendingUrls();
    for (const QString &url : urls)
        fetch(url);
}

void TitlePictureFetcher::fetch(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || !isWebScheme(parsed) || parsed.host().isEmpty()) {
        fail(url, "only http and https addresses are fetched");
        return;
    }
    // The answer may come before checkHost returns, for a literal address, or later from the name
    // lookup.
    checkHost(parsed, [this, url](bool allowed) {
        if (allowed)
            startTransfer(url);
        else
            fail(url, "the address is on this machine or a private network");
    });
}

bool TitlePictureFetcher::addressAllowed(const QHostAddress &address) const
{
    if (isPublicPictureAddress(address))
        return true;
    for (const auto &network : m_settings.allowedNetworks) {
        if (address.isInSubnet(network))
            return true;
    }
    return false;
}

void TitlePictureFetcher::checkHost(const QUrl &url, std::function<void(bool)> done)
{
    const QString host = url.host();
    QHostAddress literal;
    // A literal address needs no lookup. QUrl gives an IPv6 host without its brackets, so it
    // parses here as well.
    if (literal.setAddress(host)) {
        done(addressAllowed(literal));
        return;
    }
    // The answer lands in Qt's host cache, which the transfer's own connection then uses.
    QHostInfo::lookupHost(host, this, [this, done = std::move(done)](const QHostInfo &info) {
        const QList<QHostAddress> addresses = info.addresses();
        // All addresses of the host must pass, since the connection may use any of them; one
        // private address among public ones refuses the host. A failed or empty lookup refuses it
        // too.
        bool allowed = info.error() == QHostInfo::NoError && !addresses.isEmpty();
        for (const QHostAddress &address : addresses)
            allowed = allowed && addressAllowed(address);
        done(allowed);
    });
}

void TitlePictureFetcher::startTransfer(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    // Running into this limit ends the reply with OperationCanceledError, which onFinished reports
    // as no answer in time.
    request.setTransferTimeout(m_settings.transferTimeoutMs);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply *reply = m_network.get(request);
    // Entered before the signals are connected, as the handlers look the transfer up by its reply.
    m_transfers.insert(reply, {url, {}, nullptr});
    const qint64 cap = m_settings.maxBytes;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, cap] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // Stops an oversized picture before its body is loaded. The length may be absent, so the
        // bytes received are counted as well.
        if (known && length > cap)
            refuse(reply, "the picture is larger than 16 MB");
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, cap] {
        // The reference ends with refuse, whose abort lets onFinished erase the entry, so body
        // must not be used after that call.
        QByteArray &body = m_transfers[reply].body;
        body += reply->readAll();
        if (body.size() > cap)
            refuse(reply, "the picture is larger than 16 MB");
    });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        const QUrl from = reply->url();
        // Going from https to http is refused; from http to https is accepted.
        const bool lessSafe = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (!isWebScheme(target) || lessSafe || target.host().isEmpty()) {
            refuse(reply, "a redirect leads to a refused address");
            return;
        }
        // The reply may finish and be deleted while the lookup runs, for example on a timeout,
        // hence the guarded pointer.
        checkHost(target, [this, reply = QPointer<QNetworkReply>(reply)](bool allowed) {
            if (!reply)
                return;
            if (allowed)
                Q_EMIT reply->redirectAllowed();
            else
                refuse(reply, "a redirect leads to a refused address");
        });
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void TitlePictureFetcher::refuse(QNetworkReply *reply, const char *why)
{
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end())
        return;
    // The reason must be set before abort, because onFinished runs inside that call and reads it.
    it->refused = why;
    reply->abort(); // finishes the reply at once
}

void TitlePictureFetcher::onFinished(QNetworkReply *reply)
{
    // The reply is the sender of the signal being handled, so it may only be deleted later.
    reply->deleteLater();
    const auto it = m_transfers.find(reply);
    if (it == m_transfers.end())
        return;
    // Taken out of the table before anything is reported, so that a slot on fetched no longer
    // counts this transfer as active.
    Transfer transfer = std::move(*it);
    m_transfers.erase(it);
    // Tested before the network error, because our own abort also ends in OperationCanceledError
    // and would be taken for a timeout.
    if (transfer.refused) {
        fail(transfer.url, transfer.refused);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(transfer.url, reply->error() == QNetworkReply::OperationCanceledError ? "no answer in time"
                                                                                 : "the download failed");
        return;
    }
    // Bytes that were still unread have not been counted yet, so the limit is tested once more.
    transfer.body += reply->readAll();
    if (transfer.body.size() > m_settings.maxBytes) {
        fail(transfer.url, "the picture is larger than 16 MB");
        return;
    }
    keep(transfer.url, transfer.body);
}

void TitlePictureFetcher::keep(const QString &url, const QByteArray &body)
{
    ImageStore *store = &m_store;
    // Decided by the address that was asked for, not by the one a redirect led to.
    const bool platform = m_store.isPlatformImageHost(url);
    const QString path = m_folder + QLatin1Char('/') + pictureFileName(url);
    QFuture<bool> work = QtConcurrent::run(platform::guarded(
        lcProgram(), "title picture store", [store, url, body, platform, path] {
            if (platform) {
                QBuffer buffer;
                buffer.setData(body);
                buffer.open(QIODevice::ReadOnly);
                // A body that is no picture is kept as a null one: the address is not asked for again.
                store->storeRemoteImage(url, decodeTitlePicture(&buffer));
                return true;
            }
            // QSaveFile writes to a temporary file and renames it on commit, so a reader never
            // meets half a picture. The store hears of the path only after the commit.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
                return false;
            store->storeRemoteFile(url, path);
            return true;
        }));
    if (m_work.futures().size() >= 32) {
        // Keeps only the work still running, so the list does not grow with every picture.
        const QList<QFuture<bool>> all = m_work.futures();
        // Forgets the futures without waiting for them, so the GUI thread does not block here.
        m_work.clearFutures();
        for (const QFuture<bool> &future : all) {
            if (!future.isFinished())
                m_work.addFuture(future);
        }
    }
    m_work.addFuture(work);
    // Runs on the fetcher's thread, so fetched is not emitted from the pool. A platform body that
    // could not be decoded still counts as stored; false stands for a file that could not be
    // written.
    work.then(this, [this, url](bool stored) {
        if (!stored)
            qCWarning(lcProgram, "Title picture from %s cannot be written", qUtf8Printable(hostOf(url)));
        Q_EMIT fetched(url, stored);
    });
}

void TitlePictureFetcher::fail(const QString &url, const char *why)
{
    // The log names the host alone, not the whole address. The store is not told here; listeners
    // learn of the failure from the signal.
    qCWarning(lcProgram, "Title picture from %s not fetched: %s", qUtf8Printable(hostOf(url)), why);
    Q_EMIT fetched(url, false);
}

} // namespace kelm::titles
