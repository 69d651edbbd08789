// Times the program's start offscreen: from process start to the end of a run that quits at
// its first event-loop turn (--quit-after 0), which bounds start to the main window shown.
// Each run gets a fresh home so no settings or running instance of the user are touched.
#include "benchcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QProcessEnvironment sandboxedEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VASK_NO_SPLASH", "1");
    env.insert("VASK_NO_UPDATE_CHECK", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.remove("VASK_SETTINGS_DIR");
    return env;
}

// Milliseconds from start to exit; a run that fails stops the benchmark with what it printed.
double timedRun(bool firstStart)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess process;
    process.setProcessEnvironment(sandboxedEnvironment(home));
    process.setWorkingDirectory(home.path());
    const auto requireCleanEnd = [&process](bool finished, const char *which) {
        benchcheck::require(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                            QStringLiteral("the %1 run did not end cleanly (%2, exit code %3): %4")
                                .arg(QLatin1String(which), finished ? QStringLiteral("ended") : QStringLiteral("timed out"))
                                .arg(process.exitCode())
                                .arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000))));
    };
    if (!firstStart) {
        // A start that finds its settings, logs and secrets already there.
        process.start(VASK_BINARY, {"--quit-after", "0"});
        requireCleanEnd(process.waitForFinished(30000), "preparing");
    }
    QElapsedTimer timer;
    timer.start();
    process.start(VASK_BINARY, {"--quit-after", "0"});
    const bool finished = process.waitForFinished(30000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    requireCleanEnd(finished, "timed");
    return ms;
}

void printFigures(const char *label, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.0f ms, best %.0f ms, worst %.0f ms over %zu runs (goal < 1500 ms)\n", label,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    for (const bool firstStart : {true, false}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(timedRun(firstStart));
        printFigures(firstStart ? "start to first event-loop turn and exit, first start"
                                : "start to first event-loop turn and exit, later start",
                     times);
    }
    return 0;
}
