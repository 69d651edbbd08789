/*
 * Supplies pictures by file path or URL without making the caller wait for a decode. Files are
 * decoded on the thread pool; unknown URLs are collected until takePendingUrls hands them out, and
 * come back through storeRemoteImage or storeRemoteFile. Until a picture is there, load answers
 * with a null image or the file's previous picture. Every arrival raises the generation, which
 * tells callers to load again. The free functions at the end all work on one process-wide store.
 */
#include "titles/titleimage.h"
#include "core/corelog.h"
#include "platform/regularfile.h"
#include "platform/threadguard.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <QUrl>
#include <QWaitCondition>
#include <atomic>

namespace kelm::titles {
namespace {

// Both limits are checked before an insertion, and a cache found above its limit is emptied whole.
constexpr qsizetype kMaxFileImages = 64;
constexpr qsizetype kMaxRemoteImages = 400;

QImage premultiplied(const QImage &picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

PlatformImageHosts PlatformImageHosts::shipped()
{
    // Exact names first, then suffixes. The leading dot makes a suffix match subdomains only, so a
    // bare domain has to be listed as an exact name.
    return {{QStringLiteral("yt3.ggpht.com"), QStringLiteral("i.ytimg.com")},
            {QStringLiteral(".ggpht.com"), QStringLiteral(".ytimg.com"), QStringLiteral(".googleusercontent.com")}};
}

QImage decodeTitlePicture(QIODevice *device, QString *error)
{
    QImageReader reader(device);
    // The size read below is the one before rotation. As the limit is the same for both sides, a
    // quarter turn cannot push a fitted picture over it.
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > kMaxPictureSide || stored.height() > kMaxPictureSide)) {
        // Readers that can scale while decoding never hold the full picture.
        const QSize fitted = stored.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio);
        // Keeps both sides at least 1: a picture one pixel high and twice kMaxPictureSide wide
        // would otherwise be fitted to height 0.
        reader.setScaledSize(fitted.expandedTo(QSize(1, 1)));
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    // Catches pictures whose size the reader could not tell before decoding.
    if (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide)
        picture = picture.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return premultiplied(picture);
}

// Held by shared pointer, so a decode still running keeps it alive after the store is gone. The
// mutex guards all members except generation.
struct ImageStore::State
{
    QMutex mutex;
    QHash<QString, FileImageEntry> fileImages;
    QHash<QString, QString> urlFiles;
    QHash<QString, QImage> remoteImages;
    // URLs that load was asked for and takePendingUrls has not handed out yet.
    QSet<QString> pending;
    // URLs handed out and still without a picture; load does not queue these again.
    QSet<QString> requested;
    // Absolute paths being decoded on the thread pool, with the modification time they were
    // started for.
    QHash<QString, QDateTime> decoding;
    PlatformImageHosts hosts = PlatformImageHosts::shipped();
    QWaitCondition idle;
    std::atomic<qint64> generation{0};

    // After the mutex is released: readers compare without it.
    void bump() { generation.fetch_add(1, std::memory_order_acq_rel); }
};

ImageStore::ImageStore()
    : d(std::make_shared<State>())
{
}

ImageStore::~ImageStore() = default;

qint64 ImageStore::generation() const
{
    return d->generation.load(std::memory_order_acquire);
}

// Anything containing "://" counts as a URL, the rest as a path. For a URL a stored picture wins
// over a downloaded file, and only one with neither is queued.
QImage ImageStore::load(const QString &source)
{
    if (source.isEmpty())
        return {};
    if (!source.contains(QLatin1String("://")))
        return loadFile(source);
    QString file;
    {
        QMutexLocker locker(&d->mutex);
        // A stored null picture is an answer too and keeps the URL from being queued again.
        if (const auto it = d->remoteImages.constFind(source); it != d->remoteImages.cend())
            return *it;
        file = d->urlFiles.value(source);
        if (file.isEmpty()) {
            if (!d->requested.contains(source))
                d->pending.insert(source);
            return {};
        }
    }
    // Called after the lock is released, because loadFile takes the same non-recursive mutex.
    return loadFile(file);
}

QImage ImageStore::loadFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    QMutexLocker locker(&d->mutex);
    const auto known = d->fileImages.constFind(key);
    if (known != d->fileImages.cend() && known->modified == modified)
        return known->image;
    // The previous version stays in use while the changed file is decoded, so the picture does not
    // vanish in between.
    const QImage stale = known != d->fileImages.cend() ? known->image : QImage();
    // One decode per path at a time. If the file changes again meanwhile, the finished entry
    // carries the older time and the next load starts another decode.
    if (d->decoding.contains(key))
        return stale;
    d->decoding.insert(key, modified);
    QThreadPool::globalInstance()->start([state = d, key, modified] {
        QFile file;
        QString error;
        // A decode that throws counts as a failure, so that the store's waiters are still told.
        const QImage picture = platform::runGuarded(lcProgram(), "title image loader", [&] {
            return platform::openRegularFile(key, file, &error) ? decodeTitlePicture(&file, &error) : QImage();
        });
        {
            QMutexLocker locker(&state->mutex);
            // Pictures already handed out survive this, since QImage shares its data; the dropped
            // files are decoded again when next loaded.
            if (state->fileImages.size() > kMaxFileImages)
                state->fileImages.clear();
            // A failure is kept as a null picture: the file is read again only once it changes.
            state->fileImages.insert(key, {picture, modified});
            state->decoding.remove(key);
            if (state->decoding.isEmpty())
                state->idle.wakeAll();
        }
        state->bump();
    });
    return stale;
}

