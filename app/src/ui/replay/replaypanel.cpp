/*
 * Builds the replay panel's controls and keeps them matched to the replay state held by the
 * engine. A click or drag goes out through sendReplayFunction as a function name with a text
 * value, and the button colours change when refreshControls reads the new state after the engine
 * signals it. A 100 ms timer drives refreshTick, which moves what runs on between such signals:
 * position, speed text, scrub bar and remaining recording time. The widgets must exist before a
 * refresh runs, so the constructor builds the content first. m_updating is raised while
 * refreshControls writes to the controls, so that the slider does not send the state back as a
 * command.
 */
#include "ui/replay/replaypanel.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "replay/replayformat.h"
#include "replay/replaymanager.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"
#include "ui/replay/replayconfigdialog.h"
#include "ui/replay/replayexportdialog.h"
#include "ui/replay/replayplaybyiddialog.h"
#include "ui/replay/replayscrubbar.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace kelm::replay {

namespace {

// Keys of dynamic properties kept on the buttons. "face" and "glyph" remember what was last drawn
// so that repeated refreshes can skip it; "speed", "channel" and "camera" hold the number a button
// stands for, so refreshControls compares integers instead of parsing texts.
const char kFaceProperty[] = "face";
const char kSpeedProperty[] = "speed";
const char kChannelProperty[] = "channel";
const char kCameraProperty[] = "camera";
const char kGlyphProperty[] = "glyph";

QColor activeGreen()
{
    // darker(160) divides the brightness by 1.6, so the green part falls from 210 to about 131
    // under the white button text.
    return QColor(60, 210, 110).darker(160);
}

QColor activeRed()
{
    return QColor(255, 45, 61);
}

QString speedValue(double speed)
{
    // QString::number ignores the user's locale, so the decimal sign is a point. Trailing zeros
    // are dropped: 0.25 gives "0.25" and 1.0 gives "1".
    return QString::number(speed, 'g', 6);
}

// "HH:MM:SS" of a count of seconds, hours at least two digits.
QString remainingText(qint64 seconds)
{
    // 3725 seconds give "01:02:05". Hours do not wrap at a day, so 100 hours read "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The speed a channel plays at now: fast forward first, then the clip being played, then its own.
double effectiveSpeed(const ReplayChannel &channel)
{
    // Zero or less means no fast forward and falls through to the clip.
    if (channel.fastMultiple > 0.0)
        return channel.fastMultiple;
    // The range check lets an index of -1, or one past the end of a shorter clip list, fall
    // through to the channel's own speed.
    if (channel.clipIndex >= 0 && channel.clipIndex < channel.clips.size())
        return channel.clips[channel.clipIndex].speed;
    return channel.speed;
}

// The magnifier and the pause sign are missing from the interface fonts: those buttons show
// the interface's own vector glyphs instead of a text.
void showGlyph(QPushButton *button, ui::GlyphKind kind)
{
    // refreshControls asks for the play glyph on each state change; an unchanged kind returns here
    // instead of painting a new pixmap.
    if (button->property(kGlyphProperty).toInt() == int(kind))
        return;
    constexpr int kSide = 14;
    const qreal ratio = button->devicePixelRatioF();
    // The pixmap is sized in device pixels, 28 x 28 at a ratio of 2. Setting the same ratio on it
    // lets the painter go on using the 14 x 14 logical square while the glyph stays sharp.
    QPixmap picture(QSize(kSide, kSide) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::paintGlyph(painter, kind, QRectF(0, 0, kSide, kSide), Qt::white);
    // Painting has to be finished before the pixmap is copied into the icon.
    painter.end();
    button->setText(QString());
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(kSide, kSide));
    button->setProperty(kGlyphProperty, int(kind));
}

} // namespace

int sessionCameraCount(const ReplaySessionConfig &session)
{
    int count = 2;
    for (int camera = 3; camera <= replayCameraCount; ++camera) {
        // The array counts from 0, so camera 3 sits at index 2. The last hit wins and gaps are
        // counted in: with a source on camera 5 but none on 3 and 4, the result is 5.
        if (session.cameras[size_t(camera - 1)].kind != ReplayCameraSource::None)
            count = camera;
    }
    return count;
}

// Creates the widgets, connects the engine and the timer, then fills the controls once by hand,
// since the signals tell of later changes and not of the state found at the start.
ReplayPanel::ReplayPanel(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    // A plain child widget does not fill its own background; without this the palette colour set
    // below would not be painted.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ui::themeColours()[ui::theme::WindowBackground]);
    setPalette(background);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // buildContent sets the widget pointers that the refresh methods use without a null check, so
    // it comes before the connections and the first refresh. The scroll area takes ownership of
    // the returned widget.
    m_scrollArea->setWidget(buildContent());
    layout->addWidget(m_scrollArea);

    // The signal also carries changes of other modules; those are filtered out here.
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(replay::change::module, replay::change::changed))
            onReplayChanged();
    });
    connect(&m_engine, &Engine::stateChanged, this, &ReplayPanel::refreshControls);
    // Ten ticks a second keep the clock and position moving while no state change arrives.
    // refreshTick returns early while the panel is hidden or there is no replay input.
    m_refreshTimer.setInterval(100);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ReplayPanel::refreshTick);
    m_refreshTimer.start();

    // Called directly because refreshControls returns early without a replay input, and the camera
    // buttons should exist even then. m_shownCameraCount starts at -1, so this first call does
    // build them.
    rebuildCameraButtons();
    refreshEventTable();
    refreshControls();
}

