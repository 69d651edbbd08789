// Which other programs hold a camera: child processes that keep a fixture file open as if it
// were the device node, found through /proc, named once per program, this process left out
// unless asked for; the monitor's use count; keys and process names.
#include "common/testmain.h"

#include "platform/camerausage.h"
#include "platform/processlookup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace camerausagetest {

using namespace kelm::platform;

namespace {

// An empty file standing in for a camera's device node.
QString makeNode(const QTemporaryDir &dir, const QString &name)
{
    const QString node = dir.filePath(name);
    QFile file(node);
    if (file.open(QIODevice::WriteOnly))
        file.close();
    return node;
}

// A program that holds the node open on its standard input until the test ends it.
std::unique_ptr<QProcess> holdOpen(const QString &node)
{
    auto holder = std::make_unique<QProcess>();
    holder->setStandardInputFile(node);
    holder->start(QStringLiteral("sleep"), {QStringLiteral("60")});
    return holder;
}

// Ends the monitor's users whatever the test left behind.
struct MonitorUse
{
    int starts = 0;
    void start()
    {
        camerausage::start();
        ++starts;
    }
    void stop()
    {
        camerausage::stop();
        --starts;
    }
    ~MonitorUse()
    {
        while (starts-- > 0)
            camerausage::stop();
    }
};

} // namespace

class CameraUsageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finds_the_programs_holding_the_node()
    {
        QTemporaryDir dir;
        const QString node = makeNode(dir, QStringLiteral("video3"));
        QVERIFY(QFileInfo::exists(node));
        const QString link = dir.filePath(QStringLiteral("by-id-camera"));
        QVERIFY(QFile::link(node, link));

        auto first = holdOpen(node);
        auto second = holdOpen(node);
        QVERIFY(first->waitForStarted());
        QVERIFY(second->waitForStarted());
        QFile own(node);
        QVERIFY(own.open(QIODevice::ReadOnly));

        MonitorUse use;
        use.start();
        bool reported = true;
        // The first question only asks the monitor to look.
        QVERIFY(camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(!reported);
        QTRY_VERIFY(!camerausage::processesUsing(node, false, &reported).isEmpty() && reported);
        // Two processes of one program: one name. This process only when asked for.
        QCOMPARE(camerausage::processesUsing(node, false, &reported), QStringList{QStringLiteral("sleep")});
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(camerausage::processesUsing(node, true, &reported).contains(self));
        QCOMPARE(camerausage::processesUsing(node, true, &reported).size(), 2);
        // A link to the node is the same camera.
        QTRY_COMPARE(camerausage::processesUsing(link, false, &reported), QStringList{QStringLiteral("sleep")});

        // The holders let go: the next scan no longer names them.
        first->kill();
        second->kill();
        QVERIFY(first->waitForFinished());
        QVERIFY(second->waitForFinished());
        QTRY_VERIFY(camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(reported);
    }

    void runs_while_it_has_users()
    {
        QTemporaryDir dir;
        const QString node = makeNode(dir, QStringLiteral("video4"));
        QVERIFY(QFileInfo::exists(node));
        auto holder = holdOpen(node);
        QVERIFY(holder->waitForStarted());

        camerausage::stop(); // without a start: nothing happens
        bool reported = true;
        QVERIFY(camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(!reported);

        MonitorUse use;
        use.start();
        use.start();
        QTRY_VERIFY(!camerausage::processesUsing(node, false, &reported).isEmpty());
        use.stop(); // one of two cameras gone: still watching
        QVERIFY(!camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(reported);
        use.stop(); // the last: stopped, findings forgotten
        QVERIFY(camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(!reported);
        holder->kill();
        holder->waitForFinished();
    }

    void keys_and_names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("no path") << camerausage::deviceKey(QStringLiteral("usb camera 1")) << "";
        QTest::addRow("missing node cleaned") << camerausage::deviceKey(QStringLiteral("/dev/./videoX9")) << "/dev/videoX9";
        QTest::addRow("no such process") << camerausage::processName(0x7ffffff0u) << "PID 2147483632";
        QTest::addRow("this process") << camerausage::processName(currentProcessId())
                                      << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    void keys_and_names()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }
};

VASK_TEST_CLASS(CameraUsageTest)

} // namespace camerausagetest

#include "tst_camerausage.moc"
