// The preset file association in temporary XDG folders: nothing is written until asked, the
// files written are valid for the desktop's own tools, other associations survive, and a
// registration of another copy is never removed.
#include "common/testmain.h"

#include "platform/presetassociation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::platform;

namespace {

// A file that is missing or can't be opened reads as an empty array, so a contains() check on it
// fails in the calling test instead of here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, since a test may write into a folder such as applications
// before anything else has made it. WriteOnly truncates, so a second call for the same path
// replaces the whole text. The bytes are certain to be on disk only once the QFile closes on
// return.
void writeFixture(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Runs a checker; its output when it fails.
QString runTool(const QString &program, const QStringList &arguments)
{
    // An empty result means success, which the callers test with isEmpty(). A program that can't
    // be started also makes waitForFinished() return false, so a tool that isn't installed is
    // reported as not finished.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return {};
}

} // namespace

// Each test works on real files below one temporary folder, to which init() points XDG_DATA_HOME
// and XDG_CONFIG_HOME. The tests put fixtures there, call the association functions, then check
// the files written as well as the answers read back. The folder is shared by all tests but
// emptied before each, so none depends on what another left behind.
class PresetAssociationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The values from before the test, kept by init() for cleanup(), because the environment
    // belongs to the whole process.
    QByteArray m_oldData;
    QByteArray m_oldConfig;

