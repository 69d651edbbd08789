// Input tiles: sizes and button places, tally colours, what clicks on each area send, tool
// tips, and what the tile draws.
#include "common/testmain.h"
#include "inputbarrig.h"
#include "render/mediacache.h"
#include "ui/inputbar/categories.h"
#include "ui/inputbar/inputtile.h"
#include "ui/operatorlock.h"
#include "ui/theme/theme.h"

#include <QMimeData>
#include <QTest>

using inputbartest::InputBarRig;
using kelm::ui::InputTile;
using kelm::ui::TileArea;

// Each test builds a rig with its own engine, sets the input's record or the tally state, and then
// makes a tile for one input. Clicks are aimed at the rectangles the tile itself reports through
// areaRect, so the tests follow the layout instead of repeating it. What a click did is read from
// the rig's list of engine calls or from the engine state. Tally, type and category are set before
// the tile is made; a later change of the collapsed flag is followed by refreshCollapsed.
class InputTileTest : public QObject
{
    Q_OBJECT

private:
    // The default of 208 is the least picture width a tile takes; the side column comes on top of
    // it. Without a cache the tile has no thumbnail source, which is enough for every test but the
    // painting one.
    static InputTile *makeTile(InputBarRig &rig, int n, int width = 208, kelm::MediaCache *cache = nullptr)
    {
        auto *tile = new InputTile(rig.engine(), cache, nullptr, rig.rig.key(n), &rig.host, width);
        tile->show();
        return tile;
    }

private Q_SLOTS:
    // The request is the picture width, held between 208 and 400. The tile is that plus the side
    // column, and its height is a 16:9 picture plus 41 for the button strip: 288 gives 288 + 27 =
    // 315 wide and 162 + 41 = 203 high.
    void sizesFollowTheWidth_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("size");
        // 100 is raised to 208: 208 + 22 = 230 wide, 117 + 41 = 158 high.
        QTest::addRow("below the least") << 100 << 22 << QSize(230, 158);
        QTest::addRow("above the most") << 500 << 34 << QSize(434, 266);
        QTest::addRow("288") << 288 << 27 << QSize(315, 203);
        QTest::addRow("320") << 320 << 29 << QSize(349, 221);
    }
    void sizesFollowTheWidth()
    {
        QFETCH(int, request);
        QFETCH(int, side);
        QFETCH(QSize, size);
        InputBarRig rig;
        InputTile *tile = makeTile(rig, 1, request);
        QCOMPARE(tile->sideWidth(), side);
        QCOMPARE(tile->size(), size);
        // heightFor expects the picture width after limiting, not the requested width or the full
        // tile width.
        QCOMPARE(InputTile::heightFor(tile->pictureWidth()), size.height());
    }

    // Only widths scale: the strip stays 41 high at every tile size, with its first button row 1
    // below the picture and its second 21 below.
    void stripButtonsScaleWithTheTile()
    {
        InputBarRig rig;
        // At 400 the side column is 34 wide and the picture 225 high, so the strip's origin is
        // (34, 225).
        InputTile *tile = makeTile(rig, 1, 400);
        // Go spans grid 92..125 of 208: lround(92 x 400 / 208) = 177 to 240.
        QCOMPARE(tile->areaRect(TileArea::Go), QRect(34 + 177, 225 + 1, 63, 19));
        QCOMPARE(tile->areaRect(TileArea::Overlay, 5).topLeft(), QPoint(34, 225 + 21));
        // Close sits at the foot of the side column, not in the strip: its 20 rows end at the
        // tile's height of 266.
        QCOMPARE(tile->areaRect(TileArea::Close), QRect(0, 266 - 20, 34, 20));
    }

    void collapsedTileIsANarrowColumn()
    {
        InputBarRig rig;
        rig.rig.input(1).collapsed = true;
        InputTile *tile = makeTile(rig, 1);
        QCOMPARE(tile->size(), QSize(26, 158));
        // Near the foot, where an open tile has its close button, the collapsed column still
        // counts as picture, so a click there runs the click action.
        QCOMPARE(tile->hitTest(QPoint(13, 150)).area, TileArea::Picture);
        QVERIFY(tile->areaRect(TileArea::Go).isEmpty());
        rig.rig.input(1).collapsed = false;
        // Writing the flag into the record does not reshape the tile by itself; this call makes it
        // read the flag again and return to 208 + 22 = 230.
        tile->refreshCollapsed();
        QCOMPARE(tile->width(), 230);
    }

    // The background goes to the tally first, then to the category, then to the neutral header
    // colour. The mark shows the category only when the program tally has taken the background; an
    // invalid QColor stands for no mark.
    void tallyColours_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("category");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("mark");
        QTest::addRow("program with a category") << true << false << 3 << kelm::ui::programColour()
                                                 << kelm::ui::categoryColour(3);
        QTest::addRow("preview") << false << true << 0 << kelm::ui::previewColour() << QColor();
        QTest::addRow("category only") << false << false << 4 << kelm::ui::categoryColour(4) << QColor();
        QTest::addRow("neither") << false << false << 0
                                 << kelm::ui::themeColours()[kelm::ui::theme::NeutralTileHeader] << QColor();
    }
    void tallyColours()
    {
        QFETCH(bool, program);
        QFETCH(bool, preview);
        QFETCH(int, category);
        QFETCH(QColor, background);
        QFETCH(QColor, mark);
        InputBarRig rig;
        rig.rig.input(1).category = category;
        // Output and preview hold the input's key, not its number.
        if (program)
            rig.engine().mutableState().output = rig.rig.key(1);
        if (preview)
            rig.engine().mutableState().preview = rig.rig.key(1);
        InputTile *tile = makeTile(rig, 1);
        const InputTile::Colours colours = tile->tileColours();
        QCOMPARE(colours.background, background);
        QCOMPARE(colours.mark, mark);
        // What is painted is what the record says: the side column's fill.
        QCOMPARE(tile->grab().toImage().pixelColor(2, 60), background);
    }

    void thumbnailAndLitOverlayButtonArePainted()
    {
        InputBarRig rig;
        kelm::MediaCache cache(rig.engine(), QSize(64, 36));
        QImage red(64, 36, QImage::Format_RGB32);
        red.fill(Qt::red);
        cache.setImage(rig.rig.key(1), red);
        // The image set above is taken in by this update, before the tile is painted from the
        // cache.
        cache.update();
        rig.engine().mutableState().preview = rig.rig.key(1);
        // Channels are indexed from 0, so overlays[1] belongs to overlay button 2.
        kelm::OverlayChannel &channel = rig.engine().mutableState().overlays[1];
        channel.input = rig.rig.key(1);
        channel.state = 1; // on the program
        InputTile *tile = makeTile(rig, 1, 208, &cache);
        const QImage picture = tile->grab().toImage();
        QCOMPARE(picture.pixelColor(tile->pictureRect().center()), QColor(Qt::red));
        // Preview tile, but overlay button 2 shows the program colour of its channel.
        QCOMPARE(picture.pixelColor(tile->areaRect(TileArea::Overlay, 2).topLeft() + QPoint(1, 1)),
                 kelm::ui::programColour());
        // Button 1 is the counterpart: its channel does not hold this input, so it keeps the plain
        // chip colour although the tile is in preview.
        QCOMPARE(picture.pixelColor(tile->areaRect(TileArea::Overlay, 1).topLeft() + QPoint(1, 1)),
                 kelm::ui::themeColours()[kelm::ui::theme::ChipBackground]);
    }

    // The number tells apart areas that occur several times, such as the overlay buttons; it is 0
    // for the others. The mouse button travels as an int and is cast back before the click.
    void clicksSendTheirFunctions_data()
    {
        QTest::addColumn<TileArea>("area");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addRow("picture") << TileArea::Picture << 0 << int(Qt::LeftButton) << "PreviewInput" << "";
        QTest::addRow("overlay 3") << TileArea::Overlay << 3 << int(Qt::LeftButton) << "OverlayInput3" << "";
        QTest::addRow("overlay 3 right") << TileArea::Overlay << 3 << int(Qt::RightButton) << "PreviewOverlayInput3" << "";
        QTest::addRow("cut") << TileArea::Cut << 0 << int(Qt::LeftButton) << "Cut" << "";
        QTest::addRow("go") << TileArea::Go << 0 << int(Qt::LeftButton) << "QuickPlay" << "";
        QTest::addRow("preview window") << TileArea::PreviewWindow << 0 << int(Qt::LeftButton) << "InputPreviewShowHide" << "";
        QTest::addRow("close") << TileArea::Close << 0 << int(Qt::LeftButton) << "RemoveInput" << "";
        // The right button on Close folds the tile instead of removing the input.
        QTest::addRow("close right") << TileArea::Close << 0 << int(Qt::RightButton) << "SetInputCollapsed" << "True";
    }
    void clicksSendTheirFunctions()
    {
        QFETCH(TileArea, area);
        QFETCH(int, number);
        QFETCH(int, button);
        QFETCH(QString, function);
        QFETCH(QString, value);
        InputBarRig rig;
        InputTile *tile = makeTile(rig, 2);
        const QString expected = rig.call(function, 2, value); // before RemoveInput renumbers
        QTest::mouseClick(tile, Qt::MouseButton(button), {}, tile->areaRect(area, number).center());
        // The whole list is compared, so a click that sends a second call fails as well.
        QCOMPARE(rig.calls, QStringList{expected});
    }

    // An input's own click action replaces the PreviewInput that a picture click sends otherwise.
    void clickActionOfTheInputRuns()
    {
        InputBarRig rig;
        rig.rig.input(1).clickAction = QStringLiteral("Overlay2");
        InputTile *tile = makeTile(rig, 1);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->pictureRect().center());
        QCOMPARE(rig.calls, QStringList{rig.call(QStringLiteral("OverlayInput2"), 1)});
        QCOMPARE(rig.engine().state().overlays[1].input, rig.rig.key(1));
    }

    void rightClicksCollapseAndExpand()
    {
        InputBarRig rig;
        InputTile *tile = makeTile(rig, 1);
        QTest::mouseClick(tile, Qt::RightButton, {}, QPoint(5, 40)); // the number column
        QVERIFY(rig.rig.input(1).collapsed);
        // The click changed only the engine's record. The tile must take its 26 wide shape before
        // the next clicks, which are aimed at the middle of that column.
        tile->refreshCollapsed();
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(13, 60)); // still the click action
        QTest::mouseClick(tile, Qt::RightButton, {}, QPoint(13, 60));
        QVERIFY(!rig.rig.input(1).collapsed);
        // Call 0 is the collapse, call 1 the left click on the collapsed tile, and the expansion
        // follows. value() returns an empty string if the list is too short, so the comparison
        // fails instead of asserting.
        QCOMPARE(rig.calls.value(1), rig.call(QStringLiteral("PreviewInput"), 1));
    }

    void lockedTileCannotBeClosed()
    {
        InputBarRig rig;
        InputTile *tile = makeTile(rig, 1);
        kelm::ui::operatorLocked = true;
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->closeRect().center());
        // The lock is global, so it is released before the checks: a failing check leaves the
        // function at once and would keep later tests locked.
        kelm::ui::operatorLocked = false;
        QVERIFY(rig.calls.isEmpty());
        QCOMPARE(rig.engine().state().inputs.size(), 3);
    }

    void basicModeDropsTheAdvancedButtons()
    {
        InputBarRig rig;
        rig.rig.input(1).type = kelm::InputKind::Video;
        InputTile *tile = makeTile(rig, 1);
        // Proves that this input has a loop button at all; without it, None after the switch to
        // basic mode would say nothing.
        QCOMPARE(tile->hitTest(tile->areaRect(TileArea::Loop).center()).area, TileArea::Loop);
        tile->setBasicMode(true);
        // A dropped button must be gone for both clicks and tool tips, or the operator would read
        // about a button that does not respond.
        for (TileArea area : {TileArea::Loop, TileArea::Play, TileArea::Audio, TileArea::Settings}) {
            QCOMPARE(tile->hitTest(tile->areaRect(area).center()).area, TileArea::None);
            QVERIFY(tile->toolTipAt(tile->areaRect(area).center()).isEmpty());
        }
        QCOMPARE(tile->hitTest(tile->areaRect(TileArea::Overlay, 5).center()).area, TileArea::None);
        QCOMPARE(tile->hitTest(tile->areaRect(TileArea::Go).center()).area, TileArea::Go);
        // A click on a dropped overlay button must not fall through to the picture's action
        // either.
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->areaRect(TileArea::Overlay, 6).center());
        QVERIFY(rig.calls.isEmpty());
    }

    void soundOnlyInputsShowBusButtons()
    {
        InputBarRig rig;
        kelm::InputItem &input = rig.rig.input(1);
        // Both the type and the audio flag are set before the tile is made, since the bus buttons
        // are meant for inputs with sound and no picture.
        input.type = kelm::InputKind::Audio;
        input.hasAudio = true;
        InputTile *tile = makeTile(rig, 1);
        // Bus buttons count from 1 with the master first, so 1 sends "M" and bus C is number 4.
        const QPoint master = tile->areaRect(TileArea::Bus, 1).center();
        QCOMPARE(tile->hitTest(master).area, TileArea::Bus);
        QTest::mouseClick(tile, Qt::LeftButton, {}, master);
        QCOMPARE(rig.calls, QStringList{rig.call(QStringLiteral("AudioBus"), 1, QStringLiteral("M"))});
        // Bus C has no device in these settings: the click explains instead of sending.
        const QPoint busC = tile->areaRect(TileArea::Bus, 4).center();
        QTest::mouseClick(tile, Qt::LeftButton, {}, busC);
        // Still the one call from the master button.
        QCOMPARE(rig.calls.size(), 1);
        QCOMPARE(tile->toolTipAt(busC), QStringLiteral("버스 C: 쓰지 않는 버스 (설정 > 오디오 출력에서 켜면 보낼 수 있음)"));
    }

    // Category names are taken from Categories, not written out here, so the test holds whatever
    // category 1 is called.
    void pictureToolTipTellsStateAndCategory()
    {
        InputBarRig rig;
        rig.rig.input(2).category = 1;
        rig.engine().mutableState().output = rig.rig.key(2);
        InputTile *tile = makeTile(rig, 2);
        QCOMPARE(tile->toolTipAt(tile->pictureRect().center()),
                 QStringLiteral("2 Input 2\nPGM: 송출 중 · 카테고리: %1\n"
                                "클릭 = Preview, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기")
                     .arg(kelm::ui::Categories::name(1)));
        QCOMPARE(tile->toolTipAt(tile->areaRect(TileArea::Settings).center()),
                 QStringLiteral("입력 설정 (카테고리: %1)").arg(kelm::ui::Categories::name(1)));
    }

    // The tile does not open the settings itself but emits a signal with its input's key; asked
    // stays null if that never happens.
    void doubleClickAsksForSettings()
    {
        InputBarRig rig;
        InputTile *tile = makeTile(rig, 1);
        QUuid asked;
        connect(tile, &InputTile::settingsRequested, tile, [&asked](const QUuid &key) { asked = key; });
        QTest::mouseDClick(tile, Qt::LeftButton, {}, tile->pictureRect().center());
        QCOMPARE(asked, rig.rig.key(1));
    }

    void dragShowsASmallPicture()
    {
        InputBarRig rig;
        InputTile *wide = makeTile(rig, 1, 400);
        // The 434 wide tile is scaled down to 160 for dragging. A collapsed tile is already
        // narrower and keeps its 26 x 158, so it is not blown up.
        QCOMPARE(wide->dragPixmap().width(), 160);
        rig.rig.input(2).collapsed = true;
        InputTile *collapsed = makeTile(rig, 2);
        QCOMPARE(collapsed->dragPixmap().size(), QSize(26, 158));
    }

    // The key travels as Latin-1 text without braces under the tile's own MIME type. The same key
    // as plain text gives a null key, so dragged text is never taken for a tile.
    void droppedKeyReadsOnlyTheTileFormat()
    {
        const QUuid key = QUuid::createUuid();
        QMimeData tile;
        tile.setData(QLatin1String(kelm::ui::kInputKeyMime), key.toString(QUuid::WithoutBraces).toLatin1());
        QCOMPARE(kelm::ui::droppedInputKey(&tile), key);
        QMimeData text;
        text.setText(key.toString());
        QVERIFY(kelm::ui::droppedInputKey(&text).isNull());
    }
};

VASK_TEST_CLASS(InputTileTest)
#include "tst_inputtile.moc"
