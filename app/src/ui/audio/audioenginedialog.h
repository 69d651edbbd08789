// The status window of the audio engine: whether the mixer runs, its fixed format, how often the
// mix fell behind, and a table of the mixer, the output devices and the inputs' sound rings. It
// polls snapshot copies once a second and changes nothing. GUI thread.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QTableWidget;

namespace kelm::media {
class AudioEngine;
}

namespace kelm::ui {

struct EngineStatusRow
{
    QString name;
    qint64 samples = 0;
    QString dropped; // "read / write"
    QString latency;
};

class AudioEngineDialog : public QDialog
{
    Q_OBJECT

public:
    AudioEngineDialog(media::AudioEngine *audioEngine, QWidget *parent = nullptr);
    void refresh();

private:
    media::AudioEngine *m_audioEngine;
    QLabel *m_state = nullptr;
    QLabel *m_sampleRate = nullptr;
    QLabel *m_bitDepth = nullptr;
    QLabel *m_mixingErrors = nullptr;
    QTableWidget *m_table = nullptr;
    QTimer m_timer;
};

} // namespace kelm::ui
