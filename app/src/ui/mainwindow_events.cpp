// The main window in the application's event traffic: shortcuts and Escape from every window,
// closing and minimising, the unsaved-changes question, and applying the settings to the UI.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "preset/presetmodule.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputbar/savechanges.h"
#include "ui/main/footerbar.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/operatorlock.h"
#include "ui/output/fullscreenoutput.h"
#include "ui/settings/networkwindow.h"
#include "ui/settings/processpriority.h"
#include "ui/showonce.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/theme.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

namespace kelm::ui {

namespace {

// Keys typed into these belong to the text, not to the production's shortcuts.
bool takesTypedKeys(const QWidget *focus)
{
    // With no focused widget nobody is typing, so shortcuts may run.
    if (!focus)
        return false;
    // The casts also match subclasses, so number and date fields count through QAbstractSpinBox.
    if (qobject_cast<const QLineEdit *>(focus) || qobject_cast<const QTextEdit *>(focus)
        || qobject_cast<const QPlainTextEdit *>(focus) || qobject_cast<const QAbstractSpinBox *>(focus))
        return true;
    // The key-sequence editor records keys through an inner line edit; check its owners too.
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QKeySequenceEdit *>(widget))
            return true;
    }
    return false;
}

// Pressing Ctrl+K first sends a key press for Ctrl alone. Such a press is no complete shortcut and
// must not be looked up.
bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt
           || key == Qt::Key_unknown;
}

// Only the Window role changes, in all colour groups; the widget's other palette entries are kept.
void setWindowBrush(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    widget->setPalette(palette);
}

// One value for the whole process, starting as "Normal", so a first applySettings with that
// priority makes no system call. The reference lets applySettings store a new name after a
// successful change.
QString &lastAppliedPriority()
{
    static QString priority = QStringLiteral("Normal");
    return priority;
}

} // namespace

// Qt sends ShortcutOverride before the KeyPress of the same key. Accepting the first makes Qt
// deliver the key as a normal press instead of giving it to a menu or action shortcut, and the
// press then runs the command. The first stage must therefore only look, or one key would act
// twice.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here: decide on the type before anything else.
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape ends fullscreen whichever window has the focus, but an open modal dialog keeps
        // the key for itself.
        if (key->key() == Qt::Key_Escape && m_fullscreenOutput && m_fullscreenOutput->isActive()
            && !QApplication::activeModalWidget()) {
            m_engine.executeFunction(QStringLiteral("FullscreenOff"), {}, {}, {}, {}, {}, OriginUser);
            return true;
        }
        if (matchShortcut(key, true))
            return true;
        break;
    }
    case QEvent::ShortcutOverride:
        if (matchShortcut(static_cast<QKeyEvent *>(event), false)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Resize:
        // Resizes of all widgets arrive here, and only the central widget's matters. Its new size
        // is already set at this point, and the event still goes on to the widget.
        if (watched == m_centralWidget)
            relayout();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// With run set, the matching shortcuts are executed and the result tells whether at least one ran.
// Without it the list is only searched. Both modes share the same checks, so they agree on which
// keys are considered.
bool MainWindow::matchShortcut(QKeyEvent *event, bool run)
{
    // Holding a key down fires once, as repeats are dropped. Keys pressed while another window is
    // active are left to that window.
    if (event->isAutoRepeat() || QApplication::activeWindow() != this || m_engine.shortcuts.isEmpty())
        return false;
    if (takesTypedKeys(QApplication::focusWidget()))
        return false;
    if (isModifierOnly(event->key()))
        return false;
    // PortableText gives the same spelling on each platform and in each language, for example
    // "Ctrl+Shift+F5". The comparison below is exact, so stored keys must have this form.
    const QString keyText = QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
    if (run)
        return m_engine.runShortcutsForKey(keyText, OriginUser) > 0;
    for (const Shortcut &shortcut : std::as_const(m_engine.shortcuts)) {
        if (shortcut.key == keyText)
            return true;
    }
    return false;
}

// The order matters: the lock refuses before any question is asked, and a refused question leaves
// the autosave and the stored geometry untouched. Ignoring the event keeps the window open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (operatorLocked) {
        showStatusMessage(tr("잠금 상태에서는 닫을 수 없습니다"), 4000);
        event->ignore();
        return;
    }
    if (!m_interactive) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (!maybeSaveChanges()) {
        event->ignore();
        return;
    }
    // A documentation run fills the production with examples: it must not become the
    // operator's last production.
    if (!m_grabMode) {
        m_lastAutosaveDigest.clear();
        autosaveLastPreset();
    }
    // A maximised window leaves the previously stored geometry as it was. applyStartupSettings
    // reads the same key.
    if (m_settings.optionsRememberWindowPosition && !isMaximized())
        QSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    QMainWindow::closeEvent(event);
}

