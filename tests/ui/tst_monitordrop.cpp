// Drops onto the layout boxes of the preview and program monitors against the real layout
// functions: the hint over the box under the pointer, drops of files and tiles into the box,
// the program monitor's refusal and question, the render window's coordinates, the preview's
// box menu, and drops outside the boxes handed to the main window.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "materialrig.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/monitordrop.h"
#include "ui/layouteditor/sourcepopup.h"
#include "ui/mainwindow.h"
#include "ui/operatorlock.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace kelm;
using namespace kelm::ui;
using materialtest::MaterialRig;

namespace monitordroptest {

// The picture fills the video area (2, 26, 960, 540) exactly: half a reference pixel a point.
const QSize kMonitorSize(964, 568);

// Turns a point of the 1920 x 1080 reference frame into a monitor point. For example (1232, 506)
// becomes (2 + 616, 26 + 253) = (618, 279). A letterboxed picture needs its own top-left, and the
// scale of one half holds only while the picture is 960 px wide.
QPointF monitorDropPoint(QPointF frame, QPoint pictureTopLeft = QPoint(2, 26))
{
    return QPointF(pictureTopLeft) + frame / 2.0;
}

// Adds to the material rig monitors that have the drop handling installed, and a way to send them
// the events of a whole drag without a real pointer.
struct MonitorDropRig : MaterialRig
{
    explicit MonitorDropRig(bool windows = false) : MaterialRig(windows) {}

    // The drop handling is installed separately from creating the monitor. A monitor taken
    // straight from monitor() would not have it.
    MonitorView &watched(MonitorView::Kind kind, QSize size = kMonitorSize)
    {
        MonitorView &view = monitor(kind, size);
        installMonitorDrop(&view, engine.get());
        return view;
    }

    // Whether each step was accepted. A step that was not sent stays false, so drop is also false
    // when the enter was refused or no drop was asked for.
    struct Outcome
    {
        bool enter = false;
        bool move = false;
        bool drop = false;
    };
    // Enter, move, then drop (when asked) at one point of target.
    static Outcome drag(QObject *target, QPointF at, const QMimeData &mime, bool dropIt = true)
    {
        Outcome out;
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A target that refuses the enter gets no further events of a drag, so the sequence ends
        // here.
        out.enter = enter.isAccepted();
        if (!out.enter)
            return out;
        QDragMoveEvent move(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        out.move = move.isAccepted();
        if (dropIt) {
            // Sent even if the move was refused, so the drop handler has to refuse by itself; the
            // program monitor with its setting off is tested this way.
            QDropEvent drop(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &drop);
            out.drop = drop.isAccepted();
        } else {
            // Ends the drag as if the pointer had left, which also clears the hint.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(target, &leave);
        }
        return out;
    }
    // Drag data for the tile of input n. The events keep only a pointer to it, so the caller has
    // to hold it until the drag is over.
    std::unique_ptr<QMimeData> tile(int n) const
    {
        auto mime = std::make_unique<QMimeData>();
        addKey(*mime, key(n));
        return mime;
    }
};

} // namespace monitordroptest

using monitordroptest::MonitorDropRig;
using monitordroptest::monitorDropPoint;

// Each test builds a rig, sets a layout on it, sends drag events to a monitor and then reads the
// engine state: materials() lists what a box holds and shown() tells which of them it displays.
// Points are given in reference frame pixels and converted at the last moment.
class MonitorDropTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so a lock left on by another test cannot reach this
    // one. The program drop setting is not reset here; the tests whose result depends on it set it
    // themselves.
    void init() { operatorLocked = false; }

