// The painted centre of the stream health window: for the window's selected slot a status
// header, six metric cards and the sending rate of the last 60 seconds against the target, with
// outages shaded and dropped frames as ticks. Holds no data: every paint reads the monitor's slot.
// GUI thread.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui {

class StreamHealthWindow;
class StreamMonitor;

class StreamHealthView : public QWidget
{
    Q_OBJECT

public:
    struct Card
    {
        QString title;
        QString value;
        QString sub;
        QColor colour; // invalid: the theme's text colour
    };

    // A child of the window, whose selection it shows.
    StreamHealthView(const StreamMonitor *monitor, StreamHealthWindow *window);

    static QList<Card> cards(const StreamMonitor &monitor, int slot, const platform::net::NetworkMonitor *network);
    // "송출 n", followed by the address's scheme and host only: its path, query and login may
    // hold the stream key or a password.
    static QString destinationText(int slot, const QString &url);
    // The top of the rate graph's scale in kb/s: room over the target and over every sample.
    static double graphScaleKbps(const StreamMonitor &monitor, int slot);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintHeader(QPainter &painter, int slot) const;
    void paintGraph(QPainter &painter, const QRect &area, int slot) const;

    const StreamMonitor *m_monitor;
    StreamHealthWindow *m_window;
};

} // namespace kelm::ui
