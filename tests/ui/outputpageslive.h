// The output pages against the real output manager: the live production of the stream tests
// with an output manager as main builds it, the settings store and secret store in a throw-away
// home, and a settings dialog stand-in for the pages. Test thread only.
#pragma once

#include "app/startup.h"
#include "common/settingssandbox.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/outputs/outputmanager.h"
#include "media/streamfixture.h"

#include <QDialog>

namespace outputpageslivetest {

// The production with an output manager, as main builds it, and a settings dialog stand-in.
struct LiveRig
{
    SettingsSandbox sandbox;
    streamtest::LiveProduction live{QSize(320, 180), 25};
    kelm::media::OutputManager manager{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};
    QDialog settingsDialog;

    LiveRig()
    {
        kelm::startup::installSettingsStorage();
        live.production.addModule<kelm::MediaFunctionsModule>();
        engine().services().provide<kelm::OutputControl>(&manager);
        kelm::Settings settings = engine().settings();
        settings.displayOutputSize = QSize(320, 180);
        engine().applySettings(settings);
    }
    ~LiveRig() { engine().services().withdraw<kelm::OutputControl>(); }
    kelm::Engine &engine() { return *live.production.engine; }
};

} // namespace outputpageslivetest
