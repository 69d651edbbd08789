// The recording stand-in for the AI providers (data/aipeer.py), run as a child process on a
// free loopback port, scripted and read over plain blocking HTTP.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>

// The constructor blocks until the peer has told its port; after that a test sets the answers with
// script(), lets the code under test talk to base(), and reads the requests with takeLog().
class AiPeer
{
public:
    AiPeer()
    {
        m_process.setProgram(QStringLiteral("python3"));
        m_process.setArguments({QStringLiteral(VASK_TEST_DATA "/aipeer.py")});
        m_process.start();
        // The first line of output must be the port number. If python3 does not start within 5 s,
        // prints nothing within 10 s or prints no number, the port stays 0.
        if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(10000))
            m_port = quint16(m_process.readLine().trimmed().toUInt());
    }
    ~AiPeer()
    {
        // Waiting after the kill lets the process end before its QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    quint16 port() const { return m_port; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // routes: {"GET /v1/models": [{"status": 401, "body": "..."}, ...]}
    bool script(const QJsonObject &routes) { return call("POST", "/__script", QJsonDocument(QJsonObject{{"routes", routes}}).toJson()).startsWith("HTTP/1.1 200"); }
    QJsonArray takeLog()
    {
        // The JSON begins after the first blank line, 4 bytes past its start. A failed call gives
        // an empty array, just like a log without entries.
        const QByteArray reply = call("GET", "/__log", QByteArray());
        return QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).array();
    }

    // Builds one entry of a route's list for script(). The body travels as text, so it has to be
    // valid UTF-8.
    static QJsonObject reply(int status, const QByteArray &body, const QJsonObject &headers = {})
    {
        return QJsonObject{{"status", status}, {"body", QString::fromUtf8(body)}, {"headers", headers}};
    }

private:
    // Opens a connection of its own for each call and returns the head and body unparsed, or
    // nothing if it cannot connect, which makes script() return false.
    QByteArray call(const char *method, const char *path, const QByteArray &body)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        if (!socket.waitForConnected(5000))
            return {};
        socket.write(QByteArray(method) + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray reply;
        // The request asks for the connection to be closed, and that close ends this loop at once;
        // a connection left open would cost the full 5 s wait.
        while (socket.waitForReadyRead(5000))
            reply += socket.readAll();
        return reply + socket.readAll();
    }

    QProcess m_process;
    quint16 m_port = 0;
};
