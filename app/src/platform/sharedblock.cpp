/*
 * Creates or joins a POSIX shared memory object and wraps its mapping in a SharedBlock.
 * openSharedBlock() first tries to create the name exclusively; if it is taken, it opens the
 * existing object and has acceptExisting() check it before mapping. The created flag then decides
 * who removes the name, both on failure and in the destructor.
 */
#include "platform/sharedblock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::platform {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Owns the mapping but no descriptor. It is built only from a successful mmap(), so the destructor
// unmaps without a check, and m_size must be the length that was mapped.
class PosixSharedBlock final : public SharedBlock
{
public:
    PosixSharedBlock(QByteArray systemName, void *mapping, qint64 size, bool created)
        : m_name(std::move(systemName)), m_mapping(mapping), m_size(size), m_created(created)
    {
    }
    ~PosixSharedBlock() override
    {
        munmap(m_mapping, size_t(m_size));
        // Only the creator removes the name: readers that still have it mapped keep their view,
        // and a joined block stays findable for as long as its creator holds it.
        if (m_created)
            shm_unlink(m_name.constData());
    }
    void *data() override { return m_mapping; }
    const void *constData() const override { return m_mapping; }
    qint64 size() const override { return m_size; }

private:
    QByteArray m_name;
    void *m_mapping;
    qint64 m_size;
    bool m_created;
};

// An existing block is taken only when it is ours, not open to others and large enough.
bool acceptExisting(int fd, const QString &name, qint64 size, qint64 *actual, QString *error)
{
    struct stat info = {};
    if (fstat(fd, &info) != 0) {
        *error = systemError(errno);
        return false;
    }
    // 077 covers the group and other permission bits: mode 0600 leaves 0 and passes, 0640 leaves
    // 040 and is refused.
    if (info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        *error = QStringLiteral("The shared memory block %1 belongs to another user or is open to others.").arg(name);
        return false;
    }
    if (qint64(info.st_size) < size) {
        *error = QStringLiteral("The shared memory block %1 exists with %2 bytes, fewer than the %3 needed.")
                     .arg(name)
                     .arg(qint64(info.st_size))
                     .arg(size);
        return false;
    }
    *actual = qint64(info.st_size);
    return true;
}

} // namespace

std::unique_ptr<SharedBlock> openSharedBlock(const QString &name, qint64 size, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || size <= 0) {
        why = systemError(EINVAL);
        return nullptr;
    }
    // POSIX names for shared memory start with one slash and hold no other, which is why the
    // caller's name may not contain any.
    const QByteArray systemName = '/' + name.toUtf8();
    qint64 mappedSize = size;
    bool created = true;
    // O_EXCL makes the call fail with EEXIST when the name is taken, so success proves that this
    // process created the block.
    int fd = shm_open(systemName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = shm_open(systemName.constData(), O_RDWR | O_CLOEXEC, 0);
    }
    if (fd < 0) {
        why = systemError(errno);
        return nullptr;
    }
    bool ok = true;
    if (created) {
        // A new object has length zero and must be given its size before the mapping can be used;
        // the added bytes read as zero.
        if (ftruncate(fd, off_t(size)) != 0) {
            why = systemError(errno);
            ok = false;
        }
    } else {
        ok = acceptExisting(fd, name, size, &mappedSize, &why);
    }
    void *mapping = MAP_FAILED;
    if (ok) {
        // A joined block is mapped at its actual size: asking for 1024 bytes of an existing
        // 4096-byte block maps 4096, and size() reports that.
        mapping = mmap(nullptr, size_t(mappedSize), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapping == MAP_FAILED) {
            why = systemError(errno);
            ok = false;
        }
    }
    // The mapping stays valid without the descriptor. Error texts were taken before this point
    // because close() may change errno.
    close(fd);
    if (!ok) {
        // Only a name made by this call is removed; a refused existing block is left to its
        // creator.
        if (created)
            shm_unlink(systemName.constData());
        return nullptr;
    }
    return std::make_unique<PosixSharedBlock>(systemName, mapping, mappedSize, created);
}

} // namespace kelm::platform
