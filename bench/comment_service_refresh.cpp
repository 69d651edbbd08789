// The comment service's walk over the production after an input-list change that touched no
// Comments input: 100 Comments inputs reading 10 chats through 10 shared sources, nothing to do.
// Settings, secrets and the provider's origin are all local (a temporary folder, a closed loopback
// port). Goal: p95 under 1 ms of the GUI thread.
#include "benchload.h"
#include "benchstats.h"
#include "comments/commentservice.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "media/youtubeconsent.h"
#include "platform/secrets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace kelm;

namespace {

// Builds an engine with Comments inputs that share a few chat addresses, starts a CommentService
// on it, then times refreshSources over and over on the unchanged state. Each round yields a
// wall-clock and a thread-CPU sample. The process environment and settings path have to be in
// place before the service exists, and start() runs before the timed loop so that its work stays
// out of the figures.
constexpr int kInputs = 100;
constexpr int kChats = 10;
constexpr int kRounds = 2000;

} // namespace

int main(int argc, char **argv)
{
    // Declared first so that it is destroyed last: the engine and service below are gone before
    // the folder is removed.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("VASK_YOUTUBE_TEST_ORIGIN", "https://127.0.0.1:9");
    qputenv("VASK_YOUTUBE_API_KEY", "AIzaBENCH-key");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VASK-bench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // QSettings applies a default format or path only to objects created afterwards, so both calls
    // come before the consent call and the service.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("settings")));
    platform::secrets::setBackend(platform::secrets::Backend::FilesOnly);
    youtubeconsent::accept();

    Engine engine(std::make_shared<ManualClock>());
    for (int i = 0; i < kInputs; ++i) {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = InputKind::Comments;
        item.comments.destination = 0;
        // The index modulo kChats, padded to two digits, picks the chat: inputs 7, 17 and 97 all
        // get vaskbench07, so ten inputs share each address.
        item.comments.video = QStringLiteral("https://www.youtube.com/watch?v=vaskbench%1").arg(i % kChats, 2, 10, QLatin1Char('0'));
        engine.mutableState().inputs << item;
    }
    comments::CommentService service(engine, home.filePath(QStringLiteral("comments")), home.filePath(QStringLiteral("secrets")));
    service.start();
    // Taken after start(), so the difference printed at the end covers the timed rounds alone.
    // Only the first input is sampled.
    const qint64 revision = engine.state().inputs.constFirst().comments.revision;

    const benchload::CpuTimes before = benchload::cpuTimes();
    QList<double> wall;
    QList<double> cpu;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = benchstats::threadCpuMs();
        service.refreshSources();
        cpu << benchstats::threadCpuMs() - cpuStart;
        wall << timer.nsecsElapsed() / 1e6;
    }
    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    const QByteArray load = benchload::loadAverage();

    std::printf("refreshing %d Comments inputs on %d sources with nothing changed, %d rounds\n", kInputs,
                service.sourceCount(), kRounds);
    benchstats::print("refreshSources, wall clock", wall, 1);
    benchstats::print("refreshSources, thread processor time", cpu, 1);
    std::printf("input revisions spent: %lld\n",
                static_cast<long long>(engine.state().inputs.constFirst().comments.revision - revision));
    std::printf("load average %s, CPU steal during the run %.1f %%\n", load.constData(), steal);
    // Fails the run when inputs with the same address were not folded into one source per chat,
    // since the timings would then describe another workload.
    return service.sourceCount() == kChats ? 0 : 1;
}
