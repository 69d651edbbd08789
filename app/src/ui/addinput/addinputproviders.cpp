#include "ui/addinput/addinputproviders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kelm::ui {
namespace {

AddInputProviders &installed()
{
    static AddInputProviders providers;
    return providers;
}

} // namespace

AddInputProviders setAddInputProviders(AddInputProviders providers)
{
    AddInputProviders previous = std::move(installed());
    installed() = std::move(providers);
    return previous;
}

const AddInputProviders &addInputProviders()
{
    return installed();
}

QList<CapturableWindow> capturableWindows()
{
    return installed().windows ? installed().windows() : QList<CapturableWindow>();
}

QList<SoundApplication> soundApplications()
{
    return installed().soundApplications ? installed().soundApplications() : QList<SoundApplication>();
}

QString browserVersionText()
{
    if (installed().browserVersionText)
        return installed().browserVersionText();
    return QCoreApplication::translate("WebHost", "웹 엔진 없음");
}

bool presentationsAvailable()
{
    if (installed().presentationsAvailable)
        return installed().presentationsAvailable();
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

bool ndiAvailable()
{
    return installed().ndiPage && installed().ndiAvailable && installed().ndiAvailable();
}

} // namespace kelm::ui
