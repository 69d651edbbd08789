// Outputs of the manager whose channels this build does not run yet: their starts refuse with a
// plain reason and their stops do nothing.
#include "media/outputmanager.h"

namespace kelm::media {
namespace {

bool refuse(QString *error, const QString &what)
{
    if (error)
        *error = QStringLiteral("%1 is not available in this version.").arg(what);
    return false;
}

} // namespace

bool OutputManager::startMultiCorder(QString *error)
{
    return refuse(error, QStringLiteral("The multi-corder"));
}

void OutputManager::stopMultiCorder() {}

bool OutputManager::startSrtOutput(int n, QString *error)
{
    Q_UNUSED(n);
    return refuse(error, QStringLiteral("The SRT output"));
}

void OutputManager::stopSrtOutput(int n)
{
    Q_UNUSED(n);
}

bool OutputManager::startExternal(QString *error)
{
    return refuse(error, QStringLiteral("The external output"));
}

void OutputManager::stopExternal() {}

} // namespace kelm::media
