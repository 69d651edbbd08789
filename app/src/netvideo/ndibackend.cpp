#include "netvideo/ndibackend.h"

#include "netvideo/netvideolog.h"

#include <QLibrary>

namespace kelm::ndi {
namespace {

class NullNdiBackend : public Backend
{
public:
    explicit NullNdiBackend(QString reason) : m_reason(std::move(reason)) {}
    bool available() const override { return false; }
    QString name() const override { return QStringLiteral("null"); }
    QString unavailableReason() const override { return m_reason; }

private:
    QString m_reason;
};

std::unique_ptr<Backend> &installedNdiBackend()
{
    static std::unique_ptr<Backend> installed =
        std::make_unique<NullNdiBackend>(QStringLiteral("the NDI back end is not installed yet"));
    return installed;
}

// The sonames the NDI runtime ships under, newest first.
constexpr const char *kNdiRuntimeNames[] = {"libndi.so.6", "libndi.so.5", "libndi.so"};

} // namespace

const Backend &installBackend()
{
    QString loadedFrom;
    QStringList errors;
    for (const char *name : kNdiRuntimeNames) {
        QLibrary library(QString::fromLatin1(name));
        if (library.load()) {
            loadedFrom = library.fileName();
            library.unload();
            break;
        }
        errors << library.errorString();
    }
    QString reason;
    if (loadedFrom.isEmpty()) {
        reason = QStringLiteral("the NDI runtime is not installed");
        qCInfo(lcNetVideo, "runtime library not found (%s); NDI sources and outputs are off, the rest works",
               qUtf8Printable(errors.value(0)));
    } else {
        // The runtime is present but this build carries no back end that drives it.
        reason = QStringLiteral("this build has no NDI back end");
        qCInfo(lcNetVideo, "runtime %s found, but this build has no NDI back end; NDI sources and outputs are off",
               qUtf8Printable(loadedFrom));
    }
    installedNdiBackend() = std::make_unique<NullNdiBackend>(reason);
    return *installedNdiBackend();
}

const Backend &backend()
{
    return *installedNdiBackend();
}

Discovery &Discovery::instance()
{
    static Discovery discovery;
    return discovery;
}

void Discovery::setOptions(bool enabled, const QString &extraIps, const QString &groups)
{
    m_enabled = enabled;
    m_extraIps = extraIps;
    m_groups = groups;
}

} // namespace kelm::ndi
