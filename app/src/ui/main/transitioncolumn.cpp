/*
 * Creates the child widgets once in the constructor and afterwards only moves, shows, hides and
 * recolours them. A click goes out as a function name through callEngineFunction(); colours,
 * labels and tooltips are read from the engine's state in refresh(), which runs on the engine's
 * signals. The setters store their flags and call relayout(), which takes the rows from
 * buttonRows() and sets all geometry. It also fixes the top and bottom of the meter, which
 * meterRect() hands to both paintEvent() and the repaint timer.
 */
#include "ui/main/transitioncolumn.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "core/vocabulary.h"
#include "ui/audio/levelbar.h"
#include "ui/callenginefunction.h"
#include "ui/main/panelbutton.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/main/tbar.h"
#include "ui/main/transitionlabel.h"
#include "ui/theme/theme.h"
#include "ui/youtube/youtubenotices.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QWidgetAction>

namespace kelm::ui {
namespace {

constexpr int kWidth = 230;
constexpr int kBasicWidth = 130;
// About 30 repaints a second while the master meter is switched on.
constexpr int kMeterIntervalMs = 33;
// A row's step is its height of 32 plus a gap of 6.
constexpr int kRowStep = 38;
constexpr int kRowHeight = 32;
constexpr int kStingerCount = 8;
const QColor kRunning(255, 45, 61);

// The context given here must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and shows the source text. The class's own tr() would look under the
// namespace-qualified name instead.
QString columnText(const char *text)
{
    return QCoreApplication::translate("TransitionColumn", text);
}

} // namespace

TransitionColumn::TransitionColumn(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    quickPlayButton = addButton(columnText(QT_TRANSLATE_NOOP("TransitionColumn", "빠른 재생")), columnText(QT_TRANSLATE_NOOP("TransitionColumn", "빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 > 옵션)")),
                                QStringLiteral("QuickPlay"));
    cutButton = addButton(columnText(QT_TRANSLATE_NOOP("TransitionColumn", "컷")), columnText(QT_TRANSLATE_NOOP("TransitionColumn", "컷: Preview와 Output을 즉시 교체")), QStringLiteral("Cut"));
    cutButton->fontPixelSize = 14;
    cutButton->baseColour = QColor(29, 111, 196);
    for (int n = 1; n <= 4; ++n) {
        // Text and tooltip stay empty here because refresh() fills them from the slot's effect and
        // duration. The slots count from 1 in function names and menus but from 0 in the array.
        PanelButton *button = addButton(QString(), QString(), QStringLiteral("Transition%1").arg(n));
        button->arrowStyle = 1;
        connect(button, &PanelButton::arrowClicked, this, [this, n] { showTransitionMenu(n); });
        transitionButtons[n - 1] = button;
    }
    ftbButton = addButton(QStringLiteral("FTB"), columnText(QT_TRANSLATE_NOOP("TransitionColumn", "페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로")),
                          QStringLiteral("FadeToBlack"));
    for (int n = 1; n <= 8; ++n)
        overlayButtons[n - 1] = addButton(QString::number(n), QString(), QStringLiteral("OverlayInput%1Last").arg(n));
    // relayout() and refresh() use the child pointers without null checks, so every child must
    // exist before either runs.
    tBar = new TBar(m_engine, this);
    streamStatusPanel = new StreamStatusPanel(&m_engine, this);
    setFixedWidth(kWidth);
    relayout();
    m_meterTimer.setInterval(kMeterIntervalMs);
    // Repaints just the meter strip with a one pixel border, not the whole column, on each tick.
    connect(&m_meterTimer, &QTimer::timeout, this, [this] { update(meterRect().adjusted(-1, -1, 1, 1)); });
    m_meterTimer.start();
    connect(&m_engine, &Engine::stateChanged, this, &TransitionColumn::refresh);
    // Whether an overlay is held back is a matter of the coverage module, which reports by
    // moduleChanged, so this signal needs its own refresh.
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(coveragechange::module, coveragechange::overlayStatus))
            refresh();
    });
    refresh();
}

