// The operator's instant-replay controller in the replay side panel: marking, channels and
// camera angles, play and speed, the scrub bar and the event lists. It changes nothing itself:
// every control sends a named replay function through the engine, and everything shown is read
// back from the replay state. GUI thread.
#pragma once

#include "core/replaystate.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <initializer_list>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayManager;
class ReplayScrubBar;

// The speed buttons and the speed entries of the event menu, in percent.
inline constexpr int replaySpeedPresets[] = {25, 33, 50, 75, 100};

// Cameras 1 and 2 always count; past them, up to the highest camera 3 to 8 that has a source.
int sessionCameraCount(const ReplaySessionConfig &session);

class ReplayPanel : public QWidget
{
    Q_OBJECT

public:
    ReplayPanel(Engine &engine, QWidget *parent = nullptr);
    ~ReplayPanel() override;

    // Stored once by the main window, never owned; may stay null.
    void setManager(ReplayManager *manager) { m_manager = manager; }
    ReplayManager *manager() const { return m_manager; }

    // Runs a replay function with the operator's origin; a refusal raises message.
    void sendReplayFunction(const QString &name, const QString &value = QString());
    int cameraCount() const;
    // The channel the panel shows: B while the channel mode is "B", else A.
    int shownChannel() const;

    void refreshControls();
    void rebuildCameraButtons();
    void refreshTick();
    void refreshEventTable();
    // The event ids of the table's selected rows, ascending.
    QList<int> selectedEventIds() const;
    // The event table's context menu for a viewport position, not yet shown.
    std::unique_ptr<QMenu> eventMenu(const QPoint &viewportPos);

    QTableWidget *eventTable() const { return m_eventTable; }
    ReplayScrubBar *scrubBar() const { return m_scrubBar; }
    QComboBox *filterBox() const { return m_filterBox; }
    QSlider *speedSlider() const { return m_speedSlider; }
    QLabel *positionLabel() const { return m_positionLabel; }
    QLabel *speedLabel() const { return m_speedLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QPushButton *listTab(int index) const { return m_listTabs.value(index); }
    const QList<QPushButton *> &cameraButtons() const { return m_cameraButtons; }
    // The play menu as the ▾ button opens it.
    QMenu *playMenu() const { return m_playMenu; }

Q_SIGNALS:
    void message(const QString &text);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    // A menu entry: its text (translated in this class) and the replay function it sends.
    struct FunctionEntry
    {
        const char *text;
        const char *function;
    };

    QPushButton *makeButton(const QString &text, const QString &toolTip, int width);
    QPushButton *makeFunctionButton(const QString &text, const QString &function, const QString &value,
                                    const QString &toolTip, int width);
    void setButtonActive(QPushButton *button, bool active, const QColor &colour);
    QWidget *buildContent();
    void buildRowMarks(QHBoxLayout *row);
    void buildRowPlay(QHBoxLayout *row);
    void buildRowPosition(QHBoxLayout *row);
    void buildListTabs(QHBoxLayout *row);
    void buildEventTable();
    void buildPlayMenu();
    void onReplayChanged();
    void requestTableRefresh();
    void refreshFilterItems();
    void refreshScrubMarks(const ReplayState &replay);
    void mirrorSelection();
    void applyCameraTicks(int row, int column);
    void showEventMenu(const QPoint &viewportPos);
    void addEventEditEntries(QMenu &menu, int eventId, int column);
    void addListEntries(QMenu &menu);
    void storeClipboard(bool moves);
    void paste();
    void openConfigureDialog();
    void openExportDialog();
    void addFunctionActions(QMenu &menu, std::initializer_list<FunctionEntry> entries);
    QString cameraHeader(int camera) const;
    const ReplayEvent *eventById(int id) const;

    Engine &m_engine;
    ReplayManager *m_manager = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QComboBox *m_filterBox = nullptr;
    QPushButton *m_liveButton = nullptr;
    QList<QPushButton *> m_listTabs; // the 20 list tabs, dropping dragged rows
    QTableWidget *m_eventTable = nullptr;
    QList<QPushButton *> m_channelButtons;
    QHBoxLayout *m_cameraRow = nullptr;
    QList<QPushButton *> m_cameraButtons;
    QPushButton *m_quadButton = nullptr;
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_playPauseButton = nullptr;
    QPushButton *m_loopButton = nullptr;
    QPushButton *m_musicButton = nullptr;
    QPushButton *m_configureButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_zoomButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    QList<QPushButton *> m_speedButtons;
    QSlider *m_speedSlider = nullptr;
    QLabel *m_positionLabel = nullptr;
    QLabel *m_speedLabel = nullptr;
    ReplayScrubBar *m_scrubBar = nullptr;
    QMenu *m_playMenu = nullptr;
    QTimer m_refreshTimer;
    QList<int> m_clipboardIds;
    bool m_pasteMoves = false;
    QStringList m_shownTable; // what the table shows, compared before every rebuild
    int m_tableHandlers = 0;  // the table's own signal handlers now running
    int m_tableChannel = -1;  // the channel and list index the table was built for
    int m_tableList = -1;
    bool m_updating = false;
    int m_shownCameraCount = -1;
    bool m_shownQuad = false;
};

} // namespace kelm::replay
