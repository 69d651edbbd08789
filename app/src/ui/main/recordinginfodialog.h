// What the main recording is doing, refreshed every second as selectable text: the MP4
// recorder's file, encoder, elapsed time, frames and sound, or an MP3 recording's details, and
// recording 2 when it records MP3. It only reads. GUI thread.
#pragma once

#include "media/outputs/ffmpegrecordings.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;

namespace kelm::media {
class Recorder;
}

namespace kelm::ui {

class RecordingInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // The figures of recording n (1 or 2) as the output manager keeps them; may be empty.
    using StatusSource = std::function<media::RecordingStatus(int)>;

    // `recorder` must outlive the dialog.
    RecordingInfoDialog(media::Recorder *recorder, StatusSource statuses, QWidget *parent);

    void refresh();
    QString text() const;

    static QString mp3InfoText(const media::RecordingStatus &status);

private:
    media::Recorder *m_recorder;
    StatusSource m_statuses;
    QLabel *m_label = nullptr;
    QTimer m_timer;
};

} // namespace kelm::ui
