/*
 * Checks which file names the snapshot functions accept from different callers, and how they fail
 * when no picture could be saved. Snapshot and SnapshotInput are called with the same value and
 * must agree. The engine asks for a picture by emitting a signal that carries the path, so signal
 * spies take the place of the renderer: an accepted call emits one request and a refused call
 * none. Expected texts hold marks for folders that are known only at run time and are filled in
 * before comparing.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/snapshotpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace kelm;

// Callers other than the operator may only name a file inside the snapshots folder.
class SnapshotOriginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must run before the cases, since it moves the standard paths to test locations. Without it
    // they would write to, and even delete, the user's own snapshots folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Origin 0 is the operator, whose path is used as given. For the API a bare name is trimmed
    // and placed in the folder, so " shot.png " becomes "@/shot.png", and a name without a suffix
    // is accepted as it is. An empty value is no error and is passed on as an empty path.
    void snapshotPaths_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("path"); // relative: inside the snapshots folder
        QTest::addRow("operator names any path") << 0 << "/tmp/x/shot.jpg" << true << "/tmp/x/shot.jpg";
        QTest::addRow("api file name") << 1 << " shot.png " << true << "@/shot.png";
        QTest::addRow("api without suffix") << 1 << "shot" << true << "@/shot";
        QTest::addRow("api empty") << 1 << "" << true << "";
        QTest::addRow("api absolute path") << 1 << "/etc/cron.d/x.png" << false << "";
        QTest::addRow("api climbing out") << 1 << "../../x.png" << false << "";
        // A backslash separates folders on Windows, where this name would climb out just as
        // "../x.png" does.
        QTest::addRow("api backslash") << 1 << "..\\x.png" << false << "";
        QTest::addRow("api other suffix") << 1 << "shot.sh" << false << "";
        QTest::addRow("api dot dot") << 1 << ".." << false << "";
        QTest::addRow("automation is not the operator") << 2 << "/tmp/x.png" << false << "";
    }
    // A snapshot nobody takes, or one whose file cannot be written, is a failure.
    void snapshotThatCannotBeWritten_data()
    {
        // In the messages "@" stands for the snapshots folder and "$" for the scratch folder of
        // the run.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addRow("no renderer") << "no renderer" << "No renderer is running to take the snapshot.";
        QTest::addRow("snapshots folder is a file") << "folder is a file" << "Snapshot cannot be written to @/shot.png.";
        QTest::addRow("operator's folder is a file") << "operator" << "Snapshot cannot be written to $/file/shot.png.";
        // 296 letters and ".png" make 300 characters. Common file systems allow 255 for one name,
        // so the folder is usable but the file cannot be created.
        QTest::addRow("name of 300 characters") << "long name"
                                                << "Snapshot cannot be written to @/" + QString(296, QLatin1Char('s')) + ".png.";
    }
    void snapshotThatCannotBeWritten()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        testing::EngineRig rig;
        rig.addInput(QStringLiteral("Cam"));
        std::unique_ptr<QSignalSpy> program;
        std::unique_ptr<QSignalSpy> input;
        // A connected spy is what makes the engine see a renderer. Leaving both pointers null
        // produces the "no renderer" case.
        if (situation != QLatin1String("no renderer")) {
            program = std::make_unique<QSignalSpy>(rig.engine.get(), &Engine::snapshotRequested);
            input = std::make_unique<QSignalSpy>(rig.engine.get(), &Engine::inputSnapshotRequested);
        }
        // A plain file standing where a folder is needed stops the write whatever rights the test
        // runs with, which taking away permissions would not do for an administrator.
        QFile blocker(situation == QLatin1String("operator") ? scratch.filePath(QStringLiteral("file")) : snapshotFolder());
        if (situation != QLatin1String("no renderer") && situation != QLatin1String("long name")) {
            QDir(blocker.fileName()).removeRecursively(); // the test's own home: an earlier snapshot's folder
            // Only the parent folder is made, because the last part of the path must be free for
            // the blocking file.
            QVERIFY(QDir().mkpath(QFileInfo(blocker.fileName()).absolutePath()));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
        }
        const int origin = situation == QLatin1String("operator") ? OriginUser : OriginApi;
        const QString value = situation == QLatin1String("operator")    ? scratch.filePath(QStringLiteral("file/shot.png"))
                              : situation == QLatin1String("long name") ? QString(296, QLatin1Char('s')) + QStringLiteral(".png")
                                                                        : QStringLiteral("shot.png");
        message.replace(QLatin1Char('@'), snapshotFolder()).replace(QLatin1Char('$'), scratch.path());
        const FunctionResult a = rig.call(QStringLiteral("Snapshot"), {}, value, {}, {}, {}, origin);
        const FunctionResult b = rig.call(QStringLiteral("SnapshotInput"), QStringLiteral("1"), value, {}, {}, {}, origin);
        QCOMPARE(a.message, message);
        QCOMPARE(b.message, message);
        QVERIFY(!a.ok && !b.ok);
        // The failure must be found before a request goes out, so the listening spies stay empty.
        if (program) {
            QCOMPARE(program->size(), 0);
            QCOMPARE(input->size(), 0);
        }
        // The blocking file has to go, or later cases would find a file in place of the snapshots
        // folder.
        if (situation == QLatin1String("folder is a file"))
            QVERIFY(QFile::remove(snapshotFolder()));
    }

    void snapshotPaths()
    {
        QFETCH(int, origin);
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QString, path);
        path.replace(QLatin1Char('@'), snapshotFolder());
        testing::EngineRig rig;
        rig.addInput(QStringLiteral("Cam"));
        // The spies must be connected before the calls: without a listener even an allowed path
        // would fail for want of a renderer.
        QSignalSpy program(rig.engine.get(), &Engine::snapshotRequested);
        QSignalSpy input(rig.engine.get(), &Engine::inputSnapshotRequested);
        const FunctionResult a = rig.call(QStringLiteral("Snapshot"), {}, value, {}, {}, {}, origin);
        const FunctionResult b =
            rig.call(QStringLiteral("SnapshotInput"), QStringLiteral("1"), value, {}, {}, {}, origin);
        QCOMPARE(a.ok, ok);
        QCOMPARE(b.ok, ok);
        QCOMPARE(program.size(), ok ? 1 : 0);
        QCOMPARE(input.size(), ok ? 1 : 0);
        if (ok) {
            // The program signal carries the path as its first argument, the input signal as its
            // second.
            QCOMPARE(program.at(0).at(0).toString(), path);
            QCOMPARE(input.at(0).at(1).toString(), path);
        }
    }
};

VASK_TEST_CLASS(SnapshotOriginTest)
#include "tst_snapshotorigin.moc"
