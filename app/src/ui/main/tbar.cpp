/*
 * Paints the manual transition fader and turns mouse drags into engine calls. A press or move
 * gives a widget x, valueAt() maps it to 0-255 and sendFader() hands it to the engine; nothing
 * here moves the handle directly. The engine's stateChanged signal repaints the widget, and
 * paintEvent() reads fader and transition back from the engine's state, so changes made elsewhere
 * show up the same way. Local state is limited to drag, hover and grab offset. Drawing and mouse
 * mapping both build on trackRect(), which keeps them in step.
 */
#include "ui/main/tbar.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/main/transitionlabel.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelm::ui {
namespace {

// 13 px on each side leave room for half the 22 px handle: at fader 0 it starts at x = 2, at 255
// it ends 2 px before the right edge.
constexpr int kTrackLeft = 13;
constexpr int kTrackTop = 26;
constexpr int kTrackHeight = 8;
constexpr int kHandleWidth = 22;
constexpr int kHandleHeight = 34;
constexpr int kHandleTop = 12; // the track's centre row 29 less half the handle
constexpr int kLabelHeight = 14;

const QColor kTrackFill(11, 13, 15);
const QColor kTrackFrame(58, 65, 72);

// hsvHueF() returns -1 for a grey, which has no hue; 0 keeps that -1 out of the interpolation.
double hueOrZero(const QColor &c)
{
    const double h = c.hsvHueF();
    return h < 0 ? 0.0 : h;
}

} // namespace

QColor transitionColour(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const QColor from = previewColour().toHsv();
    const QColor to = programColour().toHsv();
    // The ends return the tally colours themselves rather than a round trip through HSV.
    if (t <= 0.0)
        return previewColour();
    if (t >= 1.0)
        return programColour();
    double h1 = hueOrZero(from);
    double h2 = hueOrZero(to);
    // Hue is a circle of length 1, so a gap above 0.5 is shorter the other way round. With 0.05
    // and 0.9 the first becomes 1.05, and t = 0.5 gives 0.975 instead of crossing half the circle.
    if (std::abs(h1 - h2) > 0.5) {
        if (h1 < h2)
            h1 += 1.0;
        else
            h2 += 1.0;
    }
    // A lifted end can leave the sum above 1; dropping the whole part returns it to the 0-1 range,
    // so 1.02 becomes 0.02.
    double h = h1 + (h2 - h1) * t;
    h -= std::floor(h);
    const double s = from.hsvSaturationF() + (to.hsvSaturationF() - from.hsvSaturationF()) * t;
    const double v = from.valueF() + (to.valueF() - from.valueF()) * t;
    return QColor::fromHsvF(float(h), float(s), float(v), 1.0f);
}

TBar::TBar(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(&engine)
{
    setToolTip(QCoreApplication::translate("TBar", "T-바: 첫 번째 전환 버튼의 효과로 수동 전환"));
    // Without tracking, moves arrive only while a button is held and the hover highlight would not
    // work.
    setMouseTracking(true);
    connect(m_engine, &Engine::stateChanged, this, qOverload<>(&QWidget::update));
}

QRect TBar::trackRect() const
{
    return QRect(kTrackLeft, kTrackTop, width() - 2 * kTrackLeft, kTrackHeight);
}

QRect TBar::handleRect(int fader) const
{
    const int x = int(std::lround(fader * trackRect().width() / 255.0)) + kTrackLeft - kHandleWidth / 2;
    return QRect(x, kHandleTop, kHandleWidth, kHandleHeight);
}

int TBar::valueAt(int x) const
{
    int trackWidth = trackRect().width();
    // A very narrow widget can make the track width zero or negative; 1 keeps the division
    // defined.
    if (trackWidth < 2)
        trackWidth = 1;
    // On a 100 px track x = 63 gives 50 * 255 / 100 = 127.5, rounded to 128. The clamp holds drags
    // past either end at 0 or 255.
    const long value = std::lround((x - kTrackLeft) * 255.0 / trackWidth);
    return int(std::clamp(value, 0L, 255L));
}

bool TBar::automaticTransition() const
{
    // A manual transition is excluded because the fader itself already shows its progress.
    const TransitionState &t = m_engine->state().transition;
    return t.running && !t.manual;
}

QString TBar::labelText() const
{
    const SwitcherState &state = m_engine->state();
    if (automaticTransition()) {
        return QStringLiteral("%1 %2%").arg(effectLabel(state.transition.effect))
            .arg(std::lround(state.transition.position * 100.0));
    }
    // At rest on 0 there is no label, but a drag held at 0 still reads "0%".
    if (state.fader < 1 && !m_dragging)
        return QString();
    return QStringLiteral("%1%").arg(std::lround(state.fader * 100.0 / 255.0));
}

void TBar::sendFader(int value)
{
    // Several pixels can map to one fader value; comparing with the engine's value skips the
    // redundant calls.
    if (value != m_engine->state().fader)
        callEngineFunction(*m_engine, QStringLiteral("SetFader"), QString(), QString::number(value));
    if (value >= 255)
        m_dragging = false; // the switch is complete; the next drag starts with a new press
}

void TBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QRect h = handleRect(m_engine->state().fader);
    const QPoint point = event->position().toPoint();
    // Set before sendFader(), which clears it again when the press lands on 255. The other order
    // would leave a finished drag active.
    m_dragging = true;
    if (h.contains(point)) {
        // Remembering where the handle was grabbed lets later moves subtract the offset, so the
        // handle does not jump to centre itself on the cursor.
        m_grabOffset = point.x() - h.center().x();
    } else {
        m_grabOffset = 0;
        sendFader(valueAt(point.x()));
    }
    update();
}

void TBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // During a drag the hover flag is left alone, since the handle is lit by m_dragging anyway.
    if (m_dragging) {
        sendFader(valueAt(point.x() - m_grabOffset));
        return;
    }
    const bool hovered = handleRect(m_engine->state().fader).contains(point);
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void TBar::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    update();
}

void TBar::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void TBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SwitcherState &state = m_engine->state();
    const bool autoRun = automaticTransition();
    const double f = state.fader / 255.0;
    const QRect track = trackRect();
    const QColor *theme = themeColours();

    // The top line.
    if (autoRun) {
        p.setFont(uiFont(10, true));
        p.setPen(theme[theme::Text]);
        const QString text = p.fontMetrics().elidedText(labelText(), Qt::ElideMiddle, width() - 4);
        p.drawText(QRect(0, 0, width(), kLabelHeight), Qt::AlignCenter, text);
    } else {
        p.setFont(uiFont(9, true));
        p.setPen(previewColour());
        p.drawText(QRect(track.left() - 6, 0, 40, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("PVW"));
        p.setPen(programColour());
        p.drawText(QRect(track.right() - 34, 0, 40, kLabelHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("PGM"));
        const QString label = labelText();
        if (!label.isEmpty()) {
            p.setFont(uiFont(10, true));
            p.setPen(transitionColour(f).lighter(115));
            const int w = track.width() - 44;
            p.drawText(QRect(track.left() + 22, 0, w, kLabelHeight), Qt::AlignCenter,
                       p.fontMetrics().elidedText(label, Qt::ElideRight, w));
        }
    }

    // The track and its fill.
    const double position = state.transition.position;
    p.setPen(QPen(autoRun ? transitionColour(position) : kTrackFrame, 1));
    p.setBrush(kTrackFill);
    p.drawRoundedRect(QRectF(track).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The fill follows the running transition when it is automatic and the fader otherwise.
    const double c = autoRun ? position : f;
    if (c > 0) {
        // The gradient spans the whole track and the clip below uncovers part of it, so each x
        // keeps its colour as the fill grows. The five stops are there because Qt blends linearly
        // between stops, while transitionColour() follows the hue arc.
        QLinearGradient gradient(track.left(), 0, track.right(), 0);
        for (double stop : {0.0, 0.25, 0.5, 0.75, 1.0})
            gradient.setColorAt(stop, transitionColour(stop));
        // The clip and opacity belong to the fill only; without the restore they would also cut
        // and fade the ticks and the handle.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.setClipRect(QRectF(track.left(), track.top(), track.width() * c, track.height()));
        p.setOpacity(autoRun ? 0.75 : 0.95);
        p.drawRoundedRect(QRectF(track).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        p.restore();
    }

    // Ticks at 0, 25, 50, 75 and 100 %.
    p.setPen(QPen(theme[theme::SecondaryText], 1));
    // With track.bottom() at 33 the ticks start at y = 38; those at 0, 50 and 100 % end at 43, the
    // other two at 41.
    for (int i = 0; i <= 4; ++i) {
        const double x = track.left() + i * track.width() * 0.25;
        const int bottom = track.bottom() + (i % 2 == 0 ? 10 : 8);
        p.drawLine(QPointF(x, track.bottom() + 5), QPointF(x, bottom));
    }

    // An automatic run gets its own white marker, because the handle stays at the fader and does
    // not show the run's position.
    if (autoRun) {
        const double x = track.left() + track.width() * position;
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(QPointF(x, track.top() - 2), QPointF(x, track.bottom() + 2));
    }

    // The handle, always at the engine's fader.
    const QRectF h = QRectF(handleRect(state.fader)).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = m_hovered || m_dragging;
    QLinearGradient body(h.topLeft(), h.bottomLeft());
    body.setColorAt(0, lit ? QColor(107, 117, 128) : QColor(90, 99, 109));
    body.setColorAt(1, lit ? QColor(64, 72, 80) : QColor(51, 58, 65));
    p.setPen(QPen(QColor(20, 23, 26), 1));
    p.setBrush(body);
    p.drawRoundedRect(h, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(h.left() + 3, h.top() + 1.5), QPointF(h.right() - 3, h.top() + 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    const double cx = h.center().x();
    for (double dx : {-6.0, -3.5, 3.5, 6.0})
        p.drawLine(QPointF(cx + dx, h.top() + 6), QPointF(cx + dx, h.bottom() - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(transitionColour(f));
    p.drawRoundedRect(QRectF(cx - 1.5, h.top() + 4, 3, h.height() - 8), 1.5, 1.5);
}

} // namespace kelm::ui
