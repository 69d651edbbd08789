// The browser control window: where the page picture lies, how window points map to page
// points, which mouse, wheel and key events reach the page host and when, following a host
// that is re-created, what it paints, and one window per input.
#include "common/testmain.h"
#include "inputbarrig.h"
#include "media/webhostfake.h"
#include "media/webhosttable.h"
#include "ui/inputmenus/browsercontrolwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

using inputbartest::InputBarRig;
using kelm::ui::BrowserControlWindow;

namespace {

// Records the mouse and key input the window hands to the page.
class InputRecordingHost : public mediatest::FakeWebHost
{
public:
    using FakeWebHost::FakeWebHost;

    // One line per event in the order kind, x,y, buttons, modifiers, wheel. A left press at the
    // page centre reads "1 640,360 1 0 0".
    void sendMouse(int kind, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   int wheelDelta) override
    {
        sent << QStringLiteral("%1 %2,%3 %4 %5 %6")
                    .arg(kind)
                    .arg(position.x())
                    .arg(position.y())
                    .arg(int(buttons))
                    .arg(int(modifiers))
                    .arg(wheelDelta);
    }
    // The modifiers are not recorded. An empty text leaves two blanks in a row, as in "key 0 65
    // 0", and the expected strings have to keep both.
    void sendKey(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers, bool autoRepeat) override
    {
        sent << QStringLiteral("key %1 %2 %3 %4").arg(int(pressed)).arg(virtualKey).arg(text).arg(int(autoRepeat));
    }

    QStringList sent;
};

// A web input of a 1280 x 720 page with its host, and the window on it, 960 x 564.
struct BrowserRig
{
    InputBarRig rig{1};
    InputRecordingHost host;
    std::unique_ptr<BrowserControlWindow> window;

    // The flags become the input's own forwarding settings. Without a host the window starts with
    // nothing attached, for tests that register one later.
    explicit BrowserRig(bool mouse = true, bool keyboard = true, bool withHost = true)
    {
        kelm::InputItem &item = rig.rig.input(1);
        item.type = kelm::InputKind::Browser;
        item.title = QStringLiteral("Scores");
        item.media.width = 1280;
        item.media.height = 720;
        item.media.mouse = mouse;
        item.media.keyboard = keyboard;
        // Registered before the window is built, so the window can find its host from the start.
        if (withHost)
            kelm::media::registerWebHost(item, &host);
        window = std::make_unique<BrowserControlWindow>(rig.engine(), item.key);
        // The status line takes 24 of the 564 rows and leaves 960 x 540 for the picture. The page
        // is 1280 wide, so one window pixel covers 4/3 page pixels.
        window->resize(960, 564);
    }
    ~BrowserRig()
    {
        // The window goes first because it refers to the host. The host is then taken out of the
        // table before it is destroyed itself.
        window.reset();
        kelm::media::unregisterWebHost(rig.rig.key(1), &host);
    }
    // sendEvent delivers before it returns, so a test can read the recorded input right away.
    void send(QEvent *event) { QApplication::sendEvent(window.get(), event); }
    // `held` is the button state after the event, as in Qt: it includes the button of a press but
    // not that of a release.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        send(&event);
    }
};

} // namespace

class BrowserControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowFitsThePage()
    {
        BrowserRig b;
        // A second window on the same input, because the rig has already resized its own.
        BrowserControlWindow fresh(b.rig.engine(), b.rig.rig.key(1));
        QCOMPARE(fresh.size(), QSize(960, 540 + 24));
        QCOMPARE(fresh.windowTitle(), QStringLiteral("웹 브라우저 조작 - Scores"));
        BrowserControlWindow gone(b.rig.engine(), QUuid::createUuid());
        // Both pages are 16:9, so scaling 1920 x 1080 or 1280 x 720 to 960 wide gives the same 540
        // rows plus the status line.
        QCOMPARE(gone.size(), QSize(960, 564)); // 1920 x 1080 without the input
        QCOMPARE(gone.windowTitle(), QStringLiteral("웹 브라우저 조작 - "));
    }

    // A page point of (-1, -1) means that the window point lies outside the picture.
    void windowPointsMapToPagePoints_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QPoint>("page");
        QTest::addRow("centre") << QSize(960, 564) << QPointF(480, 270) << QPoint(640, 360);
        QTest::addRow("top left corner") << QSize(960, 564) << QPointF(0, 0) << QPoint(0, 0);
        // The window point is rounded to (1, 1) first. Scaled by 4/3 that is 1.33, which is cut to
        // 1.
        QTest::addRow("half pixels round away from zero") << QSize(960, 564) << QPointF(0.5, 0.5) << QPoint(1, 1);
        // The picture ends at row 539, so 550 lies in the status line.
        QTest::addRow("status line") << QSize(960, 564) << QPointF(480, 550) << QPoint(-1, -1);
        // With 540 rows the picture is 960 wide, so a width of 1200 leaves a bar of 120 on each
        // side.
        QTest::addRow("wide window: bar beside the picture") << QSize(1200, 564) << QPointF(60, 270) << QPoint(-1, -1);
        QTest::addRow("wide window: picture starts at 120") << QSize(1200, 564) << QPointF(120, 0) << QPoint(0, 0);
        // Of the 524 rows 500 are left for a picture of 480 x 270, which starts at row 115. Row
        // 250 is picture row 135, and 135 * 720 / 270 = 360.
        QTest::addRow("tall window: centred vertically") << QSize(480, 524) << QPointF(240, 250) << QPoint(640, 360);
    }
    void windowPointsMapToPagePoints()
    {
        QFETCH(QSize, window);
        QFETCH(QPointF, at);
        QFETCH(QPoint, page);
        BrowserRig b;
        // Resizing alone has to be enough for the mapping; the window is not shown here.
        b.window->resize(window);
        QCOMPARE(b.window->mapToPage(at), page);
    }

    void mouseEventsReachThePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("sent");
        const int press = QEvent::MouseButtonPress;
        const int release = QEvent::MouseButtonRelease;
        const int move = QEvent::MouseMove;
        // The kinds are 1, 3 and 5 for pressing left, right and middle, the next higher number for
        // releasing each, and 0 for a move. The third figure is Qt's button mask, where left is 1,
        // right 2 and middle 4.
        QTest::addRow("left down") << press << int(Qt::LeftButton) << int(Qt::LeftButton) << "1 640,360 1 0 0";
        QTest::addRow("right down") << press << int(Qt::RightButton) << int(Qt::RightButton) << "3 640,360 2 0 0";
        QTest::addRow("middle down") << press << int(Qt::MiddleButton) << int(Qt::MiddleButton) << "5 640,360 4 0 0";
        QTest::addRow("left up") << release << int(Qt::LeftButton) << 0 << "2 640,360 0 0 0";
        QTest::addRow("right up") << release << int(Qt::RightButton) << 0 << "4 640,360 0 0 0";
        QTest::addRow("middle up") << release << int(Qt::MiddleButton) << 0 << "6 640,360 0 0 0";
        QTest::addRow("move") << move << int(Qt::NoButton) << 0 << "0 640,360 0 0 0";
        QTest::addRow("drag") << move << int(Qt::NoButton) << int(Qt::LeftButton) << "0 640,360 1 0 0";
    }
    void mouseEventsReachThePage()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(int, held);
        QFETCH(QString, sent);
        BrowserRig b;
        // The centre of the picture, which is page point (640, 360) in every row of the table.
        b.mouse(QEvent::Type(type), QPointF(480, 270), Qt::MouseButton(button), Qt::MouseButtons(held));
        QCOMPARE(b.host.sent, QStringList{sent});
    }

    void wheelAndLeaveReachThePage()
    {
        BrowserRig b;
        // The delta of -240 is two steps of an ordinary wheel towards the user. It reaches the
        // page unscaled together with the Shift modifier.
        QWheelEvent wheel(QPointF(480, 270), b.window->mapToGlobal(QPointF(480, 270)), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        b.send(&wheel);
        // A leave event carries no position, so kind 8 is sent with zeros.
        QEvent leave(QEvent::Leave);
        b.send(&leave);
        QCOMPARE(b.host.sent, (QStringList{QStringLiteral("7 640,360 0 %1 -240").arg(int(Qt::ShiftModifier)),
                                           QStringLiteral("8 0,0 0 0 0")}));
    }

    void outsideThePictureNothingIsSent()
    {
        BrowserRig b;
        b.window->resize(1200, 564);
        b.mouse(QEvent::MouseButtonPress, QPointF(60, 270), Qt::LeftButton, Qt::LeftButton);
        // The left button is held, but its press was in the bar and so started no drag on the
        // page. The move is dropped, not clamped to the edge.
        b.mouse(QEvent::MouseMove, QPointF(60, 270), Qt::NoButton, Qt::LeftButton);
        QWheelEvent wheel(QPointF(60, 270), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        b.send(&wheel);
        QVERIFY(b.host.sent.isEmpty());
    }

    void aDragReleasedOutsideEndsAtTheNearestEdge_data()
    {
        QTest::addColumn<QPointF>("release");
        QTest::addColumn<QString>("sent");
        // 539 of 540 rows is page row 718; 959 of 960 columns is page column 1278.
        QTest::addRow("below and left") << QPointF(-50, 600) << "2 0,718 0 0 0";
        QTest::addRow("right") << QPointF(2000, 135) << "2 1278,180 0 0 0";
        QTest::addRow("above") << QPointF(480, -10) << "2 640,0 0 0 0";
    }
    void aDragReleasedOutsideEndsAtTheNearestEdge()
    {
        QFETCH(QPointF, release);
        QFETCH(QString, sent);
        BrowserRig b;
        // The press inside the picture is what makes the later release count. Without that release
        // the page would keep the button down.
        b.mouse(QEvent::MouseButtonPress, QPointF(480, 270), Qt::LeftButton, Qt::LeftButton);
        b.mouse(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
        // Entry 0 is the press. value() gives an empty string when no release was sent, so the
        // test fails with a message instead of reading past the end.
        QCOMPARE(b.host.sent.value(1), sent);
    }

    void withoutMouseForwardingClicksOnlyTakeTheFocus()
    {
        BrowserRig b(false, true);
        b.window->show();
        // Focus can be checked only on a window that is really on screen, so this waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(b.window.get()));
        b.mouse(QEvent::MouseButtonPress, QPointF(480, 270), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(b.window->hasFocus());
        QWheelEvent wheel(QPointF(480, 270), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Qt creates wheel events accepted. Ignoring it first means that the acceptance checked
        // below must come from the window.
        wheel.ignore();
        b.send(&wheel);
        QVERIFY(wheel.isAccepted()); // never scrolls a parent
        // The leave notice depends on mouse forwarding as well, so the page hears nothing of it.
        QEvent leave(QEvent::Leave);
        b.send(&leave);
        QVERIFY(b.host.sent.isEmpty());
    }

    void keysReachThePageOnlyWithKeyboardForwarding_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("sent");
        // The page gets Windows virtual key codes, here 65 for A. The text goes along with the
        // press but not with the release, although both events carry it.
        QTest::addRow("letter") << true << int(Qt::Key_A) << "a" << 0
                                << QStringList{"key 1 65 a 0", "key 0 65  0"};
        QTest::addRow("function key") << true << int(Qt::Key_F5) << "" << 0 << QStringList{"key 1 116  0", "key 0 116  0"};
        QTest::addRow("arrow") << true << int(Qt::Key_Left) << "" << 0 << QStringList{"key 1 37  0", "key 0 37  0"};
        // The keypad modifier selects the keypad's own code: 103, where the 7 of the top row would
        // be 55.
        QTest::addRow("keypad 7") << true << int(Qt::Key_7) << "7" << int(Qt::KeypadModifier)
                                  << QStringList{"key 1 103 7 0", "key 0 103  0"};
        QTest::addRow("keyboard off") << false << int(Qt::Key_A) << "a" << 0 << QStringList{};
    }
    void keysReachThePageOnlyWithKeyboardForwarding()
    {
        QFETCH(bool, keyboard);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QStringList, sent);
        BrowserRig b(true, keyboard);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        b.send(&press);
        b.send(&release);
        QCOMPARE(b.host.sent, sent);
        // Keys the page does not take go on to the window's parents (their shortcuts).
        QCOMPARE(press.isAccepted(), keyboard);
    }

    void forwardingFollowsTheInputsFlags()
    {
        BrowserRig b(true, true);
        // Changed after the window was built and without telling it. The window therefore has to
        // read the flag at each event rather than keep a copy.
        b.rig.rig.input(1).media.mouse = false;
        b.mouse(QEvent::MouseMove, QPointF(480, 270), Qt::NoButton, Qt::NoButton);
        b.rig.rig.input(1).media.mouse = true;
        b.mouse(QEvent::MouseMove, QPointF(480, 270), Qt::NoButton, Qt::NoButton);
        // The first move was dropped while the flag was off, so exactly one of the two arrives.
        QCOMPARE(b.host.sent, QStringList{"0 640,360 0 0 0"});
    }

    void followsAHostThatComesLater()
    {
        BrowserRig b(true, true, false);
        QVERIFY(!b.window->host());
        // With no host attached the press has nowhere to go and must do no harm.
        b.mouse(QEvent::MouseButtonPress, QPointF(480, 270), Qt::LeftButton, Qt::LeftButton);
        kelm::media::registerWebHost(b.rig.rig.input(1), &b.host);
        // Nothing in the test tells the window about the new host. It has to notice by itself,
        // hence the wait of up to 1.5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(b.window->host(), &b.host, 1500);
        // The picture is half the configured page size, so the window's centre now maps to (320,
        // 180) instead of (640, 360).
        b.host.draw(QImage(640, 360, QImage::Format_ARGB32_Premultiplied));
        // The page's own picture size counts from now on.
        QCOMPARE(b.window->mapToPage(QPointF(480, 270)), QPoint(320, 180));

        InputRecordingHost second;
        // Registering another host for the same input takes the first one's place in the table.
        kelm::media::registerWebHost(b.rig.rig.input(1), &second);
        // Called directly so that the switch happens now, without waiting for the window to
        // notice.
        b.window->attachHost();
        QCOMPARE(b.window->host(), &second);
        // Had the window still listened to the old host, this smaller picture would move the
        // centre to (160, 90).
        b.host.draw(QImage(320, 180, QImage::Format_ARGB32_Premultiplied)); // no longer heard
        QCOMPARE(b.window->mapToPage(QPointF(480, 270)), QPoint(320, 180)); // last picture kept
        b.mouse(QEvent::MouseMove, QPointF(480, 270), Qt::NoButton, Qt::NoButton);
        QCOMPARE(second.sent, QStringList{"0 320,180 0 0 0"});
        // `second` is declared after the rig and so is destroyed before it. The rig unregisters
        // just its own host, so this one has to leave the table here.
        kelm::media::unregisterWebHost(b.rig.rig.key(1), &second);
    }

    void paintsThePictureAndTheStatusLine()
    {
        BrowserRig b(true, false);
        b.window->resize(1200, 564);
        // No picture has been drawn yet. Column 60 is in the bar left of the picture, and row 562
        // is in the status line, which starts at row 540.
        QImage empty = b.window->grab().toImage();
        QCOMPARE(empty.pixelColor(60, 270), QColor(20, 22, 25));
        QCOMPARE(empty.pixelColor(2, 562), QColor(29, 33, 38));
        QImage red(1280, 720, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        QImage clear(1280, 720, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        b.host.draw(red);
        // (600, 270) is the middle of the picture, which spans columns 120 to 1079.
        QCOMPARE(b.window->grab().toImage().pixelColor(600, 270), QColor(Qt::red));
        // A fully transparent picture must replace the red one and let the checker pattern
        // through, not leave the old colours standing.
        b.host.draw(clear);
        const QImage checker = b.window->grab().toImage();
        // Squares of 12 from the picture's corner (120, 0): (125, 5) is an even square, (137, 5) odd.
        QCOMPARE(checker.pixelColor(125, 5), QColor(43, 46, 51));
        QCOMPARE(checker.pixelColor(137, 5), QColor(58, 61, 66));
        QCOMPARE(checker.pixelColor(60, 270), QColor(20, 22, 25));
    }

    void oneWindowPerInput()
    {
        InputBarRig rig(2);
        QWidget parent;
        rig.rig.input(1).type = kelm::InputKind::Browser;
        QPointer<BrowserControlWindow> first = kelm::ui::openBrowserControlWindow(rig.engine(), rig.rig.key(1), &parent);
        QCOMPARE(kelm::ui::openBrowserControlWindow(rig.engine(), rig.rig.key(1), &parent), first.data());
        QVERIFY(first->isVisible());
        // It has a parent for its lifetime but must still be a top-level window, not a child drawn
        // inside it.
        QVERIFY(first->isWindow());
        first->close();
        // Closing also deletes the window, but later from the event loop. The next request
        // therefore has to create a new one.
        QTRY_VERIFY(!first);
        QPointer<BrowserControlWindow> second = kelm::ui::openBrowserControlWindow(rig.engine(), rig.rig.key(1), &parent);
        QVERIFY(second);
        // The input leaves the production: its window closes and goes.
        rig.engine().mutableState().inputs.removeFirst();
        // The input was removed straight from the state, which announces nothing. The signal is
        // sent by hand so that the window learns of it.
        Q_EMIT rig.engine().inputsChanged();
        QTRY_VERIFY(!second);
    }
};

// The moc output included below defines the meta-object of the test class, which is declared in
// this source file.
VASK_TEST_CLASS(BrowserControlTest)
#include "tst_browsercontrol.moc"
