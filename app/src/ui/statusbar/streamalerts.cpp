/*
 * Reduces the state of all stream slots to at most one alert and shows it in a band with buttons;
 * a toast widget for short messages stands beside it. Each monitor update runs
 * StreamAlerts::evaluate(), which replaces m_alert and emits bandChanged() only if something in it
 * differs, and the band then rereads the alert in refresh(). Control comes back through the band's
 * buttons: three emit signals with the alert's slot, while the close button calls
 * dismissCurrent(), which evaluates again. Recoveries take their own path, from the monitor's
 * signal to a ready-made text in recovered().
 */
#include "ui/statusbar/streamalerts.h"

#include "ui/main/streamstatuspanel.h"
#include "ui/statusbar/streamlook.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace kelm::ui {

namespace {

// Measured in the monitor's sample time, not by a timer, so a held alert goes away with the first
// evaluation after the time is up.
constexpr qint64 kHoldMs = 3000;
// The detail text in buildAlert() names the 10 seconds in words, so the two have to change
// together.
constexpr qint64 kRecentDropsMs = 10000;
constexpr int kToastMs = 6000;

const QColor kNearBlack(11, 13, 15);
const QColor kToastBackground(18, 27, 28);
const QColor kToastTeal(46, 196, 182);

QString joinParts(const QStringList &parts)
{
    return parts.join(QStringLiteral(" · "));
}

// Anything but kind 2 gets orange, including kind 0, so the band has a colour even without an
// alert.
QColor accentOf(int kind)
{
    return kind == 2 ? streamlook::red : streamlook::orange;
}

// The hover and pressed shades derive from the background. QColor::name() writes no alpha, so the
// colours passed in should be opaque.
QString buttonStyle(const QColor &background, const QColor &text, const QColor &border)
{
    return QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:2px;padding:0 10px;}"
                          "QPushButton:hover{background:%4;}QPushButton:pressed{background:%5;}")
        .arg(background.name(), text.name(), border.name(), background.lighter(118).name(),
             background.darker(115).name());
}

} // namespace

// The off state is tested first, so a level 3 recorded for a slot that is off raises nothing.
// Level 2 with reason 1 is a stream still connecting and gives 0; level 2 with any other reason
// gives 1.
int streamAlertSeverity(int streamState, int level, int reason)
{
    if (streamState == 0)
        return 0;
    if (level == 3)
        return 2;
    return level == 2 && reason != 1 ? 1 : 0;
}

// The closing evaluate() picks up trouble that the monitor already knows of. Nobody can be
// connected to bandChanged() yet at that point, which is why StreamAlertBand calls refresh() in
// its own constructor.
StreamAlerts::StreamAlerts(StreamMonitor &monitor, QObject *parent)
    : QObject(parent)
    , m_monitor(monitor)
{
    connect(&m_monitor, &StreamMonitor::updated, this, &StreamAlerts::evaluate);
    connect(&m_monitor, &StreamMonitor::recovered, this, &StreamAlerts::announceRecovery);
    evaluate();
}

QString StreamAlerts::reasonText(int reason)
{
    switch (reason) {
    case 1:
        return tr("연결 중");
    case 2:
        return tr("인터넷이 보내는 속도를 못 따라갑니다");
    case 3:
        return tr("프레임이 끊기고 있습니다");
    case 4:
        return tr("데이터가 거의 나가지 않습니다");
    case 5:
        return tr("전송률이 목표보다 낮습니다");
    case 6:
        return tr("다시 연결하는 중");
    case 7:
        return tr("오류로 멈춤");
    default:
        return tr("정상");
    }
}

int StreamAlerts::recommendedKbps(int videoKbps)
{
    // Rounds to the nearest step: 6000 gives 4500 / 500 = 9 and so 4500, while 4500 gives 3375 /
    // 500 = 6.75, rounded to 7, and so 3500. The lower limit of one step keeps a rate of 0 from
    // suggesting 0.
    return int(std::max<long>(1, std::lround(videoKbps * 0.75 / 500.0))) * 500;
}

