/*
 * Shows the state of the recordings as text and renews it once a second. If the status callback
 * reports recording 1 as active, refresh uses the MP3 layout; otherwise it fills the video layout
 * from the recorder's own counters. An active recording 2 is appended to either. The recorder has
 * to outlive the dialog's refreshes, since the video layout reads it each time.
 */
#include "ui/main/recordinginfodialog.h"

#include "media/outputs/recorder.h"
#include "media/outputs/recordinglog.h"
#include "ui/main/recordingformats.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

RecordingInfoDialog::RecordingInfoDialog(media::Recorder *recorder, StatusSource statuses, QWidget *parent)
    : QDialog(parent)
    , m_recorder(recorder)
    , m_statuses(std::move(statuses))
{
    setWindowTitle(tr("녹화 정보"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("recordingInfoText"));
    // Keeps a file or source name with angle brackets from being read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *close = new QPushButton(tr("닫기"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_label);
    column->addWidget(close, 0, Qt::AlignRight);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &RecordingInfoDialog::refresh);
    m_timer.start();
    // The first timeout is a second away, so the text is filled at once. The label must exist by
    // now.
    refresh();
}

QString RecordingInfoDialog::text() const
{
    return m_label->text();
}

// Copies the general status into the MP3 one, where frames and droppedFrames count audio samples.
// The call needs its ui:: prefix, because this member hides the free function of the same name.
QString RecordingInfoDialog::mp3InfoText(const media::RecordingStatus &status)
{
    Mp3RecordingStatus mp3;
    mp3.fileName = status.file;
    mp3.bitrateKbps = status.kbps;
    mp3.channels = status.channels;
    mp3.audioSource = status.audioSource;
    mp3.audioDelayMs = status.delayMs;
    mp3.elapsedMs = status.durationMs;
    mp3.samplesWritten = status.frames;
    mp3.samplesDropped = status.droppedFrames;
    mp3.fileBytes = status.bytes;
    return ui::mp3InfoText(mp3);
}

void RecordingInfoDialog::refresh()
{
    // Without a callback, default-built statuses take the place of both.
    const media::RecordingStatus first = m_statuses ? m_statuses(1) : media::RecordingStatus();
    const media::RecordingStatus second = m_statuses ? m_statuses(2) : media::RecordingStatus();
    // Built before the branch so that both layouts can end with it; empty while recording 2 is
    // idle.
    const QString tail =
        second.active ? QString(QStringLiteral("\n\n") + tr("녹화 2") + QLatin1Char('\n') + mp3InfoText(second)) : QString();
    if (first.active) {
        m_label->setText(mp3InfoText(first) + tail);
        return;
    }
    const media::Recorder::Info info = m_recorder->currentInfo();
    const Settings &settings = m_recorder->settings;
    // Frames lost before the encoder queue. With 3 skipped by render, 2 by timing and 4 dropped at
    // the queue, the text shows 9 in all, split into 5 and 4.
    const qint64 readBack = info.skippedByRender + info.skippedByTiming;
    QString text = tr("파일: %1\n크기: %2x%3   코덱: H264 (%4)\n시스템: %5   경과: %6\n기록한 프레임: %7   초당: %8\n"
                      "빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)\n오디오: 마스터  샘플 %12, 버린 샘플 %13");
    // The two-digit markers hold numbers only; the rest go in one pass, so a '%' in a file name
    // or an encoder name is never taken for a marker.
    text.replace(QLatin1String("%10"), QString::number(readBack))
        .replace(QLatin1String("%11"), QString::number(info.droppedFrames))
        .replace(QLatin1String("%12"), QString::number(info.audioSamples))
        .replace(QLatin1String("%13"), QString::number(info.droppedSamples));
    // Nine arguments for %1 to %9, in that order. The elapsed time is 0 unless a recording runs,
    // and an encoder without a name yet gets a waiting text.
    text = text.arg(info.file, QString::number(settings.displayOutputSize.width()),
                    QString::number(settings.displayOutputSize.height()),
                    info.encoder.isEmpty() ? tr("인코더 확인 중") : info.encoder, settings.videoFormatLabel(),
                    media::recordingDurationText(m_recorder->isRecording() ? info.elapsedMs : 0),
                    QString::number(info.framesWritten), QString::number(info.fps, 'f', 1),
                    QString::number(info.droppedFrames + readBack));
    m_label->setText(text + tail);
}

} // namespace kelm::ui
