// Painting of the audio mixer panel: the header with its dB scale, the section lines and every
// row. A repaint that lies inside the meter region redraws nothing but meters.
#include "ui/audio/audiomixerpanel.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/audio/levelbar.h"
#include "ui/audio/mixerservices.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelm::ui {
namespace {

const QColor kTeal(46, 196, 182);
const QColor kDarkTeal(6, 32, 27);
const QColor kAmber(238, 136, 14);
const QColor kNearBlack(11, 13, 15);
const QColor kRecordingRed(255, 45, 61);
const QColor kBusBadge(47, 107, 112);
const QColor kHandle(238, 242, 245);
const QColor kPeakMarker(232, 234, 237);
// In dB and in rising order, which paintHeader() relies on when it leaves out labels that would
// collide with the one before. The scale runs from -60 at the left to 0 at the right.
constexpr int kScaleMarks[] = {-48, -36, -24, -12, -6, 0};

// a moved the fraction t of the way toward b, channel by channel.
QColor blend(const QColor &a, const QColor &b, double t)
{
    // With t at 0 the result is a, at 1 it is b. Alpha is not carried over, so the result is
    // opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Contrast of two colours in either order. Equal luminances give 1; luminances of 1 and 0 give
// 1.05 / 0.05 = 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Leaves the painter without a pen and with this brush, so callers set their own pen before
// drawing text or lines.
void roundedFill(QPainter &p, const QRectF &rect, qreal radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(rect, radius, radius);
}

// A small button with text. A control that the layout gave no room has an empty rectangle and is
// skipped, as in glyphButton().
void chip(QPainter &p, const QRect &rect, const QString &text, int size, const QColor &fill, const QColor &textColour)
{
    if (rect.isEmpty())
        return;
    roundedFill(p, rect, 3, fill);
    p.setFont(uiFont(size, true));
    p.setPen(textColour);
    p.drawText(rect, Qt::AlignCenter, text);
}

// dx and dy are the margins between the button's edge and the glyph, horizontal and vertical.
void glyphButton(QPainter &p, const QRect &rect, GlyphKind glyph, const QColor &fill, const QColor &colour, int dx, int dy)
{
    if (rect.isEmpty())
        return;
    roundedFill(p, rect, 3, fill);
    paintGlyph(p, glyph, QRectF(rect.adjusted(dx, dy, -dx, -dy)), colour);
}

// 0 sound on, 1 muted, 2 held.
void speakerButton(QPainter &p, const QRect &rect, int state, const PanelPalette &pal, const QColor *theme)
{
    const QColor fill = state == 0 ? kTeal : state == 1 ? pal[panel::Badge] : theme[theme::ButtonPressed];
    const QColor glyph = state == 0 ? kDarkTeal : state == 1 ? pal[panel::Label] : theme[theme::DimmedText];
    glyphButton(p, rect, GlyphKind::Speaker, fill, glyph, 4, 2);
    // Only the muted state gets the stroke through the speaker; the held state is told apart by
    // its dimmed colours alone. The stroke comes after the glyph so that it lies on top.
    if (state == 1) {
        p.setPen(QPen(pal[panel::Label], 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(rect.left() + 5, rect.bottom() - 3), QPointF(rect.right() - 4, rect.top() + 4));
    }
}

// Small marks under a meter at the same dB positions as the labels in the header. Meters narrower
// than 40 pixels get none.
void scaleTicks(QPainter &p, const QRect &meter, const QColor &colour)
{
    if (meter.width() < 40)
        return;
    for (int v : kScaleMarks) {
        // For a meter at 100 with width 240, -12 dB lands at 100 + 240 * 48 / 60 = 292. The 0 mark
        // would fall at 340, one pixel past the end, so it is moved back to 339.
        const int x = meter.left() + int(std::lround(meter.width() * (v + 60) / 60.0)) - (v == 0 ? 1 : 0);
        p.fillRect(QRect(x, meter.bottom() + 1, 1, 2), colour);
    }
}

void fader(QPainter &p, const QRect &track, double volume, bool muted, const PanelPalette &pal)
{
    if (track.isEmpty())
        return;
    // The same rectangle that startFaderDrag() tests, so the handle is grabbed where it is drawn.
    const QRect handle = faderHandleRect(track, volume);
    roundedFill(p, track, 2, pal[panel::Track]);
    // The filled part ends at the handle's centre and is never given a negative width.
    const QRect fill(track.left(), track.top(), std::max(0, handle.center().x() - track.left()), track.height());
    // When muted, the fill moves 60 percent of the way to the track colour, so the setting stays
    // readable but looks inactive.
    roundedFill(p, fill, 2, muted ? blend(kTeal, pal[panel::Track], 0.6) : kTeal);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.setBrush(kHandle);
    // The half pixel inset puts the one pixel outline on pixel centres, where antialiasing keeps
    // it sharp.
    p.drawRoundedRect(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(90, 99, 108), 1));
    const qreal x = handle.center().x() + 0.5;
    p.drawLine(QPointF(x, handle.top() + 4), QPointF(x, handle.bottom() - 3));
}

// The volume as text, right aligned. If size 11 is too wide it falls back to size 10, and
// TextDontClip lets what still does not fit run over the edge instead of being cut.
void levelLabel(QPainter &p, const QRect &rect, double volume, const PanelPalette &pal)
{
    if (rect.isEmpty())
        return;
    const QString text = levelText(volume, rect.width() > 55);
    QFont font = uiFont(11);
    if (QFontMetrics(font).horizontalAdvance(text) > rect.width())
        font = uiFont(10);
    p.setFont(font);
    p.setPen(pal[panel::Label]);
    p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text);
}

// Writes a scale value with the real minus sign instead of a hyphen. It expects 0 or a negative
// number, as in kScaleMarks.
QString minusText(int v)
{
    return v == 0 ? QStringLiteral("0") : QString(QChar(0x2212)) + QString::number(-v);
}

} // namespace

