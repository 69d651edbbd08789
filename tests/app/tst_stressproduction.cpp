#include "common/testmain.h"

#include "app/modules.h"
#include "core/clock.h"
#include "core/engine.h"
#include "media/stressrun.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// The load test's production on an engine with the program's modules. The render clock never
// runs, so the one stage fails at once and the run ends after its first row.
struct StressRig
{
    QTemporaryDir dir;
    Engine engine{std::make_shared<ManualClock>()};
    MediaCache cache{engine, QSize(320, 180)};
    CpuCompositor compositor{&cache, QSize(320, 180)};
    RenderEngine render{engine, cache, &compositor, 25};

    StressRig() { app::installModules(engine); }

    QString report() const { return dir.filePath(QStringLiteral("r.tsv")); }

    // Runs one stage of one video input; the report's lines.
    QStringList run()
    {
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        QFile file(clip);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.close();
        media::StressRun::Options options;
        options.video = clip;
        options.steps = {1};
        options.stageSeconds = 1;
        options.settleSeconds = 0;
        options.record = false;
        options.reportFile = report();
        media::StressRun stress(engine, render, nullptr, nullptr, options);
        QSignalSpy finished(&stress, &media::StressRun::finished);
        stress.start();
        if (!finished.wait(15000))
            return {};
        QFile lines(report());
        if (!lines.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    const InputItem *firstOfKind(int kind) const
    {
        for (const InputItem &input : engine.state().inputs) {
            if (input.type == kind)
                return &input;
        }
        return nullptr;
    }
};

// Collects the load test's log lines while it lives.
struct StressLog
{
    static inline QMutex mutex;
    static inline QStringList lines;
    QtMessageHandler previous;

    StressLog()
    {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            QMutexLocker lock(&mutex);
            lines << text;
        });
    }
    ~StressLog() { qInstallMessageHandler(previous); }
    bool has(const QString &start) const
    {
        QMutexLocker lock(&mutex);
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(start))
                return true;
        }
        return false;
    }
};

// The row's "# stage 1 could not add: ..." line; empty when the stage lacked nothing.
QString missingLine(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("# stage 1 could not add: ")))
            return line;
    }
    return {};
}

} // namespace

// The production the load test measures: its news bar is really there, and every part it could
// not add is named after the stage's row, in the report and in the log.
class StressProductionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newsBarIsAddedAndShown()
    {
        StressRig rig;
        StressLog log;
        const QStringList lines = rig.run();
        QVERIFY2(lines.size() >= 6, qPrintable(lines.join('\n')));
        const InputItem *bar = rig.firstOfKind(InputKind::NewsBar);
        QVERIFY2(bar, qPrintable(lines.join('\n')));
        QCOMPARE(rig.engine.state().inputs.first().key, bar->key); // added before the videos
        QCOMPARE(rig.engine.state().overlays[0].input, bar->key);
        QVERIFY(rig.firstOfKind(InputKind::Video));
        // Its videos play off air too, and the report says how many played.
        QVERIFY(!rig.firstOfKind(InputKind::Video)->autoPause);
        QVERIFY2(lines.filter(QStringLiteral("stage\tvideos\tvideos_playing\tfps\t")).size() == 1,
                 qPrintable(lines.join('\n')));
        const QString missing = missingLine(lines);
        QVERIFY2(!missing.contains(QLatin1String("news bar")), qPrintable(missing));
        // Whatever is still missing is said after the row, in the file and in the log alike.
        qsizetype row = -1;
        for (qsizetype i = 0; i < lines.size() && row < 0; ++i)
            row = lines.at(i).startsWith(QLatin1String("1\t")) ? i : -1;
        QVERIFY2(row > 0, qPrintable(lines.join('\n')));
        if (!missing.isEmpty()) {
            QCOMPARE(lines.at(row + 1), missing);
            QVERIFY(log.has(QStringLiteral("STRESS ") + missing));
        }
        QVERIFY(lines.last().startsWith(QLatin1String("# end: ")));
    }

    // A news bar the engine refuses leaves it, and the calls that need it, out of the production;
    // the stage's report says so, and the log warns once.
    void refusedNewsBarIsReported()
    {
        StressRig rig;
        rig.engine.functions().wrap(QStringLiteral("AddInput"),
                                    [](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
                                        if (call.value == QLatin1String("NewsBar"))
                                            return functionFailed(QStringLiteral("no news bar here"));
                                        return inner(call);
                                    });
        StressLog log;
        const QStringList lines = rig.run();
        QVERIFY2(!lines.isEmpty(), "the load test did not finish");
        QVERIFY(!rig.firstOfKind(InputKind::NewsBar));
        QVERIFY(rig.engine.state().overlays[0].input.isNull()); // not the preview put there instead
        const QString missing = missingLine(lines);
        QVERIFY2(missing.startsWith(QLatin1String("# stage 1 could not add: news bar (AddInput: no news bar here)")),
                 qPrintable(lines.join('\n')));
        QVERIFY2(!missing.contains(QLatin1String("headline")) && !missing.contains(QLatin1String("news bar overlay")),
                 qPrintable(missing));
        QVERIFY(log.has(QStringLiteral("STRESS ") + missing));
        QVERIFY(log.has(QStringLiteral("load test: the production runs without its news bar (AddInput: no news bar here)")));
    }
};

VASK_TEST_CLASS(StressProductionTest)
#include "tst_stressproduction.moc"
