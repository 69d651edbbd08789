// A private PulseAudio daemon for tests: user mode, no D-Bus, no autospawn, its own runtime folder
// and socket, and the null sinks a test asks for. The process environment is pointed at it
// (PULSE_SERVER, PULSE_CLIENTCONFIG) so Qt Multimedia, parec and pactl talk to it alone; start it
// before the first Qt Multimedia call of the process, since Qt keeps one server connection.
//
// Running as root: pulseaudio only warns ("not intended to be run as root") unless --system is
// given; in user mode it starts, loads modules and serves its socket as usual. It looks for its
// cookie under HOME, so the daemon gets the temporary folder as HOME and the socket accepts
// anonymous clients. Its D-Bus warnings are harmless: nothing here needs D-Bus.
//
// A null sink that no stream asks for low latency renders up to 2 s at a time, so a new stream's
// first sound can sit unplayed for that long; each sink therefore gets a silent 10 ms stream for
// the daemon's life, which keeps it rendering in small steps as a sound card would.
#pragma once

#include "common/endwithtest.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace vasktest {

class PulseFixture
{
public:
    struct Sink
    {
        QString name;         // the sink name: the device id clients see
        int channels = 2;
        QString description;  // the name people see (no spaces); the sink name when empty
    };

    PulseFixture() = default;
    ~PulseFixture() { stop(); }
    PulseFixture(const PulseFixture &) = delete;
    PulseFixture &operator=(const PulseFixture &) = delete;

    // False with *why when pulseaudio is missing or no daemon came up within 10 s.
    bool start(const QList<Sink> &sinks, QString *why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty())
            return fail(why, QStringLiteral("pulseaudio is not installed"));
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vask-pulse-XXXXXX"));
        if (!m_dir->isValid())
            return fail(why, QStringLiteral("no temporary folder for the sound server"));
        m_socket = m_dir->filePath(QStringLiteral("native"));
        const QString clientConf = m_dir->filePath(QStringLiteral("client.conf"));
        QFile conf(clientConf);
        if (!conf.open(QIODevice::WriteOnly))
            return fail(why, QStringLiteral("cannot write the client configuration"));
        conf.write(QByteArray("autospawn = no\ndefault-server = unix:") + m_socket.toUtf8() + "\n");
        conf.close();

        QStringList args{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                         // Like a desktop's sound server: its threads outrun a busy machine's builds.
                         QStringLiteral("--realtime=yes"), QStringLiteral("--high-priority=yes")};
        for (const Sink &sink : sinks) {
            const QString map = channelMap(sink.channels);
            args << QStringLiteral("-L")
                 << QStringLiteral("module-null-sink sink_name=%1 channels=%2 rate=48000 format=float32le "
                                   "channel_map=%3 sink_properties=device.description=%4")
                        .arg(sink.name)
                        .arg(sink.channels)
                        .arg(map, sink.description.isEmpty() ? sink.name : sink.description);
        }
        args << QStringLiteral("-L")
             << QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir->path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_daemon = std::make_unique<QProcess>();
        m_daemon->setProcessEnvironment(env);
        m_daemon->setProcessChannelMode(QProcess::MergedChannels);
        endWithTest(*m_daemon);
        m_daemon->start(daemon, args);
        if (!m_daemon->waitForStarted(5000))
            return fail(why, QStringLiteral("pulseaudio did not start: %1").arg(m_daemon->errorString()));

