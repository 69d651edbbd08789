// Program and input snapshots as PNG files, written on the global thread pool, and thumbnails.
#include "render/renderengine.h"

#include "core/corelog.h"
#include "core/engine.h"
#include "core/snapshotpaths.h"
#include "render/compositor.h"
#include "render/mediacache.h"
#include "render/video/cpupictures.h"
#include "render/renderlog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <memory>

namespace kelm {

namespace {

QString snapshotStamp()
{
    // The milliseconds keep apart snapshots taken within one second, and the time has no colons
    // because Windows does not allow them in file names.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"));
}

// Appends ".png" to a path without suffix and creates its folder.
QString snapshotPreparePath(QString path)
{
    // QImage::save takes the format from the suffix, so a path without one needs it; shot.jpg
    // stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// Encoding and writing run on a pool thread, which only carries the guarded pointer along; it is
// tested and used in the queued call alone.
void snapshotWriteInBackground(RenderEngine *engine, const QImage &picture, const QString &path, bool ofInput)
{
    QPointer<RenderEngine> told(engine);
    QThreadPool::globalInstance()->start(platform::guarded(
        lcRender(), "snapshot writer", [told, picture, path, ofInput] {
            if (picture.save(path))
                return;
            if (ofInput)
                qCWarning(lcProgram, "input snapshot could not be written: %s", QFile::encodeName(path).constData());
            else
                qCWarning(lcProgram, "snapshot could not be written: %s", QFile::encodeName(path).constData());
            // Told on the GUI thread, where the render engine lives, if it is still there then.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [told, path] {
                    if (told)
                        Q_EMIT told->snapshotFailed(path);
                },
                Qt::QueuedConnection);
        }));
}

} // namespace

// Takes no picture itself: it adds a temporary sink, and the next program frame delivered is the
// one written.
void RenderEngine::saveSnapshot(const QString &requested)
{
    QString path = requested;
    if (path.isEmpty())
        path = snapshotFolder() + QStringLiteral("/Snapshot ") + snapshotStamp() + QStringLiteral(".png");
    path = snapshotPreparePath(path);

    // One frame only: a second frame may arrive before the queued removal runs.
    auto id = std::make_shared<int>(0);
    // Both values are shared because deliverFrame() runs a copy of the sink, so a plain captured
    // flag would be set in that copy only. The id is also known only after addSink() has taken the
    // lambda.
    auto taken = std::make_shared<bool>(false);
    *id = addSink([this, id, taken, path](const CpuFrame &frame) {
        if (*taken)
            return;
        *taken = true;
        writeSnapshot(*id, path, frame);
    });
    // Together with the new sink this keeps the next tick from passing as idle, so a still picture
    // is drawn again for the snapshot.
    m_haveRendered = false;
}

void RenderEngine::writeSnapshot(int id, const QString &path, const CpuFrame &frame)
{
    snapshotWriteInBackground(this, frame.image.convertToFormat(QImage::Format_RGB32), path, false);
    // Queued because this runs inside the compositor's frame callback, which removing the last
    // sink would replace.
    QMetaObject::invokeMethod(this, [this, id] { dropSnapshotSink(id); }, Qt::QueuedConnection);
}

void RenderEngine::dropSnapshotSink(int id)
{
    m_sinks.remove(id);
    updateSinkCallback();
}

void RenderEngine::saveInputSnapshot(const QUuid &key, const QString &requested)
{
    const InputItem *input = m_engine.findInput(key);
    QString path = requested;
    if (path.isEmpty()) {
        QString name = input ? input->title : QStringLiteral("Input");
        // These characters are not allowed in Windows file names, and a slash would also name a
        // folder: "Cam 1/2" becomes "Cam 1_2".
        for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
            name.replace(c, QLatin1Char('_'));
        path = snapshotFolder() + QLatin1Char('/') + name + QLatin1Char(' ') + snapshotStamp() + QStringLiteral(".png");
    }
    path = snapshotPreparePath(path);

    // The input is drawn on the CPU from the preview scene and the media cache, so this needs no
    // compositor frame and no sink.
    const Scene preview = m_engine.previewScene();
    video::CpuPictures pictures(m_mediaCache);
    pictures.setTargetSize(m_mediaCache.outputSize());
    const QImage picture =
        pictures.inputPicture(key, preview.inputs, preview.mirroredInputs, m_mediaCache.outputSize());
    if (!picture.isNull())
        snapshotWriteInBackground(this, picture, path, true);
}

QImage RenderEngine::thumbnail(const QUuid &key, QSize size)
{
    const QImage picture = m_compositor->inputPicture(key);
    // Without a compositor picture the media cache stands in, except with a continuous compositor,
    // where the caller gets a null image.
    if (picture.isNull())
        return m_compositor->continuous() ? QImage() : m_mediaCache.scaledImage(key, size);
    if (picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace kelm
