#include "api/apicall.h"
#include "api/apiserver.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/addinputfiles.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/kinds/titleservices.h"
#include "core/namelimits.h"
#include "core/playlists/playlistmodule.h"
#include "core/titles/titlefunctionsmodule.h"
#include "media/titlesource.h"
#include "render/mediacache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

const QByteArray kDone("Function completed successfully.");

// A title renderer whose template "card" fills the picture with the colour its first field
// names and leaves in 600 ms.
struct CardRenderer
{
    std::shared_ptr<int> token = std::make_shared<int>(0);

    CardRenderer()
    {
        titles::Renderer r;
        r.findTemplate = [this](const InputItem &item, QString *error) -> titles::TemplatePtr {
            if (item.titleTemplate == QLatin1String("card"))
                return titles::TemplatePtr(token, reinterpret_cast<const TitleTemplate *>(token.get()));
            *error = QStringLiteral("Title template not found: %1").arg(item.titleTemplate);
            return nullptr;
        };
        r.render = [](const TitleTemplate &, const InputItem &item, QSize size, qint64, const QDateTime &, double) {
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(item.titleFields.value(0).text));
            return picture;
        };
        r.redrawPeriodMs = [](const TitleTemplate &, const InputItem &) { return qint64(-1); };
        r.pictureRevision = [] { return qint64(1); };
        r.animationLengthMs = [](const TitleTemplate &, int kind) { return kind == 2 ? 600 : 0; };
        titles::installRenderer(std::move(r));
    }
    ~CardRenderer() { titles::installRenderer({}); }
};

// Title "Card" (1) with Headline.Text and Time.Text, a VideoList "Clips" (2), a Colour "Cam"
// (3) and a 60 s Video "Clip" (4), with the Title, InputType and PlayList groups behind the
// HTTP API on loopback. The recording folder is the media and export folder.
// Constructed before the engine, which takes the folder's path.
struct MediaFolder
{
    QTemporaryDir media;
};

struct TitleApiRig : MediaFolder, testing::EngineRig
{
    std::unique_ptr<ApiServer> server;

    TitleApiRig() : EngineRig(withFolder(media.path()))
    {
        addInput(QStringLiteral("Card"), InputKind::Title);
        addInput(QStringLiteral("Clips"), InputKind::VideoList);
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Clip"), InputKind::Video);
        input(4).duration = 60000;
        input(1).titleTemplate = QStringLiteral("card");
        for (const char *name : {"Headline.Text", "Time.Text"}) {
            TitleField f;
            f.name = QString::fromLatin1(name);
            f.text = QStringLiteral("red");
            input(1).titleFields << f;
        }
        addModule<TitleFunctionsModule>();
        addModule<InputTypeFunctionsModule>();
        addModule<PlayListModule>();
        server = std::make_unique<ApiServer>(*engine);
        QString error;
        if (!server->listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
    }

    static Settings withFolder(const QString &folder)
    {
        Settings s;
        s.recordingFolder = folder;
        return s;
    }

    HttpAnswer api(const QString &function, const QString &input = {}, const QString &value = {},
                   const QString &selectedName = {})
    {
        return callApi(server->port(), {{"Function", function}, {"Input", input}, {"Value", value},
                                        {"SelectedName", selectedName}});
    }
};

} // namespace

class TitleApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ListExport from the API writes an M3U inside the export folder that reads back as the
    // list, and refuses any other place or kind of file.
    void listExportReadsBack()
    {
        TitleApiRig rig;
        QStringList files;
        for (const char *name : {"a.mp4", "b c.mp4"}) {
            QFile f(rig.media.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            files << f.fileName();
        }
        rig.input(2).listItems = files;
        QCOMPARE(rig.api("ListExport", "Clips", rig.media.filePath("show")).body, kDone);
        QCOMPARE(expandListEntry(rig.media.filePath("show.m3u")), files);

        QTemporaryDir elsewhere;
        const HttpAnswer outside = rig.api("ListExport", "Clips", elsewhere.filePath("show.m3u"));
        QVERIFY(outside.status != 200);
        QVERIFY(outside.body.startsWith("The play list file must be inside the export folder"));
        QVERIFY(!QFile::exists(elsewhere.filePath("show.m3u")));
        const HttpAnswer text = rig.api("ListExport", "Clips", rig.media.filePath("a.mp4"));
        QVERIFY(text.status != 200);
        QCOMPARE(QFileInfo(files.first()).size(), 0); // not overwritten
    }

    // A text past the bound of title texts is refused from the API with a message, and the field
    // keeps what it showed; a text at the bound is taken.
    void setTextKeepsToTheBound_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::addRow("at the bound") << kMaxTitleTextLength << true;
        QTest::addRow("past the bound") << kMaxTitleTextLength + 1 << false;
    }
    void setTextKeepsToTheBound()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        TitleApiRig rig;
        const QString text(length, QLatin1Char('x'));
        const HttpAnswer answer = rig.api("SetText", "Card", text, "Headline.Text");
        QCOMPARE(answer.status, taken ? 200 : 500);
        QCOMPARE(answer.body, taken ? kDone : QByteArray("Value (text) may hold at most 16384 characters."));
        QCOMPARE(rig.input(1).titleFields.at(0).text, taken ? text : QStringLiteral("red"));
    }

    // No title renderer is built yet: the title source draws through the renderer seam, and the
    // picture it publishes shows the text SetText gave through the API.
    void setTextReachesThePicture()
    {
        CardRenderer renderer;
        TitleApiRig rig;
        MediaCache cache(*rig.engine, QSize(64, 36));
        cache.syncInputs();
        media::TitleSource source(rig.input(1), {rig.engine.get(), &cache, nullptr, QSize(64, 36)}, 25.0, nullptr);
        source.frameTick(rig.input(1));
        cache.update();
        QCOMPARE(cache.image(rig.key(1)).pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(rig.api("SetText", "Card", "blue", "Headline.Text").body, kDone);
        source.frameTick(rig.input(1));
        cache.update();
        QCOMPARE(cache.image(rig.key(1)).pixelColor(5, 5), QColor(Qt::blue));
    }

    // On the manual clock: a 00:05:00 countdown completes once and fires its trigger once; an
    // exit animation holds the overlay 600 ms.
    void countdownAndExitOnTheManualClock()
    {
        CardRenderer renderer;
        TitleApiRig rig;
        InputTrigger trigger;
        trigger.event = QStringLiteral("OnCountdownCompleted");
        trigger.function = QStringLiteral("Cut");
        trigger.input = QStringLiteral("Cam");
        rig.input(1).triggers << trigger;
        int cuts = 0;
        QObject::connect(rig.engine.get(), &Engine::triggerExecuted, [&cuts] { ++cuts; });
        rig.clock->setNowMs(0);
        QCOMPARE(rig.api("SetCountdown", "Card", "00:05:00", "Time.Text").body, kDone);
        QCOMPARE(rig.api("StartCountdown", "Card", {}, "Time.Text").body, kDone);
        QCOMPARE(rig.input(1).titleFields[1].text, QStringLiteral("00:05:00"));
        for (qint64 t = 0; t <= 301000; t += 1000)
            rig.tickAt(t);
        QVERIFY(rig.input(1).titleFields[1].countdown.completed);
        QCOMPARE(rig.input(1).titleFields[1].text, QStringLiteral("00:00:00"));
        QCOMPARE(cuts, 1);
        QCOMPARE(rig.state().output, rig.key(3));

        rig.clock->setNowMs(400000);
        QCOMPARE(rig.api("OverlayInput1In", "Card").body, kDone);
        QCOMPARE(rig.api("OverlayInput1Out").body, kDone);
        rig.tickAt(400599);
        QCOMPARE(rig.state().overlays[0].input, rig.key(1));
        rig.tickAt(400600);
        QVERIFY(rig.state().overlays[0].input.isNull());
    }

    // A play-list entry of a 60 s video started at 10 s moves on after 50 s.
    void playListEntryAdvancesAtLengthMinusStart()
    {
        TitleApiRig rig;
        QCOMPARE(rig.api("PlayListAddItem", "Clip").body, kDone);
        QCOMPARE(rig.api("PlayListAddItem", "Cam").body, kDone);
        QCOMPARE(rig.api("PlayListSetItem", {}, "0|start=10000&startEnabled=true&transition=Cut").body, kDone);
        rig.clock->setNowMs(1000);
        QCOMPARE(rig.api("StartPlayList").body, kDone);
        QCOMPARE(rig.state().output, rig.key(4));
        rig.tickAt(50999);
        QCOMPARE(rig.state().playListItem, 0);
        rig.tickAt(51000);
        QCOMPARE(rig.state().playListItem, 1);
        QCOMPARE(rig.state().output, rig.key(3));
    }
};

VASK_TEST_CLASS(TitleApiTest)
#include "tst_titleapi.moc"
