// FUNCTION round trips per second over loopback from 1 and from 20 TCP clients, beside the
// round trip of a plain line echo server on the same loop.
#include "benchcheck.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>
#include <memory>
#include <vector>

using namespace kelm;

namespace {

// Each client sends one line, waits for its reply line, and repeats; returns round trips per second.
// Every reply must be `reply`.
double roundTripsPerSecond(quint16 port, int clientCount, const QByteArray &line, bool skipGreeting, int rounds,
                           const QByteArray &reply)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < clientCount; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        while (socket->state() != QAbstractSocket::ConnectedState)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (skipGreeting) {
            while (!socket->canReadLine())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            socket->readLine();
        }
        clients.push_back(std::move(socket));
    }
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        for (auto &socket : clients)
            socket->write(line);
        for (auto &socket : clients) {
            while (!socket->canReadLine())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const QByteArray answer = socket->readLine().trimmed();
            benchcheck::require(answer == reply, QStringLiteral("the reply was \"%1\"").arg(QString::fromUtf8(answer)));
        }
    }
    return double(rounds) * clientCount / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Engine engine(std::make_shared<ManualClock>());
    engine.registerFunction(QStringLiteral("BenchNoop"), [](const FunctionCall &) { return functionSucceeded(); });
    TcpApiServer api(engine);
    // Every client here comes from 127.0.0.1; the cap per address would turn four of twenty away.
    ApiLimits limits;
    limits.maxConnectionsPerPeer = limits.maxConnections;
    api.setLimits(limits);
    benchcheck::require(api.listen(QStringLiteral("127.0.0.1"), 0, true), QStringLiteral("the TCP API did not listen"));

    QTcpServer echo;
    benchcheck::require(echo.listen(QHostAddress::LocalHost, 0), QStringLiteral("the echo server did not listen"));
    QObject::connect(&echo, &QTcpServer::newConnection, [&echo] {
        while (QTcpSocket *socket = echo.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                while (socket->canReadLine())
                    socket->write(socket->readLine());
            });
        }
    });

    for (const int clients : {1, 20}) {
        const int rounds = 4000 / clients;
        const QByteArray line = "FUNCTION BenchNoop Input=1\n";
        const double function =
            roundTripsPerSecond(api.serverPort(), clients, line, true, rounds, "FUNCTION OK Completed");
        const double plain = roundTripsPerSecond(echo.serverPort(), clients, line, false, rounds, line.trimmed());
        std::printf("%2d client(s): FUNCTION %9.0f round trips/s, plain echo %9.0f round trips/s\n", clients,
                    function, plain);
    }
    return 0;
}
