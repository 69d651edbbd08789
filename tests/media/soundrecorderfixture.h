// Helpers of the WAV and MP3 recorder tests: tones to queue, and a child run of this test
// program with a file size limit (a full disk) that reports what the recorder said.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtMath>

#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace soundtest {

// frames of a sine at `hz` in every one of `channels` channels, starting at frame `start`.
inline std::vector<float> tone(qint64 start, int frames, int channels, double hz = 440.0, float amplitude = 0.5f)
{
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; ++f) {
        const float v = amplitude * float(qSin(2 * M_PI * hz * double(start + f) / 48000.0));
        for (int c = 0; c < channels; ++c)
            samples[size_t(f) * size_t(channels) + size_t(c)] = v;
    }
    return samples;
}

// Feeds `seconds` of tone in 480-frame blocks through queue(samples, channels, frames).
template <typename Queue>
void feedSeconds(Queue queue, double seconds, int channels, qint64 start = 0)
{
    const int blocks = int(seconds * 100);
    for (int b = 0; b < blocks; ++b) {
        const std::vector<float> block = tone(start + qint64(b) * 480, 480, channels);
        queue(block.data(), channels, 480);
    }
}

// The refusals both recorders share: no sound to record, and a file that cannot be opened
// because its folder is a file.
inline void addRefusalRows(const QString &unwritableMessage, const QString &noSoundMessage)
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("blockedFolder");
    QTest::addColumn<QString>("message");
    QTest::addRow("no sound") << "None" << false << noSoundMessage;
    QTest::addRow("folder is a file") << "Master" << true << unwritableMessage;
}

// dir/name, or a path below a file of dir (whose folder can never be made).
inline QString refusalPath(const QDir &dir, const QString &name, bool blockedFolder)
{
    if (!blockedFolder)
        return dir.filePath(name);
    QFile blocker(dir.filePath("blocker"));
    blocker.open(QIODevice::WriteOnly);
    return dir.filePath("blocker/" + name);
}

struct ChildRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs test class `childClass` of this program with VASK_SOUND_CHILD_FILE and _LIMIT set.
inline ChildRun runLimitedChild(const char *childClass, const QString &file, qint64 limitBytes)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VASK_SOUND_CHILD_FILE", file);
    environment.insert("VASK_SOUND_CHILD_LIMIT", QString::number(limitBytes));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childClass)});
    ChildRun run;
    run.finished = child.waitForFinished(120000);
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

// In the child: the file to write, or empty when this is not the child run. Applies the limit;
// writes past it then fail with EFBIG instead of killing the process.
inline QString limitedChildFile()
{
    const QString file = qEnvironmentVariable("VASK_SOUND_CHILD_FILE");
    const rlim_t limit = qEnvironmentVariable("VASK_SOUND_CHILD_LIMIT").toULongLong();
    if (file.isEmpty() || limit == 0)
        return QString();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return QString();
    return file;
}

} // namespace soundtest
