// The network window's painted list of links: one card per listed link (label, name, status,
// default-route badge, kind and speed, addresses, Wi-Fi facts or byte totals, rates, a one-minute
// rate graph and the measured connect latency) and a totals card. The text and drawing helpers
// here are shared with the status bar's link cells. GUI thread; reads the monitor's GUI copies.
#pragma once

#include "platform/net/netrecords.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>

class QPainter;

namespace kelm::platform::net {
class NetworkMonitor;
}

namespace kelm::ui::netui {

class LinkCards : public QWidget
{
public:
    explicit LinkCards(platform::net::NetworkMonitor *monitor, QWidget *parent = nullptr);

    // Re-reads and orders the monitor's listed links (LAN 1-4, Wi-Fi, other real links, virtual
    // ones), sizes the widget and repaints.
    void refresh();
    const QList<platform::net::AdapterInfo> &shownAdapters() const { return m_adapters; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCard(QPainter &painter, const QRect &card, const platform::net::AdapterInfo &adapter,
                   const QString &label, qint64 now);
    void paintTotals(QPainter &painter, const QRect &card, double receiveSum, double sendSum,
                     const QList<double> &receiveHistory, const QList<double> &sendHistory);

    platform::net::NetworkMonitor *m_monitor = nullptr;
    QList<platform::net::AdapterInfo> m_adapters;
    bool m_probing = false; // of the paint under way
};

// The colour a link's health is drawn in.
QColor healthColour(int health);
// -1 (unknown, drawn full) or 0-3 bars/arcs for a live Wi-Fi or mobile link.
int signalSteps(const platform::net::AdapterInfo &adapter);
void drawCardFrame(QPainter &painter, const QRect &rect);
void drawLinkGlyph(QPainter &painter, int kind, int health, int signalSteps, const QRectF &box);
// Histories oldest first; a scale of 0 or less is automatic. Returns the scale used.
double drawRateGraph(QPainter &painter, const QRectF &box, const QList<double> &receiveHistory,
                     const QList<double> &sendHistory, double scale);
// The automatic scale of two histories: 1.15 times the largest value, at least 8000 bit/s.
double rateGraphScale(const QList<double> &receiveHistory, const QList<double> &sendHistory);
QString addressText(const platform::net::AdapterInfo &adapter);
QString wifiText(const platform::net::AdapterInfo &adapter);
QString linkSpeedText(const platform::net::AdapterInfo &adapter);
QString byteSizeText(quint64 bytes);
QString linkLabel(const std::array<QString, 5> &slotIds, const platform::net::AdapterInfo &adapter);
enum class LatencyTone { Quiet, Measured, Failure };
// The card's latency line and its tone; probing is whether the network window watches and a
// probe target is configured.
QString latencyText(const QHash<QString, platform::net::ProbeResult> &results, bool probing,
                    const platform::net::AdapterInfo &adapter, LatencyTone *tone = nullptr);

} // namespace kelm::ui::netui
