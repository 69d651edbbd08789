// A headless Chromium with its own profile in the test's home folder, driven over its DevTools
// WebSocket on loopback: open a page, evaluate script in it. Every wait runs this thread's event
// loop, so servers of the test keep answering. Test thread only.
#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QUuid>
#include <QTest>
#include <QWebSocket>

namespace kelm::testing {

class HeadlessChromium
{
public:
    static QString executable() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

    // Starts the browser on url, with extraArguments after the usual ones; ok() tells whether
    // its page can be driven.
    explicit HeadlessChromium(const QString &url, const QStringList &extraArguments = {})
        : m_profile(QDir::home().filePath(QStringLiteral("chromium-") + QUuid::createUuid().toString(QUuid::WithoutBraces)))
    {
        // The profile stays in the test's own home, removed with it: the browser's helper
        // processes may still write there for a moment after the browser ended.
        QDir().mkpath(m_profile);
        m_network.setProxy(QNetworkProxy::NoProxy);
        // The browser's own files (its certificate store among them) stay in its profile.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_profile);
        m_browser.setProcessEnvironment(environment);
        // Nothing but loopback: no background services, no proxy, every other name unresolved.
        m_browser.start(executable(),
                        QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                    QStringLiteral("--no-proxy-server"), QStringLiteral("--no-first-run"),
                                    QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                                    QStringLiteral("--disable-sync"), QStringLiteral("--disable-default-apps"),
                                    QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1"),
                                    QStringLiteral("--remote-debugging-port=0"), QStringLiteral("--remote-allow-origins=*"),
                                    QStringLiteral("--user-data-dir=") + m_profile}
                            + extraArguments + QStringList{url});
        if (!m_browser.waitForStarted(10000))
            return;
        // The browser names its DevTools port in the profile once it listens.
        QFile portFile(m_profile + QStringLiteral("/DevToolsActivePort"));
        if (!QTest::qWaitFor([&portFile] { return portFile.exists() && portFile.size() > 0; }, 30000)
            || !portFile.open(QIODevice::ReadOnly))
            return;
        const int port = portFile.readLine().trimmed().toInt();
        QString socketUrl;
        const QDeadlineTimer deadline(30000);
        while (socketUrl.isEmpty() && !deadline.hasExpired()) {
            const QJsonArray targets = QJsonDocument::fromJson(get(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))).array();
            for (const QJsonValue &target : targets) {
                if (target[QLatin1String("type")].toString() == QLatin1String("page"))
                    socketUrl = target[QLatin1String("webSocketDebuggerUrl")].toString();
            }
            if (socketUrl.isEmpty())
                QTest::qWait(100);
        }
        if (socketUrl.isEmpty())
            return;
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                         [this](const QString &message) { m_messages.append(QJsonDocument::fromJson(message.toUtf8()).object()); });
        m_socket.open(QUrl(socketUrl));
        m_ok = QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000);
    }

    ~HeadlessChromium()
    {
        m_socket.abort();
        // Asked to end, the browser ends its helper processes too before its profile goes.
        m_browser.terminate();
        if (!m_browser.waitForFinished(10000)) {
            m_browser.kill();
            m_browser.waitForFinished(5000);
        }
    }

    // Waits until the page has loaded the document at a URL that begins with prefix.
    bool waitForPage(const QString &prefix)
    {
        return QTest::qWaitFor(
            [&] {
                return evaluate(QStringLiteral("document.readyState === 'complete' && location.href")).toString().startsWith(prefix);
            },
            20000);
    }

    bool ok() const { return m_ok; }

    // The value of a script expression in the page (a promise is awaited); an invalid value when
    // the page does not answer.
    QVariant evaluate(const QString &expression)
    {
        const int id = ++m_lastId;
        const QJsonObject params{{QStringLiteral("expression"), expression},
                                 {QStringLiteral("returnByValue"), true},
                                 {QStringLiteral("awaitPromise"), true}};
        m_socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("method"), QStringLiteral("Runtime.evaluate")},
                                      {QStringLiteral("params"), params}})
                .toJson(QJsonDocument::Compact)));
        QVariant value;
        (void)QTest::qWaitFor(
            [&] {
                for (qsizetype i = 0; i < m_messages.size(); ++i) {
                    if (m_messages.at(i)[QLatin1String("id")].toInt() != id)
                        continue;
                    value = m_messages.at(i)[QLatin1String("result")][QLatin1String("result")][QLatin1String("value")].toVariant();
                    m_messages.removeAt(i);
                    return true;
                }
                return false;
            },
            15000);
        return value;
    }

private:
    QByteArray get(const QString &url)
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(url)));
        (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    QString m_profile;
    QProcess m_browser;
    QNetworkAccessManager m_network;
    QWebSocket m_socket;
    QList<QJsonObject> m_messages;
    int m_lastId = 0;
    bool m_ok = false;
};

} // namespace kelm::testing