// The fixed header names the section that is scrolled under it. It starts with the outputs and
// changes to the inputs once their heading has moved above the header's lower edge: a heading at
// 300 does so when the offset exceeds 300 - headerHeight.
QString AudioMixerPanel::headerTitle() const
{
    const int offset = m_scrollBar->isVisible() ? m_scrollBar->value() : 0;
    if (m_inputsHeaderY > 0 && m_inputsHeaderY < offset + headerHeight)
        return QStringLiteral("%1  %2").arg(tr("입력")).arg(m_inputRowCount);
    return QStringLiteral("%1  %2").arg(tr("출력")).arg(m_outputRowCount);
}

// Paints in one of two ways. A full pass draws background, rows and header; a meter pass leaves
// all else on screen and refreshes the meters, plus the names of rows with AI audio.
void AudioMixerPanel::paintEvent(QPaintEvent *event)
{
    const QRegion region = event->region();
    const QRect content(0, headerHeight, width(), std::max(0, height() - headerHeight));
    // True only if nothing outside the meter region needs repainting. A single exposed pixel
    // elsewhere leads to the full pass.
    const bool metersOnly = !m_meterRegion.isEmpty() && (region - m_meterRegion).isEmpty();
    const PanelPalette pal = panelPalette();
    QPainter p(this);
    if (!metersOnly) {
        p.fillRect(rect(), pal[panel::Background]);
        p.fillRect(QRect(0, 0, 1, height()), themeColours()[theme::Divider]);
    }
    // Rows that are partly scrolled out must not paint over the header.
    p.setClipRect(content);
    for (const MixerRow &row : m_rows) {
        if (!region.intersects(row.rect) || !row.rect.intersects(content))
            continue;
        if (!row.isStrip()) {
            if (!metersOnly)
                paintSectionLine(p, row);
            continue;
        }
        const InputItem *input = rowInput(row);
        // The input may be gone while its row still exists. paintRowFrame() and paintRowBody() use
        // the input without a null check, so such a row has to be skipped here.
        if (row.kind == MixerRowKind::Input && !input)
            continue;
        const MixerRowLayout layout = rowLayout(row);
        if (metersOnly) {
            paintRowMeter(p, row, layout);
            // For these rows the name area can be part of the meter region too. The old text is
            // wiped with the strip colour first, or the new one would be drawn over it.
            if (input && input->aiAudio && region.intersects(layout.name)) {
                p.fillRect(layout.name, pal[panel::Strip]);
                paintNameArea(p, row, layout);
            }
            continue;
        }
        // The frame fills the whole strip, so it has to come before the name and the controls.
        paintRowFrame(p, row, layout);
        paintNameArea(p, row, layout);
        paintRowBody(p, row, layout);
    }
    // The header lies outside the content clip, so the clip is lifted before it is painted.
    p.setClipping(false);
    if (!metersOnly && region.intersects(QRect(0, 0, width(), headerHeight)))
        paintHeader(p);
}

