/*
 * Checks that data sources survive a save to a production file and an opening of it. Each test
 * joins the preset module to a data rig, brings sources into the state by function calls or
 * directly, stores them with SavePreset and reads them back with OpenPreset in the same engine.
 * The file carries options, bindings and selected rows, while the API key travels by the secret
 * store, so one store must serve both the save and the open. Rows come from a fresh read after
 * opening, which is why the tests tick before they look at cells.
 */
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "datarig.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"

#include <QFile>

using namespace kelm;
using datatest::DataRig;

class DataSourcePresetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A saved production keeps its sources, their options, selected rows and API keys (in the
    // secret store), and the title fields' bindings; opened again, the file is read at the next
    // tick and the bound field shows the selected row.
    void saveAndOpenKeepBindingsAndRows()
    {
        DataRig d;
        MemorySecretStore secrets;
        auto &presets = d.rig.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        preset::newBlankProduction(d.engine());
        const QString path = d.write("players.csv", "Name,Score\nKim,3\nLee,5\nPark,8\n");
        // The API may name this path because the file lies in the rig's data-source folder; the
        // call also sets urlFromApi, which must still be set after opening.
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|Players|" + path, {}, {}, OriginApi).ok);
        QVERIFY(d.call("DataSourceSet", "Players|FirstRowHeaders|True").ok);
        QVERIFY(d.call("DataSourceSet", "Players|ApiKey|key-1").ok);
        QVERIFY(d.call("DataSourceSet", "Players|Loop|False").ok);
        const QUuid title = d.addTitle({"Name", "Score"});
        QVERIFY(d.call("SetTitleDataSource", "Players|||Selected|{0} pts", title.toString(), "Score").ok);
        QVERIFY(d.call("SetTitleDataSource", "Players", title.toString(), "Name").ok);
        // No tick has run yet: setting FirstRowHeaders started the read, and the row selection
        // below needs its rows.
        QVERIFY(d.module->waitForReads(10'000));
        // Rows count from 0 after the header line, so 2 is Park with a score of 8, shown as "8
        // pts".
        QVERIFY(d.call("DataSourceSelectRow", "Players,,2").ok);
        QCOMPARE(d.field(title, 1).text, QStringLiteral("8 pts"));

        const QString file = d.dir.path() + "/show.vask";
        QVERIFY(d.call("SavePreset", file).ok);
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(!stored.readAll().contains("key-1"));
        QVERIFY(d.call("NewPreset", QString()).ok);
        QVERIFY(d.sources().isEmpty());
        QVERIFY(d.call("OpenPreset", file).ok);

        QCOMPARE(d.sources().size(), 1);
        const DataSource &s = d.source();
        QCOMPARE(s.name, QStringLiteral("Players"));
        QVERIFY(s.firstRowHeaders);
        QVERIFY(!s.loop);
        QVERIFY(s.urlFromApi);
        QCOMPARE(s.apiKey, QStringLiteral("key-1"));
        QCOMPARE(s.tables.size(), 1);
        // The index is kept while the table has no rows; clamping it on opening would lose Park
        // before the first read.
        QCOMPARE(s.tables[0].selectedRow, 2);
        QVERIFY(s.tables[0].rows.isEmpty()); // until the first read
        // The title is found by its kind, so the test does not rely on opening to keep input keys.
        QUuid opened;
        for (const InputItem &input : d.rig.state().inputs) {
            if (input.type == InputKind::Title)
                opened = input.key;
        }
        QVERIFY(d.rig.engine->findInput(opened));
        const TitleFieldBinding &binding = d.field(opened, 1).binding;
        QCOMPARE(binding.source, QStringLiteral("Players"));
        QCOMPARE(binding.format, QStringLiteral("{0} pts"));
        QCOMPARE(binding.row, -1);

        // New scores tell a real read from the saved text: "80 pts" can come only from this file.
        d.write("players.csv", "Name,Score\nKim,30\nLee,50\nPark,80\n");
        QVERIFY(d.tickAt(100));
        QCOMPARE(d.source().tables[0].selectedRow, 2);
        QCOMPARE(d.field(opened, 0).text, QStringLiteral("Park"));
        QCOMPARE(d.field(opened, 1).text, QStringLiteral("80 pts"));
    }

    // A file with more sources than a production keeps is read up to the bound, tables and all.
    void openingKeepsAtMostTheBound()
    {
        DataRig d;
        MemorySecretStore secrets;
        auto &presets = d.rig.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        preset::newBlankProduction(d.engine());
        // Written into the state directly, because DataSourceAdd refuses any source past the
        // bound.
        for (int i = 0; i < kMaxDataSources + 5; ++i) {
            DataSource source;
            source.name = QStringLiteral("S%1").arg(i);
            source.type = QStringLiteral("Text");
            // Each table's selected row equals its source's number, so S99 must come back with row
            // 99.
            source.tables = {DataTable{QStringLiteral("Text"), {}, {}, i}};
            d.rig.engine->mutableState().dataSources << source;
        }
        const QString file = d.dir.path() + "/many.vask";
        QVERIFY(d.call("SavePreset", file).ok);
        QVERIFY(d.call("OpenPreset", file).ok);
        QCOMPARE(d.sources().size(), kMaxDataSources);
        QCOMPARE(d.sources().last().name, QStringLiteral("S99"));
        QCOMPARE(d.sources().last().tables.value(0).selectedRow, 99);
    }

    // A production opened for the API counts its data-source addresses as the API's: a file
    // outside the data-source folder is not read.
    void productionOpenedForTheApiReadsOnlyTheFolder()
    {
        DataRig d;
        MemorySecretStore secrets;
        auto &presets = d.rig.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        presets.presetsFolder = d.dir.path() + "/presets";
        preset::newBlankProduction(d.engine());
        const QString outside = d.dir.path() + "/secret.csv";
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret\n");
        secret.close();
        // The operator may name a file outside the folder, so urlFromApi can only become true
        // through the API's opening below.
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|" + outside).ok);
        QVERIFY(d.call("SavePreset", "show", {}, {}, OriginApi).ok);
        QVERIFY(d.call("NewPreset", QString()).ok);
        QVERIFY(d.call("OpenPreset", presets.presetsFolder + "/show.vask", {}, {}, OriginApi).ok);
        QVERIFY(d.source().urlFromApi);
        QVERIFY(d.tickAt(10));
        // Opening itself succeeds; the refusal appears when the tick comes to read the file.
        QCOMPARE(d.source().lastError, QStringLiteral("Data source files from the API must be inside the data-source folder."));
        QVERIFY(d.source().tables.isEmpty());
    }
};

VASK_TEST_CLASS(DataSourcePresetTest)
#include "tst_datasourcepresets.moc"
