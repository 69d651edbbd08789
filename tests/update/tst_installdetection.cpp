/*
 * Tests how the updater tells an installed copy from a loose one, whether it accepts a downloaded
 * installer, and how it hands information to the next start. The folder cases are plain string
 * comparisons driven by a data table. The package list, installer and relaunch tests build what
 * they need in temporary folders, which vanish with the test. One check asks about the running
 * test program itself, so it depends on that program lying outside an installed package.
 */
#include "common/testmain.h"

#include "platform/updateinstall.h"
#include "update/relaunch.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::platform::updateinstall;

// Whether the running copy was installed, and the record an update leaves for the next start.
class InstallDetectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindForFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("machineWide");
        QTest::addColumn<QString>("perUser");
        QTest::addColumn<int>("kind");
        // Letter case, slash direction and a trailing separator must not matter when folders are
        // compared.
        QTest::addRow("machine-wide, other case and separators")
            << "C:\\Program Files\\VASK\\" << "c:/program files/vask" << "" << int(InstallKind::AllUsers);
        // When both records name the folder, the machine-wide one wins.
        QTest::addRow("both name it") << "/opt/vask" << "/opt/vask/" << "/opt/vask" << int(InstallKind::AllUsers);
        // The "./" and the trailing slash have to be cleaned away before the two paths are equal.
        QTest::addRow("per user") << "/home/a/.local/vask" << "/opt/vask" << "/home/a/.local/./vask/"
                                  << int(InstallKind::CurrentUser);
        QTest::addRow("neither") << "/home/a/build/app" << "/opt/vask" << "" << int(InstallKind::NotInstalled);
        // A blank program folder must not match the blank records beside it; a plain comparison
        // after trimming would report a machine-wide install.
        QTest::addRow("empty program folder") << " " << "" << "" << int(InstallKind::NotInstalled);
    }

    void kindForFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, machineWide);
        QFETCH(QString, perUser);
        QFETCH(int, kind);
        QCOMPARE(int(installKindForFolder(program, machineWide, perUser)), kind);
    }

    void packageListNamesTheProgram()
    {
        // A package lists folders and files alike; only the program file itself counts.
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/usr/share/doc/vask"));
        QVERIFY(QDir().mkpath(root + "/usr/lib/vask"));
        QFile program(root + "/usr/lib/vask/vask");
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        // Gives the file the owner's execute bit, so that it looks like a real program and not
        // like a data file of the same name.
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
        QFile list(dir.filePath("vask.list"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Three entries end in "vask", but two of them are folders. The last one is the program,
        // and its parent folder is the expected answer.
        for (const char *entry : {"/.", "/usr", "/usr/share/doc/vask", "/usr/lib/vask", "/usr/lib/vask/vask"})
            list.write(QFile::encodeName(root) + entry + "\n");
        // Closing flushes the list to disk before packageInstallLocation opens it by name.
        list.close();
        QCOMPARE(packageInstallLocation(list.fileName()), QString(root + "/usr/lib/vask"));
        QCOMPARE(packageInstallLocation(dir.filePath("missing.list")), QString());
        // The copy under test lies in the build folder: not installed, and the log says why.
        const CurrentInstall install = currentInstall();
        QVERIFY(!install.installed);
        QCOMPARE(install.description, QString(install.folder + " (no package entry for this folder)"));
    }

    void prepareNeedsTheFile()
    {
        QTemporaryDir dir;
        Prepared prepared = prepareInstall(dir.filePath("a.run"), "1.0", "2.0");
        QVERIFY(!prepared.ok);
        QCOMPARE(prepared.message, QString("installer missing: " + dir.filePath("a.run")));
        // A folder exists at this path, yet it is not a file and must be refused.
        QVERIFY(!prepareInstall(dir.path(), "1.0", "2.0").ok);
        QFile file(dir.filePath("a.run"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        prepared = prepareInstall(dir.filePath("a.run"), "1.0", "2.0");
        // An empty file is enough here: this step asks for the file's presence, not its content.
        QVERIFY(prepared.ok);
        QCOMPARE(prepared.toVersion, QStringLiteral("2.0"));
    }

    // What one run writes, the next run started with "--updated" reads back once.
    void relaunchRecordRoundTrip()
    {
        QTemporaryDir dir;
        // The "update" folder does not exist yet, so writeRelaunch has to create it.
        const QString path = dir.filePath("update/relaunch.json");
        // The program path and both "--updated" flags are dropped, leaving just the show file to
        // be passed on.
        const QStringList kept = kelm::update::relaunchArguments({"/opt/vask/vask", "--updated", "show.vask", "--updated"});
        QCOMPARE(kept, QStringList{"show.vask"});
        QVERIFY(kelm::update::writeRelaunch(path, "1.0", "2.0", kept));
        // The raw file is inspected now because readRelaunch uses the record up. It is closed
        // again first, since Windows may refuse to delete an open file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QCOMPARE(record.value("to").toString(), QStringLiteral("2.0"));
        QString from;
        QStringList arguments;
        QVERIFY(kelm::update::readRelaunch(path, 1800, &from, &arguments));
        QCOMPARE(from, QStringLiteral("1.0"));
        QCOMPARE(arguments, kept);
        // The second read fails, so a later start does not report the same update again.
        QVERIFY(!kelm::update::readRelaunch(path, 1800, &from, &arguments));
    }
};

VASK_TEST_CLASS(InstallDetectionTest)

#include "tst_installdetection.moc"
