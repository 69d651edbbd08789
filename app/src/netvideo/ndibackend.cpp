/*
 * Holds the process-wide back end in one shared slot and hands out copies of the pointer. Until a
 * real back end is set, a null one that refuses every request fills the slot, so callers need not
 * test for null. installBackend chooses by build option and stores its choice through setBackend.
 */
#include "netvideo/ndibackend.h"

#include <QMutex>

namespace kelm::ndi {
namespace {

class NullBackend : public Backend
{
public:
    explicit NullBackend(bool builtWithNdi) : m_builtWithNdi(builtWithNdi) {}
    bool status(Status *status) override
    {
        if (status)
            *status = Status{m_builtWithNdi ? 2 : 1, QString()};
        return false;
    }
    QString version() override { return {}; }
    std::unique_ptr<Finder> createFinder(const FinderOptions &) override { return {}; }
    std::unique_ptr<Receiver> createReceiver(const ReceiverSettings &) override { return {}; }

private:
    const bool m_builtWithNdi;
};

QMutex &installedMutex()
{
    static QMutex mutex;
    return mutex;
}

// Returns a reference to the slot itself, so callers must hold installedMutex while they use it.
std::shared_ptr<Backend> &installed()
{
    static std::shared_ptr<Backend> backend;
    return backend;
}

} // namespace

bool isAvailable()
{
#ifdef VASK_NO_NDI
    return false;
#else
    return true;
#endif
}

std::shared_ptr<Backend> makeNullBackend(bool builtWithNdi)
{
    return std::make_shared<NullBackend>(builtWithNdi);
}

std::shared_ptr<Backend> currentBackend()
{
    QMutexLocker lock(&installedMutex());
    // Created under the lock, so that simultaneous first callers share one null back end.
    if (!installed())
        installed() = makeNullBackend();
    return installed();
}

void setBackend(std::shared_ptr<Backend> backend)
{
    QMutexLocker lock(&installedMutex());
    installed() = backend ? std::move(backend) : makeNullBackend();
}

std::shared_ptr<Backend> installBackend()
{
    std::shared_ptr<Backend> backend = isAvailable() ? runtime::sharedBackend() : makeNullBackend(false);
    setBackend(backend);
    return backend;
}

} // namespace kelm::ndi
