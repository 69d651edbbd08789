// Memory per web input: the resident memory of this process and of the page engine's helper
// processes (every descendant) with 1 and then 5 page hosts showing a 1920x1080 page, each with a
// profile folder of its own in a temporary folder, as web inputs have. Offscreen platform.
// Usage: bench_web_memory
#include "benchcheck.h"
#include "web_bench.h"

#include "webview/qtwebhost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {


const char kPage[] = "data:text/html,<html><body style='background:%23246'><h1>page</h1>"
                     "<script>setInterval(function(){document.title=Date.now();},100);</script></body></html>";

qint64 residentKb(const QString &statusFile)
{
    QFile file(statusFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 parentOf(const QString &pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toLongLong();
    }
    return -1;
}

struct Resident
{
    qint64 selfKb = 0;
    qint64 helpersKb = 0;
    int helpers = 0;
};

// Renderers are forked from the engine's zygote, so helpers are every descendant, not only children.
bool descendsFrom(qint64 pid, qint64 ancestor)
{
    for (int depth = 0; pid > 1 && depth < 16; ++depth) {
        pid = parentOf(QString::number(pid));
        if (pid == ancestor)
            return true;
    }
    return false;
}

Resident measure()
{
    Resident r;
    r.selfKb = residentKb(QStringLiteral("/proc/self/status"));
    const qint64 self = getpid();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number || id == self || !descendsFrom(id, self))
            continue;
        r.helpersKb += residentKb(QStringLiteral("/proc/%1/status").arg(pid));
        ++r.helpers;
    }
    return r;
}

void report(const char *what, const Resident &now, const Resident &base, int hosts)
{
    std::printf("%-8s this process %6lld MB, %d helper processes %6lld MB", what, now.selfKb / 1024, now.helpers,
                now.helpersKb / 1024);
    if (hosts > 0) {
        const qint64 addedKb = now.selfKb + now.helpersKb - base.selfKb - base.helpersKb;
        std::printf("  -> %.0f MB a web input", addedKb / 1024.0 / hosts);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    webbench::prepareOffscreenPages();
    QApplication app(argc, argv);
    QTemporaryDir profiles;

    std::vector<std::unique_ptr<kelm::web::QtWebHost>> hosts;
    auto addHost = [&] {
        auto host = std::make_unique<kelm::web::QtWebHost>();
        kelm::platform::WebHostOptions options;
        options.profileFolder = profiles.filePath(QStringLiteral("input%1").arg(hosts.size()));
        host->setOptions(options);
        host->setFrameCallback([](const QImage &) {});
        QEventLoop loaded;
        bool ok = false;
        QObject::connect(host.get(), &kelm::platform::WebHost::loadFinished, &loaded, [&](bool done, const QString &) {
            ok = done;
            loaded.quit();
        });
        QTimer::singleShot(20000, &loaded, &QEventLoop::quit);
        host->start(QSize(1920, 1080), QString::fromLatin1(kPage), QString());
        loaded.exec();
        benchcheck::require(ok, QStringLiteral("page %1 did not load within 20 s").arg(hosts.size() + 1));
        hosts.push_back(std::move(host));
    };

    // The engine itself starts with the first page: one page first, as the base of the others.
    addHost();
    webbench::runFor(3000);
    const Resident one = measure();
    report("1 page", one, one, 0);
    for (int i = 0; i < 4; ++i)
        addHost();
    webbench::runFor(3000);
    report("5 pages", measure(), one, 4);
    return 0;
}
