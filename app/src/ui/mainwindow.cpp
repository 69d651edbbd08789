#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/monitor/monitorview.h"
#include "ui/monitor/overlayhints.h"

#include <QBoxLayout>
#include <QStatusBar>

namespace kelm::ui {

MainWindow::MainWindow(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const Settings &settings,
                       media::Recorder *recorder, QWidget *parent)
    : QMainWindow(parent)
    , m_engine(engine)
    , m_mediaCache(mediaCache)
    , m_renderEngine(renderEngine)
    , m_recorder(recorder)
    , m_settings(settings)
{
    setWindowTitle(QStringLiteral("VASK"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    // A plain arrangement until the window places its panels itself: the top bar over the
    // preview monitor, the transition column and the program monitor.
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topBar = new TopBar(central);
    m_topBar->setEngine(m_engine);
    column->addWidget(m_topBar);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 4, 4, 4);
    m_transitionColumn = new TransitionColumn(m_engine, central);
    m_transitionColumn->setOptions(settings.optionsShowQuickPlay, settings.optionsShowTransitions24,
                                   settings.optionsShowFtb, settings.optionsShowOverlayButtons,
                                   settings.optionsShowTBar);
    m_transitionColumn->setShowMasterMeter(settings.audioShowMasterMeter);
    if (m_renderEngine) {
        m_previewMonitor = new MonitorView(MonitorView::Preview, m_engine, *m_renderEngine, central);
        m_programMonitor = new MonitorView(MonitorView::Program, m_engine, *m_renderEngine, central);
        row->addWidget(m_previewMonitor, 1);
        row->addWidget(m_transitionColumn);
        row->addWidget(m_programMonitor, 1);
    } else {
        row->addStretch(1);
        row->addWidget(m_transitionColumn);
        row->addStretch(1);
    }
    column->addLayout(row, 1);
    m_overlayHints = new OverlayHints(
        m_engine, [this](const QString &text, int milliseconds) { showStatusMessage(text, milliseconds); }, this);
    resize(1280, 800);
    wireCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::showStatusMessage(const QString &text, int milliseconds)
{
    statusBar()->showMessage(text, milliseconds);
}

} // namespace kelm::ui
