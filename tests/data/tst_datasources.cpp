/*
 * Tests the data-source functions from the call down to the text of a title field, with a fresh
 * rig for each data row. A source gets its data from a local file at a tick, from a refresh or
 * from a payload handed in; the test waits for the background read and then checks tables,
 * lastError and the number of signals. Tests that need only tables write them into the state of a
 * source with an empty address, so no read replaces them. The last class calls runRead directly,
 * without engine functions or ticks, to check what a read makes of the file it opened.
 */
#include "common/testmain.h"
#include "data/datasourceread.h"
#include "data/datatables.h"
#include "datarig.h"

#include <QSignalSpy>
#include <sys/stat.h>

using namespace kelm;
using datatest::DataRig;

namespace {

using Rows = QList<QStringList>;

// Builds a one-column table whose cells are their own row numbers. With rows at 0 it has a header
// and no rows. The selected row is stored unchecked, so a caller must pick one that suits its
// case.
DataTable tableOf(const QString &name, int rows, int selected = 0)
{
    DataTable table;
    table.name = name;
    table.header = {QStringLiteral("Column1")};
    for (int i = 0; i < rows; ++i)
        table.rows << QStringList{QString::number(i)};
    table.selectedRow = selected;
    return table;
}

} // namespace

// Spies are created after the set-up calls, so their counts hold just the signals of the step
// being tested. A source's tables are replaced when a read is taken in, hence the wait before each
// look at them.
class DataSourceFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // DataSourceAdd after the sources already there: the type spelt as listed, a free name, the message.
    void add_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // An empty type marks a call that must be refused; add() derives the expected result, list
        // length and signal count from it.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("url");
        QTest::addRow("type as name") << QStringList{} << "json||" << "Data source added: JSON" << "JSON" << "";
        QTest::addRow("second") << QStringList{"JSON"} << "json||" << "Data source added: JSON 2" << "JSON" << "";
        // Names are compared ignoring case, so "json 2" takes the place of "JSON 2" and the next
        // free number is 3.
        QTest::addRow("third") << QStringList{"JSON", "json 2"} << "JSON" << "Data source added: JSON 3" << "JSON" << "";
        // The lowest free number is used: with JSON and JSON 3 taken the new name is JSON 2, not
        // JSON 4.
        QTest::addRow("gap") << QStringList{"JSON", "JSON 3"} << "JSON" << "Data source added: JSON 2" << "JSON" << "";
        // Only the first two bars split the value and the parts are trimmed, so a bar inside the
        // address belongs to the address.
        QTest::addRow("type spelling") << QStringList{} << " excel/csv | Scores | /tmp/a|b.csv "
                                       << "Data source added: Scores" << "Excel/CSV" << "/tmp/a|b.csv";
        QTest::addRow("unknown type") << QStringList{} << "XLSX|x|"
                                      << "Data source type must be one of: Excel/CSV, Google Sheets, JSON, RSS, Text, "
                                         "XML, ZoomChat"
                                      << "" << "";
        // This type is in the list of the message above, yet it is refused with a message of its
        // own.
        QTest::addRow("listed but refused") << QStringList{} << "zoomchat|z|"
                                            << "Zoom Chat sources need the Zoom input (a later phase)." << "" << "";
        // 257 characters is one more than the bound.
        QTest::addRow("name too long") << QStringList{} << "Text|" + QString(257, u'n') + "|"
                                       << "A data source name may hold at most 256 characters." << "" << "";
    }
    void add()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, type);
        QFETCH(QString, url);
        DataRig d;
        for (const QString &name : existing)
            QVERIFY(d.call("DataSourceAdd", "JSON|" + name + "|").ok);
        QSignalSpy changes(&d.engine(), &Engine::dataSourcesChanged);
        const FunctionResult result = d.call("DataSourceAdd", value);
        QCOMPARE(result.message, message);
        QCOMPARE(result.ok, !type.isEmpty());
        QCOMPARE(d.sources().size(), existing.size() + (result.ok ? 1 : 0));
        // A successful add is announced exactly once and a refused one not at all.
        QCOMPARE(changes.size(), result.ok ? 1 : 0);
        if (result.ok) {
            // The expected name is cut from the message, which ties the reply to the name really
            // stored.
            QCOMPARE(d.sources().last().name, message.mid(QStringLiteral("Data source added: ").size()));
            QCOMPARE(d.sources().last().type, type);
            QCOMPARE(d.sources().last().url, url);
            QCOMPARE(d.sources().last().nextFetchMs, 0); // read at the next tick, not in the call
            QVERIFY(d.sources().last().tables.isEmpty());
        }
    }

    // An empty name makes the function choose one, so the loop fills the list without clashes:
    // Text, Text 2 and so on. The call after the bound must be refused and leave the list as it
    // was.
    void addStopsAtTheListBound()
    {
        DataRig d;
        for (int i = 0; i < kMaxDataSources; ++i)
            QVERIFY(d.call("DataSourceAdd", "Text||").ok);
        const FunctionResult refused = d.call("DataSourceAdd", "Text||");
        QCOMPARE(refused.message, QStringLiteral("The data-source list holds at most 100 entries."));
        QCOMPARE(d.sources().size(), kMaxDataSources);
    }

    // DataSourceSet: every property's checks and what a failure leaves.
    void set_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: success
        // Names an entry of the map in set(); empty when the row checks the message alone.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::addRow("too few parts") << "S|Loop" << "Value must be \"<data source>|<property>|<value>\"." << "" << "";
        QTest::addRow("unknown source") << " T |Loop|True" << "Data source not found: T" << "" << "";
        // Property names match in any case. 99 is one below the floor, and the period stays at the
        // 1000 a new source starts with.
        QTest::addRow("refresh below floor") << "S|refreshms|99" << "RefreshMs must be 100 or more." << "refreshMs" << "1000";
        QTest::addRow("refresh at floor") << "S|RefreshMs|100" << "" << "refreshMs" << "100";
        // The number must be written in plain digits; 1e3 gets the same refusal as a number that
        // is too small.
        QTest::addRow("refresh in exponent form") << "S|RefreshMs|1e3" << "RefreshMs must be 100 or more." << "refreshMs"
                                                  << "1000";
        // Zero is refused and the starting value of 5 seconds stays.
        QTest::addRow("seconds zero") << "S|AutoNextSeconds|0" << "AutoNextSeconds must be 1 or more." << "autoNextSeconds"
                                      << "5";
        // The largest int is accepted as seconds, so its value in milliseconds needs 64 bits.
        QTest::addRow("seconds at int top") << "S|AutoNextSeconds|2147483647" << "" << "autoNextSeconds" << "2147483647";
        // A flag is true for the word true in any case and with spaces around it; another word
        // such as yes sets it to false without an error.
        QTest::addRow("loop yes is false") << "S|Loop|yes" << "" << "loop" << "false";
        QTest::addRow("paused true") << "S|Paused| TRUE " << "" << "paused" << "true";
        // The value splits at its first two bars, so everything after them is the address.
        QTest::addRow("url keeps its bars") << "S|Url|/tmp/a|b|c.csv" << "" << "url" << "/tmp/a|b|c.csv";
        // A source does not clash with its own name, which allows a change of case alone.
        QTest::addRow("own name in capitals") << "S|Name|s" << "" << "name" << "s";
        // The second source is called Other, and the comparison ignores case.
        QTest::addRow("name of another") << "S|Name|other" << "The name is empty or taken: other" << "name" << "S";
        // The name is trimmed before the check, so a single space counts as empty.
        QTest::addRow("empty name") << "S|Name| " << "The name is empty or taken: " << "name" << "S";
        // Nothing has been read yet, so there is no table a name could match.
        QTest::addRow("table without tables") << "S|Table|Default" << "Table not found: Default" << "currentTable" << "0";
        QTest::addRow("unknown property") << "S| Colour |x" << "Unknown data source property: Colour" << "" << "";
        QTest::addRow("api key") << "S|ApiKey|k-1" << "" << "apiKey" << "k-1";
        QTest::addRow("header flag") << "S|FirstRowHeaders|True" << "" << "firstRowHeaders" << "true";
    }
    void set()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "Text|S|").ok);
        QVERIFY(d.call("DataSourceAdd", "Text|Other|").ok);
        // A copy, not a reference, because the call below may change the source in place.
        const DataSource before = d.source();
        const FunctionResult result = d.call("DataSourceSet", value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        const DataSource &s = d.source();
        // Every property is turned into text so that one data column can hold the expected value
        // of a flag, a number or a string.
        const std::map<QString, QString> members{
            {"refreshMs", QString::number(s.refreshMs)},
            {"autoNextSeconds", QString::number(s.autoNextSeconds)},
            {"loop", s.loop ? "true" : "false"},
            {"paused", s.paused ? "true" : "false"},
            {"url", s.url},
            {"name", s.name},
            {"currentTable", QString::number(s.currentTable)},
            {"apiKey", s.apiKey},
            {"firstRowHeaders", s.firstRowHeaders ? "true" : "false"},
        };
        // at() throws for an unknown key, so a new data row must use a name from this map.
        if (!member.isEmpty())
            QCOMPARE(members.at(member), expected);
        if (!result.ok)
            QCOMPARE(s.name, before.name);
    }

    // A new address or table option reads the source from scratch at once; the key and the
    // period keep what was read.
    void resettingProperties_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        // True when the setting must discard what was read, selected row included.
        QTest::addColumn<bool>("reset");
        QTest::addRow("XPath") << "XPath" << "/a" << true;
        QTest::addRow("FirstRowHeaders") << "FirstRowHeaders" << "True" << true;
        QTest::addRow("RowsToColumns") << "RowsToColumns" << "True" << true;
        QTest::addRow("ApiKey") << "ApiKey" << "secret" << false;
        QTest::addRow("Loop") << "Loop" << "False" << false;
    }
    void resettingProperties()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(bool, reset);
        DataRig d;
        const QString path = d.write("a.csv", "Name,Score\nKim,3\n");
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|" + path).ok);
        QVERIFY(d.tickAt(10));
        // Headers are off at this point, so the line Name,Score counts as a row too.
        QCOMPARE(d.source().tables.value(0).rows.size(), 2);
        // Row 1 serves as the marker: a reset brings it back to 0, while a mere change of option
        // leaves it at 1.
        d.mutableSource().tables[0].selectedRow = 1;
        QVERIFY(d.call("DataSourceSet", "S|" + property + "|" + value).ok);
        // The read runs during the call and is taken in just after it.
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(d.source().tables.size(), 1);
        if (property == "FirstRowHeaders")
            QCOMPARE(d.source().tables[0].header, (QStringList{"Name", "Score"}));
        QCOMPARE(d.source().tables[0].selectedRow, reset ? 0 : 1);
    }

    // Renaming moves every binding that names the old name in any case; removing keeps the texts.
    void renameAndRemoveKeepBindings()
    {
        DataRig d;
        const QString path = d.write("a.csv", "Headline\nFirst\n");
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|Scores|" + path).ok);
        QVERIFY(d.call("DataSourceSet", "Scores|FirstRowHeaders|True").ok);
        const QUuid title = d.addTitle({"Headline"});
        // The binding keeps the name as typed, here in capitals, so the rename further down has to
        // match it ignoring case.
        QVERIFY(d.call("SetTitleDataSource", "SCORES", title.toString(), "Headline").ok);
        QVERIFY(d.tickAt(10));
        QCOMPARE(d.field(title, 0).text, QStringLiteral("First"));
        // Both the lookup of the source and the update of its bindings ignore case: the call says
        // scores, the binding SCORES, the source Scores.
        QVERIFY(d.call("DataSourceSet", "scores|Name|Results").ok);
        QCOMPARE(d.field(title, 0).binding.source, QStringLiteral("Results"));
        QVERIFY(d.call("DataSourceRemove", " results ").ok);
        // A binding refers to its source by name and may outlive it; removal touches neither the
        // binding nor the text on air.
        QCOMPARE(d.field(title, 0).binding.source, QStringLiteral("Results"));
        QCOMPARE(d.field(title, 0).text, QStringLiteral("First"));
        QCOMPARE(d.call("DataSourceRemove", "Results").message, QStringLiteral("Data source not found: Results"));
        QVERIFY(d.call("DataSourceAdd", "Text|x|").ok);
        // The value plays no part in this function; whatever is passed, the list is emptied.
        QVERIFY(d.call("DataSourceRemoveAll", "ignored").ok);
        QVERIFY(d.sources().isEmpty());
    }

    // A local address an API call names must lie in the data-source folder, links followed; the
    // operator names any file. A production the API opens counts as the API's.
    void apiAddressesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("where"); // inside, outside, link, web
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("add, API, inside") << "DataSourceAdd" << "inside" << int(OriginApi) << true;
        QTest::addRow("add, API, outside") << "DataSourceAdd" << "outside" << int(OriginApi) << false;
        // A file URL counts as a local address and is held to the same folder rule as a plain
        // path.
        QTest::addRow("add, API, file URL outside") << "DataSourceAdd" << "outside URL" << int(OriginApi) << false;
        // The path begins with the folder's own name but leads out of it, so comparing the text of
        // the two paths would not be enough.
        QTest::addRow("add, API, dot-dot") << "DataSourceAdd" << "dot-dot" << int(OriginApi) << false;
        // The folder rule is for local files; a web address passes for the API as well.
        QTest::addRow("add, API, web") << "DataSourceAdd" << "web" << int(OriginApi) << true;
        QTest::addRow("add, operator, outside") << "DataSourceAdd" << "outside" << int(OriginUser) << true;
        QTest::addRow("set, API, outside") << "DataSourceSet" << "outside" << int(OriginApi) << false;
        QTest::addRow("set, API, inside") << "DataSourceSet" << "inside" << int(OriginApi) << true;
        QTest::addRow("set, operator, outside") << "DataSourceSet" << "outside" << int(OriginUser) << true;
    }
    void apiAddressesStayInTheFolder()
    {
        QFETCH(QString, function);
        QFETCH(QString, where);
        QFETCH(int, origin);
        QFETCH(bool, accepted);
        DataRig d;
        const QString inside = d.write("in.csv", "a\n");
        // This file lies beside the data-source folder, in the same temporary directory.
        const QString outside = d.dir.path() + "/secret.csv";
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret\n");
        secret.close();
        const QMap<QString, QString> addresses{{"inside", inside},
                                               {"outside", outside},
                                               {"outside URL", QUrl::fromLocalFile(outside).toString()},
                                               {"dot-dot", d.folder + "/../secret.csv"},
                                               {"web", "https://data.example/x.csv"}};
        const QString address = addresses.value(where);
        FunctionResult result;
        if (function == "DataSourceAdd") {
            result = d.call(function, "Excel/CSV|S|" + address, {}, {}, origin);
        } else {
            // The source starts with an empty address set by the operator, so the flag checked
            // below must come from the change of address.
            QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|").ok);
            result = d.call(function, "S|Url|" + address, {}, {}, origin);
        }
        QCOMPARE(result.ok, accepted);
        if (!accepted) {
            QCOMPARE(result.message, QStringLiteral("Data source files from the API must be inside the data-source folder."));
            return;
        }
        // The flag records who set the address, and later reads are judged by it.
        QCOMPARE(d.source().urlFromApi, origin == OriginApi);
        QVERIFY(d.tickAt(10));
        // For a web address the tick only asks for a fetch, so there are no rows to look at. The
        // other files have a single line, and with headers off its text is row 0.
        if (where != "web")
            QCOMPARE(d.source().tables.value(0).rows.value(0).value(0), where == "inside" ? "a" : "secret");
    }

    // What an API source reads is judged again at every read: a link in the folder that later
    // leads out is refused and the last good tables stay; the operator's own source may follow it.
    void apiSourcesAreCheckedAtEveryRead()
    {
        DataRig d;
        const QString outside = d.dir.path() + "/secret.csv";
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        // Longer than "good" on purpose: the change of size shows even if both files carry the
        // same modification time. The comma gives two cells, and the space after it stays in the
        // second.
        secret.write("secret, longer\n");
        secret.close();
        const QString good = d.write("good.csv", "good\n");
        const QString link = d.folder + "/link.csv";
        QVERIFY(QFile::link(good, link));
        // When the source is added the link points to a file in the folder, so the API's call is
        // accepted.
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|" + link, {}, {}, OriginApi).ok);
        QVERIFY(d.tickAt(10));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"good"}}));

        // QFile::link does not replace an existing entry, so the old link has to go first.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(outside, link));
        // The first read at 10 made the source due at 1010, so this tick looks at the file again.
        QVERIFY(d.tickAt(2000));
        QCOMPARE(d.source().lastError, QStringLiteral("Data source files from the API must be inside the data-source folder."));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"good"}}));

        // The same address named by the operator clears urlFromApi and is read from scratch at
        // once, without a tick.
        QVERIFY(d.call("DataSourceSet", "S|Url|" + link, {}, {}, OriginUser).ok);
        QVERIFY(d.module->waitForReads(10'000));
        QVERIFY(!d.source().urlFromApi);
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"secret", " longer"}}));
        QVERIFY(d.source().lastError.isEmpty());
    }

    // A FIFO, a folder or a file past 16 MB is never read (a FIFO would block for ever); the error
    // says why and the last good tables stay.
    void onlyRegularFilesOfBoundedSizeAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        // %1 is replaced by the path of the source.
        QTest::addColumn<QString>("error");
        QTest::addRow("fifo") << "fifo" << "Not a regular file: %1";
        QTest::addRow("folder") << "folder" << "Not a regular file: %1";
        QTest::addRow("too large") << "large" << "File is larger than 16 MB: %1";
        QTest::addRow("missing") << "missing" << "File not found: %1";
    }
    void onlyRegularFilesOfBoundedSizeAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        DataRig d;
        // A good read comes first, so that there are tables which the failure must leave alone.
        const QString path = d.write("x.csv", "good\n");
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|" + path).ok);
        QVERIFY(d.tickAt(10));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"good"}}));
        // The name must be free before a FIFO or a folder can take it. For the missing case
        // nothing is put back.
        QVERIFY(QFile::remove(path));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "large")
            d.write("x.csv", QByteArray(kMaxDataSourceBytes + 1, 'a'));
        QSignalSpy changes(&d.engine(), &Engine::dataSourcesChanged);
        QVERIFY(d.tickAt(2000));
        QCOMPARE(d.source().lastError, error.arg(path));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"good"}}));
        QCOMPARE(changes.size(), 1);
        // The source is due again here, so the failure is found a second time rather than merely
        // not looked for.
        QVERIFY(d.tickAt(4000));
        QCOMPARE(changes.size(), 1); // the same error again says nothing
    }

    // The file is read again when its time or size changed, and only then.
    void localFilesAreReadWhenTheyChange()
    {
        DataRig d;
        // The time is given by hand, so that the next write can repeat it.
        const QString path = d.write("a.csv", "one\n", 1'700'000'000);
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|" + path).ok);
        QVERIFY(d.tickAt(0));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"one"}}));
        // The next look is due one period after the tick: 0 + 1000.
        QCOMPARE(d.source().nextFetchMs, 1000);

        // Both texts are four bytes long and the time is the same, so this change cannot be seen
        // from outside the file.
        d.write("a.csv", "two\n", 1'700'000'000); // same size, same time: not read
        QVERIFY(d.tickAt(1000));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"one"}}));
        d.write("a.csv", "two\n", 1'700'000'100); // same size, new time: read
        // After the look at 1000 the source is due at 2000; until then even a changed file is left
        // alone.
        QVERIFY(d.tickAt(1500));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"one"}})); // not due yet
        QVERIFY(d.tickAt(2000));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"two"}}));

        QVERIFY(d.call("DataSourceSet", "S|Paused|True").ok);
        // Six bytes instead of four: the size differs whatever time the rig's counter gives the
        // file.
        d.write("a.csv", "three\n");
        // Long past the due time, so only the pause can explain that the old rows stay.
        QVERIFY(d.tickAt(9000));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"two"}}));
        QVERIFY(d.call("DataSourceSet", "S|Paused|False").ok);
        // The refresh starts the read itself, so a wait is enough and no tick is needed.
        QVERIFY(d.call("DataSourceRefresh", "s").ok);
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"three"}}));
        QCOMPARE(d.call("DataSourceRefresh", "x").message, QStringLiteral("Data source not found: x"));
    }

    void refreshPeriodHasAFloor()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        // Set in the state directly, since DataSourceSet refuses anything below 100.
        d.mutableSource().refreshMs = 50; // as an old production may hold
        QVERIFY(d.tickAt(1000));
        // 1000 + 100, not 1000 + 50: the floor also holds where the period is used, not just where
        // it is set.
        QCOMPARE(d.source().nextFetchMs, 1100);
        QVERIFY(d.source().lastError.isEmpty()); // an empty address is never read and no error
    }

    // A web source is not read by the module itself: it emits a request with name and address, and
    // the answer comes in through applyDataSourcePayload. Requests follow the refresh period like
    // looks at local files do.
    void webSourcesAreRequested()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "Google Sheets|Sheet| https://sheets.example/x ").ok);
        QSignalSpy requests(d.module, &data::DataSourcesModule::dataSourceFetchRequested);
        QVERIFY(d.tickAt(0));
        QCOMPARE(requests.size(), 1);
        // The address is handed out without the spaces around it.
        QCOMPARE(requests[0], (QVariantList{"Sheet", "https://sheets.example/x"}));
        // The first request was at 0, so the next is not due before 1000.
        QVERIFY(d.tickAt(500));
        QCOMPARE(requests.size(), 1);
        QVERIFY(d.call("DataSourceRefresh", "Sheet").ok);
        QCOMPARE(requests.size(), 2); // at once
        // The pause also holds back a refresh asked for by hand.
        QVERIFY(d.call("DataSourceSet", "Sheet|Paused|True").ok);
        QVERIFY(d.call("DataSourceRefresh", "Sheet").ok);
        QCOMPARE(requests.size(), 2);
    }

    // New data by digest: the same bytes twice change nothing; a failure keeps the last good data;
    // the next good payload clears the error even when its bytes equal the earlier ones.
    void payloadsAreComparedByDigest()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|https://x.example/a").ok);
        QSignalSpy changes(&d.engine(), &Engine::dataSourcesChanged);
        // The source is found by name in any case. The last argument is the error of the fetch;
        // when it is empty the bytes count as good.
        d.module->applyDataSourcePayload("s", "a,b\n", {});
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"a", "b"}}));
        // The wait comes before the count, so a signal sent when the read is taken in could not
        // slip past the check.
        d.module->applyDataSourcePayload("S", "a,b\n", {});
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(changes.size(), 1);

        // A failure carries no bytes to parse, so its error is in place as soon as the call
        // returns.
        d.module->applyDataSourcePayload("S", {}, "Host not found");
        QCOMPARE(d.source().lastError, QStringLiteral("Host not found"));
        QCOMPARE(changes.size(), 2);
        // The same error a second time is no change and sends no signal.
        d.module->applyDataSourcePayload("S", {}, "Host not found");
        QCOMPARE(changes.size(), 2);
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"a", "b"}}));

        // The bytes match the last good ones, but the error goes away, and that alone is a change
        // worth a signal.
        d.module->applyDataSourcePayload("S", "a,b\n", {});
        QVERIFY(d.module->waitForReads(10'000));
        QVERIFY(d.source().lastError.isEmpty());
        QCOMPARE(changes.size(), 3);

        // A payload for a name that is not in the list must not even start a read.
        d.module->applyDataSourcePayload("gone", "x", {});
        QCOMPARE(d.module->readsInFlight(), 0);
    }

    // A read that ends after its source was removed, reset or replaced is dropped.
    void lateReadsAreDropped()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|https://x.example/a").ok);
        d.module->applyDataSourcePayload("S", "old\n", {});
        // The address changes while the read of the old payload is still to be taken in. The new
        // one is a web address and brings no data here, so a table could only come from the late
        // read.
        QVERIFY(d.call("DataSourceSet", "S|Url|https://x.example/b").ok);
        QVERIFY(d.module->waitForReads(10'000));
        QVERIFY(d.source().tables.isEmpty());
        d.module->applyDataSourcePayload("S", "first\n", {});
        // The second payload replaces the first; its rows must win whichever of the two reads ends
        // sooner.
        d.module->applyDataSourcePayload("S", "second\n", {});
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(d.source().tables.value(0).rows, (Rows{{"second"}}));
        // The result finds no source to go to. The wait must still end and the source must not
        // come back.
        d.module->applyDataSourcePayload("S", "third\n", {});
        QVERIFY(d.call("DataSourceRemove", "S").ok);
        QVERIFY(d.module->waitForReads(10'000));
        QVERIFY(d.sources().isEmpty());
    }

    // The selected row survives new data of the same table, clamped to its rows; the current
    // table is clamped to the tables there are.
    void newDataKeepsSelections_data()
    {
        QTest::addColumn<QList<DataTable>>("old");
        QTest::addColumn<int>("currentTable");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("current");
        // The payload has five rows, so row 7 is brought back to 4, the last one.
        QTest::addRow("clamped to the rows") << QList<DataTable>{tableOf("Sheet1", 9, 7)} << 0 << 4 << 0;
        // Table names are matched ignoring case; row 3 exists in the new data and stays.
        QTest::addRow("kept") << QList<DataTable>{tableOf("sheet1", 9, 3)} << 0 << 3 << 0;
        // The new table is called Sheet1. No old table has that name, so the selection starts at
        // row 0.
        QTest::addRow("new table name") << QList<DataTable>{tableOf("Players", 9, 3)} << 0 << 0 << 0;
        // Current table 2 no longer exists once a single table is left, so the index falls back to
        // 0.
        QTest::addRow("three tables to one")
            << QList<DataTable>{tableOf("A", 1), tableOf("B", 1), tableOf("C", 1)} << 2 << 0 << 0;
    }
    void newDataKeepsSelections()
    {
        QFETCH(QList<DataTable>, old);
        QFETCH(int, currentTable);
        QFETCH(int, selected);
        QFETCH(int, current);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "Excel/CSV|S|https://x.example/a").ok);
        // These tables stand in the state as if read earlier; the payload below then replaces
        // them.
        d.mutableSource().tables = old;
        d.mutableSource().currentTable = currentTable;
        d.module->applyDataSourcePayload("S", "1\n2\n3\n4\n5\n", {});
        QVERIFY(d.module->waitForReads(10'000));
        QCOMPARE(d.source().tables.size(), 1);
        QCOMPARE(d.source().tables[0].selectedRow, selected);
        QCOMPARE(d.source().currentTable, current);
    }

    // The automatic step moves the current table's row each period; loop decides the last row.
    void automaticStep_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("next");
        // The number of change signals at the step: a row that cannot move must send none.
        QTest::addColumn<int>("emitted");
        QTest::addRow("forward") << 3 << 0 << true << 1 << 1;
        QTest::addRow("last row, loop") << 3 << 2 << true << 0 << 1;
        // Without loop the last row stays selected, and the step passes without a signal.
        QTest::addRow("last row, no loop") << 3 << 2 << false << 2 << 0;
        // -1 leaves the source without tables; the step must cope with that and still arm the next
        // period.
        QTest::addRow("no tables") << -1 << 0 << true << -1 << 0;
    }
    void automaticStep()
    {
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(bool, loop);
        QFETCH(int, next);
        QFETCH(int, emitted);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        // Two tables at the same row show that the step moves only the current one.
        if (rows >= 0)
            d.mutableSource().tables = {tableOf("T", rows, selected), tableOf("Other", rows, selected)};
        d.mutableSource().loop = loop;
        d.mutableSource().paused = true; // stepping goes on while paused
        // The function arms the first step from the clock: 1000 plus the starting 5 seconds gives
        // 6000.
        d.rig.clock->setNowMs(1000);
        QVERIFY(d.call("DataSourceAutoNextOn", "S").ok);
        QCOMPARE(d.source().nextAdvanceMs, 6000);
        QSignalSpy changes(&d.engine(), &Engine::dataSourcesChanged);
        // One millisecond before the step is due, nothing may happen.
        QVERIFY(d.tickAt(5999));
        QCOMPARE(changes.size(), 0);
        QVERIFY(d.tickAt(6000));
        // The next step is one period on, 6000 + 5000, even when this one moved no row.
        QCOMPARE(d.source().nextAdvanceMs, 11000);
        QCOMPARE(changes.size(), emitted);
        if (rows >= 0) {
            QCOMPARE(d.source().tables[0].selectedRow, next);
            QCOMPARE(d.source().tables[1].selectedRow, selected); // only the current table steps
        }
    }

    // The row functions: stepping stops at both ends whatever loop says; selection checks the row
    // number before the source; the automatic step on and off re-arms its period in 64 bits.
    void rowFunctions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: success
        // Table T has three rows and starts at row 1, so 1 after a refused call means nothing
        // moved.
        QTest::addColumn<int>("row");         // of table T afterwards
        QTest::addRow("next") << "DataSourceNextRow" << "S" << "" << 2;
        // The value "S,T" makes rowFunctions() start this case on row 2, the last.
        QTest::addRow("next on the last row") << "DataSourceNextRow" << "S,T" << "" << 2;
        QTest::addRow("previous") << "DataSourcePreviousRow" << "s, t" << "" << 0;
        QTest::addRow("next, no such table") << "DataSourceNextRow" << "S,Nope" << "Table not found: Nope" << 1;
        QTest::addRow("next, three parts") << "DataSourceNextRow" << "S,T,x"
                                           << "Value must be \"<data source>[,<table>]\"." << 1;
        QTest::addRow("next, no source") << "DataSourceNextRow" << "X" << "Data source not found: X" << 1;
        // Here Empty is the second source, which has no tables at all. Source S also has a table
        // of that name, which exists but has no rows.
        QTest::addRow("next, no data") << "DataSourceNextRow" << "Empty" << "Data source Empty has no data yet." << 1;
        QTest::addRow("select") << "DataSourceSelectRow" << "S,T,0" << "" << 0;
        // An empty table part means the current table.
        QTest::addRow("select current table") << "DataSourceSelectRow" << "S,,2" << "" << 2;
        // One comma is enough to pass the check of the value's shape, so it is the empty row
        // number that is refused.
        QTest::addRow("select, no number") << "DataSourceSelectRow" << "S," << "The row must be a number from 0." << 1;
        // Neither the source nor the number is valid; the message shows which of the two is
        // checked first.
        QTest::addRow("number checked first") << "DataSourceSelectRow" << "X,y" << "The row must be a number from 0." << 1;
        QTest::addRow("select, no comma") << "DataSourceSelectRow" << "S"
                                          << "Value must be \"<data source>,<table>,<row from 0>\"." << 1;
        QTest::addRow("select past the rows") << "DataSourceSelectRow" << "S,T,10" << "Row must be 0-2." << 1;
        // The message gives the range as 0 to the row count less one, which is -1 for a table
        // without rows.
        QTest::addRow("select, empty table") << "DataSourceSelectRow" << "S,Empty,0" << "Row must be 0--1." << 1;
        QTest::addRow("auto on, no source") << "DataSourceAutoNextOn" << "X,T" << "Data source not found: X" << 1;
    }
    void rowFunctions()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(int, row);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        QVERIFY(d.call("DataSourceAdd", "XML|Empty|").ok);
        d.mutableSource().tables = {tableOf("T", 3, 1), tableOf("Empty", 0)};
        if (value == "S,T")
            d.mutableSource().tables[0].selectedRow = 2;
        const FunctionResult result = d.call(function, value);
        QCOMPARE(result.message, message.isEmpty() ? defaultSuccessMessage() : message);
        QCOMPARE(d.source().tables[0].selectedRow, row);
    }

    // Play and pause are further names for switching the automatic step; they do not touch the
    // paused flag, which holds back reads. Each call also arms the next step anew, switching off
    // included.
    void autoNextModes_data()
    {
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("autoNext");
        QTest::addRow("on with a table") << QStringList{"DataSourceAutoNextOn|S,Players"} << true;
        QTest::addRow("off") << QStringList{"DataSourceAutoNextOn|S", "DataSourceAutoNextOff|S"} << false;
        // Both functions toggle the same flag, so one after the other ends where it began.
        QTest::addRow("toggle twice") << QStringList{"DataSourceAutoNextOnOff|S", "DataSourcePlayPause|S"} << false;
        QTest::addRow("play") << QStringList{"DataSourcePlay|s"} << true;
        QTest::addRow("pause") << QStringList{"DataSourcePlay|S", "DataSourcePause|S"} << false;
        QTest::addRow("toggle") << QStringList{"DataSourcePlayPause|S"} << true;
    }
    void autoNextModes()
    {
        QFETCH(QStringList, functions);
        QFETCH(bool, autoNext);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        d.mutableSource().tables = {tableOf("T", 3), tableOf("Players", 3)};
        d.mutableSource().autoNextSeconds = 3'000'000; // past an int once in milliseconds
        d.rig.clock->setNowMs(500);
        // The text before the first bar is the function, the rest its value.
        for (const QString &call : functions)
            QVERIFY(d.call(call.section('|', 0, 0), call.section('|', 1)).ok);
        QCOMPARE(d.source().autoNext, autoNext);
        QCOMPARE(d.source().paused, false);
        QCOMPARE(d.source().nextAdvanceMs, 500 + 3'000'000'000LL);
        // A table named in the call becomes the current one; Players is the second, index 1.
        QCOMPARE(d.source().currentTable, functions.first().contains("Players") ? 1 : 0);
    }
};

// A binding shows in its field within the SetTitleDataSource call, so once a table is in the state
// these tests need no tick. The input is given by its number, here 1 for the first.
class DataSourceBindingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // SetTitleDataSource: the five parts of the Value and their checks.
    void bind_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: success
        QTest::addColumn<QStringList>("binding"); // source, table, column, row, format
        // Parts left out take defaults: no table name, column Auto, row -1 for the selected row,
        // and a format of the cell alone. The source name is kept as typed, not as the source
        // spells it.
        QTest::addRow("source only") << "Name" << "scores" << "" << QStringList{"scores", "", "Auto", "-1", "{0}"};
        QTest::addRow("row Selected in capitals") << "Name" << "S|T|C|SELECTED" << ""
                                                  << QStringList{"S", "T", "C", "-1", "{0}"};
        // Each part is trimmed, and the field is found although its name differs in case.
        QTest::addRow("fixed row and format") << "name" << " S | T | C | 2 |{0} pts" << ""
                                              << QStringList{"S", "T", "C", "2", "{0} pts"};
        // Only the first four bars separate parts, so the format may hold bars of its own.
        QTest::addRow("format with the separator") << "Name" << "S||||Score|pts" << ""
                                                   << QStringList{"S", "", "Auto", "-1", "Score|pts"};
        // A blank value clears the binding and brings every part back to its default.
        QTest::addRow("empty unbinds") << "Name" << "  " << "" << QStringList{"", "", "Auto", "-1", "{0}"};
        QTest::addRow("negative row") << "Name" << "S|||-2" << "Row must be Selected or a number from 0." << QStringList{};
        QTest::addRow("unknown source") << "Name" << "Nope" << "Data source not found: Nope" << QStringList{};
        // The message gives the field name back with its spaces, hence the two in a row.
        QTest::addRow("unknown field") << " Extra " << "S" << "Title field not found:  Extra " << QStringList{};
    }
    void bind()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QStringList, binding);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|Scores|").ok);
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        const QUuid title = d.addTitle({"Name"});
        // A format type set beforehand tells the outcomes apart: a new binding clears it, a
        // refused call leaves it.
        d.rig.input(1).titleFields[0].binding.formatType = QStringLiteral("Number");
        const FunctionResult result = d.call("SetTitleDataSource", value, QStringLiteral("1"), field);
        QCOMPARE(result.message, message.isEmpty() ? defaultSuccessMessage() : message);
        const TitleFieldBinding &b = d.field(title, 0).binding;
        if (binding.isEmpty()) {
            QCOMPARE(b.formatType, QStringLiteral("Number")); // unchanged
            return;
        }
        QCOMPARE((QStringList{b.source, b.table, b.column, QString::number(b.row), b.format}), binding);
        QVERIFY(b.formatType.isEmpty());
    }

    void bindRefusesOtherInputs()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        // The colour takes number 1 and the title number 2, so the first call meets an input
        // without fields to bind.
        d.rig.addInput("Colour");
        d.addTitle({"Name"});
        QCOMPARE(d.call("SetTitleDataSource", "S", "1", "Name").message, QStringLiteral("Input 1 is not a title."));
        d.rig.engine->mutableState().preview = d.rig.key(2);
        QVERIFY(d.call("SetTitleDataSource", "S", QString(), "Name").ok); // the preview by default
    }

    // The cell each field takes: its column by name (exactly, then ignoring case) or its position.
    void cells_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        // Each field starts with a text of its own, so one that gets no cell can be told by its
        // old text.
        const QStringList old{"old0", "old1", "old2", "old3"};
        // Fields and columns stand in opposite order, so matching by position would swap the two
        // texts.
        QTest::addRow("auto by name") << QStringList{"name", "Score"} << QStringList{"Score", "Name"} << "Auto" << -1
                                      << QStringList{"5", "Lee"};
        // Both columns match if case is ignored; the exact one wins, which gives the second cell.
        // An empty column part works like Auto.
        QTest::addRow("exact before any case") << QStringList{"NAME", "Name"} << QStringList{"Name"} << "" << -1
                                               << QStringList{"Lee2"};
        // No field name is in the header, so fields take columns by their position. The fourth has
        // no column and keeps its text.
        QTest::addRow("auto by position") << QStringList{"A", "B", "C"} << QStringList{"F0", "F1", "F2", "Extra"}
                                          << "auto" << -1 << QStringList{"Lee", "5", "x", "old3"};
        // Unlike Auto, a column named in the binding must match in case too; score is not Score,
        // so both fields stay as they were.
        QTest::addRow("named column is exact") << QStringList{"name", "Score"} << QStringList{"F0", "F1"} << "score"
                                               << -1 << QStringList{"old0", "old1"};
        QTest::addRow("named column") << QStringList{"name", "Score"} << QStringList{"F0"} << "Score" << -1
                                      << QStringList{"5"};
        // Row 0 is used although row 1 is selected, so a fixed row does not follow the selection.
        QTest::addRow("fixed row") << QStringList{"name", "Score"} << QStringList{"Name"} << "Auto" << 0
                                   << QStringList{"Kim"};
        // A row past the data leaves the old text standing instead of clearing the field.
        QTest::addRow("row past the table") << QStringList{"name", "Score"} << QStringList{"Name"} << "Auto" << 9
                                            << QStringList{"old0"};
    }
    void cells()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, fields);
        QFETCH(QString, column);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        DataTable table;
        table.name = "T";
        table.header = header;
        table.rows = {{"Kim", "3", "y", "z"}, {"Lee", "5", "x"}};
        if (header.size() == 2 && header[0] == "NAME")
            table.rows[1] = {"Lee1", "Lee2"};
        table.selectedRow = 1;
        d.mutableSource().tables = {table};
        const QUuid title = d.addTitle(fields);
        for (int i = 0; i < fields.size(); ++i) {
            d.rig.input(1).titleFields[i].text = "old" + QString::number(i);
            // A negative row in the data means the selected row, which the value expresses by an
            // empty part.
            QVERIFY(d.call("SetTitleDataSource", "S||" + column + "|" + (row < 0 ? QString() : QString::number(row)), "1",
                           fields[i])
                        .ok);
        }
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(d.field(title, i).text, texts[i]);
    }

    // A text source follows its line into the first field; each row change reaches the fields,
    // once: a second pass over the same data changes nothing and emits nothing.
    void textSourceFollowsTheRow()
    {
        DataRig d;
        const QString path = d.write("lines.txt", "first\nsecond\n");
        QVERIFY(d.call("DataSourceAdd", "Text|Lines|" + path).ok);
        const QUuid title = d.addTitle({"Headline", "Description"});
        // The binding is made before anything was read; the field fills when the tick's read is
        // taken in.
        QVERIFY(d.call("SetTitleDataSource", "Lines", "1", "Headline").ok);
        QVERIFY(d.tickAt(0));
        QCOMPARE(d.field(title, 0).text, QStringLiteral("first"));
        QVERIFY(d.field(title, 1).text.isEmpty());
        // No tick is needed: the row function passes the new row on to the bound fields itself.
        QVERIFY(d.call("DataSourceNextRow", "Lines").ok);
        QCOMPARE(d.field(title, 0).text, QStringLiteral("second"));
        QSignalSpy states(&d.engine(), &Engine::stateChanged);
        d.module->applyDataSourcesToTitles();
        QCOMPARE(states.size(), 0);
    }

    // Colour fields take a readable colour only; an appending ticker keeps its start time.
    void fieldKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("tickerAdd");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<qint64>("changedMs");
        // The cell is trimmed and read as a colour name. A colour field changes its colour only;
        // text and change time stay as they were.
        QTest::addRow("colour name") << int(TitleFieldColour) << false << " red " << "" << "#ff0000" << qint64(0);
        // Hex digits are accepted without the leading #.
        QTest::addRow("hex colour") << int(TitleFieldColour) << false << "00ff00" << "" << "#00ff00" << qint64(0);
        // A cell that is no colour leaves the blue that was set before.
        QTest::addRow("unreadable colour") << int(TitleFieldColour) << false << "reddish" << "" << "#0000ff"
                                           << qint64(0);
        QTest::addRow("replace ticker") << int(TitleFieldText) << false << "news" << "news" << "#0000ff" << qint64(777);
        // The text is taken over but the change time stays 0, unlike in the replacing case above,
        // which takes the clock's 777.
        QTest::addRow("add ticker") << int(TitleFieldText) << true << "news" << "news" << "#0000ff" << qint64(0);
        QTest::addRow("image address") << int(TitleFieldImage) << false << "/p/a.png" << "/p/a.png" << "#0000ff"
                                       << qint64(777);
    }
    void fieldKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, tickerAdd);
        QFETCH(QString, cell);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(qint64, changedMs);
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        DataTable table;
        table.name = "T";
        table.header = {"Value"};
        table.rows = {{cell}};
        d.mutableSource().tables = {table};
        d.addTitle({"Value"});
        TitleField &field = d.rig.input(1).titleFields[0];
        field.kind = TitleFieldKind(kind);
        field.tickerType = tickerAdd;
        field.colour = QColor("#0000ff");
        // Set before the binding, because that call writes the field and takes its change time
        // from the clock.
        d.rig.clock->setNowMs(777);
        QVERIFY(d.call("SetTitleDataSource", "S", "1", "Value").ok);
        // The field is looked up again after the call: the reference taken earlier may point into
        // a list that has since been copied.
        const TitleField &after = d.rig.state().inputs[0].titleFields[0];
        QCOMPARE(after.text, text);
        QCOMPARE(after.colour.name(), colour);
        QCOMPARE(after.textChangedMs, changedMs);
    }

    // A new format type shows in the bound field at once.
    void formatTypeAppliesAtOnce()
    {
        DataRig d;
        QVERIFY(d.call("DataSourceAdd", "XML|S|").ok);
        DataTable table;
        table.name = "T";
        table.header = {"Time"};
        table.rows = {{"61000"}};
        d.mutableSource().tables = {table};
        const QUuid title = d.addTitle({"Time"});
        QVERIFY(d.call("SetTitleDataSource", "S", "1", "Time").ok);
        QCOMPARE(d.field(title, 0).text, QStringLiteral("61000"));
        // 61000 milliseconds are 1 minute and 1 second. The data does not change here, so the
        // function has to fill the field again itself.
        QVERIFY(d.call("SetTitleDataFormatType", "Milliseconds", "1", "Time").ok);
        QCOMPARE(d.field(title, 0).text, QStringLiteral("00:01:01"));
    }
};

