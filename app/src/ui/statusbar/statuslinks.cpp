/*
 * Turns adapter records into one status cell per link slot, picks how much detail fits the bar's
 * width, and paints the result. Measuring and painting are separate passes that must agree on
 * their numbers: statusCellWidth() reserves the widths that paintStatusLinkCell() then walks
 * through, so a change to an offset in one needs the same change in the other. They must agree on
 * fonts too, so the metrics given to layoutStatusLinks() have to be those of statusLabelFont() and
 * tabularDigitsFont().
 */
#include "ui/statusbar/statuslinks.h"

#include "platform/net/nettexts.h"
#include "ui/net/linkcards.h"
#include "ui/statusbar/tabulartext.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QPainter>

namespace kelm::ui::netui {

namespace net = platform::net;

namespace {

constexpr int kCellGap = 4;
constexpr int kLinkStepUpSpare = 40;
const QColor kCellRed(255, 69, 58);
const QString kRateUnit = QStringLiteral("kb/s");

// The width of count cells in a mode, with the unit after rates.
int linkStripWidth(StatusLinkMode mode, int count, const QFontMetrics &labelMetrics, const QFontMetrics &numberMetrics)
{
    if (mode == 4 || count <= 0)
        return 0;
    // The gap sits between cells, so the one after the last cell is taken off again: 3 glyph-only
    // cells of 24 px need 3 * 28 - 4 = 80 px.
    int width = count * (statusCellWidth(mode, labelMetrics, numberMetrics) + kCellGap) - kCellGap;
    // The extra pixel is the space between the last cell and the unit; layoutStatusLinks() counts
    // on it when it places unitRect.
    if (mode <= 1)
        width += numberMetrics.horizontalAdvance(kRateUnit) + 1;
    return width;
}

} // namespace

QFont statusLabelFont()
{
    return uiFont(12, true);
}

// Returns a cell for every slot, adapter or not, so list position equals slot number. A cell
// without an adapter keeps the struct defaults: not live, health down, empty rates, signal steps
// -1. The ids are indexed by slot, so net::kLinkSlotCount must not exceed the array's 5 entries.
QList<StatusLinkCell> statusLinkCells(const QList<net::AdapterInfo> &adapters, const std::array<QString, 5> &slotIds,
                                      qint64 now)
{
    QList<StatusLinkCell> cells;
    for (int slot = 0; slot < net::kLinkSlotCount; ++slot) {
        StatusLinkCell cell;
        cell.slot = slot;
        cell.kind = slot == net::kWifiSlot ? net::WiFi : net::Wired;
        cell.label = net::linkSlotLabel(slot, false);
        cell.shortLabel = net::linkSlotLabel(slot, true);
        cell.adapterId = slotIds[size_t(slot)];
        const net::AdapterInfo *found = nullptr;
        if (!cell.adapterId.isEmpty()) {
            for (const net::AdapterInfo &adapter : adapters) {
                if (adapter.id == cell.adapterId) {
                    found = &adapter;
                    break;
                }
            }
        }
        if (found) {
            cell.kind = found->kind;
            cell.health = found->health(now);
            // Live needs both presence and an Up status. The default-route mark and the signal
            // steps depend on it, while kind, health and rates are filled in for an adapter that
            // is down as well.
            cell.live = found->present && found->status == net::Up;
            cell.sendRate = net::formatCompactRate(found->txBitsPerSecond);
            cell.receiveRate = net::formatCompactRate(found->rxBitsPerSecond);
            cell.defaultRoute = cell.live && found->isDefaultRoute;
            cell.signalSteps = cell.live ? signalSteps(*found) : -1;
            cell.toolTip = linkTooltipText(*found, cell.label, now);
        } else if (slot == net::kWifiSlot) {
            cell.toolTip = QCoreApplication::translate("QObject", "Wi-Fi — 무선 어댑터 없음");
        } else {
            cell.toolTip = QCoreApplication::translate(
                               "QObject", "%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)")
                               .arg(cell.label);
        }
        cell.toolTip += QCoreApplication::translate(
            "QObject", "\n\n숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)\n클릭: 네트워크 상태 창 (연결별 그래프·지연)");
        cells.append(cell);
    }
    return cells;
}

QString linkTooltipText(const net::AdapterInfo &adapter, const QString &slotLabel, qint64 now)
{
    QStringList lines;
    // Both values go into one arg() call, which substitutes in a single pass, so a "%1" inside an
    // adapter's alias stays plain text.
    QString first = QStringLiteral("%1 — %2").arg(slotLabel, adapter.alias);
    if (adapter.isDefaultRoute && adapter.present)
        first += QStringLiteral("   ")
                 + QCoreApplication::translate("QObject", "◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)");
    lines << first;
    if (!adapter.description.isEmpty() && adapter.description != adapter.alias)
        lines << adapter.description;
    QString kindLine = QStringLiteral("%1 · %2").arg(net::kindName(adapter.kind), net::statusText(adapter, now));
    const QString speed = linkSpeedText(adapter);
    if (!speed.isEmpty())
        kindLine += QCoreApplication::translate("QObject", " · 링크 %1").arg(speed);
    lines << kindLine << addressText(adapter);
    if (adapter.isWlan && adapter.status == net::Up)
        lines << wifiText(adapter);
    const int health = adapter.health(now);
    const bool usable = net::hasUsableAddress(adapter);
    // A warning counts as rising errors only while the adapter has a usable address; it then gets
    // the rates and the error line. A warning without such an address gets neither.
    if (health == net::Good || (health == net::Warning && usable)) {
        lines << QCoreApplication::translate("QObject", "보내기 %1 · 받기 %2")
                     .arg(net::formatBitRate(adapter.txBitsPerSecond), net::formatBitRate(adapter.rxBitsPerSecond));
    }
    if (health == net::Warning && usable) {
        lines << QCoreApplication::translate("QObject", "오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)")
                     .arg(adapter.errorsIn)
                     .arg(adapter.errorsOut);
    }
    if (adapter.isVirtual || adapter.isLoopback)
        lines << QCoreApplication::translate("QObject", "가상 어댑터");
    return lines.join(QLatin1Char('\n'));
}

// Takes the widest label over all slots, used or not, so that every cell has the same width and
// the rates start at the same offset in each.
int widestSlotLabelWidth(StatusLinkMode mode, const QFontMetrics &labelMetrics)
{
    int widest = 0;
    for (int slot = 0; slot < net::kLinkSlotCount; ++slot)
        widest = std::max(widest, labelMetrics.horizontalAdvance(net::linkSlotLabel(slot, mode != 0)));
    return widest;
}

// Measures sample texts instead of the current rates, so cells don't change width as the traffic
// does. A rate text wider than these samples would outgrow its column.
int widestRateTextWidth(const QFontMetrics &numberMetrics)
{
    int widest = 0;
    for (const char *text : {"9999", "99.9M", "9999M", "99.9G", "999G", "-"})
        widest = std::max(widest, tabularTextWidth(numberMetrics, QLatin1String(text)));
    return widest;
}

// The constants add up the fixed offsets of paintStatusLinkCell(). With rates: 23 up to the label,
// 6 after it, 1 after each arrow, 5 between the two rates and 5 at the right edge, 41 in all. With
// a label only: 23 + 5 = 28. Glyph only: 5 + 14 + 5 = 24.
int statusCellWidth(StatusLinkMode mode, const QFontMetrics &labelMetrics, const QFontMetrics &numberMetrics)
{
    switch (mode) {
    case 0:
    case 1:
        return numberMetrics.horizontalAdvance(QStringLiteral("↑")) + numberMetrics.horizontalAdvance(QStringLiteral("↓"))
               + widestSlotLabelWidth(mode, labelMetrics) + 2 * widestRateTextWidth(numberMetrics) + 41;
    case 2:
        return widestSlotLabelWidth(mode, labelMetrics) + 28;
    case 3:
        return 24;
    default:
        return 0;
    }
}

// Tries the modes from most to least detailed and takes the first that fits. If none does, or
// there are no cells, the default layout comes back: mode 4 with no rectangles.
StatusLinkLayout layoutStatusLinks(int count, int availableWidth, int barHeight, const QFontMetrics &labelMetrics,
                                   const QFontMetrics &numberMetrics, StatusLinkMode previousMode)
{
    StatusLinkLayout layout;
    if (count <= 0)
        return layout;
    int best = 4;
    for (int mode = 0; mode <= 3; ++mode) {
        if (linkStripWidth(mode, count, labelMetrics, numberMetrics) <= availableWidth) {
            best = mode;
            break;
        }
    }
    if (best == 4)
        return layout;
    StatusLinkMode mode = best;
    // Stepping down happens at once, stepping up waits for spare room, so a width that wavers
    // around a limit doesn't make the cells flicker. If the better mode needs 300 px, the previous
    // one stays up to 339 px and gives way at 340.
    if (previousMode != 4 && previousMode > best
        && linkStripWidth(previousMode, count, labelMetrics, numberMetrics) <= availableWidth
        && availableWidth < linkStripWidth(best, count, labelMetrics, numberMetrics) + kLinkStepUpSpare)
        mode = previousMode;
    layout.mode = mode;
    layout.cellWidth = statusCellWidth(mode, labelMetrics, numberMetrics);
    layout.totalWidth = linkStripWidth(mode, count, labelMetrics, numberMetrics);
    const int height = barHeight - 5 > 10 ? barHeight - 5 : 10;
    for (int i = 0; i < count; ++i)
        layout.cellRects << QRect(i * (layout.cellWidth + kCellGap), 3, layout.cellWidth, height);
    if (mode <= 1) {
        // QRect::right() is the last pixel inside the cell, so + 2 leaves one pixel free. What
        // remains of totalWidth is then exactly the advance of the unit text.
        const int x = layout.cellRects.last().right() + 2;
        layout.unitRect = QRect(x, 3, layout.totalWidth - x, height);
    }
    return layout;
}

// Draws nothing for a cell that isn't live. The painter is saved after that check, so each later
// way out has to restore it.
void paintStatusLinkCell(QPainter &painter, const StatusLinkCell &cell, const QRect &r, StatusLinkMode mode,
                         bool hovered)
{
    if (!cell.live || mode == 4)
        return;
    const QColor *colours = themeColours();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset puts the 1 px outline on pixel centres, which keeps it sharp under
    // antialiasing.
    const QRectF rounded = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 22));
        painter.drawRoundedRect(rounded, 3, 3);
    }
    if (cell.defaultRoute) {
        QColor edge = colours[theme::SecondaryText];
        edge.setAlpha(150);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rounded, 3, 3);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // QRect::center() rounds down, hence 6.5 and not 7: a cell 21 px high at y 3 has its middle at
    // 13.5 but reports 13, and the 14 px box from 6.5 to 20.5 is centred.
    drawLinkGlyph(painter, cell.kind, cell.health, cell.signalSteps, QRectF(r.x() + 5, r.center().y() - 6.5, 14, 14));
    if (mode == 3) {
        painter.restore();
        return;
    }
    const int x0 = r.x() + 23;
    const QFont labelFont = statusLabelFont();
    painter.setFont(labelFont);
    painter.setPen(cell.health == net::Warning ? kCellRed : colours[theme::Text]);
    painter.drawText(QRect(x0, r.y(), r.right() - x0, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     mode == 0 ? cell.label : cell.shortLabel);
    if (mode <= 1) {
        // Skips the widest label's width, not this label's, so the rates line up with the column
        // that statusCellWidth() reserved.
        int x = x0 + widestSlotLabelWidth(mode, QFontMetrics(labelFont)) + 6;
        painter.setFont(tabularDigitsFont());
        const QFontMetrics numbers = painter.fontMetrics();
        const int w = widestRateTextWidth(numbers);
        // Captures x by reference and moves it past what was drawn, so the second call continues
        // where the first ended. The rate takes the full column width w however short its text is.
        const auto part = [&](const QString &arrow, const QString &rate) {
            const int advance = numbers.horizontalAdvance(arrow);
            painter.setPen(colours[theme::SecondaryText]);
            painter.drawText(QRect(x, r.y(), advance, r.height()), Qt::AlignLeft | Qt::AlignVCenter, arrow);
            x += advance + 1;
            painter.setPen(colours[theme::Text]);
            drawTabularText(painter, QRect(x, r.y(), w, r.height()), rate);
            x += w;
        };
        part(QStringLiteral("↑"), cell.sendRate);
        x += 5;
        part(QStringLiteral("↓"), cell.receiveRate);
    }
    painter.restore();
}

// Modes without rates leave unitRect at its default, which is invalid, so this can be called for a
// layout in any mode.
void paintStatusLinkUnit(QPainter &painter, const QRect &rect)
{
    if (!rect.isValid())
        return;
    painter.save();
    painter.setFont(tabularDigitsFont());
    painter.setPen(themeColours()[theme::SecondaryText]);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, kRateUnit);
    painter.restore();
}

} // namespace kelm::ui::netui
