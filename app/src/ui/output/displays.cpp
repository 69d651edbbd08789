#include "ui/output/displays.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelm::ui {

int displayNumberOfScreen(const QScreen *screen)
{
    if (!screen)
        return 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const qsizetype index = screens.indexOf(const_cast<QScreen *>(screen));
    return index < 0 ? 0 : int(index) + 1;
}

QScreen *screenForDisplay(int display)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (display > 0 && display <= screens.size())
        return screens.at(display - 1);
    QScreen *primary = QGuiApplication::primaryScreen();
    for (QScreen *screen : screens) {
        if (screen != primary)
            return screen;
    }
    return primary;
}

} // namespace kelm::ui
