/*
 * Paints a playback strip for the input on a monitor and turns presses and drags on it into engine
 * functions. The input is looked up anew in the engine's state by each method that needs it; only
 * the drag and the send timer are kept here. mousePress() starts a drag, mouseMove() updates it
 * and mouseRelease() sends its last position. Painting, hit tests and tool tips share geometry(),
 * so they agree on where things are. On the program side playableInput() is null, which leaves no
 * strip, while remainingText() works for both monitors.
 */
#include "ui/monitor/playbackbar.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/monitor/monitorcolours.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace kelm::ui {
namespace {

constexpr int kButtonWidth = 26;
// Strips narrower than this show only the remaining time; geometry() and paint() must both go by
// it so that the box fits the text.
constexpr int kWideStrip = 360;
constexpr qint64 kSendIntervalMs = 100;
constexpr qint64 kEndingSoonMs = 10000;

bool isPlayable(int type)
{
    return type == InputKind::Video || type == InputKind::VideoList || type == InputKind::Photos
           || type == InputKind::ImageSequence || type == InputKind::PowerPoint || type == InputKind::YouTube;
}

QString stripText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::PlaybackBar", text);
}

qint64 lengthOf(const InputItem &input)
{
    return std::max<qint64>(input.duration, 0);
}

} // namespace

// Whole seconds, rounded down: 3725999 ms gives "01:02:05". Negative input counts as 0, and hours
// are not wrapped at 24.
QString formatHms(qint64 ms)
{
    const qint64 t = std::max<qint64>(ms, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(t / 3600000, 2, 10, QLatin1Char('0'))
        .arg(t / 1000 / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(t / 1000 % 60, 2, 10, QLatin1Char('0'));
}

QString formatRemaining(qint64 ms)
{
    return QLatin1Char('-') + formatHms(ms);
}

PlaybackBar::PlaybackBar(bool program, Engine &engine) : m_program(program), m_engine(engine)
{
    // sendPosition() reads the elapsed time, so the timer has to run from the start.
    m_sendTimer.start();
}

const InputItem *PlaybackBar::monitorInput() const
{
    const SwitcherState &state = m_engine.state();
    return m_engine.findInput(m_program ? state.output : state.preview);
}

const InputItem *PlaybackBar::playableInput() const
{
    if (m_program)
        return nullptr;
    const InputItem *input = monitorInput();
    return input && isPlayable(input->type) ? input : nullptr;
}

// During a drag the dragged position wins, so the knob follows the pointer and not the engine's
// position. Otherwise the engine's value is kept between 0 and the length, and a length of 0 gives
// 0.
qint64 PlaybackBar::shownPosition() const
{
    if (m_dragging)
        return m_dragPosition;
    const InputItem *input = monitorInput();
    return input ? std::clamp<qint64>(input->position, 0, lengthOf(*input)) : 0;
}

PlaybackBar::Geometry PlaybackBar::geometry(const QRect &strip) const
{
    Geometry g;
    g.play = QRect(strip.left() + 4, strip.top() + 3, kButtonWidth, strip.height() - 6);
    g.restart = QRect(strip.left() + 32, strip.top() + 3, kButtonWidth, strip.height() - 6);
    const QFontMetrics bold(uiFont(12, true));
    const QFontMetrics regular(uiFont(12, false));
    const int a = bold.horizontalAdvance(QStringLiteral("-00:00:00"));
    const int b = 2 * regular.horizontalAdvance(QStringLiteral("00:00:00")) + regular.horizontalAdvance(QStringLiteral(" / "));
    // The remaining time alone when narrow; otherwise position and length, a 10 px gap and the
    // remaining time. paint() divides the box by the same figures.
    const int w = (strip.width() < kWideStrip ? a : b + a + 10) + 4;
    g.times = QRect(strip.right() - w - 6, strip.top(), w, strip.height());
    g.remainingWidth = a + 4;
    const int left = g.restart.right() + 10;
    // The track ends 12 px before the times: with restart ending at 57 it starts at 67, and times
    // starting at 479 leave 400 px. It never gets shorter than 20.
    g.track = QRect(left, strip.center().y() - 2, std::max(g.times.left() - g.restart.right() - 22, 20), 4);
    // The 4 px track is thin to hit, so its mouse area is 24 px high and 8 px longer at each end.
    g.trackZone = g.track.adjusted(-8, -10, 8, 10);
    return g;
}

int PlaybackBar::knobOffset(const QRect &track, qint64 position, qint64 duration) const
{
    return duration > 0 ? int(double(track.width()) * double(position) / double(duration)) : 0;
}

// The reverse of knobOffset(): 100 px into a 400 px track at a length of 120000 ms gives 30000.
// Points beyond either end are held at 0 or the full length, so a drag may leave the strip.
qint64 PlaybackBar::positionAt(int x, const QRect &strip, qint64 duration) const
{
    const QRect track = geometry(strip).track;
    const double fraction = std::clamp(double(x - track.left()) / double(std::max(track.width(), 1)), 0.0, 1.0);
    return qint64(double(duration) * fraction);
}

// Intermediate positions of a drag go out at most every 100 ms; forced ones always.
void PlaybackBar::sendPosition(qint64 ms, bool force)
{
    // A position held back here is not sent later; mouseRelease() forces the last one out, so the
    // engine is still told where the drag ended.
    if (!force && m_sendTimer.elapsed() < kSendIntervalMs)
        return;
    m_sendTimer.restart();
    const InputItem *input = monitorInput();
    if (!input)
        return;
    callEngineFunction(m_engine, QStringLiteral("SetPosition"), input->key.toString(QUuid::WithoutBraces),
                       QString::number(ms));
}

bool PlaybackBar::mousePress(const QPoint &point, const QRect &strip)
{
    const InputItem *input = playableInput();
    if (!input || !strip.contains(point))
        return false;
    const Geometry g = geometry(strip);
    const QString key = input->key.toString(QUuid::WithoutBraces);
    if (g.restart.contains(point)) {
        callEngineFunction(m_engine, QStringLiteral("Restart"), key);
    } else if (g.play.contains(point)) {
        callEngineFunction(m_engine, QStringLiteral("PlayPause"), key);
    } else if (g.trackZone.contains(point) && input->duration > 0) {
        // Reached only with a length above 0; without one a press on the track is claimed but
        // starts no drag.
        m_dragging = true;
        m_dragPosition = positionAt(point.x(), strip, input->duration);
        sendPosition(m_dragPosition, true);
    }
    return true; // a press anywhere in the strip is the strip's
}

bool PlaybackBar::mouseMove(const QPoint &point, const QRect &strip)
{
    if (!m_dragging)
        return false;
    const InputItem *input = monitorInput();
    if (!input)
        return false;
    m_dragPosition = positionAt(point.x(), strip, input->duration);
    sendPosition(m_dragPosition, false);
    return true;
}

bool PlaybackBar::mouseRelease()
{
    if (!m_dragging)
        return false;
    m_dragging = false;
    sendPosition(m_dragPosition, true);
    return true;
}

QString PlaybackBar::remainingText(bool *endingSoon) const
{
    // Set before the early returns, so the caller's flag is defined even when the text is empty.
    if (endingSoon)
        *endingSoon = false;
    const InputItem *input = monitorInput();
    if (!input || !isPlayable(input->type) || input->duration <= 0)
        return QString();
    const qint64 remaining = input->duration - std::clamp<qint64>(input->position, 0, input->duration);
    if (endingSoon)
        *endingSoon = remaining <= kEndingSoonMs;
    return formatRemaining(remaining);
}

// Position and length enter as whole seconds and the knob as whole pixels, so a step of the
// position that moves none of these leaves the key as it was.
QString PlaybackBar::stateKey(const QRect &strip) const
{
    const InputItem *input = playableInput();
    if (!input)
        return QString();
    const qint64 p = shownPosition();
    const qint64 d = lengthOf(*input);
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(input->playing ? 1 : 0)
        .arg(knobOffset(geometry(strip).track, p, d))
        .arg(p / 1000)
        .arg(d / 1000)
        .arg(strip.width())
        .arg(strip.height());
}

QString PlaybackBar::toolTipAt(const QPoint &point, const QRect &strip) const
{
    if (!playableInput() || !strip.contains(point))
        return QString();
    const Geometry g = geometry(strip);
    if (g.play.contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "재생 / 일시 정지"));
    if (g.restart.contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "다시 시작"));
    if (g.trackZone.contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "재생 위치: 끌어서 이동"));
    if (g.times.contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "위치 / 길이, 남은 시간"));
    return QString();
}

