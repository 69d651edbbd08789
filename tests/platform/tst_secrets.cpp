/*
 * Drives the secret store through its free functions: a value is written into a folder under a
 * name, read back with a status, listed by prefix and removed. Between those calls the cases look
 * at the disk directly, at permissions, stray files and raw bytes, or damage files by hand to see
 * how a read reports them. Cases that need files work in a QTemporaryDir of their own, so they
 * share no stored data. The last case leaves secrets aside and checks the atomic file write alone.
 */
#include "common/testmain.h"

#include "platform/atomicfile.h"
#include "platform/secrets.h"
#include "platform/secretsealing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace secrets = kelm::platform::secrets;

// Every case names its own folder, which always means the file back end: no keyring needed.
class SecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows sit on both sides of each rule: 64 characters pass and 65 fail, a hyphen may end a
    // name but not begin it, and a digit may begin it. Upper case, dots, slashes and the empty
    // name are refused.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addRow("64") << QString(64, 'a') << true;
        QTest::addRow("65") << QString(65, 'a') << false;
        QTest::addRow("a-") << "a-" << true;
        QTest::addRow("digits") << "0-youtube-1" << true;
        QTest::addRow("upper") << "Api" << false;
        QTest::addRow("dot") << "a.b" << false;
        QTest::addRow("slash") << "a/b" << false;
        QTest::addRow("dotdot") << ".." << false;
        QTest::addRow("leading hyphen") << "-a" << false;
        QTest::addRow("empty") << "" << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(secrets::isValidName(name), valid);
        QTemporaryDir dir;
        QString error;
        QCOMPARE(secrets::write(dir.path(), name, "x", &error), valid);
        // A good name must leave the text empty, and a bad one must give exactly this message, so
        // changing the wording breaks the refused rows.
        QCOMPARE(error, valid ? QString() : QStringLiteral("invalid secret name"));
        // For a valid row this takes away the value just written. For the others it returns false:
        // an invalid name is refused, not treated as an absent entry.
        QCOMPARE(secrets::remove(dir.path(), name), valid);
        QVERIFY(!secrets::write(dir.path(), "Bad", "x")); // no error pointer: still refused
    }

    void writeReadReplaceRemove()
    {
        QTemporaryDir dir;
        // None of these three levels exists yet, so the first write has to create the whole path.
        const QString folder = dir.filePath("a/b/secrets");
        // Starts at a value the first read must not report, so a read that left the status
        // untouched would fail the check below.
        secrets::ReadStatus status = secrets::ReadStatus::Found;
        QCOMPARE(secrets::read(folder, "api-password", &status), QByteArray());
        QCOMPARE(status, secrets::ReadStatus::Missing);
        QVERIFY(!QFileInfo::exists(folder)); // nothing made before a write

        QVERIFY(secrets::write(folder, "api-password", "first"));
        // The explicit length keeps the zero byte: 6 bytes of "second", 1 zero and 5 of "bytes"
        // make 12. Built from the literal alone, the array would stop after "second".
        QVERIFY(secrets::write(folder, "api-password", QByteArray("second\0bytes", 12)));
        QCOMPARE(secrets::read(folder, "api-password", &status), QByteArray("second\0bytes", 12));
        QCOMPARE(status, secrets::ReadStatus::Found);
        QVERIFY(secrets::exists(folder, "api-password"));

        // The group and other bits together. An empty intersection with this mask shows that only
        // the owner has access, whatever the owner's own bits are.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QString file = folder + "/" + secrets::fileName("api-password");
        QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
        // The owner needs the execute bit on a folder to reach the files in it; the value file has
        // no use for it.
        QVERIFY(QFile::permissions(folder) & QFileDevice::ExeOwner);
        QVERIFY(!(QFile::permissions(file) & QFileDevice::ExeOwner));
        // Hidden files are listed too, so a temporary file left by either write would show. Two
        // writes of one name leave one value file beside the key file.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{secrets::fileName("api-password"), secrets::sealKeyFileName()}));
        QCOMPARE(QFile::permissions(folder + "/" + secrets::sealKeyFileName()) & others, QFileDevice::Permissions());
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(!stored.readAll().contains("second")); // sealed, not in the clear

        QVERIFY(secrets::remove(folder, "api-password"));
        QVERIFY(!secrets::exists(folder, "api-password"));
        // Removing a valid name that has no entry counts as success, so a caller need not ask
        // exists first.
        QVERIFY(secrets::remove(folder, "never-written"));
        QCOMPARE(secrets::read(folder, "Invalid", &status), QByteArray());
        QCOMPARE(status, secrets::ReadStatus::InvalidName);
    }

    // A file moved to another name, or a damaged one, is unreadable, not missing.
    void movedOrDamagedFilesAreUnreadable()
    {
        QTemporaryDir dir;
        QVERIFY(secrets::write(dir.path(), "one", "value"));
        // The bytes stay intact and the key stays in the same folder, so the changed name is all
        // that can make the read fail.
        QVERIFY(QFile::rename(dir.filePath(secrets::fileName("one")), dir.filePath(secrets::fileName("two"))));
        secrets::ReadStatus status = secrets::ReadStatus::Found;
        QCOMPARE(secrets::read(dir.path(), "two", &status), QByteArray());
        QCOMPARE(status, secrets::ReadStatus::Unreadable);
        // exists still answers yes here: it tells that an entry is there, not that read can give
        // its value.
        QVERIFY(secrets::exists(dir.path(), "two"));

        QFile damaged(dir.filePath(secrets::fileName("three")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("garbage");
        damaged.close();
        QCOMPARE(secrets::read(dir.path(), "three", &status), QByteArray());
        QCOMPARE(status, secrets::ReadStatus::Unreadable);
    }

    // The key is never replaced: a damaged one makes reads unreadable and writes fail, and
    // files of the first version (the value as it is) still read.
    void sealingKeyAndOlderFiles()
    {
        QTemporaryDir dir;
        QVERIFY(secrets::write(dir.path(), "stream-key", "abc123"));
        QFile key(dir.filePath(secrets::sealKeyFileName()));
        // WriteOnly truncates the file, so after the close it holds just the five bytes of
        // "short".
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write("short");
        key.close();
        secrets::ReadStatus status = secrets::ReadStatus::Found;
        QCOMPARE(secrets::read(dir.path(), "stream-key", &status), QByteArray());
        QCOMPARE(status, secrets::ReadStatus::Unreadable);
        QString error;
        QVERIFY(!secrets::write(dir.path(), "other", "x", &error));
        QVERIFY2(error.startsWith("cannot protect the secret: the key file"), qPrintable(error));
        // Reads the file afresh to show that neither the failed read nor the failed write put a
        // new key in place of those five bytes.
        QFile keyAgain(dir.filePath(secrets::sealKeyFileName()));
        QVERIFY(keyAgain.open(QIODevice::ReadOnly));
        QCOMPARE(keyAgain.readAll(), QByteArray("short"));

        QTemporaryDir older;
        QFile plain(older.filePath(secrets::fileName("api-password")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The plain form is a marker line, the name on a line of its own, then the value up to the
        // end. This folder has no key file, so such a read must work without one.
        plain.write("VASK secret 1\napi-password\nold-value");
        plain.close();
        QCOMPARE(secrets::read(older.path(), "api-password", &status), QByteArray("old-value"));
        QCOMPARE(status, secrets::ReadStatus::Found);

        // A sealed value bound to one name does not open under another.
        QByteArray k(32, 'k'), out;
        // Calls the sealing functions directly, with no files involved, so the refusal below comes
        // from the sealed bytes themselves and not from a file name.
        const QByteArray sealed = secrets::sealSecret(k, "one", "value");
        QVERIFY(secrets::unsealSecret(k, "one", sealed, &out));
        QCOMPARE(out, QByteArray("value"));
        QVERIFY(!secrets::unsealSecret(k, "two", sealed, &out));
    }

    void folderThatCannotBeMade()
    {
        QTemporaryDir dir;
        // A regular file stands where a parent folder is needed, so the path cannot be made even
        // by a user whom permissions do not stop.
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!secrets::write(dir.filePath("blocker/secrets"), "name", "x", &error));
        QVERIFY2(error.startsWith("cannot create "), qPrintable(error));
    }

    // Names by prefix: stored secrets only, never a link, a folder or a file of an invalid name.
    void namesWithPrefix()
    {
        QTemporaryDir dir;
        // The two wanted names are written in reverse order, so the expected list also shows that
        // the result is sorted. "revoke-youtube-x" has the same words but does not begin with the
        // prefix.
        for (const char *name : {"youtube-revoke-bbb", "youtube-revoke-aaa", "youtube-other", "revoke-youtube-x"})
            QVERIFY(secrets::write(dir.path(), name, "token"));
        // This folder, the link and the upper-case file all get their names from fileName and
        // match the prefix, so they can be left out only for what they are or for the invalid
        // name.
        QVERIFY(QDir(dir.path()).mkdir(secrets::fileName("youtube-revoke-folder")));
        QVERIFY(QFile::link(dir.filePath(secrets::fileName("youtube-revoke-aaa")),
                            dir.filePath(secrets::fileName("youtube-revoke-link"))));
        QFile invalid(dir.filePath(secrets::fileName("youtube-revoke-Upper")));
        QVERIFY(invalid.open(QIODevice::WriteOnly));
        invalid.close();
        QCOMPARE(secrets::namesWithPrefix(dir.path(), "youtube-revoke-"),
                 (QStringList{"youtube-revoke-aaa", "youtube-revoke-bbb"}));
        QCOMPARE(secrets::namesWithPrefix(dir.path(), "nothing-"), QStringList());
        QCOMPARE(secrets::namesWithPrefix(dir.filePath("missing"), "youtube-"), QStringList());
    }

    void defaultFolderAndDescription()
    {
        // The calls below take no folder or an empty one, so the files back end is set explicitly
        // to keep the answers independent of a keyring on the machine.
        secrets::setBackend(secrets::Backend::FilesOnly);
        QVERIFY(!secrets::usesSecretService());
        QVERIFY(secrets::directory(QString()).endsWith("/secrets"));
        QCOMPARE(secrets::directory("/x"), QStringLiteral("/x"));
        QVERIFY(secrets::storageDescription().contains("file permissions"));
        QVERIFY(secrets::storageDescription().contains("encrypted"));
    }

    void atomicWriteReplacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/file.txt");
        QVERIFY(kelm::platform::writeFileAtomically(path, "a much longer first content"));
        // Shorter than the first content, so any of the old bytes left past the new end would show
        // in the read.
        QVERIFY(kelm::platform::writeFileAtomically(path, "short"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short"));
        // One entry, hidden ones included, means no temporary file stayed beside the target.
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QString error;
        QVERIFY(!kelm::platform::writeFileAtomically(dir.path(), "x", &error)); // a folder is no file
        QVERIFY(!error.isEmpty());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp file.
VASK_TEST_CLASS(SecretStoreTest)
#include "tst_secrets.moc"
