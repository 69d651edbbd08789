// Web pages of a production an API call opens: a production file that holds a local page shows
// nothing of the file when the API opens it, and says why on the input; the operator opening the
// same file sees the page.
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "media/inputsourcemanager.h"
#include "media/sourcefixture.h"
#include "preset/presetmodule.h"
#include "webview/webengine.h"
#include "web/webpagefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelm;

namespace {

// The body has no margin and one flat colour, so whichever pixel isRed samples is pure red once
// the page is drawn.
const QByteArray kRedPage = R"(<!DOCTYPE html><html><body style="margin:0;background:#ff0000"></body></html>)";

// The operator builds a production with one web page input showing pageUrl and saves it.
bool saveProductionWithPage(const QString &pageUrl, const QString &file, const QString &presetsFolder)
{
    // This rig lives only inside the function. By the time a test opens the production, the engine
    // that built it is gone and what is left comes from the disk.
    mediatest::MediaRig rig;
    MemorySecretStore secrets;
    auto &presets = rig.addModule<preset::PresetModule>();
    presets.secretStore = &secrets;
    presets.presetsFolder = presetsFolder;
    // Both calls carry the operator's origin, so the origin of the later OpenPreset call is the
    // one thing that can make the page an outside one. A failed AddInput skips the save and makes
    // the function return false.
    return rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Browser|%1|320x180").arg(pageUrl), {}, {}, {}, OriginUser).ok
           && rig.call(QStringLiteral("SavePreset"), {}, file, {}, {}, {}, OriginUser).ok;
}

bool isRed(const QImage &image)
{
    // The point (32,18) is a tenth of the way into the 320x180 input. The null check comes first
    // because an input without a picture counts as not red.
    return !image.isNull() && image.pixelColor(32, 18) == QColor(255, 0, 0);
}

} // namespace

class OutsidePagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kelm::web::installWebHost(); }

    void localPageOfOpenedProduction_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("shown");
        // The rows differ in nothing but the origin handed to OpenPreset. File, page and rig are
        // built the same way for both.
        QTest::addRow("opened by the operator") << int(OriginUser) << true;
        QTest::addRow("opened through the API") << int(OriginApi) << false;
    }
    void localPageOfOpenedProduction()
    {
        QFETCH(int, origin);
        QFETCH(bool, shown);
        SettingsSandbox sandbox;
        QTemporaryDir files;
        QFile page(files.filePath(QStringLiteral("secret.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(kRedPage);
        // Closing writes out the buffered bytes, so the whole page is on disk before a browser
        // reads it.
        page.close();
        const QString pageUrl = QUrl::fromLocalFile(page.fileName()).toString();
        const QString production = files.filePath(QStringLiteral("show.vask"));
        QVERIFY(saveProductionWithPage(pageUrl, production, files.filePath(QStringLiteral("presets"))));

        mediatest::MediaRig rig;
        MemorySecretStore secrets;
        auto &presets = rig.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        presets.presetsFolder = files.filePath(QStringLiteral("presets"));
        // Declared after the rig, so it is destroyed before the engine, cache and audio it was
        // built from.
        media::InputSourceManager manager(*rig.engine, *rig.cache, *rig.audio, nullptr, rig.engine->settings());
        QVERIFY(rig.call(QStringLiteral("OpenPreset"), {}, production, {}, {}, {}, origin).ok);
        QCOMPARE(rig.engine->state().inputs.size(), 1);
        const QUuid key = rig.engine->state().inputs.first().key;
        if (shown) {
            // The comma expression refreshes the cache on each poll before it looks at the
            // picture. The extra parentheses keep the macro from taking the comma as the end of
            // its argument.
            QTRY_VERIFY_WITH_TIMEOUT((rig.cache->update(), isRed(rig.cache->image(key))), 30000);
            QCOMPARE(rig.engine->findInput(key)->statusText, QString());
            return;
        }
        // The wait is on the message and not on the picture: "not red" is also true before
        // anything has loaded, so by itself it would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->findInput(key)->statusText,
                                  QStringLiteral("외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1").arg(pageUrl), 30000);
        rig.cache->update();
        QVERIFY(!isRed(rig.cache->image(key)));
    }

    // A page from outside that is sent on to a local file stays where it is and says why.
    void outsidePageSentToALocalFile()
    {
        QTemporaryDir files;
        QFile page(files.filePath(QStringLiteral("secret.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(kRedPage);
        page.close();
        const QString pageUrl = QUrl::fromLocalFile(page.fileName()).toString();
        webtest::PageServer server;
        server.add(QStringLiteral("plain.html"), "<html><body style='margin:0;background:#20a040'></body></html>");
        platform::WebHostOptions options = webtest::isolatedOptions();
        // The one option changed from the isolated defaults. The refusal is tested here on the
        // host alone, without a production or an engine.
        options.readsLocalFiles = false;
        webtest::HostRun run(options);
        QVERIFY(run.startAndLoad(QSize(64, 36), server.url(QStringLiteral("plain.html"))));
        // Taken after the plain page has loaded. The count must be the same after the refusal,
        // which shows that the refused address is reported as a failure and adds no finished load.
        const qsizetype loads = run.loads->size();
        run.host->navigate(pageUrl);
        QTRY_VERIFY_WITH_TIMEOUT(!run.failures->isEmpty(), 15000);
        QCOMPARE(run.failures->first().first().toString(),
                 QStringLiteral("외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1").arg(pageUrl));
        QCOMPARE(run.loads->size(), loads);
    }
};

VASK_TEST_CLASS(OutsidePagesTest)
#include "tst_outsidepages.moc"
