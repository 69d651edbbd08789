// The main window on a real engine with its preset functions, a stand-in compositor and a
// throw-away home for settings, presets and the last production. Calls the window makes are
// recorded; functions no module of the rig provides can be stood in for. Test thread only.
#pragma once

#include "app/startup.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "monitorrig.h"
#include "preset/presetmodule.h"
#include "ui/mainwindow.h"
#include "ui/operatorlock.h"
#include "ui/settings/settingsstorage.h"
#include "ui/statusbar/statusbarview.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace commandstest {

// The store main installs for the windows, with the INI export and import.
inline void installSettingsStore()
{
    kelm::ui::setSettingsStorage({&kelm::Settings::load,
                                  [](const kelm::Settings &s, QString *error) { return s.save(error); },
                                  [](const kelm::Settings &s) { s.saveRecordingSettings(); },
                                  &kelm::startup::saveOutputsConfiguration,
                                  [](const kelm::Settings &s, const QString &path) { return s.exportIni(path); },
                                  &kelm::Settings::importIni});
}

struct WindowRig
{
    SettingsSandbox sandbox;
    monitortest::MonitorRig engineRig;
    MemorySecretStore secrets;
    kelm::preset::PresetModule *presets = nullptr;
    std::unique_ptr<kelm::ui::MainWindow> window;
    QList<kelm::FunctionCall> calls; // every call, in order

    explicit WindowRig(const kelm::Settings &settings = kelm::Settings())
    {
        installSettingsStore();
        kelm::ui::operatorLocked = false;
        presets = &engineRig.addModule<kelm::preset::PresetModule>();
        presets->secretStore = &secrets;
        presets->markProductionSaved();
        QObject::connect(engineRig.engine.get(), &kelm::Engine::functionExecuted,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) { calls << call; });
        window = std::make_unique<kelm::ui::MainWindow>(*engineRig.engine, engineRig.cache.get(),
                                                        engineRig.render.get(), settings, nullptr);
    }
    ~WindowRig()
    {
        kelm::ui::operatorLocked = false;
        window.reset();
    }

    kelm::Engine &engine() { return *engineRig.engine; }
    kelm::ui::MainWindow &main() { return *window; }

    // A function the rig's engine lacks: answers with result and is recorded like any call.
    void standIn(const QString &name, kelm::FunctionResult result = kelm::functionSucceeded())
    {
        engine().registerFunction(name, [result](const kelm::FunctionCall &) { return result; });
    }

    QStringList callNames() const
    {
        QStringList names;
        for (const kelm::FunctionCall &call : calls)
            names << call.function;
        return names;
    }

    QString statusMessage() const { return window->findChild<kelm::ui::StatusBarView *>()->message(); }
    void clearStatusMessage() { window->findChild<kelm::ui::StatusBarView *>()->showMessage(QString(), 1); }
};

// Runs `step` on the next modal dialog or popup that opens (polled), for code that blocks in exec().
inline void whenModalOpens(std::function<void(QWidget *)> step)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            modal = QApplication::activePopupWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        step(modal);
    });
    poll->start();
}

} // namespace commandstest
