// A named block of shared memory that other programs of the same user open and read. Create and
// release: the owner's thread; the mapping itself may be read and written from any thread.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace kelm::platform {

class SharedBlock
{
public:
    virtual ~SharedBlock() = default; // detaches; a block this process created is also unlinked
    virtual void *data() = 0;         // writable mapping, or null
    virtual const void *constData() const = 0;
    virtual qint64 size() const = 0;  // bytes
};

// Creates the block "name" of `size` bytes (readable and writable by this user only), or attaches
// to an existing one of at least that size that belongs to this user. Null with the system's
// error text otherwise.
std::unique_ptr<SharedBlock> openSharedBlock(const QString &name, qint64 size, QString *error);

} // namespace kelm::platform
