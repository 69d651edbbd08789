// The switching controls between the preview and program monitors: QuickPlay, Cut, four
// transition slots with their effect menus, FTB, eight overlay buttons, the T-bar, the stream
// status and the master meter. Every button runs a named engine function and is recoloured
// from the engine's state; the column never changes the production itself. GUI thread.
#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>
#include <array>

class QMenu;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class PanelButton;
class StreamStatusPanel;
class TBar;

class TransitionColumn : public QWidget
{
    Q_OBJECT

public:
    TransitionColumn(Engine &engine, QWidget *parent = nullptr);

    void setBasicMode(bool basic);
    void setOptions(bool showQuickPlay, bool showTransitions24, bool showFtb, bool showOverlayButtons, bool showTBar);
    void setShowMasterMeter(bool show);
    // Recolours and relabels the buttons from the engine's state.
    void refresh();
    // Builds the effect and duration menu of slot 1-4; owned by the caller.
    QMenu *createTransitionMenu(int slot);

    PanelButton *quickPlayButton = nullptr;
    PanelButton *cutButton = nullptr;
    std::array<PanelButton *, 4> transitionButtons{};
    PanelButton *ftbButton = nullptr;
    std::array<PanelButton *, 8> overlayButtons{};
    TBar *tBar = nullptr;
    StreamStatusPanel *streamStatusPanel = nullptr;

    bool isTight() const { return m_tight; }
    QRect meterRect() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QList<PanelButton *>> buttonRows(bool more) const;
    void relayout();
    void showTransitionMenu(int slot);
    PanelButton *addButton(const QString &text, const QString &tooltip, const QString &function);

    bool m_tight = false;
    int m_meterTop = 8;
    int m_meterBottom = 282;
    Engine &m_engine;
    bool m_basic = false;
    bool m_showMasterMeter = true;
    QTimer m_meterTimer;
    bool m_showQuickPlay = true;
    bool m_showTransitions24 = true;
    bool m_showFtb = true;
    bool m_showOverlayButtons = true;
    bool m_showTBar = true;
};

} // namespace kelm::ui