// A dismissed unstable slot counts as calm until its level changes.
int StreamAlerts::countedSeverity(int slot) const
{
    const StreamMonitor::Slot &s = m_monitor.slot(slot);
    const int severity = streamAlertSeverity(s.lastState, s.lastHealth.level, s.lastHealth.reason);
    // Only severity 1 can be silenced, so a dismissed slot that goes down is counted at once.
    return severity == 1 && m_dismissals[size_t(slot)].dismissed ? 0 : severity;
}

// Works in a fixed order: drop outdated dismissals, choose the worst slot, build its alert, apply
// the hold, and only then compare with the alert on show. The dismissals come first because
// countedSeverity() reads them while choosing.
void StreamAlerts::evaluate()
{
    const qint64 now = m_monitor.sampleTime();
    for (int slot = 0; slot < StreamMonitor::slotCount; ++slot) {
        Dismissal &entry = m_dismissals[size_t(slot)];
        const StreamMonitor::Slot &s = m_monitor.slot(slot);
        // A dismissal holds for one level only. If a slot dismissed at level 2 goes to 3 and later
        // returns to 2, it raises an alert again.
        if (entry.dismissed && (s.lastState == 0 || s.lastHealth.level != entry.level))
            entry = {};
    }

    const QList<int> active = m_monitor.activeSlots();
    int chosen = -1;
    int best = 0;
    for (int slot : active) {
        const int severity = countedSeverity(slot);
        // Among equals the first active slot wins, unless the slot already on show is one of them.
        // With slots 0 and 3 both unstable and 3 on show, 0 is chosen first and 3 then takes it
        // back, so the band doesn't jump between streams.
        if (severity > best || (severity == best && severity != 0 && slot == m_alert.slot)) {
            best = severity;
            chosen = slot;
        }
    }
    Alert next;
    if (best > 0) {
        int others = 0;
        for (int slot : active) {
            if (slot != chosen && countedSeverity(slot) == best)
                ++others;
        }
        next = buildAlert(chosen, others);
    }

    // An unstable alert stays long enough to be read, unless its stream stopped.
    if (next.kind == 0 && m_alert.kind == 1 && m_raisedAt >= 0 && now - m_raisedAt < kHoldMs
        && m_monitor.slot(m_alert.slot).lastState != 0)
        next = m_alert;
    // Only a new kind or slot restarts the clock; changed texts or counts don't. A held alert
    // keeps both and so isn't prolonged: raised at 10000 and calm from 11000, it stays until a
    // sample at 13000 or later.
    if (next.kind != m_alert.kind || next.slot != m_alert.slot)
        m_raisedAt = next.kind != 0 ? now : -1;
    if (next == m_alert)
        return;
    m_alert = next;
    Q_EMIT bandChanged();
}

// Reason 7 is a stop after an error, so no attempt number or countdown is shown for it.
QString StreamAlerts::downStatus(int slot) const
{
    if (m_monitor.slot(slot).lastHealth.reason == 7)
        return reasonText(7);
    return reconnectStatus(m_monitor, slot);
}

QString StreamAlerts::reconnectStatus(const StreamMonitor &monitor, int slot)
{
    const StreamMonitor::Slot &s = monitor.slot(slot);
    QString status = tr("다시 연결 중 (%1번째 시도)").arg(StreamMonitor::reconnectAttempt(s));
    // A negative value means no attempt is scheduled. Otherwise milliseconds are rounded up: 2001
    // shows 3 seconds, and 0 is lifted to 1, so the text never counts down to zero.
    if (s.info.retryInMs >= 0) {
        const qint64 seconds = std::max<qint64>(1, (s.info.retryInMs + 999) / 1000);
        status += QStringLiteral(" · ") + tr("%1초 뒤").arg(seconds);
    }
    return status;
}

