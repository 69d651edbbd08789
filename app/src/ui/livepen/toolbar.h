// The live pen's tool strip: tool, colour, width and fade of the pen input, undo, redo, clear
// and freeze, and a window button. Every control runs a LivePen function on the pen input and
// shows what the input's settings and drawing say after the engine reports the change.
// GUI thread.
#pragma once

#include <QList>
#include <QUuid>
#include <QWidget>

class QMenu;
class QToolButton;

namespace kelm {
class Engine;
}

namespace kelm::ui::livepenui {

class Toolbar : public QWidget
{
    Q_OBJECT

public:
    // onMonitor: with the drawing switch first and the drawing-window button last.
    Toolbar(Engine &engine, QWidget *parent, bool compact, bool onMonitor);

    void setPenInput(const QUuid &input) { m_input = input; }
    QUuid penInput() const { return m_input; }
    void setCompact(bool compact) { m_compact = compact; }
    bool isCompact() const { return m_compact; }
    void rebuild();
    void refresh();
    // Runs the function on the pen input; nothing without one.
    void run(const QString &function, const QString &value = QString());

    QSize sizeHint() const override;

Q_SIGNALS:
    void windowRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *addButton(const QString &name, const QIcon &icon, const QString &tip);
    void addGap();
    QMenu *colourMenu(QWidget *parent);

    Engine &m_engine;
    QUuid m_input;
    bool m_compact;
    bool m_onMonitor;
    QList<QWidget *> m_controls;
};

} // namespace kelm::ui::livepenui