        m_savedServer = qgetenv("PULSE_SERVER");
        m_savedConfig = qgetenv("PULSE_CLIENTCONFIG");
        m_envSet = true;
        qputenv("PULSE_SERVER", "unix:" + m_socket.toUtf8());
        qputenv("PULSE_CLIENTCONFIG", clientConf.toUtf8());

        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (m_daemon->state() != QProcess::Running) {
                const QString log = QString::fromLocal8Bit(m_daemon->readAll()).trimmed();
                return fail(why, QStringLiteral("pulseaudio ended at start: %1").arg(log.right(400)));
            }
            if (QFile::exists(m_socket) && pactl({QStringLiteral("info")}))
                return startKeepAlive(sinks, why);
            QThread::msleep(50);
        }
        return fail(why, QStringLiteral("pulseaudio did not answer within 10 s"));
    }

    void stop()
    {
        for (auto &p : m_keepAlive)
            stopRecording(*p);
        m_keepAlive.clear();
        if (m_daemon) {
            m_daemon->terminate();
            if (!m_daemon->waitForFinished(5000)) {
                m_daemon->kill();
                m_daemon->waitForFinished(2000);
            }
            m_daemon.reset();
        }
        if (m_envSet) {
            restore("PULSE_SERVER", m_savedServer);
            restore("PULSE_CLIENTCONFIG", m_savedConfig);
            m_envSet = false;
        }
        m_dir.reset();
    }

    QString server() const { return QStringLiteral("unix:") + m_socket; }
    QString folder() const { return m_dir ? m_dir->path() : QString(); }

    // Runs pactl against the daemon; true on exit code 0, its output in *out.
    bool pactl(const QStringList &args, QByteArray *out = nullptr) const
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            return false;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The sinks' speaker layouts: stereo, quad, then positions in the order a stream map lists them.
    static QString channelMap(int channels)
    {
        static const char *const positions[] = {"front-left", "front-right", "rear-left", "rear-right",
                                                "front-center", "lfe", "side-left", "side-right"};
        QStringList map;
        for (int c = 0; c < channels && c < 8; ++c)
            map << QLatin1String(positions[c]);
        return map.join(QLatin1Char(','));
    }

    // Starts parec on the monitor of a sink: raw 48 kHz float samples of all its channels into
    // `file`; returns once the daemon lists the recording stream (a client's first connection can
    // take a second), or null when it never does.
    std::unique_ptr<QProcess> startRecording(const QString &sink, int channels, const QString &file) const
    {
        const int before = sourceOutputCount();
        auto p = std::make_unique<QProcess>();
        p->setStandardOutputFile(file);
        p->start(QStringLiteral("parec"), {QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                                           QStringLiteral("--rate=48000"), QStringLiteral("--format=float32le"),
                                           QStringLiteral("--channels=%1").arg(channels), QStringLiteral("--raw"),
                                           QStringLiteral("--channel-map=%1").arg(channelMap(channels)),
                                           QStringLiteral("--latency-msec=20")});
        if (!p->waitForStarted(5000))
            return nullptr;
        QElapsedTimer waited;
        waited.start();
        while (sourceOutputCount() <= before) {
            if (waited.elapsed() > 5000 || p->state() != QProcess::Running) {
                stopRecording(*p);
                return nullptr;
            }
            QThread::msleep(20);
        }
        return p;
    }

    // Indices of the playback streams on the daemon, the fixture's own silent ones left out.
    QList<int> playbackStreams() const
    {
        QList<int> out = sinkInputs();
        for (int own : m_baseInputs)
            out.removeAll(own);
        return out;
    }

    QList<int> sinkInputs() const
    {
        QByteArray text;
        QList<int> out;
        if (!pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &text))
            return out;
        for (const QByteArray &line : text.split('\n')) {
            if (!line.trimmed().isEmpty())
                out << line.split('\t').value(0).toInt();
        }
        return out;
    }

    int sourceOutputCount() const
    {
        QByteArray out;
        if (!pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")}, &out))
            return 0;
        return int(out.count('\n'));
    }

    static void stopRecording(QProcess &p)
    {
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
        }
    }

    static void endWithTest(QProcess &process) { vasktest::endWithTest(process); }

private:
    bool startKeepAlive(const QList<Sink> &sinks, QString *why)
    {
        for (const Sink &sink : sinks) {
            auto p = std::make_unique<QProcess>();
            p->setStandardInputFile(QStringLiteral("/dev/zero"));
            endWithTest(*p);
            p->start(QStringLiteral("pacat"),
                     {QStringLiteral("--playback"), QStringLiteral("-d"), sink.name, QStringLiteral("--rate=48000"),
                      QStringLiteral("--format=float32le"), QStringLiteral("--channels=%1").arg(sink.channels),
                      QStringLiteral("--channel-map=%1").arg(channelMap(sink.channels)), QStringLiteral("--raw"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("--client-name=vask-keepalive")});
            if (!p->waitForStarted(5000))
                return fail(why, QStringLiteral("pacat did not start"));
            m_keepAlive.push_back(std::move(p));
        }
        QElapsedTimer waited;
        waited.start();
        while (sinkInputs().size() < sinks.size()) {
            if (waited.elapsed() > 5000)
                return fail(why, QStringLiteral("the silent sink streams did not connect"));
            QThread::msleep(20);
        }
        m_baseInputs = sinkInputs();
        // The 2 s rendered before the silent streams came must play out first.
        while (!sinksCaughtUp()) {
            if (waited.elapsed() > 8000)
                return fail(why, QStringLiteral("the null sinks did not come down to a low latency"));
            QThread::msleep(50);
        }
        return true;
    }

    bool sinksCaughtUp() const
    {
        QByteArray text;
        if (!pactl({QStringLiteral("list"), QStringLiteral("sinks")}, &text))
            return false;
        static const QRegularExpression latency(QStringLiteral("^\\s*Latency: (\\d+) usec"),
                                                QRegularExpression::MultilineOption);
        auto it = latency.globalMatch(QString::fromUtf8(text));
        bool any = false;
        while (it.hasNext()) {
            any = true;
            if (it.next().captured(1).toLongLong() > 50000)
                return false;
        }
        return any;
    }

    static bool fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
        return false;
    }

    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_daemon;
    std::vector<std::unique_ptr<QProcess>> m_keepAlive;
    QList<int> m_baseInputs;
    QString m_socket;
    QByteArray m_savedServer;
    QByteArray m_savedConfig;
    bool m_envSet = false;
};

} // namespace vasktest
