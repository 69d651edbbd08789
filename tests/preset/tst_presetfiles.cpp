/*
 * Checks preset files on disk: opening, saving, the secrets kept beside them, and the search for
 * missing media. Saving has a fixed order that several tests rely on: the file is committed first
 * and the secret store is touched afterwards. A failed write therefore leaves the old file and the
 * store alone, while a failing store still leaves a saved file behind. Opening restores secrets
 * only when a store is passed in. Everything is written inside temporary folders, and
 * FileSizeLimit provokes write errors that also hit root.
 */
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "presetfixtures.h"
#include "core/engine.h"
#include "preset/presetfiles.h"
#include "preset/missingfiles.h"
#include "preset/presetsecrets.h"
#include "preset/presetxml.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace kelm;
using namespace presettest;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The count is compared because a write can be cut short without returning an error.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    // Gives an empty array when the file cannot be opened, so a comparison with the expected
    // content also fails if the file has disappeared.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lowers the largest file this process may write, so that even root's writes fail;
// SIGXFSZ is ignored so the write returns EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit is saved before anything changes, since the destructor needs it to put
        // things back.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Only the soft limit is lowered. An unprivileged process may raise it again up to the
        // hard limit, but could not undo a lowered hard limit.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit applies to the whole process, including a test log written to a file. It is
        // lifted before the old signal handler returns, so no write can raise the signal in
        // between.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

preset::PresetDocument documentWithSecrets()
{
    preset::PresetDocument document = richDocument();
    // With a fixed production id, the tests can work out the names of the store entries
    // themselves. A null id would be replaced while saving.
    document.productionId = fixedKey(99);
    InputItem call;
    call.key = fixedKey(90);
    call.type = 20;
    call.call.password = QStringLiteral("s3cretPass");
    InputItem stream;
    stream.key = fixedKey(91);
    stream.type = 12;
    stream.media.url = QStringLiteral("srt://127.0.0.1:9000");
    // secretsAreKeptAfterTheCommit finds the stream as the last input and the call as the one
    // before it, so nothing may be added after them.
    document.inputs << call << stream; // the stream has no passphrase: its entry is removed
    DataSource source;
    source.name = QStringLiteral("Scores Feed");
    source.apiKey = QStringLiteral("api-123");
    document.dataSources << source;
    return document;
}

} // namespace

class PresetFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openFailsForWhatIsNotAReadableFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // Both rows share one message, but the folder adds a reason, because the path exists and
        // is merely not a file.
        QTest::addRow("a folder") << dataPath(QString()) << " (not a regular file)";
        QTest::addRow("no such file") << dataPath(QStringLiteral("absent.vask")) << "";
    }

    void openFailsForWhatIsNotAReadableFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        preset::PresetDocument document;
        // A marker value: it must still be there after the failure, which shows that a failed open
        // leaves the caller's document alone.
        document.frameRate = 25;
        QString error;
        QVERIFY(!preset::openPresetFile(storedElements(), path, &document, &error));
        QCOMPARE(error, QString(QStringLiteral("Preset file cannot be opened: %1").arg(path) + reason));
        QCOMPARE(document.frameRate, 25.0);
    }

    void openPassesTheReadersMessage()
    {
        preset::PresetDocument document;
        QString error;
        // The file opens but its content is refused. The reader's message must arrive unchanged,
        // without the "cannot be opened" text in front.
        QVERIFY(!preset::openPresetFile(storedElements(), dataPath(QStringLiteral("version2.vask")), &document, &error));
        QCOMPARE(error, QStringLiteral("Unsupported preset version 2."));
    }

    void windowsPathsOpenWithForwardSlashes()
    {
        preset::PresetDocument document;
        QString error;
        QVERIFY2(preset::openPresetFile(storedElements(), dataPath(QStringLiteral("windowspaths.vask")), &document, &error),
                 qPrintable(error));
        QCOMPARE(document.inputs.size(), 2);
        // Both Windows forms are expected with forward slashes on every platform: a drive path
        // keeps its letter, and a network path keeps its double slash at the front.
        QCOMPARE(document.inputs[0].file, QStringLiteral("C:/Users/Show/Media/opening.mp4"));
        QCOMPARE(document.inputs[1].file, QStringLiteral("//server/share/logo.png"));
    }

    void saveCreatesMissingFoldersAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shows/2026/final.vask"));
        preset::PresetDocument document = richDocument();
        // Saving gives a production without an id a new one, and the file would then differ from
        // the XML written from this document below.
        document.productionId = fixedKey(98);
        QString error;
        QVERIFY2(preset::savePresetFile(storedElements(), path, document, &error), qPrintable(error));
        QCOMPARE(fileBytes(path), writePresetXml(storedElements(), document));
        preset::PresetDocument read;
        QVERIFY2(preset::openPresetFile(storedElements(), path, &read, &error), qPrintable(error));
        QCOMPARE(writePresetXml(storedElements(), read), writePresetXml(storedElements(), document));
        // The finished preset must be the only file in the new folder, so no temporary file may
        // stay behind after the save.
        QCOMPARE(QDir(dir.path() + "/shows/2026").entryList(QDir::Files), QStringList{"final.vask"});
    }

    // Root ignores folder permissions, so each row uses a failure that holds for root too;
    // the read-only folder itself is tried only when the tests do not run as root.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("parent is a regular file") << "parent-file";
        QTest::addRow("write fails (file size limit)") << "size-limit";
        QTest::addRow("read-only folder") << "read-only";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QByteArray old = "<old file/>\n";
        QString path = dir.filePath(QStringLiteral("show.vask"));
        QVERIFY(writeFile(path, old));
        std::unique_ptr<FileSizeLimit> limit;
        if (how == QLatin1String("parent-file")) {
            // Takes the existing preset for a folder. Neither "inner" nor the new file can be
            // created below a regular file, not even by root.
            path = dir.filePath(QStringLiteral("show.vask/inner/show.vask"));
        } else if (how == QLatin1String("size-limit")) {
            // The old file was written before the limit applies. The new document is larger than
            // 64 bytes, so its write fails partway.
            limit = std::make_unique<FileSizeLimit>(64);
        } else {
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders; the other rows cover the failure");
            // Owner read and execute remain, so the folder can be listed and entered, but no new
            // file can be created in it.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        MemorySecretStore secrets;
        QString error;
        const bool saved = preset::savePresetFile(storedElements(), path, documentWithSecrets(), &error, &secrets);
        // The limit and the permissions are restored before the first check, because a failing
        // QVERIFY leaves the function at once. Otherwise the log could hit the limit and the
        // temporary folder could not be deleted.
        limit.reset();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QVERIFY2(error.startsWith(QStringLiteral("Preset file cannot be written: %1 (").arg(path)),
                 qPrintable(error));
        // The system's reason stands in parentheses and must not be empty.
        QVERIFY(error.endsWith(QLatin1Char(')')) && !error.endsWith(QLatin1String("()")));
        // Uses the original name instead of path, which points below this file in the first row.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("show.vask"))), old);
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"show.vask"});
        // the store is touched only after a committed file
        QCOMPARE(secrets.writes + secrets.removes + secrets.reads, 0);
    }

    void secretsAreKeptAfterTheCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore secrets;
        const preset::PresetDocument document = documentWithSecrets();
        const QString srtEntry = preset::srtPassphraseSecretName(document.productionId, document.inputs.last());
        // Planted so that its removal can be seen. The stream has no passphrase, and saving must
        // clear the old entry instead of leaving it to be restored later.
        secrets.entries.insert(srtEntry, "stale");
        QString error;
        QVERIFY2(preset::savePresetFile(storedElements(), path, document, &error, &secrets), qPrintable(error));
        QCOMPARE(secrets.entries.value(preset::callPasswordSecretName(document.productionId,
                                                                      document.inputs.at(document.inputs.size() - 2))),
                 QByteArray("s3cretPass"));
        QCOMPARE(secrets.entries.value(preset::dataSourceSecretName(document.productionId, document.dataSources.last())),
                 QByteArray("api-123"));
        QVERIFY(!secrets.entries.contains(srtEntry));
        // Entry names have 1 to 64 lower-case letters, digits or hyphens and do not start with a
        // hyphen. A source called "Scores Feed" therefore cannot appear in a name as it stands.
        const QRegularExpression valid(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
        for (const QString &name : secrets.entries.keys())
            QVERIFY2(valid.match(name).hasMatch(), qPrintable(name));
    }

    void aFirstSaveGivesTheProductionAnId()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.vask"));
        preset::PresetDocument document = richDocument();
        QVERIFY(document.productionId.isNull());
        QString error;
        QVERIFY2(preset::savePresetFile(storedElements(), path, document, &error), qPrintable(error));
        preset::PresetDocument read;
        QVERIFY2(preset::openPresetFile(storedElements(), path, &read, &error), qPrintable(error));
        // The id is checked in the document read back, so it must have reached the file. The
        // second save starts from that document and must not replace the id.
        QVERIFY(!read.productionId.isNull());
        // once it has one, saving keeps it
        QVERIFY(preset::savePresetFile(storedElements(), path, read, &error));
        preset::PresetDocument again;
        QVERIFY(preset::openPresetFile(storedElements(), path, &again, &error));
        QCOMPARE(again.productionId, read.productionId);
    }

    void aFailingStoreIsReportedAfterTheFileIsSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore secrets;
        secrets.failWrites = true;
        QString error;
        // A false result does not mean that nothing was written: here the preset is on disk and
        // only its secrets could not be kept. The message tells the two cases apart.
        QVERIFY(!preset::savePresetFile(storedElements(), path, documentWithSecrets(), &error, &secrets));
        QVERIFY2(error.contains(QLatin1String("cannot protect the secret")), qPrintable(error));
        QVERIFY(QFileInfo(path).isFile());
    }

    void openingRestoresSecretsButPeekingDoesNot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore secrets;
        QString error;
        QVERIFY(preset::savePresetFile(storedElements(), path, documentWithSecrets(), &error, &secrets));
        // Saving may read the store as well, so the count starts again here and covers only the
        // opening.
        secrets.reads = 0;

        preset::PresetDocument peeked; // the scratch read of a file handed over by the shell
        QVERIFY(readPresetXml(storedElements(), fileBytes(path), &peeked, &error));
        // Leaving out the store is what makes this a peek: the file is read in full, but no secret
        // is looked up.
        QVERIFY(preset::openPresetFile(storedElements(), path, &peeked, &error));
        QCOMPARE(secrets.reads, 0);

        preset::PresetDocument opened;
        QVERIFY(preset::openPresetFile(storedElements(), path, &opened, &error, &secrets));
        QVERIFY(secrets.reads > 0);
        // Searched by key, because the inputs of richDocument come before the call. The check
        // against the end must come before the iterator is used.
        const auto call = std::find_if(opened.inputs.cbegin(), opened.inputs.cend(),
                                       [](const InputItem &i) { return i.key == fixedKey(90); });
        QVERIFY(call != opened.inputs.cend());
        QCOMPARE(call->call.password, QStringLiteral("s3cretPass"));
    }

    void missingFilesAndFolderSearch()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("present.png")), "x"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("relinked")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("relinked/clip.mp4")), "x"));
        preset::PresetDocument document;
        const auto add = [&](int type, const QString &file) {
            InputItem input;
            input.type = type;
            // The size is taken before the input is added, so the input at index 3 is called
            // "Input 4".
            input.title = QStringLiteral("Input %1").arg(document.inputs.size() + 1);
            input.file = file;
            document.inputs << input;
        };
        add(2, dir.filePath(QStringLiteral("present.png")));
        add(2, QString());                                         // empty path
        add(3, dir.path());                                        // a folder
        add(3, QStringLiteral("/gone/away/clip.mp4"));
        add(4, QStringLiteral("/no/such/camera"));                 // cameras are never listed
        QList<preset::MissingFile> missing = preset::collectMissingFiles(document);
        // Three of the five inputs are listed: the empty path, the folder and the vanished clip.
        // The existing picture and the camera are not.
        QCOMPARE(missing.size(), 3);
        QCOMPARE(missing[0].inputIndex, 1);
        QCOMPARE(missing[1].inputIndex, 2);
        QCOMPARE(missing[2].inputIndex, 3);
        QCOMPARE(missing[2].inputTitle, QStringLiteral("Input 4"));
        QVERIFY(missing[2].replacementPath.isEmpty());

        // The dot and the trailing slash are there on purpose: the replacement path must come out
        // clean, without either.
        const QString folder = dir.path() + QStringLiteral("/./relinked/");
        // The clip is matched by its file name, although its old folder is gone. The result counts
        // new matches, so a second search over the same list gives 0.
        QCOMPARE(preset::findMissingFilesInFolder(missing, folder), 1);
        QCOMPARE(missing[2].replacementPath, dir.filePath(QStringLiteral("relinked/clip.mp4")));
        QCOMPARE(preset::findMissingFilesInFolder(missing, folder), 0);
        // A folder that does not exist counts as one without matches, not as an error.
        QCOMPARE(preset::findMissingFilesInFolder(missing, dir.filePath(QStringLiteral("nowhere"))), 0);
    }
};

VASK_TEST_CLASS(PresetFilesTest)
#include "tst_presetfiles.moc"