PanelButton *TransitionColumn::addButton(const QString &text, const QString &tooltip, const QString &function)
{
    auto *button = new PanelButton(text, this);
    button->bold = true;
    button->setToolTip(tooltip);
    // The function name is captured by value because the lambda outlives this call.
    connect(button, &PanelButton::clicked, this, [this, function] { callEngineFunction(m_engine, function); });
    return button;
}

void TransitionColumn::setBasicMode(bool basic)
{
    m_basic = basic;
    // The width comes first because relayout() computes from width().
    setFixedWidth(basic ? kBasicWidth : kWidth);
    relayout();
}

void TransitionColumn::setOptions(bool showQuickPlay, bool showTransitions24, bool showFtb, bool showOverlayButtons,
                                  bool showTBar)
{
    m_showQuickPlay = showQuickPlay;
    m_showTransitions24 = showTransitions24;
    m_showFtb = showFtb;
    m_showOverlayButtons = showOverlayButtons;
    m_showTBar = showTBar;
    relayout();
}

void TransitionColumn::setShowMasterMeter(bool show)
{
    if (show == m_showMasterMeter)
        return;
    m_showMasterMeter = show;
    if (show)
        m_meterTimer.start();
    else
        m_meterTimer.stop();
    relayout();
}

void TransitionColumn::refresh()
{
    const SwitcherState &state = m_engine.state();
    const TransitionState &t = state.transition;
    // QuickPlay is recognised by the transition's id, the four slots below by its index. The
    // invalid QColor() stands for no state colour.
    quickPlayButton->setBackgroundColour(t.running && t.id == QLatin1String("QuickPlay") ? kRunning : QColor());
    for (int n = 1; n <= 4; ++n) {
        const TransitionButton &slot = state.transitionButtons[n - 1];
        PanelButton *button = transitionButtons[n - 1];
        const QString label = effectLabel(slot.effect);
        if (button->text() != label)
            button->setText(label);
        button->setToolTip(columnText(QT_TRANSLATE_NOOP("TransitionColumn", "전환 %1: %2, %3ms (▾ 효과·시간 변경)")).arg(n).arg(label).arg(slot.duration));
        button->setBackgroundColour(t.running && t.index == n ? kRunning : QColor());
    }
    ftbButton->setBackgroundColour(state.fadeToBlack ? kRunning : QColor());
    for (int n = 1; n <= 8; ++n) {
        // State 1 is coloured as program and 2 as preview; other values get no colour.
        const int mode = state.overlays[n - 1].state;
        PanelButton *button = overlayButtons[n - 1];
        button->setBackgroundColour(mode == 1 ? programColour() : mode == 2 ? previewColour() : QColor());
        // A held back overlay gets the warning mark, and its tooltip gives the reason instead of
        // the usual help.
        const bool held = overlayHeldBack(m_engine, n);
        button->setWarning(held);
        button->setToolTip(held ? youTubeOverlayBlockedText(m_engine, n)
                                : columnText(QT_TRANSLATE_NOOP("TransitionColumn", "오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다")).arg(n));
    }
}

// Works from the option flags alone and touches no widget, so relayout() can first ask for the
// full set to measure it. With QuickPlay or FTB on, the full set has 4 rows; otherwise Cut shares
// a row with slot 1, which makes 2.
QList<QList<PanelButton *>> TransitionColumn::buttonRows(bool more) const
{
    QList<QList<PanelButton *>> rows;
    if (m_basic) {
        if (m_showQuickPlay)
            rows.append(QList<PanelButton *>{quickPlayButton});
        return rows;
    }
    QList<PanelButton *> first;
    if (m_showQuickPlay)
        first << quickPlayButton;
    if (m_showFtb)
        first << ftbButton;
    if (!first.isEmpty())
        rows << first;
    if (more) {
        rows.append(QList<PanelButton *>{cutButton});
        rows.append(QList<PanelButton *>{transitionButtons[0], transitionButtons[1]});
        rows.append(QList<PanelButton *>{transitionButtons[2], transitionButtons[3]});
    } else {
        rows.append(QList<PanelButton *>{cutButton, transitionButtons[0]});
    }
    return rows;
}

