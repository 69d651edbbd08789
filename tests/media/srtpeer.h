// The SRT peer of the SRT output tests: srt-live-transmit on loopback, receiving one connection
// into a file, and UDP ports that parallel runs on one machine do not share.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace srttest {

inline int freshPort()
{
    static int next = 20000 + int(QCoreApplication::applicationPid() % 20000);
    return next++;
}

// Whether a UDP socket of this machine is bound to the port (an SRT listener waits on one).
inline bool udpPortBound(int port)
{
    const QByteArray suffix = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 1 && fields.at(1).endsWith(suffix))
                return true;
        }
    }
    return false;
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
