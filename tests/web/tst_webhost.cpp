// The page host on real pages served by the test on loopback: pictures, scripts, messages,
// input and failures, as an owner of a web input sees them.
#include "common/testmain.h"
#include "web/webpagefixture.h"

#include "webview/webframes.h"

#include <QTcpServer>
#include <QTest>
#include <QWebEngineView>

using namespace webtest;

// The engine holds input back for a while after a page has loaded, longer on a slow machine: the
// input pages say "ready" at the first event that gets through, and the tests send a harmless
// event (a move, or the key x that the key page ignores) until it does before the events they count.
#define READY_AT_FIRST(event)                                                                              \
    "document.addEventListener('" event "',function(){if(!window.ready){window.ready=true;"                \
    "window.chrome.webview.postMessage('ready');}});"

// Each test drives its own HostRun and reads what that run has recorded: loads, failures,
// messages, script results and the last picture. The page server is shared, so pages added in
// initTestCase serve several tests, and a test that needs a special page adds it before it loads
// it.
class WebHostTest : public QObject
{
    Q_OBJECT

    PageServer m_pages;

private slots:
    void initTestCase()
    {
        m_pages.add(QStringLiteral("colour"),
                    "<html><body style='margin:0;background:#20a040'></body></html>");
        // The body fills the window height so that a click at (50,50) lands on it. The counter is
        // a global variable, which lets a test read it with evaluate("clicks"), and it counts
        // button 0 alone.
        m_pages.add(QStringLiteral("clicks"),
                    "<html><body style='margin:0;height:100vh'>click here<script>var clicks=0;"
                    "document.addEventListener('mousedown',function(e){if(e.button===0)clicks++;});"
                    READY_AT_FIRST("mousemove") "</script></body></html>");
    }

