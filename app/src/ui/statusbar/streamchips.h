// The stream chips of the status bar: one small chip per active stream slot (health dot, LIVE
// badge, name, state, rate, dropped frames, time on air), measured with fixed templates so that
// changing figures never change a chip's width, laid out in the most detailed of four modes that
// fits (stepping back up only with 40 px to spare), down to one summary chip. The class is the
// translation context of its texts; the status bar owns the list. GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QPainter;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui {

class StreamMonitor;

class StreamChips : public QObject
{
    Q_OBJECT

public:
    struct Chip
    {
        int slot = 0;
        int level = 0;
        int streamState = 0; // 0 off, 1 connecting, 2 live, 3 reconnecting, 4 stopped by an error
        QString name;
        QString stateLabel;
        QString rateText;
        qint64 dropped = 0; // since the slot became active
        QString uptimeText;
        bool longUptime = false; // on air for an hour or more
        QString toolTip;
    };

    // mode 0 every part, 1 without the time on air, 2 also without the rate, 3 one summary chip,
    // 4 nothing fits; rects in strip coordinates.
    struct Layout
    {
        int mode = 4;
        int stripWidth = 0;
        QList<QRect> rects;
    };

    // One chip per active slot in slot order; network only while alive, or null.
    static QList<Chip> build(const StreamMonitor &monitor, const platform::net::NetworkMonitor *network);
    static int chipWidth(const Chip &chip, int mode);
    static int stripWidth(const QList<Chip> &chips, int mode);
    static Layout layout(const QList<Chip> &chips, int availableWidth, int barHeight, int lastMode);
    static void paintChip(QPainter &painter, const Chip &chip, const QRect &rect, int mode, bool hovered);
    static void paintSummary(QPainter &painter, const QList<Chip> &chips, const QRect &rect, bool hovered);
    // The highest level of the list, 0 when empty; levels outside 1-3 count as 0.
    static int mostSevereLevel(const QList<Chip> &chips);
    static QString summaryText(const QList<Chip> &chips);
};

// The label of the link that carries the default traffic ("LAN 1", "Wi-Fi +" ...), empty without
// one; rateText gets its sending rate, or is cleared when that is unknown.
QString primaryLinkLabel(const platform::net::NetworkMonitor *network, QString *rateText = nullptr);

} // namespace kelm::ui
