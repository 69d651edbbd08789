#include "common/testmain.h"

#include "media/ffmpeg/threadpriority.h"

#include <QTest>

#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

int ownNice()
{
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
    return errno == 0 ? nice : -100;
}

} // namespace

class ThreadPriorityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A background thread runs five nice steps lower, never past 19, and the threads it starts
    // afterwards (an encoder's) inherit that; the thread that started it keeps its own.
    void backgroundThreadsAndTheirHelpersRunLower()
    {
        const int start = ownNice();
        QVERIFY(start > -100);
        int lowered = -100;
        int helper = -100;
        int again = -100;
        std::thread background([&] {
            kelm::media::lowerBackgroundThreadPriority();
            lowered = ownNice();
            std::thread([&] { helper = ownNice(); }).join();
            for (int i = 0; i < 5; ++i)
                kelm::media::lowerBackgroundThreadPriority();
            again = ownNice();
        });
        background.join();
        QCOMPARE(lowered, std::min(start + 5, 19));
        QCOMPARE(helper, lowered);
        QCOMPARE(again, 19);
        QCOMPARE(ownNice(), start);
    }
};

VASK_TEST_CLASS(ThreadPriorityTest)
#include "tst_threadpriority.moc"