void AudioMixerPanel::paintHeader(QPainter &p)
{
    const PanelPalette pal = panelPalette();
    const QColor *theme = themeColours();
    p.fillRect(QRect(0, 0, width(), headerHeight), pal[panel::Background]);
    p.fillRect(QRect(0, 25, width(), 1), pal[panel::Divider]);
    p.setRenderHint(QPainter::Antialiasing);
    // leftPress() tests this same rectangle for the click.
    glyphButton(p, QRect(5, 3, 20, 20), GlyphKind::NestedFrame, pal[panel::Badge], theme[theme::Text], 3, 3);
    // The width left for the title after fixed margins. With 8 pixels or less, neither the title
    // nor the scale is drawn.
    const int room = width() - 24 - 18;
    if (room <= 8)
        return;
    const QFont titleFont = uiFont(11, true);
    p.setFont(titleFont);
    const QString title = QFontMetrics(titleFont).elidedText(headerTitle(), Qt::ElideRight, room);
    // As wide as the shortened title really is, because the scale labels below keep clear of its
    // right edge.
    const QRect titleRect(32, 0, QFontMetrics(titleFont).horizontalAdvance(title), headerHeight);
    p.setPen(pal[panel::Label]);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    const QFont scaleFont = uiFont(9);
    const QFontMetrics fm(scaleFont);
    p.setFont(scaleFont);
    // Rows can stand in several columns. The left edges already handled are kept here, so each
    // column gets its scale once, from its first open strip.
    QList<int> lefts;
    for (const MixerRow &row : m_rows) {
        if (row.collapsed || !(row.kind == MixerRowKind::Master || row.kind == MixerRowKind::Bus || row.kind == MixerRowKind::Input))
            continue;
        if (lefts.contains(row.rect.left()))
            continue;
        lefts << row.rect.left();
        // A made-up input row that is passed to rowLayout() only to learn where the meter starts
        // and ends in this column. The scale thus follows the input meters even when the column's
        // first strip is the master or a bus.
        const MixerRow probe{MixerRowKind::Input, QRect(row.rect.left(), 26, row.rect.width(), m_wide ? 32 : 52), {}, 0, false};
        const QRect meter = rowLayout(probe).meter;
        if (meter.width() < 60)
            continue;
        // Starts at the title's end, so labels in any column also stay clear of the title.
        int previousRight = titleRect.right() + 8;
        for (int v : kScaleMarks) {
            // Without the wide layout only -24, -12 and 0 are considered.
            if (!m_wide && v != -24 && v != -12 && v != 0)
                continue;
            const QString label = minusText(v);
            // Must stay the same formula as in scaleTicks(), or labels and ticks drift apart.
            const int x = meter.left() + int(std::lround(meter.width() * (v + 60) / 60.0));
            const int lw = fm.horizontalAdvance(label);
            // Labels are centred on their mark, except 0, which ends at the mark so that it does
            // not stick out past the meter.
            const QRect labelRect(v == 0 ? x - lw + 1 : x - lw / 2, 0, lw, headerHeight);
            // Drops a label that comes closer than 6 pixels to the previous one. On a meter 120
            // wide with a 15 pixel label at -12, that label ends at 103; a 10 pixel label for -6
            // would start at 103 and is left out, while 0 still fits.
            if (labelRect.left() < previousRight + 6 || labelRect.right() > width() - 12)
                continue;
            p.setPen(pal[panel::Label]);
            p.drawText(labelRect, Qt::AlignCenter, label);
            // Covers rows 22 to 24, just above the divider at 25.
            p.fillRect(QRect(x - (v == 0 ? 1 : 0), 22, 1, 3), pal[panel::Label]);
            previousRight = labelRect.right();
        }
    }
}

