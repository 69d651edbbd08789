// An RTSP server on loopback for the stream input tests: GStreamer's RTSP server through
// python3-gi, serving VP8 noise pictures (every picture differs) and a mu-law tone at
// rtsp://127.0.0.1:<port>/live. Started and ended by the test.
#pragma once

#include "common/endwithtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace streamtest {

// Runs a Python script as a child process and waits until it reports that it serves. start() ends
// an earlier child, writes the script to the temporary folder, launches it with the port as
// argument and takes "ready" in its output as the sign that clients may connect. The script then
// loops until stop() or the destructor kills it. available() and start() set *why only when they
// return false.
class RtspServer
{
public:
    ~RtspServer() { stop(); }

    // The system's Python: the GStreamer bindings are Debian packages.
    static bool available(QString *why)
    {
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"),
                    {"-c", "import gi; gi.require_version('GstRtspServer', '1.0'); from gi.repository import GstRtspServer"});
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
            *why = QStringLiteral("GStreamer's RTSP server is not installed (python3-gi, gir1.2-gst-rtsp-server-1.0)");
            return false;
        }
        return true;
    }

    bool start(int port, QString *why)
    {
        stop();
        const QString script = m_dir.filePath(QStringLiteral("rtsp.py"));
        QFile file(script);
        // sizeof counts the closing zero byte of the array, which write() leaves out, hence the -
        // 1; a short write counts as failure too.
        if (!file.open(QIODevice::WriteOnly) || file.write(kScript) != qint64(sizeof kScript - 1)) {
            *why = file.errorString();
            return false;
        }
        // Flushes the script to disk before Python opens it.
        file.close();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        vasktest::endWithTest(*m_process);
        m_process->start(QStringLiteral("/usr/bin/python3"), {script, QString::number(port)});
        // The script prints "ready" after attach() has succeeded, so the port is open by then. The
        // first output read decides, and stderr is merged into it, so the script must print
        // nothing earlier.
        if (!m_process->waitForReadyRead(20000) || !m_process->readAll().contains("ready")) {
            *why = QStringLiteral("the RTSP server did not start: ") + QString::fromUtf8(m_process->readAll());
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
        m_process.reset();
    }

private:
    // A key frame comes at least every 25 frames, one second at 25 fps, so a client joining the
    // shared pipeline late soon has a picture to decode from.
    static constexpr char kScript[] =
        "import sys, gi\n"
        "gi.require_version('Gst', '1.0')\n"
        "gi.require_version('GstRtspServer', '1.0')\n"
        "from gi.repository import Gst, GstRtspServer, GLib\n"
        "Gst.init(None)\n"
        "server = GstRtspServer.RTSPServer()\n"
        "server.set_address('127.0.0.1')\n"
        "server.set_service(sys.argv[1])\n"
        "factory = GstRtspServer.RTSPMediaFactory()\n"
        "factory.set_launch('( videotestsrc is-live=true pattern=snow ! video/x-raw,width=160,height=90,framerate=25/1 "
        "! vp8enc deadline=1 keyframe-max-dist=25 ! rtpvp8pay name=pay0 pt=96 "
        "audiotestsrc is-live=true freq=440 ! audio/x-raw,rate=8000,channels=1 ! mulawenc ! rtppcmupay name=pay1 pt=0 )')\n"
        "factory.set_shared(True)\n"
        "server.get_mount_points().add_factory('/live', factory)\n"
        "if server.attach(None) == 0:\n"
        "    sys.exit(1)\n"
        "print('ready', flush=True)\n"
        "GLib.MainLoop().run()\n";

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
};

} // namespace streamtest