ReplayPanel::~ReplayPanel() = default;

// Stacks the rows into one column. Many widgets are created with the panel as parent; Qt moves
// them under the content widget when their row layout is added to the column, so they scroll with
// it.
QWidget *ReplayPanel::buildContent()
{
    auto *content = new QWidget;
    // The content grows with the panel, but below 980 pixels it keeps this width and the
    // horizontal scroll bar appears instead of the rows being squeezed.
    content->setMinimumWidth(980);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(3);

    auto *row1 = new QHBoxLayout;
    m_filterBox = new QComboBox(content);
    m_filterBox->setObjectName(QStringLiteral("replayFilter"));
    m_filterBox->setEditable(true);
    m_filterBox->setMinimumWidth(260);
    m_filterBox->setToolTip(tr("이벤트 텍스트·태그로 목록 거르기"));
    // Fires for typed text as well as picked entries, so the list is filtered with each keystroke.
    connect(m_filterBox, &QComboBox::currentTextChanged, this, &ReplayPanel::refreshEventTable);
    row1->addWidget(m_filterBox);
    QPushButton *search = makeButton(QString(), tr("검색"), 28);
    showGlyph(search, ui::GlyphKind::Search);
    // Runs the filter again on an unchanged text, which the text signal would not do.
    connect(search, &QPushButton::clicked, this, &ReplayPanel::refreshEventTable);
    row1->addWidget(search);
    QPushButton *clear = makeButton(QStringLiteral("\u2716"), tr("검색 지우기"), 28);
    // Emptying the text emits currentTextChanged, and that refreshes the table; no separate call
    // is needed.
    connect(clear, &QPushButton::clicked, this, [this] { m_filterBox->setEditText(QString()); });
    row1->addWidget(clear);
    row1->addStretch();
    m_liveButton = makeFunctionButton(
        tr("라이브"), QStringLiteral("ReplayLiveToggle"), QString(),
        tr("라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준"), 70);
    m_liveButton->setObjectName(QStringLiteral("replayLive"));
    row1->addWidget(m_liveButton);
    column->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    row2->setSpacing(1);
    buildListTabs(row2);
    row2->addStretch();
    column->addLayout(row2);

    buildEventTable();
    m_eventTable->setParent(content);
    m_eventTable->setMinimumHeight(120);
    // The stretch of 1 gives the spare height to the table; the rows around it have none.
    column->addWidget(m_eventTable, 1);

    auto *row3 = new QHBoxLayout;
    row3->setSpacing(3);
    buildRowMarks(row3);
    column->addLayout(row3);
    auto *row4 = new QHBoxLayout;
    row4->setSpacing(3);
    buildRowPlay(row4);
    column->addLayout(row4);
    auto *row5 = new QHBoxLayout;
    buildRowPosition(row5);
    column->addLayout(row5);

    m_scrubBar = new ReplayScrubBar(content);
    m_scrubBar->setObjectName(QStringLiteral("replayScrubBar"));
    // The bar reports the wanted time in milliseconds and it is sent as a timestamp text. The
    // shown position then follows from the state at the next refreshTick.
    m_scrubBar->setOnSeek([this](qint64 ms) {
        sendReplayFunction(QStringLiteral("ReplaySetTimecode"), formatEventTimestamp(ms));
    });
    column->addWidget(m_scrubBar);
    return content;
}