// The read on the pool judges the file it opened, not the name it was given: what a link or a
// swap put there after the tick's check is refused, and a FIFO never blocks it.
class DataSourceFileReadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openedFileIsJudged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("confined");
        // Tells whether the file could be opened, not whether it was accepted: a refused file may
        // well have been opened first.
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Rows>("rows");
        QTest::addRow("inside") << "inside" << true << true << "" << Rows{{"in"}};
        // The link itself lies in the folder and opens; the refusal comes from where the opened
        // file really is.
        QTest::addRow("link out, confined") << "link" << true << true
                                            << "Data source files from the API must be inside the data-source folder."
                                            << Rows{};
        // The same link without a folder to confine it is read like any other file.
        QTest::addRow("link out, operator") << "link" << false << true << "" << Rows{{"out"}};
        // Opening succeeds without a writer at the other end, so it must not wait for one.
        QTest::addRow("fifo") << "fifo" << false << true << "Not a regular file: %1" << Rows{};
        QTest::addRow("folder") << "folder" << false << true << "Not a regular file: %1" << Rows{};
        QTest::addRow("too large") << "large" << false << true << "File is larger than 16 MB: %1" << Rows{};
        // A file that is not there is reported by opened being false, with no error text from the
        // read itself.
        QTest::addRow("missing") << "missing" << false << false << "" << Rows{};
    }
    void openedFileIsJudged()
    {
        QFETCH(QString, kind);
        QFETCH(bool, confined);
        QFETCH(bool, opened);
        QFETCH(QString, error);
        QFETCH(Rows, rows);
        DataRig d;
        const QString inside = d.write("in.csv", "in\n");
        const QString outside = d.dir.path() + "/out.csv";
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("out\n");
        file.close();
        // A name in the folder that does not exist yet; the cases below put something there,
        // except for missing.
        QString path = d.folder + "/x.csv";
        if (kind == "inside")
            path = inside;
        else if (kind == "link")
            QVERIFY(QFile::link(outside, path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "large")
            d.write("x.csv", QByteArray(kMaxDataSourceBytes + 1, 'a'));
        // Filled in by hand, so the checks a tick makes beforehand are left out and the read has
        // to judge the file alone.
        data::ReadRequest request;
        // The stamp must come back unchanged in the outcome, which lets a caller tell which
        // request a result belongs to.
        request.stamp = 7;
        request.settings.type = QStringLiteral("Excel/CSV");
        request.settings.url = path;
        request.path = path;
        // The folder is given with its own links resolved, since the temporary directory may
        // itself be reached through one. Left empty, it sets no limit, as for the operator's
        // sources.
        request.confineTo = confined ? QFileInfo(d.folder).canonicalFilePath() : QString();
        const data::ReadOutcome outcome = data::runRead(request);
        QCOMPARE(outcome.stamp, quint64(7));
        QCOMPARE(outcome.opened, opened);
        // arg() is used only where there is a %1 to fill, as Qt warns about an argument without a
        // place.
        QCOMPARE(outcome.error, error.contains("%1") ? error.arg(path) : error);
        QCOMPARE(outcome.parsed, !rows.isEmpty());
        // value(0) yields an empty table when there is none, so refused files compare equal to the
        // empty list of rows.
        QCOMPARE(outcome.tables.value(0).rows, rows);
    }
};

VASK_TEST_CLASS(DataSourceFileReadTest)
VASK_TEST_CLASS(DataSourceFunctionsTest)
VASK_TEST_CLASS(DataSourceBindingTest)
#include "tst_datasources.moc"
