/*
 * Turns one request into one outcome and shares no state between calls. A request with a path has
 * its file opened, checked and read into memory; one without uses its payload. The bytes are then
 * hashed, and only a changed digest, or an error left over from last time, leads on to the table
 * parser. A failure is reported in the outcome, whose digest stays empty when the file could not
 * be read whole.
 */
#include "data/datasourceread.h"

#include "core/resolvedpath.h"
#include "data/datatables.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::data {
namespace {

// Opened with O_NONBLOCK, so that a FIFO or device put in the file's place cannot hold the
// thread; only a regular file is then read.
bool readRegularFile(const ReadRequest &request, QByteArray *bytes, ReadOutcome *outcome)
{
    const QByteArray native = QFile::encodeName(request.path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        outcome->opened = false;
        return false;
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Type and size come from the open descriptor, not from the path, so they describe the very
    // file that is read below.
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        outcome->error = QStringLiteral("Not a regular file: %1").arg(request.settings.url);
        return false;
    }
    if (!request.confineTo.isEmpty()) {
        // The file actually opened, whatever links led to it.
        const QString opened = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (opened.isEmpty() || !resolvedPathIsInside(opened, request.confineTo)) {
            outcome->error = outsideFolderError();
            return false;
        }
    }
    const QString tooLarge = QStringLiteral("File is larger than %1 MB: %2")
                                 .arg(kMaxDataSourceBytes / (1024 * 1024))
                                 .arg(request.settings.url);
    if (info.st_size > kMaxDataSourceBytes) {
        outcome->error = tooLarge;
        return false;
    }
    // The spare byte lets a file of steady size reach its end without growing the buffer: 1000
    // bytes get room for 1001, the reads fill 1000 and the next one returns 0.
    bytes->resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    // A file that grows while it is read is read up to the bound and one byte more, to tell.
    while (true) {
        // A full buffer must grow before the next read: asking for zero bytes would return 0 and
        // pass for the end of the file.
        if (filled == bytes->size()) {
            if (bytes->size() > kMaxDataSourceBytes) {
                outcome->error = tooLarge;
                return false;
            }
            bytes->resize(std::min<qsizetype>(bytes->size() * 2, kMaxDataSourceBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes->data() + filled, size_t(bytes->size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            outcome->opened = false;
            return false;
        }
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > kMaxDataSourceBytes) {
        outcome->error = tooLarge;
        return false;
    }
    bytes->resize(filled);
    return true;
}

} // namespace

QString outsideFolderError()
{
    return QStringLiteral("Data source files from the API must be inside the data-source folder.");
}

ReadOutcome runRead(const ReadRequest &request)
{
    ReadOutcome outcome;
    outcome.stamp = request.stamp;
    QByteArray fileBytes;
    if (!request.path.isEmpty() && !readRegularFile(request, &fileBytes, &outcome))
        return outcome;
    const QByteArray &bytes = request.path.isEmpty() ? request.payload : fileBytes;
    outcome.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    // Unchanged data goes back with `parsed` false and an empty `error`; finishRead knows a failed
    // parse by its error text.
    if (outcome.hash == request.previousHash && !request.hadError)
        return outcome;
    outcome.parsed = readDataSourceTables(request.settings, bytes, &outcome.tables, &outcome.error, request.legacyCodec);
    if (!outcome.parsed)
        outcome.tables.clear();
    return outcome;
}

} // namespace kelm::data
