/*
 * Builds the top bar: the file menu button, the preset's name and saved state, and the buttons to
 * the right. Engine signals mostly just set a dirty flag; a one-second timer turns that into
 * refreshSavedState(), which asks the engine and the preset module and passes the result to
 * setSavedState(). That lays out and repaints only when a displayed value differs. relayout()
 * places everything by hand and stores the text rectangles that painting and the tooltip use, so
 * whatever changes a text, a button's visibility or the width has to call it.
 */
#include "ui/main/topbar.h"

#include "core/engine.h"
#include "preset/presetmodule.h"
#include "replay/replaymodule.h"
#include "titles/appmark.h"
#include "ui/main/panelbutton.h"
#include "ui/notavailable.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

namespace kelm::ui {
namespace {

constexpr int kBarHeight = 28;
constexpr int kTickMs = 1000;
// Counted in idle ticks, so 15 ticks of 1000 ms refresh an otherwise unchanged bar every 15
// seconds.
constexpr int kTicksPerIdleRefresh = 15; // the "minutes ago" text moves on without a change
const QColor kUnsavedColour(238, 136, 14);
const QColor kSavedColour(46, 196, 182);

// The text arrives here as a variable, so callers wrap their literals in QT_TRANSLATE_NOOP for the
// translation tools to find them under the "TopBar" context.
QString barText(const char *text)
{
    return QCoreApplication::translate("TopBar", text);
}

} // namespace

FileMenuButton::FileMenuButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setText(QStringLiteral("VASK"));
    // A click on the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QCoreApplication::translate("FileMenuButton", "프리셋: 새로 만들기, 열기, 저장"));
    setAccessibleName(QCoreApplication::translate("FileMenuButton", "VASK 메뉴"));
}

QSize FileMenuButton::sizeHint() const
{
    // paintEvent() uses 27 px left of the text for the mark and 18 px right of it for the arrow,
    // 45 in all; 52 leaves 7 px to spare.
    return QSize(QFontMetrics(uiFont(12, true)).horizontalAdvance(text()) + 52, 24);
}

// The button is no longer down once the mouse is released, so this flag keeps the pressed look for
// as long as the menu is open.
void FileMenuButton::setMenuOpen(bool open)
{
    m_menuOpen = open;
    update();
}

void FileMenuButton::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void FileMenuButton::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void FileMenuButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor *theme = themeColours();
    const int w = width();
    const int h = height();
    p.fillRect(rect(), m_menuOpen || isDown() ? theme[theme::ButtonPressed]
                       : m_hovered            ? theme[theme::ButtonHover]
                                              : theme[theme::ButtonFace]);
    p.setPen(kSavedColour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    paintAppMark(&p, QRectF(7, (h - 14) / 2, 14, 14));
    p.setFont(uiFont(12, true));
    p.setPen(theme[theme::Text]);
    p.drawText(QRect(27, 0, std::max(0, w - 45), h), Qt::AlignLeft | Qt::AlignVCenter, text());
    p.setPen(theme[theme::Border]);
    // The separator cuts off the last 16 px; the arrow gets the 9 px from w - 12 to w - 3.
    p.drawLine(w - 16, 4, w - 16, h - 5);
    paintGlyph(p, GlyphKind::ArrowDown, QRectF(w - 16 + 4, 0, 16 - 4 - 3, h), theme[theme::Text]);
}

TopBar::TopBar(QWidget *parent)
    : QWidget(parent)
{
    fileMenuButton = new FileMenuButton(this);
    buildFileMenu();
    connect(fileMenuButton, &QAbstractButton::clicked, this, &TopBar::showFileMenu);

    undoButton = new PanelButton(QString(), this);
    undoButton->glyph = int(GlyphKind::Refresh);
    undoButton->setToolTip(barText(QT_TRANSLATE_NOOP("TopBar", "실행 취소: 방금 닫은 입력 되살리기")));
    // Hidden explicitly, because relayout() reserves room for this button unless isHidden() is
    // true.
    undoButton->hide();
    displayButton = new PanelButton(barText(QT_TRANSLATE_NOOP("TopBar", "디스플레이")), this);
    displayButton->arrowStyle = 1;
    displayButton->setToolTip(barText(QT_TRANSLATE_NOOP("TopBar", "전체 화면 출력 켜기/끄기")));
    pauseInputsButton = new PanelButton(barText(QT_TRANSLATE_NOOP("TopBar", "입력 일시정지")), this);
    pauseInputsButton->setToolTip(barText(QT_TRANSLATE_NOOP("TopBar", "재생 중인 모든 입력 일시정지")));
    modeButton = new PanelButton(barText(QT_TRANSLATE_NOOP("TopBar", "기본")), this);
    modeButton->setToolTip(barText(QT_TRANSLATE_NOOP("TopBar", "기본 모드(간단한 화면)로 전환")));
    settingsButton = new PanelButton(barText(QT_TRANSLATE_NOOP("TopBar", "설정")), this);
    settingsButton->arrowStyle = 1;
    helpButton = new PanelButton(QStringLiteral("?"), this);
    helpButton->setToolTip(barText(QT_TRANSLATE_NOOP("TopBar", "도움말")));

    setFixedHeight(kBarHeight);
    // Comes last because it can reach relayout(), which uses all the buttons created above.
    setSavedState(QString(), false, QDateTime());
}

