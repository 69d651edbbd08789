// What of the page host needs no page: profile folders, the host table, the key and
// mouse tables, virtual-host answers and the log limit of page lines.
#include "common/testmain.h"
#include "media/webhosttable.h"
#include "platform/webhost.h"
#include "webview/qtwebhost.h"
#include "web/virtualhost.h"
#include "webview/webengine.h"
#include "webview/webframes.h"
#include "web/webinput.h"
#include "web/webprofiles.h"
#include "web/webscripts.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace kelm;

// Checks the parts of the page host as plain functions and small objects, with exact values in
// data tables. The tests that do create a QtWebHost never bring it to a loaded page: it is used as
// a bare table entry, left unstarted, or given a start that fails.
class WebPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void profileFolderLandsUnderLocalData_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("folder");
        // Without a folder of its own a host gets the WebView2 folder under the local data folder,
        // and not the data folder itself.
        QTest::addRow("empty") << "" << "/data/app/WebView2";
        QTest::addRow("relative") << "WebView2/inputs/k" << "/data/app/WebView2/inputs/k";
        QTest::addRow("absolute") << "/srv/profiles/a" << "/srv/profiles/a";
        // The ".." is resolved after joining: /data/app/x/../y becomes /data/app/y.
        QTest::addRow("relative climbing out stays a clean path") << "x/../y" << "/data/app/y";
    }

    void profileFolderLandsUnderLocalData()
    {
        QFETCH(QString, given);
        QFETCH(QString, folder);
        // The base folder is passed in, so the expected paths are the same on each machine.
        QCOMPARE(web::resolveProfileFolder(given, QStringLiteral("/data/app")), folder);
    }

    void everyInputHasItsOwnLastingProfileFolder()
    {
        InputItem first;
        // A fixed key lets the test spell out the whole folder name: the key in lower case without
        // its braces.
        first.key = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}"));
        InputItem second;
        second.key = QUuid::createUuid();
        QCOMPARE(media::webInputProfileFolder(first),
                 QStringLiteral("WebView2/inputs/0a1b2c3d-0000-4000-8000-00000000abcd"));
        QVERIFY(media::webInputProfileFolder(first) != media::webInputProfileFolder(second));
        // A different item with the same key stands for the input after its production is opened
        // again. The folder depends on the key alone, so the same profile is found.
        InputItem again;
        again.key = first.key;
        QCOMPARE(media::webInputProfileFolder(again), media::webInputProfileFolder(first));
    }

    void hostTableKeepsOnlyLiveNewestHosts()
    {
        InputItem item;
        item.key = QUuid::createUuid();
        // Two hosts that are never started are enough here, because the table deals with their
        // addresses and lifetimes and not with pages.
        auto older = std::make_unique<web::QtWebHost>();
        auto newer = std::make_unique<web::QtWebHost>();
        QCOMPARE(media::webHostForInput(item.key), nullptr);
        media::unregisterWebHost(item.key, older.get()); // nothing there: no effect

        media::registerWebHost(item, older.get());
        QCOMPARE(media::webHostForInput(item.key), older.get());
        // Registering a second host for the same key replaces the first one, as when a new source
        // for an input is built before the old one is gone.
        media::registerWebHost(item, newer.get());
        // The older source goes after the newer one registered: the newer entry stays.
        media::unregisterWebHost(item.key, older.get());
        QCOMPARE(media::webHostForInput(item.key), newer.get());

        // A destroyed host is never handed out, and its dead entry gives way to anyone.
        newer.reset();
        QCOMPARE(media::webHostForInput(item.key), nullptr);
        // The older host does not own the dead entry, but the call must do no harm, and the key
        // must be free for the registration on the next line.
        media::unregisterWebHost(item.key, older.get());
        media::registerWebHost(item, older.get());
        QCOMPARE(media::webHostForInput(item.key), older.get());
        media::unregisterWebHost(item.key, older.get());
        QCOMPARE(media::webHostForInput(item.key), nullptr);
    }

    void virtualKeysMapToQtKeys_data()
    {
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addRow("A") << 0x41 << int(Qt::Key_A) << false;
        QTest::addRow("Z") << 0x5A << int(Qt::Key_Z) << false;
        QTest::addRow("0") << 0x30 << int(Qt::Key_0) << false;
        QTest::addRow("9") << 0x39 << int(Qt::Key_9) << false;
        QTest::addRow("F1") << 0x70 << int(Qt::Key_F1) << false;
        // The function keys are one unbroken range: 0x70 is F1, and 0x70 + 23 = 0x87 is F24.
        // Testing both ends catches a range that is one too short.
        QTest::addRow("F24") << 0x87 << int(Qt::Key_F24) << false;
        // Keypad digits start at 0x60, so 0x67 is 7. It gives the same Qt key as the 7 in the top
        // row, and the keypad flag is the one difference.
        QTest::addRow("keypad 7") << 0x67 << int(Qt::Key_7) << true;
        QTest::addRow("keypad divide") << 0x6F << int(Qt::Key_Slash) << true;
        QTest::addRow("return") << 0x0D << int(Qt::Key_Return) << false;
        QTest::addRow("escape") << 0x1B << int(Qt::Key_Escape) << false;
        QTest::addRow("left arrow") << 0x25 << int(Qt::Key_Left) << false;
        QTest::addRow("down arrow") << 0x28 << int(Qt::Key_Down) << false;
        QTest::addRow("delete") << 0x2E << int(Qt::Key_Delete) << false;
        // Qt has one key code for both sides, so the right-hand variants give the same code as the
        // general key.
        QTest::addRow("right shift") << 0xA1 << int(Qt::Key_Shift) << false;
        QTest::addRow("right control") << 0xA3 << int(Qt::Key_Control) << false;
        QTest::addRow("right windows key") << 0x5C << int(Qt::Key_Meta) << false;
        QTest::addRow("semicolon") << 0xBA << int(Qt::Key_Semicolon) << false;
        QTest::addRow("backslash") << 0xDC << int(Qt::Key_Backslash) << false;
        QTest::addRow("apostrophe") << 0xDE << int(Qt::Key_Apostrophe) << false;
        // A result of 0 means that there is no matching Qt key.
        QTest::addRow("unassigned") << 0x07 << 0 << false;
        // Values below the range must give 0 as well and must not be used to look anything up.
        QTest::addRow("negative") << -1 << 0 << false;
    }

    void virtualKeysMapToQtKeys()
    {
        QFETCH(int, virtualKey);
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        const web::QtKey key = web::qtKeyForVirtualKey(virtualKey);
        QCOMPARE(key.key, qtKey);
        QCOMPARE(key.keypad, keypad);
    }

    void keyEventsCarryTextOnlyWhenPressed()
    {
        const auto down = web::keyEvent(true, 0x41, QStringLiteral("a"), Qt::ShiftModifier, true);
        // keyEvent returns a pointer to the base event type, so the test casts it to get at the
        // key, the text and the modifiers.
        const auto *press = static_cast<QKeyEvent *>(down.get());
        QCOMPARE(press->type(), QEvent::KeyPress);
        QCOMPARE(press->key(), int(Qt::Key_A));
        QCOMPARE(press->text(), QStringLiteral("a"));
        QCOMPARE(press->modifiers(), Qt::ShiftModifier);
        QVERIFY(press->isAutoRepeat());

        // The release is given the text "a" as well and must drop it.
        const auto up = web::keyEvent(false, 0x41, QStringLiteral("a"), Qt::NoModifier, false);
        QCOMPARE(up->type(), QEvent::KeyRelease);
        QVERIFY(static_cast<QKeyEvent *>(up.get())->text().isEmpty());

        // 0x61 is keypad 1. The caller passes no modifier, so the keypad modifier has to come from
        // the key table.
        const auto keypad = web::keyEvent(true, 0x61, QStringLiteral("1"), Qt::NoModifier, false);
        QCOMPARE(static_cast<QKeyEvent *>(keypad.get())->modifiers(), Qt::KeypadModifier);
    }

    void mouseKindsBecomeQtEvents_data()
    {
        QTest::addColumn<int>("kind");
        // "held" is what the caller says is down, and "after" is what the event must report as
        // down. Qt expects a press to include its own button and a release to leave it out.
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<Qt::MouseButtons>("after");
        using W = platform::WebHost;
        QTest::addRow("move") << int(W::MouseMove) << Qt::MouseButtons() << int(QEvent::MouseMove)
                              << int(Qt::NoButton) << Qt::MouseButtons();
        QTest::addRow("drag keeps the held button")
            << int(W::MouseMove) << Qt::MouseButtons(Qt::LeftButton) << int(QEvent::MouseMove) << int(Qt::NoButton)
            << Qt::MouseButtons(Qt::LeftButton);
        // Nothing is held according to the caller, yet the event must report the left button, so
        // the press adds it.
        QTest::addRow("left down") << int(W::LeftDown) << Qt::MouseButtons() << int(QEvent::MouseButtonPress)
                                   << int(Qt::LeftButton) << Qt::MouseButtons(Qt::LeftButton);
        // The reverse case: the caller still names the left button as held and the release takes
        // it away.
        QTest::addRow("left up") << int(W::LeftUp) << Qt::MouseButtons(Qt::LeftButton)
                                 << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << Qt::MouseButtons();
        QTest::addRow("right down") << int(W::RightDown) << Qt::MouseButtons() << int(QEvent::MouseButtonPress)
                                    << int(Qt::RightButton) << Qt::MouseButtons(Qt::RightButton);
        QTest::addRow("right up") << int(W::RightUp) << Qt::MouseButtons(Qt::RightButton)
                                  << int(QEvent::MouseButtonRelease) << int(Qt::RightButton) << Qt::MouseButtons();
        QTest::addRow("middle down") << int(W::MiddleDown) << Qt::MouseButtons() << int(QEvent::MouseButtonPress)
                                     << int(Qt::MiddleButton) << Qt::MouseButtons(Qt::MiddleButton);
        QTest::addRow("middle up") << int(W::MiddleUp) << Qt::MouseButtons(Qt::MiddleButton)
                                   << int(QEvent::MouseButtonRelease) << int(Qt::MiddleButton) << Qt::MouseButtons();
        // The held buttons are filtered: a back button given by the caller is missing from the
        // event.
        QTest::addRow("back button is not passed")
            << int(W::MouseMove) << Qt::MouseButtons(Qt::BackButton) << int(QEvent::MouseMove) << int(Qt::NoButton)
            << Qt::MouseButtons();
        // 42 is no known kind. It falls back to a move, which presses nothing in the page.
        QTest::addRow("unknown kind moves") << 42 << Qt::MouseButtons() << int(QEvent::MouseMove)
                                            << int(Qt::NoButton) << Qt::MouseButtons();
        QTest::addRow("leave") << int(W::Leave) << Qt::MouseButtons() << int(QEvent::Leave) << int(Qt::NoButton)
                               << Qt::MouseButtons();
    }

    void mouseKindsBecomeQtEvents()
    {
        QFETCH(int, kind);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(Qt::MouseButtons, after);
        // All rows share these arguments. The two points differ so that a mix-up shows: position()
        // must be (30,40) and not (130,140). The wheel delta of 240 is there to have no effect on
        // the kinds in this table.
        const auto event =
            web::mouseEvent(kind, QPoint(30, 40), QPoint(130, 140), held, Qt::ShiftModifier | Qt::AltModifier, 240);
        QCOMPARE(int(event->type()), type);
        // A leave event is no QMouseEvent, so the cast below would be wrong for it.
        if (type == QEvent::Leave)
            return;
        const auto *mouse = static_cast<QMouseEvent *>(event.get());
        QCOMPARE(int(mouse->button()), button);
        QCOMPARE(mouse->buttons(), after);
        QCOMPARE(mouse->position(), QPointF(30, 40));
        QCOMPARE(mouse->modifiers(), Qt::ShiftModifier); // Alt is not passed
    }

    void onlyTheWheelCarriesItsDelta()
    {
        // 120 units are one notch of an ordinary wheel in Qt. The delta must arrive on the
        // vertical axis with its sign kept: -120 becomes (0,-120).
        const auto wheel = web::mouseEvent(platform::WebHost::Wheel, QPoint(5, 6), QPoint(5, 6), {},
                                           Qt::ControlModifier, -120);
        QCOMPARE(wheel->type(), QEvent::Wheel);
        const auto *event = static_cast<QWheelEvent *>(wheel.get());
        QCOMPARE(event->angleDelta(), QPoint(0, -120));
        QCOMPARE(event->modifiers(), Qt::ControlModifier);
        // The same delta handed to a button press must still give a press and not a wheel event.
        QCOMPARE(web::mouseEvent(platform::WebHost::RightDown, QPoint(), QPoint(), {}, {}, 120)->type(),
                 QEvent::MouseButtonPress);
    }

    void virtualHostAddressesMapToTheScheme_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("mapped");
        // Just the scheme changes. Path, query and fragment are kept, so the page can still read
        // its own parameters.
        QTest::addRow("page") << "https://app.test/player/index.html?x=1#y"
                              << "kelm-host://app.test/player/index.html?x=1#y";
        QTest::addRow("host in capitals") << "https://APP.test/a" << "kelm-host://app.test/a";
        // The address moves to the scheme without its port, so 8443 and the default port reach the
        // same handler.
        QTest::addRow("port dropped") << "https://app.test:8443/a" << "kelm-host://app.test/a";
        QTest::addRow("plain http stays") << "http://app.test/a" << "http://app.test/a";
        // The host has to match as a whole: app.test.example begins with app.test but is a
        // different host.
        QTest::addRow("other host stays") << "https://app.test.example/a" << "https://app.test.example/a";
    }

    void virtualHostAddressesMapToTheScheme()
    {
        QFETCH(QString, url);
        QFETCH(QString, mapped);
        QCOMPARE(web::virtualHostUrl(QUrl(url), QStringLiteral("app.test")).toString(), mapped);
        // With no virtual host set, each address in the table must come back unchanged.
        QCOMPARE(web::virtualHostUrl(QUrl(url), QString()).toString(), QUrl(url).toString());
    }

    void emptyResourceBodyIsNotFound()
    {
        QString seenPath;
        // Answers one path with a content type but no bytes, and all others with one byte but no
        // type, so that each half of an answer can be missing in turn.
        const platform::WebHostResourceHandler handler = [&](const QString &path, QString *type) {
            seenPath = path;
            if (path == QLatin1String("/empty.css")) {
                *type = QStringLiteral("text/css");
                return QByteArray();
            }
            return QByteArray("x");
        };
        const web::VirtualHostReply empty = web::answerVirtualHost(handler, QStringLiteral("/empty.css"));
        // The empty body decides the matter: the content type the handler has set does not make
        // the resource exist.
        QVERIFY(!empty.found);
        const web::VirtualHostReply found = web::answerVirtualHost(handler, QStringLiteral("/a b.txt"));
        // The handler gave no type for this path, so the text/plain checked below is filled in by
        // answerVirtualHost. The path with its space reaches the handler unchanged.
        QVERIFY(found.found);
        QCOMPARE(found.contentType, QByteArray("text/plain"));
        QCOMPARE(seenPath, QStringLiteral("/a b.txt"));
        // A missing handler counts as not found and must not be called.
        QVERIFY(!web::answerVirtualHost({}, QStringLiteral("/x")).found);
    }

    void pagesSharingAProfileKeepTheirVirtualHost()
    {
        web::VirtualHostHandler handler;
        // The two numbers stand for two pages. What identifies an owner is the address of the
        // variable, and the values 1 and 2 are not used.
        int first = 1;
        int second = 2;
        // Returns the body served for a host, or "none" when nobody serves it. It passes no
        // pointer for the content type, so the handlers in this test must not write to one.
        const auto answering = [&](const QString &host) {
            const platform::WebHostResourceHandler found = handler.handlerFor(host);
            return found ? QString::fromUtf8(found(QStringLiteral("/"), nullptr)) : QStringLiteral("none");
        };
        handler.setHost(QStringLiteral("call.test"), &first, [](const QString &, QString *) { return QByteArray("1"); });
        // The same host in other capitals: it joins the entry of the first page, and the newest
        // page answers.
        handler.setHost(QStringLiteral("CALL.test"), &second, [](const QString &, QString *) { return QByteArray("2"); });
        QCOMPARE(answering(QStringLiteral("call.test")), QStringLiteral("2"));
        // The first page goes: the second one still serves its host.
        handler.removeHost(QStringLiteral("call.test"), &first);
        QCOMPARE(answering(QStringLiteral("call.test")), QStringLiteral("2"));
        // Registered again, the first page is now the newest. Removing it brings the second page's
        // handler back, which works because the earlier registration was kept and not overwritten.
        handler.setHost(QStringLiteral("call.test"), &first, [](const QString &, QString *) { return QByteArray("1"); });
        handler.removeHost(QStringLiteral("call.test"), &first);
        QCOMPARE(answering(QStringLiteral("call.test")), QStringLiteral("2"));
        // The last owner goes, and with it the host.
        handler.removeHost(QStringLiteral("call.test"), &second);
        QCOMPARE(answering(QStringLiteral("call.test")), QStringLiteral("none"));
    }

    void styleScriptIsLeftOutForBlankCss()
    {
        QVERIFY(web::styleScript(QString()).isEmpty());
        // Spaces, a tab and a line break are as good as no CSS, so no script is made that would
        // add an empty style to each page.
        QVERIFY(web::styleScript(QStringLiteral(" \n\t")).isEmpty());
        QVERIFY(!web::styleScript(QStringLiteral("body{}")).isEmpty());
    }

    void pageLinesAreRateLimited()
    {
        // Three lines are let through in each window of 200 ms.
        platform::LogRateLimit limit(3, 200);
        // Starts at -1 so that the 0 checked below must have been written by take.
        int dropped = -1;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(limit.take(&dropped));
            QCOMPARE(dropped, 0);
        }
        // These five are refused and counted. The count is handed over once a line gets through
        // again.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!limit.take(&dropped));
        // 250 ms is safely past the 200 ms window that the first lines opened.
        QTest::qWait(250);
        // The first line of the next window tells how many were left out.
        QVERIFY(limit.take(&dropped));
        QCOMPARE(dropped, 5);
        // The number left out is told once. The next line of the same window reports 0 again.
        QVERIFY(limit.take(&dropped));
        QCOMPARE(dropped, 0);
    }

    void frameRateIsMeasuredOverWholeSeconds()
    {
        web::FrameRateMeter meter;
        // Counts at 0, 40, and so on up to 960 ms, which makes 25 pictures.
        for (qint64 ms = 0; ms < 1000; ms += 40)
            meter.count(ms);
        QCOMPARE(meter.rate(), 0.0); // no full second yet
        // This is picture 26 and it completes the second, so the rate is 26 and not the 25 that a
        // 40 ms spacing suggests: the pictures at both ends are counted.
        meter.count(1000);
        QCOMPARE(meter.rate(), 26.0); // 26 pictures from 0 to 1000 ms
        // After a reset the old rate must not linger; it reads 0 until a new second has been
        // measured.
        meter.reset();
        QCOMPARE(meter.rate(), 0.0);
    }

    void runtimeTextNamesTheEngineOrSaysItIsMissing()
    {
        // The factory is shared by the whole program, so the test clears it first to see the state
        // without an engine. installWebHost below puts it back for whatever runs later.
        platform::setWebHostFactory({}, QString());
        QCOMPARE(platform::createWebHost(nullptr), nullptr);
        QCOMPARE(platform::webView2VersionText(), QStringLiteral("WebView2 런타임 없음 (Qt WebEngine)"));
        web::installWebHost();
        QVERIFY2(platform::webView2VersionText().startsWith(QLatin1String("Qt WebEngine 6.")),
                 qPrintable(platform::webView2VersionText()));
        // The host is created without a parent, so the unique_ptr is its owner and deletes it.
        std::unique_ptr<platform::WebHost> host(platform::createWebHost(nullptr));
        QVERIFY(host);
    }

    void profileFolderThatCannotBeMadeFailsTheStart()
    {
        QTemporaryDir dir;
        // A plain file stands where the profile's parent folder would have to be, so the folder
        // cannot be created whatever rights the test runs with.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        web::QtWebHost host;
        platform::WebHostOptions options;
        options.profileFolder = blocker.fileName() + QStringLiteral("/profile");
        // Set before start, which is where the profile folder is made.
        host.setOptions(options);
        // Both spies are in place before start because the failure is reported while start is
        // still running: the count is checked right after it without any waiting.
        QSignalSpy failed(&host, &platform::WebHost::failed);
        QSignalSpy loads(&host, &platform::WebHost::loadFinished);
        host.start(QSize(64, 64), QStringLiteral("http://127.0.0.1:9/"), QString());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(),
                 QStringLiteral("WebView2 환경을 만들 수 없습니다 (%1)").arg(options.profileFolder));
        QCOMPARE(host.view(), nullptr);
        QSignalSpy results(&host, &platform::WebHost::scriptResult);
        host.executeScript(QStringLiteral("1"), 3);
        QCOMPARE(results.size(), 1); // still without a page: answered at once
        // Gives a late load report time to show up. After the failed start neither a good nor a
        // bad load may follow.
        QTest::qWait(100);
        QVERIFY(loads.isEmpty());
    }

    void hostWithoutPageAnswersAtOnceAndDoesNothing()
    {
        web::QtWebHost host;
        QSignalSpy results(&host, &platform::WebHost::scriptResult);
        host.executeScript(QStringLiteral("1"), 7);
        QCOMPARE(results.size(), 1);
        // The answer carries the caller's id 7, an empty result and false, so a caller waiting for
        // this id is not left hanging.
        QCOMPARE(results.first(), QVariantList({7, QString(), false}));
        QCOMPARE(host.browserProcessId(), 0u);
        QCOMPARE(host.frameRate(), 0.0);
        QCOMPARE(host.createSharedBuffer(1024, QStringLiteral("{}"), true), nullptr);
        // Releases an address that was never handed out as a buffer. It must simply be ignored, as
        // must the requests that follow.
        host.releaseSharedBuffer(&host);
        host.goBack();
        host.reload();
        host.postMessage(QStringLiteral("x"));
        host.sendMouse(platform::WebHost::LeftDown, QPoint(1, 1), Qt::LeftButton, {}, 0);
        host.sendKey(true, 0x41, QStringLiteral("a"), {}, false);
        // None of the calls above may create a page behind the caller's back. That takes a start.
        QCOMPARE(host.view(), nullptr);
    }
};

VASK_TEST_CLASS(WebPartsTest)
#include "tst_webparts.moc"
