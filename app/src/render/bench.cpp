#include "render/bench.h"

#include "core/engine.h"
#include "core/vocabulary.h"
#include "render/renderengine.h"
#include "render/renderlog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace kelm {

namespace {
constexpr int kBenchTransitionEveryMs = 1100;
constexpr int kBenchTransitionMs = 1000;
constexpr int kBenchSettleMs = 1000;
constexpr int kBenchOriginApi = 1;

void runBenchFunction(Engine &engine, const QString &name, const QString &input, const QString &value,
                      const QString &duration = QString())
{
    // A failed function leaves the production as it is; the report describes what resulted.
    engine.executeFunction(name, input, value, duration, QString(), QString(), kBenchOriginApi);
}
} // namespace

Bench::Bench(Engine &engine, RenderEngine &renderEngine, const Options &options, QObject *parent)
    : QObject(parent), m_engine(&engine), m_renderEngine(&renderEngine), m_seconds(std::max(1, options.seconds)),
      m_resultFile(options.resultFile), m_uploadEveryFrame(options.uploadEveryFrame), m_readback(options.readback)
{
    m_transitionTimer.setInterval(kBenchTransitionEveryMs);
    connect(&m_transitionTimer, &QTimer::timeout, this, &Bench::nextTransition);
    connect(&renderEngine, &RenderEngine::frameRendered, this, &Bench::onFrameRendered);
    m_compositors.append(renderEngine.compositor());
}

Bench::~Bench()
{
    if (m_readbackSinkId != 0)
        m_renderEngine->removeSink(m_readbackSinkId);
    // A run ended during a later round leaves the engine on a compositor it does not own.
    m_renderEngine->setCompositor(m_compositors.first());
}

void Bench::addCompositor(Compositor *compositor)
{
    if (compositor && !m_compositors.contains(compositor))
        m_compositors.append(compositor);
}

void Bench::start()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/kelm-bench");
    QDir().mkpath(folder);
    for (int i = 0; i < 4; ++i)
        // The benchmark's own pictures, in a folder of its own: added as the operator adds files.
        m_engine->executeFunction(QStringLiteral("AddInput"), QString(), QStringLiteral("Image|") + makeTestImage(folder, i),
                                  QString(), QString(), QString(), OriginUser);
    runBenchFunction(*m_engine, QStringLiteral("ActiveInput"), QStringLiteral("1"), QString());
    runBenchFunction(*m_engine, QStringLiteral("PreviewInput"), QStringLiteral("2"), QString());
    runBenchFunction(*m_engine, QStringLiteral("SetOverlayType"), QString(), QStringLiteral("2,PictureInPicture"));
    runBenchFunction(*m_engine, QStringLiteral("OverlayInput1In"), QStringLiteral("3"), QString());
    runBenchFunction(*m_engine, QStringLiteral("OverlayInput2In"), QStringLiteral("4"), QString());
    m_renderEngine->benchUpload = m_uploadEveryFrame;
    if (m_readback) {
        m_readbackSinkId = m_renderEngine->addSink([this](const CpuFrame &frame) {
            QElapsedTimer spent;
            spent.start();
            const qsizetype bytes = frame.image.sizeInBytes();
            if (bytes > 0) {
                // Reading one byte forces the picture into memory, as a real consumer would.
                volatile uchar touched = frame.image.constBits()[bytes / 2];
                (void)touched;
            }
            m_sinkMsTotal += spent.nsecsElapsed() / 1e6;
            ++m_delivered;
        });
    }
    m_round = 0;
    beginRound();
}

// Every round gets the same settling time, so a compositor that was just switched to has its
// pictures uploaded before it is measured.
void Bench::beginRound()
{
    m_renderEngine->setCompositor(m_compositors.at(m_round));
    QTimer::singleShot(kBenchSettleMs, this, &Bench::beginMeasuring);
}

void Bench::beginMeasuring()
{
    m_measuring = true;
    m_clock.restart();
    m_startFrame = m_renderEngine->frameNumber();
    m_delivered = 0;
    m_sinkMsTotal = 0.0;
    m_cpuMs.clear();
    m_gpuMs.clear();
    // Each compositor sees the same sequence of effects, "Fade" first.
    m_transitionCount = 0;
    nextTransition();
    m_transitionTimer.start();
    QTimer::singleShot(m_seconds * 1000, this, &Bench::endRound);
}

void Bench::nextTransition()
{
    const QStringList &names = transitionEffectNamesWithoutCut();
    runBenchFunction(*m_engine, names.at(m_transitionCount % names.size()), QString(), QString(),
                     QString::number(kBenchTransitionMs));
    ++m_transitionCount;
}

void Bench::onFrameRendered(double cpuMs, double gpuMs)
{
    if (!m_measuring || !m_engine->state().transition.running)
        return;
    m_cpuMs.append(cpuMs);
    if (gpuMs >= 0)
        m_gpuMs.append(gpuMs);
}

void Bench::endRound()
{
    m_transitionTimer.stop();
    m_measuring = false;
    Measurement round;
    round.seconds = m_clock.elapsed() / 1000.0;
    round.frames = m_renderEngine->frameNumber() - m_startFrame;
    Compositor *compositor = m_renderEngine->compositor();
    round.renderer = compositor ? compositor->name() : QString();
    if (compositor)
        round.stats = compositor->stats();
    round.cpuMs = m_cpuMs;
    round.gpuMs = m_gpuMs;
    round.delivered = m_delivered;
    round.sinkMsTotal = m_sinkMsTotal;
    m_measurements.append(round);

    if (++m_round < m_compositors.size()) {
        beginRound();
        return;
    }
    m_renderEngine->setCompositor(m_compositors.first());
    finishReport();
}

void Bench::finishReport()
{
    const Options options{m_seconds, m_resultFile, m_uploadEveryFrame, m_readback};
    const QString text = reportText(QDateTime::currentDateTime(), options, m_measurements);
    qCInfo(lcRenderBench, "%s", qUtf8Printable(text));
    if (!m_resultFile.isEmpty()) {
        QFile file(m_resultFile);
        // A file that cannot be opened is skipped: the report is in the log.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write(text.toUtf8());
    }
    if (m_readbackSinkId != 0) {
        m_renderEngine->removeSink(m_readbackSinkId);
        m_readbackSinkId = 0;
    }
    Q_EMIT finished();
}

} // namespace kelm
