/*
 * Derives the texts of a call from its settings and runtime record: mode and state words, the
 * return picture and the automatic title. callTitle adds a guest to callBaseTitle, which picks the
 * service brand or a remote kind's display name. followAutoTitle decides whether a new automatic
 * title replaces the current one.
 */
#include "core/inputcallsettings.h"

#include <QCoreApplication>

#include <iterator>

namespace kelm::call {

QString callModeName(bool connectMode)
{
    return connectMode ? QStringLiteral("Connect") : QStringLiteral("Host");
}

QString effectiveReturnSource(const InputCallSettings &settings)
{
    const QString none = QStringLiteral("None");
    if (settings.remote.isEmpty())
        return none;
    // With no stored choice, "Camera" gets "Program" while "Screen" and "PhoneScreen" get "None".
    if (settings.remoteReturn.isEmpty())
        return settings.remote == QLatin1String("Camera") ? QStringLiteral("Program") : none;
    if (settings.remoteReturn == QLatin1String("Input") && settings.remoteReturnInput.isNull())
        return none;
    return settings.remoteReturn;
}

bool followAutoTitle(QString &title, QString &autoTitle, const QString &newAutoTitle)
{
    // A typed title that happens to equal the new one leaves autoTitle alone, so it still counts
    // as typed. Otherwise both strings move together: "A"/"A" with new "B" becomes "B"/"B", and
    // the next call can follow again.
    if (title != autoTitle || title == newAutoTitle)
        return false;
    title = newAutoTitle;
    autoTitle = newAutoTitle;
    return true;
}

QString serviceBrandName()
{
    return QCoreApplication::applicationName() + QStringLiteral(" CONNECT");
}

QString captureBrandName()
{
    return QCoreApplication::applicationName() + QStringLiteral(" CAPTURE");
}

QString sourceDisplayName(const QString &kind)
{
    if (kind == QLatin1String("Camera"))
        return QCoreApplication::applicationName() + QStringLiteral(" CAMERA");
    if (kind == QLatin1String("PhoneScreen"))
        return QCoreApplication::translate("RemoteSource", "휴대폰 화면");
    return QCoreApplication::translate("RemoteSource", "PC 화면");
}

QString callBaseTitle(const InputCallSettings &settings)
{
    return settings.remote.isEmpty() ? serviceBrandName() : sourceDisplayName(settings.remote);
}

QString callTitle(const InputCallSettings &settings, const CallRuntime &runtime)
{
    // A name of spaces alone counts as no guest.
    const QString guest = runtime.guestName.trimmed();
    if (runtime.state == CallConnected && !guest.isEmpty())
        return callBaseTitle(settings) + QStringLiteral(" - ") + guest;
    return callBaseTitle(settings);
}

QString callStateName(int state)
{
    static const char *const names[] = {"Idle", "Waiting", "Connecting", "Connected", "Disconnected", "Error"};
    // The state is the index, so the order of names must match the state numbers.
    return state >= 0 && state < int(std::size(names)) ? QLatin1String(names[state]) : QString();
}

} // namespace kelm::call
