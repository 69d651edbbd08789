/*
 * Checks how worker threads and their owner share one StreamShared: workers post statuses and sign
 * off, while the owner takes the statuses in its event loop, or detaches and waits a limited time
 * for the workers to end. The running count is set before any thread starts, since each counted
 * worker takes itself off it with leaveStreamShared. Worker closures hold the shared_ptr by value,
 * so the state lives as long as they do.
 */
#include "common/testmain.h"
#include "media/streaminputshared.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <thread>

using namespace kelm::media;

class StreamSharedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusesArriveOnTheOwnerThreadInOrder()
    {
        auto shared = std::make_shared<StreamShared>();
        QObject owner;
        QStringList seen;
        QList<QThread *> threads;
        shared->owner = &owner;
        shared->statusCallback = [&](const QString &text) {
            seen << text;
            threads << QThread::currentThread();
        };
        shared->running = 1;
        std::thread worker([shared] {
            for (int i = 0; i < 50; ++i)
                postStreamStatus(*shared, QString::number(i));
            leaveStreamShared(*shared);
        });
        // Joining runs no event loop, so statuses bound for this thread are delivered later, while
        // QTRY_COMPARE spins the loop. The lists need no lock as long as the callback runs here,
        // which the last loop checks.
        worker.join();
        QTRY_COMPARE(seen.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(seen.at(i), QString::number(i));
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());
    }

    void detachStopsTheThreadsAndDropsLaterStatuses()
    {
        auto shared = std::make_shared<StreamShared>();
        QObject owner;
        QStringList seen;
        shared->owner = &owner;
        shared->statusCallback = [&](const QString &text) { seen << text; };
        shared->running = 2;
        std::atomic<bool> detached{false};
        auto work = [shared, &detached] {
            std::unique_lock lock(shared->stateMutex);
            shared->wake.wait(lock, [&] { return shared->stop.load(); });
            lock.unlock();
            // Still on its way out after the stop: nothing it says is shown.
            while (!detached)
                std::this_thread::yield();
            postStreamStatus(*shared, QStringLiteral("late"));
            leaveStreamShared(*shared);
        };
        std::thread reader(work), presenter(work);
        // Not counted in running, so the detach does not wait for it. It lets the two workers go
        // on only after the stop is raised, which makes their statuses late ones.
        std::thread marker([&] {
            std::unique_lock lock(shared->stateMutex);
            shared->wake.wait(lock, [&] { return shared->stop.load(); });
            detached = true;
        });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(detachStreamShared(*shared, 3000));
        QVERIFY(timer.elapsed() < 3000);
        reader.join();
        presenter.join();
        marker.join();
        QCOMPARE(shared->running.load(), 0);
        // Lets anything still queued be delivered, so an empty list means dropped and not merely
        // pending.
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QVERIFY(seen.isEmpty());
    }

    // A thread stuck in a call that ignores the stop is left to finish on its own.
    void detachGivesUpOnAStuckThread()
    {
        auto shared = std::make_shared<StreamShared>();
        shared->running = 1;
        std::atomic<bool> release{false};
        std::thread stuck([shared, &release] {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            leaveStreamShared(*shared);
        });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!detachStreamShared(*shared, 200));
        // Giving up must use the whole 200 ms; 10 ms are left for timer rounding.
        QVERIFY(timer.elapsed() >= 190);
        release = true;
        stuck.join();
        QCOMPARE(shared->running.load(), 0);
    }
};

VASK_TEST_CLASS(StreamSharedTest)

#include "tst_streamopenplan_shared.moc"
