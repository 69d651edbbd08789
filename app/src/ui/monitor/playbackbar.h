// The playback strip at the bottom of a monitor's picture: play/pause, restart, a seek bar and
// the times of the preview's playable input. The program side has no strip input, but gives the
// remaining time for the program monitor's header. GUI thread.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUuid>

class QPainter;

namespace kelm {
class Engine;
struct InputItem;
}

namespace kelm::ui {

class PlaybackBar
{
public:
    PlaybackBar(bool program, Engine &engine);

    // Each returns true when the strip took the event.
    bool mousePress(const QPoint &point, const QRect &strip);
    bool mouseMove(const QPoint &point, const QRect &strip);
    bool mouseRelease();
    void paint(QPainter &painter, const QRect &strip) const;
    // "-hh:mm:ss" of the side's playable input with a length; nearEnd at 10 s or less.
    QString remainingText(bool *nearEnd = nullptr) const;
    // Changes with anything the strip shows; empty without an input.
    QString stateKey(const QRect &strip) const;
    QString toolTip(const QPoint &point, const QRect &strip) const;
    // The strip has an input it controls (the preview's, when that is playable).
    bool hasPlayableInput() const { return stripInput() != nullptr; }

private:
    const InputItem *stripInput() const;
    const InputItem *sideInput() const;
    QRect playRect(const QRect &strip) const;
    QRect restartRect(const QRect &strip) const;
    QRect seekRect(const QRect &strip) const;
    QRect timeRect(const QRect &strip) const;
    int handleOffset(const InputItem &input, const QRect &strip) const;
    void seekTo(const QPoint &point, const QRect &strip, bool force);

    bool m_program;
    Engine &m_engine;
    bool m_dragging = false;
    QUuid m_dragInput;
    qint64 m_dragPosition = 0; // ms, the latest seek target of the drag
    qint64 m_lastSeekMs = -1;  // of the elapsed timer
    QElapsedTimer m_elapsed;
};

} // namespace kelm::ui
