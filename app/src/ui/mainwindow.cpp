// Construction of the main window: the widgets of every area in their stacking order, the
// watchers of the streams and the network, and the window's timers.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "core/version.h"
#include "render/renderengine.h"
#include "ui/audio/audiomixerpanel.h"
#include "ui/inputbar/categories.h"
#include "ui/inputbar/categorybar.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"
#include "ui/layouteditor/monitordrop.h"
#include "ui/livepen/monitortool.h"
#include "ui/main/footerbar.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/monitor/monitorview.h"
#include "ui/monitor/overlayhints.h"
#include "ui/net/networkmonitor.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/output/fullscreenoutput.h"
#include "ui/replay/replaypanel.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streammonitor.h"
#include "ui/window/windowmemory.h"
#include "ui/position/positiontool.h"

#include <QApplication>
#include <QSettings>

namespace kelm::ui {

namespace {

// The recording display is refreshed twice a second.
constexpr int kWindowRecordingStatusMs = 500;
constexpr int kWindowAutosaveMs = 60000;

} // namespace

// The order of the steps matters: the widgets come first, then the stream watchers that are handed
// to them, then the signals between them, and relayout() last, when every child it places exists.
// The media cache and render engine may be null.
MainWindow::MainWindow(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const Settings &settings,
                       media::Recorder *recorder, QWidget *parent)
    : QMainWindow(parent)
    , m_engine(engine)
    , m_mediaCache(mediaCache)
    , m_renderEngine(renderEngine)
    , m_settings(settings)
    , m_recorder(recorder)
{
    setWindowTitle(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), appVersionString()));
    resize(1600, 900);
    setMinimumSize(1000, 620);
    setAcceptDrops(true);
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));
    m_centralWidget->setAutoFillBackground(true);
    m_centralWidget->installEventFilter(this);
    setCentralWidget(m_centralWidget);

    // buildStreamWatch() uses the status bar, the transition column and the program monitor, so it
    // has to follow buildWidgets().
    buildWidgets();
    buildStreamWatch();
    m_overlayHints = new OverlayHints(
        m_engine,
        [window = QPointer<MainWindow>(this)](const QString &text, int milliseconds) {
            // The QPointer turns null when the window is destroyed, so a hint arriving later is
            // dropped.
            if (window)
                window->showStatusMessage(text, milliseconds);
        },
        this);
    QSettings store;
    // Without a stored value the monitor height stays automatic and the mixer column starts 300
    // wide.
    m_monitorHeightPreference = store.value(QStringLiteral("window/monitorVideoHeight"), -1).toInt();
    m_mixerWidthPreference = store.value(QStringLiteral("window/mixerWidth"), 300).toInt();
    createMixerHandle();
    windowmemory::install();
    m_inputBar->setTileWidth(tileWidthFromSize(m_settings.displayInputSize));

    m_topBar->setEngine(m_engine);
    connectEngineSignals();
    connectPanelSignals();
    m_autosaveTimer.setInterval(kWindowAutosaveMs);
    // A tick is only an attempt; autosaveLastPreset() decides whether there is anything to write.
    connect(&m_autosaveTimer, &QTimer::timeout, this, &MainWindow::autosaveLastPreset);
    m_autosaveTimer.start();

    m_fullscreenOutput = new FullscreenOutput(m_engine, m_renderEngine, this, 1, nullptr);
    m_fullscreenOutput->applySettings(m_settings);
    connect(m_fullscreenOutput, &FullscreenOutput::message, this,
            [this](const QString &text) { showStatusMessage(text, 8000); });
    // From here eventFilter() sees the events of every object in the GUI thread, not just this
    // window's. It can already run while the replay panel is being created and m_replayPanel is
    // still null.
    qApp->installEventFilter(this);

    // Created after the other areas and therefore stacked above those siblings in the central
    // widget.
    m_replayPanel = new replay::ReplayPanel(m_engine, m_centralWidget);
    m_replayPanel->setObjectName(QStringLiteral("replayPanel"));
    // An explicit hide keeps the panel from appearing together with its parent when the window is
    // first shown.
    m_replayPanel->hide();
    connect(m_replayPanel, &replay::ReplayPanel::message, this,
            [this](const QString &text) { showStatusMessage(text, 6000); });
    installProcessHooks();

    m_recordingStatusTimer.setInterval(kWindowRecordingStatusMs);
    connect(&m_recordingStatusTimer, &QTimer::timeout, this, &MainWindow::updateRecordingStatus);
    m_recordingStatusTimer.start();

    wireCommands();
    updateReplayAvailability();
    relayout();
}

// The child widgets are deleted by the base class after this body, when the window's own members
// are already gone, and their deletion still sends events.
MainWindow::~MainWindow()
{
    // The application filter must not reach a half-destroyed window.
    qApp->removeEventFilter(this);
}