    void hintOverTheBox_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("moveAccepted");
        // The two preview rows expect the same result, as the setting concerns only the program
        // monitor.
        QTest::addRow("preview") << false << false << previewColour() << QStringLiteral("상자 2 · 자료에 놓기") << true;
        QTest::addRow("preview, setting on") << false << true << previewColour() << QStringLiteral("상자 2 · 자료에 놓기")
                                             << true;
        // Here the enter is accepted and only the move is refused. The monitor must keep receiving
        // the drag to be able to show why a drop is not possible.
        QTest::addRow("program refuses") << true << false << programColour()
                                         << QStringLiteral("PGM 상자 2 · 자료 — 놓을 수 없음 (PVW에 놓으세요)") << false;
        QTest::addRow("program asks") << true << true << QColor(255, 176, 32)
                                      << QStringLiteral("PGM 상자 2 · 자료 — 놓으면 물어봅니다") << true;
    }
    void hintOverTheBox()
    {
        QFETCH(bool, program);
        QFETCH(bool, asks);
        QFETCH(QColor, colour);
        QFETCH(QString, label);
        QFETCH(bool, moveAccepted);
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        setProgramDropAsks(asks);
        MonitorView &view = rig.watched(program ? MonitorView::Program : MonitorView::Preview);
        QVERIFY(view.acceptDrops());
        const QPointF frame(1232, 506); // inside box 2 whatever the gap
        auto mime = rig.tile(1);
        // Without a drop, drag() ends with a leave, so this call can only check which events were
        // accepted. The hint itself is read after the lone enter further down.
        const MonitorDropRig::Outcome out = MonitorDropRig::drag(&view, monitorDropPoint(frame), *mime, false);
        QVERIFY(out.enter);
        QCOMPARE(out.move, moveAccepted);
        // The hint stays until the leave; a leave clears it (checked below).
        MonitorDropRig::drag(&view, monitorDropPoint(frame), *mime, false);
        QDragEnterEvent enter(monitorDropPoint(frame).toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        const QRectF hint = view.highlightRect();
        // The hint rectangle is in fractions of the picture, not pixels: the point is at 1232 /
        // 1920 = 0.64 and 506 / 1080 = 0.47.
        QVERIFY(hint.contains(QPointF(frame.x() / 1920, frame.y() / 1080)));
        // Loose limits, because the exact edges depend on the gap between the boxes. They still
        // rule out a hint over the whole picture or over the left box.
        QVERIFY(hint.left() > 0.3 && hint.right() <= 1.0 && hint.top() > 0.1 && hint.bottom() < 0.9);
        QCOMPARE(view.highlightColour(), colour);
        QCOMPARE(view.highlightLabel(), label);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&view, &leave);
        QVERIFY(view.highlightRect().isEmpty());
    }

    void pointsOutsideTheBoxes_data()
    {
        QTest::addColumn<QPointF>("point");
        // Converted for a picture starting at y 26, while the test's picture starts at y 126. The
        // point therefore reads as (608, 340) in the frame, which is still between the boxes.
        QTest::addRow("between the boxes") << monitorDropPoint(QPointF(608, 540));
        // A taller monitor letterboxes the picture: its top is at 26 + 100.
        QTest::addRow("letterbox bar") << QPointF(300, 60);
    }
    void pointsOutsideTheBoxes()
    {
        QFETCH(QPointF, point);
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        // The video area is 768 - 28 = 740 px high and the picture 540, which leaves a bar of 100
        // px above and below.
        MonitorView &view = rig.watched(MonitorView::Preview, QSize(964, 768));
        auto mime = rig.tile(1);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        QVERIFY(enter.isAccepted()); // a drop there goes on to the window
        QVERIFY(view.highlightRect().isEmpty());
        // The same point inside the box 2 of the letterboxed picture still finds it.
        QDragMoveEvent move(monitorDropPoint(QPointF(1232, 506), QPoint(2, 126)).toPoint(), Qt::CopyAction, mime.get(),
                            Qt::LeftButton, Qt::NoModifier);
        // No new enter is sent: a move alone has to find the box again, here at (2 + 616, 126 +
        // 253) = (618, 379).
        QCoreApplication::sendEvent(&view, &move);
        QCOMPARE(view.highlightLabel(), QStringLiteral("상자 2 · 자료에 놓기"));
    }

    void imageFileDroppedOnAPreviewBox()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        MonitorView &view = rig.watched(MonitorView::Preview);
        // The monitor is shown because the popup that opens on it is expected to be visible.
        view.show();
        // Counted before the drop, so the test does not depend on how many inputs the rig starts
        // with.
        const qsizetype inputs = rig.state().inputs.size();
        auto mime = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("still.png"))});
        const MonitorDropRig::Outcome out = MonitorDropRig::drag(&view, monitorDropPoint(QPointF(1232, 506)), *mime);
        QVERIFY(out.drop);
        QCOMPARE(rig.state().inputs.size(), inputs + 1);
        // A new input goes to the end of the list, which is how the test gets its key.
        const QUuid still = rig.state().inputs.constLast().key;
        QCOMPARE(rig.engine->findInput(still)->type, InputKind::Image);
        // The file becomes both the only entry in the box's list and the one it displays.
        QCOMPARE(rig.materials(2), QList<QUuid>{still});
        QCOMPARE(rig.shown(2), still);
        QCOMPARE(rig.programShows(2), still); // the layout input is on program too
        QVERIFY(view.highlightRect().isEmpty());
        auto *popup = view.findChild<SourcePopup *>();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->findChild<QLabel *>()->text(), QStringLiteral("새 입력 1개 · 출처 (선택)"));
        // Closed by hand so that no open popup is left over for the tests that follow.
        popup->close();
    }

    void twoFilesDroppedOnABox()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("mp70"));
        MonitorView &view = rig.watched(MonitorView::Preview);
        view.show();
        auto mime = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("a.png")), rig.imageFile(QStringLiteral("b.jpg"))});
        QVERIFY(MonitorDropRig::drag(&view, monitorDropPoint(QPointF(600, 500)), *mime).drop);
        const QList<QUuid> list = rig.materials(1);
        QCOMPARE(list.size(), 2);
        // Both files join the box's list, but only the first one is displayed.
        QCOMPARE(rig.shown(1), list.at(0));
        const QList<SourcePopup *> popups = view.findChildren<SourcePopup *>();
        // One drop opens one popup for all of its new inputs, and its text gives their number.
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first()->findChild<QLabel *>()->text(), QStringLiteral("새 입력 2개 · 출처 (선택)"));
        popups.first()->close();
    }

    void laterBoxWinsWhereBoxesOverlap()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pip"));
        MonitorView &view = rig.watched(MonitorView::Preview);
        auto inset = rig.tile(2);
        // This point lies in both boxes of the layout: box 1 reaches under the inset, and box 2,
        // the later one, gets the drop.
        QVERIFY(MonitorDropRig::drag(&view, monitorDropPoint(QPointF(1536, 290)), *inset).drop);
        QCOMPARE(rig.shown(2), rig.key(2));
        auto full = rig.tile(3);
        // This point lies in box 1 only. Box 2 has to keep its input when the box beneath it is
        // filled.
        QVERIFY(MonitorDropRig::drag(&view, monitorDropPoint(QPointF(300, 800)), *full).drop);
        QCOMPARE(rig.shown(1), rig.key(3));
        QCOMPARE(rig.shown(2), rig.key(2));
    }

    void programDropAsksFirst_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("added");
        QTest::addRow("setting off") << false << 0 << false;
        QTest::addRow("answered no") << true << int(QMessageBox::No) << false;
        QTest::addRow("answered yes") << true << int(QMessageBox::Yes) << true;
    }
    void programDropAsksFirst()
    {
        QFETCH(bool, asks);
        QFETCH(int, answer);
        QFETCH(bool, added);
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        setProgramDropAsks(asks);
        MonitorView &view = rig.watched(MonitorView::Program);
        bool asked = false;
        if (answer) {
            // Has to be set up before the drag, because the question is modal and the drop event
            // does not return until it is answered.
            testing::answerNextModal<QMessageBox>([&](QMessageBox *box) {
                asked = true;
                QCOMPARE(box->windowTitle(), QStringLiteral("송출 중인 화면"));
                QCOMPARE(box->text(), QStringLiteral("송출 중인 PGM 화면의 상자 2 · 자료에 바로 넣을까요?"));
                // No is the default, so pressing Enter without reading does not change the picture
                // on air.
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                box->button(QMessageBox::StandardButton(answer))->click();
            });
        }
        auto mime = rig.tile(1);
        // Marks the end of the calls sent so far. Setting the layout sent some as well, and they
        // must not count below.
        const qsizetype from = rig.sent.size();
        const MonitorDropRig::Outcome out = MonitorDropRig::drag(&view, monitorDropPoint(QPointF(1232, 506)), *mime);
        QCOMPARE(asked, answer != 0);
        QCOMPARE(out.drop, added);
        // A null key stands for a box that shows nothing.
        QCOMPARE(rig.shown(2), added ? rig.key(1) : QUuid());
        QCOMPARE(rig.materials(2), added ? QList<QUuid>{rig.key(1)} : QList<QUuid>());
        // A refused drop must leave no trace, so not a single call may have gone to the engine.
        if (!added)
            QCOMPARE(rig.calls(from), QStringList());
    }

    void otherContentIsLeftAlone()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        MonitorView &view = rig.watched(MonitorView::Preview);
        QMimeData text;
        text.setText(QStringLiteral("Camera 1"));
        // Plain text is neither a file nor a tile. The enter itself is refused, unlike at a point
        // between the boxes, where the drag is accepted and passed on.
        QVERIFY(!MonitorDropRig::drag(&view, monitorDropPoint(QPointF(1232, 506)), text).enter);
        QVERIFY(view.highlightRect().isEmpty());
        // Without a layout even a tile is left to the monitor's own handling.
        QVERIFY(rig.call(QStringLiteral("LayoutClear"), rig.studioText()).ok);
        auto tile = rig.tile(1);
        QVERIFY(!MonitorDropRig::drag(&view, monitorDropPoint(QPointF(1232, 506)), *tile).enter);
    }

    void renderWindowPositionsStartAtThePicture()
    {
        // The flag asks the rig for monitors with a render window, which receives drag events in
        // place of the widget.
        MonitorDropRig rig(true);
        rig.setLayout(QStringLiteral("pm30"));
        MonitorView &view = rig.watched(MonitorView::Preview);
        QWindow *window = view.renderWindow();
        QVERIFY(window);
        auto mime = rig.tile(2);
        // Window coordinates: the picture area's top-left is (0, 0). The point lies near the top
        // of box 2, so that read as a monitor point it would fall above the box.
        const QPointF at = monitorDropPoint(QPointF(1232, 200)) - QPointF(view.videoArea().topLeft());
        // The point is (618, 126) on the monitor and (616, 100) in the window, whose origin is the
        // video area's corner (2, 26).
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(view.highlightLabel(), QStringLiteral("상자 2 · 자료에 놓기"));
        // Proves that the point tells the two readings apart. Taken as a monitor point, y 100
        // would be (100 - 26) * 2 = 148 in the frame, which is 200 - 52, and the box starts below
        // that.
        QVERIFY(view.highlightRect().top() * 1080 > 200 - 52);
        // Sent without a move before it, so the drop has to work out the box from its own
        // position.
        QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(rig.shown(2), rig.key(2));
    }

    void previewMenuOffersTheBoxes()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        for (MonitorView::Kind kind : {MonitorView::Program, MonitorView::Preview}) {
            MonitorView &view = rig.watched(kind);
            view.show();
            QStringList seen;
            QTimer poll;
            // An open menu runs its own event loop, so sendEvent() below does not return until the
            // menu closes. Only a timer running inside that loop can read the menu and close it.
            poll.setInterval(10);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                // The menu may not be open yet at this tick; the next one looks again.
                if (!menu)
                    return;
                for (const QAction *action : menu->actions())
                    seen << action->text();
                if (menu->findChild<QMenu *>(QStringLiteral("materialBoxMenu")))
                    seen << QStringLiteral("box menu");
                // Ends the menu's loop and lets sendEvent() return. Without it the test would
                // hang.
                menu->close();
            });
            poll.start();
            const QPoint at = monitorDropPoint(QPointF(1232, 506)).toPoint();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
            QCoreApplication::sendEvent(&view, &event);
            if (kind == MonitorView::Program)
                QCOMPARE(seen, QStringList()); // sendEvent returned without a menu
            else
                QCOMPARE(seen, (QStringList{QStringLiteral("자료 상자"), QStringLiteral("box menu")}));
        }
    }

    void mainWindowDrops()
    {
        MonitorDropRig rig;
        rig.setLayout(QStringLiteral("pm30"));
        // The window works on the rig's engine, so the effect of its drops can be read from the
        // rig.
        MainWindow window(*rig.engine, rig.cache.get(), rig.render.get(), Settings(), nullptr);
        window.resize(1600, 1000);
        window.show();
        // Lets the window lay out its children first, as the picture rectangle read below depends
        // on the monitor's final size.
        QCoreApplication::processEvents();
        // This monitor belongs to the window and does not come from watched(), so the test also
        // shows that the window installs the drop handling itself.
        auto *preview = window.findChild<MonitorView *>(QStringLiteral("previewMonitor"));
        QVERIFY(preview);
        QVERIFY(preview->acceptDrops());
        const QRect picture = preview->pictureRect();
        // The picture's size here follows from the window's layout, so the fixed scale of
        // monitorDropPoint() does not apply and points are scaled by the actual rectangle.
        const auto at = [&](double x, double y) {
            return QPointF(picture.left() + x / 1920 * picture.width(), picture.top() + y / 1080 * picture.height());
        };
        auto file = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("box.png"))});
        QVERIFY(MonitorDropRig::drag(preview, at(1232, 506), *file).drop);
        QCOMPARE(rig.materials(2).size(), 1);
        QCOMPARE(rig.programShows(2), rig.materials(2).constFirst());
        // The popup of the first drop is closed before the next drag begins.
        for (SourcePopup *popup : preview->findChildren<SourcePopup *>())
            popup->close();
        // Between the boxes the drop is the main window's: a plain new input.
        const qsizetype inputs = rig.state().inputs.size();
        auto loose = MaterialRig::fileDrag({rig.imageFile(QStringLiteral("loose.png"))});
        // The event is sent to the monitor, as before, and must still end as an ordinary file
        // drop: one more input, named after the file, with both boxes left as they were.
        QVERIFY(MonitorDropRig::drag(preview, at(608, 540), *loose).drop);
        QCOMPARE(rig.state().inputs.size(), inputs + 1);
        QCOMPARE(rig.state().inputs.constLast().title.contains(QLatin1String("loose")), true);
        QCOMPARE(rig.materials(2).size(), 1);
        QCOMPARE(rig.materials(1).size(), 0);
    }
};

VASK_TEST_CLASS(MonitorDropTest)
#include "tst_monitordrop.moc"
