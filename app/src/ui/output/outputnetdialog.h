// "출력 설정 - Output n": the network sending of one program output (sound, alpha, size, OMT
// quality and the SRT stream with its encoder preset). Edits a copy of the output's "net" entry
// and writes nothing itself: the caller reads settings() after acceptance. GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kelm::ui {

class OutputNetDialog : public QDialog
{
    Q_OBJECT

public:
    OutputNetDialog(int output, const OutputsConfig::NetOutput &entry, QWidget *parent = nullptr);

    // The entry with every edited field read back from the controls; the rest as it came in.
    OutputsConfig::NetOutput settings() const;

    // The encoder preset texts, "H264 2mbps AAC 128kbps" first.
    static QStringList encoderPresets();
    // The preset text of the stored codec and rates ("H264 2.5mbps AAC 128kbps").
    static QString presetText(const OutputsConfig::NetOutput &entry);

private:
    void updateExposureWarning();

    OutputsConfig::NetOutput m_entry;
    QComboBox *m_audioChannels = nullptr;
    QCheckBox *m_boost = nullptr;
    QComboBox *m_alpha = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_omtQuality = nullptr;
    QCheckBox *m_srt = nullptr;
    QComboBox *m_srtType = nullptr;
    QLineEdit *m_host = nullptr;
    QSpinBox *m_port = nullptr;
    QSpinBox *m_latency = nullptr;
    QLineEdit *m_passphrase = nullptr;
    QComboBox *m_keyLength = nullptr;
    QLineEdit *m_streamId = nullptr;
    QComboBox *m_preset = nullptr;
    QCheckBox *m_hardware = nullptr;
    QCheckBox *m_lowPower = nullptr;
    QLabel *m_exposure = nullptr;
};

} // namespace kelm::ui