void ReplayPanel::buildRowMarks(QHBoxLayout *row)
{
    row->addWidget(new QLabel(tr("마크"), this));
    row->addWidget(makeFunctionButton(tr("In"), QStringLiteral("ReplayMarkIn"), QString(),
                                      tr("현재 모드의 시각을 In으로 새 이벤트 시작"), 36));
    row->addWidget(makeFunctionButton(tr("Out"), QStringLiteral("ReplayMarkOut"), QString(),
                                      tr("In으로 시작한 이벤트를 끝냄"), 40));
    // The minus sign is only in the label: the "-5" button sends the value "5".
    for (int seconds : {5, 10, 20}) {
        row->addWidget(makeFunctionButton(QStringLiteral("-%1").arg(seconds), QStringLiteral("ReplayMarkInOut"),
                                          QString::number(seconds), tr("지난 %1초를 바로 이벤트로").arg(seconds), 36));
    }
    row->addSpacing(8);
    // The order A|B, A, B must match the modes array in refreshControls, which lights these
    // buttons by index.
    const struct
    {
        const char *text;
        const char *function;
        int width;
    } channels[] = {{"A|B", "ReplaySelectChannelAB", 38}, {"A", "ReplaySelectChannelA", 26},
                    {"B", "ReplaySelectChannelB", 26}};
    for (const auto &channel : channels) {
        QPushButton *button = makeFunctionButton(QLatin1String(channel.text), QLatin1String(channel.function),
                                                 QString(), QString(), channel.width);
        m_channelButtons << button;
        row->addWidget(button);
    }
    row->addSpacing(8);
    // Left empty here and filled by rebuildCameraButtons. A layout of its own lets the camera
    // buttons be replaced without touching their neighbours in the row.
    m_cameraRow = new QHBoxLayout;
    m_cameraRow->setSpacing(2);
    row->addLayout(m_cameraRow);
    row->addSpacing(8);
    row->addWidget(makeFunctionButton(QStringLiteral("\u21C6"), QStringLiteral("ReplaySwapChannels"), QString(),
                                      tr("A와 B 맞바꾸기"), 30));
    m_quadButton = makeFunctionButton(tr("쿼드 뷰"), QStringLiteral("ReplayToggleQuadMode"), QString(),
                                      tr("채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로"), 70);
    row->addWidget(m_quadButton);
    m_exportButton = makeButton(tr("클립 내보내기"), tr("이벤트를 영상 파일로 내보내기"), 96);
    m_exportButton->setObjectName(QStringLiteral("replayExport"));
    connect(m_exportButton, &QPushButton::clicked, this, &ReplayPanel::openExportDialog);
    row->addWidget(m_exportButton);
    row->addStretch();
}

