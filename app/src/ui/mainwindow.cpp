#include "ui/mainwindow.h"

#include "core/engine.h"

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
    setCentralWidget(new QWidget(this));
    resize(1280, 800);
}

MainWindow::~MainWindow() = default;

void MainWindow::showStatusMessage(const QString &text, int milliseconds)
{
    statusBar()->showMessage(text, milliseconds);
}

} // namespace kelm::ui
