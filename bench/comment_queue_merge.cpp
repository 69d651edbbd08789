// A burst of 500 super chats arriving at a Comments input whose queue already holds 3,000,
// through the comment service's entry point on the GUI thread, then the queue's stored document
// written. The GUI thread only merges and hands a copy of the queue (shared, so free) to a
// worker, which builds and serialises the document. Goal: GUI-thread stall p95 under 3 ms.
#include "benchload.h"
#include "benchstats.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "titles/commentfunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

using namespace kelm;

namespace {

constexpr int kQueued = 3000;
constexpr int kBurst = 500;
constexpr int kRounds = 200;
constexpr qint64 kNow = 1'780'000'000'000;

CommentMessage superChat(const QString &id, qint64 published)
{
    CommentMessage m;
    m.id = id;
    m.author = QStringLiteral("후원자 %1").arg(id);
    m.channel = QStringLiteral("UC") + id;
    m.avatar = QStringLiteral("https://yt3.ggpht.com/") + id;
    m.text = QStringLiteral("오늘 방송 잘 보고 있어요! 응원합니다 %1").arg(id);
    m.kind = comments::KindSuperChat;
    m.amount = QStringLiteral("₩10,000");
    m.micros = 10'000'000'000;
    m.currency = QStringLiteral("KRW");
    m.tier = 4;
    m.published = published;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Engine engine(std::make_shared<ManualClock>());
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = InputKind::Comments;
    engine.mutableState().inputs << item;
    // A queue of an evening: most super chats went on air or were skipped, the newest wait.
    QList<CommentMessage> earlier;
    for (int i = 0; i < kQueued; ++i)
        earlier << superChat(QStringLiteral("q%1").arg(i), kNow - 3'600'000 + i * 1000);
    CommentQueue base;
    base.merge(earlier, {});
    for (int i = 0; i < kQueued - kBurst; ++i)
        base.showNext();
    const benchload::CpuTimes before = benchload::cpuTimes();
    QList<double> wall;
    QList<double> cpu;
    QList<double> worker;
    qint64 bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        engine.findInputForWrite(item.key)->comments.queue = base;
        QList<CommentMessage> burst;
        for (int i = 0; i < kBurst; ++i)
            burst << superChat(QStringLiteral("r%1-%2").arg(round).arg(i), kNow + i * 37 % 4000);
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = benchstats::threadCpuMs();
        comments::addComments(engine, item.key, burst);
        const CommentQueue snapshot = engine.findInput(item.key)->comments.queue;
        QFuture<QPair<QByteArray, double>> written = QtConcurrent::run([snapshot] {
            const double start = benchstats::threadCpuMs();
            QByteArray document = QJsonDocument(snapshot.toJson(kNow, true)).toJson(QJsonDocument::Compact);
            return qMakePair(document, benchstats::threadCpuMs() - start);
        });
        cpu << benchstats::threadCpuMs() - cpuStart;
        wall << timer.nsecsElapsed() / 1e6;
        written.waitForFinished();
        bytes = written.result().first.size();
        worker << written.result().second;
    }
    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    const QByteArray load = benchload::loadAverage();

    std::printf("merging %d super chats into a queue of %d and writing its document (%lld bytes), %d rounds\n", kBurst,
                kQueued, static_cast<long long>(bytes), kRounds);
    benchstats::print("GUI-thread stall, wall clock", wall, 3);
    benchstats::print("GUI-thread stall, thread processor time", cpu, 3);
    benchstats::print("document on the worker thread, thread processor time", worker, 0);
    std::printf("queue after the last round: %lld items, %d waiting\n",
                static_cast<long long>(engine.findInput(item.key)->comments.queue.items().size()),
                engine.findInput(item.key)->comments.queue.pendingCount());
    std::printf("load average %s, CPU steal during the run %.1f %%\n", load.constData(), steal);
    return 0;
}