    void pagePaintsItsColourIntoThePicture()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(320, 180), m_pages.url(QStringLiteral("colour"))));
        QCOMPARE(run.loads->first().at(0).toBool(), true);
        // Waits for the colour at the centre of the 320x180 picture, because a finished load does
        // not mean that the painted picture has arrived. The size and format checks below rely on
        // this wait having filled lastFrame.
        QVERIFY2(run.waitForPixel(QPoint(160, 90), qRgb(0x20, 0xa0, 0x40)), "no picture of the page's colour");
        QCOMPARE(run.lastFrame.size(), QSize(320, 180));
        QCOMPARE(run.lastFrame.format(), QImage::Format_ARGB32_Premultiplied);
        // The page runs in a process of its own.
        const quint32 pageProcess = run.host->browserProcessId();
        QVERIFY(pageProcess > 0);
        // A process id equal to the test's own would mean that the page runs inside the program.
        QVERIFY(pageProcess != quint32(QCoreApplication::applicationPid()));
    }

    void scriptResultsComeBackAsJson_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("json");
        QTest::addRow("number") << "6 * 7" << "42";
        // The script's value is a"b. As JSON it gains outer quotes and a backslash before the
        // inner quote.
        QTest::addRow("text") << "'a\"b'" << "\"a\\\"b\"";
        // The keys come back in alphabetical order, l before n, although the script writes n
        // first.
        QTest::addRow("object") << "({n: 1, l: [true, null]})" << "{\"l\":[true,null],\"n\":1}";
        QTest::addRow("undefined") << "undefined" << "null";
        // A thrown error gives the same null as undefined, so the caller cannot tell the two apart
        // by the result text.
        QTest::addRow("throws") << "throw new Error('x')" << "null";
    }

    void scriptResultsComeBackAsJson()
    {
        QFETCH(QString, script);
        QFETCH(QString, json);
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("colour"))));
        QCOMPARE(run.evaluate(script), json);
        // The third value is true for the throwing row as well: it says that the page answered,
        // not that the script succeeded. A host without a page answers with false.
        QCOMPARE(run.results->last().at(2).toBool(), true);
    }

    void scriptStillRunningWhenTheHostGoesIsNeverAnswered()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("colour"))));
        // The loop keeps the page busy for 500 ms, so no result can exist yet when the host is
        // destroyed on the next line.
        run.host->executeScript(QStringLiteral("var t = Date.now(); while (Date.now() < t + 500) {} 1"), 99);
        run.host.reset();
        // 800 ms is longer than the script's 500 ms, so an answer that still found its way out
        // would be recorded before the check.
        QTest::qWait(800);
        QVERIFY(run.results->isEmpty());
    }

    void clicksSentThroughTheHostReachThePage()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(200, 100), m_pages.url(QStringLiteral("clicks"))));
        int probes = 0;
        // The x position alternates between 20 and 21, so each probe is a real move. The lambda is
        // the event that waitForMessage sends until the page says it is ready.
        QVERIFY(run.waitForMessage(QStringLiteral("ready"), [&] {
            // A move to where the pointer already is makes no event in the page.
            run.host->sendMouse(kelm::platform::WebHost::MouseMove, QPoint(20 + probes++ % 2, 20), {}, {}, 0);
        }));
        for (int i = 0; i < 3; ++i) {
            // The press names the left button as held and the release names none, so the three
            // pairs reach the page as three separate clicks.
            run.host->sendMouse(kelm::platform::WebHost::LeftDown, QPoint(50, 50), Qt::LeftButton, {}, 0);
            run.host->sendMouse(kelm::platform::WebHost::LeftUp, QPoint(50, 50), {}, {}, 0);
        }
        // A right click is not a left click.
        run.host->sendMouse(kelm::platform::WebHost::RightDown, QPoint(50, 50), Qt::RightButton, {}, 0);
        run.host->sendMouse(kelm::platform::WebHost::RightUp, QPoint(50, 50), {}, {}, 0);
        // Events reach the page in their own time, so the counter is polled. The number comes back
        // as the JSON text 3.
        QTRY_COMPARE_WITH_TIMEOUT(run.evaluate(QStringLiteral("clicks")), QStringLiteral("3"), 5000);
    }

    // A page that allocates without end has its process ended at the budget, says so, and is
    // loaded again: through its script heap, and through buffers beside that heap.
    void pageProcessPastItsMemoryEndsAndReloads_data()
    {
        QTest::addColumn<QString>("allocation");
        // Each step fills an array of 250000 numbers, and the page keeps every array in kept, so
        // garbage collection cannot free them.
        QTest::addRow("script heap") << "new Array(250000).fill(k++)";
        // 4 << 20 is 4 MiB for each buffer. Filling it writes to the memory, so it is really used
        // and not just reserved, and the mask keeps the fill value within one byte. At one buffer
        // every 20 ms that is up to 200 MiB a second.
        QTest::addRow("buffers") << "new Uint8Array(4 << 20).fill(k++ & 255)";
    }
    void pageProcessPastItsMemoryEndsAndReloads()
    {
        QFETCH(QString, allocation);
        // The row name becomes part of the address, with the space replaced: "script heap" is
        // served as hungry-script-heap. Each row thus has a page of its own.
        const QString name = QStringLiteral("hungry-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        m_pages.add(name, QStringLiteral("<html><body style='margin:0;background:#20a040'><script>var kept=[],k=0;"
                                         "setInterval(function(){kept.push(%1);},20);"
                                         "</script></body></html>")
                              .arg(allocation)
                              .toUtf8());
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(64, 36), m_pages.url(name)));
        // Kept for the comparison at the end, which needs the id from before the process was
        // ended.
        const quint32 firstProcess = run.host->browserProcessId();
        // Searches all failures and compares just the beginning and the end of the text, so the
        // words between them may differ without breaking the test.
        const auto saidEnded = [&run] {
            for (const QList<QVariant> &failure : std::as_const(*run.failures)) {
                const QString text = failure.at(0).toString();
                if (text.startsWith(QStringLiteral("웹 페이지 프로세스가")) && text.endsWith(QStringLiteral("페이지를 다시 불러옵니다.")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(saidEnded(), 60000);
        // Loaded again in a new process.
        const auto loadedAgain = [&run] {
            return std::count_if(run.loads->cbegin(), run.loads->cend(),
                                 [](const QList<QVariant> &load) { return load.at(0).toBool(); }) >= 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(loadedAgain(), 30000);
        // The reloaded page starts allocating again and may lose its process once more, so the
        // test asks for a different id and not for a particular number of restarts.
        QVERIFY(run.host->browserProcessId() != firstProcess);
    }

    void missingPageFailsWithItsAddress()
    {
        HostRun run(isolatedOptions());
        const QString url = PageServer::refusedUrl();
        // startAndLoad is true here although the page cannot be opened: it reports that a load
        // came to an end, and the load's own flag on the next line says how.
        QVERIFY(run.startAndLoad(QSize(64, 64), url));
        QCOMPARE(run.loads->first().at(0).toBool(), false);
        QCOMPARE(run.loads->first().at(1).toString(), url);
        // Exactly one failure: the same refused address must not be reported twice.
        QCOMPARE(run.failures->size(), 1);
        QCOMPARE(run.failures->first().at(0).toString(), QStringLiteral("페이지를 열 수 없습니다: %1").arg(url));
    }

    void loadCutShortByTheNextNavigationIsNoFailure()
    {
        // A server that takes the connection and never answers: the first load stays pending.
        QTcpServer silent;
        // The system completes the connection for a listening socket. Nothing here reads from it
        // or writes to it, so the browser waits for an answer that does not come.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HostRun run(isolatedOptions());
        // Calls start directly instead of startAndLoad, which waits for a load to finish, and this
        // one does not.
        run.host->start(QSize(64, 64), QStringLiteral("http://127.0.0.1:%1/never").arg(silent.serverPort()), QString());
        // Once the connection is there, the first load is truly under way. Navigating earlier
        // could replace it before it began and would test nothing.
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
        run.host->navigate(m_pages.url(QStringLiteral("colour")));
        // The empty check guards last(), which must not be called on an empty list. Whether the
        // interrupted load leaves an entry of its own is left open, as the last entry is what
        // counts.
        QTRY_VERIFY_WITH_TIMEOUT(!run.loads->isEmpty() && run.loads->last().at(0).toBool(), 10000);
        QCOMPARE(run.loads->last().at(1).toString(), m_pages.url(QStringLiteral("colour")));
        QVERIFY2(run.failures->isEmpty(), qPrintable(run.failures->value(0).value(0).toString()));
    }

    void pageMessagesTravelBothWays()
    {
        HostRun run(isolatedOptions());
        m_pages.add(QStringLiteral("echo"),
                    "<html><body><script>window.chrome.webview.addEventListener('message',function(e){"
                    "window.chrome.webview.postMessage('echo:'+e.data);});"
                    "window.chrome.webview.postMessage({hello:1});</script></body></html>");
        // The page sends its first message while it is still loading, so the bridge must be ready
        // before the page's own scripts run.
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("echo"))));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 1, 5000);
        // An object arrives as JSON text, whereas the string further down arrives as it is,
        // without added quotes.
        QCOMPARE(run.messages->at(0).at(0).toString(), QStringLiteral("{\"hello\":1}"));
        // Both kinds of quote and a line break would each break a script built by plain pasting.
        // The echo shows that they survive the way in and the way back.
        run.host->postMessage(QStringLiteral("a'b\"c\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 2, 5000);
        QCOMPARE(run.messages->at(1).at(0).toString(), QStringLiteral("echo:a'b\"c\n"));
    }

    void virtualHostIsServedFromMemoryOnly()
    {
        QStringList asked;
        // Plays the program's side of the virtual host: it notes each path asked for and returns
        // the bytes, with the content type through the pointer. The list lets the test check which
        // requests came here at all.
        const auto handler = [&asked](const QString &path, QString *type) -> QByteArray {
            asked << path;
            if (path == QLatin1String("/index.html")) {
                *type = QStringLiteral("text/html");
                return "<html><body style='margin:0;background:#3060c0'><script>"
                       "function say(t){window.chrome.webview.postMessage(t);}"
                       // The page engine of this Qt has no fetch() for schemes of its own: XHR.
                       "function get(p,ok,bad){var x=new XMLHttpRequest();x.open('GET',p);"
                       "x.onload=function(){x.status===200?ok(x.responseText):bad();};x.onerror=bad;x.send();}"
                       "get('/data.json',function(t){say('data:'+t);},function(){say('data:failed');});"
                       "get('/empty.css',function(){say('empty:answered');},function(){say('empty:failed');});"
                       "</script></body></html>";
            }
            if (path == QLatin1String("/data.json")) {
                *type = QStringLiteral("application/json");
                return "{\"n\":1}";
            }
            // The content type is left unset on this path, and the page further down still runs
            // the script.
            if (path == QLatin1String("/s.js"))
                return "window.chrome.webview.postMessage('script from memory');";
            *type = QStringLiteral("text/css");
            return {}; // not found, even with a content type
        };
        HostRun run(isolatedOptions());
        // Has to come before startAndLoad, because the page takes the virtual host it finds when
        // it is created.
        run.host->setVirtualHost(QStringLiteral("app.test"), handler);
        QVERIFY(run.startAndLoad(QSize(96, 64), QStringLiteral("https://app.test/index.html")));
        QCOMPARE(run.loads->first().at(0).toBool(), true);
        QVERIFY(run.waitForPixel(QPoint(48, 32), qRgb(0x30, 0x60, 0xc0)));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 2, 5000);
        QStringList said{run.messages->at(0).at(0).toString(), run.messages->at(1).at(0).toString()};
        // The two requests run side by side and may finish in either order, so the messages are
        // sorted before they are compared.
        said.sort();
        QCOMPARE(said, QStringList({QStringLiteral("data:{\"n\":1}"), QStringLiteral("empty:failed")}));

        // A page from elsewhere that names the virtual host gets the answer from memory too,
        // and the handler never sees requests for other hosts.
        m_pages.add(QStringLiteral("uses-host"),
                    "<html><body><script src='https://app.test/s.js'></script></body></html>");
        // Emptied so that the next comparison sees just what the second page asks for. The list
        // must then hold /s.js and nothing else, which leaves out the address of the page itself.
        asked.clear();
        run.host->navigate(m_pages.url(QStringLiteral("uses-host")));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 3, 5000);
        QCOMPARE(run.messages->at(2).at(0).toString(), QStringLiteral("script from memory"));
        QCOMPARE(asked, QStringList{QStringLiteral("/s.js")});

        // A virtual host set once the page exists changes nothing for it.
        run.host->setVirtualHost(QStringLiteral("other.test"), {});
        run.host->navigate(QStringLiteral("https://app.test/index.html"));
        // The page in between has no background of its own, so this colour shows that index.html
        // is being drawn again. Together with the path in asked, it proves that the first handler
        // is still in use.
        QVERIFY(run.waitForPixel(QPoint(48, 32), qRgb(0x30, 0x60, 0xc0)));
        QTRY_VERIFY_WITH_TIMEOUT(asked.contains(QStringLiteral("/index.html")), 5000);
    }

    void documentScriptsRunFirstInEveryFrame()
    {
        kelm::platform::WebHostOptions options = isolatedOptions();
        // The order can be seen in the result: the second script needs the array the first one
        // creates and would throw if it ran before it.
        options.documentScripts = {QStringLiteral("window.marks = ['first'];"),
                                   QStringLiteral("window.marks.push('second');")};
        m_pages.add(QStringLiteral("inner"), "<html><body><script>var seen = window.marks.join();</script></body></html>");
        // The frame is loaded from the same server by a relative address, so both documents share
        // an origin and the outer page may read the variables of the inner one.
        m_pages.add(QStringLiteral("outer"),
                    "<html><body><script>var seen = window.marks ? window.marks.join() : 'none';</script>"
                    "<iframe src='/inner' onload='window.innerLoaded = true'></iframe></body></html>");
        HostRun run(options);
        QVERIFY(run.startAndLoad(QSize(200, 200), m_pages.url(QStringLiteral("outer"))));
        QCOMPARE(run.evaluate(QStringLiteral("seen")), QStringLiteral("\"first,second\""));
        // The frame loads on its own schedule. Reading frames[0].seen before its load event could
        // find a document that has not run its script yet.
        QTRY_COMPARE_WITH_TIMEOUT(run.evaluate(QStringLiteral("!!window.innerLoaded")), QStringLiteral("true"), 5000);
        QCOMPARE(run.evaluate(QStringLiteral("frames[0].seen")), QStringLiteral("\"first,second\""));
        // The bridge is the top document's only: sub-frames talk to the program through it.
        QCOMPARE(run.evaluate(QStringLiteral("!!window.chrome.webview")), QStringLiteral("true"));
        QCOMPARE(run.evaluate(QStringLiteral("!!(frames[0].chrome && frames[0].chrome.webview)")), QStringLiteral("false"));
    }

    void styleSheetWithQuotesAndLineBreaksApplies()
    {
        HostRun run(isolatedOptions());
        // The comment inside the CSS holds both kinds of quote, a line break and a closing script
        // tag, each of which could cut the text short on its way into the page. The rule needs
        // !important to win over the inline style of the page's body; without it the picture would
        // stay 20a040.
        const QString css = QStringLiteral("/* it's \"quoted\"\n</script> */\nbody { margin: 0; background: #c02080 !important; }");
        QVERIFY(run.startAndLoad(QSize(80, 60), m_pages.url(QStringLiteral("colour")), css));
        QVERIFY(run.waitForPixel(QPoint(40, 30), qRgb(0xc0, 0x20, 0x80)));
    }

    void keysReachThePage()
    {
        // Both listeners ignore everything until the page is ready, and they ignore x throughout.
        // The ready listener is added last, so the probe key that sets the flag is not recorded by
        // the listener before it.
        m_pages.add(QStringLiteral("keys"),
                    "<html><body>type here<script>var keys = [];"
                    "document.addEventListener('keydown', function(e){if(window.ready&&e.key!=='x')"
                    "keys.push(e.key + (e.shiftKey ? '+shift' : ''));});"
                    "document.addEventListener('keyup', function(e){if(window.ready&&e.key!=='x')keys.push('up:' + e.key);});"
                    READY_AT_FIRST("keydown") "</script></body></html>");
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(100, 100), m_pages.url(QStringLiteral("keys"))));
        QVERIFY(run.waitForMessage(QStringLiteral("ready"), [&] {
            // The probe presses and releases X, so no key is left down before the counted ones
            // start.
            run.host->sendKey(true, 0x58, QStringLiteral("x"), {}, false);
            run.host->sendKey(false, 0x58, QString(), {}, false);
        }));
        run.host->sendKey(true, 0x41, QStringLiteral("a"), {}, false);
        run.host->sendKey(false, 0x41, QString(), {}, false);
        // B and the return key are pressed without a release, so the expected list has an "up:"
        // entry for a alone. The capital letter comes from the text given with the key, and
        // "+shift" from the modifier.
        run.host->sendKey(true, 0x42, QStringLiteral("B"), Qt::ShiftModifier, false);
        run.host->sendKey(true, 0x0D, QString(), {}, false);
        QTRY_COMPARE_WITH_TIMEOUT(run.evaluate(QStringLiteral("keys.join()")), QStringLiteral("\"a,up:a,B+shift,Enter\""),
                                  5000);
    }

    void bridgeOffersThePageOnlyPostMessage()
    {
        // The page opens a channel of its own on the transport and so sees the raw bridge object.
        // It lists the functions, calls deleteLater and posts the list 200 ms later. The message
        // arrives only if the bridge survives that call.
        m_pages.add(QStringLiteral("probe"),
                    "<html><body><script>new QWebChannel(qt.webChannelTransport, function(channel){"
                    "var o = channel.objects.kelmBridge;"
                    "var callable = Object.keys(o).filter(function(k){return typeof o[k] === 'function';}).sort();"
                    "if (o.deleteLater) o.deleteLater();"
                    "setTimeout(function(){o.postMessage('callable:' + callable.join());}, 200);"
                    "});</script></body></html>");
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("probe"))));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 1, 5000);
        // The channel's own helpers aside, the methods of the object: QObject's deleteLater comes
        // with every published object; the message itself was sent after the page called it.
        QStringList methods = run.messages->first().at(0).toString().mid(9).split(QLatin1Char(','));
        // Keeps the names written as full signatures, with parentheses. The page has already
        // sorted them, and filtering keeps that order for the comparison.
        methods.removeIf([](const QString &name) { return !name.contains(QLatin1Char('(')); });
        QCOMPARE(methods, QStringList({QStringLiteral("deleteLater()"), QStringLiteral("postMessage(QString)")}));
    }

    void resizeChangesThePictureSize()
    {
        HostRun run(isolatedOptions());
        QVERIFY(run.startAndLoad(QSize(320, 180), m_pages.url(QStringLiteral("colour"))));
        QVERIFY(run.waitForPixel(QPoint(10, 10), qRgb(0x20, 0xa0, 0x40)));
        // An invalid size must not disturb the host: the valid resize right after it still has to
        // take effect.
        run.host->resize(QSize());
        run.host->resize(QSize(200, 100));
        // The size is checked before the colour because (190,90) lies inside the old 320x180
        // picture as well, and a late picture of that size would pass the pixel test.
        QTRY_COMPARE_WITH_TIMEOUT(run.lastFrame.size(), QSize(200, 100), 10000);
        QVERIFY(run.waitForPixel(QPoint(190, 90), qRgb(0x20, 0xa0, 0x40)));
    }

    void destroyingTheHostWhilePicturesArriveStopsThem()
    {
        // The square changes colour every 10 ms, so the browser has a new picture to deliver all
        // the time.
        m_pages.add(QStringLiteral("moving"),
                    "<html><body style='margin:0'><div id=d style='width:50px;height:50px'></div><script>"
                    "var n = 0; setInterval(function(){d.style.background = (++n % 2) ? '#f00' : '#00f';}, 10);"
                    "</script></body></html>");
        // Declared outside the block because the frame callback refers to it and it is read after
        // the run is gone.
        int afterDeath = 0;
        {
            HostRun run(isolatedOptions());
            QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("moving"))));
            QTRY_VERIFY_WITH_TIMEOUT(run.frames > 5, 10000);
            // A page that keeps changing keeps a rate once a whole second has been measured.
            QTRY_VERIFY_WITH_TIMEOUT(run.host->frameRate() > 5.0, 5000);
            QSignalSpy frames(run.host.get(), &kelm::platform::WebHost::frameReady);
            // Waits for one more picture, so the stream is known to be flowing right up to the
            // moment the host is destroyed.
            QVERIFY(frames.wait(5000));
            // The counting callback goes in right before the reset, with no event loop turn in
            // between. A picture it counts must therefore come during or after the destruction.
            run.host->setFrameCallback([&afterDeath](const QImage &) { ++afterDeath; });
            run.host.reset();
        }
        // Lets the event loop run, so that pictures or calls still queued would be delivered and
        // counted.
        QTest::qWait(300);
        QCOMPARE(afterDeath, 0);
    }

    void cameraIsGrantedOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("outcome");
        QTest::addRow("allowed") << true << "granted";
        // The refusal reaches the page as a rejected promise, and the page posts the name of the
        // error, so this row checks what a page's script really sees.
        QTest::addRow("not allowed") << false << "NotAllowedError";
    }

    void cameraIsGrantedOnlyWhenAllowed()
    {
        QFETCH(bool, allow);
        QFETCH(QString, outcome);
        // The page asks for camera and microphone together and stops the tracks as soon as it gets
        // them, so the devices are released before it posts its answer.
        m_pages.add(QStringLiteral("camera"),
                    "<html><body><script>navigator.mediaDevices.getUserMedia({video:true,audio:true}).then("
                    "function(s){s.getTracks().forEach(function(t){t.stop();});"
                    "window.chrome.webview.postMessage('granted');},"
                    "function(e){window.chrome.webview.postMessage(e.name);});</script></body></html>");
        kelm::platform::WebHostOptions options = isolatedOptions();
        options.allowMediaDevices = allow;
        HostRun run(options);
        QVERIFY(run.startAndLoad(QSize(64, 64), m_pages.url(QStringLiteral("camera"))));
        QTRY_COMPARE_WITH_TIMEOUT(run.messages->size(), 1, 10000);
        QCOMPARE(run.messages->first().at(0).toString(), outcome);
    }

    void historyMovesBackAndForward()
    {
        m_pages.add(QStringLiteral("second"), "<html><body>second</body></html>");
        HostRun run(isolatedOptions());
        const QString first = m_pages.url(QStringLiteral("colour"));
        const QString second = m_pages.url(QStringLiteral("second"));
        QVERIFY(run.startAndLoad(QSize(64, 64), first));
        // Looks at the latest finished load. last() needs a list that is not empty, which
        // startAndLoad has seen to.
        const auto loadedUrl = [&] { return run.loads->last().at(1).toString(); };
        run.host->navigate(second);
        // Each step waits for its load to finish. Going back while the second page was still
        // loading would cut that load short and leave the history in an unknown state.
        QTRY_COMPARE_WITH_TIMEOUT(loadedUrl(), second, 10000);
        run.host->goBack();
        QTRY_COMPARE_WITH_TIMEOUT(loadedUrl(), first, 10000);
        run.host->goForward();
        QTRY_COMPARE_WITH_TIMEOUT(loadedUrl(), second, 10000);
        // A reload ends at the same address, so the address cannot show that it happened. The
        // number of loads must grow by one.
        const qsizetype loads = run.loads->size();
        run.host->reload();
        QTRY_COMPARE_WITH_TIMEOUT(run.loads->size(), loads + 1, 10000);
        QCOMPARE(loadedUrl(), second);
        QVERIFY(run.failures->isEmpty());
    }

    void snapshotsDeliverThePageWhenRendersGiveNothing()
    {
        // The fallback on its own: a view whose pictures are only ever taken as snapshots.
        QWebEngineView view;
        // The view counts as shown, so it is laid out and drawn, but no window appears on the
        // screen.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(120, 80);
        view.show();
        QImage last;
        int pictures = 0;
        // Declared after the view and the two variables the callback writes to, so it is destroyed
        // before them.
        kelm::web::FrameGrabber grabber(&view, [&](const QImage &frame) { last = frame; ++pictures; }, nullptr);
        // Connected before the load begins, so the signal cannot be missed.
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.load(QUrl(m_pages.url(QStringLiteral("colour"))));
        QVERIFY(loaded.wait(20000));
        grabber.startSnapshots();
        QVERIFY(grabber.snapshotMode());
        // The mask drops the alpha byte, so just the colour 20a040 is compared.
        QTRY_VERIFY_WITH_TIMEOUT(!last.isNull() && (last.pixel(60, 40) & 0xffffff) == 0x20a040, 10000);
        QCOMPARE(last.format(), QImage::Format_ARGB32_Premultiplied);
        const int before = pictures;
        // The page does not change, yet more than five further pictures arrive, so snapshots are
        // taken again and again and not just when something on the page moves.
        QTRY_VERIFY_WITH_TIMEOUT(pictures > before + 5, 5000); // it keeps going
    }
};

VASK_TEST_CLASS(WebHostTest)
#include "tst_webhost.moc"
