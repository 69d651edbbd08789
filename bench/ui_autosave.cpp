// Times the main window's minute autosave of the last production with 100 inputs: the preset
// XML and its SHA-1 on every tick, and the file write only when the production changed.
#include "benchstats.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "preset/presetmodule.h"
#include "ui/mainwindow.h"
#include "ui/monitorrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

// Fills the rig up to input 100, builds the window on it, then calls the autosave directly in two
// timed loops: first with nothing changed, then with one title changed before each call. Exits
// with 1 if no file exists at the end.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    SettingsSandbox sandbox;
    // Moves Qt's standard writable locations to test folders, so it has to come before the window
    // can look up a path.
    QStandardPaths::setTestModeEnabled(true);
    monitortest::MonitorRig rig;
    // Counts from 4 and uses i as the input's number right after adding it, so it relies on the
    // rig already holding three inputs.
    for (int i = 4; i <= 100; ++i) {
        rig.addInput(QStringLiteral("Input %1").arg(i), i % 3 == 0 ? kelm::InputKind::Video : kelm::InputKind::Colour);
        kelm::InputItem &input = rig.input(i);
        input.file = QStringLiteral("/media/show/clip%1.mp4").arg(i);
        input.duration = 120000 + i;
        input.hasAudio = i % 3 == 0;
    }
    rig.engine->mutableState().output = rig.key(1);
    rig.engine->mutableState().preview = rig.key(2);
    MemorySecretStore secrets;
    rig.addModule<kelm::preset::PresetModule>().secretStore = &secrets;
    kelm::ui::MainWindow window(*rig.engine, rig.cache.get(), rig.render.get(), kelm::Settings(), nullptr);

    QElapsedTimer timer;
    QList<double> unchanged;
    QList<double> changed;
    // Untimed first save, so the unchanged rounds do not include the first write.
    window.autosaveLastPreset();
    for (int i = 0; i < 200; ++i) {
        timer.start();
        window.autosaveLastPreset();
        unchanged << timer.nsecsElapsed() / 1e6;
    }
    for (int i = 0; i < 100; ++i) {
        // With i from 0 to 99 this renames inputs 1 to 100 once each; the rename and the mark stay
        // outside the timed part.
        rig.input(1 + i % 100).title = QStringLiteral("Changed %1").arg(i);
        rig.engine->markInputsChanged();
        timer.start();
        window.autosaveLastPreset();
        changed << timer.nsecsElapsed() / 1e6;
    }
    if (!QFileInfo(kelm::preset::lastPresetPath()).isFile()) {
        std::fprintf(stderr, "the last production was not written\n");
        return 1;
    }
    benchstats::print("autosave tick, 100 inputs, unchanged", unchanged, 10.0);
    benchstats::print("autosave tick, 100 inputs, changed and written", changed, 10.0);
    return 0;
}
