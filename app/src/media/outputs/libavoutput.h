// The FFmpeg muxing writer of one job: pictures and sound blocks pushed from any thread wait in
// a bounded queue; the job's own writer thread opens the output, encodes, muxes, keeps
// statistics and a short log, and writes the trailer. Public operations: any thread; the
// callbacks run on the writer thread unless stated otherwise. Never destroy the writer from
// inside one of its callbacks: the destructor joins the writer thread.
#pragma once

#include "media/outputs/encodeconfig.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

namespace kelm::media {

class SharedPictures;

class LibavOutput
{
public:
    struct Stats
    {
        QString encoder;
        qint64 framesOffered = 0;
        qint64 videoPackets = 0;
        qint64 framesDropped = 0;
        qint64 audioFrames = 0;
        qint64 bytesWritten = 0;
        double kbps = 0;
        int queuedFrames = 0;
        QString lastError;
        qint64 audioFramesDropped = 0; // sound refused because ten seconds were already waiting
    };

    using OpenedCallback = std::function<void(bool ok, const QString &error)>;
    using FinishedCallback = std::function<void(bool ok, const QString &error)>;
    using ErrorCallback = std::function<void(const QString &error)>;

    LibavOutput();
    ~LibavOutput();
    LibavOutput(const LibavOutput &) = delete;
    LibavOutput &operator=(const LibavOutput &) = delete;

    // The muxer of the settings: `container` when given, else derived from the target.
    static QString containerFormat(const EncodeConfig &settings);

    // Copies the settings and opens the output on a new writer thread, which then calls
    // `opened`. When FFmpeg is not ready, `opened` runs at once on the caller's thread with the
    // reason. A second start does nothing.
    void start(const EncodeConfig &settings, OpenedCallback opened);
    // The program's conversions this job shares with the other outputs; set it before start.
    // Without it the job converts its pictures on its own.
    void setSharedPictures(std::shared_ptr<SharedPictures> pictures);
    // Failures after opening; set it before start.
    void setErrorCallback(ErrorCallback callback);

    // Never block: a picture is refused (and counted) while ten wait, sound while more than
    // ten seconds wait. Both are refused before the open and after finish or cancel.
    bool pushVideo(const QImage &picture, qint64 frameIndex);
    bool pushAudio(const QByteArray &samples, qint64 sampleTime);
    // The live sound path, called on the audio thread: a block of interleaved floats stamped on
    // the audio clock goes into a ring made at start, without allocating or waiting; the writer
    // thread takes it from there. A block that finds ten seconds waiting is dropped and counted.
    bool pushSoundBlock(const float *samples, int channels, int frames, qint64 audioClockSample);
    // The audio-clock sample that is the writer's sound time 0; blocks wait in the ring until
    // it is set. Any thread.
    void setSoundBase(qint64 audioClockSample);
    // For producers that may wait (exports, tests): true once both fit again.
    bool waitForRoom(int timeoutMs);

    // Drains what was pushed, writes the trailer and then calls back on the writer thread; at
    // once on the caller's thread with the last error when the job is not open or closing.
    void finish(FinishedCallback finished);
    // Stops at once and joins the writer thread; no finished callback. Network I/O is
    // interrupted; a file keeps what was written with a valid trailer, or is removed when it
    // holds no picture or sound.
    void cancel();

    Stats stats() const;
    QStringList takeLog();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace kelm::media
