// A 1080p30 recording while one looping clip plays on program, in the real program driven
// through its HTTP API: prints the pictures the file keeps against what its length should hold
// (ffprobe -count_frames; goal at least 99.5 %) and the loss lines of the recording's log.
// Usage: bench_record_while_playing [seconds (default 60)] [clip (default: a 1080p30 test clip)]
#include "app/programrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <cstdio>

namespace {

// Prepares a home folder with a clip and a configuration, starts the program on it and drives it
// with one curl process per API call. The clip has to be playing on program before the recording
// starts, and the file is measured after the log shows the stop or a deadline passes. ffprobe
// counts the pictures in the file while the log tells which losses the program noticed itself, so
// the two can be compared. Setup failures exit with 1; a missed goal is only printed.
QByteArray runTool(const QString &program, const QStringList &args, int ms = 600000)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(ms);
    return p.readAllStandardOutput();
}

// True only for HTTP status 200. curl sends the body to stderr and leaves just the status code on
// stdout, so a plain comparison is enough. An empty function asks for the bare /api address and
// prints nothing on failure, which keeps the polling at startup quiet.
bool call(int port, const QString &function, const QString &value = {}, const QString &input = {})
{
    QString url = QStringLiteral("http://127.0.0.1:%1/api").arg(port);
    if (!function.isEmpty())
        url += QStringLiteral("?Function=") + function;
    if (!input.isEmpty())
        url += QStringLiteral("&Input=") + QString::fromLatin1(QUrl::toPercentEncoding(input));
    // Encoding keeps the separators inside a value out of the URL's own syntax: "Video|/a" is sent
    // as "Video%7C%2Fa".
    if (!value.isEmpty())
        url += QStringLiteral("&Value=") + QString::fromLatin1(QUrl::toPercentEncoding(value));
    QProcess curl;
    curl.start(QStringLiteral("curl"), {"-s", "-o", "/dev/stderr", "-w", "%{http_code}", "--max-time", "10", url});
    curl.waitForFinished(15000);
    const QByteArray code = curl.readAllStandardOutput();
    if (code != "200" && !function.isEmpty())
        std::printf("%s answered %s\n", qPrintable(function), code.constData());
    return code == "200";
}

// Waits with the event loop running, so the program's output is read.
void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QThread::msleep(50);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // An argument that is not a number converts to 0 and is raised to 5 like other short times.
    const int seconds = args.size() > 1 ? std::max(5, args.at(1).toInt()) : 60;
    ProgramHome home;
    const QString folder = home.dir.filePath("recordings");
    // The API opens files inside the program's folders only: the clip goes below the recording folder.
    QDir().mkpath(folder + "/media");
    const QString clip = folder + "/media/clip.mp4";
    if (args.size() > 2) {
        if (!QFile::copy(args.at(2), clip)) {
            std::printf("the clip could not be copied\n");
            return 1;
        }
    } else {
        runTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=20", "-f", "lavfi",
                           "-i", "sine=f=440:d=20", "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
                           "-c:a", "aac", clip});
        if (!QFileInfo::exists(clip)) {
            std::printf("ffmpeg could not make the test clip\n");
            return 1;
        }
    }
    QDir().mkpath(home.dir.filePath("config/VASK"));
    {
        // The inner block destroys the QFile, which flushes and closes it before the program
        // starts and reads its settings.
        QFile conf(home.dir.filePath("config/VASK/VASK.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(QStringLiteral("[display]\nframeRate=30\noutputSize=1920x1080\n[recording]\nfolder=%1\n")
                       .arg(folder)
                       .toUtf8());
    }
    RunningProgram program(home, {"--audio-device", "none"}, {}, VASK_BINARY, ProgramApi::FreePorts);
    const int port = program.apiPort();
    QElapsedTimer up;
    up.start();
    // Ends at the first 200, after 60 s or when the program exits. Only the exit is tested below;
    // a program that runs without answering fails at AddInput instead.
    while (!call(port, {}) && up.elapsed() < 60000 && program.running())
        QThread::msleep(200);
    if (!program.running()) {
        std::printf("the program ended: %s\n", program.messages().constData());
        return 1;
    }
    if (!call(port, "AddInput", "Video|" + clip)) {
        std::printf("the clip could not be added\n");
        return 1;
    }
    // The file opens in the background: its playback calls work once it has. The program starts
    // with a blank production of two inputs, so the clip is input 3.
    bool playing = false;
    for (int attempt = 0; attempt < 50 && !playing; ++attempt) {
        QThread::msleep(200);
        // Play is sent only after LoopOn was accepted, and both are repeated until they succeed in
        // the same attempt.
        playing = call(port, "LoopOn", {}, "3") && call(port, "Play", {}, "3");
    }
    if (!playing || !call(port, "ActiveInput", {}, "3")) {
        std::printf("the clip could not be put on program\n");
        return 1;
    }
    waitMs(3000);
    if (!call(port, "StartRecording")) {
        std::printf("StartRecording failed\n");
        return 1;
    }
    waitMs(seconds * 1000);
    call(port, "StopRecording");
    QString file;
    QString log;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // The listing does not descend into folders, so media/clip.mp4 is never taken for the
        // recording. The file appears before it is complete, hence the wait for the stop line in
        // its log; at the deadline the last file and log read are used.
        const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
        if (!files.isEmpty()) {
            file = QDir(folder).filePath(files.first());
            QFile text(QDir(folder).filePath("logs/" + files.first() + ".log"));
            log = text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
            if (log.contains(", StopRecording"))
                break;
        }
        QThread::msleep(200);
    }
    program.stop();
    if (file.isEmpty()) {
        std::printf("no recording was written\n");
        return 1;
    }
    // Counting makes ffprobe read the whole video stream instead of relying on a number stored in
    // the file. Output that is not a number gives 0 frames.
    const int frames = runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                           "stream=nb_read_frames", "-of", "csv=p=0", file})
                           .trimmed()
                           .toInt();
    const double duration = runTool("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file})
                                .trimmed()
                                .toDouble();
    // At 30 pictures a second, a file of 60.00 s is due 1800 pictures; 1791 of them are exactly
    // 99.5 % and meet the goal. A duration of 0 gives 0 % instead of a division by zero.
    const double due = std::round(duration * 30.0);
    const double kept = due > 0 ? 100.0 * frames / due : 0;
    int lossLines = 0;
    qint64 lost = 0;
    const QRegularExpression line(", Dropped: (\\d+) frames");
    // The loop advances only through next(), so it must be called once per round. Matches of 3 and
    // 5 frames give 2 loss lines and 8 lost.
    for (auto it = line.globalMatch(log); it.hasNext();) {
        ++lossLines;
        lost += it.next().captured(1).toLongLong();
    }
    std::printf("recording %d s at 1080p30 while one clip plays: %d frames in %.2f s (%.0f due), kept %.2f %% "
                "(goal >= 99.5 %%: %s)\n",
                seconds, frames, duration, due, kept, kept >= 99.5 ? "met" : "missed");
    std::printf("log: %d loss lines, %lld frames reported lost\n", lossLines, static_cast<long long>(lost));
    for (const QString &l : log.split('\n'))
        if (l.contains(", Dropped") || l.contains("DroppedFrames") || l.contains("  DueTo") || l.contains(", Encoder:"))
            std::printf("  %s\n", qPrintable(l));
    return 0;
}
