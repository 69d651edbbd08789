/*
 * Checks the splash card mostly by grabbing it into an image and reading pixels at fixed places,
 * so the numbers here hold only for a card of 520 by 300 with its present layout. Text is found by
 * counting pixels near its ink colour, and one Korean status line is also compared with a fresh
 * drawing of the same text. Other tests cover the progress rules, the time finish takes to close
 * the card, and how it makes way for dialogs. Tests that create a splash delete it themselves,
 * except for the timing test, where the splash has to go by its own doing.
 */
#include "common/testmain.h"

#include "ui/splashscreen.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// Covers x 22 to 409 and y 250 to 299, so its last row is also the last row of the card.
const QRect kStatusBox(22, 250, 388, 50);
const QColor kStatusInk(196, 201, 208);
const QColor kFooter(23, 26, 31);

// Counts the pixels of box whose red and blue are both within 39 of ink; green is not looked at.
// For kStatusInk that is red 157 to 235 and blue 169 to 247, so strokes count while the dark
// footer and faint antialiased edges do not. The floor of 120 on red matters only for inks with
// red below 160. The box must lie inside the image.
int inkIn(const QImage &image, const QRect &box, const QColor &ink)
{
    int count = 0;
    // Both ends are included because QRect::bottom() is top + height - 1, and right() works the
    // same way.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 120 && qAbs(c.red() - ink.red()) < 40 && qAbs(c.blue() - ink.blue()) < 40 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// The splash card as drawn: progress bar, status line, version, and its timing.
class SplashLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the card and the text drawn for comparison are made
    // under the same application style.
    void initTestCase() { kelm::ui::applyApplicationStyle(*qApp); }

    void card()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("0.1.29"));
        QCOMPARE(splash->size(), QSize(520, 300));
        QCOMPARE(splash->windowTitle(), QStringLiteral("VASK"));
        QVERIFY(splash->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        // Half of 520 by 300 is taken off the centre of the available area, which puts the card in
        // its middle.
        QCOMPARE(splash->pos(), QGuiApplication::primaryScreen()->availableGeometry().center() - QPoint(260, 150));
        QCOMPARE(splash->statusText(), QString::fromUtf8("시작하는 중…"));
        QCOMPARE(splash->progress(), 0.0);

        // Half of the 520 px width is 260, so x 255 below lies inside the filled bar and x 270
        // beyond its end.
        splash->setProgress(QString::fromUtf8("렌더러 준비 중…"), 0.5);
        const QImage image = splash->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);                     // rounded corner
        QCOMPARE(image.pixelColor(500, 200), QColor(17, 19, 23));          // card, clear of glow and rings
        QCOMPARE(image.pixelColor(300, 280), kFooter);
        QCOMPARE(image.pixelColor(300, 248), QColor(38, 42, 49));          // footer line beyond the bar
        // The bar's colours run over the whole card and not over the filled part. Red is 91 at the
        // left and 133 at the far right (see progressRules), so the middle has (91 + 133) / 2 =
        // 112. Were the gradient squeezed into the filled half, x 255 would already be near 133.
        const QColor barStart = image.pixelColor(4, 249);
        const QColor barEnd = image.pixelColor(255, 249);
        QVERIFY2(qAbs(barStart.red() - 91) <= 3 && qAbs(barStart.blue() - 207) <= 3, qPrintable(barStart.name()));
        QVERIFY2(qAbs(barEnd.red() - 112) <= 4 && qAbs(barEnd.green() - 60) <= 4, qPrintable(barEnd.name()));
        QCOMPARE(image.pixelColor(270, 249), kFooter);
        // Logo centre: the white disc; the violet face between disc and first ring.
        QCOMPARE(image.pixelColor(100, 126), QColor(Qt::white));
        const QColor face = image.pixelColor(100 + 18, 126);
        // Only the order of the channels is checked, so the exact shade of the face may change as
        // long as it stays violet.
        QVERIFY2(face.blue() > face.red() && face.red() > face.green(), qPrintable(face.name()));
        // Status text in its grey, version in red on the right.
        QVERIFY(inkIn(image, kStatusBox, kStatusInk) > 30);
        QVERIFY(inkIn(image, QRect(420, 255, 80, 40), QColor(244, 106, 110)) > 20);
        // No status grey in this strip: the version is not drawn in grey, and the status text does
        // not reach this far.
        QCOMPARE(inkIn(image, QRect(430, 255, 10, 40), kStatusInk), 0);
        // The splash has no parent and a QPointer does not own what it points to, so it has to be
        // deleted here.
        delete splash;
    }

    void statusTextIsDrawnInKorean()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("1"));
        splash->setProgress(QString::fromUtf8("오디오·미디어 준비 중…"), 0.4);
        const QImage first = splash->grab().toImage().copy(kStatusBox);
        splash->setProgress(QString::fromUtf8("녹화·송출 준비 중…"), 0.55);
        const QImage second = splash->grab().toImage().copy(kStatusBox);
        // Makes sure the picture follows the text before its exact look is compared.
        QVERIFY(first != second);
        // The same text drawn with the Korean UI face, standing alone, matches what the splash drew.
        QImage expected(kStatusBox.size(), QImage::Format_ARGB32_Premultiplied);
        // Text edges blend with what lies beneath, so the ground must be the footer colour before
        // drawing or the edge pixels would differ. Font, pen, hint and alignment have to match
        // those of the splash for the same reason.
        expected.fill(kFooter);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(kelm::ui::uiFont(12));
        painter.setPen(kStatusInk);
        painter.drawText(QRectF(0, 0, 388, 50), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("녹화·송출 준비 중…"));
        painter.end();
        const QRect aboveBorder(0, 0, 388, 46); // the card's border runs along the bottom row
        // QImage treats images of different formats as unequal, so both are brought to RGB32
        // first.
        QCOMPARE(second.copy(aboveBorder).convertToFormat(QImage::Format_RGB32),
                 expected.copy(aboveBorder).convertToFormat(QImage::Format_RGB32));
        delete splash;
    }

    // Only the drawing is shortened; statusText() still returns the full text.
    void longStatusIsElided()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("1"));
        const QString longText = QString::fromUtf8("영상 통화·리플레이 준비 중 ").repeated(8);
        splash->setProgress(longText, 0.7);
        QCOMPARE(splash->statusText(), longText);
        const QImage image = splash->grab().toImage();
        // Nothing of the text beyond its 388 px box; the version still stands on the right.
        QCOMPARE(inkIn(image, QRect(411, 250, 30, 50), kStatusInk), 0);
        // Ink in x 380 to 409, the right end of the text box, shows that the cut text uses the
        // full width.
        QVERIFY(inkIn(image, QRect(380, 250, 30, 50), kStatusInk) > 0);
        // Confirms that the text really is too wide for 388 px, without which the checks above
        // would prove nothing about eliding.
        const QString elided = QFontMetrics(kelm::ui::uiFont(12)).elidedText(longText, Qt::ElideRight, 388);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        delete splash;
    }

    // Progress never moves back: 0.5 after 0.7 leaves 0.7, though the new text is still taken.
    // Values above 1 are held at 1.0, as 1.5 shows.
    void progressRules()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("1"));
        splash->setProgress(QStringLiteral("a"), 0.7);
        splash->setProgress(QStringLiteral("b"), 0.5);
        QCOMPARE(splash->progress(), 0.7);
        QCOMPARE(splash->statusText(), QStringLiteral("b"));
        splash->setProgress(QStringLiteral("c"), 1.5);
        QCOMPARE(splash->progress(), 1.0);
        const QImage full = splash->grab().toImage();
        const QColor end = full.pixelColor(515, 249);
        QVERIFY2(qAbs(end.red() - 133) <= 4 && qAbs(end.blue() - 251) <= 4, qPrintable(end.name()));
        delete splash;
    }

    // Times count from just before the splash is made. A finish at 200 ms must hold the card until
    // about 900 ms, with 20 ms of slack below; a finish at 1200 ms is past that and has 400 ms to
    // close.
    void finishTiming_data()
    {
        QTest::addColumn<int>("upMs");
        QTest::addColumn<int>("minimumCloseMs");
        QTest::addColumn<int>("maximumCloseMs");
        QTest::addRow("early finish waits out 900 ms") << 200 << 880 << 1400;
        QTest::addRow("late finish closes at once") << 1200 << 1200 << 1600;
    }

    void finishTiming()
    {
        QFETCH(int, upMs);
        QFETCH(int, minimumCloseMs);
        QFETCH(int, maximumCloseMs);
        QElapsedTimer clock;
        clock.start();
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("1"));
        QWidget window;
        window.show();
        QTest::qWait(upMs);
        splash->finish(&window);
        // Finish fills the bar at once, even when the card has to stay up for a while longer.
        QCOMPARE(splash->progress(), 1.0);
        // The limit lies above both maximum times, so a slow close is reported by the check below
        // with its measured time.
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 3000);
        QVERIFY2(clock.elapsed() >= minimumCloseMs && clock.elapsed() <= maximumCloseMs,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void stepsAsideOnlyForDialogs()
    {
        QPointer<kelm::ui::SplashScreen> splash = new kelm::ui::SplashScreen(QStringLiteral("1"));
        // A plain window or a hidden splash are no reason to come back.
        QWidget other;
        other.show();
        QVERIFY(splash->isVisible());
        // A splash hidden by hand does not count as hidden for a dialog, so showAgain leaves it
        // alone.
        splash->hide();
        splash->showAgain();
        QVERIFY(!splash->isVisible());
        splash->show();

        auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        // Checked right after show() with no event loop in between, so the splash has to hide
        // while the dialog is being shown, not at some later time.
        QVERIFY(splash->hiddenForDialog());
        QVERIFY(!splash->isVisible());
        box->close();
        // This time the splash was hidden for a dialog, so showAgain brings it back and clears the
        // mark.
        splash->showAgain();
        QVERIFY(splash->isVisible());
        QVERIFY(!splash->hiddenForDialog());
        delete splash;
    }

    void enabledOnlyOnRealScreens()
    {
        // The offscreen platform never gets a splash, and neither does a benchmark run.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        // On this platform the answer is false whatever the argument, which is why the platform
        // name is checked first.
        QVERIFY(!kelm::ui::splashEnabled(false));
        QVERIFY(!kelm::ui::splashEnabled(true));
    }
};

VASK_TEST_CLASS(SplashLookTest)
#include "tst_splashlook.moc"
