// The pieces the encode session and output manager tests share: a small live production
// (colour input on program, CPU compositor, render engine, output frames, an audio engine without
// devices) and an nginx RTMP server on loopback, started by the test in a temporary prefix,
// recording every stream it receives, with a TLS front of its stream module and, when asked, HLS
// playlists of every stream served over HTTP.
#pragma once

#include "audio/audioengine.h"
#include "common/endwithtest.h"
#include "core/outputsconfig.h"
#include "render/cpucompositor.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "render/renderfixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace streamtest {

// Gives stream tests both ends of a connection: a running production that renders frames and
// sound, and an nginx child process that receives what is sent. LiveProduction is rendering once
// its constructor returns. For NginxPeer, makeCertificate() and enableHls() only set what start()
// turns into configuration, so they come before it. start() picks the ports, writes the file,
// launches nginx and returns once each port in use accepts a connection. Ports, options and
// recordings outlive kill(), so a later start() brings the same server back.
struct LiveProduction
{
    // The order of these members matters: each one is built from references or pointers to earlier
    // ones, and they are destroyed in reverse, so the render engine goes before the compositor and
    // cache it uses.
    rendertest::Production production;
    kelm::CpuCompositor compositor;
    kelm::RenderEngine renderEngine;
    kelm::OutputFrames outputFrames;
    kelm::media::AudioEngine audioEngine;

    explicit LiveProduction(QSize size = QSize(320, 180), double fps = 30)
        : production({QColor(200, 40, 40)}, size), compositor(production.cache.get(), size),
          renderEngine(*production.engine, *production.cache, &compositor, fps),
          outputFrames(*production.engine, *production.cache, renderEngine)
    {
        // The output is chosen before the render engine starts, so rendering begins with the
        // colour input already selected.
        production.engine->mutableState().output = production.engine->state().inputs.first().key;
        audioEngine.setOutputsDisabled(true);
        audioEngine.start(QStringLiteral("none"));
        renderEngine.start();
    }
};

