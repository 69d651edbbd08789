/*
 * Sends synthetic mouse, key and help events to a real monitor widget and checks how dragging in
 * the preview picture changes the pan stored in the engine. A test typically builds its own
 * ToolRig, which puts a title on preview and another input on program, then switches the tool on
 * through its header icon before it presses and moves. Results are read back from the engine's
 * position, the cursor shape, grabbed pixels and the toggled signal. Pixels become pan by one
 * rule: twice the offset divided by the picture's size, with upward movement positive.
 */
#include "common/testmain.h"
#include "positionrig.h"
#include "ui/position/positiontool.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>
#include <cmath>

using namespace kelm;
using namespace kelm::ui;
using positiontest::PositionRig;

namespace {

// The monitor's picture is 960 x 540 at (2, 26); the title's content is (0.1, 0.7, 0.2, 0.1) of it.
const QSize kMonitorSize(964, 568);
// The centre is at 0.1 + 0.1 = 0.2 of 960, which is 192, and at 0.7 + 0.05 = 0.75 of 540, which is
// 405. The 2 and 26 shift it from the picture into the widget.
const QPoint kTitleCentre(2 + 192, 26 + 405);

// Turns a fraction of the picture into a widget pixel: (0.05, 0.2) gives (2 + 48, 26 + 108) = (50,
// 134). Rounding keeps a product just below a whole number from losing a pixel.
QPoint inPicture(double x, double y)
{
    return QPoint(2 + int(std::lround(x * 960)), 26 + int(std::lround(y * 540)));
}

// A move without a button, delivered to the monitor itself: QTest moves the system cursor for
// those, and where that lands depends on the windows earlier tests left on the screens.
void hoverAt(QWidget *widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent returns after the event has been handled, so a caller can check the cursor
    // straight away.
    QApplication::sendEvent(widget, &move);
}

// Ranges instead of one exact colour let a blended outline pixel still count, while the grey
// picture of ToolRig fails on red alone.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 110;
}

// A preview monitor showing the title on preview, with its position tool switched on by the
// header icon.
struct ToolRig : PositionRig
{
    QUuid title;
    MonitorView *view = nullptr;
    positiontool::Tool *tool = nullptr;

    ToolRig()
    {
        title = addTitle(QStringLiteral("Lower third"), QRectF(0.1, 0.7, 0.2, 0.1));
        engine->mutableState().preview = title;
        // Program must show something other than the title, because a title on program is locked
        // against dragging.
        engine->mutableState().output = key(1);
        // The image has the same 16:9 shape as the 960 x 540 picture. A new QImage has undefined
        // pixels, so it is filled with an even grey that the pixel checks can tell from a guide or
        // an outline.
        compositor->previewPicture = QImage(192, 108, QImage::Format_ARGB32_Premultiplied);
        compositor->previewPicture.fill(QColor(40, 40, 40));
        view = &monitor(MonitorView::Preview, kMonitorSize);
        tool = positiontool::attach(view, engine.get());
        view->show();
    }

    // Returns true only for a change from off to on, seen in the signal, the tool and the lit icon
    // alike. Call it with the tool off, since a second call returns false.
    bool switchOn()
    {
        // The spy has to exist before the click, because it records only what is emitted after its
        // creation.
        QSignalSpy toggled(tool, &positiontool::Tool::toggled);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->headerIconRect(QStringLiteral("position")).center());
        return toggled.size() == 1 && toggled.first().first().toBool() && tool->isOn()
               && view->activeIcons().contains(QStringLiteral("position"));
    }

    // Reads the engine afresh on every call, so a test sees what the tool has stored and not what
    // it has merely drawn.
    QPointF pan() const { return {position(title).panX, position(title).panY}; }
};

} // namespace

