// The recording setup: format, source, encoder, sound and file of recording 1 (the main
// recording) and recording 2 (which starts and stops with it). The rows shown follow the format;
// an MP3 recording keeps its sound on. Works on a copy of the settings: the caller takes
// settings() after acceptance. Modal; GUI thread.
#pragma once

#include "core/settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kelm::ui {

// The fields of a finished recording setup that the caller takes into a settings record: the
// recording group, and the format, source, sound and recording 2 of the outputs document.
void applyRecordingSetup(const Settings &setup, Settings &target);

class RecordingSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // lastEncoder: the encoder of the last recording, empty when none ran; it only picks a tip.
    RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent = nullptr);

    // The edited copy, marked as set up; stores the recording shown first.
    Settings settings();
    QString formatName() const;
    // The recording shown, 1 or 2.
    int shownRecording() const { return m_current; }
    void selectRecording(int n);

private:
    QWidget *addRow(const QString &label, QWidget *field, const char *objectName);
    void loadRecording(int n);
    void storeRecording();
    void updatePage();
    void updateExample();
    void browseFile();
    QString extension() const;

    Settings m_settings;
    OutputsConfig::SecondRecording m_second;
    int m_current = 1;
    bool m_mp3Forced = false;
    bool m_savedAudioOn = true;

    QFormLayout *m_form = nullptr;
    QListWidget *m_formats = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_secondButton = nullptr;
    QComboBox *m_source = nullptr;
    QCheckBox *m_enabled = nullptr;
    QLineEdit *m_file = nullptr;
    QLabel *m_example = nullptr;
    QComboBox *m_bitrate = nullptr;
    QComboBox *m_profile = nullptr;
    QCheckBox *m_hardware = nullptr;
    QCheckBox *m_fault = nullptr;
    QCheckBox *m_audioOn = nullptr;
    QComboBox *m_audioChoice = nullptr;
    QSpinBox *m_audioDelay = nullptr;
    QComboBox *m_audioBitrate = nullptr;
    QComboBox *m_mp3Bitrate = nullptr;
    QComboBox *m_newFile = nullptr;
    QComboBox *m_aviFile = nullptr;
    QComboBox *m_codec = nullptr;
    QComboBox *m_quality = nullptr;
    QPushButton *m_wav = nullptr;
};

} // namespace kelm::ui
