// The strip across the top of the main window: the product menu button with the file menu, the
// production's name and saved state (kept up to date on its own), the undo button, the Display
// button over the transition column and the Pause, mode, Settings and help buttons. The main
// window connects what the actions and buttons do. GUI thread.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

class QMenu;
class QAction;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class PanelButton;

// The product word with the logo mark and a drop-down arrow; opens the file menu.
class FileMenuButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit FileMenuButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    void setMenuOpen(bool open);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
    bool m_menuOpen = false;
};

class TopBar : public QWidget
{
    Q_OBJECT

public:
    explicit TopBar(QWidget *parent = nullptr);

    void setEngine(Engine &engine);
    // Reads the production's path and unsaved state from the engine; nothing without one.
    void refreshSavedState();
    void setSavedState(const QString &path, bool unsaved, const QDateTime &savedTime);
    void setBasicMode(bool basic);
    // The x centre of the Display button; negative: half the bar's width.
    void setDisplayCentre(int x);
    void setUndoVisible(bool visible);

    QString name() const { return m_name; }
    QString status() const { return m_status; }
    QColor statusColour() const { return m_statusColour; }
    QRect nameRect() const { return m_nameRect; }
    QRect statusRect() const { return m_statusRect; }

    FileMenuButton *fileMenuButton = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *recentMenu = nullptr;
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *recentAction = nullptr;
    QAction *openLastAutosaveAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *saveBundleAction = nullptr;
    PanelButton *undoButton = nullptr;
    PanelButton *displayButton = nullptr;
    PanelButton *pauseInputsButton = nullptr;
    PanelButton *modeButton = nullptr;
    PanelButton *settingsButton = nullptr;
    PanelButton *helpButton = nullptr;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFileMenu();
    void showFileMenu();
    void relayout();
    void tick();

    int m_displayCentre = -1;
    bool m_basic = false;
    QString m_name;
    QString m_status;
    QColor m_statusColour;
    QString m_toolTip;
    QRect m_nameRect;
    QRect m_statusRect;
    Engine *m_engine = nullptr;
    bool m_dirty = true;
    QDateTime m_savedTime;
    QTimer m_timer;
    int m_ticks = 0;
};

} // namespace kelm::ui