void ReplayPanel::buildRowPlay(QHBoxLayout *row)
{
    m_configureButton = makeButton(QStringLiteral("\u2699"), tr("인스턴트 리플레이 구성"), 30);
    m_configureButton->setObjectName(QStringLiteral("replayConfigure"));
    connect(m_configureButton, &QPushButton::clicked, this, &ReplayPanel::openConfigureDialog);
    row->addWidget(m_configureButton);
    m_recordButton = makeFunctionButton(QStringLiteral("\u25CF"), QStringLiteral("ReplayStartStopRecording"),
                                        QString(), tr("리플레이 녹화 시작 / 정지"), 30);
    row->addWidget(m_recordButton);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("replayStatus"));
    // An explicit minimum replaces the one the label derives from its text, so the long recording
    // status can be squeezed instead of widening the row's minimum.
    m_statusLabel->setMinimumWidth(10);
    row->addWidget(m_statusLabel);
    m_playPauseButton = makeFunctionButton(QString(), QStringLiteral("ReplayPlayPause"), QString(),
                                           tr("현재 위치부터 재생 / 일시 정지"), 30);
    showGlyph(m_playPauseButton, ui::GlyphKind::Play);
    m_playPauseButton->setObjectName(QStringLiteral("replayPlayPause"));
    row->addWidget(m_playPauseButton);
    row->addWidget(makeFunctionButton(QStringLiteral("\u25C0"), QStringLiteral("ReplayPlayBackward"), QString(),
                                      tr("거꾸로 재생"), 30));
    row->addWidget(makeFunctionButton(QStringLiteral("\u27F3"), QStringLiteral("ReplayPlayLastEventToOutput"),
                                      QString(), tr("마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)"), 30));
    QPushButton *playEvents = makeButton(tr("이벤트 재생"), tr("선택한 이벤트를 차례로 재생"), 80);
    playEvents->setObjectName(QStringLiteral("replayPlayEvents"));
    // The option is read at the click, so changing it takes effect without rebuilding the button.
    connect(playEvents, &QPushButton::clicked, this, [this] {
        sendReplayFunction(m_engine.state().replay.options.playEventsToOutput
                               ? QStringLiteral("ReplayPlaySelectedEventToOutput")
                               : QStringLiteral("ReplayPlaySelectedEvent"));
    });
    row->addWidget(playEvents);
    buildPlayMenu();
    QPushButton *menuButton = makeButton(QStringLiteral("\u25BE"), QString(), 20);
    menuButton->setObjectName(QStringLiteral("replayPlayMenu"));
    // popup returns at once, and the menu opens at the lower left corner of the button. The menu
    // belongs to the panel and is used again for each click.
    connect(menuButton, &QPushButton::clicked, this, [this, menuButton] {
        m_playMenu->popup(menuButton->mapToGlobal(menuButton->rect().bottomLeft()));
    });
    row->addWidget(menuButton);
    row->addWidget(makeFunctionButton(QStringLiteral("|\u25C0\u25C0"), QStringLiteral("ReplayPlayPrevious"),
                                      QString(), tr("이전 이벤트·앵글"), 34));
    row->addWidget(makeFunctionButton(QStringLiteral("\u25B6\u25B6|"), QStringLiteral("ReplayPlayNext"), QString(),
                                      tr("다음 이벤트·앵글"), 34));
    m_loopButton = makeButton(tr("반복"), tr("이벤트 재생 반복"), 44);
    m_loopButton->setObjectName(QStringLiteral("replayLoop"));
    // Sends the opposite of the state at the moment of the click. The button keeps its colour
    // until the engine reports the new state, so a refused change is not shown as done.
    connect(m_loopButton, &QPushButton::clicked, this, [this] {
        sendReplayFunction(QStringLiteral("SetReplayProperty"),
                           QStringLiteral("Loop,%1").arg(trueFalseText(!m_engine.state().replay.loop)));
    });
    row->addWidget(m_loopButton);
    m_musicButton = makeButton(QStringLiteral("\u266B"), tr("이벤트 재생 중 배경 음악"), 30);
    connect(m_musicButton, &QPushButton::clicked, this, [this] {
        sendReplayFunction(QStringLiteral("SetReplayProperty"),
                           QStringLiteral("Music,%1").arg(trueFalseText(!m_engine.state().replay.music)));
    });
    row->addWidget(m_musicButton);
    // The function takes a factor and the property keeps the percentage: the 33 button sends
    // "0.33" and is lit when the rounded speed of the shown channel is 33.
    for (int percent : replaySpeedPresets) {
        QPushButton *button = makeFunctionButton(QStringLiteral("%1%").arg(percent), QStringLiteral("ReplaySetSpeed"),
                                                 speedValue(percent / 100.0), QString(), 42);
        button->setProperty(kSpeedProperty, percent);
        button->setObjectName(QStringLiteral("replaySpeed%1").arg(percent));
        m_speedButtons << button;
        row->addWidget(button);
    }
    m_speedSlider = new QSlider(Qt::Horizontal, this);
    m_speedSlider->setObjectName(QStringLiteral("replaySpeedSlider"));
    m_speedSlider->setRange(0, 100);
    m_speedSlider->setFixedWidth(110);
    m_speedSlider->setFocusPolicy(Qt::NoFocus);
    m_speedSlider->setToolTip(tr("재생 속도 0~100% (마우스 휠로도 바꿈)"));
    // By default a slider reports each step of a drag, so the speed follows the handle. While
    // refreshControls moves the slider, m_updating holds back the function, which would otherwise
    // echo the state to the engine.
    connect(m_speedSlider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_updating)
            sendReplayFunction(QStringLiteral("ReplaySetSpeed"), speedValue(value / 100.0));
    });
    row->addWidget(m_speedSlider);
    row->addStretch();
}

