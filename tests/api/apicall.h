// One GET /api call through curl on loopback, answered by this thread's event loop while curl
// waits. Test thread only.
#pragma once

#include <QProcess>
#include <QTest>
#include <QUrlQuery>

struct HttpAnswer
{
    int status = 0;
    QByteArray body;
};

// What curl printed with -w "\n%{http_code}": the body, then the status on a line of its own.
inline HttpAnswer curlAnswer(const QByteArray &all)
{
    HttpAnswer answer;
    const qsizetype split = all.lastIndexOf('\n');
    answer.body = all.left(split);
    answer.status = all.mid(split + 1).toInt();
    return answer;
}

inline HttpAnswer callApi(quint16 port, const QList<std::pair<QString, QString>> &query)
{
    QUrlQuery q;
    for (const auto &[key, value] : query)
        q.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    const QString url = QStringLiteral("http://127.0.0.1:%1/api?%2").arg(port).arg(q.query(QUrl::FullyEncoded));
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                        QStringLiteral("--max-time"), QStringLiteral("10"), QStringLiteral("-w"),
                                        QStringLiteral("\n%{http_code}"), url});
    if (!curl.waitForStarted()
        || !QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, 15000))
        return HttpAnswer();
    return curlAnswer(curl.readAllStandardOutput());
}

// A function call with its input, value and, when given, replay channel.
inline HttpAnswer callReplayFunction(quint16 port, const QString &function, const QString &value = {},
                                     const QString &input = {}, const QString &channel = {})
{
    QList<std::pair<QString, QString>> query{{"Function", function}, {"Input", input}, {"Value", value}};
    if (!channel.isEmpty())
        query << std::pair{QStringLiteral("Channel"), channel};
    return callApi(port, query);
}

// "<status> <body>", for failure messages.
inline QString httpAnswerText(const HttpAnswer &answer)
{
    return QStringLiteral("%1 %2").arg(answer.status).arg(QString::fromUtf8(answer.body));
}