void TopBar::buildFileMenu()
{
    // The menus are children of the bar and of each other, so Qt deletes them together with it.
    fileMenu = new QMenu(this);
    fileMenu->setToolTipsVisible(true);
    const auto add = [this](const QString &text, const QKeySequence &keys, const QString &tooltip) {
        QAction *action = fileMenu->addAction(text);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        if (!tooltip.isEmpty())
            action->setToolTip(tooltip);
        return action;
    };
    newAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "새로 만들기")), QKeySequence(QStringLiteral("Ctrl+N")), barText(QT_TRANSLATE_NOOP("TopBar", "새 프리셋")));
    openAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "열기...")), QKeySequence(QStringLiteral("Ctrl+O")), barText(QT_TRANSLATE_NOOP("TopBar", "프리셋 열기")));
    recentMenu = new QMenu(barText(QT_TRANSLATE_NOOP("TopBar", "최근에 연 것")), fileMenu);
    recentMenu->setToolTipsVisible(true);
    recentAction = fileMenu->addMenu(recentMenu);
    openLastAutosaveAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "마지막 자동 저장본 열기")), QKeySequence(), barText(QT_TRANSLATE_NOOP("TopBar", "마지막으로 자동 저장된 프리셋 열기")));
    fileMenu->addSeparator();
    saveAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "저장")), QKeySequence(QStringLiteral("Ctrl+S")), barText(QT_TRANSLATE_NOOP("TopBar", "현재 프리셋 저장")));
    saveAsAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "다른 이름으로 저장...")), QKeySequence(QStringLiteral("Ctrl+Shift+S")), barText(QT_TRANSLATE_NOOP("TopBar", "다른 이름으로 저장")));
    saveBundleAction = add(barText(QT_TRANSLATE_NOOP("TopBar", "번들로 저장")), QKeySequence(), QString());
    markNotAvailable(saveBundleAction);
    // On the bar too, so the shortcuts work while the menu is closed.
    addActions({newAction, openAction, saveAction, saveAsAction});
    // Covers each way the menu can close, whether an action was chosen or it was dismissed.
    connect(fileMenu, &QMenu::aboutToHide, this, [this] { fileMenuButton->setMenuOpen(false); });
}

void TopBar::showFileMenu()
{
    // popup() returns at once, so the open state is set here and cleared later by aboutToHide.
    fileMenuButton->setMenuOpen(true);
    fileMenu->popup(fileMenuButton->mapToGlobal(QPoint(0, fileMenuButton->height())));
}

// Starts the live updates; until then refreshSavedState() returns without doing anything. Call it
// once, as each call adds the connections again.
void TopBar::setEngine(Engine &engine)
{
    m_engine = &engine;
    // The time of the last save is not asked for: the age counts from this moment until
    // presetChanged sets a new start.
    m_savedTime = QDateTime::currentDateTime();
    // Handled at once rather than through the dirty flag, so a new name or a fresh save shows
    // without waiting for the next tick.
    connect(m_engine, &Engine::presetChanged, this, [this] {
        m_savedTime = QDateTime::currentDateTime();
        refreshSavedState();
    });
    // These signals can come in quick succession. Setting a flag costs next to nothing, and tick()
    // then queries the preset module at most once a second however many arrive.
    const auto markDirty = [this] { m_dirty = true; };
    connect(m_engine, &Engine::stateChanged, this, markDirty);
    connect(m_engine, &Engine::inputsChanged, this, markDirty);
    connect(m_engine, &Engine::outputsChanged, this, markDirty);
    connect(m_engine, &Engine::shortcutsChanged, this, markDirty);
    connect(m_engine, &Engine::dataSourcesChanged, this, markDirty);
    connect(m_engine, &Engine::scriptsChanged, this, markDirty);
    connect(m_engine, &Engine::activatorsChanged, this, markDirty);
    // moduleChanged is shared between modules, so the filter lets through only the replay module's
    // "changed" notice.
    connect(m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(replay::change::module, replay::change::changed))
            m_dirty = true;
    });
    connect(m_engine, &Engine::settingsChanged, this, markDirty);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &TopBar::tick);
    m_timer.start();
    refreshSavedState();
}

