// The aids drawn over a monitor's picture: the fade-to-black frame and banner, the framing
// guides, the highlighted box and the notice of an opaque full-frame overlay with its buttons.
#include "ui/monitor/monitorview.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "ui/monitor/monitorcolours.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QPainter>

namespace kelm::ui {
namespace {

using namespace monitorcolours;
const QColor kGuideWhite(255, 255, 255, 200);
const QColor kGuideYellow(255, 210, 80, 220);
constexpr int kNoticeHeight = 30;
// A lower picture gets no notice strip, so the strip takes at most a third of the height (30 of
// 90).
constexpr int kNoticeMinPicture = 90;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, or no translation is
// found.
QString layerText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::MonitorView", text);
}

// r's size times factor around r's centre.
QRectF scaledAround(const QRectF &r, double factor)
{
    const QSizeF size(r.width() * factor, r.height() * factor);
    return QRectF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(), size.height());
}

} // namespace

// paintGuides() picks its drawing by these exact spellings, mostly by how they begin or end. A
// name it does not match, such as "None", draws nothing. What follows "GRID " is read as a number,
// so "GRID 6" would work without further code.
QStringList MonitorView::guideNames()
{
    return {QStringLiteral("None"),        QStringLiteral("SMPTE/EBU"), QStringLiteral("SMPTE/EBU with 4:3"),
            QStringLiteral("90% / 80%"),   QStringLiteral("90% / 80% with 4:3"),
            QStringLiteral("GRID 3"),      QStringLiteral("GRID 4"),    QStringLiteral("GRID 8 16:9"),
            QStringLiteral("GRID 16"),     QStringLiteral("GRID 32"),   QStringLiteral("Square 1:1"),
            QStringLiteral("Vertical 9:16")};
}

