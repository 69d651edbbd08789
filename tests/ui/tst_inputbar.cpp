// The input bar: tiles kept per input, the flow of visible tiles under a category filter and a
// title search, reordering by dropping one tile on another, and picture repaints that touch only
// the tiles whose picture changed.
#include "common/testmain.h"
#include "inputbarrig.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using inputbartest::InputBarRig;
using kelm::ui::InputBar;
using kelm::ui::InputTile;

namespace {

// Counts the paint events of each watched tile and keeps the rectangle of the last one.
struct PaintCounter : QObject
{
    // A tile that was never painted has no entry here. value() then gives 0, and paints.size() is
    // the number of different tiles that were painted.
    QHash<QObject *, int> paints;
    // Tells a repaint of the whole tile from one that covers the picture area alone.
    QHash<QObject *, QRect> last;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            last[watched] = static_cast<QPaintEvent *>(event)->rect();
        }
        // Returning false lets the event go on to the tile, so watching it does not stop it from
        // painting.
        return false;
    }
};

// Carries the input's key under the bar's own type, as text without braces. The object has no
// parent, so the caller owns it; dragTo puts it in a unique_ptr.
QMimeData *tileMime(const QUuid &key)
{
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kelm::ui::kInputKeyMime), key.toString(QUuid::WithoutBraces).toLatin1());
    return mime;
}