void TopBar::tick()
{
    if (m_dirty) {
        refreshSavedState();
        return;
    }
    // Reached on idle ticks only: a dirty tick returns above without counting, having refreshed
    // the text already.
    if (++m_ticks % kTicksPerIdleRefresh == 0)
        refreshSavedState();
}

void TopBar::refreshSavedState()
{
    if (!m_engine)
        return;
    // Cleared before the query, so a change signalled while it runs marks the bar dirty again
    // instead of being lost.
    m_dirty = false;
    const auto *presets = m_engine->module<preset::PresetModule>();
    // Without a preset module the preset counts as having no unsaved changes.
    setSavedState(m_engine->presetPath, presets && presets->hasUnsavedChanges(), m_savedTime);
}

void TopBar::setSavedState(const QString &path, bool unsaved, const QDateTime &savedTime)
{
    const QString name = path.isEmpty() ? barText(QT_TRANSLATE_NOOP("TopBar", "새 프로젝트")) : QFileInfo(path).completeBaseName();
    QString status;
    QColor colour;
    // Unsaved changes win over everything else, even for a project without a file. With neither
    // changes nor a path the status stays empty and relayout() gives it no room.
    if (unsaved) {
        status = barText(QT_TRANSLATE_NOOP("TopBar", "저장 안 됨"));
        colour = kUnsavedColour;
    } else if (!path.isEmpty()) {
        // The floor of 0 covers a clock that was set back, and an invalid time counts as just
        // saved. Whole units are shown: 125 s gives 2 minutes, 7300 s gives 2 hours.
        const qint64 s = savedTime.isValid() ? std::max<qint64>(0, savedTime.secsTo(QDateTime::currentDateTime())) : 0;
        if (s < 60)
            status = barText(QT_TRANSLATE_NOOP("TopBar", "저장됨 · 방금"));
        else if (s < 3600)
            status = barText(QT_TRANSLATE_NOOP("TopBar", "저장됨 · %1분 전")).arg(s / 60);
        else
            status = barText(QT_TRANSLATE_NOOP("TopBar", "저장됨 · %1시간 전")).arg(s / 3600);
        colour = kSavedColour;
    }
    const QString toolTip = path.isEmpty() ? barText(QT_TRANSLATE_NOOP("TopBar", "아직 파일로 저장하지 않았습니다")) : QDir::toNativeSeparators(path);
    // The periodic refreshes mostly end here, which spares a layout and a repaint when no visible
    // text has changed.
    if (name == m_name && status == m_status && colour == m_statusColour && toolTip == m_toolTip)
        return;
    m_name = name;
    m_status = status;
    m_statusColour = colour;
    m_toolTip = toolTip;
    setToolTip(toolTip);
    relayout();
    update();
}

void TopBar::setBasicMode(bool basic)
{
    m_basic = basic;
    // The button names the mode it switches to, not the current one.
    modeButton->setText(basic ? barText(QT_TRANSLATE_NOOP("TopBar", "고급")) : barText(QT_TRANSLATE_NOOP("TopBar", "기본")));
    modeButton->setToolTip(basic ? barText(QT_TRANSLATE_NOOP("TopBar", "고급 모드(전체 화면 구성)로 전환")) : barText(QT_TRANSLATE_NOOP("TopBar", "기본 모드(간단한 화면)로 전환")));
    newAction->setVisible(!basic);
    openLastAutosaveAction->setVisible(!basic);
    displayButton->setVisible(!basic);
    pauseInputsButton->setVisible(!basic);
    // The new button text and the hidden buttons both change how much room the name and status
    // get.
    relayout();
}

// A negative x makes relayout() centre the display button on the bar itself.
void TopBar::setDisplayCentre(int x)
{
    m_displayCentre = x;
    relayout();
}

