// The diagnostics window: which process names it reports and how, the battery row, a second
// scan, and a real process of a known name that it lists and leaves running.
#include "common/testmain.h"

#include "ui/settings/diagnosticsdialog.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using kelm::ui::DiagnosticsDialog;
using kelm::ui::findKnownPrograms;

// Checks the name matching on its own with plain lists, then the whole dialog, first on sources
// the test controls and then on the machine's real processes. Constructing the dialog already runs
// a scan, so the tests read its table straight away. They reach its widgets by object name, so
// renaming one in the dialog breaks the lookups here.
class DiagnosticsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesWholeNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("processes");
        QTest::addRow("none") << QStringList{"bash", "vask", "pulseaudio"} << QStringList{};
        QTest::addRow("any case, reported as seen") << QStringList{"bash", "Steam"} << QStringList{"Steam"};
        QTest::addRow("twice gives one row") << QStringList{"steam", "steam"} << QStringList{"steam"};
        QTest::addRow("order of the processes") << QStringList{"gameoverlayui", "x", "steam"}
                                                << QStringList{"gameoverlayui", "steam"};
        // A name must match in full: "steamwebhelper" starts with "steam" and "xsteam" ends with
        // it, yet neither gives a row.
        QTest::addRow("no substrings") << QStringList{"steam.bak", "xsteam", "steamwebhelper"} << QStringList{};
    }

    void matchesWholeNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, processes);
        QStringList found;
        for (const kelm::ui::DiagnosticsRow &row : findKnownPrograms(names))
            found << row.process;
        QCOMPARE(found, processes);
    }

    void reportsAndRescans()
    {
        // The dialog's two sources capture these locals by reference, so changing them changes
        // what the next scan sees. They are declared before the dialog so that they outlive it.
        QStringList running{"steam"};
        bool battery = false;
        DiagnosticsDialog dialog(QString(), {[&running] { return running; }, [&battery] { return battery; }});
        auto *table = dialog.findChild<QTableWidget *>("diagnosticsTable");
        auto *status = dialog.findChild<QLabel *>("diagnosticsStatus");
        QVERIFY(dialog.findChild<QLabel *>("diagnosticsIntro")->text().endsWith("그래픽 어댑터: (알 수 없음)"));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Steam"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("방송 중에는 Steam을 종료하세요"));
        QCOMPARE(status->text(), QStringLiteral("1개 항목을 찾았습니다."));

        // Each scan replaces the rows: the count stays 1 because the Steam row goes as the battery
        // row comes.
        running.clear();
        battery = true;
        dialog.findChild<QPushButton *>("diagnosticsScan")->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("배터리 전원"));
        // The battery row has no process behind it, so its process column holds a dash.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("-"));

        battery = false;
        dialog.runScan();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(status->text(), QStringLiteral("문제가 될 프로그램을 찾지 못했습니다."));
    }

    // A running program of a known name is listed from /proc and still runs after the scan.
    void listsARealProcessAndLeavesIt()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("steam");
        // The copy gives the process the name "steam", and QFile::copy keeps the permissions, so
        // it can be executed.
        QVERIFY(QFile::copy("/bin/sleep", program));
        QProcess process;
        process.start(program, {"30"});
        QVERIFY(process.waitForStarted());
        DiagnosticsDialog dialog(QStringLiteral("Vulkan / llvmpipe"));
        auto *table = dialog.findChild<QTableWidget *>("diagnosticsTable");
        QStringList processes;
        for (int r = 0; r < table->rowCount(); ++r)
            processes << table->item(r, 1)->text();
        // Looks only for this entry, since the machine may add rows of its own, such as battery
        // power.
        QVERIFY2(processes.contains("steam"), qPrintable(processes.join(',')));
        QVERIFY(dialog.findChild<QLabel *>("diagnosticsIntro")->text().endsWith("그래픽 어댑터: Vulkan / llvmpipe"));
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        // Waits for the exit so that the QProcess is not destroyed while its program still runs.
        process.waitForFinished();
    }
};

VASK_TEST_CLASS(DiagnosticsDialogTest)
#include "tst_diagnosticsdialog.moc"
