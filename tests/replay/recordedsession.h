// A replay session recorded by hand for the export tests: camera 1 with pictures that change
// colour every second, and a steady master sound.
#pragma once

#include "replay/replaystore.h"
#include "replayrig.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

namespace replaytest {

inline constexpr qint64 kExportStart = 1700000000000;
inline constexpr int kRecordedFrames = 75; // three seconds at 25p

inline QByteArray exportJpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

// Camera 1 recorded for three seconds at 25p, picture k in pattern colour k / 25 (one colour a
// second), and the master sound: left 0.5, right -0.25.
inline void recordSession(const QString &session, QSize size = QSize(160, 90))
{
    const QString base = kelm::replay::segmentBaseName(kExportStart, 1);
    kelm::replay::VideoSegmentWriter video;
    QVERIFY(kelm::replay::openVideoSegment(video, QDir(session).filePath(base + QStringLiteral(".mjpg")),
                             QDir(kelm::replay::sessionDataFolder(session)).filePath(base + QStringLiteral(".mjpg.vidx")), size, 25,
                             nullptr));
    for (int k = 0; k < kRecordedFrames; ++k)
        QVERIFY(kelm::replay::appendVideoFrame(video, kExportStart + k * 40, exportJpeg(patternPicture(k / 25, size))));
    kelm::replay::closeVideoSegment(video);

    const QString master = kelm::replay::segmentBaseName(kExportStart, kelm::replay::masterSoundNumber);
    kelm::replay::AudioSegmentWriter sound;
    QVERIFY(kelm::replay::openAudioSegment(sound, QDir(session).filePath(master + QStringLiteral(".wav")),
                             QDir(kelm::replay::sessionDataFolder(session)).filePath(master + QStringLiteral(".wav.aidx")), 2,
                             nullptr));
    std::vector<float> block(960);
    for (int f = 0; f < 480; ++f) {
        block[size_t(f) * 2] = 0.5f;
        block[size_t(f) * 2 + 1] = -0.25f;
    }
    for (int b = 0; b < 3 * 100; ++b)
        kelm::replay::appendAudioFrames(sound, block.data(), 480, double(kExportStart) + b * 10.0);
    kelm::replay::closeAudioSegment(sound);
}

} // namespace replaytest
