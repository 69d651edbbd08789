// Puts preset documents on disk and takes them back.
#include "preset/presetfiles.h"
#include "preset/presetsecrets.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::preset {
namespace {

bool failPresetOpen(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The whole file, when it is a regular file within kMaxPresetBytes. O_NONBLOCK keeps open(2)
// from waiting for a writer when the path names a FIFO; the type is checked on the open file.
bool readPresetBytes(const QString &path, QByteArray *bytes, QString *error)
{
    const QString cannotOpen = QStringLiteral("Preset file cannot be opened: %1").arg(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failPresetOpen(error, cannotOpen);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return failPresetOpen(error, cannotOpen + QStringLiteral(" (not a regular file)"));
    const QString tooLarge = QStringLiteral("Preset file is too large: %1 (a preset holds at most %2 MiB)")
                                 .arg(path)
                                 .arg(kMaxPresetBytes / (1024 * 1024));
    if (info.st_size > kMaxPresetBytes)
        return failPresetOpen(error, tooLarge);

    // The file may grow between fstat and read: one byte past the limit is enough to tell.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (data.size() > kMaxPresetBytes)
                return failPresetOpen(error, tooLarge);
            data.resize(std::min<qsizetype>(data.size() * 2, kMaxPresetBytes + 1));
        }
        const ssize_t got = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failPresetOpen(error, cannotOpen);
        }
        filled += got;
    }
    data.truncate(filled);
    *bytes = std::move(data);
    return true;
}

} // namespace

bool openPresetFile(const InputElements &elements, const QString &path, PresetDocument *document, QString *error,
                    SecretStore *secrets)
{
    QByteArray data;
    if (!readPresetBytes(path, &data, error))
        return false;
    preset::PresetDocument read;
    if (!readPresetXml(elements, data, &read, error))
        return false;
    if (secrets)
        preset::restorePresetSecrets(*secrets, read);
    elements.settleOpened(read);
    *document = std::move(read);
    return true;
}

bool savePresetFile(const InputElements &elements, const QString &path, const PresetDocument &given, QString *error,
                    SecretStore *secrets)
{
    // A production saved without an id gets one here, so its secrets are never unbound; a
    // caller that keeps the document gives it its id first (preset::ensureProductionId).
    preset::PresetDocument withId;
    if (given.productionId.isNull()) {
        withId = given;
        preset::ensureProductionId(withId);
    }
    const preset::PresetDocument &document = given.productionId.isNull() ? withId : given;
    QDir().mkpath(QFileInfo(path).absolutePath()); // a failure shows when the file is opened
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray bytes = writePresetXml(elements, document);
        // Qt's commit can miss a short write (disk full, size limit) and replace the old file
        // with a cut-off one; an explicit flush reports it first.
        written = file.write(bytes) == bytes.size() && file.flush() && file.commit();
    }
    if (!written) {
        if (error)
            *error = QStringLiteral("Preset file cannot be written: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    // Only a committed file may change the store: a failed save keeps the old secrets.
    QString secretError;
    if (secrets && !preset::keepPresetSecrets(*secrets, document, &secretError)) {
        if (error)
            *error = QStringLiteral("Preset file saved, but its secrets cannot be stored: %1 (%2)")
                         .arg(path, secretError);
        return false;
    }
    return true;
}

} // namespace kelm::preset
