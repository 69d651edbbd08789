// The single-instance step of the start-up and the command-line paths it hands over.
#include "app/instanceguard.h"
#include "app/applog.h"
#include "app/startup.h"
#include "ui/fileopen/openqueue.h"


namespace kelm::startup {
namespace {

QString describePaths(const QStringList &paths, const QString &none)
{
    return paths.isEmpty() ? none : paths.join(QStringLiteral(", "));
}

} // namespace

bool joinOrBecomeInstance(const QStringList &paths, ui::fileopen::OpenQueue &queue,
                          std::unique_ptr<platform::instance::Guard> &guard)
{
    namespace inst = platform::instance;
    // The settings folder is part of the key, so runs with different VASK_SETTINGS_DIR values can
    // live side by side.
    const QString key = inst::serverName(inst::sessionBase(), qEnvironmentVariable("VASK_SETTINGS_DIR"));
    guard = std::make_unique<inst::Guard>(key);
    QString error;
    inst::Guard::Outcome outcome = guard->acquire(&error);
    if (outcome == inst::Guard::Outcome::Secondary) {
        // Waits for a limited time, so an instance that hangs cannot keep the program from
        // starting.
        if (inst::sendRequest(key, paths, inst::kHandOverTimeoutMs, &error)) {
            qCInfo(lcApp, "VASK runs already: %s handed to it",
                   qUtf8Printable(describePaths(paths, QStringLiteral("\"come to the front\""))));
            guard.reset();
            return false;
        }
        qCWarning(lcApp, "VASK runs already but did not take the request (%s): starting normally",
                  qUtf8Printable(error));
        // Tries once more, because the other instance may have ended in the meantime and left the
        // key free.
        outcome = guard->acquire(&error);
    }
    // Not holding the key is no reason to stop: the run goes on, but later starts cannot reach it.
    if (outcome != inst::Guard::Outcome::Primary) {
        qCWarning(lcApp, "Single instance: %s (%s); this VASK takes no files from a second one", qUtf8Printable(key),
                  qUtf8Printable(error));
    }
    // The queue is also the connection's context object, so destroying it disconnects the lambda
    // before its captured reference can dangle.
    QObject::connect(guard.get(), &inst::Guard::requested, &queue, [&queue](const inst::Request &request) {
        qCInfo(lcApp, "Handed over by a second VASK: %s",
               qUtf8Printable(describePaths(request.files, QStringLiteral("come to the front"))));
        queue.addFiles(request.files);
    });
    return true;
}

} // namespace kelm::startup