// Expects a slot whose severity isn't 0, since every level other than 3 is worded as unstable. The
// count in others adds the further slots to the title, while the tooltip names this slot alone,
// numbered from 1.
StreamAlerts::Alert StreamAlerts::buildAlert(int slot, int others) const
{
    const StreamMonitor::Slot &s = m_monitor.slot(slot);
    const qint64 now = m_monitor.sampleTime();
    const QString name = StreamMonitor::slotTitle(s);
    const QString shownName = others == 0 ? name : tr("%1 외 %2곳").arg(name).arg(others);
    Alert alert;
    alert.slot = slot;
    alert.others = others;
    const int reason = s.lastHealth.reason;
    if (s.lastHealth.level == 3) {
        alert.kind = 2;
        alert.title = tr("송출 끊김 · %1 — %2").arg(shownName, downStatus(slot));
        // Tells the operator what is still running: the recording, another live stream, or both.
        // With neither, that part is left out of the detail line.
        bool otherLive = false;
        for (int other = 0; other < StreamMonitor::slotCount; ++other)
            otherLive = otherLive || (other != slot && m_monitor.slot(other).lastState == streamlook::liveState);
        QStringList parts;
        if (m_monitor.recordingActive())
            parts << (otherLive ? tr("녹화와 다른 송출은 계속됩니다") : tr("녹화는 계속됩니다"));
        else if (otherLive)
            parts << tr("다른 송출은 계속됩니다");
        if (s.downSince >= 0)
            parts << tr("끊긴 지 %1").arg(formatStreamDuration(now - s.downSince));
        alert.detail = joinParts(parts);
        alert.toolTip = s.info.lastError.isEmpty()
                            ? tr("송출 %1 · %2").arg(slot + 1).arg(name)
                            : tr("송출 %1 · %2\n마지막 오류: %3").arg(slot + 1).arg(name, s.info.lastError);
        return alert;
    }
    alert.kind = 1;
    alert.title = tr("송출 불안정 · %1").arg(shownName);
    QStringList parts{reasonText(reason)};
    // The figures follow the reason: rate against target for a low rate, the queue for a slow
    // connection, dropped frames for drops. Queue and drops are also added under other reasons
    // when they aren't zero.
    if (reason == 4 || reason == 5)
        parts << tr("전송률 %1 / 목표 %2").arg(formatStreamRate(s.info.bitrateKbps), formatStreamRate(s.targetKbps));
    if (reason == 2 || s.info.queuedFrames > 0)
        parts << tr("대기열 %1/%2").arg(s.info.queuedFrames).arg(streamlook::queueCapacity);
    const qint64 recentDrops = StreamMonitor::droppedInWindow(s, now, kRecentDropsMs);
    if (reason == 3 || recentDrops > 0)
        parts << tr("최근 10초 끊긴 프레임 %1").arg(recentDrops);
    alert.detail = joinParts(parts);
    // Set for unstable alerts only; a down alert keeps 0. It starts from the video target, whereas
    // the detail line above compares the rate with targetKbps.
    alert.recommendedKbps = recommendedKbps(s.targetVideoKbps);
    alert.toolTip = tr("송출 %1 · %2\n판단 규칙: %3").arg(slot + 1).arg(name, streamReasonText(reason));
    return alert;
}

// Silences every slot that is unstable now, not just the one on show, as otherwise the next one
// would take its place at once. A down alert can't be dismissed.
void StreamAlerts::dismissCurrent()
{
    if (m_alert.kind != 1)
        return;
    for (int slot : m_monitor.activeSlots()) {
        const StreamHealth &health = m_monitor.slot(slot).lastHealth;
        if (health.level == 2 && health.reason != 1)
            m_dismissals[size_t(slot)] = {true, health.level};
    }
    // Without this the hold in evaluate() would keep an alert less than 3 seconds old on show
    // despite the click.
    m_raisedAt = -1;
    evaluate();
}

// Only words the message. The alert itself is left to evaluate(), which judges the slot by its
// current state.
void StreamAlerts::announceRecovery(int slot, qlonglong downMs)
{
    const QString name = StreamMonitor::slotTitle(m_monitor.slot(slot));
    Q_EMIT recovered(slot, tr("%1 다시 연결됨 · 끊겨 있던 시간 %2").arg(name, formatStreamDuration(downMs)));
}