// The position tool on a real preview monitor, driven by mouse and key events.
class PositionToolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // For a program monitor attach gives a null pointer, so callers get a tool only where dragging
    // is meant to work.
    void attachesOnlyToThePreview()
    {
        PositionRig rig;
        MonitorView &program = rig.monitor(MonitorView::Program, kMonitorSize);
        QVERIFY(!positiontool::attach(&program, rig.engine.get()));
    }

    void dragMovesTheTitle_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("pan");
        // 96 of 960 pixels is 0.1 and 27 of 540 is 0.05. Doubled, with y turned round, that is a
        // pan of 0.2 and -0.1.
        QTest::addRow("free") << QPoint(96, 27) << Qt::KeyboardModifiers() << QPointF(0.2, -0.1);
        QTest::addRow("Shift locks to one axis") << QPoint(96, 27) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                 << QPointF(0.2, 0.0);
        // The left edge lands 6 pixels right of the 5% line and is pulled onto it.
        QTest::addRow("magnet within 8 pixels") << QPoint(-42, 0) << Qt::KeyboardModifiers() << QPointF(-0.1, 0.0);
        // The left edge starts at pixel 96, so it lands at 57, 9 pixels from the 5% line at 48.
        // Nothing pulls it, and the pan is -2 x 39 / 960 = -0.08125.
        QTest::addRow("magnet not at 9 pixels") << QPoint(-39, 0) << Qt::KeyboardModifiers()
                                                << QPointF(-0.08125, 0.0);
        // The same move as in the 8 pixel row, but unpulled: -2 x 42 / 960 = -0.0875 instead of
        // -0.1.
        QTest::addRow("Ctrl turns the magnet off") << QPoint(-42, 0) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                   << QPointF(-0.0875, 0.0);
    }
    void dragMovesTheTitle()
    {
        QFETCH(QPoint, move);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, pan);
        ToolRig rig;
        QVERIFY(rig.switchOn());
        hoverAt(rig.view, inPicture(0.6, 0.2)); // from empty picture onto the title
        QCOMPARE(rig.view->cursor().shape(), Qt::ArrowCursor);
        hoverAt(rig.view, kTitleCentre);
        QCOMPARE(rig.view->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QCOMPARE(rig.view->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(rig.view, kTitleCentre + move);
        // QTest::mouseMove takes no modifiers, so they first arrive with the release. The release
        // has to work out the pan again from the whole offset, or the Shift and Ctrl rows would
        // keep the result of the plain move.
        QTest::mouseRelease(rig.view, Qt::LeftButton, modifiers, kTitleCentre + move);
        const QPointF got = rig.pan();
        QVERIFY2(std::abs(got.x() - pan.x()) < 1e-9 && std::abs(got.y() - pan.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
        QCOMPARE(rig.position(rig.title).zoomX, 1.0); // only the pan moves
        QCOMPARE(rig.view->cursor().shape(), Qt::OpenHandCursor);
    }

    void magnetLineIsDrawnWhileDragging()
    {
        ToolRig rig;
        QVERIFY(rig.switchOn());
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(-42, 0));
        const QImage dragging = rig.view->grab().toImage();
        // The sample lies on the 5% line but far above the title, which starts at 0.7, so only the
        // guide can colour it.
        const QColor guide = dragging.pixelColor(inPicture(0.05, 0.2));
        QVERIFY2(guide.red() > 200 && guide.green() < 120 && guide.blue() > 170, qPrintable(guide.name()));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(-42, 0));
        const QColor after = rig.view->grab().toImage().pixelColor(inPicture(0.05, 0.2));
        QVERIFY2(!(after.red() > 200 && after.green() < 120 && after.blue() > 170), qPrintable(after.name()));
    }

    void targetOnProgramIsRefused()
    {
        ToolRig rig;
        // The title is now on preview and program at once. The tool can still be switched on; only
        // the dragging is refused.
        rig.engine->mutableState().output = rig.title;
        QVERIFY(rig.switchOn());
        hoverAt(rig.view, inPicture(0.6, 0.2));
        hoverAt(rig.view, kTitleCentre);
        QCOMPARE(rig.view->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 27));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(96, 27));
        QCOMPARE(rig.pan(), QPointF(0, 0));
        // The message box sits in the upper part, its red outline across the middle of the picture.
        const QImage picture = rig.view->grab().toImage();
        bool outline = false;
        // 0.16 of 540 rounds to 86, so rows 109 to 115 of the widget are searched in the middle
        // column. One reddish pixel is enough, which leaves the outline a few pixels of play.
        for (int y = inPicture(0, 0.16).y() - 3; y <= inPicture(0, 0.16).y() + 3; ++y)
            outline = outline || isReddish(picture.pixel(inPicture(0.5, 0).x(), y));
        QVERIFY(outline);
    }

    void dragStopsWhenItsTargetGoesOnAir()
    {
        ToolRig rig;
        QVERIFY(rig.switchOn());
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 0));
        QCOMPARE(rig.pan(), QPointF(0.2, 0));
        rig.engine->mutableState().output = rig.title; // a cut elsewhere
        // The state was written directly, so the test announces the change itself, in the middle
        // of the drag.
        Q_EMIT rig.engine->stateChanged();
        // If the drag were still alive, 192 pixels would give a pan of 0.4.
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(192, 0));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(192, 0));
        QCOMPARE(rig.pan(), QPointF(0.2, 0)); // stays where it was dragged
        QCOMPARE(rig.view->cursor().shape(), Qt::ForbiddenCursor);
    }

    void pressesOutsideTheTargetsPass()
    {
        ToolRig rig;
        QVERIFY(rig.switchOn());
        // A right press while idle, a press on empty picture and one on the header: nothing moves.
        QTest::mousePress(rig.view, Qt::RightButton, {}, kTitleCentre);
        QTest::mouseRelease(rig.view, Qt::RightButton, {}, kTitleCentre);
        // The second point is on the header, since y = 10 is above the picture's top at 26. Its
        // drag ends inside the picture at (250, 60), which must not start a move either.
        for (const QPoint &p : {inPicture(0.6, 0.2), QPoint(200, 10)}) {
            QTest::mousePress(rig.view, Qt::LeftButton, {}, p);
            QTest::mouseMove(rig.view, p + QPoint(50, 50));
            QTest::mouseRelease(rig.view, Qt::LeftButton, {}, p + QPoint(50, 50));
        }
        QCOMPARE(rig.pan(), QPointF(0, 0));
        // While dragging a right press is swallowed and the drag goes on.
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mousePress(rig.view, Qt::RightButton, {}, kTitleCentre + QPoint(96, 0));
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 0));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(96, 0));
        QCOMPARE(rig.pan(), QPointF(0.2, 0));
    }

    void escapePutsBackThenSwitchesOff()
    {
        ToolRig rig;
        QApplication::setActiveWindow(rig.view);
        QVERIFY(QTest::qWaitForWindowActive(rig.view));
        QVERIFY(rig.switchOn());
        // Created after switchOn, so the counts below leave out the signal for switching on.
        QSignalSpy toggled(rig.tool, &positiontool::Tool::toggled);

        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 27));
        QVERIFY(rig.pan() != QPointF(0, 0));
        // During a drag Esc only cancels: the pan returns to its value before the press and the
        // tool stays on. It takes a second Esc, with no drag running, to switch off.
        QTest::keyClick(rig.view, Qt::Key_Escape);
        QCOMPARE(rig.pan(), QPointF(0, 0));
        QVERIFY(rig.tool->isOn());
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(96, 27));
        QCOMPARE(rig.pan(), QPointF(0, 0)); // the release after Esc moves nothing

        // An auto-repeated Esc does nothing; a plain one switches the tool off.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(rig.view, &repeat);
        QVERIFY(rig.tool->isOn());
        QTest::keyClick(rig.view, Qt::Key_Escape);
        QVERIFY(!rig.tool->isOn());
        QCOMPARE(toggled.size(), 1);
        QVERIFY(!rig.view->activeIcons().contains(QStringLiteral("position")));
        rig.tool->setOn(false); // the same state: no signal
        QCOMPARE(toggled.size(), 1);

        // Switched off, a drag no longer moves the title.
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 27));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(96, 27));
        QCOMPARE(rig.pan(), QPointF(0, 0));
    }

    void escapeInATextFieldIsLeftToIt()
    {
        ToolRig rig;
        auto *field = new QLineEdit(rig.view);
        field->setGeometry(10, 30, 100, 20);
        field->show();
        QApplication::setActiveWindow(rig.view);
        QVERIFY(QTest::qWaitForWindowActive(rig.view));
        QVERIFY(rig.switchOn());
        // Focus is set last, so that no earlier step, such as the click on the icon, can leave it
        // elsewhere when Esc arrives.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(rig.tool->isOn());
    }

    void headerIconExplainsItself()
    {
        ToolRig rig;
        const QPoint icon = rig.view->headerIconRect(QStringLiteral("position")).center();
        QHelpEvent off(QEvent::ToolTip, icon, rig.view->mapToGlobal(icon));
        // sendEvent returns true only if the help event was handled. The text is then read from
        // QToolTip, which is shared by the whole application.
        QVERIFY(QApplication::sendEvent(rig.view, &off));
        QCOMPARE(QToolTip::text(), QStringLiteral("위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김)."));
        QVERIFY(rig.switchOn());
        QHelpEvent on(QEvent::ToolTip, icon, rig.view->mapToGlobal(icon));
        QVERIFY(QApplication::sendEvent(rig.view, &on));
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("위치 조정 켜짐:")));
        // Takes the shared tip down so that it does not stay on screen for later tests.
        QToolTip::hideText();
    }

    void destroyedWhileOnGivesTheMonitorBack()
    {
        ToolRig rig;
        // Noted before the tool is switched on, because the tool turns tracking on to see moves
        // without a button and must later restore this value.
        const bool tracking = rig.view->hasMouseTracking();
        QVERIFY(rig.switchOn());
        QVERIFY(rig.view->hasMouseTracking());
        hoverAt(rig.view, kTitleCentre);
        QCOMPARE(rig.view->cursor().shape(), Qt::OpenHandCursor);
        // The monitor outlives the tool here. The pointer in the rig dangles from now on, so only
        // the view may be used below.
        delete rig.tool;
        QCOMPARE(rig.view->hasMouseTracking(), tracking);
        QVERIFY(!rig.view->activeIcons().contains(QStringLiteral("position")));
        QCOMPARE(rig.view->cursor().shape(), Qt::ArrowCursor);
    }

    void overlayOnPreviewIsDraggedBeforeTheLayerBelow()
    {
        ToolRig rig;
        SwitcherState &s = rig.engine->mutableState();
        // The badge covers exactly the same area as the title, so the press hits both and only
        // their stacking decides which one moves.
        const QUuid badge = rig.addTitle(QStringLiteral("Badge"), QRectF(0.1, 0.7, 0.2, 0.1));
        s.overlays[2].input = badge;
        // State 2 puts the overlay on preview.
        s.overlays[2].state = 2;
        QVERIFY(rig.switchOn());
        QTest::mousePress(rig.view, Qt::LeftButton, {}, kTitleCentre);
        QTest::mouseMove(rig.view, kTitleCentre + QPoint(96, 0));
        QTest::mouseRelease(rig.view, Qt::LeftButton, {}, kTitleCentre + QPoint(96, 0));
        QCOMPARE(rig.position(badge).panX, 0.2);
        QCOMPARE(rig.pan(), QPointF(0, 0));
    }
};

// The class is declared in a source file, so its moc output has to be included after it, as the
// last line does.
VASK_TEST_CLASS(PositionToolTest)
#include "tst_positiontool.moc"
