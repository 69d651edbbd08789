// "송출 설정": the five stream destinations, the quality each is encoded with, named profiles
// of these settings, and starting and stopping streams. Edits a copy of the streaming block and
// hands back only what it changed, on save, start and stop; stream keys and passwords stay in
// the secret store. GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// "outputs/streamingProfiles/" and the hexadecimal of the name's UTF-8 bytes.
QString streamingProfileKey(const QString &name);

class StreamingSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    StreamingSettingsDialog(Engine *engine, QObject *outputManager, QWidget *parent = nullptr);

    // Controls into the shown slot, and a slot into the controls.
    void storeSlot();
    void showSlot(int n);
    int shownSlot() const { return m_shown; }
    const OutputsConfig::Streaming &streamingBlock() const { return m_block; }

    // Opens the stream health window on a slot; set by the output controller.
    std::function<void(int)> healthWindowOpener;
    // The output controller's lock test and question before a stop (title, question) -> go on.
    // Unset, the same rule applies without a status message.
    std::function<bool(const QString &, const QString &)> stopConfirmation;

    void selectSlot(int n);
    void refreshButtons();
    void editQuality();
    void editAdvanced();
    void showStatus();
    void saveAndClose();
    void startStopAll();
    void startStopShownSlot();
    void addProfile();
    void deleteProfile();
    void switchProfile(int index);

private:
    void onDestinationChanged(const QString &text);
    void onUseStream1QualityToggled();
    void onQualityPresetChosen(int index);
    void applyAndSave();
    void runStreamFunction(const QString &function, const QString &value);
    bool confirmStop(const QString &question);
    void reloadProfiles();
    void writeProfile(const QString &name) const;
    bool readProfile(const QString &name, OutputsConfig::Streaming *block) const;
    void removeProfile(const QString &name) const;
    void buildControls();

    Engine *m_engine;
    QPointer<QObject> m_outputManager;
    OutputsConfig::Streaming m_block;
    // The block as the engine had it when this dialog last read or wrote it: saving hands on only
    // what differs from it, so that changes made meanwhile through the API are kept.
    OutputsConfig::Streaming m_base;
    int m_shown = 0;
    bool m_loading = false;

    QComboBox *m_profiles = nullptr;
    std::array<QPushButton *, 5> m_slotButtons{};
    QComboBox *m_destination = nullptr;
    QLabel *m_labelLabel = nullptr;
    QLineEdit *m_label = nullptr;
    QLabel *m_urlLabel = nullptr;
    QLineEdit *m_url = nullptr;
    QLabel *m_keyLabel = nullptr;
    QLineEdit *m_key = nullptr;
    QLabel *m_info = nullptr;
    QPushButton *m_advanced = nullptr;
    QCheckBox *m_useStream1Quality = nullptr;
    QComboBox *m_quality = nullptr;
    QPushButton *m_qualityButton = nullptr;
    QComboBox *m_application = nullptr;
    QCheckBox *m_hardware = nullptr;
    QPushButton *m_allButton = nullptr;
    QPushButton *m_slotButton = nullptr;
    QPushButton *m_statusButton = nullptr;
    QPushButton *m_saveButton = nullptr;
};

} // namespace kelm::ui
