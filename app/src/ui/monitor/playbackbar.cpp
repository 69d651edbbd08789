#include "ui/monitor/playbackbar.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/monitor/monitorcolours.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace kelm::ui {
namespace {

constexpr int kButtonWidth = 26;
constexpr int kPlayLeft = 4;
constexpr int kRestartLeft = 32;
constexpr int kSeekLeft = 66;
constexpr int kRemainingWidth = 76;
constexpr int kWideTimesWidth = 120;
constexpr int kWideStrip = 360;
constexpr int kSeekIntervalMs = 100;
constexpr qint64 kNearEndMs = 10000;

bool isPlayable(int type)
{
    return type == InputKind::Video || type == InputKind::VideoList || type == InputKind::Photos
           || type == InputKind::ImageSequence || type == InputKind::PowerPoint || type == InputKind::YouTube;
}

QString clockText(qint64 ms)
{
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString stripText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::PlaybackBar", text);
}

} // namespace

PlaybackBar::PlaybackBar(bool program, Engine &engine)
    : m_program(program)
    , m_engine(engine)
{
    m_elapsed.start();
}

const InputItem *PlaybackBar::sideInput() const
{
    const SwitcherState &state = m_engine.state();
    const InputItem *input = m_engine.findInput(m_program ? state.output : state.preview);
    return input && isPlayable(input->type) ? input : nullptr;
}

const InputItem *PlaybackBar::stripInput() const
{
    return m_program ? nullptr : sideInput();
}

QRect PlaybackBar::playRect(const QRect &strip) const
{
    return QRect(strip.left() + kPlayLeft, strip.top() + 2, kButtonWidth, strip.height() - 4);
}

QRect PlaybackBar::restartRect(const QRect &strip) const
{
    return QRect(strip.left() + kRestartLeft, strip.top() + 2, kButtonWidth, strip.height() - 4);
}

QRect PlaybackBar::timeRect(const QRect &strip) const
{
    const int w = strip.width() >= kWideStrip ? kRemainingWidth + kWideTimesWidth : kRemainingWidth;
    return QRect(strip.right() + 1 - w - 6, strip.top(), w, strip.height());
}

QRect PlaybackBar::seekRect(const QRect &strip) const
{
    const int left = strip.left() + kSeekLeft;
    const int right = timeRect(strip).left() - 10;
    return QRect(left, strip.center().y() - 2, std::max(right - left, 0), 4);
}

int PlaybackBar::handleOffset(const InputItem &input, const QRect &strip) const
{
    if (input.duration <= 0)
        return 0;
    const double f = std::clamp(double(input.position) / double(input.duration), 0.0, 1.0);
    return int(std::lround(f * seekRect(strip).width()));
}

void PlaybackBar::seekTo(const QPoint &point, const QRect &strip, bool force)
{
    const InputItem *input = m_engine.findInput(m_dragInput);
    if (!input || input->duration <= 0)
        return;
    const QRect seek = seekRect(strip);
    const double f = seek.width() > 0 ? std::clamp(double(point.x() - seek.left()) / seek.width(), 0.0, 1.0) : 0.0;
    m_dragPosition = qint64(std::llround(f * input->duration));
    const qint64 now = m_elapsed.elapsed();
    if (!force && m_lastSeekMs >= 0 && now - m_lastSeekMs < kSeekIntervalMs)
        return;
    m_lastSeekMs = now;
    callEngineFunction(m_engine, QStringLiteral("SetPosition"), m_dragInput.toString(QUuid::WithoutBraces),
                       QString::number(m_dragPosition));
}

bool PlaybackBar::mousePress(const QPoint &point, const QRect &strip)
{
    const InputItem *input = stripInput();
    if (!input || !strip.contains(point))
        return false;
    const QString key = input->key.toString(QUuid::WithoutBraces);
    if (playRect(strip).contains(point)) {
        callEngineFunction(m_engine, QStringLiteral("PlayPause"), key);
    } else if (restartRect(strip).contains(point)) {
        callEngineFunction(m_engine, QStringLiteral("Restart"), key);
    } else if (seekRect(strip).adjusted(-8, -10, 8, 10).contains(point) && input->duration > 0) {
        m_dragging = true;
        m_dragInput = input->key;
        m_lastSeekMs = -1;
        seekTo(point, strip, true);
    }
    return true;
}