QRect TransitionColumn::meterRect() const
{
    // Two bars of 4 with a gap of 2 make the width of 10, and 8 pixels stay free on the right. The
    // height is at least 1 even if the stored bounds meet.
    return QRect(width() - 18, m_meterTop, 10, std::max(1, m_meterBottom - m_meterTop));
}

void TransitionColumn::relayout()
{
    const int w = width();
    const int h = height();
    // Measures the full set of rows, never the current one, so the result depends only on height
    // and options and cannot flip back and forth. With everything shown, 4 rows need 4 * 38 + 2 =
    // 154, plus 56 and 60 makes 270, so a height below 347 is tight. The 77 leaves the stream
    // status panel at least 63 pixels after its gaps of 6 and 8.
    m_tight = false;
    if (!m_basic && m_showTransitions24 && h >= 1) {
        const qsizetype rows = buttonRows(true).size();
        int needed = rows < 1 ? 8 : int(rows) * kRowStep + 2;
        if (m_showOverlayButtons)
            needed += 56;
        if (m_showTBar)
            needed += 60;
        m_tight = h < needed + 77;
    }
    const bool more = !m_basic && m_showTransitions24 && !m_tight;

    quickPlayButton->setVisible(m_showQuickPlay);
    cutButton->setVisible(!m_basic);
    transitionButtons[0]->setVisible(!m_basic);
    for (int i = 1; i < 4; ++i)
        transitionButtons[i]->setVisible(more);
    ftbButton->setVisible(!m_basic && m_showFtb);
    for (PanelButton *button : overlayButtons)
        button->setVisible(!m_basic && m_showOverlayButtons);
    tBar->setVisible(!m_basic && m_showTBar);
    streamStatusPanel->setVisible(!m_basic);

    // Reserves the meter's strip under the same condition by which paintEvent() draws it. At width
    // 230 this gives inner = 198 and right = 206.
    const int margin = m_showMasterMeter && !m_basic ? 16 : 0;
    const int inner = std::max(0, w - margin - 16);
    const int right = w - margin - 8;
    const QList<QList<PanelButton *>> rows = buttonRows(more);
    for (int i = 0; i < rows.size(); ++i) {
        const int y = 8 + kRowStep * i;
        if (rows[i].size() == 1) {
            rows[i][0]->setGeometry(8, y, inner, kRowHeight);
        } else {
            // With inner = 198 each half is 96 wide, at x 8 and 110. The second is placed from the
            // right edge, so an odd pixel falls into the gap.
            const int bw = (inner - 6) / 2;
            rows[i][0]->setGeometry(8, y, bw, kRowHeight);
            rows[i][1]->setGeometry(right - bw, y, bw, kRowHeight);
        }
    }
    // This is the bottom edge of the last row: 4 rows give 154, the same as 8 + 3 * 38 + 32.
    int y0 = rows.isEmpty() ? 8 : int(rows.size()) * kRowStep + 2;
    // With inner = 198 a button is 46 wide and the columns start at 8, 58, 108 and 160; the last
    // is aligned right and takes up the rounding. The second row ends at 34 + 22 = 56, the amount
    // added to y0 below.
    const int ow = (inner - 12) / 4;
    const int columns[4] = {8, ow + 12, 2 * ow + 16, right - ow};
    for (int n = 0; n < 8; ++n)
        overlayButtons[n]->setGeometry(columns[n % 4], y0 + (n < 4 ? 8 : 34), ow, 22);
    if (!m_basic && m_showOverlayButtons)
        y0 += 56;
    m_meterTop = 8;
    m_meterBottom = std::max(9, y0);
    tBar->setGeometry(8, y0 + 8, std::max(0, w - 16), 52);
    // isVisibleTo() answers for the time when the column itself is shown; isVisible() would be
    // false before that and put the panel over the T-bar.
    const int y1 = tBar->isVisibleTo(this) ? y0 + 60 : y0;
    streamStatusPanel->setGeometry(8, y1 + 6, std::max(0, w - 16), std::max(0, h - y1 - 14));
    update();
}