void ReplayPanel::buildPlayMenu()
{
    m_playMenu = new QMenu(this);
    // QT_TR_NOOP only marks the texts for translation; addFunctionActions translates them when it
    // creates the entries.
    addFunctionActions(*m_playMenu, {{QT_TR_NOOP("선택한 이벤트 재생"), "ReplayPlaySelectedEvent"},
                                     {QT_TR_NOOP("선택한 이벤트를 출력으로 재생"), "ReplayPlaySelectedEventToOutput"},
                                     {QT_TR_NOOP("모든 이벤트 재생"), "ReplayPlayAllEvents"},
                                     {QT_TR_NOOP("모든 이벤트를 출력으로 재생"), "ReplayPlayAllEventsToOutput"}});
    m_playMenu->addAction(tr("ID로 재생..."), this, [this] {
        // The dialog lives on the stack and exec runs its own event loop until it is closed.
        ReplayPlayByIdDialog dialog(m_engine, this);
        dialog.exec();
    });
    m_playMenu->addSeparator();
    m_playMenu->addAction(tr("이벤트 재생 멈춤"), this, [this] { sendReplayFunction(QStringLiteral("ReplayStopEvents")); });
}

void ReplayPanel::buildRowPosition(QHBoxLayout *row)
{
    m_zoomButton = makeButton(QString(), tr("위치 막대 확대 (최근 2분)"), 28);
    showGlyph(m_zoomButton, ui::GlyphKind::Search);
    m_zoomButton->setObjectName(QStringLiteral("replayZoom"));
    // Zoom is a state of the scrub bar alone and sends no replay function. refreshControls
    // therefore knows nothing of it, and the button is coloured here.
    connect(m_zoomButton, &QPushButton::clicked, this, [this] {
        m_scrubBar->setZoomed(!m_scrubBar->isZoomed());
        setButtonActive(m_zoomButton, m_scrubBar->isZoomed(), activeGreen());
    });
    row->addWidget(m_zoomButton);
    m_positionLabel = new QLabel(QStringLiteral("00:00:00.00"), this);
    m_positionLabel->setObjectName(QStringLiteral("replayPosition"));
    m_positionLabel->setFont(ui::uiFont(15, true));
    row->addWidget(m_positionLabel);
    row->addSpacing(12);
    m_speedLabel = new QLabel(QStringLiteral("100%"), this);
    m_speedLabel->setObjectName(QStringLiteral("replaySpeedLabel"));
    m_speedLabel->setFont(ui::uiFont(13, true));
    row->addWidget(m_speedLabel);
    row->addStretch();
    row->addWidget(makeFunctionButton(QStringLiteral("\u25B6\u25B6|"), QStringLiteral("ReplayLive"), QString(),
                                      tr("라이브로 (가장 최근 프레임)"), 34));
}