void PlaybackBar::paint(QPainter &painter, const QRect &strip) const
{
    const InputItem *input = playableInput();
    if (!input || strip.isEmpty())
        return;
    const Geometry g = geometry(strip);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(strip, QColor(0, 0, 0, 160));
    painter.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), QColor(255, 255, 255, 28));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 30));
    painter.drawRoundedRect(g.play, 3, 3);
    painter.drawRoundedRect(g.restart, 3, 3);
    paintGlyph(painter, input->playing ? GlyphKind::Pause : GlyphKind::Play, QRectF(g.play).adjusted(5, 2, -5, -2),
               Qt::white);
    paintGlyph(painter, GlyphKind::SkipBack, QRectF(g.restart).adjusted(5, 2, -5, -2), Qt::white);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(g.track, 2, 2);
    const qint64 p = shownPosition();
    const qint64 d = lengthOf(*input);
    const int knob = g.track.left() + knobOffset(g.track, p, d);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(QRect(g.track.left(), g.track.top(), std::max(knob - g.track.left(), 0), g.track.height()),
                            2, 2);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(knob - 4, g.track.center().y() - 7, 8, 15), 2, 2);

    const qint64 remaining = std::max<qint64>(d - p, 0);
    const QRect remainingBox(g.times.right() + 1 - g.remainingWidth, g.times.top(), g.remainingWidth, g.times.height());
    painter.setFont(uiFont(12, true));
    // A length of 0 leaves 0 remaining, which would count as ending soon; it stays white instead.
    painter.setPen(d == 0 || remaining > kEndingSoonMs ? QColor(Qt::white) : monitorcolours::orange);
    painter.drawText(remainingBox, Qt::AlignRight | Qt::AlignVCenter, formatRemaining(remaining));
    if (strip.width() >= kWideStrip) {
        painter.setFont(uiFont(12, false));
        painter.setPen(QColor(255, 255, 255, 200));
        // Ends 10 px left of the remaining time, the gap geometry() allowed for.
        painter.drawText(g.times.adjusted(0, 0, -(g.remainingWidth + 10), 0), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(formatHms(p), formatHms(d)));
    }
    painter.restore();
}

} // namespace kelm::ui
