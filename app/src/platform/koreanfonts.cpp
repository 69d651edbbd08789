/*
 * Registers the embedded font files with Qt's font database and remembers the outcome for later
 * callers.
 */
#include "platform/koreanfonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kelm::platform {

bool loadKoreanFonts()
{
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans KR")))
        return true;
    bool added = false;
    // A face that is missing or refused is passed over, so the family may end up with fewer
    // weights.
    for (const char *file : {"NotoSansKR-Regular.otf", "NotoSansKR-Medium.otf", "NotoSansKR-Bold.otf"}) {
        const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            added = true;
    }
    return added;
}

bool koreanFontReady()
{
    // This test must stay ahead of the static below; otherwise a call made too early would fix the
    // answer at false for good.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // Initialisation of a local static runs once even when threads arrive together; the others
    // wait for it.
    static const bool ready = loadKoreanFonts();
    return ready;
}

} // namespace kelm::platform
