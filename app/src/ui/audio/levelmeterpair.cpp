/*
 * Draws a dB scale beside two stereo meters, one before and one after the fader. The widget stores
 * no levels: each paint asks the two callbacks, so whatever they capture must stay valid as long
 * as the widget can paint. Levels 0 and 1 feed the left column, 2 and 3 the right.
 */
#include "ui/audio/levelmeterpair.h"

#include "ui/audio/levelbar.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace kelm::ui {

LevelMeterPair::LevelMeterPair(Levels levels, Muted muted, QWidget *parent)
    : QWidget(parent)
    , m_levels(std::move(levels))
    , m_muted(std::move(muted))
{
    setFixedWidth(92);
    setMinimumHeight(200);
}

void LevelMeterPair::paintEvent(QPaintEvent *)
{
    const QColor *theme = themeColours();
    QPainter p(this);
    p.fillRect(rect(), theme[theme::BarBackground]);
    const std::array<float, 4> levels = m_levels ? m_levels() : std::array<float, 4>{};
    const bool muted = m_muted ? m_muted() : false;
    // At the fixed width of 92 this leaves 58 pixels, 29 for each column.
    const QRect area(30, 22, width() - 34, height() - 30);

    p.setFont(uiFont(10));
    p.setPen(theme[theme::SecondaryText]);
    for (int mark : {0, -6, -12, -20, -30, -40, -50, -60}) {
        // Marks pass through the same conversion as the levels, so they line up with the bars.
        // With a height of 200 the area is 170 high, and -30 dB gives 0.5 and y = 106.
        const double f = meterFraction(float(std::pow(10.0, mark / 20.0)));
        const int y = area.top() + area.height() - 1 - int(std::lround(area.height() * f));
        p.drawText(QRect(0, y - 7, 26, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
        p.drawLine(27, y, 29, y);
    }
    const int half = area.width() / 2;
    for (int column = 0; column < 2; ++column) {
        const int x = area.left() + column * half;
        p.setPen(theme[theme::Text]);
        p.drawText(QRect(x, 2, half, 18), Qt::AlignCenter, column == 0 ? QCoreApplication::translate("kelm::ui::LevelMeterPair", "프리")
                                                            : QCoreApplication::translate("kelm::ui::LevelMeterPair", "포스트"));
        // Muting turns only the second column blue; the first keeps its level colours.
        const bool barMuted = column == 1 && muted;
        paintVerticalLevelBar(p, QRect(x + 4, area.top(), 7, area.height()), meterFraction(levels[size_t(column * 2)]), barMuted);
        paintVerticalLevelBar(p, QRect(x + 13, area.top(), 7, area.height()), meterFraction(levels[size_t(column * 2 + 1)]), barMuted);
    }
}

} // namespace kelm::ui