// The closing refresh() may emit shownChanged() before an owner can connect to it, so an owner
// that creates the band while an alert is up has to ask isAlertShown().
StreamAlertBand::StreamAlertBand(StreamAlerts &alerts, QWidget *parent)
    : QWidget(parent)
    , m_alerts(alerts)
{
    m_lowerButton = makeButton(tr("비트레이트 낮추기"), "streamBandLower");
    m_detailsButton = makeButton(tr("자세히"), "streamBandDetails");
    m_stopButton = makeButton(tr("이 송출 끄기"), "streamBandStop");
    m_stopButton->setToolTip(tr("이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)"));
    m_closeButton = makeButton(QStringLiteral("×"), "streamBandClose");
    m_closeButton->setFixedWidth(26);
    m_closeButton->setToolTip(tr("이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)"));
    // Without an alert there is no slot: a stop for "no slot" would read as a stop of every stream.
    const auto slotSignal = [this](QPushButton *button, void (StreamAlertBand::*signal)(int)) {
        // The slot is read at the time of the click, so a button acts on the alert then on show
        // and not on the one it was first displayed for.
        connect(button, &QPushButton::clicked, this, [this, signal] {
            if (m_alerts.alert().slot >= 0)
                Q_EMIT(this->*signal)(m_alerts.alert().slot);
        });
    };
    slotSignal(m_lowerButton, &StreamAlertBand::lowerBitrateClicked);
    slotSignal(m_detailsButton, &StreamAlertBand::detailsClicked);
    slotSignal(m_stopButton, &StreamAlertBand::stopClicked);
    connect(m_closeButton, &QPushButton::clicked, &m_alerts, &StreamAlerts::dismissCurrent);
    connect(&m_alerts, &StreamAlerts::bandChanged, this, &StreamAlertBand::refresh);
    refresh();
}

QPushButton *StreamAlertBand::makeButton(const QString &text, const char *objectName)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(uiFont(12, true));
    button->setFixedHeight(26);
    button->setCursor(Qt::PointingHandCursor);
    // Clicking a band button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QColor StreamAlertBand::accent() const
{
    return accentOf(m_alerts.alert().kind);
}

QColor StreamAlertBand::bandColour() const
{
    const int kind = m_alerts.alert().kind;
    const double a = kind == 2 ? 0.22 : 0.16;
    const QColor background = themeColours()[theme::WindowBackground];
    const QColor mark = accentOf(kind);
    return QColor::fromRgbF(float(mark.redF() * a + background.redF() * (1 - a)),
                            float(mark.greenF() * a + background.greenF() * (1 - a)),
                            float(mark.blueF() * a + background.blueF() * (1 - a)));
}

// Brings buttons, tooltips and layout in line with the current alert. The band doesn't show or
// hide itself; it announces a change through shownChanged(), as the last step, when its contents
// are ready.
void StreamAlertBand::refresh()
{
    const StreamAlerts::Alert &alert = m_alerts.alert();
    m_lowerButton->setVisible(alert.kind == 1);
    m_detailsButton->setVisible(alert.kind == 1 || alert.kind == 2);
    m_stopButton->setVisible(alert.kind == 2);
    m_closeButton->setVisible(alert.kind == 1);
    // Style sheets are costly to apply and depend here on the kind, so updates that change only
    // texts skip them. The initial -1 matches no kind, so the first call does set them.
    if (alert.kind != m_styledKind) {
        m_styledKind = alert.kind;
        const QColor light = bandColour().lighter(135);
        const QColor text = themeColours()[theme::Text];
        m_detailsButton->setStyleSheet(buttonStyle(light, text, accent()));
        m_closeButton->setStyleSheet(buttonStyle(light, text, accent()));
        m_lowerButton->setStyleSheet(buttonStyle(streamlook::orange, kNearBlack, streamlook::orange));
        m_stopButton->setStyleSheet(buttonStyle(light, streamlook::red.lighter(135), streamlook::red));
    }
    if (alert.kind == 1)
        m_lowerButton->setToolTip(tr("송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s "
                                     "(지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.")
                                      .arg(alert.recommendedKbps));
    setToolTip(alert.toolTip);
    // Has to follow the visibility and style changes, because both decide which buttons take room
    // and how wide they are.
    layoutButtons();
    update();
    const bool shown = alert.kind != 0;
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownChanged(shown);
    }
}

