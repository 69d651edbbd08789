/*
 * Keeps one process-wide configuration behind a mutex and passes it in and out by value, so no
 * caller holds a reference to the guarded record. It also builds the path of the defaults file.
 */
#include "news/newsgraphicsconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace kelm::news {
namespace {

QMutex sharedMutex;
NewsGraphicsConfig &shared()
{
    static NewsGraphicsConfig config;
    return config;
}

} // namespace

QString newsGraphicsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/news"))
        .filePath(QStringLiteral("newsgraphics.json"));
}

bool NewsGraphicsConfig::load(QString *error)
{
    if (!QFileInfo::exists(newsGraphicsPath())) {
        if (error)
            *error = QStringLiteral("file not found");
        return false;
    }
    return true;
}

void setSharedNewsGraphicsConfig(const NewsGraphicsConfig &config)
{
    QMutexLocker lock(&sharedMutex);
    shared() = config;
}

NewsGraphicsConfig sharedNewsGraphicsConfig()
{
    QMutexLocker lock(&sharedMutex);
    // The copy is made before lock releases the mutex.
    return shared();
}

} // namespace kelm::news