// Draws a line that is not a strip: either the inputs heading or the hint shown for inputs with
// sound.
void AudioMixerPanel::paintSectionLine(QPainter &p, const MixerRow &row)
{
    const PanelPalette pal = panelPalette();
    const QRect r = row.rect.adjusted(2, 0, 0, 0);
    const bool header = row.kind == MixerRowKind::InputsHeader;
    const QFont font = uiFont(11, header);
    const QFontMetrics fm(font);
    // On a heading row the bus field does not hold a bus but the number printed after the title.
    const QString text = fm.elidedText(header ? QStringLiteral("%1  %2").arg(tr("입력")).arg(row.bus)
                                              : tr("소리가 있는 입력이 여기에 나옵니다"),
                                       Qt::ElideRight, r.width());
    p.setFont(font);
    p.setPen(pal[panel::Label]);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
    // The rule fills the rest of the line, 8 pixels after the text. right() is the last pixel
    // inside, hence the 1 added to the width.
    const int lineLeft = r.left() + fm.horizontalAdvance(text) + 8;
    if (header && lineLeft < r.right())
        p.fillRect(QRect(lineLeft, r.center().y(), r.right() - lineLeft + 1, 1), pal[panel::Divider]);
}

// Draws the strip's background, its coloured badge and the number or letter on it. For input rows
// the input must exist; paintEvent() makes sure of that.
void AudioMixerPanel::paintRowFrame(QPainter &p, const MixerRow &row, const MixerRowLayout &layout)
{
    const PanelPalette pal = panelPalette();
    const QColor *theme = themeColours();
    const SwitcherState &state = m_engine.state();
    const InputItem *input = rowInput(row);
    QColor badge, text, stripe;
    QString badgeText;
    switch (row.kind) {
    case MixerRowKind::Master:
        badge = kTeal, text = kDarkTeal, badgeText = QStringLiteral("M");
        break;
    case MixerRowKind::Recording:
        badge = kRecordingRed, text = Qt::white;
        break;
    case MixerRowKind::Bus:
        badge = kBusBadge, text = Qt::white, badgeText = audio::busLetter(row.bus);
        break;
    default:
        badgeText = QString::number(m_engine.inputNumber(row.input));
        // On program or preview the badge shows that state, and the category colour moves to a
        // small stripe or square. An input that is both counts as program.
        if (input->key == state.output || input->key == state.preview) {
            const bool program = input->key == state.output;
            badge = program ? programColour() : previewColour();
            text = program ? programTextColour() : previewTextColour();
            if (input->category >= 1 && input->category <= 7)
                stripe = categoryColour(input->category);
        } else if (input->category >= 1 && input->category <= 7) {
            badge = categoryColour(input->category);
            // Picks white or near black, whichever stands out more against the category colour;
            // white wins a tie.
            text = contrastRatio(badge, Qt::white) >= contrastRatio(badge, kNearBlack) ? QColor(Qt::white) : kNearBlack;
        } else {
            badge = theme[theme::NeutralTileHeader], text = theme[theme::Text];
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(row.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outline, 4, 4);
    p.fillPath(path, row.kind == MixerRowKind::Input ? pal[panel::Strip] : pal[panel::StripTint]);
    p.save();
    // Cuts the square badge to the strip's rounded corners. IntersectClip keeps the content clip
    // from paintEvent() in force, and restore() brings it back unchanged.
    p.setClipPath(path, Qt::IntersectClip);
    p.fillRect(layout.badge, badge);
    if (stripe.isValid()) {
        // Low rows have room only for a bar 5 pixels high along the badge's lower edge; rows from
        // 52 pixels up get an outlined square below the number.
        if (row.rect.height() < 52) {
            p.fillRect(QRect(layout.badge.left(), layout.badge.bottom() - 4, 22, 5), stripe);
        } else {
            p.setPen(QPen(text, 1));
            p.setBrush(stripe);
            p.drawRect(QRect(layout.badge.left() + 5, layout.badge.bottom() - 16, 12, 12));
        }
    }
    p.restore();
    p.setPen(QPen(pal[panel::Divider], 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // In tall rows the text keeps to the upper part of the badge, leaving the lower part to the
    // category square.
    const QRect area = row.rect.height() < 52 ? layout.badge : QRect(layout.badge.left(), layout.badge.top() + 3, 22, 18);
    if (row.kind == MixerRowKind::Recording) {
        // A square of 8 with a corner radius of 4 is a circle: the recording row shows a dot
        // instead of text.
        roundedFill(p, QRectF(area.center().x() + 0.5 - 4, area.center().y() + 0.5 - 4, 8, 8), 4, text);
        return;
    }
    int size = 12;
    // Shrinks the font from 12 until the text is narrower than 20 pixels, but not below 8.
    while (QFontMetrics(uiFont(size, true)).horizontalAdvance(badgeText) >= 20 && size >= 9)
        --size;
    p.setFont(uiFont(size, true));
    p.setPen(text);
    p.drawText(area, Qt::AlignCenter, badgeText);
}

// Shares the name area between tag, role and title. Space is taken from the right: d is the first
// pixel no longer free, and the tag and the role each move it left before the title gets the rest.
void AudioMixerPanel::paintNameArea(QPainter &p, const MixerRow &row, const MixerRowLayout &layout)
{
    const PanelPalette pal = panelPalette();
    const QColor *theme = themeColours();
    const SwitcherState &state = m_engine.state();
    const InputItem *input = rowInput(row);
    const QRect N = layout.name;
    QString tag, role;
    QColor tagFill, tagText, roleColour = pal[panel::Label];
    if (input) {
        if (input->key == state.output)
            tag = QStringLiteral("PGM"), tagFill = programColour(), tagText = programTextColour();
        else if (input->key == state.preview)
            tag = QStringLiteral("PVW"), tagFill = previewColour(), tagText = previewTextColour();
        role = aiAudioRoleText(*input, m_engine.settings());
        if (input->audioRole.kind != AiAudio::ChannelPick::None)
            roleColour = aiAccentColour().lighter(135);
    }
    const QFont nameFont = uiFont(12, row.kind != MixerRowKind::Input);
    const QFont roleFont = uiFont(10, true);
    const QFontMetrics nameMetrics(nameFont), roleMetrics(roleFont);
    const QString title = rowTitle(row);
    // Only open rows at least 720 wide put the role on a second line; elsewhere it shares the line
    // with the title.
    const bool twoLines = !row.collapsed && row.rect.width() >= 720 && !role.isEmpty();
    const QRect line = twoLines ? QRect(N.left(), N.top(), N.width(), 15) : N;
    int d = line.right() + 1;
    const int nameWidth = nameMetrics.horizontalAdvance(title);
    if (!tag.isEmpty()) {
        const QFont tagFont = uiFont(9, true);
        const int boxWidth = QFontMetrics(tagFont).horizontalAdvance(tag) + 8;
        const QRect box(d - boxWidth, line.top() + (line.height() - 13) / 2, boxWidth, 13);
        // The tag is shown only if the title keeps 44 pixels, or its full width if shorter. With a
        // 30 pixel tag, a line of 100 leaves 66 and shows it; a line of 70 leaves 36 and drops it
        // for a longer title.
        if (line.width() - boxWidth - 4 >= std::min(nameWidth, 44)) {
            roundedFill(p, box, 3, tagFill);
            p.setFont(tagFont);
            p.setPen(tagText);
            p.drawText(box, Qt::AlignCenter, tag);
            d = box.left() - 4;
        }
    }
    p.setFont(roleFont);
    p.setPen(roleColour);
    if (twoLines) {
        const QRect second(N.left(), N.top() + 15, N.width(), 12);
        p.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, roleMetrics.elidedText(role, Qt::ElideRight, second.width()));
    } else if (!role.isEmpty()) {
        const int room = d - std::min(nameWidth, 44) - line.left() - 6;
        if (room > 23) {
            const QString shown = roleMetrics.elidedText(role, Qt::ElideRight, room);
            const int w = roleMetrics.horizontalAdvance(shown);
            p.drawText(QRect(d - w, line.top(), w, line.height()), Qt::AlignRight | Qt::AlignVCenter, shown);
            d -= w + 6;
        }
    }
    p.setFont(nameFont);
    p.setPen(theme[theme::Text]);
    // Whatever the tag and the role left over; the title is shortened to fit.
    const int room = std::max(0, d - line.left());
    p.drawText(QRect(line.left(), line.top(), room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(title, Qt::ElideRight, room));
}

// Finds the levels, the mute state and the peak hold key for the row's kind. Both the full pass
// and the meter pass come through here, so both share the same held peaks.
void AudioMixerPanel::paintRowMeter(QPainter &p, const MixerRow &row, const MixerRowLayout &layout)
{
    const SwitcherState &state = m_engine.state();
    switch (row.kind) {
    case MixerRowKind::Master:
        paintMeter(p, layout.meter, state.masterMeterF1, state.masterMeterF2, state.masterMuted, QStringLiteral("master"));
        break;
    case MixerRowKind::Recording: {
        // The first two values are the left and right levels; a third above 0 means muted.
        const auto levels = recordingLevels();
        paintMeter(p, layout.meter, levels[0], levels[1], levels[2] > 0.0f, QStringLiteral("recording"));
        break;
    }
    case MixerRowKind::Bus: {
        const audio::BusState &bus = state.mixer.buses[size_t(row.bus - 1)];
        paintMeter(p, layout.meter, bus.meterF1, bus.meterF2, bus.muted, QStringLiteral("bus%1").arg(row.bus));
        break;
    }
    case MixerRowKind::Input:
        if (const InputItem *input = rowInput(row))
            paintMeter(p, layout.meter, input->meterF1, input->meterF2, input->muted, rowKey(row));
        break;
    default:
        break;
    }
}

void AudioMixerPanel::paintMeter(QPainter &p, const QRect &rect, float left, float right, bool muted, const QString &key)
{
    if (rect.isEmpty())
        return;
    // Wipes the previous bars and markers. In a meter pass nothing else clears this area.
    p.fillRect(rect, panelPalette()[panel::Track]);
    // Two bars with a one pixel gap: a height of 9 gives bars of 4. Very low meters still get one
    // pixel each.
    const int b = std::max(1, (rect.height() - 1) / 2);
    const qint64 now = m_clock.elapsed();
    const float levels[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        const QRect bar(rect.left(), rect.top() + side * (b + 1), rect.width(), b);
        paintLevelBar(p, bar, meterFraction(levels[side]), muted);
        // Each side has its own held peak, stored under the row's key with 0 for left and 1 for
        // right. The first use creates the entry.
        PeakHold &hold = m_peakHolds[key + QLatin1Char(side == 0 ? '0' : '1')];
        // A level that reaches the held peak replaces it and restarts the time. Otherwise the peak
        // stays for 2000 milliseconds and then drops to the current level.
        if (levels[side] >= hold.level || now - hold.time > 2000) {
            hold.level = levels[side];
            hold.time = now;
        }
        const double f = meterFraction(hold.level);
        if (hold.level > 0.0f && f > 0.0) {
            // At full level on a bar 200 wide the marker sits at offset 199, the last column. Very
            // small levels would give -1, which the maximum lifts to the bar's left edge.
            const int x = std::max(bar.left(), bar.left() + int(std::lround(bar.width() * f)) - 1);
            p.fillRect(QRect(x, bar.top(), 1, bar.height()), kPeakMarker);
        }
    }
}

// Draws the meter and, on open rows, the controls. Frame and name must already be there, because
// the frame would cover everything drawn here.
void AudioMixerPanel::paintRowBody(QPainter &p, const MixerRow &row, const MixerRowLayout &layout)
{
    const PanelPalette pal = panelPalette();
    const QColor *theme = themeColours();
    const SwitcherState &state = m_engine.state();
    paintRowMeter(p, row, layout);
    if (row.collapsed)
        return;
    const QColor background = row.kind == MixerRowKind::Input ? pal[panel::Strip] : pal[panel::StripTint];
    // The ticks are the label colour moved 45 percent toward the strip's background, so they stay
    // fainter than the text.
    scaleTicks(p, layout.meter, blend(pal[panel::Label], background, 0.45));
    p.setRenderHint(QPainter::Antialiasing);
    // Shared look of the text toggles: teal when on, badge colour when off, with a smaller font
    // when the button is under 18 pixels wide.
    const auto onOff = [&](const QRect &rect, const QString &text, bool on) {
        chip(p, rect, text, rect.width() < 18 ? 9 : 11, on ? kTeal : pal[panel::Badge], on ? kDarkTeal : pal[panel::Label]);
    };
    switch (row.kind) {
    case MixerRowKind::Master: {
        speakerButton(p, layout.mute, state.masterMuted ? 1 : 0, pal, theme);
        glyphButton(p, layout.info, GlyphKind::Info, pal[panel::Badge], theme[theme::Text], 5, 4);
        glyphButton(p, layout.settings, GlyphKind::Gear, pal[panel::Badge], theme[theme::Text], 4, 3);
        fader(p, layout.fader, state.masterVolume, state.masterMuted, pal);
        levelLabel(p, layout.levelLabel, state.masterVolume, pal);
        const int phones = std::clamp(state.headphonesVolume, 0, 100);
        glyphButton(p, layout.headphones, GlyphKind::Headphones, pal[panel::Badge], phones >= 1 ? kTeal : pal[panel::Label], 3, 2);
        p.setPen(QPen(blend(pal[panel::Badge], theme[theme::Text], 0.35), 1));
        p.setBrush(pal[panel::Badge]);
        p.drawEllipse(layout.knobCentre, 8, 8);
        // The pointer sweeps 270 degrees: 0 points to -135, 50 straight up and 100 to +135.
        const double a = (phones * 270.0 / 100.0 - 135.0) * M_PI / 180.0;
        p.setPen(QPen(theme[theme::Text], 2, Qt::SolidLine, Qt::RoundCap));
        // The angle is measured clockwise from the top. Screen y grows downward, so the cosine is
        // negated.
        p.drawLine(layout.knobCentre, layout.knobCentre + QPointF(6 * std::sin(a), -6 * std::cos(a)));
        break;
    }
    case MixerRowKind::Bus: {
        const audio::BusState &bus = state.mixer.buses[size_t(row.bus - 1)];
        speakerButton(p, layout.mute, bus.muted ? 1 : 0, pal, theme);
        chip(p, layout.solo, QStringLiteral("S"), 12, bus.solo ? kAmber : pal[panel::Badge], bus.solo ? kNearBlack : theme[theme::Text]);
        glyphButton(p, layout.settings, GlyphKind::Gear, pal[panel::Badge], pal[panel::Label], 4, 3);
        onOff(layout.sendToMaster, QStringLiteral("M"), bus.sendToMaster);
        fader(p, layout.fader, bus.volume, bus.muted, pal);
        levelLabel(p, layout.levelLabel, bus.volume, pal);
        break;
    }
    case MixerRowKind::Input: {
        const InputItem *input = rowInput(row);
        // Held takes precedence over muted, matching leftPress(), which shows the notice instead
        // of toggling.
        speakerButton(p, layout.mute, isYouTubeAudioHeld(m_engine, *input) ? 2 : input->muted ? 1 : 0, pal, theme);
        chip(p, layout.solo, QStringLiteral("S"), 12, input->solo ? kAmber : pal[panel::Badge], input->solo ? kNearBlack : theme[theme::Text]);
        roundedFill(p, layout.autoMix, 3, input->audioAuto ? kTeal : pal[panel::Badge]);
        const QRectF arrows = QRectF(layout.autoMix).adjusted(4.5, 4, -4.5, -4);
        const QColor arrowColour = input->audioAuto ? kDarkTeal : pal[panel::Label];
        // Two opposite arrows, the upper one pointing right and the lower one left. Each is a
        // shaft 1.6 thick and a head 3.6 long.
        for (const bool right : {true, false}) {
            const qreal y = arrows.top() + arrows.height() * (right ? 0.22 : 0.78);
            const qreal tip = right ? arrows.right() : arrows.left();
            const qreal neck = right ? tip - 3.6 : tip + 3.6;
            const qreal tail = right ? arrows.left() : arrows.right();
            // The shaft runs from the tail to the neck; taking the smaller of the two as its left
            // edge serves both directions.
            p.fillRect(QRectF(std::min(tail, neck), y - 0.8, std::abs(neck - tail), 1.6), arrowColour);
            QPainterPath head;
            head.moveTo(neck, y - 2.4);
            head.lineTo(tip, y);
            head.lineTo(neck, y + 2.4);
            head.closeSubpath();
            p.fillPath(head, arrowColour);
        }
        chip(p, layout.ai, QStringLiteral("AI"), 10, input->aiAudio ? aiAccentColour() : pal[panel::Badge],
             input->aiAudio ? QColor(Qt::white) : pal[panel::Label]);
        glyphButton(p, layout.settings, GlyphKind::Gear, pal[panel::Badge], theme[theme::Text], 4, 3);
        // Bus 0 stands for the master and has its own flag; any other bus is read from its bit in
        // the mask, as in busMenu().
        for (const auto &[bus, rect] : busButtons(row))
            onOff(rect, QString(audio::busLetter(bus)), bus == 0 ? input->toMaster : (input->busMask & (1 << bus)) != 0);
        const QRect &bal = layout.balance;
        p.fillRect(QRect(bal.left(), bal.center().y() - 1, bal.width(), 3), pal[panel::Track]);
        p.fillRect(QRect(bal.center().x(), bal.center().y() - 3, 1, 7), pal[panel::Label]);
        // The left edge of a handle 7 wide, centred on the value. On a track 100 wide, balance 0
        // gives 50 - 3 = 47, so the handle covers 47 to 53.
        const int hx = bal.left() + int(std::lround(bal.width() * (std::clamp(input->balance, -1.0, 1.0) + 1.0) * 0.5)) - 3;
        roundedFill(p, QRect(hx, bal.top(), 7, bal.height()), 2, kHandle);
        fader(p, layout.fader, input->volume, input->muted, pal);
        levelLabel(p, layout.levelLabel, input->volume, pal);
        break;
    }
    default:
        break;
    }
}

} // namespace kelm::ui
