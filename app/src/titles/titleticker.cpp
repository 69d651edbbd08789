#include "titles/titleticker.h"

#include "titles/titletext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace kelm::titles {

double tickerDistance(const TitleField *field, qint64 nowMs, double fps)
{
    const qint64 since = std::max<qint64>(0, nowMs - (field ? field->textChangedMs : 0));
    const int speed = field ? field->tickerSpeed : 4;
    return double(since) * fps / 1000.0 * speed;
}

void drawTicker(QPainter &painter, const TitleElement &element, const TitleField *field, const QString &text,
                qint64 nowMs, double fps)
{
    const QFont font = elementFont(element, field);
    const QFontMetricsF metrics(font);
    const double d = tickerDistance(field, nowMs, fps);
    const QString direction = field ? field->tickerDirection : QStringLiteral("Left");
    const QRectF &r = element.rect;
    painter.save();
    painter.setFont(font);
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(field && field->colour.isValid() ? field->colour : element.color);
    if (direction == QLatin1String("Left") || direction == QLatin1String("Right")) {
        QString line = text;
        line.replace(QLatin1Char('\n'), QStringLiteral("   "));
        const double advance = std::max(1.0, metrics.horizontalAdvance(line));
        const double travelled = std::fmod(d, r.width() + advance);
        const double x = direction == QLatin1String("Left") ? r.right() - travelled : r.left() - advance + travelled;
        painter.drawText(QPointF(x, r.center().y() + (metrics.ascent() - metrics.descent()) / 2.0), line);
    } else {
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(r.width());
            l.setPosition(QPointF(0.0, lines * metrics.lineSpacing()));
            ++lines;
        }
        layout.endLayout();
        const double total = lines * metrics.lineSpacing();
        const double travelled = std::fmod(d, r.height() + total);
        const double y = direction == QLatin1String("Top") ? r.bottom() - travelled : r.top() - total + travelled;
        layout.draw(&painter, QPointF(r.left(), y));
    }
    painter.restore();
}

} // namespace kelm::titles
