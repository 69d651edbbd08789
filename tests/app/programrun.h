// Runs of the real program for the tests: a throw-away home (HOME, XDG folders, a 0700 runtime
// folder), runs that end by themselves and runs that keep going until the test stops them,
// without the HTTP and TCP APIs or with them on free loopback ports.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A run of the real program with its own home, so nothing of the user's settings is touched.
struct ProgramHome
{
    QTemporaryDir dir;

    QProcessEnvironment environment(const QHash<QString, QString> &extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VASK_NO_SPLASH", "1");
        env.insert("VASK_NO_UPDATE_CHECK", "1");
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        for (const char *name : {"VASK_SETTINGS_DIR", "KELM_TEST_CRASH", "KELM_GRAB_MAIN", "KELM_GRAB_NETWORK",
                                 "KELM_CALL_TEST_GUEST", "KELM_AUDIO_BUSES", "KELM_CALL_RELAY_KEY"})
            env.remove(name);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }

    ProgramHome()
    {
        QDir(dir.path()).mkpath("runtime");
        QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString relaunchPath() const { return dir.filePath("data/VASK/VASK/update/relaunch.json"); }

    // The text of the day's log of the runs in this home.
    QByteArray logText() const
    {
        const QDir logs(dir.filePath("data/VASK/VASK/logs"));
        const QStringList files = logs.entryList({"VASK-*.log"}, QDir::Files, QDir::Name);
        QFile file(logs.filePath(files.value(0)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The runs here never serve the API: on the default ports they would answer, or take away, the
// calls meant for a program already running on the machine, or for another test's run.
inline QStringList withoutApi(const QStringList &args)
{
    return QStringList{QStringLiteral("--no-api")} + args;
}

// Where a run serves its APIs.
enum class ProgramApi { None, FreePorts };

struct ApiPorts
{
    int http = 0;
    int tcp = 0;
};

// Two loopback ports free at the moment of asking, never the default 8088 and 8099: both
// servers are held at once so the two ports differ.
inline ApiPorts freeApiPorts()
{
    QTcpServer http;
    QTcpServer tcp;
    while (http.listen(QHostAddress::LocalHost, 0) && (http.serverPort() == 8088 || http.serverPort() == 8099))
        http.close();
    while (tcp.listen(QHostAddress::LocalHost, 0) && (tcp.serverPort() == 8088 || tcp.serverPort() == 8099))
        tcp.close();
    return {http.serverPort(), tcp.serverPort()};
}

inline QStringList withApiPorts(const ApiPorts &ports, const QStringList &args)
{
    return QStringList{QStringLiteral("--api-port"), QString::number(ports.http), QStringLiteral("--tcp-port"),
                       QString::number(ports.tcp)}
         + args;
}

struct ProgramRun
{
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

inline ProgramRun runProgram(const ProgramHome &home, const QStringList &args, const QString &program = VASK_BINARY,
                             const QHash<QString, QString> &extraEnvironment = {}, int timeoutMs = 30000)
{
    QProcess p;
    p.setProcessEnvironment(home.environment(extraEnvironment));
    p.setWorkingDirectory(home.dir.path());
    p.start(program, withoutApi(args));
    ProgramRun run;
    run.finished = p.waitForFinished(timeoutMs);
    if (!run.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// A run that keeps going until the test ends it; its messages (standard error) are collected.
class RunningProgram
{
public:
    RunningProgram(const ProgramHome &home, const QStringList &args, const QHash<QString, QString> &extra = {},
                   const QString &program = VASK_BINARY, ProgramApi api = ProgramApi::None)
    {
        m_process.setProcessEnvironment(home.environment(extra));
        m_process.setWorkingDirectory(home.dir.path());
        if (api == ProgramApi::FreePorts) {
            m_ports = freeApiPorts();
            m_process.start(program, withApiPorts(m_ports, args));
        } else {
            m_process.start(program, withoutApi(args));
        }
    }

    ~RunningProgram() { stop(); }

    // True once the messages contain needle; false after timeoutMs or when the run ended first.
    bool waitForMessage(const QByteArray &needle, int timeoutMs = 20000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!messages().contains(needle)) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return messages().contains(needle);
            m_process.waitForReadyRead(100);
        }
        return true;
    }

    QByteArray messages()
    {
        m_err += m_process.readAllStandardError();
        return m_err;
    }

    // The run's HTTP and TCP API ports; 0 for a run without the APIs.
    int apiPort() const { return m_ports.http; }
    int tcpPort() const { return m_ports.tcp; }

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    bool waitForEnd(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        messages();
    }

private:
    QProcess m_process;
    QByteArray m_err;
    ApiPorts m_ports;
};
