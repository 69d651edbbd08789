// The picture store of titles and comment cards: a source text (a local file or a web address)
// becomes a decoded picture without ever waiting for the disk or the network. Until a picture
// is ready the caller gets a null picture and draws its placeholder; the generation counter
// rises when something arrives, so sources know a new render is due.
// Any thread: one mutex guards the caches and is never held while a file is read or decoded;
// decoding runs on the global thread pool.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;

namespace kelm::titles {

// Pictures are kept at most this many pixels per side.
inline constexpr int kMaxPictureSide = 2048;
// What one decode may allocate before the reader refuses (bytes).
inline constexpr int kPictureAllocationLimitMb = 256;

struct FileImageEntry
{
    QImage image; // premultiplied ARGB32, null when the file could not be decoded
    QDateTime modified; // the file's modification time when it was decoded
};

// The host names whose pictures are kept decoded in memory (channel pictures, thumbnails):
// exact names, and suffixes starting with a dot that match every sub-domain.
struct PlatformImageHosts
{
    QStringList exact;
    QStringList suffixes;
    static PlatformImageHosts shipped();
};

// Decodes a picture read from device: orientation applied, the format found from the contents,
// at most kMaxPictureSide per side (smooth), premultiplied ARGB32, the reader's allocation
// limited. Null with *error set when it cannot. Blocks: thread pool only.
QImage decodeTitlePicture(QIODevice *device, QString *error = nullptr);

class ImageStore
{
public:
    ImageStore();
    ~ImageStore();
    ImageStore(const ImageStore &) = delete;
    ImageStore &operator=(const ImageStore &) = delete;

    // Null while the picture is loading, when there is none, or after a failure (kept until
    // a local file's modification time changes; a failed web address is not asked for again).
    QImage load(const QString &source);
    qint64 generation() const;

    QStringList takePendingUrls();
    void storeRemoteImage(const QString &url, const QImage &picture);
    void storeRemoteFile(const QString &url, const QString &filePath);
    int forgetRemoteImages(const std::function<bool(const QString &)> &matches);

    void setPlatformImageHosts(const PlatformImageHosts &hosts);
    bool isPlatformImageHost(const QString &url) const;

    // Waits until no decode of this store runs (tests, shutdown).
    void waitForDecodes();

private:
    struct State;
    QImage loadFile(const QString &path);

    // Shared with the decodes on the thread pool, which may end after the store.
    std::shared_ptr<State> d;
};

// The process-wide store, made on first use and kept until the process ends.
ImageStore &imageStore();

QImage loadImage(const QString &source);
// As loadImage, written into *picture (comment avatars).
void loadImage(const QString &source, QImage *picture);
qint64 imageGeneration();
QStringList takePendingUrls();
void storeRemoteImage(const QString &url, const QImage &picture);
void storeRemoteFile(const QString &url, const QString &filePath);
bool isPlatformImageHost(const QString &url);
int forgetRemoteImages(const std::function<bool(const QString &)> &matches);

} // namespace kelm::titles
