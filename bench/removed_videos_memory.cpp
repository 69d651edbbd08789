// Memory given back when videos are removed, in the real program driven through its HTTP API:
// cycles of twenty 1080p Video inputs added, played for a while and removed, with the
// program's resident memory after start, while they play and after each removal. Goal: what
// the program holds after a removal comes back to within 150 MB of its start and does not grow
// from cycle to cycle. Figures only mean something in a release build (the sanitizer's
// allocator keeps freed memory by design).
// Usage: bench_removed_videos_memory [cycles (default 3)] [clip (default: a 1080p30 test clip)]
#include "app/programrun.h"
#include "benchload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace {

// Starts the program on a prepared home folder, takes its resident memory as the baseline, then
// repeats a cycle of adding, playing and removing videos. Inputs are found by reading the state
// that the bare /api address returns, and memory is read from /proc, so this runs on Linux only.
// The readings after each removal are collected and judged together at the end. The waits between
// steps are part of the measurement: changing them changes what the figures mean.
constexpr int kVideos = 20;

// Returns the response body whatever the HTTP status. An empty result means nothing came back,
// which the startup loop takes as "not up yet".
QByteArray get(int port, const QString &query = {})
{
    QProcess curl;
    curl.start(QStringLiteral("curl"), {"-s", "--max-time", "10", QStringLiteral("http://127.0.0.1:%1/api%2").arg(port).arg(query)});
    curl.waitForFinished(15000);
    return curl.readAllStandardOutput();
}

QString call(int port, const QString &function, const QString &value = {}, const QString &input = {})
{
    QString query = QStringLiteral("/?Function=") + function;
    if (!input.isEmpty())
        query += QStringLiteral("&Input=") + input;
    if (!value.isEmpty())
        query += QStringLiteral("&Value=") + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return QString::fromUtf8(get(port, query));
}

// Collects the keys in the order the state lists them. The pattern needs key, number and type side
// by side in that order, so a change in the state's layout would give an empty list.
QStringList videoKeys(int port)
{
    static const QRegularExpression video(QStringLiteral("key=\"([^\"]+)\" number=\"\\d+\" type=\"Video\""));
    QStringList keys;
    const QString state = QString::fromUtf8(get(port));
    for (auto it = video.globalMatch(state); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

// The [^>]* keeps a match inside one element, so a state that belongs to another input is not
// counted.
int runningVideos(int port)
{
    static const QRegularExpression running(QStringLiteral("type=\"Video\"[^>]* state=\"Running\""));
    return int(QString::fromUtf8(get(port)).count(running));
}

// Takes the number from a line such as "VmRSS:  123456 kB" and divides it by 1024, giving 120 MB.
// Returns -1 when the process is gone or the line is absent.
qint64 residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

void waitMs(int ms)
{
    QThread::msleep(ulong(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The lower bound also ensures at least one reading in the list of removals, which the maximum
    // and the first and last values below need.
    const int cycles = args.size() > 1 ? std::clamp(args.at(1).toInt(), 1, 20) : 3;
    ProgramHome home;
    // The API opens files inside the program's folders only: the clip goes below the recording folder.
    const QString folder = home.dir.filePath("recordings");
    QDir().mkpath(folder + "/media");
    const QString clip = folder + "/media/clip.mp4";
    if (args.size() > 2 ? !QFile::copy(args.at(2), clip) : false) {
        std::printf("the clip could not be copied\n");
        return 1;
    }
    if (args.size() <= 2) {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=20", "-f",
                                "lavfi", "-i", "sine=f=440:d=20", "-c:v", "libx264", "-preset", "veryfast", "-g", "30",
                                "-pix_fmt", "yuv420p", "-c:a", "aac", clip});
        ffmpeg.waitForFinished(600000);
        if (!QFileInfo::exists(clip)) {
            std::printf("ffmpeg could not make the test clip\n");
            return 1;
        }
    }
    QDir().mkpath(home.dir.filePath("config/VASK"));
    {
        QFile conf(home.dir.filePath("config/VASK/VASK.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(QStringLiteral("[display]\nframeRate=30\noutputSize=1920x1080\n[recording]\nfolder=%1\n")
                       .arg(folder)
                       .toUtf8());
    }
    // Taken before the program starts, so the steal figure at the end covers the whole run.
    const benchload::CpuTimes before = benchload::cpuTimes();
    RunningProgram program(home, {"--audio-device", "none"}, {}, VASK_BINARY, ProgramApi::FreePorts);
    const int port = program.apiPort();
    QElapsedTimer up;
    up.start();
    while (get(port).isEmpty() && up.elapsed() < 60000 && program.running())
        waitMs(200);
    if (!program.running()) {
        std::printf("the program ended: %s\n", program.messages().constData());
        return 1;
    }
    // Lets the startup settle first, since every later figure is compared with this baseline.
    waitMs(2000);
    const qint64 pid = program.processId();
    const qint64 start = residentMb(pid);
    std::printf("%d cycles of %d looping 1080p30 videos added, played 8 s and removed\n", cycles, kVideos);
    std::printf("after start: %lld MB\n", static_cast<long long>(start));
    QList<qint64> removed;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (int i = 0; i < kVideos; ++i)
            call(port, "AddInput", "Video|" + clip);
        QStringList keys;
        // Inputs may appear some time after AddInput returns. The loop stops early at 20 keys;
        // after 50 attempts the cycle goes on with those found, and the printed total shows how
        // many there were.
        for (int attempt = 0; attempt < 50 && keys.size() < kVideos; ++attempt) {
            waitMs(200);
            keys = videoKeys(port);
        }
        waitMs(1000);
        for (const QString &key : std::as_const(keys)) {
            call(port, "LoopOn", {}, key);
            call(port, "Play", {}, key);
        }
        waitMs(8000);
        // Counted before the removal, so the memory figure can be read against the number of
        // videos that really played.
        const int running = runningVideos(port);
        const qint64 playing = residentMb(pid);
        for (const QString &key : std::as_const(keys))
            call(port, "RemoveInput", {}, key);
        // Gives the program time to release what the videos held before the reading that is
        // judged.
        waitMs(6000);
        removed << residentMb(pid);
        std::printf("cycle %d: %lld MB with %d of %lld videos playing, %lld MB after their removal\n", cycle,
                    static_cast<long long>(playing), running, static_cast<long long>(keys.size()),
                    static_cast<long long>(removed.constLast()));
    }
    program.stop();
    const qint64 worst = *std::max_element(removed.cbegin(), removed.cend());
    // Allows 50 MB of drift between the first and last removal. From a start of 400 MB, readings
    // of 480, 500 and 520 meet the goal: 120 over the start and 520 <= 530. A last reading of 540
    // is still within 150 MB but fails here. With one cycle both readings are the same, so only
    // the 150 MB limit decides.
    const bool flat = removed.constLast() <= removed.constFirst() + 50;
    std::printf("held after removal: at most %lld MB over the start (goal <= 150 MB, not growing: %s)\n",
                static_cast<long long>(worst - start), worst - start <= 150 && flat ? "met" : "missed");
    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}
