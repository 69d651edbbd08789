// "송출 품질": the encoding of one stream slot, and below it the settings every stream shares.
// Changes nothing itself: its caller reads quality() and commonSettings() after acceptance.
// GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kelm::ui {

class StreamingQualityDialog : public QDialog
{
    Q_OBJECT

public:
    StreamingQualityDialog(const OutputsConfig::StreamQuality &quality, const OutputsConfig::Streaming &common,
                           QWidget *parent = nullptr);

    // The edited block; renamed "Custom …" when any of its encoding fields changed.
    OutputsConfig::StreamQuality quality() const;
    // The shared settings (key frames, delay, threads, buffer, rate control) into block.
    void commonSettings(OutputsConfig::Streaming *block) const;

private:
    OutputsConfig::StreamQuality m_initial;
    QComboBox *m_videoKbps = nullptr;
    QLineEdit *m_size = nullptr;
    QComboBox *m_audioKbps = nullptr;
    QComboBox *m_source = nullptr;
    QComboBox *m_format = nullptr;
    QComboBox *m_profile = nullptr;
    QComboBox *m_level = nullptr;
    QComboBox *m_preset = nullptr;
    QComboBox *m_crop = nullptr;
    QComboBox *m_audioChannels = nullptr;
    QComboBox *m_keyframe = nullptr;
    QComboBox *m_delay = nullptr;
    QComboBox *m_threads = nullptr;
    QComboBox *m_buffer = nullptr;
    QCheckBox *m_strictCbr = nullptr;
    QCheckBox *m_nalCbr = nullptr;
    QCheckBox *m_keyframeAligned = nullptr;
};

} // namespace kelm::ui
