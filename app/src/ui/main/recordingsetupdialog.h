// The recording setup: folder, file name stem, video and audio bitrates, profile and encoder of
// the main recording. Modal; the caller takes the result into its settings copies. GUI thread.
#pragma once

#include "core/settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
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

    // The six recording fields, and the recording marked as set up.
    void applyTo(Settings &settings) const;
};

class RecordingSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // lastEncoder: the encoder of the current or last recording, empty when none ran.
    RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent = nullptr);
    RecordingSetup result() const;

private:
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_stem = nullptr;
    QSpinBox *m_bitrate = nullptr;
    QSpinBox *m_audio = nullptr;
    QComboBox *m_profile = nullptr;
    QCheckBox *m_hardware = nullptr;
};

} // namespace kelm::ui