// Siblings created later lie above earlier ones, so the order of creation here is also the
// stacking order.
void MainWindow::buildWidgets()
{
    QWidget *central = m_centralWidget;
    m_topBar = new TopBar(central);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    // Without a render engine both monitor pointers stay null, which is why later code tests them
    // before use.
    if (m_renderEngine) {
        m_previewMonitor = new MonitorView(MonitorView::Preview, m_engine, *m_renderEngine, central);
        m_previewMonitor->setObjectName(QStringLiteral("previewMonitor"));
        positiontool::attach(m_previewMonitor, &m_engine);
        m_programMonitor = new MonitorView(MonitorView::Program, m_engine, *m_renderEngine, central);
        m_programMonitor->setObjectName(QStringLiteral("programMonitor"));
        installMonitorDrop(m_previewMonitor, &m_engine);
        installMonitorDrop(m_programMonitor, &m_engine);
        // The monitor tools take the media cache by reference, so they are left out when there is
        // none.
        if (m_mediaCache)
            livepenui::installMonitorTools(this, m_engine, *m_mediaCache, m_renderEngine, m_previewMonitor,
                                           m_programMonitor);
    }
    m_transitionColumn = new TransitionColumn(m_engine, central);
    m_transitionColumn->setObjectName(QStringLiteral("transitionColumn"));
    // Set before the category bar and the input bar are built, so that the operator's names are in
    // place by then.
    Categories::setUserNames(m_settings.uiCategoryNames);
    m_categoryBar = new CategoryBar(central);
    m_categoryBar->setObjectName(QStringLiteral("categoryBar"));
    m_inputBar = new InputBar(m_engine, m_mediaCache, m_renderEngine, central);
    m_inputBar->setObjectName(QStringLiteral("inputBar"));
    m_mixerPanel = new AudioMixerPanel(m_engine, central);
    m_mixerPanel->setObjectName(QStringLiteral("mixerPanel"));
    m_footerBar = new FooterBar(central);
    m_footerBar->setObjectName(QStringLiteral("footerBar"));
    m_statusBar = new StatusBarView(m_renderEngine, m_settings.videoFormatLabel(), central);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
}

// Creates the network and stream watchers and hands them to widgets that exist already. The
// watchers are children of the window, while the alert band and toast are children of the central
// widget and so lie over the areas built before them.
void MainWindow::buildStreamWatch()
{
    m_networkMonitor = new platform::net::NetworkMonitor(this);
    // Virtual network adapters are left out unless the stored setting asks for them.
    m_networkMonitor->setShowVirtual(QSettings().value(QStringLiteral("network/showVirtual"), false).toBool());
    m_networkMonitor->setLinkSlotsKey(QStringLiteral("network/lanSlots"));
    m_statusBar->setShowNetwork(m_settings.performanceStatusNetwork);
    m_statusBar->setNetworkMonitor(m_networkMonitor);

    // One monitor serves the status bar, the transition column's panel and the alerts, so all
    // three draw on the same source.
    m_streamMonitor = new StreamMonitor(&m_engine, this);
    m_statusBar->setStreamMonitor(m_streamMonitor);
    m_transitionColumn->streamStatusPanel->setMonitor(m_streamMonitor);
    // The chain runs from the monitor to the alerts to the band, each taking the one before it in
    // its constructor, so the order is fixed.
    m_streamAlerts = new StreamAlerts(*m_streamMonitor, this);
    m_alertBand = new StreamAlertBand(*m_streamAlerts, m_centralWidget);
    m_alertBand->setObjectName(QStringLiteral("alertBand"));
    m_alertBand->hide();
    m_streamToast = new StreamToast(m_centralWidget);
    m_streamToast->setObjectName(QStringLiteral("streamToast"));
    if (m_programMonitor && m_programMonitor->renderWindow()) {
        // A native toast can sit above the program monitor's native render window.
        m_streamToast->setAttribute(Qt::WA_NativeWindow);
        // A native child normally makes its ancestors native as well; this limits the native
        // window to the toast.
        m_streamToast->setAttribute(Qt::WA_DontCreateNativeAncestors);
    }
}

void MainWindow::showStatusMessage(const QString &text, int milliseconds)
{
    // Messages can come through callbacks at any stage; one that arrives before the status bar
    // exists is dropped.
    if (m_statusBar)
        m_statusBar->showMessage(text, milliseconds);
}

// Keeps the pointer for the window's own use and passes the same one to the panel, so both work
// with one manager.
void MainWindow::setReplayManager(replay::ReplayManager *manager)
{
    m_replayManager = manager;
    if (m_replayPanel)
        m_replayPanel->setManager(manager);
}

} // namespace kelm::ui
