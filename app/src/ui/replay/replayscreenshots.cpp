/*
 * Opens each replay window in turn, saves a picture of it and closes it before the next one is
 * built. A replay input has to exist first, so one is added when needed and the run ends early
 * without it. Each window then goes through takeImage, which shows it, lets Qt lay it out and
 * grabs it.
 */
#include "ui/replay/replayscreenshots.h"

#include "core/engine.h"
#include "replay/replaymanager.h"
#include "ui/replay/replayconfigdialog.h"
#include "ui/replay/replayexportdialog.h"
#include "ui/replay/replaypanel.h"
#include "ui/replay/replayplaybyiddialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <memory>

namespace kelm::replay {
namespace {

// A file that cannot be written is skipped.
void takeImage(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    // Lets the pending layout and resize events run, so the grab does not catch the window's
    // earlier size. A size of -1 by -1 then means the whole window.
    QCoreApplication::processEvents();
    window->grab(QRect(0, 0, -1, -1)).save(QDir(folder).filePath(name));
}

} // namespace

void grabReplayScreenshots(Engine &engine, QObject *replayManager, const QString &folder, QWidget *parent)
{
    if (!engine.state().replay.hasInput)
        engine.executeFunction(QStringLiteral("AddInput"), QString(),
                               QStringLiteral("Replay|%1|Camera1=Output1|Camera2=Output2")
                                   .arg(QDir(folder).filePath(QStringLiteral("replay_session"))),
                               QString(), QString(), QString(), OriginUser);
    // The result of the call above is not looked at; the state itself tells whether the input is
    // there.
    if (!engine.state().replay.hasInput)
        return;
    {
        const auto panel = std::make_unique<ReplayPanel>(engine, parent);
        // With a parent the panel would otherwise appear as a child inside it and not as a window
        // of its own.
        panel->setWindowFlag(Qt::Window);
        // The cast gives null for a null manager or an object of another type.
        panel->setManager(qobject_cast<ReplayManager *>(replayManager));
        panel->resize(1000, 340);
        takeImage(panel.get(), folder, QStringLiteral("replay_panel.png"));
        panel->resize(300, 340);
        takeImage(panel.get(), folder, QStringLiteral("replay_panel_narrow.png"));
        panel->close();
    }
    {
        const auto dialog = std::make_unique<ReplayConfigureDialog>(engine, replayManager, parent);
        const int tabs = int(dialog->tabTitles().size());
        // Tabs count from 0 and the file names from 1, so the first tab becomes
        // replay_configure_1.png.
        for (int i = 0; i < tabs; ++i) {
            dialog->setCurrentTab(i);
            takeImage(dialog.get(), folder, QStringLiteral("replay_configure_%1.png").arg(i + 1));
        }
        dialog->close();
    }
    {
        const auto dialog = std::make_unique<ReplayExportDialog>(engine, replayManager, parent);
        takeImage(dialog.get(), folder, QStringLiteral("replay_export.png"));
        dialog->close();
    }
    {
        const auto dialog = std::make_unique<ReplayPlayByIdDialog>(engine, parent);
        takeImage(dialog.get(), folder, QStringLiteral("replay_play_by_id.png"));
        dialog->close();
    }
}

} // namespace kelm::replay
