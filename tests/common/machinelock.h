// A lock held by one test class at a time across every test program on the machine, for what
// the programs' own home folders do not separate: the shared-memory output blocks are named per
// user ("VASK_External1" ...), so two test programs running side by side would write into the
// same block. Held from the class's construction (just before it runs) to its destruction; a
// lock left by a crashed run is taken over.
#pragma once

#include <QLockFile>
#include <QString>

namespace vasktest {

class MachineLock
{
public:
    explicit MachineLock(const QString &name) : m_file(QStringLiteral("/dev/shm/vask-tests-%1.lock").arg(name))
    {
        m_file.setStaleLockTime(0);
        m_file.lock();
    }

private:
    QLockFile m_file;
};

} // namespace vasktest
