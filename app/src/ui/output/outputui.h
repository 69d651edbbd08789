// The user interface's controller of what leaves the system live: the streams, the multi-corder,
// the external output and the output routes. Drives the footer's external output, streaming and
// multi-corder buttons, asks before every stop, and acts only through named engine functions.
// Owns no widget; opens the streaming settings dialog once. GUI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::media {
class OutputManager;
}

namespace kelm::ui {

class FooterBar;
class StreamingSettingsDialog;

// Checkable route entries of an output: Output … Mix1, then one per input; each runs function.
void addRouteActions(QMenu *menu, Engine &engine, const QString &function, int routeIndex);

class OutputUi : public QObject
{
    Q_OBJECT

public:
    // parent is the main window: parent of the menus, questions and dialogs made here.
    OutputUi(Engine *engine, media::OutputManager *outputManager, FooterBar *footer, QWidget *parent);

    // The window gets its output manager after it is built; the dialogs made later get it too.
    void setOutputManager(media::OutputManager *outputManager);

    void showStreamingSettings(int slot);
    // Stops stream index 0-4 after the lock test and the question; a failed stream at once.
    void stopStream(int index);
    void showFullscreenMenu(QWidget *anchor, int display, const std::function<void()> &openDisplaySettings);
    void setHealthWindowOpener(std::function<void(int)> opener);
    void showMultiCorderDialog();

    void toggleStreaming();
    void toggleMultiCorder();
    void toggleExternal();
    void showStreamingMenu();
    void showExternalMenu();
    void refreshFooter();

    StreamingSettingsDialog *streamingSettingsDialog() const; // the live one, or null

Q_SIGNALS:
    void statusMessage(const QString &text);
    void openSettingsTab(const QString &page); // the id of a settings page

private:
    bool confirmStop(const QString &title, const QString &question);
    void run(const QString &function, const QString &input = QString(), const QString &value = QString());
    void startStopAllStreams();
    void startStopStream(int slot, bool wasActive);
    void popUpAbove(QMenu &menu, QWidget *button);

    Engine *m_engine;
    QPointer<media::OutputManager> m_outputManager;
    FooterBar *m_footer;
    QWidget *m_parentWidget;
    QPointer<StreamingSettingsDialog> m_streamingDialog;
    std::function<void(int)> m_healthWindowOpener;
};

} // namespace kelm::ui