bool PlaybackBar::mouseMove(const QPoint &point, const QRect &strip)
{
    if (!m_dragging)
        return false;
    seekTo(point, strip, false);
    return true;
}

bool PlaybackBar::mouseRelease()
{
    if (!m_dragging)
        return false;
    m_dragging = false;
    if (m_engine.findInput(m_dragInput)) {
        callEngineFunction(m_engine, QStringLiteral("SetPosition"), m_dragInput.toString(QUuid::WithoutBraces),
                           QString::number(m_dragPosition));
    }
    return true;
}

QString PlaybackBar::remainingText(bool *nearEnd) const
{
    if (nearEnd)
        *nearEnd = false;
    const InputItem *input = sideInput();
    if (!input || input->duration <= 0)
        return QString();
    const qint64 remaining = input->duration - input->position;
    if (nearEnd)
        *nearEnd = remaining <= kNearEndMs;
    return QLatin1Char('-') + clockText(remaining);
}

QString PlaybackBar::stateKey(const QRect &strip) const
{
    const InputItem *input = stripInput();
    if (!input)
        return QString();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(input->playing ? 1 : 0)
        .arg(handleOffset(*input, strip))
        .arg(input->position / 1000)
        .arg(input->duration / 1000)
        .arg(strip.width())
        .arg(strip.height());
}

QString PlaybackBar::toolTip(const QPoint &point, const QRect &strip) const
{
    if (!stripInput() || !strip.contains(point))
        return QString();
    if (playRect(strip).contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "재생 / 일시 정지"));
    if (restartRect(strip).contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "다시 시작"));
    if (seekRect(strip).adjusted(-8, -10, 8, 10).contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "재생 위치: 끌어서 이동"));
    if (timeRect(strip).contains(point))
        return stripText(QT_TRANSLATE_NOOP("kelm::ui::PlaybackBar", "위치 / 길이, 남은 시간"));
    return QString();
}

void PlaybackBar::paint(QPainter &painter, const QRect &strip) const
{
    const InputItem *input = stripInput();
    if (!input || strip.isEmpty())
        return;
    painter.save();
    painter.fillRect(strip, QColor(0, 0, 0, 160));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF play = QRectF(playRect(strip)).adjusted(5, 2, -5, -2);
    paintGlyph(painter, input->playing ? GlyphKind::Pause : GlyphKind::Play, play, Qt::white);
    paintGlyph(painter, GlyphKind::SkipBack, QRectF(restartRect(strip)).adjusted(5, 2, -5, -2), Qt::white);

    const QRect seek = seekRect(strip);
    if (seek.width() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawRoundedRect(seek, 2, 2);
        const int offset = handleOffset(*input, strip);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRoundedRect(QRect(seek.left(), seek.top(), offset, seek.height()), 2, 2);
        painter.drawEllipse(QPointF(seek.left() + offset, seek.center().y() + 0.5), 5, 5);
    }

    const qint64 remaining = input->duration - input->position;
    const bool nearEnd = input->duration > 0 && remaining <= kNearEndMs;
    painter.setFont(uiFont(11, true));
    const QRect times = timeRect(strip);
    painter.setPen(nearEnd ? monitorcolours::orange : QColor(Qt::white));
    painter.drawText(times, Qt::AlignRight | Qt::AlignVCenter, QLatin1Char('-') + clockText(remaining));
    if (strip.width() >= kWideStrip) {
        painter.setPen(QColor(255, 255, 255, 170));
        painter.setFont(uiFont(11, false));
        painter.drawText(times.adjusted(0, 0, -kRemainingWidth, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(clockText(input->position), clockText(input->duration)));
    }
    painter.restore();
}

} // namespace kelm::ui