// Places the buttons from right to left. In an 800 px band with a 26 px close, an 80 px details
// and a 120 px lower button, they start at 764, 678 and 552, and the text ends at 540, 12 px
// before the last one.
void StreamAlertBand::layoutButtons()
{
    int x = width() - 10;
    for (QPushButton *button : {m_closeButton, m_detailsButton, m_stopButton, m_lowerButton}) {
        // isHidden() reports only a button's own flag. isVisible() would be false for all of them
        // while the band itself is hidden, and none would be placed.
        if (button->isHidden())
            continue;
        const int w = button == m_closeButton ? 26 : button->sizeHint().width();
        button->setGeometry(x - w, 8, w, 26);
        x -= w + 6;
    }
    m_textRight = x - 6;
}

void StreamAlertBand::resizeEvent(QResizeEvent *)
{
    layoutButtons();
}

void StreamAlertBand::paintEvent(QPaintEvent *)
{
    const StreamAlerts::Alert &alert = m_alerts.alert();
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), bandColour());
    // Without an alert only the background is painted.
    if (alert.kind != 1 && alert.kind != 2)
        return;
    const QColor mark = accent();
    painter.fillRect(0, 0, 4, height(), mark);
    painter.fillRect(0, height() - 1, width(), 1, mark);

    const QRectF icon(14, (height() - 20) / 2, 20, 20);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    if (alert.kind == 1) {
        QPainterPath triangle;
        triangle.moveTo(icon.center().x(), icon.top() + 1);
        triangle.lineTo(icon.right(), icon.bottom() - 1);
        triangle.lineTo(icon.left(), icon.bottom() - 1);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    } else {
        painter.drawEllipse(icon.adjusted(1, 1, -1, -1));
    }
    painter.setFont(uiFont(13, true));
    painter.setPen(alert.kind == 1 ? kNearBlack : QColor(Qt::white));
    // Lowering the top edge by 3 moves the centred mark down 1.5 px, towards the wide part of the
    // triangle.
    painter.drawText(alert.kind == 1 ? icon.adjusted(0, 3, 0, 0) : icon, Qt::AlignCenter, QStringLiteral("!"));
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The texts start at 44, 10 px after the icon. If the buttons leave no room, both lines are
    // dropped; otherwise each is shortened with an ellipsis, measured in the font it is drawn
    // with.
    const int w = std::max(0, m_textRight - 44);
    if (w == 0)
        return;
    const QFont titleFont = uiFont(13, true);
    painter.setFont(titleFont);
    painter.setPen(alert.kind == 1 ? streamlook::orange.lighter(125) : streamlook::red.lighter(135));
    painter.drawText(QRect(44, 3, w, 19), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(alert.title, Qt::ElideRight, w));
    const QFont detailFont = uiFont(12);
    painter.setFont(detailFont);
    painter.setPen(colours[theme::Text]);
    painter.drawText(QRect(44, 21, w, 17), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(detailFont).elidedText(alert.detail, Qt::ElideRight, w));
}

StreamToast::StreamToast(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("클릭하면 닫힙니다"));
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // An explicit hide() keeps Qt from showing the toast together with its parent.
    hide();
}

QSize StreamToast::sizeHint() const
{
    // Must use the font of paintEvent(), whose text runs from 38 to 10 px before the right edge.
    // That takes 48 of the 54 px and leaves 6 to spare.
    return {QFontMetrics(uiFont(13, true)).horizontalAdvance(m_text) + 54, 34};
}

// Sets the size but not the position, which is up to the owner. The update() is needed when the
// toast is already up and the new text has the same width, since resize() then repaints nothing.
void StreamToast::showText(const QString &text)
{
    m_text = text;
    resize(sizeHint());
    show();
    raise();
    update();
    m_hideTimer.start(kToastMs);
}

void StreamToast::mousePressEvent(QMouseEvent *event)
{
    m_hideTimer.stop();
    hide();
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
}

void StreamToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kToastBackground);
    painter.setPen(QPen(kToastTeal, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const double h = height();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kToastTeal, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick is placed relative to the middle: at the hinted height of 34 it runs through (15,
    // 17), (19.5, 21.5) and (28, 12).
    const QPointF check[] = {{15, h / 2}, {19.5, h / 2 + 4.5}, {28, h / 2 - 5}};
    painter.drawPolyline(check, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(uiFont(13, true));
    painter.setPen(kToastTeal);
    painter.drawText(QRect(38, 0, width() - 48, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace kelm::ui
