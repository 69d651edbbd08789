/*
 * Builds the shared Qt environment for the fuzz targets and the engine some of them drive.
 * Environment variables are set before the one application object is built, and later calls return
 * at once.
 */
#include "fuzz/fuzzsupport.h"

#include "core/clock.h"
#include "core/engine.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

namespace vaskfuzz {
namespace {

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt aborts after a fatal message: that one is worth reading in the crash report.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
}

} // namespace

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Installed ahead of the application object, so messages from its start-up are dropped too.
    qInstallMessageHandler(dropMessage);
    // Lives until exit: libFuzzer leaves through exit(), which removes it.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vask-fuzz-XXXXXX"));
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, path + '/' + name);
    qputenv("XDG_RUNTIME_DIR", path);
    // Must precede the QGuiApplication: the platform plugin is picked while it is constructed, and
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, hence statics
    // instead of locals.
    static int argc = 1;
    static char name[] = "vask_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

std::unique_ptr<kelm::Engine> makeEngine()
{
    auto engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::ManualClock>());
    for (int i = 1; i <= 3; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 0;
        item.title = QStringLiteral("In %1").arg(i);
        engine->mutableState().inputs << item;
    }
    return engine;
}

} // namespace vaskfuzz
