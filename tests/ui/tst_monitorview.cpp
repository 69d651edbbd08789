/*
 * Checks the monitor widget itself: where its areas lie, what its header shows and how it answers
 * the mouse, plus the painting of the picture without a window compositor. Tests compare
 * rectangles directly or grab the widget and probe single pixels, with near() allowing for small
 * colour differences. Program state is set through rig calls, then read back through the monitor.
 * Where a test needs the overlay badge or the header cache, it grabs the widget first, so that a
 * paint has taken place. Two tests at the end look at the main window's parts and at the list of
 * guide names.
 */
#include "common/testmain.h"
#include "monitorrig.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/mainwindow.h"
#include "ui/theme/theme.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using monitortest::MonitorRig;

namespace {

// Compares each colour channel on its own and ignores alpha. With the default tolerance, 255 and
// 249 still match while 255 and 248 do not.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

// The monitor's geometry, header, hit tests and the CPU path's painting.
class MonitorViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("video");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("strip");
        // The frame and header take 2 px left, right and below and 26 px above, which leaves
        // 1000x1000. A 16:9 picture in it is 1000x562, with 562.5 cut down, and starts at 26 +
        // (1000 - 562) / 2 = 245. The strip is the last 28 px: 26 + 1000 - 28 = 998.
        QTest::addRow("square video area") << QSize(1004, 1028) << QRect(2, 26, 1000, 1000) << QRect(2, 245, 1000, 562)
                                           << QRect(2, 998, 1000, 28);
        // The area is exactly 16:9 here, so the picture fills it without bars.
        QTest::addRow("full HD video area") << QSize(1924, 1108) << QRect(2, 26, 1920, 1080)
                                            << QRect(2, 26, 1920, 1080) << QRect(2, 1078, 1920, 28);
        // Nothing is left between the side frames: the width is 0, not negative, and the empty
        // picture sits halfway down the area at 26 + 36 = 62.
        QTest::addRow("4 px wide") << QSize(4, 100) << QRect(2, 26, 0, 72) << QRect(2, 62, 0, 0)
                                   << QRect(2, 70, 0, 28);
        // The height is used up by header and frame. The strip shrinks to 0 with the area instead
        // of reaching up into the header, and the empty picture sits at 2 + 148 = 150.
        QTest::addRow("28 px high") << QSize(300, 28) << QRect(2, 26, 296, 0) << QRect(150, 26, 0, 0)
                                    << QRect(2, 26, 296, 0);
    }

    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, video);
        QFETCH(QRect, picture);
        QFETCH(QRect, strip);
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Program, size);
        QCOMPARE(m.videoArea(), video);
        QCOMPARE(m.pictureRect(), picture);
        QCOMPARE(m.bottomStripArea(), strip);
    }

    // The grab of a CPU-path program monitor: header, tally frame, the picture letterboxed.
    void cpuPathPaintsThePictureInPlace()
    {
        MonitorRig rig;
        rig.compositor->programPicture = solid(QSize(1920, 1080), QColor(0, 0, 255));
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(1004, 1028));
        const QImage grab = m.grab().toImage();
        QVERIFY(near(grab.pixelColor(500, 400), QColor(0, 0, 255)));
        // The picture covers x 2 to 1001 and y 245 to 806, so this probe and the next lie one
        // pixel inside opposite corners and catch a shift or a wrong scale.
        QVERIFY(near(grab.pixelColor(3, 246), QColor(0, 0, 255)));
        QVERIFY(near(grab.pixelColor(1000, 805), QColor(0, 0, 255)));
        // Rows 243 and 808 are just outside the picture's first and last rows, 245 and 806, in the
        // black bars.
        QVERIFY(near(grab.pixelColor(500, 243), Qt::black));
        QVERIFY(near(grab.pixelColor(500, 808), Qt::black));
        QVERIFY(near(grab.pixelColor(0, 500), programColour()));    // the tally frame
        QVERIFY(near(grab.pixelColor(1003, 1027), programColour()));
        QVERIFY(near(grab.pixelColor(500, 1), themeColours()[theme::WindowBackground]));
    }

    void noPictureLeavesTheVideoAreaBlack()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(404, 254));
        const QImage grab = m.grab().toImage();
        QVERIFY(near(grab.pixelColor(200, 140), Qt::black));
        // The tally frame is painted even when there is no picture; column 1 is the inner of its
        // two columns.
        QVERIFY(near(grab.pixelColor(1, 140), previewColour()));
    }

    void headerIconsSitFromTheRight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QRect>("rect");
        // Icons are 18 px wide with a 6 px margin and 6 px gaps. At width 600 the first from the
        // right starts at 600 - 6 - 18 = 576, and each further one 24 px to the left.
        QTest::addRow("preview settings") << int(MonitorView::Preview) << "settings" << QRect(576, 3, 18, 18);
        QTest::addRow("preview safeArea") << int(MonitorView::Preview) << "safeArea" << QRect(552, 3, 18, 18);
        QTest::addRow("preview waveform") << int(MonitorView::Preview) << "waveform" << QRect(528, 3, 18, 18);
        QTest::addRow("preview position") << int(MonitorView::Preview) << "position" << QRect(504, 3, 18, 18);
        QTest::addRow("program settings") << int(MonitorView::Program) << "settings" << QRect(576, 3, 18, 18);
        // An icon this kind of monitor does not have gives an empty rectangle, the same as an
        // unknown name.
        QTest::addRow("program has no safeArea") << int(MonitorView::Program) << "safeArea" << QRect();
        QTest::addRow("unknown name") << int(MonitorView::Preview) << "nope" << QRect();
    }

    void headerIconsSitFromTheRight()
    {
        QFETCH(int, kind);
        QFETCH(QString, icon);
        QFETCH(QRect, rect);
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Kind(kind), QSize(600, 360));
        QCOMPARE(m.headerIconRect(icon), rect);
    }

    // The badge row ends left of the icons, and left of the FTB badge on the program.
    void badgeRowEndsBeforeIconsAndFtb()
    {
        MonitorRig rig;
        rig.call(QStringLiteral("PreviewOverlayInput1"), QStringLiteral("2"));
        MonitorView &preview = rig.monitor(MonitorView::Preview, QSize(600, 360));
        preview.grab();
        QCOMPARE(preview.overlayBadgeText(), QStringLiteral("OVL 1"));
        // Left plus width is the first column after the badge, as QRect::right() would be one
        // less. The leftmost icon starts at 504, so 10 px stay free.
        QCOMPARE(preview.overlayBadgeRect().left() + preview.overlayBadgeRect().width(), 494);

        MonitorRig programRig;
        programRig.overlayOn(2, 1, 2000);
        programRig.call(QStringLiteral("FadeToBlack"));
        MonitorView &program = programRig.monitor(MonitorView::Program, QSize(600, 360));
        const QImage grab = program.grab().toImage();
        // The program's FTB badge starts at 516, and the overlay badge ends 6 px before it.
        QCOMPARE(program.overlayBadgeRect().left() + program.overlayBadgeRect().width(), 510);
        QVERIFY(near(grab.pixelColor(518, 12), QColor(255, 45, 61))); // the FTB badge (516, 3, 52, 18)
        QVERIFY(near(grab.pixelColor(566, 12), QColor(255, 45, 61)));
        // The FTB badge ends before column 568: 518 and 566 are inside it, and 571 is already past
        // it.
        QVERIFY(!near(grab.pixelColor(571, 12), QColor(255, 45, 61)));
    }

    void overlayBadgeListsTheOverlaysOfThisScreen()
    {
        MonitorRig rig;
        rig.overlayOn(1, 1, 2000);
        rig.overlayOn(3, 2, 4000);
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(800, 480));
        m.grab();
        // Only overlays that are on are listed, by their own numbers, so overlay 2 is left out and
        // not renumbered.
        QCOMPARE(m.overlayBadgeText(), QStringLiteral("OVL 1 \u00B7 3"));
        const QString tip = m.toolTipText(m.overlayBadgeRect().center());
        // One line for each overlay, between a heading and a hint about what a click does. Only
        // the overlay that hides the whole screen carries the remark in brackets.
        QCOMPARE(tip.split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("송출 중인 오버레이:"), QStringLiteral("오버레이 1: Camera 1 1"),
                              QStringLiteral("오버레이 3: Camera 2 2 (화면 전체를 덮음)"),
                              QStringLiteral("누르면: 하나씩 또는 모두 끄기")}));
        QMenu *menu = m.createOverlayMenu(&m);
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("오버레이 1 끄기 (Camera 1 1)"));
        // Triggering the last entry changes the state directly, so the menu never has to be
        // opened, which would block the test.
        menu->actions().last()->trigger(); // all off
        QVERIFY(rig.state().overlays[0].state == 0 && rig.state().overlays[2].state == 0);
        // The test deletes the menu itself instead of leaving it to its parent.
        delete menu;
    }

    void noOverlayNoBadge()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(600, 360));
        m.grab();
        QVERIFY(m.overlayBadgeRect().isEmpty());
        QVERIFY(m.overlayBadgeText().isEmpty());
        // Without an overlay there is nothing to switch off and the result is null, so callers
        // have to check it before showing a menu.
        QVERIFY(!m.createOverlayMenu(&m));
    }

    void badgeTextContrasts()
    {
        // The text is either near-black or white, whichever contrasts more with the badge. Orange
        // and this red are light enough for the dark text, black needs white.
        QCOMPARE(MonitorView::badgeTextColour(QColor(238, 136, 14)), QColor(11, 13, 15));
        QCOMPARE(MonitorView::badgeTextColour(QColor(255, 45, 61)), QColor(11, 13, 15)); // 5.3:1 against 3.7:1
        QCOMPARE(MonitorView::badgeTextColour(Qt::black), QColor(Qt::white));
    }

    void iconClicksWithAnyButtonAndGrownHitArea_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("icon");
        QTest::addRow("left on settings") << int(Qt::LeftButton) << QPoint(585, 12) << "settings";
        QTest::addRow("right on position") << int(Qt::RightButton) << QPoint(510, 10) << "position";
        // Waveform covers columns 528 to 545 and safeArea starts at 552, so column 549 lies in the
        // gap, nearer to safeArea, and must count for it.
        QTest::addRow("3 px left of safeArea") << int(Qt::LeftButton) << QPoint(549, 12) << "safeArea";
        // The settings box ends at column 593, so 598 is beyond the grown area. An empty icon name
        // in these rows means that no signal may come.
        QTest::addRow("right of the grown settings box") << int(Qt::LeftButton) << QPoint(598, 12) << "";
        QTest::addRow("4 px under the icons") << int(Qt::LeftButton) << QPoint(585, 25) << "";
    }

    void iconClicksWithAnyButtonAndGrownHitArea()
    {
        QFETCH(int, button);
        QFETCH(QPoint, point);
        QFETCH(QString, icon);
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(600, 360));
        QSignalSpy clicked(&m, &MonitorView::headerIconClicked);
        QTest::mouseClick(&m, Qt::MouseButton(button), {}, point);
        if (icon.isEmpty()) {
            QCOMPARE(clicked.count(), 0);
        } else {
            // Exactly one signal, so that neighbouring grown areas do not both answer one click.
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clicked.at(0).at(0).toString(), icon);
        }
    }

    void hoverLightsTheIconUnderTheMouse()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(600, 360));
        // The hover events are sent by hand, which makes the test independent of where the real
        // mouse pointer is. sendEvent returns after delivery, so the result can be read at once.
        QHoverEvent move(QEvent::HoverMove, QPointF(573, 12), QPointF(573, 12), QPointF(0, 0));
        QCoreApplication::sendEvent(&m, &move);
        QCOMPARE(m.hoveredIcon(), QStringLiteral("settings")); // 3 px outside its 18x18 box
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(573, 12));
        QCoreApplication::sendEvent(&m, &leave);
        QVERIFY(m.hoveredIcon().isEmpty());
    }

    // The header is drawn into its pixmap again only when what it shows changes.
    void headerIsDrawnOnlyWhenItChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("redrawn");
        QTest::addRow("nothing") << "" << false;
        QTest::addRow("another preview input") << "preview" << true;
        QTest::addRow("renamed input") << "title" << true;
        QTest::addRow("overlay badge") << "overlay" << true;
        QTest::addRow("active icon") << "icon" << true;
        QTest::addRow("width") << "width" << true;
    }
    void headerIsDrawnOnlyWhenItChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, redrawn);
        MonitorRig rig;
        rig.call(QStringLiteral("PreviewInput"), QStringLiteral("1"));
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(600, 360));
        m.grab();
        m.grab();
        // Two grabs paint the widget twice, yet the header was drawn once: the second paint reused
        // the pixmap.
        QCOMPARE(m.headerDrawings(), 1);
        // The key stands for everything the header shows. Something new in the header has to go
        // into the key as well, or the old pixmap would stay on screen.
        const QString before = m.headerCacheKey();
        QVERIFY(before.contains(QStringLiteral("Camera 1")));
        if (change == "preview")
            rig.call(QStringLiteral("PreviewInput"), QStringLiteral("2"));
        else if (change == "title")
            rig.call(QStringLiteral("SetInputName"), QStringLiteral("1"), QStringLiteral("Stage"));
        else if (change == "overlay")
            rig.call(QStringLiteral("PreviewOverlayInput1"), QStringLiteral("2"));
        else if (change == "icon")
            m.setHeaderIconActive(QStringLiteral("safeArea"), true);
        else if (change == "width")
            m.resize(640, 360);
        const QImage grab = m.grab().toImage();
        QCOMPARE(m.headerDrawings(), redrawn ? 2 : 1);
        // Key and drawing count must agree: the key changes exactly in the cases that redraw.
        QCOMPARE(m.headerCacheKey() != before, redrawn);
        QVERIFY(near(grab.pixelColor(m.width() / 2, 1), themeColours()[theme::WindowBackground]));
        // One more paint without a change proves that the new pixmap is kept too, and not drawn on
        // every paint from then on.
        m.grab();
        QCOMPARE(m.headerDrawings(), redrawn ? 2 : 1);
    }

    void activeIconsKeepOneEntryEach()
    {
        MonitorRig rig;
        MonitorView &m = rig.monitor(MonitorView::Preview, QSize(600, 360));
        m.setHeaderIconActive(QStringLiteral("safeArea"), true);
        // Switching on an icon that is already on must not add it twice, or one switch-off could
        // leave it lit.
        m.setHeaderIconActive(QStringLiteral("safeArea"), true);
        QCOMPARE(m.activeIcons(), QStringList{QStringLiteral("safeArea")});
        const QImage grab = m.grab().toImage();
        // The icon starts at 552 and its background reaches 2 px further on each side, so column
        // 551 shows the tally colour only while the icon is active.
        QVERIFY(near(grab.pixelColor(551, 3), previewColour())); // the grown 22x22 background
        m.setHeaderIconActive(QStringLiteral("safeArea"), false);
        QVERIFY(m.activeIcons().isEmpty());
    }

    void mainWindowHostsBothMonitorsAndTheColumn()
    {
        MonitorRig rig;
        MainWindow window(*rig.engine, rig.cache.get(), rig.render.get(), Settings(), nullptr);
        window.setInteractive(false);
        const QList<MonitorView *> monitors = window.findChildren<MonitorView *>();
        QCOMPARE(monitors.size(), 2);
        // The search order of the children is not relied on: it is enough that the two are of
        // different kinds, one preview and one program.
        QVERIFY(monitors.at(0)->kind() != monitors.at(1)->kind());
        QVERIFY(window.findChild<TransitionColumn *>());
        QVERIFY(window.findChild<TopBar *>());
    }

    void guideNamesInMenuOrder()
    {
        const QStringList names = MonitorView::guideNames();
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.first(), QStringLiteral("None"));
        // setGuide takes these names as text, so a changed spelling would turn a chosen guide into
        // an unknown one, which draws nothing.
        QCOMPARE(names.at(7), QStringLiteral("GRID 8 16:9"));
        QCOMPARE(names.last(), QStringLiteral("Vertical 9:16"));
    }
};

VASK_TEST_CLASS(MonitorViewTest)
#include "tst_monitorview.moc"
