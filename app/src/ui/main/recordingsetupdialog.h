// The recording setup: format, file, video and audio settings of the main recording, the sound
// it records and a WAV copy of it. The rows shown follow the format; an MP3 recording keeps its
// sound on. Modal; the caller takes the result into its settings copies. GUI thread.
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

struct RecordingSetup
{
    QString folder;
    QString stem;
    int bitrateMbps = 8;
    int audioKbps = 384;
    QString profile;
    bool hardwareEncoder = true;
    QString format = QStringLiteral("MP4");
    QString codec;
    bool audioOn = true; // the operator's choice, also while MP3 forces the sound on
    QString audio = QStringLiteral("Master");
    int audioDelayMs = 0; // -2000..2000: the sound later (positive) or earlier than the picture
    bool wav = false;
    int mp3Kbps = 192;

    // The recording fields and the main recording's format and sound, and the recording
    // marked as set up.
    void applyTo(Settings &settings) const;
};

class RecordingSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // lastEncoder: the encoder of the current or last recording, empty when none ran.
    RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent = nullptr);
    RecordingSetup result() const;

    QString formatName() const;
    void updateFormatRows();
    void browseFile();

private:
    QWidget *addRow(const QString &label, QWidget *field, const QString &objectName);
    void setWavLook(bool on);

    QFormLayout *m_form = nullptr;
    QListWidget *m_formats = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_file = nullptr; // the recording's file, inside m_folder
    QString m_stem;              // the stored stem, kept while the file has no name
    QComboBox *m_aviFile = nullptr;
    QComboBox *m_codec = nullptr;
    QSpinBox *m_bitrate = nullptr;
    QSpinBox *m_audio = nullptr;
    QComboBox *m_profile = nullptr;
    QCheckBox *m_hardware = nullptr;
    QComboBox *m_mp3Bitrate = nullptr;
    QCheckBox *m_audioOn = nullptr;
    QComboBox *m_audioChoice = nullptr;
    QSpinBox *m_audioDelay = nullptr;
    QPushButton *m_wav = nullptr;
    QWidget *m_source = nullptr;
    int m_shownRecording = 1;
    bool m_mp3Lock = false;
    bool m_savedAudioOn = true;
};

} // namespace kelm::ui
