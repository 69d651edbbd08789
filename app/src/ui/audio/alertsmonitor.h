// The on-air alerts of the program monitor: master too quiet for five seconds, fade to black on,
// nothing recording; each only when switched on in the settings. GUI thread.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QPainter;

namespace kelm {
class Engine;
struct Settings;
}

namespace kelm::ui {

// The alert to show: the one on screen keeps its place while it holds, else the first that
// holds in the order volume, fade to black, recording; empty when none.
QString chooseAlert(const Settings &settings, bool volumeLow, bool fadeToBlack, bool recording,
                    const QString &current);
// The red badge at the top centre of the picture, at most 20 px narrower than it; nothing for an
// empty text.
void drawAlertBadge(QPainter &painter, const QRect &picture, const QString &text);

class AlertsMonitor : public QObject
{
    Q_OBJECT

public:
    AlertsMonitor(Engine &engine, QObject *parent = nullptr);
    void check();
    QString text() const { return m_text; }

Q_SIGNALS:
    void alertChanged(const QString &text);

private:
    Engine *m_engine;
    QTimer m_timer;
    qint64 m_lowSince = -1; // engine clock ms at which the master fell below the threshold
    QString m_text;
};

} // namespace kelm::ui