QPushButton *ReplayPanel::makeButton(const QString &text, const QString &toolTip, int width)
{
    auto *button = new QPushButton(text, this);
    button->setFixedHeight(24);
    // A width of zero or less leaves the button at its natural width.
    if (width > 0)
        button->setFixedWidth(width);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    // Clicking a button leaves the keyboard focus where it was, for example in the filter box.
    button->setFocusPolicy(Qt::NoFocus);
    // Gives the button its resting style. The colour is not used for an inactive button, so an
    // invalid one will do.
    setButtonActive(button, false, QColor());
    return button;
}

QPushButton *ReplayPanel::makeFunctionButton(const QString &text, const QString &function, const QString &value,
                                             const QString &toolTip, int width)
{
    QPushButton *button = makeButton(text, toolTip, width);
    // The name and value are captured by copy, since the arguments are gone by the time of the
    // click.
    connect(button, &QPushButton::clicked, this, [this, function, value] { sendReplayFunction(function, value); });
    return button;
}

// Sets the face to the given colour when active, else to the theme's button face.
void ReplayPanel::setButtonActive(QPushButton *button, bool active, const QColor &colour)
{
    const QColor *colours = ui::themeColours();
    const QString face = (active ? colour : colours[ui::theme::ButtonFace]).name();
    // Setting a style sheet is costly and refreshControls passes through here for nearly every
    // button on each state change, so an unchanged face ends the call.
    if (button->property(kFaceProperty).toString() == face)
        return;
    button->setProperty(kFaceProperty, face);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %2; "
                                         "padding: 0 4px; }QPushButton:hover { border-color: %3; }")
                              .arg(face, colours[ui::theme::Border].name(), colours[ui::theme::Text].name()));
}

void ReplayPanel::openConfigureDialog()
{
    ReplayConfigureDialog dialog(m_engine, m_manager, this);
    dialog.exec();
}

