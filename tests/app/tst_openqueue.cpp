/*
 * Feeds an OpenQueue with paths, file-open events and empty lists, then runs the Qt event loop and
 * looks at the ShellRequests its handler receives. Entries gather until the queue is ready and the
 * loop turns, so the cases add first and wait afterwards with QTRY_COMPARE or qWait. The remaining
 * cases cover modal dialogs, nested loops and the turning of command-line arguments into absolute
 * paths.
 */
#include "common/testmain.h"

#include "ui/fileopen/openqueue.h"

#include <QApplication>
#include <QDialog>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTest>

using kelm::ui::fileopen::OpenQueue;
using kelm::ui::fileopen::ShellRequest;

namespace {

// A queue whose handler records every request.
struct RecordingQueue
{
    OpenQueue queue;
    QList<ShellRequest> requests;

    // The handler captures this, so the record must stay where it was constructed; the cases keep
    // it as a local variable.
    RecordingQueue()
    {
        queue.setHandler([this](const ShellRequest &request) { requests.append(request); });
    }
};

} // namespace

// The queue of presets from outside: holding, merging and handing over.
class OpenQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeFilesMakeOneRequestForTheLast()
    {
        // The three files arrive before the event loop runs and therefore merge. The last one,
        // /c.vask, is delivered, and the two before it are counted as skipped.
        RecordingQueue q;
        q.queue.setReady();
        q.queue.addFiles({"/a.vask", "/b.vask"});
        QFileOpenEvent event(QStringLiteral("/c.vask"));
        // The filter is called directly; true means that the queue took the event.
        QVERIFY(q.queue.eventFilter(qApp, &event));
        QTRY_COMPARE(q.requests.size(), 1);
        QCOMPARE(q.requests.first().path, QStringLiteral("/c.vask"));
        QCOMPARE(q.requests.first().skipped, 2);
        QCOMPARE(q.requests.first().startup, false);
        // Gives a wrong second request time to show up, which the first wait would not notice.
        QTest::qWait(20);
        QCOMPARE(q.requests.size(), 1);
    }

    void comeToTheFrontAlone()
    {
        RecordingQueue q;
        q.queue.setReady();
        // An empty list is still an entry: it asks for the window to come to the front and arrives
        // as a request with an empty path.
        q.queue.addFiles({});
        QTRY_COMPARE(q.requests.size(), 1);
        QCOMPARE(q.requests.first().path, QString());
        QCOMPARE(q.requests.first().skipped, 0);
    }

    void startupFlag_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("startup");
        QTest::addRow("all before ready") << true << false << true;
        QTest::addRow("all after ready") << false << true << false;
        // One late file is enough to clear the flag, even though another came before ready.
        QTest::addRow("mixed") << true << true << false;
    }

    // Files before ready wait for it; the request says whether all of them came during start-up.
    void startupFlag()
    {
        QFETCH(bool, before);
        QFETCH(bool, after);
        QFETCH(bool, startup);
        RecordingQueue q;
        if (before)
            q.queue.addFiles({"/early.vask"});
        // Lets the event loop turn while the queue is not ready; nothing may be delivered yet.
        QTest::qWait(20);
        QCOMPARE(q.requests.size(), 0);
        q.queue.setReady();
        if (after)
            q.queue.addFiles({"/late.vask"});
        QTRY_COMPARE(q.requests.size(), 1);
        QCOMPARE(q.requests.first().startup, startup);
    }

    void noHandlerDropsEntries()
    {
        // With no handler set, the entry must leave the queue and not stay pending.
        OpenQueue queue;
        queue.setReady();
        queue.addFiles({"/x.vask"});
        QTRY_COMPARE(queue.pendingEntries(), 0);
    }

    // A modal dialog holds files back (raised once, retried every 400 ms) and drops a bare
    // "come to the front"; once it closes the file is delivered.
    void modalWindowHoldsFiles()
    {
        RecordingQueue q;
        q.queue.setReady();
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        // The dialog must be the active modal widget before anything is added, or the queue could
        // deliver at once.
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        q.queue.addFiles({});
        QTRY_COMPARE(q.queue.pendingEntries(), 0);
        q.queue.addFiles({"/held.vask"});
        // Longer than one 400 ms retry, so the file must stay held across a retry and not just at
        // first.
        QTest::qWait(500);
        QCOMPARE(q.requests.size(), 0);
        QCOMPARE(q.queue.pendingEntries(), 1);
        dialog.close();
        // Delivery may take until the next retry; the default five-second limit of QTRY_COMPARE
        // leaves room for it.
        QTRY_COMPARE(q.requests.size(), 1);
        QCOMPARE(q.requests.first().path, QStringLiteral("/held.vask"));
    }

    // A nested event loop inside the handler does not start a second delivery; what arrived
    // meanwhile follows as its own request.
    void arrivalsDuringDeliveryFollow()
    {
        OpenQueue queue;
        QList<QString> paths;
        queue.setHandler([&](const ShellRequest &request) {
            paths.append(request.path);
            // Adds a file during the first delivery alone, otherwise the handler would feed itself
            // without end. The 50 ms wait is the nested loop in which a second delivery could
            // wrongly begin.
            if (paths.size() == 1) {
                queue.addFiles({"/second.vask"});
                QTest::qWait(50);
                QCOMPARE(paths.size(), 1);
            }
        });
        queue.setReady();
        queue.addFiles({"/first.vask"});
        QTRY_COMPARE(paths.size(), 2);
        QCOMPARE(paths, (QList<QString>{"/first.vask", "/second.vask"}));
    }

    // An https address has no local file, so the filter returns false and leaves the event to
    // others. The local one is taken and stays pending, because this queue is never set ready.
    void fileOpenEventWithoutLocalFilePasses()
    {
        OpenQueue queue;
        QFileOpenEvent event(QUrl(QStringLiteral("https://127.0.0.1/show.vask")));
        QVERIFY(!queue.eventFilter(qApp, &event));
        QFileOpenEvent local(QUrl::fromLocalFile(QStringLiteral("/show.vask")));
        QVERIFY(queue.eventFilter(qApp, &local));
        QCOMPARE(queue.pendingEntries(), 1);
    }

    void commandLinePresets_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("paths");
        QTest::addRow("relative") << QStringList{"show.vask"} << QStringList{"/work/show.vask"};
        // Resolved against /work: /work/../other/./show.vask becomes /other/show.vask.
        QTest::addRow("dots") << QStringList{"../other/./show.vask"} << QStringList{"/other/show.vask"};
        QTest::addRow("absolute") << QStringList{"/srv/a.vask"} << QStringList{"/srv/a.vask"};
        // Blank arguments and the -psn_ argument that macOS may pass are dropped, not turned into
        // paths.
        QTest::addRow("blanks and psn") << QStringList{"  ", "-psn_0_12345", "a.vask"} << QStringList{"/work/a.vask"};
        // Percent escapes in a file address are decoded, and the next row shows that the case of
        // the scheme does not matter.
        QTest::addRow("file url") << QStringList{"file:///srv/My%20Show.vask"} << QStringList{"/srv/My Show.vask"};
        QTest::addRow("FILE url") << QStringList{"FILE:///srv/b.vask"} << QStringList{"/srv/b.vask"};
        QTest::addRow("order kept") << QStringList{"b.vask", "a.vask"} << QStringList{"/work/b.vask", "/work/a.vask"};
    }

    void commandLinePresets()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, paths);
        QCOMPARE(kelm::ui::fileopen::commandLinePresets(args, QStringLiteral("/work")), paths);
    }
};

VASK_TEST_CLASS(OpenQueueTest)
#include "tst_openqueue.moc"
