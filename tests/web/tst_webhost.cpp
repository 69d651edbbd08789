// The page host on real pages served by the test on loopback: pictures, scripts, messages,
// input and failures, as an owner of a web input sees them.
#include "common/testmain.h"
#include "web/webpagefixture.h"

#include <QTest>

using namespace webtest;

class WebHostTest : public QObject
{
    Q_OBJECT

    PageServer m_pages;

private slots:
    void initTestCase()
    {
        m_pages.add(QStringLiteral("colour"),
                    "<html><body style='margin:0;background:#20a040'></body></html>");
        m_pages.add(QStringLiteral("clicks"),
                    "<html><body style='margin:0;height:100vh'><script>var clicks=0;"
                    "document.addEventListener('mousedown',function(e){if(e.button===0)clicks++;});"
                    "</script></body></html>");
    }

    void pagePaintsItsColourIntoThePicture()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(320, 180), m_pages.url(QStringLiteral("colour"))));
        QCOMPARE(run.loads->first().at(0).toBool(), true);
        QVERIFY2(run.waitForPixel(QPoint(160, 90), qRgb(0x20, 0xa0, 0x40)), "no picture of the page's colour");
        QCOMPARE(run.lastFrame.size(), QSize(320, 180));
        QCOMPARE(run.lastFrame.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void scriptResultsComeBackAsJson_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("json");
        QTest::addRow("number") << "6 * 7" << "42";
        QTest::addRow("text") << "'a\"b'" << "\"a\\\"b\"";
        QTest::addRow("object") << "({n: 1, l: [true, null]})" << "{\"l\":[true,null],\"n\":1}";
        QTest::addRow("undefined") << "undefined" << "null";
        QTest::addRow("throws") << "throw new Error('x')" << "null";
    }

    void scriptResultsComeBackAsJson()
    {
        QFETCH(QString, script);
        QFETCH(QString, json);
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("colour"))));
        QCOMPARE(run.evaluate(script), json);
        QCOMPARE(run.results->last().at(2).toBool(), true);
    }

    void clicksSentThroughTheHostReachThePage()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(200, 100), m_pages.url(QStringLiteral("clicks"))));
        QTRY_VERIFY_WITH_TIMEOUT(run.frames > 0, 10000);
        QTest::qWait(1000);
        for (int i = 0; i < 3; ++i) {
            run.host->sendMouse(kelm::platform::WebHost::LeftDown, QPoint(50, 50), Qt::LeftButton, {}, 0);
            run.host->sendMouse(kelm::platform::WebHost::LeftUp, QPoint(50, 50), {}, {}, 0);
        }
        // A right click is not a left click.
        run.host->sendMouse(kelm::platform::WebHost::RightDown, QPoint(50, 50), Qt::RightButton, {}, 0);
        run.host->sendMouse(kelm::platform::WebHost::RightUp, QPoint(50, 50), {}, {}, 0);
        QTRY_COMPARE_WITH_TIMEOUT(run.evaluate(QStringLiteral("clicks")), QStringLiteral("3"), 5000);
    }

    void missingPageFailsWithItsAddress()
    {
        HostRun run(isolatedOptions());
        const QString url = PageServer::refusedUrl();
        QVERIFY(run.startAndLoad(QSize(64, 64), url));
        QCOMPARE(run.loads->first().at(0).toBool(), false);
        QCOMPARE(run.loads->first().at(1).toString(), url);
        QCOMPARE(run.failures->size(), 1);
        QCOMPARE(run.failures->first().at(0).toString(), QStringLiteral("페이지를 열 수 없습니다: %1").arg(url));
    }

    void pageMessagesTravelBothWays()
    {
        HostRun run(isolatedOptions());
        m_pages.add(QStringLiteral("echo"),
                    "<html><body><script>window.chrome.webview.addEventListener('message',function(e){"
                    "window.chrome.webview.postMessage('echo:'+e.data);});"
                    "window.chrome.webview.postMessage({hello:1});</script></body></html>");
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("echo"))));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 1, 5000);
        QCOMPARE(run.messages->at(0).at(0).toString(), QStringLiteral("{\"hello\":1}"));
        run.host->postMessage(QStringLiteral("a'b\"c\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 2, 5000);
        QCOMPARE(run.messages->at(1).at(0).toString(), QStringLiteral("echo:a'b\"c\n"));
    }
};

VASK_TEST_CLASS(WebHostTest)
#include "tst_webhost.moc"