inline quint16 freeLoopbackPort()
{
    // Port 0 lets the system pick a free port. The probe closes on return, which frees the port
    // for the server about to bind it. If listening fails the result is 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool portAccepts(quint16 port)
{
    // A successful connection is dropped again when the socket goes out of scope; the wait is at
    // most 200 ms.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// One nginx process; the configuration and its recordings live in a temporary folder.
class NginxPeer
{
public:
    NginxPeer()
    {
        // nginx does not create these folders itself, and it needs the log folder as soon as it
        // starts.
        QDir(m_dir.path()).mkpath(QStringLiteral("rec"));
        QDir(m_dir.path()).mkpath(QStringLiteral("logs"));
    }
    ~NginxPeer() { kill(); }

    static bool available(QString *why)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nginx")).isEmpty()
            || !QFile::exists(QStringLiteral("/usr/lib/nginx/modules/ngx_rtmp_module.so"))) {
            *why = QStringLiteral("nginx with its RTMP module is not installed (nginx, libnginx-mod-rtmp)");
            return false;
        }
        return true;
    }

    // A self-signed certificate for the names given (subjectAltName form; the first one is also
    // its common name), by default "localhost" and 127.0.0.1; serves TLS on tlsPort().
    bool makeCertificate(QString *why, const QString &names = QStringLiteral("DNS:localhost,IP:127.0.0.1"))
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       QStringLiteral("/CN=") + names.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), 1),
                       "-addext", QStringLiteral("subjectAltName=") + names, "-keyout", path("server.key"), "-out",
                       certificateFile()});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            *why = QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
        // Set only after openssl succeeded, since start() then names both files in the
        // configuration.
        m_tls = true;
        return true;
    }

    // Before start: every stream also becomes http://127.0.0.1:<httpPort()>/hls/<name>.m3u8.
    void enableHls() { m_hls = true; }

    bool start(QString *why)
    {
        // A port is drawn only while it is still 0, so a restart after kill() listens where
        // clients already expect the server.
        if (m_rtmpPort == 0)
            m_rtmpPort = freeLoopbackPort();
        if (m_tls && m_tlsPort == 0)
            m_tlsPort = freeLoopbackPort();
        if (m_hls && m_httpPort == 0)
            m_httpPort = freeLoopbackPort();
        QDir(m_dir.path()).mkpath(QStringLiteral("hls"));
        QFile conf(path("nginx.conf"));
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *why = conf.errorString();
            return false;
        }
        // With the daemon and the master process off, nginx stays a single foreground child, so
        // killing it leaves no worker holding the ports. record_unique gives every recording its
        // own file name, so a stream published again does not overwrite the earlier one. The
        // multi-argument arg() replaces all markers in one pass, so a % in a path is not taken for
        // a marker.
        QString text = QStringLiteral(
                           "load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                           "load_module /usr/lib/nginx/modules/ngx_stream_module.so;\n"
                           "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                           "pid %1;\nerror_log %2 info;\nevents { worker_connections 64; }\n"
                           "rtmp { server { listen 127.0.0.1:%3; application live { live on; record all; "
                           "record_path %4; record_unique on; %5} } }\n")
                           .arg(path("nginx.pid"), path("logs/error.log"), QString::number(m_rtmpPort),
                                recordFolder(),
                                m_hls ? QStringLiteral("hls on; hls_path %1; hls_fragment 1s; hls_playlist_length 6s; ")
                                            .arg(path("hls"))
                                      : QString());
        if (m_hls)
            text += QStringLiteral("http { access_log off; server { listen 127.0.0.1:%1; location /hls/ { alias %2/; } } }\n")
                        .arg(QString::number(m_httpPort), path("hls"));
        // TLS ends in this block and the plain bytes go on to the RTMP port, so streams sent
        // either way reach the same application, recordings and playlists.
        if (m_tls)
            text += QStringLiteral("stream { server { listen 127.0.0.1:%1 ssl; ssl_certificate %2; "
                                   "ssl_certificate_key %3; proxy_pass 127.0.0.1:%4; } }\n")
                        .arg(QString::number(m_tlsPort), certificateFile(), path("server.key"),
                             QString::number(m_rtmpPort));
        conf.write(text.toUtf8());
        conf.close();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        vasktest::endWithTest(*m_process);
        // -e names the log on the command line too, so errors met before the configuration is read
        // also land there.
        m_process->start(QStringLiteral("nginx"), {"-p", m_dir.path(), "-c", path("nginx.conf"), "-e",
                                                   path("logs/error.log")});
        if (!m_process->waitForStarted(5000)) {
            *why = m_process->errorString();
            return false;
        }
        // A started process is not yet a listening one, so the ports are polled. TLS and HTTP
        // ports count only when their option is on.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (portAccepts(m_rtmpPort) && (!m_tls || portAccepts(m_tlsPort)) && (!m_hls || portAccepts(m_httpPort)))
                return true;
            if (m_process->state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        // Startup errors may be on the process output or in the log, so the message joins both.
        // The process object stays until kill(), the destructor or another start().
        QFile log(path("logs/error.log"));
        log.open(QIODevice::ReadOnly);
        *why = QStringLiteral("nginx did not start: ") + QString::fromUtf8(m_process->readAll() + log.readAll());
        return false;
    }

    // Ends the server at once, as a crash would.
    void kill()
    {
        // Makes a second call harmless, such as the destructor's after a test has already called
        // kill().
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    quint16 rtmpPort() const { return m_rtmpPort; }
    // Zero until a start() with the matching option has picked a port.
    quint16 tlsPort() const { return m_tlsPort; }
    quint16 httpPort() const { return m_httpPort; }
    QString recordFolder() const { return path("rec"); }
    QString certificateFile() const { return path("server.crt"); }
    QStringList recordings() const
    {
        QStringList files;
        // entryList() returns bare names, so the folder is put in front; the list is sorted by
        // name and empty when nothing was recorded.
        for (const QString &name : QDir(recordFolder()).entryList({"*.flv"}, QDir::Files, QDir::Name))
            files << recordFolder() + QLatin1Char('/') + name;
        return files;
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Declared before the process, so the folder is removed after the process object is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_rtmpPort = 0;
    quint16 m_tlsPort = 0;
    quint16 m_httpPort = 0;
    bool m_tls = false;
    bool m_hls = false;
};

// A stream slot with its own quality, small and cheap enough for the tests' live productions:
// 320 x 180 at 600 kbps on the software encoder.
inline void useSmallQuality(kelm::OutputsConfig::StreamSlot &slot)
{
    // Only the fields below change; the rest of the slot keeps its values, so this may come before
    // or after other setup.
    slot.useStream1Quality = false;
    slot.quality.width = 320;
    slot.quality.height = 180;
    slot.quality.videoKbps = 600;
    slot.quality.hardwareEncoder = false;
}

} // namespace streamtest