// True means that closing may go on. Choosing to save passes on savePreset's result, so a save
// that reports false also keeps the window open, as does any answer other than save or discard.
bool MainWindow::maybeSaveChanges()
{
    const auto *presets = m_engine.module<preset::PresetModule>();
    if (!presets || !presets->hasUnsavedChanges())
        return true;
    switch (askSaveChanges(this, m_engine.presetPath)) {
    case SaveChangesSave:
        return savePreset();
    case SaveChangesDiscard:
        return true;
    default:
        return false;
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Either output may be null. Each change of window state is passed on, so restoring the
        // window reports false again.
        for (FullscreenOutput *output : {m_fullscreenOutput, m_secondFullscreenOutput}) {
            if (output)
                output->setMainWindowMinimised(isMinimized());
        }
    }
    QMainWindow::changeEvent(event);
}

// Can be called again at any time while the window exists; the theme and the priority are applied
// only when they differ from the current ones.
void MainWindow::applySettings()
{
    const QString theme = canonicalThemeName(m_settings.displayTheme);
    if (theme != currentThemeName()) {
        setTheme(theme);
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            applyApplicationStyle(*app);
        // Read after setTheme, so that both brushes get the new theme's colour.
        const QColor background = themeColours()[theme::WindowBackground];
        setWindowBrush(m_inputBar->tileContainer(), background);
        setWindowBrush(m_inputBar->viewport(), background);
    }
    m_inputBar->setTileWidth(tileWidthFromSize(m_settings.displayInputSize));
    relayout();
    m_statusBar->setGpuCpuAlerts(m_settings.performanceGpuCpuAlerts);
    m_statusBar->setShowNetwork(m_settings.performanceStatusNetwork);
    // The hook is optional and is skipped when none is set.
    if (m_networkVideoOptions)
        m_networkVideoOptions(m_settings.ndiGroups, m_settings.ndiExtraIps);
    // A refused change keeps the last applied name, so the next call tries again.
    if (m_settings.performancePriority != lastAppliedPriority()
        && applyProcessPriority(m_settings.performancePriority))
        lastAppliedPriority() = m_settings.performancePriority;
    setTallyColours(m_settings.displayPreviewColour, m_settings.displayOutputColour);
    m_transitionColumn->setOptions(m_settings.optionsShowQuickPlay, m_settings.optionsShowTransitions24,
                                   m_settings.optionsShowFtb, m_settings.optionsShowOverlayButtons,
                                   m_settings.optionsShowTBar);
    m_transitionColumn->setShowMasterMeter(m_settings.audioShowMasterMeter);
    // Widgets that were not told of a change, such as new tally colours, are asked to repaint too.
    // The search covers all levels below the central widget, and update only queues a paint, so
    // repeated requests for one widget are merged.
    update();
    m_centralWidget->update();
    for (QWidget *child : m_centralWidget->findChildren<QWidget *>())
        child->update();
}

void MainWindow::applyStartupSettings()
{
    applySettings();
    if (m_settings.optionsRememberWindowPosition && !m_settings.optionsStartMaximised) {
        // On a first start the key is missing and the array is empty, so the window keeps its size
        // and place.
        const QByteArray geometry = QSettings().value(QStringLiteral("window/geometry")).toByteArray();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    if (!m_settings.optionsStartAdvanced) {
        setBasicModeWidgets(true);
        relayout();
    }
}

// Sets the mode in the window and its four parts but does not lay them out; callers follow it with
// relayout.
void MainWindow::setBasicModeWidgets(bool basic)
{
    m_basicMode = basic;
    m_topBar->setBasicMode(basic);
    m_transitionColumn->setBasicMode(basic);
    m_inputBar->setBasicMode(basic);
    m_footerBar->setBasicMode(basic);
}

void MainWindow::grabNetworkScreens(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    m_statusBar->grab().save(dir.filePath(QStringLiteral("statusbar.png")));
    // The strip is at most 1100 wide and ends at the right edge. A bar 1920 wide is cut from x =
    // 820; one 900 wide is taken whole from x = 0.
    const int rightWidth = std::min(m_statusBar->width(), 1100);
    m_statusBar->grab(QRect(m_statusBar->width() - rightWidth, 0, rightWidth, m_statusBar->height()))
        .save(dir.filePath(QStringLiteral("statusbar_right.png")));
    grab().save(dir.filePath(QStringLiteral("main.png")));
    showNetworkWindow();
    // The method returns at once and the remaining pictures follow 12 seconds later. The folder is
    // captured by value for that reason, and the timer's call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(12000, this, [this, folder] {
        const QDir target(folder);
        // The network window may have been closed during the wait; the second status bar picture
        // is taken either way.
        if (QWidget *network = openWindow<netui::NetworkWindow>())
            network->grab().save(target.filePath(QStringLiteral("network.png")));
        m_statusBar->grab().save(target.filePath(QStringLiteral("statusbar_2.png")));
    });
}

} // namespace kelm::ui
