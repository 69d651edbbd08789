// Senders for the stream input tests, started on loopback and ended with the test: ffmpeg
// sending a picture whose grey level counts the frames (and a 440 Hz tone), alone or piped into
// srt-live-transmit, and GStreamer's RTSP server (rtspfixture.h).
#pragma once

#include "common/endwithtest.h"

#include <QProcess>
#include <QStringList>

#include <memory>

namespace streamtest {

// The picture's grey level steps by 12 each frame (20..212), so pictures read back tell whether
// they advance; sound is a steady tone.
inline QStringList counterSourceArgs(int fps = 25, const QString &size = QStringLiteral("160x90"))
{
    return {"-hide_banner", "-loglevel", "error", "-re",
            "-f", "lavfi", "-i",
            QStringLiteral("color=c=black:s=%1:r=%2,format=yuv420p,geq=lum='mod(N*12,200)+20':cb=128:cr=128")
                .arg(size)
                .arg(fps),
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000"};
}

// ffmpeg alone, or ffmpeg writing a transport stream into srt-live-transmit's input.
class StreamSender
{
public:
    // ffmpeg's output arguments after the sources (codecs, format, target).
    explicit StreamSender(QStringList output, QStringList srtTransmit = {}, int fps = 25,
                          const QString &size = QStringLiteral("160x90"))
        : m_ffmpegArgs(counterSourceArgs(fps, size) + output), m_srtArgs(std::move(srtTransmit))
    {
    }
    ~StreamSender() { stop(); }

    bool start()
    {
        stop();
        m_ffmpeg = std::make_unique<QProcess>();
        vasktest::endWithTest(*m_ffmpeg);
        if (!m_srtArgs.isEmpty()) {
            m_srt = std::make_unique<QProcess>();
            vasktest::endWithTest(*m_srt);
            m_ffmpeg->setStandardOutputProcess(m_srt.get());
            m_srt->setStandardOutputFile(QProcess::nullDevice());
            m_srt->start(QStringLiteral("srt-live-transmit"), m_srtArgs);
            if (!m_srt->waitForStarted(5000))
                return false;
        }
        m_ffmpeg->start(QStringLiteral("ffmpeg"), m_ffmpegArgs);
        return m_ffmpeg->waitForStarted(5000);
    }
    // Starts it again when it ended by itself (a caller whose peer was not listening yet).
    void keepRunning()
    {
        if (m_ffmpeg && m_ffmpeg->state() == QProcess::NotRunning)
            start();
    }
    void stop()
    {
        for (QProcess *p : {m_ffmpeg.get(), m_srt.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
        m_ffmpeg.reset();
        m_srt.reset();
    }

private:
    QStringList m_ffmpegArgs;
    QStringList m_srtArgs;
    std::unique_ptr<QProcess> m_ffmpeg;
    std::unique_ptr<QProcess> m_srt;
};

} // namespace streamtest
