// Times a named call whose input is resolved by title among 300 inputs.
#include "benchcheck.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    for (int i = 1; i <= 300; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 1;
        item.title = QStringLiteral("Camera %1").arg(i);
        engine.mutableState().inputs << item;
    }
    // The last title added: a search from the front passes the other 299 first.
    const QString last = QStringLiteral("Camera 300");
    const int rounds = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        benchcheck::requireOk(engine.executeFunction("SnapshotInput", last, "", "", "", "", kelm::OriginApi),
                              QStringLiteral("SnapshotInput"));
    // Total nanoseconds per call, then microseconds: 200,000,000 ns over 20,000 calls is 10,000
    // ns, or 10 us. The success check and the building of its label in each round are part of the
    // figure.
    const double us = double(timer.nsecsElapsed()) / rounds / 1000.0;
    std::printf("call resolved by title among 300 inputs: %.2f us per call (goal < 20 us)\n", us);
    return 0;
}
