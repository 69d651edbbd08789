/*
 * Renders the output dialogs and settings pages into eight PNG files in one folder, without
 * showing any of them. captureOutputDialogs builds each one from the engine's current settings
 * inside its own scope and passes it to savePicture, which sizes and grabs it. The scope end
 * destroys it before the next is built. The two settings pages are plain widgets and are placed in
 * a temporary dialog first.
 */
#include "ui/output/outputscreenshots.h"

#include "core/engine.h"
#include "ui/main/recordingsetupdialog.h"
#include "ui/output/externalsettingspage.h"
#include "ui/output/multicorderdialog.h"
#include "ui/output/outputnetdialog.h"
#include "ui/output/outputssettingspage.h"
#include "ui/output/streamingqualitydialog.h"
#include "ui/output/streamingsettingsdialog.h"

#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace kelm::ui {
namespace {

// The dialog is laid out but never shown: nothing reaches the operator's screen. A window of a
// given size keeps it; adjustSize would shrink it to its hint.
void savePicture(QWidget *dialog, const QString &folder, const QString &name, QSize size = QSize())
{
    // Styles and fonts have to be applied before the size is computed, since a widget that was
    // never shown may not have them yet.
    dialog->ensurePolished();
    dialog->adjustSize();
    if (size.isValid())
        dialog->resize(size);
    // A rectangle with width and height -1 makes grab() take the whole widget.
    dialog->grab(QRect(0, 0, -1, -1)).save(QDir(folder).filePath(name));
}

// Without margins the page fills the picture to its edges. The layout belongs to the host and goes
// with it.
QVBoxLayout *pageLayout(QDialog *host)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

void captureOutputDialogs(Engine *engine, const QString &folder, QWidget *parent)
{
    {
        // The pointer deletes the dialog at the end of the scope although it also has a parent; a
        // destroyed child removes itself from its parent, so it is not deleted twice.
        const auto dialog = std::make_unique<StreamingSettingsDialog>(engine, nullptr, parent);
        savePicture(dialog.get(), folder, QStringLiteral("streaming_settings.png"));
        dialog->storeSlot();
        // Slots count from 0, so index 1 is the one the file name calls slot2. The same dialog
        // object is pictured a second time.
        dialog->showSlot(1);
        savePicture(dialog.get(), folder, QStringLiteral("streaming_settings_slot2.png"));
    }
    {
        const OutputsConfig::Streaming &streaming = engine->settings().outputs.streaming;
        const auto dialog =
            std::make_unique<StreamingQualityDialog>(streaming.streamSlots[0].quality, streaming, parent);
        savePicture(dialog.get(), folder, QStringLiteral("streaming_quality.png"));
    }
    {
        const auto dialog = std::make_unique<MultiCorderDialog>(engine, nullptr, parent);
        savePicture(dialog.get(), folder, QStringLiteral("multicorder.png"), QSize(820, 520));
    }
    {
        const auto dialog = std::make_unique<RecordingSetupDialog>(engine->settings(), QString(), parent);
        savePicture(dialog.get(), folder, QStringLiteral("recording_setup.png"));
    }
    {
        const auto dialog = std::make_unique<OutputNetDialog>(0, engine->settings().outputs.net[0], parent);
        savePicture(dialog.get(), folder, QStringLiteral("output_settings.png"));
    }
    // Each page fills a settings dialog that is never accepted, so nothing is applied.
    {
        // The host lives on the stack and owns the page, so leaving the scope destroys both.
        QDialog host(parent);
        pageLayout(&host)->addWidget(new OutputsSettingsPage(engine, &host));
        savePicture(&host, folder, QStringLiteral("outputs_page.png"));
    }
    {
        QDialog host(parent);
        pageLayout(&host)->addWidget(new ExternalSettingsPage(engine, &host));
        savePicture(&host, folder, QStringLiteral("external_page.png"), QSize(860, 520));
    }
}

} // namespace kelm::ui
