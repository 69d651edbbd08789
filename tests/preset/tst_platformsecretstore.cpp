/*
 * Saves a document through a secret store, then opens the file once without the store and once
 * with it, to show that the passphrase travels by the store alone. The steps depend on one
 * another: the save settles the production id, the opened document carries it, and the entry's
 * name is made from that id and the input.
 */
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "presetfixtures.h"
#include "preset/presetfiles.h"
#include "preset/platformsecretstore.h"
#include "preset/presetsecrets.h"

#include <QTest>

using namespace kelm;

// A production saved with the user's secret store keeps its SRT passphrase out of the file
// and gets it back when opened.
class PlatformSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passphraseTravelsThroughTheStore()
    {
        // Declared first, so it is destroyed last, after the store and the documents.
        SettingsSandbox sandbox;
        preset::PlatformSecretStore store;
        preset::PresetDocument document;
        InputItem input;
        input.key = QUuid::createUuid();
        input.type = 12;
        input.title = QStringLiteral("Remote");
        input.media.srtPassphrase = QStringLiteral("very-secret-phrase");
        document.inputs << input;

        const QString path = sandbox.path() + "/shows/show.vask";
        QString error;
        QVERIFY2(preset::savePresetFile(presettest::storedElements(), path, document, &error, &store), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("very-secret-phrase"));

        preset::PresetDocument peeked;
        // Opening still succeeds; the passphrase is simply left empty.
        QVERIFY(preset::openPresetFile(presettest::storedElements(), path, &peeked, &error)); // no store: nothing restored
        QVERIFY(peeked.inputs.at(0).media.srtPassphrase.isEmpty());

        preset::PresetDocument opened;
        QVERIFY2(preset::openPresetFile(presettest::storedElements(), path, &opened, &error, &store), qPrintable(error));
        QCOMPARE(opened.inputs.at(0).media.srtPassphrase, QStringLiteral("very-secret-phrase"));
        // the save gave the production its id, which binds the entry
        QVERIFY(!opened.productionId.isNull());
        // The name is rebuilt from the opened document alone, so that document must carry the id
        // and input the entry was saved under.
        const QString entry = preset::srtPassphraseSecretName(opened.productionId, opened.inputs.at(0));
        QVERIFY(store.remove(entry));
        QVERIFY(store.read(entry).isEmpty());
    }
};

VASK_TEST_CLASS(PlatformSecretStoreTest)
#include "tst_platformsecretstore.moc"
