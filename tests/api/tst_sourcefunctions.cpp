/*
 * Sends input functions to the HTTP API on loopback and checks the answer text, the status and the
 * number of inputs afterwards. Each test builds a SourceApiRig, starts its server on a free port,
 * and sends one call with callApi(). The rig adds its three inputs by direct calls, and the order
 * of those calls gives the numbers 1 to 3 that the tables use. A call that works must answer with
 * the fixed completion text, and a refused one with its own message and without a new input.
 */
#include "api/apiserver.h"
#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "api/apicall.h"
#include "core/kinds/sourcefunctionsmodule.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace kelm;

namespace {

// A Graphic input (1), an NDI input (2) and a Colour input (3) with the Graphic, NDI and Shell
// functions, served by the HTTP API on loopback.
struct SourceApiRig : testing::EngineRig
{
    // The base class is constructed before the members, so the engine already exists when the
    // server takes it.
    ApiServer server{*engine};
    // The engine is given a pointer to this object, so it is a member of the rig and not a local
    // of the constructor.
    NdiSourceNames ndiNames;

    SourceApiRig()
    {
        addModule<SourceFunctionsModule>();
        call(QStringLiteral("AddInput"), {}, QStringLiteral("Graphic|studio.beams"));
        call(QStringLiteral("AddInput"), {}, QStringLiteral("NDI|CAM (1)"));
        call(QStringLiteral("AddInput"), {}, QStringLiteral("Colour|red"));
        // One name is enough for NDISelectSourceByIndex, whose value 0 picks the first entry.
        ndiNames.names = [] { return QStringList{QStringLiteral("STUDIO (Main)")}; };
        engine->services().provide<NdiSourceNames>(&ndiNames);
    }
};

} // namespace

class SourceFunctionsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every name of the Graphic, NDI and Shell groups, and AddInput of the further kinds,
    // answer through the HTTP API as they answer a direct call.
    void everyNameAnswers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectedName");
        // Stays at 3 for functions that change an existing input and becomes 4 where AddInput
        // appends one.
        QTest::addColumn<int>("inputsAfter");
        QTest::addRow("SetGraphic") << "SetGraphic" << "1" << "news.waves|slate" << "" << 3;
        QTest::addRow("SetGraphicPalette") << "SetGraphicPalette" << "1" << "crimson" << "" << 3;
        QTest::addRow("SetGraphicColour") << "SetGraphicColour" << "1" << "#123456" << "Secondary" << 3;
        // This address is not among the names the rig provides; selecting by name accepts it all
        // the same.
        QTest::addRow("NDISelectSourceByName") << "NDISelectSourceByName" << "2" << "host:5961" << "" << 3;
        QTest::addRow("NDISelectSourceByIndex") << "NDISelectSourceByIndex" << "2" << "0" << "" << 3;
        QTest::addRow("SetNDILowBandwidth") << "SetNDILowBandwidth" << "2" << "On" << "" << 3;
        // An empty value is accepted here, as it is for InputPreviewShowHide below.
        QTest::addRow("SetNDIAudioOnly") << "SetNDIAudioOnly" << "2" << "" << "" << 3;
        QTest::addRow("SetNDIAudio") << "SetNDIAudio" << "2" << "Off" << "" << 3;
        QTest::addRow("SetNDILowLatency") << "SetNDILowLatency" << "2" << "True" << "" << 3;
        QTest::addRow("SetInputCollapsed") << "SetInputCollapsed" << "3" << "True" << "" << 3;
        QTest::addRow("InputPreviewShowHide") << "InputPreviewShowHide" << "3" << "" << "" << 3;
        QTest::addRow("AddInput srt listener") << "AddInput" << "" << "Stream|srt://0.0.0.0:9000?mode=listener" << "" << 4;
        // The kind may be written Graphics as well as Graphic, the form used by the rig.
        QTest::addRow("AddInput graphic") << "AddInput" << "" << "Graphics|sports.stripes|emerald" << "" << 4;
        QTest::addRow("AddInput ndi") << "AddInput" << "" << "NDI|10.0.0.5:5960|LowLatency" << "" << 4;
        QTest::addRow("AddInput colour bars") << "AddInput" << "" << "Colour|Colour Bars" << "" << 4;
        // The address has no scheme and is still accepted, while a file address is refused in the
        // table of refusals.
        QTest::addRow("AddInput browser") << "AddInput" << "" << "Browser|127.0.0.1/overlay|1280x720" << "" << 4;
    }

    void everyNameAnswers()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, selectedName);
        QFETCH(int, inputsAfter);
        SourceApiRig rig;
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const HttpAnswer answer = callApi(rig.server.port(), {{"Function", function}, {"Input", input},
                                                              {"Value", value}, {"SelectedName", selectedName}});
        // The body is compared before the status, so a refused call shows its message in the test
        // log.
        QCOMPARE(answer.body, QByteArray("Function completed successfully."));
        QCOMPARE(answer.status, 200);
        QCOMPARE(rig.state().inputs.size(), inputsAfter);
    }

    // A refusal reaches the API caller with its message, and a list whose second entry is
    // missing adds nothing.
    void refusalsReachTheCaller_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("message");
        QTest::addRow("ndi option") << "AddInput" << "NDI|CAM (2)|Loud" << QByteArray("Unknown NDI option: Loud");
        // The empty fields hold their places, so that the last text lands in the ninth field, the
        // one read as the bind address.
        QTest::addRow("bind address") << "AddInput" << "Stream|rtsp://h/live|||||||host"
                                      << QByteArray("Bind address must be an IP address: host");
        QTest::addRow("web page file") << "AddInput" << "Browser|file:///etc/hostname"
                                       << QByteArray("A web page added through the API must be http or https: file:///etc/hostname");
        QTest::addRow("graphic colour") << "SetGraphicColour" << "" << QByteArray("Value must be a colour #RRGGBB.");
    }

    void refusalsReachTheCaller()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QByteArray, message);
        SourceApiRig rig;
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        // Input 1 is the Graphic input, which the SetGraphicColour row needs so that its empty
        // colour is what gets refused.
        const HttpAnswer answer = callApi(rig.server.port(), {{"Function", function}, {"Input", "1"}, {"Value", value}});
        QCOMPARE(answer.body, message);
        QVERIFY(answer.status != 200);
        // A refused AddInput must leave no half-made input behind.
        QCOMPARE(rig.state().inputs.size(), 3);
    }

    void listThroughTheApi()
    {
        SourceApiRig rig;
        QTemporaryDir dir;
        // The files stay empty: they only have to exist under these names until the temporary
        // directory is removed.
        for (const char *name : {"a.mp4", "b.mp4"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        // The two bars in a row enclose an empty entry, which is skipped: the input ends up with
        // two items, not three.
        const QString description = QStringLiteral("List|%1||%2").arg(dir.filePath("a.mp4"), dir.filePath("b.mp4"));
        QCOMPARE(callApi(rig.server.port(), {{"Function", "AddInput"}, {"Value", description}}).body,
                 QByteArray("Function completed successfully."));
        QCOMPARE(rig.state().inputs.constLast().listItems,
                 (QStringList{dir.filePath("a.mp4"), dir.filePath("b.mp4")}));
    }
};

VASK_TEST_CLASS(SourceFunctionsApiTest)
#include "tst_sourcefunctions.moc"