void ReplayPanel::openExportDialog()
{
    // Left open beside the panel while an export runs.
    auto *dialog = new ReplayExportDialog(m_engine, m_manager, this);
    // The dialog frees itself when closed. Without this each one opened would stay in memory as a
    // child until the panel is destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void ReplayPanel::addFunctionActions(QMenu &menu, std::initializer_list<FunctionEntry> entries)
{
    for (const FunctionEntry &entry : entries) {
        // Copies the name into a string that the action's lambda can own, as the list of entries
        // ends with the caller's statement.
        const QString function = QLatin1String(entry.function);
        menu.addAction(tr(entry.text), this, [this, function] { sendReplayFunction(function); });
    }
}

void ReplayPanel::sendReplayFunction(const QString &name, const QString &value)
{
    // The third argument is the value; the remaining text arguments are left empty. The result is
    // there on return, so a refusal can be reported at once.
    const FunctionResult result =
        m_engine.executeFunction(name, QString(), value, QString(), QString(), QString(), OriginUser);
    if (!result.ok)
        Q_EMIT message(tr("인스턴트 리플레이: %1").arg(result.message));
}

int ReplayPanel::cameraCount() const
{
    return sessionCameraCount(m_engine.state().replay.session);
}

int ReplayPanel::shownChannel() const
{
    return currentReplayChannel(m_engine.state().replay);
}

void ReplayPanel::rebuildCameraButtons()
{
    const int count = cameraCount();
    const bool quad = m_engine.state().replay.quadMode;
    // refreshControls calls this on each state change. Rebuilding only when the count or the quad
    // mode differs keeps the buttons alive between clicks.
    if (count == m_shownCameraCount && quad == m_shownQuad)
        return;
    m_shownCameraCount = count;
    m_shownQuad = quad;
    // Emptied before the widgets are deleted, so the list holds no dangling pointers.
    m_cameraButtons.clear();
    // takeAt hands over the layout item but does not delete its widget, so both are deleted.
    // Spacing items have no widget, and deleting null does nothing.
    while (QLayoutItem *item = m_cameraRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // With 4 cameras and no quad mode this makes 8 buttons, 4 each for A and B. The one for
    // channel index 1 and camera 3 sends "ReplayBCamera3".
    const int channels = quad ? replayChannelCount : 2;
    for (int channel = 0; channel < channels; ++channel) {
        const QChar letter = QChar(u'A' + channel);
        m_cameraRow->addWidget(new QLabel(QStringLiteral("%1:").arg(letter), this));
        for (int camera = 1; camera <= count; ++camera) {
            QPushButton *button = makeFunctionButton(
                QString::number(camera), QStringLiteral("Replay%1Camera%2").arg(letter).arg(camera), QString(),
                tr("채널 %1 앵글 %2").arg(letter).arg(camera), 22);
            button->setProperty(kChannelProperty, channel);
            button->setProperty(kCameraProperty, camera);
            m_cameraButtons << button;
            m_cameraRow->addWidget(button);
        }
        m_cameraRow->addSpacing(6);
    }
}

void ReplayPanel::refreshControls()
{
    const ReplayState &replay = m_engine.state().replay;
    // Without a replay input the controls keep their last look.
    if (!replay.hasInput)
        return;
    // Has to come before the loop over m_cameraButtons below, so that the buttons lit there fit
    // the current camera count and quad mode.
    rebuildCameraButtons();
    const ReplayChannel &shown = replay.channels[size_t(shownChannel())];
    // A change of channel mode or list moves the table to another list without a replay change.
    if (m_tableChannel != shownChannel() || m_tableList != shown.listIndex)
        requestTableRefresh();
    // From here until it is lowered, slider changes are taken as display updates and not as the
    // operator's input.
    m_updating = true;
    setButtonActive(m_liveButton, replay.live, activeRed());
    for (int i = 0; i < m_listTabs.size(); ++i) {
        QPushButton *tab = m_listTabs[i];
        setButtonActive(tab, i == shown.listIndex, activeGreen());
        // Tabs and list names share one index, so there must be a name entry, even an empty one,
        // for each tab. An empty name shows the list number counted from 1.
        const QString &name = replay.options.listNames[size_t(i)];
        tab->setToolTip(name.isEmpty() ? tr("이벤트 목록 %1").arg(i + 1) : name);
    }
    const char *modes[] = {"AB", "A", "B"};
    for (int i = 0; i < m_channelButtons.size(); ++i)
        setButtonActive(m_channelButtons[i], replay.channelMode == QLatin1String(modes[i]), activeGreen());
    // Each button is compared with the camera of its own channel, so one button per channel can be
    // lit at the same time. Both numbers count from 1.
    for (QPushButton *button : std::as_const(m_cameraButtons)) {
        const int channel = button->property(kChannelProperty).toInt();
        setButtonActive(button, button->property(kCameraProperty).toInt() == replay.channels[size_t(channel)].camera,
                        activeGreen());
    }
    setButtonActive(m_quadButton, replay.quadMode, activeGreen());
    setButtonActive(m_recordButton, replay.recording, activeRed());
    showGlyph(m_playPauseButton, shown.playing ? ui::GlyphKind::Pause : ui::GlyphKind::Play);
    setButtonActive(m_loopButton, replay.loop, activeGreen());
    setButtonActive(m_musicButton, replay.music, activeGreen());
    // Rounded, because a factor such as 0.29 times 100 comes out just below 29 and a plain cast
    // would give 28. This is the channel's own speed; the speed label in refreshTick shows the
    // effective one, which fast forward or a clip can change.
    const int percent = int(std::lround(shown.speed * 100.0));
    for (QPushButton *button : std::as_const(m_speedButtons))
        setButtonActive(button, button->property(kSpeedProperty).toInt() == percent, activeGreen());
    // setValue emits valueChanged before it returns, so m_updating must still be raised here.
    // Speeds above 100 percent are held at the slider's end.
    m_speedSlider->setValue(percent);
    m_updating = false;
}

void ReplayPanel::refreshTick()
{
    const ReplayState &replay = m_engine.state().replay;
    if (!replay.hasInput || !isVisible())
        return;
    const int channelIndex = shownChannel();
    const ReplayChannel &channel = replay.channels[size_t(channelIndex)];
    const ReplayModule *module = m_engine.module<ReplayModule>();
    // Without the module there is no running clock, and the end of the recording stands in for the
    // present.
    const qint64 nowMs = module ? module->replayNowMs() : replay.recordedEndMs;
    const qint64 startMs = module ? module->replaySessionStartMs() : replaySessionStartMs(replay);
    // A channel position below 1 means that no point is held, so the channel is shown at the
    // present time.
    const qint64 position = channel.positionMs < 1 ? nowMs : replay.channelPositionMs(channelIndex);
    m_positionLabel->setText(position < 1 ? QStringLiteral("00:00:00.00") : formatTimeOfDay(position));
    // The last percent sign has no digit after it and stays as text: a factor of 0.5 played
    // backward reads "-50%".
    m_speedLabel->setText(QStringLiteral("%1%2%")
                              .arg(channel.backward ? QStringLiteral("-") : QString())
                              .arg(std::lround(effectiveSpeed(channel) * 100.0)));
    m_scrubBar->setRange(startMs, nowMs);
    m_scrubBar->setPosition(position);
    refreshScrubMarks(replay);
    if (replay.recording) {
        // Without a manager the remaining time reads 00:00:00.
        const qint64 remaining = m_manager ? m_manager->remainingRecordSeconds() : 0;
        // Both texts go in with one arg call, so a percent sign inside the first could not be
        // taken for a placeholder.
        m_statusLabel->setText(QStringLiteral("%1  %2").arg(
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            tr("%1 남음").arg(remainingText(remaining))));
    } else {
        m_statusLabel->clear();
    }
}

void ReplayPanel::refreshScrubMarks(const ReplayState &replay)
{
    QList<ReplayScrubBar::Mark> marks;
    // The marks are read anew on each tick, so an edited event appears on the bar without a signal
    // of its own.
    for (const ReplayEvent &event : channelEventList(replay, shownChannel()).events) {
        // An event whose out time lies before its in time has no span to draw and is left out;
        // equal times are kept as a mark without length.
        if (event.outMs >= event.inMs)
            marks.append({event.inMs, event.outMs});
    }
    m_scrubBar->setMarks(marks);
}

void ReplayPanel::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120 units and changes the speed by 0.05: 240 sends "0.1" and -120 sends
    // "-0.05". The division drops the remainder, so a movement under 120 sends nothing.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0 && m_engine.state().replay.hasInput)
        sendReplayFunction(QStringLiteral("ReplayChangeSpeed"), speedValue(notches * 0.05));
    // Accepted even when nothing was sent, so the wheel does not go on to the parent widget.
    event->accept();
}

} // namespace kelm::replay
