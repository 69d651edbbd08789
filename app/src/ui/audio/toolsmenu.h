// The footer's tools menu. Every entry carries an object name ("tools" + what it opens), by
// which callers find it: its text is translated. GUI thread.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

namespace toolsmenu {
inline const QString dataSources = QStringLiteral("toolsDataSources");
inline const QString triggers = QStringLiteral("toolsTriggers");
inline const QString audioBuses = QStringLiteral("toolsAudioBuses");
inline const QString webPages = QStringLiteral("toolsWebPages");
inline const QString diagnostics = QStringLiteral("toolsDiagnostics");
} // namespace toolsmenu

// A new menu, owned by the caller. The entries whose windows are not part of this build, and
// the ones the caller wires itself (data sources, diagnostics), come disabled.
QMenu *buildToolsMenu(Engine &engine, QWidget *parent);
// The entry with the object name, or null.
QAction *toolsMenuEntry(const QMenu *menu, const QString &objectName);

} // namespace kelm::ui