QMenu *TransitionColumn::createTransitionMenu(int slot)
{
    // The reference points into the engine's state and is used only while the menu is built; the
    // connected lambdas capture the slot number instead.
    const TransitionButton &current = m_engine.state().transitionButtons[slot - 1];
    auto *menu = new QMenu(this);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    const auto addEffect = [&](const QString &name) {
        QAction *action = menu->addAction(effectLabel(name));
        action->setCheckable(true);
        // The data holds the engine's effect name, since the visible text is a translated label.
        action->setData(name);
        action->setChecked(name == current.effect);
        group->addAction(action);
    };
    for (const QString &name : transitionEffectNamesWithoutCut())
        addEffect(name);
    menu->addSeparator();
    for (int n = 1; n <= kStingerCount; ++n)
        addEffect(QStringLiteral("Stinger%1").arg(n));
    menu->addSeparator();

    auto *row = new QWidget(menu);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(18, 4, 8, 4);
    layout->addWidget(new QLabel(columnText(QT_TRANSLATE_NOOP("TransitionColumn", "지속 시간 (ms)")), row));
    auto *duration = new QSpinBox(row);
    duration->setRange(0, 60000);
    duration->setSingleStep(100);
    duration->setValue(current.duration);
    layout->addWidget(duration);
    // Connected after setValue(), so opening the menu sends nothing. Later changes go to the
    // engine at once, without waiting for the menu to close.
    connect(duration, &QSpinBox::valueChanged, this, [this, slot](int ms) {
        callEngineFunction(m_engine, QStringLiteral("SetTransitionDuration%1").arg(slot), QString(), QString::number(ms));
    });
    auto *rowAction = new QWidgetAction(menu);
    rowAction->setDefaultWidget(row);
    menu->addAction(rowAction);

    // Only effect entries carry a name as data, so a trigger from the duration row is ignored.
    connect(menu, &QMenu::triggered, this, [this, slot](QAction *action) {
        if (action->data().isValid() && !action->data().toString().isEmpty())
            callEngineFunction(m_engine, QStringLiteral("SetTransitionEffect%1").arg(slot), QString(),
                               action->data().toString());
    });
    return menu;
}

void TransitionColumn::showTransitionMenu(int slot)
{
    QMenu *menu = createTransitionMenu(slot);
    PanelButton *button = transitionButtons[slot - 1];
    // exec() blocks until the menu closes. The menu is a child of the column, so without
    // deleteLater() one more would pile up on each opening.
    menu->exec(button->mapToGlobal(QPoint(button->width() - 14, button->height())));
    menu->deleteLater();
}

void TransitionColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new height can change whether the column is tight, and with it which buttons are visible.
    relayout();
}

void TransitionColumn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), panelPalette()[panel::Background]);
    p.setPen(themeColours()[theme::Divider]);
    // The outline of drawRect() lies one pixel beyond the given width and height, so the rectangle
    // is shrunk to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_showMasterMeter || m_basic)
        return;
    const QRect meter = meterRect();
    const SwitcherState &state = m_engine.state();
    // The F1 level is on the left and F2 six pixels further right; both share the master's mute
    // flag.
    paintVerticalLevelBar(p, QRect(meter.left(), meter.top(), 4, meter.height()), meterFraction(state.masterMeterF1),
                  state.masterMuted);
    paintVerticalLevelBar(p, QRect(meter.left() + 6, meter.top(), 4, meter.height()), meterFraction(state.masterMeterF2),
                  state.masterMuted);
}

} // namespace kelm::ui