// A drag of key that enters the container, moves to `at` and, when drop is set, is dropped there.
void dragTo(InputBar &bar, const QUuid &key, const QPoint &at, bool drop)
{
    // The events hold a plain pointer to the data, so it has to live until the last of them has
    // been sent.
    std::unique_ptr<QMimeData> mime(tileMime(key));
    // Enter comes first, as in a real drag. sendEvent delivers at once, so a test can read the
    // drop target as soon as this function returns.
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(bar.tileContainer(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(bar.tileContainer(), &move);
    // Without the drop no leave event is sent either: the drag stays over the tile, and its target
    // can be checked.
    if (drop) {
        QDropEvent dropped(QPointF(at), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(bar.tileContainer(), &dropped);
    }
}

} // namespace

class InputBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryFilterPacksTheMatchingTiles()
    {
        InputBarRig rig(10);
        for (int n : {3, 6, 9})
            rig.rig.input(n).category = 2;
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(1000, 400);
        rig.host.show(); // the viewport takes its size when shown
        bar.setCategoryFilter(2);
        QList<QPoint> shown;
        for (InputTile *tile : bar.tiles()) {
            // isVisibleTo asks whether the tile would show if its container did, so the answer
            // reflects the filter and not the state of the window.
            if (tile->isVisibleTo(bar.tileContainer()))
                shown << tile->pos();
        }
        // Each tile is 230 wide with a gap of 4, starting at 2, so the matching tiles stand at x =
        // 2, 236 and 470 with no holes for the hidden ones.
        QCOMPARE(shown, (QList<QPoint>{{2, 2}, {2 + 230 + 4, 2}, {2 + 2 * 234, 2}}));
        // One row needs 2 + 158 + 5 = 165. The container is never lower than the viewport, so the
        // empty area below the tiles belongs to it and takes drops too.
        QCOMPARE(bar.tileContainer()->height(), qMax(bar.viewport()->height(), 2 + 158 + 5));
    }

    void searchAndFilterMustBothHold_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("category");
        QTest::addColumn<QList<int>>("shown");
        // Category 0 means no filter. "cam" finds "Main CAMERA" and "Side cam"; in the next row
        // category 4 leaves input 3, the one input that has it.
        QTest::addRow("search ignores case") << "cam" << 0 << QList<int>{2, 3};
        QTest::addRow("search and category") << "cam" << 4 << QList<int>{3};
        QTest::addRow("nothing matches") << "zzz" << 0 << QList<int>{};
    }
    void searchAndFilterMustBothHold()
    {
        QFETCH(QString, search);
        QFETCH(int, category);
        QFETCH(QList<int>, shown);
        InputBarRig rig(3);
        // Titles and category are set before the bar is built, so no change signal is needed for
        // it to see them.
        rig.rig.input(2).title = QStringLiteral("Main CAMERA");
        rig.rig.input(3).title = QStringLiteral("Side cam");
        rig.rig.input(3).category = 4;
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(800, 300);
        rig.host.show();
        bar.setSearchText(search);
        bar.setCategoryFilter(category);
        QList<int> visible;
        for (int n = 1; n <= 3; ++n) {
            // Input n has the tile at n - 1: hidden tiles stay in tiles() and keep their place.
            if (bar.tiles().at(n - 1)->isVisibleTo(bar.tileContainer()))
                visible << n;
        }
        QCOMPARE(visible, shown);
        if (shown.isEmpty())
            QCOMPARE(bar.tileContainer()->height(), bar.viewport()->height());
    }

    void tilesWrapIntoRows()
    {
        InputBarRig rig(5);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        // The width is 2 + 702 + 20 = 724. Three tiles end within 704 and a fourth would need 938,
        // so it moves to the second row at y = 165.
        bar.resize(2 + 3 * 234 + 20, 600); // three tiles fit in a row
        rig.host.show();
        QCOMPARE(bar.tiles().at(2)->pos(), QPoint(2 + 2 * 234, 2));
        QCOMPARE(bar.tiles().at(3)->pos(), QPoint(2, 2 + 163));
    }

    void rebuildKeepsTheTilesOfRemainingInputs()
    {
        InputBarRig rig(3);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        const QList<InputTile *> before = bar.tiles();
        // QPointer becomes null when the tile is deleted, which lets the test tell a hidden tile
        // from one that is gone.
        QPointer<InputTile> removed = before.at(1);
        rig.engine().mutableState().inputs.removeAt(1);
        rig.rig.addInput(QStringLiteral("New"));
        // One notice for both changes: inputs 1, 2, 3 have become 1, 3, New. The pointers compared
        // below show that tiles go with their inputs and not with their positions.
        rig.engine().markInputsChanged();
        QCOMPARE(bar.tiles().size(), 3);
        QCOMPARE(bar.tiles().at(0), before.at(0));
        QCOMPARE(bar.tiles().at(1), before.at(2));
        QVERIFY(!before.contains(bar.tiles().at(2)));
        QVERIFY(removed && removed->isHidden()); // deleted later: its own click may have caused this
        // deleteLater waits for the event loop, which does not run here, so the pending deletions
        // are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
    }

    void droppingATileOnAnotherMovesItsInput()
    {
        InputBarRig rig(5);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(1200, 600);
        const QUuid fifth = rig.rig.key(5);
        // Written before the drag, while the input being moved is still number 5.
        const QString expected = rig.call(QStringLiteral("MoveInput"), 5, QStringLiteral("2"));
        const QPoint onSecond = bar.tiles().at(1)->geometry().center();
        // Hovering marks the target and sends nothing; that is why a single call is expected after
        // the drop below.
        dragTo(bar, fifth, onSecond, false);
        QCOMPARE(bar.dropTarget(), bar.tiles().at(1));
        QVERIFY(bar.tiles().at(1)->isDropTarget());
        dragTo(bar, fifth, onSecond, true);
        QCOMPARE(rig.calls, QStringList{expected});
        QCOMPARE(rig.engine().inputNumber(fifth), 2);
        // The mark must go with the drop, or the tile would stay highlighted after the drag is
        // over.
        QVERIFY(!bar.dropTarget());
    }

    void dropsWithoutATargetSendNothing_data()
    {
        QTest::addColumn<int>("onTile"); // 0: the empty area
        // The dragged input is the third, so tile 3 is its own tile.
        QTest::addRow("on itself") << 3;
        QTest::addRow("on the empty area") << 0;
    }
    void dropsWithoutATargetSendNothing()
    {
        QFETCH(int, onTile);
        InputBarRig rig(3);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(1200, 600);
        // Three tiles in one row end before x = 704 and y = 165, so (1100, 500) lies clear of
        // them.
        const QPoint at = onTile ? bar.tiles().at(onTile - 1)->geometry().center() : QPoint(1100, 500);
        dragTo(bar, rig.rig.key(3), at, true);
        QVERIFY(rig.calls.isEmpty());
    }

    void removingTheDropTargetClearsIt()
    {
        InputBarRig rig(3);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(1200, 600);
        // Leaves the drag hovering over the first tile, the one whose input is removed next.
        dragTo(bar, rig.rig.key(3), bar.tiles().at(0)->geometry().center(), false);
        QVERIFY(bar.dropTarget());
        rig.engine().mutableState().inputs.removeFirst();
        rig.engine().markInputsChanged();
        // Checked before the deferred deletion runs: the target is forgotten at once and never
        // points to a tile about to be deleted.
        QVERIFY(!bar.dropTarget());
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(bar.tileContainer(), &leave); // must not touch the deleted tile
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tileSizesFromTheSetting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addRow("preset") << "320x240" << 320;
        // The text must match a preset exactly; anything else, even a capital X, falls back to a
        // width of 208.
        QTest::addRow("capital X") << "320X240" << 208;
        QTest::addRow("not offered") << "300x200" << 208;
    }
    void tileSizesFromTheSetting()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(kelm::ui::tileWidthFromSize(text), width);
    }

    void tileWidthSetsTheScrollStep()
    {
        InputBarRig rig(2);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        // The width given is not the tile's outer width: 288 makes a tile of 315 by 203. The
        // scroll step is set by the same call.
        bar.setTileWidth(288);
        QCOMPARE(bar.verticalScrollBar()->singleStep(), 50);
        QCOMPARE(bar.tiles().first()->size(), QSize(315, 203));
    }

    void stateChangesRepaintOnlyTilesThatLookDifferent()
    {
        InputBarRig rig(4);
        InputBar bar(rig.engine(), nullptr, nullptr, &rig.host);
        bar.resize(1100, 400);
        rig.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.host));
        PaintCounter counter;
        // Watched from here on, after the window is exposed, so that the paints of the first show
        // are less likely to be counted.
        for (InputTile *tile : bar.tiles())
            tile->installEventFilter(&counter);
        rig.engine().markChanged(true); // nothing a tile shows changed
        // Gives an unwanted repaint time to arrive; without the wait the check would pass simply
        // because no paint event had been delivered yet.
        QTest::qWait(50);
        QVERIFY(counter.paints.isEmpty());
        // Becoming the preview changes how tile 3 looks, so that tile is repainted in full and the
        // other three are left alone.
        rig.engine().mutableState().preview = rig.rig.key(3);
        rig.engine().markChanged(true);
        QTRY_COMPARE(counter.paints.value(bar.tiles().at(2)), 1);
        QCOMPARE(counter.last.value(bar.tiles().at(2)), bar.tiles().at(2)->rect());
        QCOMPARE(counter.paints.size(), 1);
        rig.host.hide();
    }

    void onlyTheChangedPictureIsRepainted()
    {
        InputBarRig rig(0);
        // Starts from an empty rig because these inputs have to be of the Capture kind, with
        // pictures supplied from outside.
        for (int n = 1; n <= 3; ++n)
            rig.rig.addInput(QStringLiteral("Camera %1").arg(n), kelm::InputKind::Capture);
        const QSize output(320, 180);
        // The bar uses the cache and the render engine through pointers, so both are declared
        // before it and destroyed after it.
        kelm::MediaCache cache(rig.engine(), output);
        cache.syncInputs();
        kelm::CpuCompositor compositor(&cache, output);
        kelm::RenderEngine render(rig.engine(), cache, &compositor, 60);
        InputBar bar(rig.engine(), &cache, &render, &rig.host);
        bar.resize(1000, 400);
        rig.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.host));
        // Lets the paints caused by showing the window finish before counting starts.
        QTest::qWait(150);
        PaintCounter counter;
        for (InputTile *tile : bar.tiles())
            tile->installEventFilter(&counter);

        QImage red(output, QImage::Format_RGB32);
        red.fill(Qt::red);
        cache.setImage(rig.rig.key(2), red);
        // The new picture is put in place first and the frames are announced after it, so the bar
        // finds it changed at the first of the four signals.
        cache.update();
        for (int frame = 0; frame < 4; ++frame)
            Q_EMIT render.framesReady(); // one picture change, several frames: one repaint
        QTRY_COMPARE(counter.paints.value(bar.tiles().at(1)), 1);
        // A second wait, since the check above stops at the first repaint and would miss one that
        // comes later.
        QTest::qWait(150);
        QCOMPARE(counter.paints.value(bar.tiles().at(1)), 1);
        // Only the picture area is repainted; the rest of the tile has not changed.
        QCOMPARE(counter.last.value(bar.tiles().at(1)), bar.tiles().at(1)->pictureRect());
        QCOMPARE(counter.paints.value(bar.tiles().at(0)), 0);
        QCOMPARE(counter.paints.value(bar.tiles().at(2)), 0);
        // grab() paints the tile once more, so it comes after the paint counts have been checked.
        QCOMPARE(bar.tiles().at(1)->grab().toImage().pixelColor(bar.tiles().at(1)->pictureRect().center()),
                 QColor(Qt::red));
        rig.host.hide();
    }
};

VASK_TEST_CLASS(InputBarTest)
#include "tst_inputbar.moc"
