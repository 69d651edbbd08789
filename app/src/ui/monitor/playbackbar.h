// The playback strip at the bottom of a monitor's picture: play/pause, restart, a seek track and
// the times of the preview's playable input. The program side never shows the strip, but gives
// the remaining time for the program monitor's header. Not a widget: the monitor calls it from
// its paint, mouse and tooltip handlers. GUI thread.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace kelm {
class Engine;
struct InputItem;
}

namespace kelm::ui {

// "hh:mm:ss" of whole seconds; a negative count is 0; hours take more digits from 100 on.
QString formatHms(qint64 ms);
// "-" and formatHms(ms).
QString formatRemaining(qint64 ms);

class PlaybackBar
{
public:
    PlaybackBar(bool program, Engine &engine);

    // Each returns true when the strip took the event; the monitor then repaints the strip.
    bool mousePress(const QPoint &point, const QRect &strip);
    bool mouseMove(const QPoint &point, const QRect &strip);
    bool mouseRelease();
    void paint(QPainter &painter, const QRect &strip) const;
    // "-hh:mm:ss" of the side's playable input with a length; endingSoon at 10 s or less.
    QString remainingText(bool *endingSoon = nullptr) const;
    // Changes with anything the strip shows; empty without a playable input.
    QString stateKey(const QRect &strip) const;
    QString toolTipAt(const QPoint &point, const QRect &strip) const;
    // The strip has an input it controls (the preview's, when that is playable).
    bool hasPlayableInput() const { return playableInput() != nullptr; }
    const InputItem *playableInput() const;

    // The knob's position in ms: the drag's while dragging, else the input's within its length.
    qint64 shownPosition() const;
    // The position under x on the track of strip, for an input of that length.
    qint64 positionAt(int x, const QRect &strip, qint64 duration) const;

private:
    struct Geometry
    {
        QRect play;
        QRect restart;
        QRect times;
        QRect track;
        QRect trackZone;
        int remainingWidth = 0; // of the remaining time's box, at the right end of times
    };

    const InputItem *monitorInput() const;
    Geometry geometry(const QRect &strip) const;
    int knobOffset(const QRect &track, qint64 position, qint64 duration) const;
    void sendPosition(qint64 ms, bool force);

    bool m_program;
    Engine &m_engine;
    bool m_dragging = false;
    qint64 m_dragPosition = 0; // ms under the knob during a drag
    QElapsedTimer m_sendTimer; // since the last SetPosition
};

} // namespace kelm::ui
