// The status bar's network link cells: one per live link slot (LAN 1-4, Wi-Fi) with its glyph,
// label and compact send and receive rates, then one "kb/s" for all; how much they show follows
// the width the bar has. Free functions, no state; GUI thread.
#pragma once

#include "platform/net/netrecords.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>

#include <array>

class QPainter;

namespace kelm::ui::netui {

struct StatusLinkCell
{
    int slot = 0;
    bool live = false;
    QString adapterId;
    int kind = platform::net::Wired;
    int health = platform::net::HealthDown;
    QString label;
    QString shortLabel;
    QString sendRate;
    QString receiveRate;
    bool defaultRoute = false;
    int signalSteps = -1;
    QString toolTip;
};

// Most detailed first: 0 glyph, long label and rates; 1 glyph, short label and rates; 2 glyph
// and short label; 3 glyph only; 4 nothing.
using StatusLinkMode = int;

struct StatusLinkLayout
{
    StatusLinkMode mode = 4;
    int cellWidth = 0;
    int totalWidth = 0;
    QList<QRect> cellRects;
    QRect unitRect;
};

// The five slotIds in order, from all tracked adapters (not only the listed ones).
QList<StatusLinkCell> statusLinkCells(const QList<platform::net::AdapterInfo> &adapters,
                                      const std::array<QString, 5> &slotIds, qint64 now);
QString linkTooltipText(const platform::net::AdapterInfo &adapter, const QString &slotLabel, qint64 now);
// Rectangles start at x 0; the mode keeps the previous one until the better one has 40 px to spare.
StatusLinkLayout layoutStatusLinks(int count, int availableWidth, int barHeight, const QFontMetrics &labelMetrics,
                                   const QFontMetrics &numberMetrics, StatusLinkMode previousMode);
int statusCellWidth(StatusLinkMode mode, const QFontMetrics &labelMetrics, const QFontMetrics &numberMetrics);
int widestSlotLabelWidth(StatusLinkMode mode, const QFontMetrics &labelMetrics);
int widestRateTextWidth(const QFontMetrics &numberMetrics);
void paintStatusLinkCell(QPainter &painter, const StatusLinkCell &cell, const QRect &rect, StatusLinkMode mode,
                         bool hovered);
void paintStatusLinkUnit(QPainter &painter, const QRect &rect);
QFont statusLabelFont();

} // namespace kelm::ui::netui
