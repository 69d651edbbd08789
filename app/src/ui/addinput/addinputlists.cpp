/*
 * Connects the add-input pages to the platform layer with callables that convert its records to
 * the pages' own types; the lists are read when a callable runs, not at installation.
 */
#include "platform/pulseapplications.h"
#include "platform/webhost.h"
#include "platform/x11capture.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"

namespace kelm::ui {

void installAddInputLists()
{
    // Starts from a copy of the installed set, so that the providers not assigned here stay in
    // place.
    AddInputProviders providers = addInputProviders();
    providers.windows = [] {
        QList<CapturableWindow> windows;
        for (const platform::CaptureWindow &window : platform::capturableWindows())
            windows.append({window.title});
        return windows;
    };
    providers.soundApplications = [] {
        QList<SoundApplication> applications;
        for (const platform::AudioApplication &application : platform::audioApplications())
            applications.append({application.processId, application.name, application.title, application.label()});
        return applications;
    };
    providers.browserVersionText = [] { return platform::webView2VersionText(); };
    setAddInputProviders(std::move(providers));
}

} // namespace kelm::ui
