/*
 * Tests that the SRT passphrase and the call password of a production stay out of the written
 * preset and travel through a secret store instead. Saving puts them in the store, and opening or
 * restoring puts them back into the document. A secret comes back only when the production id and
 * the input's destination are those it was kept under. The tests therefore keep or save first,
 * change one thing, and then restore from the same store. Each test builds its own store, so no
 * entry passes from one test to another.
 */
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "presetfixtures.h"
#include "core/engine.h"
#include "preset/presetfiles.h"
#include "preset/presetsecrets.h"
#include "core/presetvalues.h"
#include "preset/presetxml.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

// Neither value holds a character that XML escapes, so a plain byte search of the file finds it if
// it was written.
constexpr char kPassphrase[] = "srt-passphrase-1234";
constexpr char kCallPassword[] = "call-password-5678";

// Input 0 is the stream and input 1 is the call; the tests reach them by these positions. The keys
// and the production id are fixed, so two calls give documents that share the same stored secrets.
preset::PresetDocument productionWithSecrets()
{
    preset::PresetDocument document;
    document.productionId = fixedKey(70);
    InputItem stream;
    stream.key = fixedKey(1);
    stream.type = 12;
    stream.media.streamType = QStringLiteral("SRT (Caller)");
    stream.media.url = QStringLiteral("srt://127.0.0.1:9000");
    stream.media.srtHost = QStringLiteral("127.0.0.1");
    stream.media.srtPort = 9000;
    stream.media.srtPassphrase = QString::fromLatin1(kPassphrase);
    InputItem call;
    call.key = fixedKey(2);
    call.type = 20;
    call.call.connectMode = true;
    call.call.connectAddress = QStringLiteral("127.0.0.1:7000");
    call.call.password = QString::fromLatin1(kCallPassword);
    document.inputs << stream << call;
    return document;
}

// Gives an empty array when the file cannot be opened. A check that something is absent passes on
// empty bytes, so a caller should first check that there are some.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends the bytes through a real file, because openPresetFile takes a path and the store together.
// A failed write gives an empty document and a failed open only warns, which is why callers read
// inputs with value(0) instead of an index that must exist.
preset::PresetDocument openWith(MemorySecretStore &store, const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.vask"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Closing flushes the buffered bytes; without it the open by path below could see a shorter
    // file.
    file.close();
    preset::PresetDocument document;
    QString error;
    if (!preset::openPresetFile(storedElements(), path, &document, &error, &store))
        qWarning("open failed: %s", qPrintable(error));
    return document;
}

} // namespace

class PresetInputSecretsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noWrittenPresetCarriesASecret()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore store;
        QString error;
        QVERIFY2(preset::savePresetFile(storedElements(), path, productionWithSecrets(), &error, &store), qPrintable(error));
        const QByteArray bytes = fileBytes(path);
        // The absence checks below would pass on an empty array, so this must come first.
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains(kPassphrase));
        QVERIFY(!bytes.contains(kCallPassword));
        QVERIFY(!bytes.contains("srtPassphrase"));
        // One entry for the passphrase and one for the call password.
        QCOMPARE(store.entries.size(), 2);
        // An entry name has 1 to 64 characters: a lower-case letter or digit, then up to 63 more
        // that may also be hyphens.
        const QRegularExpression valid(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
        for (const QString &name : store.entries.keys())
            QVERIFY2(valid.match(name).hasMatch(), qPrintable(name));
    }

    void aPassphraseInTheFileMovesToTheStore()
    {
        QByteArray written = writePresetXml(storedElements(), productionWithSecrets());
        // The writer leaves the passphrase out, so the attribute is put in by hand, just before
        // one that the stream element does carry.
        written.replace("srtKeyLength=", QByteArray(QByteArray("srtPassphrase=\"") + kPassphrase + "\" srtKeyLength="));
        // The store starts empty, so the passphrase checked below can only have come from the
        // file.
        MemorySecretStore store;
        const preset::PresetDocument opened = openWith(store, written);
        QCOMPARE(opened.inputs.value(0).media.srtPassphrase, QString::fromLatin1(kPassphrase));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("resaved.vask"));
        QString error;
        QVERIFY(preset::savePresetFile(storedElements(), path, opened, &error, &store));
        QVERIFY(!fileBytes(path).contains(kPassphrase));
        // Together with the check above this shows that the secret moved on saving and was not
        // simply dropped.
        QVERIFY(store.entries.values().contains(QByteArray(kPassphrase)));
    }

    // A file that sends an input somewhere else, or belongs to another production, finds no secret.
    void aStoredSecretServesOnlyItsProductionAndDestination_data()
    {
        // Each row changes one field. The flags say which of the two secrets must still come back,
        // so a change to the stream must not cost the call its password, nor the other way round.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("streamRestored");
        QTest::addColumn<bool>("callRestored");
        QTest::addRow("nothing") << "" << true << true;
        QTest::addRow("stream url") << "url" << false << true;
        QTest::addRow("srt host") << "host" << false << true;
        QTest::addRow("srt port") << "port" << false << true;
        QTest::addRow("stream type") << "type" << false << true;
        QTest::addRow("call server") << "server" << true << false;
        QTest::addRow("call mode") << "mode" << true << false;
        QTest::addRow("another production") << "production" << false << false;
        QTest::addRow("no production") << "none" << false << false;
    }

    void aStoredSecretServesOnlyItsProductionAndDestination()
    {
        QFETCH(QString, change);
        QFETCH(bool, streamRestored);
        QFETCH(bool, callRestored);
        MemorySecretStore store;
        QString error;
        QVERIFY(preset::keepPresetSecrets(store, productionWithSecrets(), &error));

        preset::PresetDocument opened = productionWithSecrets();
        opened.inputs[0].media.srtPassphrase.clear(); // as a file without secrets reads
        opened.inputs[1].call.password.clear();
        // These references point into the input list, so nothing may add inputs to the document or
        // copy it while they are in use.
        InputStreamSettings &media = opened.inputs[0].media;
        InputCallSettings &call = opened.inputs[1].call;
        if (change == QLatin1String("url"))
            media.url = QStringLiteral("srt://127.0.0.2:9000");
        else if (change == QLatin1String("host"))
            media.srtHost = QStringLiteral("127.0.0.3");
        else if (change == QLatin1String("port"))
            media.srtPort = 9001;
        else if (change == QLatin1String("type"))
            media.streamType = QStringLiteral("SRT (Listener)");
        else if (change == QLatin1String("server"))
            call.connectAddress = QStringLiteral("127.0.0.9:7000");
        else if (change == QLatin1String("mode"))
            call.connectMode = false;
        else if (change == QLatin1String("production"))
            opened.productionId = fixedKey(71);
        else if (change == QLatin1String("none"))
            opened.productionId = QUuid();
        preset::restorePresetSecrets(store, opened);
        // Where nothing is restored, the field must stay as empty as it was cleared above.
        QCOMPARE(opened.inputs[0].media.srtPassphrase,
                 streamRestored ? QString::fromLatin1(kPassphrase) : QString());
        QCOMPARE(opened.inputs[1].call.password, callRestored ? QString::fromLatin1(kCallPassword) : QString());
    }

    void aFileNamingAnotherServerGetsNoPassphrase()
    {
        MemorySecretStore store;
        QString error;
        const preset::PresetDocument original = productionWithSecrets();
        QVERIFY(preset::keepPresetSecrets(store, original, &error));
        QByteArray bytes = writePresetXml(storedElements(), original);
        // The unchanged bytes get the passphrase from the store, so the empty result below is due
        // to the changed address alone.
        QCOMPARE(openWith(store, bytes).inputs.value(0).media.srtPassphrase, QString::fromLatin1(kPassphrase));
        // The closing quote ties the match to the end of an attribute value. The check matters
        // because replace does nothing, silently, when the text is not found.
        QVERIFY(bytes.contains("srt://127.0.0.1:9000\""));
        bytes.replace("srt://127.0.0.1:9000\"", "srt://127.0.0.2:9000\"");
        QVERIFY(openWith(store, bytes).inputs.value(0).media.srtPassphrase.isEmpty());
    }

    void twoProductionsKeepTheirOwnSecrets()
    {
        MemorySecretStore store;
        QString error;
        preset::PresetDocument first = productionWithSecrets();
        preset::PresetDocument second = productionWithSecrets(); // same input keys, as after "save as"
        second.productionId = fixedKey(71);
        second.inputs[0].media.srtPassphrase = QStringLiteral("other-passphrase");
        QVERIFY(preset::keepPresetSecrets(store, first, &error));
        // Kept after the first production, so entries named by input key alone would overwrite the
        // first passphrase here.
        QVERIFY(preset::keepPresetSecrets(store, second, &error));
        // Cleared so that the value compared below must come out of the store.
        first.inputs[0].media.srtPassphrase.clear();
        preset::restorePresetSecrets(store, first);
        QCOMPARE(first.inputs[0].media.srtPassphrase, QString::fromLatin1(kPassphrase));
    }
};

VASK_TEST_CLASS(PresetInputSecretsTest)
#include "tst_presetinputsecrets.moc"
