// The window's production commands: new, open, save, the recent list and the last-production
// autosave. The engine reads and writes the files; the window asks, reports and remembers.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetfiles.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "preset/presetxml.h"
#include "ui/callenginefunction.h"
#include "ui/main/presetcommands.h"
#include "ui/operatorlock.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace kelm::ui {

namespace {

// Carries out the operator's commands on productions: it checks whether an action is allowed, asks
// about unsaved changes and a path, then calls an engine function by name and reports the outcome.
// Refusals come before the question about unsaved changes, so nobody is asked to save for a
// command that will not run. Saving without a known path turns into saving under a new name. The
// autosave goes another way: it writes the file directly and only when the content has changed.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void MainWindow::newPreset()
{
    if (m_engine.state().recording) {
        showStatusMessage(tr("녹화 중에는 새 프리셋을 만들 수 없습니다"), 4000);
        return;
    }
    // False means the operator cancelled or the changes were not dealt with, so the current
    // production must stay.
    if (!maybeSaveChanges())
        return;
    callEngineFunction(m_engine, QStringLiteral("NewPreset"));
}

void MainWindow::openPreset()
{
    if (operatorLocked) {
        showStatusMessage(tr("잠금 상태에서는 프리셋을 열 수 없습니다"), 4000);
        return;
    }
    if (!maybeSaveChanges())
        return;
    // Starts in the current production's folder, or in the documents folder when it has no file
    // yet.
    const QString folder =
        m_engine.presetPath.isEmpty() ? documentsFolder() : QFileInfo(m_engine.presetPath).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("프리셋 열기"), folder,
                                                      tr("VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)"));
    if (!path.isEmpty())
        openPresetFile(path);
}

// Does not ask about unsaved changes itself: callers have to get a yes from maybeSaveChanges()
// first, as the dialog, the recent list and the shell request do. Its result says whether the
// production was opened.
bool MainWindow::openPresetFile(const QString &path)
{
    // The operator's own call: only it may ask about missing files; other callers get them offline.
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("OpenPreset"), {}, path);
    if (!result.ok)
        return false;
    showStatusMessage(presetOpenedMessage(result, path), 6000);
    return true;
}

void MainWindow::openLastPreset()
{
    if (operatorLocked) {
        showStatusMessage(tr("잠금 상태에서는 마지막 프리셋을 열 수 없습니다"), 4000);
        return;
    }
    // Also rejects a directory of that name, and comes before the save question.
    if (!QFileInfo(preset::lastPresetPath()).isFile()) {
        showStatusMessage(tr("자동 저장된 마지막 프리셋이 아직 없습니다"), 4000);
        return;
    }
    if (!maybeSaveChanges())
        return;
    if (callEngineFunction(m_engine, QStringLiteral("LastPreset")).ok)
        showStatusMessage(tr("마지막으로 자동 저장된 프리셋을 열었습니다"), 4000);
}

bool MainWindow::savePreset()
{
    // The result is then that of the other method, so a cancelled file dialog counts as not saved.
    if (m_engine.presetPath.isEmpty())
        return savePresetAs();
    // A copy, so the message below names the file asked for even if the engine changes its path
    // during the call.
    const QString path = m_engine.presetPath;
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("SavePreset"), {}, path);
    if (result.ok)
        showStatusMessage(tr("프리셋을 저장했습니다: %1").arg(QFileInfo(path).fileName()), 4000);
    return result.ok;
}

bool MainWindow::savePresetAs()
{
    const QString start = m_engine.presetPath.isEmpty() ? documentsFolder() + QStringLiteral("/VASKStorage")
                                                        : m_engine.presetPath;
    // A new production starts in the storage folder itself, which may not exist yet.
    QDir().mkpath(m_engine.presetPath.isEmpty() || QFileInfo(start).isDir() ? start : QFileInfo(start).absolutePath());
    const QString path = QFileDialog::getSaveFileName(this, tr("다른 이름으로 저장"), start, tr("VASK 프리셋 (*.vask)"));
    // Cancelling returns false without a message, which lets a caller tell it from a completed
    // save.
    if (path.isEmpty())
        return false;
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("SavePreset"), {}, path);
    // Shows the name the engine holds after saving, not the one typed into the dialog.
    if (result.ok)
        showStatusMessage(tr("프리셋을 저장했습니다: %1").arg(QFileInfo(m_engine.presetPath).fileName()), 4000);
    return result.ok;
}

void MainWindow::addRecentPreset(const QString &path)
{
    QSettings store;
    // The stored list is read, changed and written back as a whole; withRecentPreset() decides the
    // order and the length.
    store.setValue(QStringLiteral("presets/recent"),
                   withRecentPreset(store.value(QStringLiteral("presets/recent")).toStringList(), path));
}

// Rebuilds the menu from the stored list. The lock and the existence of each file are read at this
// moment, so the entries are only as current as the last fill.
void MainWindow::fillRecentPresetsMenu(QMenu *menu)
{
    menu->clear();
    const QStringList recent = QSettings().value(QStringLiteral("presets/recent")).toStringList();
    if (recent.isEmpty()) {
        menu->addAction(tr("(최근 프리셋 없음)"))->setEnabled(false);
        return;
    }
    const bool locked = operatorLocked;
    for (const QString &path : recent) {
        QAction *entry = menu->addAction(QDir::toNativeSeparators(path));
        // A file that has gone stays in the list but cannot be chosen.
        entry->setEnabled(!locked && QFileInfo(path).isFile());
        // The path is captured by value because the list it comes from is gone by the time an
        // entry is clicked.
        connect(entry, &QAction::triggered, this, [this, path] {
            if (maybeSaveChanges())
                openPresetFile(path);
        });
    }
}

void MainWindow::autosaveLastPreset()
{
    auto *presets = m_engine.module<preset::PresetModule>();
    // A documentation run fills the production with examples; an automated run saves nothing.
    if (m_grabMode || !m_interactive || !presets)
        return;
    // One document per tick: the one hashed is the one written.
    const preset::PresetDocument document = preset::toPresetDocument(m_engine);
    const preset::InputElements elements = preset::inputElementsOf(m_engine);
    // The hash serves only to detect change: it covers the XML of the elements and the document,
    // so a tick with identical content writes nothing.
    const QByteArray digest = QCryptographicHash::hash(writePresetXml(elements, document), QCryptographicHash::Sha1);
    if (digest == m_lastAutosaveDigest)
        return;
    QString error;
    // The digest is remembered only after a successful write. After a failure the next call
    // therefore tries again, even if the production has not changed.
    if (preset::savePresetFile(elements, preset::lastPresetPath(), document, &error, presets->secretStore))
        m_lastAutosaveDigest = digest;
    else
        showStatusMessage(tr("마지막 프리셋 자동 저장 실패: %1").arg(error), 6000);
}

} // namespace kelm::ui