// Moves the URLs from pending to requested under one lock, so two callers never receive the same
// one. Their order is arbitrary.
QStringList ImageStore::takePendingUrls()
{
    QMutexLocker locker(&d->mutex);
    QStringList urls(d->pending.cbegin(), d->pending.cend());
    for (const QString &url : std::as_const(urls))
        d->requested.insert(url);
    d->pending.clear();
    return urls;
}

void ImageStore::storeRemoteImage(const QString &url, const QImage &picture)
{
    // Converted before locking, so other threads do not wait for it.
    const QImage ready = premultiplied(picture);
    {
        QMutexLocker locker(&d->mutex);
        if (d->remoteImages.size() > kMaxRemoteImages)
            d->remoteImages.clear();
        d->remoteImages.insert(url, ready);
        d->pending.remove(url);
        // Lets the URL be queued again should its picture later be dropped from the cache.
        d->requested.remove(url);
    }
    d->bump();
}

// Only records where the file is. The next load starts its decode, which raises the generation a
// second time when the picture is ready.
void ImageStore::storeRemoteFile(const QString &url, const QString &filePath)
{
    {
        QMutexLocker locker(&d->mutex);
        d->urlFiles.insert(url, filePath);
    }
    d->bump();
}

int ImageStore::forgetRemoteImages(const std::function<bool(const QString &)> &matches)
{
    // The predicate runs without the mutex: it may ask the store itself (the platform host test).
    QStringList remote;
    QStringList downloaded;
    {
        QMutexLocker locker(&d->mutex);
        remote = d->remoteImages.keys();
        downloaded = d->urlFiles.keys();
    }
    remote.removeIf([&](const QString &url) { return !matches(url); });
    downloaded.removeIf([&](const QString &url) { return !matches(url); });
    // Counts entries, not URLs: one with both a stored picture and a downloaded file counts twice.
    int removed = 0;
    QStringList files;
    {
        QMutexLocker locker(&d->mutex);
        for (const QString &url : std::as_const(remote))
            removed += int(d->remoteImages.remove(url));
        for (const QString &url : std::as_const(downloaded)) {
            const auto it = d->urlFiles.constFind(url);
            // The mutex was free while the predicate ran, so the entry may be gone by now.
            if (it == d->urlFiles.cend())
                continue;
            const QString absolute = QFileInfo(*it).absoluteFilePath();
            d->fileImages.remove(absolute);
            files << absolute;
            d->urlFiles.erase(it);
            ++removed;
        }
    }
    for (const QString &file : std::as_const(files))
        QFile::remove(file); // one that cannot go is forgotten all the same
    if (removed > 0)
        d->bump();
    return removed;
}

void ImageStore::setPlatformImageHosts(const PlatformImageHosts &hosts)
{
    PlatformImageHosts lowered;
    for (const QString &name : hosts.exact)
        lowered.exact << name.trimmed().toLower();
    for (const QString &suffix : hosts.suffixes) {
        const QString s = suffix.trimmed().toLower();
        // Without its dot a suffix would also match longer names that merely end the same way, so
        // such entries are left out, as is a lone dot.
        if (s.size() > 1 && s.startsWith(QLatin1Char('.')))
            lowered.suffixes << s;
    }
    QMutexLocker locker(&d->mutex);
    d->hosts = lowered;
}

bool ImageStore::isPlatformImageHost(const QString &url) const
{
    // Lower case on both sides makes the comparison ignore case. Text without a host, such as a
    // file path, gives false.
    const QString host = QUrl(url).host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty())
        return false;
    QMutexLocker locker(&d->mutex);
    if (d->hosts.exact.contains(host))
        return true;
    for (const QString &suffix : std::as_const(d->hosts.suffixes)) {
        if (host.endsWith(suffix))
            return true;
    }
    return false;
}

void ImageStore::waitForDecodes()
{
    QMutexLocker locker(&d->mutex);
    // Checked again after each wake-up, as new decodes may have started by then.
    while (!d->decoding.isEmpty())
        d->idle.wait(&d->mutex);
}

ImageStore &imageStore()
{
    static ImageStore store;
    return store;
}

QImage loadImage(const QString &source)
{
    return imageStore().load(source);
}

void loadImage(const QString &source, QImage *picture)
{
    // A null target starts no decode and queues no URL.
    if (picture)
        *picture = imageStore().load(source);
}

qint64 imageGeneration()
{
    return imageStore().generation();
}

QStringList takePendingUrls()
{
    return imageStore().takePendingUrls();
}

void storeRemoteImage(const QString &url, const QImage &picture)
{
    imageStore().storeRemoteImage(url, picture);
}

void storeRemoteFile(const QString &url, const QString &filePath)
{
    imageStore().storeRemoteFile(url, filePath);
}

bool isPlatformImageHost(const QString &url)
{
    return imageStore().isPlatformImageHost(url);
}

int forgetRemoteImages(const std::function<bool(const QString &)> &matches)
{
    return imageStore().forgetRemoteImages(matches);
}

} // namespace kelm::titles
