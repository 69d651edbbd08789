// Pictures of the settings dialog's pages for the manual. GUI thread.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// "settings_01.png" for the first page on, one file per page, with the stored settings; returns
// the files written.
QStringList grabSettingsPages(const QString &folder, Engine &engine, QWidget *parent);

} // namespace kelm::ui
