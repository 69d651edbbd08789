// The SRT peer of the SRT output tests: srt-live-transmit on loopback, receiving one connection
// into a file, and UDP ports that parallel runs on one machine do not share.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace srttest {

inline int freshPort()
{
    static int next = 20000 + int(QCoreApplication::applicationPid() % 20000);
    return next++;
}

// "srt://127.0.0.1:<port>?mode=caller" or "srt://:<port>?mode=listener", with the pass phrase.
inline QString peerUri(bool caller, int port, const QString &passphrase)
{
    QString uri = caller ? QStringLiteral("srt://127.0.0.1:%1?mode=caller").arg(port)
                         : QStringLiteral("srt://:%1?mode=listener").arg(port);
    if (!passphrase.isEmpty())
        uri += QStringLiteral("&pbkeylen=16&passphrase=") + QString::fromLatin1(QUrl::toPercentEncoding(passphrase));
    return uri;
}

class SrtPeer
{
public:
    SrtPeer(const QString &uri, const QString &file)
    {
        m_process.setStandardOutputFile(file);
        m_process.start(QStringLiteral("srt-live-transmit"), {QStringLiteral("-a:no"), QStringLiteral("-q"), uri,
                                                              QStringLiteral("file://con")});
    }
    ~SrtPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    bool started() { return m_process.waitForStarted(5000); }
    // Lets the peer end after its connection closed; ends it otherwise.
    void finish()
    {
        if (!m_process.waitForFinished(3000))
            m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
};

} // namespace srttest