void TopBar::setUndoVisible(bool visible)
{
    // isVisibleTo() tells whether the button would show if the bar did, so the comparison also
    // holds before the window is shown.
    if (visible == undoButton->isVisibleTo(this))
        return;
    undoButton->setVisible(visible);
    relayout();
}

// Works from both ends towards the middle. The buttons are placed first, and "limit" ends up as
// the x that the name and status may not pass; these then share the space between it and the file
// button.
void TopBar::relayout()
{
    const int w = width();
    const int bh = height() - 4;
    helpButton->setGeometry(w - 26, 2, 22, bh);
    int limit = w - 26;
    int x = w - 26;
    const struct { PanelButton *button; int minimum; } right[] = {
        {settingsButton, 92}, {modeButton, 84}, {pauseInputsButton, 98}};
    // Goes from right to left with 4 px gaps. At a width of 1200 and minimum sizes the buttons
    // start at 1078, 990 and 888. A hidden button still gets its place but does not move the
    // limit; only the leftmost one, the pause button, is ever hidden here, so no gap opens.
    for (const auto &entry : right) {
        const int bw = std::max(entry.minimum, entry.button->preferredWidth());
        x = x - 4 - bw;
        entry.button->setGeometry(x, 2, bw, bh);
        if (!entry.button->isHidden())
            limit = x;
    }
    const int displayWidth = std::max(118, displayButton->preferredWidth());
    const int centre = m_displayCentre < 0 ? w / 2 : m_displayCentre;
    displayButton->setGeometry(centre - displayWidth / 2, 2, displayWidth, bh);
    const int m = fileMenuButton->sizeHint().width();
    fileMenuButton->setGeometry(6, (height() - 24) / 2, m, 24);
    // The display button stands left of the others, so when shown it sets the limit in their
    // place.
    if (!displayButton->isHidden())
        limit = displayButton->x();
    // 36 px are the undo button's 26 plus the 10 px gap before it.
    if (!undoButton->isHidden())
        limit -= 36;
    limit -= 16;

    const int sw = m_status.isEmpty() ? 0 : QFontMetrics(uiFont(11, false)).horizontalAdvance(m_status) + 2;
    const int nw = QFontMetrics(uiFont(12, true)).horizontalAdvance(m_name) + 2;
    const int nameLeft = m + 18;
    // The name gives way before the status. With a limit of 525, nameLeft 118 and a status of 80,
    // it gets at most 525 - 90 - 118 = 317 px and ends at 435; the status then fits exactly from
    // 445 to 525. If nothing is left the width is 0 and paintEvent() skips the text.
    m_nameRect = QRect(nameLeft, 0, std::min(nw, std::max(0, limit - (sw > 0 ? sw + 10 : 0) - nameLeft)), height());
    int e = m_nameRect.left() + m_nameRect.width();
    if (sw > 0) {
        m_statusRect = QRect(e + 10, 0, std::min(sw, std::max(0, limit - (e + 10))), height());
        e = m_statusRect.left() + m_statusRect.width();
    } else {
        m_statusRect = QRect();
    }
    // Follows directly after the text, so it moves as the name or status changes length.
    undoButton->setGeometry(e + 10, 2, 26, bh);
}

void TopBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool TopBar::event(QEvent *event)
{
    // Handled here so that the path appears only over the name and status, not over the whole bar.
    // Passing the area to showText() makes Qt hide the tip once the cursor leaves it.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Without a status its rectangle is null, and united() then returns the name's rectangle
        // alone.
        const QRect area = m_nameRect.united(m_statusRect);
        if (area.contains(help->pos()))
            QToolTip::showText(help->globalPos(), m_toolTip, this, area);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TopBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor *theme = themeColours();
    p.fillRect(rect(), theme[theme::BarBackground]);
    if (!m_nameRect.isEmpty()) {
        p.setFont(uiFont(12, true));
        p.setPen(theme[theme::Text]);
        // Cutting the middle keeps the start and end of a long name readable, where similar file
        // names tend to differ.
        p.drawText(m_nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_name, Qt::ElideMiddle, m_nameRect.width()));
    }
    if (!m_statusRect.isEmpty()) {
        p.setFont(uiFont(11, false));
        p.setPen(m_statusColour);
        p.drawText(m_statusRect, Qt::AlignLeft | Qt::AlignVCenter, m_status);
    }
}

} // namespace kelm::ui