void MonitorView::paintFadeToBlackBanner(QPainter &p, const QRect &r) const
{
    p.save();
    p.setPen(QPen(red, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -2, -2));
    const QRect band(r.left(), r.top() + r.height() / 2 - 18, r.width(), 36);
    p.fillRect(band, QColor(0, 0, 0, 170));
    p.setFont(uiFont(18, true));
    p.setPen(red.lighter(130));
    p.drawText(band, Qt::AlignCenter, layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다")));
    p.restore();
}

void MonitorView::paintGuides(QPainter &p, const QRect &r) const
{
    const QString &g = m_guide;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGuideWhite, 1, Qt::SolidLine));
    const int cx = (r.left() + r.right()) / 2;
    const QRectF rf(r);
    if (g.startsWith(QLatin1String("SMPTE"))) {
        p.drawRect(scaledAround(rf, 0.93));
        p.drawRect(scaledAround(rf, 0.90));
    } else if (g.startsWith(QLatin1String("90%"))) {
        p.drawRect(scaledAround(rf, 0.90));
        p.drawRect(scaledAround(rf, 0.80));
    } else if (g.startsWith(QLatin1String("GRID"))) {
        int columns = 0;
        int rows = 0;
        // Needs its own branch: "8 16:9" is not a number, so the general case would read it as 0
        // and draw nothing.
        if (g == QLatin1String("GRID 8 16:9")) {
            columns = 16;
            rows = 9;
        } else {
            columns = rows = g.mid(5).toInt(); // unreadable: 0, nothing drawn
        }
        // Only inner lines: "GRID 3" on a picture 900 wide draws at 300 and 600 from its left
        // edge.
        for (int u = 1; u < columns; ++u) {
            const double x = r.left() + double(u) * r.width() / columns;
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        for (int u = 1; u < rows; ++u) {
            const double y = r.top() + double(u) * r.height() / rows;
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
    } else if (g == QLatin1String("Square 1:1")) {
        const double side = r.height();
        p.drawRect(QRectF(cx - side / 2, r.top(), side, r.height()));
    } else if (g == QLatin1String("Vertical 9:16")) {
        // The full height, with the width derived from it: 720 high gives 405 wide.
        const double w = r.height() * 9.0 / 16.0;
        p.drawRect(QRectF(cx - w / 2, r.top(), w, r.height()));
    }
    // Outside the chain above, since the 4:3 boxes come on top of the SMPTE or 90% frames. A
    // picture 720 high gives a box 960 wide, and an inner one scaled like that guide's smaller
    // frame, by 0.9 or 0.8.
    if (g.endsWith(QLatin1String("4:3"))) {
        p.setPen(QPen(kGuideYellow, 1, Qt::DashLine));
        const double w = r.height() * 4.0 / 3.0;
        const QRectF box(cx - w / 2, r.top(), w, r.height());
        p.drawRect(box);
        p.drawRect(scaledAround(box, g.startsWith(QLatin1String("SMPTE")) ? 0.9 : 0.8));
    }
    p.restore();
}

void MonitorView::paintHighlight(QPainter &p, const QRect &r) const
{
    if (m_highlightRect.isEmpty())
        return;
    // The stored rectangle is in fractions of the picture, so it holds at every view size: x 0.25
    // and width 0.5 on a picture 800 wide give 200 and 400 px.
    const QRectF box(r.left() + m_highlightRect.x() * r.width(), r.top() + m_highlightRect.y() * r.height(),
                     m_highlightRect.width() * r.width(), m_highlightRect.height() * r.height());
    const QColor colour = m_highlightColour.isValid() ? m_highlightColour : previewColour();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour;
    fill.setAlpha(60);
    p.fillRect(box, fill);
    p.setPen(QPen(colour, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
    if (!m_highlightLabel.isEmpty()) {
        p.setFont(uiFont(13, true));
        const QFontMetrics metrics = p.fontMetrics();
        const QRectF label(box.left() + 6, box.top() + 6,
                           std::min(double(metrics.horizontalAdvance(m_highlightLabel) + 16), box.width() - 12), 24);
        // The label is capped at the box's width less 12, so a box of 12 px or less gets none.
        if (label.width() > 0) {
            p.fillRect(label, QColor(0, 0, 0, 190));
            p.setPen(Qt::white);
            p.drawText(label, Qt::AlignCenter,
                       metrics.elidedText(m_highlightLabel, Qt::ElideRight, int(label.width()) - 8));
        }
    }
    p.restore();
}

// Words the notice by topCover: below 0 nothing covers, above 0 it is the overlay's number, and 0
// is worded as the edited copy of an input, for the preview only. An empty result also means no
// strip, no buttons and no tip, since coverNoticeRect() depends on it.
QString MonitorView::coverMessage() const
{
    const ScreenCoverage &cover = coverage();
    if (cover.topCover < 0)
        return QString();
    const InputItem *input = m_engine.findInput(cover.topCoverKey);
    if (!input)
        return QString();
    const QString label = inputLabel(cover.topCoverKey);
    if (cover.topCover > 0) {
        return layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다"))
            .arg(cover.topCover)
            .arg(label);
    }
    if (isProgram())
        return QString();
    return layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다")).arg(label);
}

// An empty rectangle means no notice, and painting, buttons and tool tip all follow from it. A
// small picture, an empty message and a covering YouTube input each lead to that.
QRect MonitorView::coverNoticeRect(const QRect &r) const
{
    if (r.height() < kNoticeMinPicture)
        return QRect();
    const QString message = coverMessage();
    if (message.isEmpty())
        return QRect();
    const InputItem *input = m_engine.findInput(coverage().topCoverKey);
    if (input && input->type == InputKind::YouTube)
        return QRect();
    return QRect(r.left(), r.top(), r.width(), kNoticeHeight);
}

QRect MonitorView::offButtonRect(const QRect &r, int which) const
{
    const QRect strip = coverNoticeRect(r);
    const ScreenCoverage &cover = coverage();
    const bool several = cover.overlaysOn.size() >= 2;
    // Button 0 turns off the covering overlay and button 1 all of them, so button 1 needs at least
    // two overlays on.
    if (strip.isEmpty() || cover.topCover <= 0 || (which == 1 && !several))
        return QRect();
    // Must be the font paintCoverNotice() writes with, or the captions would not fit the measured
    // widths.
    const QFontMetrics metrics(uiFont(12, true));
    const int allWidth = several ? metrics.horizontalAdvance(layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "모두 끄기"))) + 20 : 0;
    const int offWidth = metrics.horizontalAdvance(layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "끄기"))) + 20;
    const int h = strip.height() - 8;
    const int y = strip.top() + 4;
    const int last = strip.right();
    if (which == 1)
        return QRect(last - 6 - allWidth + 1, y, allWidth, h);
    // Buttons are placed from the right edge inwards. With last at 639 and widths 80 and 50,
    // button 1 spans 554 to 633 and button 0 spans 498 to 547, 6 px apart. Without button 1,
    // button 0 moves to the edge. The + 1 is there because right() is the last pixel inside.
    const int right = allWidth > 0 ? last - allWidth - 12 : last - 6;
    return QRect(right - offWidth + 1, y, offWidth, h);
}

void MonitorView::paintCoverNotice(QPainter &p, const QRect &r) const
{
    const QRect strip = coverNoticeRect(r);
    if (strip.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(strip, QColor(0, 0, 0, 210));
    p.fillRect(QRect(strip.left(), strip.top(), 4, strip.height()), orange);
    p.setFont(uiFont(12, true));
    int textRight = strip.right() - 8;
    for (int which : {0, 1}) {
        const QRect button = offButtonRect(r, which);
        if (button.isEmpty())
            continue;
        p.setPen(QPen(QColor(255, 255, 255, 170), 1));
        p.setBrush(which == 0 ? red : darkGrey);
        p.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(Qt::white);
        p.drawText(button, Qt::AlignCenter, which == 0 ? layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "끄기")) : layerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "모두 끄기")));
        // Ends the text 10 px before the leftmost button, whichever buttons are there; with none
        // it runs to 8 px from the strip's edge.
        textRight = std::min(textRight, button.left() - 10);
    }
    p.setPen(orange);
    const QRect text(strip.left() + 12, strip.top(), std::max(textRight - strip.left() - 12, 0), strip.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(coverMessage(), Qt::ElideRight, text.width()));
    p.restore();
}

} // namespace kelm::ui
