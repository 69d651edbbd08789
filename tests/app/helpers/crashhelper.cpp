// A process that starts the log and then crashes on request, for the crash report tests.
// Usage: vask_crash_helper segv <delay ms> | abort
// The caller points XDG_DATA_HOME at a scratch folder and sets KELM_TEST_CRASH.
#include "app/crashreport.h"
#include "app/log.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    const rlimit noCore{0, 0}; // the re-raised signal must not leave core files behind
    setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VASK"));
    QCoreApplication::setApplicationName(QStringLiteral("VASK"));
    kelm::platform::log::start(kelm::platform::log::makeBanner(app.arguments()));

    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("abort"))
        std::abort();
    const int delayMs = args.value(2).toInt();
    const bool armed = kelm::platform::log::armCrashTest(delayMs);
    std::printf("%s\n", armed ? "armed" : "not armed");
    std::fflush(stdout);
    QTimer::singleShot(delayMs + 2000, &app, &QCoreApplication::quit);
    return app.exec();
}
