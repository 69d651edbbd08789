/*
 * Opens the settings dialog on the stored record, steps through its pages by id and saves a
 * picture of each.
 */
#include "ui/settings/settingsgrab.h"

#include "ui/settings/settingsdialog.h"
#include "ui/settings/settingsstorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

namespace kelm::ui {

QStringList grabSettingsPages(const QString &folder, Engine &engine, QWidget *parent)
{
    QDir().mkpath(folder);
    SettingsDialog dialog(loadStoredSettings(), engine, parent);
    dialog.show();
    QStringList written;
    const QStringList ids = dialog.pageIds();
    for (int k = 1; k <= ids.size(); ++k) {
        dialog.showPage(ids.at(k - 1));
        // Lets the new page be laid out and painted before it is grabbed.
        QCoreApplication::processEvents();
        const QString path = QDir(folder).filePath(QStringLiteral("settings_%1.png").arg(k, 2, 10, QLatin1Char('0')));
        // A failed save uses up its number.
        if (dialog.grab().save(path))
            written << path;
    }
    dialog.close();
    return written;
}

} // namespace kelm::ui
