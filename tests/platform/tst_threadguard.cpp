// The outermost body of the program's threads: an exception thrown on a thread of its own is
// logged with the thread's name and its text, and the process goes on.
#include "common/testmain.h"

#include "platform/platformlog.h"
#include "platform/threadguard.h"

#include <QRegularExpression>
#include <QTest>

#include <stdexcept>
#include <thread>

using namespace kelm;

class ThreadGuardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exceptionsAreLoggedOnTheirThread_data()
    {
        // Kind 0 throws an exception whose what() text ends the message; kind 1 throws an int,
        // which has no text to show.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("logged");
        QTest::addRow("std::exception") << 0 << "Thread file reader stopped its work after an exception: disk gone";
        QTest::addRow("anything else") << 1 << "Thread file reader stopped its work after an exception: (not a std::exception)";
    }

    void exceptionsAreLoggedOnTheirThread()
    {
        QFETCH(int, kind);
        QFETCH(QString, logged);
        // Has to be set before the thread starts. It also fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
        bool ranOn = false;
        std::thread thread(platform::guarded(lcPlatform(), "file reader", [kind, &ranOn] {
            ranOn = true;
            if (kind == 0)
                throw std::runtime_error("disk gone");
            throw 42;
        }));
        // The join makes the thread's write to ranOn visible here. An exception leaving the
        // thread's function would call std::terminate and end the whole test program.
        thread.join();
        QVERIFY(ranOn);
    }

    void resultsPassThroughOrFallBackToEmpty()
    {
        QCOMPARE(platform::runGuarded(lcPlatform(), "counter", [] { return 7; }), 7);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Thread counter stopped")));
        // The return type must be spelled out: a lambda that only throws is deduced as void, which
        // would leave no empty QString to compare.
        QCOMPARE(platform::runGuarded(lcPlatform(), "counter", []() -> QString { throw std::logic_error("no"); }),
                 QString());
    }
};

VASK_TEST_CLASS(ThreadGuardTest)
#include "tst_threadguard.moc"