    QString dataPath(const QString &relative) const { return m_home.filePath("data/" + relative); }
    QString mimeApps() const { return m_home.filePath("config/mimeapps.list"); }
    // A program file of its own, in a folder whose name holds a blank.
    QString makeCopy(const QString &name) const
    {
        // makeCopy("a") gives copies/a build/vask. Each copy has the same file name, so two copies
        // differ by folder alone and must be told apart by their full path.
        const QString folder = m_home.filePath("copies/" + name + " build");
        QDir().mkpath(folder);
        const QString program = folder + "/vask";
        QFile::copy("/bin/true", program);
        return program;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_home.isValid());
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        // This removes the temporary folder itself too; the mkpath() calls below bring it back
        // along with the two empty folders that the tests expect.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.filePath("data"));
        QDir().mkpath(m_home.filePath("config"));
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    }

    void cleanup()
    {
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // Each row pairs a command line with the program commandProgram() must take from it; an empty
    // program means that none could be read.
    void commandPrograms_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("program");
        QTest::addRow("quoted with blanks") << "\"/opt/my vask/vask\" %f" << "/opt/my vask/vask";
        QTest::addRow("unquoted") << "/usr/bin/vask %f" << "/usr/bin/vask";
        QTest::addRow("no arguments") << "  vask  " << "vask";
        QTest::addRow("empty quotes") << "\"\" %f" << "";
        QTest::addRow("never closed") << "\"/opt/vask %f" << "";
        // Without the C++ escapes, the command holds two backslashes before the inner quote and
        // four before the c. A desktop entry escapes twice, once as a string value and once inside
        // the quotes of Exec: the first pass leaves one and two backslashes, the second a plain
        // quote and a single backslash.
        QTest::addRow("escaped quote and backslash") << "\"/opt/a\\\\\"b\\\\\\\\c/vask\" %f" << "/opt/a\"b\\c/vask";
        QTest::addRow("empty") << "" << "";
    }

    void commandPrograms()
    {
        QFETCH(QString, command);
        QFETCH(QString, program);
        QCOMPARE(commandProgram(command), program);
    }

    void samePaths()
    {
        const QString program = makeCopy("a");
        // The same file spelled with a detour through its parent folder; the link below checks
        // that symbolic links are followed as well.
        QVERIFY(samePath(program, QFileInfo(program).absolutePath() + "/../a build/./vask"));
        QVERIFY(QFile::link(program, m_home.filePath("link")));
        QVERIFY(samePath(m_home.filePath("link"), program));
        // Letter case counts, and two empty paths are not the same path, so a missing program
        // can't match another missing one.
        QVERIFY(!samePath(program, program.toUpper()));
        QVERIFY(!samePath(QString(), QString()));
    }

    // Reading the state writes nothing; registering writes a valid type, entry and default.
    void registersValidFilesOnlyWhenAsked()
    {
        const QString program = makeCopy("portable");
        // These queries run before anything is registered; the two isEmpty() checks after them
        // prove that asking alone leaves no file behind.
        QCOMPARE(presetOpenCommand(), QString());
        QVERIFY(!isPresetAssociatedWith(program));
        QCOMPARE(presetUserChoiceProgId(), QString());
        QVERIFY(QDir(m_home.filePath("data")).isEmpty());
        QVERIFY(QDir(m_home.filePath("config")).isEmpty());

        // One entry in another section and one default for another type, both of which must
        // outlast registering and unregistering.
        writeFixture(mimeApps(), "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                              "text/plain=editor.desktop;\n");
        QString error;
        // The name mixes non-ASCII letters with characters that are special in XML, so both the
        // encoding and the escaping are put to the test.
        QVERIFY2(registerPresetAssociation(program, QStringLiteral("VASK 프리셋 <&>"), &error), qPrintable(error));
        const QString xml = dataPath("mime/packages/vask-preset.xml");
        const QString entry = dataPath("applications/vask-preset.desktop");
        QString why = runTool("xmllint", {"--noout", xml});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(fileBytes(xml).contains("<comment>VASK 프리셋 &lt;&amp;&gt;</comment>"));
        why = runTool("desktop-file-validate", {entry});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // Builds the type database from the package file, as a desktop would; globs2 then shows
        // that the *.vask pattern was really accepted.
        why = runTool("update-mime-database", {dataPath("mime")});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(fileBytes(dataPath("mime/globs2")).contains("application/x-vask-preset:*.vask"));

        // The path holds a blank, so this only matches if the command was quoted when written and
        // is unquoted when read.
        QCOMPARE(commandProgram(presetOpenCommand()), program);
        QVERIFY(isPresetAssociatedWith(program));
        QCOMPARE(presetUserChoiceProgId(), QStringLiteral("vask-preset.desktop"));
        const QByteArray apps = fileBytes(mimeApps());
        QVERIFY2(apps.contains("image/png=viewer.desktop;") && apps.contains("text/plain=editor.desktop;")
                     && apps.contains("application/x-vask-preset=vask-preset.desktop;"),
                 apps.constData());

        QVERIFY2(unregisterPresetAssociation(program, &error), qPrintable(error));
        QVERIFY(!QFile::exists(xml));
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(presetOpenCommand(), QString());
        // Compared byte for byte: removing our default must also leave the blank line, the order
        // and the section headers as they were.
        QCOMPARE(fileBytes(mimeApps()), QByteArray("[Added Associations]\nimage/png=viewer.desktop;\n\n"
                                                 "[Default Applications]\ntext/plain=editor.desktop;\n"));
    }

    // Another copy's registration stays; another program's default stays when ours goes.
    void leavesOthersAlone()
    {
        const QString ours = makeCopy("ours");
        const QString theirs = makeCopy("theirs");
        QString error;
        QVERIFY(registerPresetAssociation(theirs, QStringLiteral("VASK"), &error));
        // Both copies use the same entry name, so the program it points at decides who owns it. A
        // refusal must return false, give a reason and leave the other registration working.
        QVERIFY(!unregisterPresetAssociation(ours, &error));
        QVERIFY2(error.startsWith("this user's vask-preset.desktop does not point at "), qPrintable(error));
        QVERIFY(isPresetAssociatedWith(theirs));
        QVERIFY(!isPresetAssociatedWith(ours));

        // Registering takes the entry over from the other copy, which is why unregistering ours
        // succeeds further down.
        QVERIFY(registerPresetAssociation(ours, QStringLiteral("VASK"), &error));
        writeFixture(dataPath("applications/player.desktop"), "[Desktop Entry]\nType=Application\nName=Player\n"
                                                           "Exec=/usr/bin/player %f\n");
        // Replaces the whole list, so the default is now player.desktop while our own entry file
        // still exists. The open command must follow the default to that entry and return its Exec
        // line unchanged, with %f.
        writeFixture(mimeApps(), "[Default Applications]\napplication/x-vask-preset=player.desktop;\n");
        QCOMPARE(presetOpenCommand(), QStringLiteral("/usr/bin/player %f"));
        QCOMPARE(presetUserChoiceProgId(), QStringLiteral("player.desktop"));
        // Succeeds because the entry is ours, yet the default names another program and has to
        // stay.
        QVERIFY(unregisterPresetAssociation(ours, &error));
        QCOMPARE(presetUserChoiceProgId(), QStringLiteral("player.desktop"));
    }
};

VASK_TEST_CLASS(PresetAssociationTest)
#include "tst_presetassociation.moc"
