// What an input tile draws: side column, thumbnail, failure text, meters and the button strip.
#include "ui/inputbar/inputtile.h"

#include "core/busnames.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/livepen/inputmenu.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace kelm::ui {

namespace {

// Fill and text of a lit button; the strip pairs the two for bus, loop, play and audio.
const QColor kOnFill(46, 196, 182);
const QColor kOnText(6, 32, 27);
const QColor kFailureText(255, 45, 61);

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// dBFS -60..0 of a linear amplitude, as 0..1.
double meterFraction(double level)
{
    // Silence is answered before the logarithm, which has no finite value at zero and none at all
    // below it.
    if (level <= 0)
        return 0;
    // An amplitude of 1.0 is 0 dB and gives 1, 0.1 is -20 dB and gives 40/60 = 0.67, and 0.001 is
    // -60 dB and gives 0. Quieter or louder values are clamped to the ends.
    return qBound(0.0, (20.0 * std::log10(level) + 60.0) / 60.0, 1.0);
}

// An overlay button whose picture is held back (it lies in front of a player that hides overlays).
void paintHeldBackHatch(QPainter &painter, const QRect &r)
{
    const QColor orange(238, 136, 14);
    painter.save();
    painter.setClipRect(r);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(orange, 200), 2));
    // Each line climbs the full height over the same width, so the run starts one height further
    // left to cover the top left corner too. On a button 20 px high at x = 100 the first line goes
    // from x = 80 at the bottom to x = 100 at the top; the clip cuts off what overhangs.
    for (int x = r.left() - r.height(); x < r.right(); x += 6)
        painter.drawLine(QPointF(x, r.bottom() + 1), QPointF(x + r.height(), r.top()));
    painter.setPen(QPen(orange, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2 px pen is centred on the path, so an inset of 1 keeps the whole frame inside the clip.
    painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

// A collapsed tile is drawn whole and ends here. An expanded one redraws just the zones that the
// update touches, so refreshing the picture need not redraw the side column or the strip.
void InputTile::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const Colours colours = tileColours();
    if (m_collapsed) {
        paintCollapsed(painter, colours);
        return;
    }
    const QRect dirty = event->rect();
    const InputItem *item = input();
    if (dirty.intersects(QRect(0, 0, m_s, height())))
        paintSide(painter, colours);
    // The picture fills its whole area, so the badge and the meters must follow it or they would
    // be covered.
    if (dirty.intersects(pictureRect())) {
        paintPicture(painter);
        if (item && item->type == InputKind::LivePen)
            livepenui::paintTileBadge(painter, pictureRect(), m_engine, *item);
        if (item)
            paintMeters(painter, *item);
    }
    if (dirty.intersects(QRect(m_s, m_h, m_w, stripHeight)))
        paintStrip(painter, item);
    // The drop frame comes last to lie over all zones. Qt clips painting to the update region, so
    // a partial repaint renews just the piece of frame it has painted over.
    if (m_dropTarget) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void InputTile::paintNumber(QPainter &painter, const QRect &r, const QColor &colour)
{
    const QString text = QString::number(m_engine.inputNumber(m_key));
    int size = 12;
    QFont font = uiFont(size, true);
    // Tries 12, 11 and 10 and settles at 9, whether or not that fits. The 4 px held back leave 2
    // px on each side of the centred number.
    while (size >= 10 && QFontMetrics(font).horizontalAdvance(text) > r.width() - 4)
        font = uiFont(--size, true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(r, Qt::AlignCenter, text);
}

void InputTile::paintVerticalTitle(QPainter &painter, const QColor &colour)
{
    const QRect r = titleRect();
    if (r.height() < 8)
        return;
    const InputItem *item = input();
    const QString title = item ? inputDisplayTitle(*item) : QString();
    // Both callers go on drawing in tile coordinates, so the rotation and the clip must not
    // outlive this method.
    painter.save();
    painter.translate(r.left(), r.top() + r.height() + 1);
    painter.rotate(-90);
    const QRect turned(0, 0, r.height(), r.width());
    painter.setClipRect(turned);
    const QFont font = uiFont(12);
    painter.setFont(font);
    painter.setPen(colour);
    // The room for the text is the height of the area, since that is the length of the turned
    // line.
    painter.drawText(turned, Qt::AlignLeft | Qt::AlignVCenter,
                     m_verticalTitle.elided(title, font, Qt::ElideRight, r.height()));
    painter.restore();
}

// Paints all parts of the narrow form, including the drop frame, because paintEvent() returns
// right after it.
void InputTile::paintCollapsed(QPainter &painter, const Colours &colours)
{
    const int H = height();
    painter.fillRect(rect(), colours.background);
    paintNumber(painter, QRect(0, 0, collapsedWidth, 22), colours.text);
    painter.fillRect(QRect(5, 21, 16, 1), withAlpha(colours.text, 70));
    // An invalid mark colour means that the tile has no mark, and its place keeps the background.
    if (colours.mark.isValid()) {
        painter.fillRect(QRect(4, H - 22, 18, 18), colours.mark);
        painter.setPen(QPen(colours.text, 1));
        painter.setBrush(Qt::NoBrush);
        // A 1 px pen makes drawRect cover one pixel more each way than the given size, so 17 by 17
        // outlines the 18 px square.
        painter.drawRect(QRect(4, H - 22, 17, 17));
    }
    paintVerticalTitle(painter, colours.text);
    if (m_dropTarget) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void InputTile::paintSide(QPainter &painter, const Colours &colours)
{
    const int H = height();
    const QColor rule = withAlpha(colours.text, 70);
    painter.fillRect(QRect(0, 0, m_s, H), colours.background);
    paintNumber(painter, QRect(0, 0, m_s, 22), colours.text);
    painter.fillRect(QRect(5, 21, m_s - 10, 1), rule);
    paintVerticalTitle(painter, colours.text);
    if (colours.mark.isValid()) {
        // The mark is as wide as the column less 4 px on each side, and ends 3 px above the lower
        // rule. With m_s at 26 it is 18 px square, from H - 41 to H - 23.
        const QRect mark(4, H - 23 - (m_s - 8), m_s - 8, m_s - 8);
        painter.fillRect(mark, colours.mark);
        painter.setPen(QPen(colours.text, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    }
    painter.fillRect(QRect(5, H - 20, m_s - 10, 1), rule);
    // The glyph is 16 px at most and shrinks to m_s - 2 in a column narrower than 18. For 16 px
    // the integer division (19 - 16) / 2 puts it 1 px below the top of its 19 px field.
    const int m = qMin(16, qMin(20, m_s) - 2);
    paintGlyph(painter, GlyphKind::Close, QRectF((m_s - m) / 2.0, H - 20 + 1 + (19 - m) / 2, m, m), colours.text);
}

void InputTile::paintPicture(QPainter &painter)
{
    const QRect picture = pictureRect();
    // Scaling a live picture is the costly part: only picture refreshes fetch a new one.
    if (m_thumbnailStale) {
        m_thumbnailStale = false;
        m_paintedSerial = m_mediaCache ? m_mediaCache->serial(m_key) : 0;
        // The render engine is preferred and the media cache is the fallback; with neither, the
        // earlier thumbnail stays. Repaints that find the stale flag clear, such as one for the
        // drop frame, reuse m_thumbnail.
        if (m_renderEngine)
            m_thumbnail = m_renderEngine->thumbnail(m_key, thumbnailSize());
        else if (m_mediaCache)
            m_thumbnail = m_mediaCache->scaledImage(m_key, thumbnailSize());
    }
    if (m_thumbnail.isNull())
        painter.fillRect(picture, Qt::black);
    else
        painter.drawImage(picture, m_thumbnail);
    const InputItem *item = input();
    const bool failed = m_mediaCache && m_mediaCache->isImageMissing(m_key);
    const QString error = item ? item->statusText : QString();
    // The input's own status text wins over the general message, which appears when the cache
    // reports the image missing and there is no status text.
    if (failed || !error.isEmpty()) {
        painter.setPen(kFailureText);
        painter.setFont(uiFont(11));
        painter.drawText(picture.adjusted(4, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         error.isEmpty() ? tr("파일을 열 수 없음") : error);
    }
}

void InputTile::paintMeters(QPainter &painter, const InputItem &item)
{
    if (!item.hasAudio || !m_engine.settings().audioShowInputMeters)
        return;
    const QRect meter = meterRect();
    painter.fillRect(meter, QColor(0, 0, 0, 170));
    // Muting changes just the colour; the bars still follow the levels.
    const QColor bar = item.muted ? QColor(42, 124, 220) : QColor(47, 192, 85);
    const double levels[2] = {item.meterF1, item.meterF2};
    for (int side = 0; side < 2; ++side) {
        // In a meter 62 px high, -30 dB gives half of the usable 60 px, a bar of 30. Bars stand on
        // the bottom edge, so the 2 px held back stay free at the top.
        const int height = int(std::lround((meter.height() - 2) * meterFraction(levels[side])));
        // The bars are 2 px wide and start 1 and 4 px from the left edge, which leaves a gap of 1
        // px between them.
        painter.fillRect(QRect(meter.left() + 1 + 3 * side, meter.bottom() + 1 - height, 2, height), bar);
    }
}

void InputTile::paintButton(QPainter &painter, const QRect &r, const QColor &fill, const QColor &text,
                            const QString &label)
{
    // An invalid fill stands for the plain chip colour. The label uses the font already set on the
    // painter, so callers choose it first.
    painter.fillRect(r, fill.isValid() ? fill : themeColours()[theme::ChipBackground]);
    if (label.isEmpty())
        return;
    painter.setPen(text);
    painter.drawText(r, Qt::AlignCenter, label);
}

void InputTile::paintNumberedButtons(QPainter &painter, const InputItem *item)
{
    const QColor *colours = themeColours();
    const bool bus = busButtons();
    const SwitcherState &state = m_engine.state();
    for (int n = 1; n <= 8; ++n) {
        const QRect r = areaRect(TileArea::Overlay, n);
        // A basic tile uses the first four buttons; 5 to 8 are painted as blank chips.
        if (m_basic && n > 4) {
            painter.fillRect(r, colours[theme::ChipBackground]);
            continue;
        }
        if (bus) {
            painter.setFont(uiFont(11, true));
            const bool enabled = busEnabled(n);
            // Button 1 is the master and has its own flag, so bit 0 of the mask is not read.
            // Button n from 2 tests bit n - 1: button 3 tests bit 2, the value 4.
            const bool sent = n == 1 ? item->toMaster : (item->busMask >> (n - 1)) & 1;
            const QString letter(audio::busLetter(n - 1));
            // A send to a disabled bus is not lit; it shows the same dimmed letter as no send.
            if (enabled && sent)
                paintButton(painter, r, kOnFill, kOnText, letter);
            else
                paintButton(painter, r, colours[theme::ChipBackground],
                            colours[enabled ? theme::ChipText : theme::DimmedText], letter);
            continue;
        }
        painter.setFont(uiFont(11));
        const OverlayChannel &channel = state.overlays[size_t(n - 1)];
        // Without the null test, a tile with a null key would match a channel whose input is null
        // as well.
        const bool ours = !m_key.isNull() && channel.input == m_key;
        // State 1 takes the program colours and state 2 the preview colours. In other states the
        // button stays plain, even when the channel holds this input.
        if (ours && (channel.state == 1 || channel.state == 2)) {
            const bool program = channel.state == 1;
            const QColor text = program ? programTextColour() : previewTextColour();
            paintButton(painter, r, program ? programColour() : previewColour(), text, QString::number(n));
            if (overlayHeldBack(m_engine, n)) {
                paintHeldBackHatch(painter, r);
                // The hatch runs across the label, so the number is drawn again on top.
                painter.setPen(text);
                painter.drawText(r, Qt::AlignCenter, QString::number(n));
            }
        } else {
            paintButton(painter, r, colours[theme::ChipBackground], colours[theme::ChipText], QString::number(n));
        }
    }
}

void InputTile::paintStrip(QPainter &painter, const InputItem *item)
{
    const QColor *colours = themeColours();
    painter.fillRect(QRect(m_s, m_h, m_w, height() - m_h), colours[theme::TileFooter]);
    painter.setFont(uiFont(11));
    paintNumberedButtons(painter, item);
    // The numbered buttons leave a bold font behind in bus mode, so the plain one is set again for
    // the labels below.
    painter.setFont(uiFont(11));
    const QColor chip = colours[theme::ChipBackground];
    paintButton(painter, areaRect(TileArea::Go), chip, colours[theme::ChipText], QStringLiteral("GO"));
    paintButton(painter, areaRect(TileArea::Cut), chip, colours[theme::ChipText], tr("컷"));

    const QRect loop = areaRect(TileArea::Loop);
    const QRect play = areaRect(TileArea::Play);
    // Other tiles still get both chips, but blank.
    if (playsMedia() && !m_basic) {
        painter.fillRect(loop, item->loop ? kOnFill : chip);
        painter.fillRect(play, item->playing ? kOnFill : chip);
        paintGlyph(painter, GlyphKind::Loop, loop.adjusted(3, 1, -3, -1), item->loop ? kOnText : colours[theme::Text]);
        // The glyph shows what a click would lead to, a pause sign while playing, and the fill
        // shows the present state.
        paintGlyph(painter, item->playing ? GlyphKind::Pause : GlyphKind::Play, play.adjusted(4, 3, -4, -3),
                   item->playing ? kOnText : colours[theme::Text]);
    } else {
        painter.fillRect(loop, chip);
        painter.fillRect(play, chip);
    }

    const QRect audio = areaRect(TileArea::Audio);
    const QRect settings = areaRect(TileArea::Settings);
    if (m_basic) {
        painter.fillRect(audio, chip);
        painter.fillRect(settings, chip);
    } else {
        // The three looks tell the cases apart: lit when heard, white on a plain chip when muted,
        // dimmed when the input has no audio.
        if (item && item->hasAudio && !item->muted)
            paintButton(painter, audio, kOnFill, kOnText, tr("오디오"));
        else if (item && item->hasAudio)
            paintButton(painter, audio, chip, Qt::white, tr("오디오"));
        else
            paintButton(painter, audio, chip, colours[theme::DimmedText], tr("오디오"));
        painter.fillRect(settings, chip);
        paintGlyph(painter, GlyphKind::Gear, settings.adjusted(4, 2, -4, -2), colours[theme::Text]);
    }
    const QRect preview = areaRect(TileArea::PreviewWindow);
    painter.fillRect(preview, chip);
    paintGlyph(painter, GlyphKind::Monitor, preview.adjusted(4, 2, -4, -2), colours[theme::Text]);
}

} // namespace kelm::ui
