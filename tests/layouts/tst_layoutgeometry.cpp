// The pure parts of the layouts: preset geometry, box framing and placement, slot motions and
// interpolation, box pairing and class lists, and the stored JSON form with its refusals.
#include "common/testmain.h"

#include "layouts/applylayout.h"
#include "layouts/boxframing.h"
#include "layouts/layoutmotion.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutsources.h"
#include "news/layoutjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kelm;
using namespace kelm::news;

namespace {

// The tolerance is absolute and applies to each of the four numbers. The default suits rects
// computed directly; a rect that has passed through zoom and pan needs a looser one, such as the
// 1e-3 used for the cover test. A NaN compares false and so counts as different.
bool sameRect(const QRectF &a, const QRectF &b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance
           && std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

QString rectText(const QRectF &r) { return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

// The slots share no members, so each builds its own layouts and can run alone. Qt Test pairs a
// slot with the one of the same name plus _data and runs it once per row; renaming one of a pair
// breaks that link.
class LayoutGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presetGeometry_data()
    {
        // Column names and types must match the QFETCH calls in presetGeometry(), and each row
        // must stream its values in this column order.
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<QRectF>>("rects");
        // The boxes stand 64 apart (576 to 640) although the gap passed is 8, so pm30 does not use
        // the layout gap here. The right box is 16:9: 1184 * 9 / 16 = 666.
        QTest::addRow("pm30 bleed") << "pm30" << 0 << 8 << 0
                                    << QList<QRectF>{QRectF(0, 0, 576, 1080), QRectF(640, 173, 1184, 666)};
        // The capitals and the trailing space are deliberate: the preset name must be found
        // regardless of case and surrounding blanks.
        QTest::addRow("pm30 card") << "PM30 " << 1 << 8 << 0
                                   << QList<QRectF>{QRectF(96, 128, 480, 756), QRectF(640, 173, 1184, 666)};
        // The gap passed is 8 but the boxes stand 2 apart, from 574 to 576. Both end at 116 + 712
        // = 828, the same bottom edge that profile 1 gives in the g22 row.
        QTest::addRow("pm30 margins") << "pm30" << 2 << 8 << 0
                                      << QList<QRectF>{QRectF(0, 116, 574, 712), QRectF(576, 116, 1344, 712)};
        // Two gaps of 4 leave 1912, or 637.33 a tile. Rounding the edges instead of the widths
        // puts the middle tile at 641 to 1279, so it is 638 wide while the gaps stay exactly 4 and
        // the last tile ends at 1920.
        QTest::addRow("t111 gap 4: the middle tile is a pixel wider")
            << "t111" << 0 << 4 << 0
            << QList<QRectF>{QRectF(0, 0, 637, 1080), QRectF(641, 0, 638, 1080), QRectF(1283, 0, 637, 1080)};
        QTest::addRow("t11 gap 16") << "t11" << 0 << 16 << 0
                                    << QList<QRectF>{QRectF(0, 0, 952, 1080), QRectF(968, 0, 952, 1080)};
        // Profile 0 gives a bottom edge of 116 + 788 = 904 here, against 828 for pm30, so the
        // automatic choice depends on the preset. The widths come from a gap of 2: (1920 - 2) / 2
        // = 959.
        QTest::addRow("t11 margins auto is tall") << "t11" << 2 << 8 << 0
                                                  << QList<QRectF>{QRectF(0, 116, 959, 788), QRectF(961, 116, 959, 788)};
        // With a gap of 4 in both directions, the widths are (1920 - 4) / 2 = 958 and the heights
        // (712 - 4) / 2 = 354, which starts the lower row at 116 + 354 + 4 = 474.
        QTest::addRow("g22 margins standard, gap 4 whatever the layout gap")
            << "g22" << 2 << 16 << 1
            << QList<QRectF>{QRectF(0, 116, 958, 354), QRectF(962, 116, 958, 354), QRectF(0, 474, 958, 354),
                             QRectF(962, 474, 958, 354)};
        // The two right boxes share the height of the left one less a gap of 4: (788 - 4) / 2 =
        // 392, so the lower one starts at 116 + 392 + 4 = 512.
        QTest::addRow("remote12 margins tall")
            << "remote12" << 2 << 8 << 2
            << QList<QRectF>{QRectF(0, 116, 768, 788), QRectF(772, 116, 1148, 392), QRectF(772, 512, 1148, 392)};
        // Style 2 has no effect on this preset: the box keeps the full frame.
        QTest::addRow("single refuses margins") << "single" << 2 << 8 << 0 << QList<QRectF>{QRectF(0, 0, 1920, 1080)};
        // An unknown name yields an empty list here, whereas layoutForPreset() falls back to pm30.
        QTest::addRow("unknown") << "nine" << 0 << 8 << 0 << QList<QRectF>{};
    }
    void presetGeometry()
    {
        QFETCH(QString, preset);
        QFETCH(int, style);
        QFETCH(int, gap);
        QFETCH(int, profile);
        QFETCH(QList<QRectF>, rects);
        // The namespace is required: inside this class the plain name finds the test slot, which
        // hides the free function.
        const QList<QRectF> got = news::presetGeometry(preset, style, gap, profile);
        // A failed QCOMPARE returns from the slot, so the loop below never indexes past the
        // shorter list.
        QCOMPARE(got.size(), rects.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(sameRect(got.at(i), rects.at(i)), qPrintable(rectText(got.at(i))));
    }

    void presetBoxesCarryRoleDefaults()
    {
        const QList<LayoutBox> pip = presetBoxes(QStringLiteral("pip"), 0, 8, 0);
        QCOMPARE(pip.size(), 2);
        QCOMPARE(pip.at(1).role, 2);
        QVERIFY(pip.at(1).border && pip.at(1).nameTag);
        const QList<LayoutBox> pm30 = presetBoxes(QStringLiteral("pm30"), 0, 8, 0);
        QCOMPARE(pm30.at(1).focus, 1);
        QVERIFY(!pm30.at(1).nameTag);
        const Layout fallback = layoutForPreset(QStringLiteral("nothing"));
        QCOMPARE(fallback.preset, QStringLiteral("pm30"));
        QCOMPARE(fallback.backgroundType, 1);
        QCOMPARE(fallback.boxes.size(), 2);
        QCOMPARE(layoutInputTitle(QStringLiteral("t11")), QStringLiteral("화면 구성 (1:1)"));
    }

    // Restyling follows the preset's background only while the operator has not chosen one.
    void restyleKeepsAChosenBackground()
    {
        Layout layout = layoutForPreset(QStringLiteral("pm30"));
        // The layout still has type 1, the default of pm30, so it counts as not chosen and moves
        // to type 4, the default of t11.
        QCOMPARE(restyled(layout, QStringLiteral("t11"), 0, 8).backgroundType, 4);
        // Type 2 differs from the default of pm30, which is what marks it as the operator's
        // choice.
        layout.backgroundType = 2;
        layout.boxes[0].focus = 2;
        const Layout blur = restyled(layout, QStringLiteral("t11"), 0, 4);
        QCOMPARE(blur.backgroundType, 2);
        // Unlike the background, a box's own focus is not carried over; it returns to the default
        // of the new preset.
        QCOMPARE(blur.boxes.at(0).focus, 0);
        QCOMPARE(blur.gap, 4);
    }

    void framingAnchors()
    {
        // Left person of a bleed two-up: eye line 403, 6 % of its width of look room to the right.
        const FramingGuide left = nameTagGeometry(0, QRectF(0, 0, 960, 1080), 0, 0, 2);
        QCOMPARE(left.eyeLine, 403.0);
        QCOMPARE(left.headSize, 229.2);
        QCOMPARE(left.lookSide, 1);
        // 0.06 * 960 = 57.6. The box centre, x = 480, lies left of the canvas centre at 960, so
        // the room opens to the right.
        QCOMPARE(left.lookRoom, 57.6);
        QVERIFY(!left.compact);
        const FramingGuide centred = nameTagGeometry(0, QRectF(480, 0, 960, 1080), 0, 0, 2);
        // This box spans 480 to 1440 and is centred on 960, so it has no side to look towards.
        // QCOMPARE on doubles is relative, which makes a comparison with 0.0 practically exact.
        QCOMPARE(centred.lookRoom, 0.0);
        const FramingGuide card = nameTagGeometry(0, QRectF(96, 128, 860, 756), 1, 1, 2);
        QVERIFY(card.compact);
        // The eye line is measured from the top of the box, not of the canvas: 128 + 287.28 =
        // 415.28.
        QCOMPARE(card.eyeLine, 128 + 0.38 * 756);
        QCOMPARE(card.lookRoom, 0.0);
        QVERIFY(!nameTagGeometry(1, QRectF(0, 0, 960, 1080), 0, 0, 2).isPerson);
    }

    void coverPlacesTheFaceOnTheTarget()
    {
        LayoutBox box;
        const QRectF rect(0, 0, 960, 1080);
        const InputPosition p = boxPicturePosition(rect, 0, effectiveFocus(box), QPointF(480 - 57.6, 403));
        // Covering the half-width box takes the full height: zoom 1, cropped to the box.
        QCOMPARE(p.zoomX, 1.0);
        QVERIFY(p.crop);
        // However far the picture is panned towards the target, its visible part must still fill
        // the box exactly.
        QVERIFY2(sameRect(positionPixelBox(p), rect, 1e-3), qPrintable(rectText(positionPixelBox(p))));
        const InputPosition contain = boxPicturePosition(QRectF(640, 173, 1184, 666), 1, QPointF(0.5, 0.5), {});
        QVERIFY(!contain.crop);
        // Zoom is relative to the full canvas, so fitting 666 of 1080 lines gives about 0.617. The
        // width agrees, 1184 / 1920, so the whole picture fits without a crop.
        QVERIFY(std::abs(contain.zoomX - 666.0 / 1080) < 1e-9);
        // An empty box has no size to scale to, and the result must be the default position.
        QCOMPARE(boxPicturePosition(QRectF(10, 10, 0, 0), 0, QPointF(0.5, 0.5), {}), defaultLayerPosition());
    }

    void edgeSlide()
    {
        // The offset takes the shortest way off the canvas. Leaving to the left needs 500, the top
        // 700, the bottom 780 and the right 1820.
        QCOMPARE(edgeSlideOffset(QRectF(100, 300, 400, 400)), QPointF(-500, 0));
        // Top and bottom tie at 1080 for a full frame, and the top wins.
        QCOMPARE(edgeSlideOffset(QRectF(0, 0, 1920, 1080)), QPointF(0, -1080));
    }

    void transitionTimes()
    {
        LayerTransition cut;
        cut.startMs = 1000;
        cut.delayMs = 200;
        // With its duration left at the default, the transition jumps from 0 to 1 at start plus
        // delay, 1000 + 200 = 1200, with no value in between.
        QCOMPARE(cut.progress(1199), 0.0);
        QCOMPARE(cut.progress(1200), 1.0);
        QVERIFY(!cut.isFinished(1199) && cut.isFinished(1200));
        LayerTransition grow;
        grow.startMs = 0;
        grow.durationMs = 600;
        grow.delayMs = 160;
        // The delay comes off before the division: (460 - 160) / 600 = 0.5. Times before the delay
        // has passed are held at 0.
        QCOMPARE(grow.progress(460), 0.5);
        QCOMPARE(grow.progress(100), 0.0);
        // Unless fromOpacity is lowered, the layer is fully opaque even while it waits, so a move
        // does not fade.
        QCOMPARE(grow.opacityAt(0), 1.0);
        grow.fromOpacity = 0.0;
        grow.motionKind = 2;
        QCOMPARE(grow.opacityAt(100), 0.0);
        QVERIFY(grow.opacityAt(460) > 0.5); // eased out: ahead of the clock
        QCOMPARE(grow.opacityAt(760), 1.0);
        QCOMPARE(motionEase(1, 0.5), 0.5);
        QVERIFY(motionEase(3, 0.5) < 0.5);
    }

    void interpolation()
    {
        InputPosition a = defaultLayerPosition();
        a.border = true;
        a.borderThickness = 8;
        a.sourceRotation = 90;
        InputPosition b = defaultLayerPosition();
        b.zoomX = 0.5;
        const InputPosition half = interpolatePosition(a, b, 0.5);
        QCOMPARE(half.zoomX, 0.75);
        // The default thickness is 0, so the halfway value is 4. The border flag cannot be blended
        // and stays on until the end, or the shrinking border would vanish early.
        QCOMPARE(half.borderThickness, 4.0);
        QVERIFY(half.border);
        QCOMPARE(half.sourceRotation, 0); // from b at one half
        QVERIFY(half.crop);
        QCOMPARE(interpolatePosition(a, b, 0.25).sourceRotation, 90);
        QVERIFY(!interpolatePosition(a, b, 1.0).border);
        // Both ends must be returned exactly, including fields that step instead of blending, such
        // as the rotation.
        QCOMPARE(interpolatePositionFocused(a, b, 0.0, QPointF(0.5, 0.5)), a);
        QCOMPARE(interpolatePositionFocused(a, b, 1.0, QPointF(0.5, 0.5)), b);
        QVERIFY(interpolatePositionFocused(a, b, 0.4, QPointF(0.5, 0.5)).crop);
        const InputPosition scaled = scaledAboutVisibleCentre(boxPicturePosition(QRectF(0, 0, 960, 540), 0,
                                                                                 QPointF(0.5, 0.5), QPointF(480, 270)),
                                                              1.0);
        // Pan counts in half canvases with y pointing up. The box centre (480, 270) is therefore
        // (480 - 960) / 960 = -0.5 and (540 - 270) / 540 = 0.5, and scaling by 1 must leave it
        // there.
        QVERIFY(std::abs(scaled.panX + 0.5) < 1e-9 && std::abs(scaled.panY - 0.5) < 1e-9);
    }

    void pairing()
    {
        const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
        const QList<PairKey> old{{a, {}}, {b, QStringLiteral("kim")}, {{}, {}}};
        // The result has one entry per new box, holding the index of the old box it continues.
        // Swapped inputs therefore give swapped indices.
        QCOMPARE(pairBoxes(old, {{b, {}}, {a, {}}}), (QList<int>{1, 0}));
        // The input is new, but the person matches old box 1. An empty box pairs with an empty
        // one.
        QCOMPARE(pairBoxes(old, {{QUuid::createUuid(), QStringLiteral("kim")}, {{}, {}}}), (QList<int>{1, 2}));
        // No input or person in common gives -1, a box with no predecessor.
        QCOMPARE(pairBoxes(old, {{QUuid::createUuid(), {}}}), QList<int>{-1});
    }

    void boxNumbersAndClassLists()
    {
        QCOMPARE(parseBoxNumber(QStringLiteral(" 3 "), 4), 3);
        QCOMPARE(parseBoxNumber(QStringLiteral("10"), 12), 10);
        // Numbers above 10 are refused even when the count given is 12, in line with the limit of
        // 10 boxes in the JSON reader. Numbers start at 1, which leaves 0 free to mean refused.
        QCOMPARE(parseBoxNumber(QStringLiteral("11"), 12), 0);
        QCOMPARE(parseBoxNumber(QStringLiteral("3"), 2), 0);
        QCOMPARE(parseBoxNumber(QStringLiteral("2.5"), 4), 0);
        Layout layout;
        for (int role : {0, 1, 0}) {
            LayoutBox box;
            box.role = role;
            layout.boxes.append(box);
        }
        const QUuid key = QUuid::createUuid();
        setBoxSource(layout, 2, key);
        // Sources are stored per role, not per box. Box index 2 is the second box of role 0, so it
        // takes entry 1, and entry 0 is filled with a null key to keep the positions right.
        QCOMPARE(layout.people, (QList<QUuid>{QUuid(), key}));
        QVERIFY(layout.material.isEmpty());
        QCOMPARE(boxSource(layout, 2), key);
        QCOMPARE(boxSource(layout, 1), QUuid());
        boxMaterialListRef(layout, 1).append(key);
        // Box index 1 is the first box of role 1, so its list is entry 0; asking for the reference
        // creates it.
        QCOMPARE(layout.materialLists, QList<QList<QUuid>>{{key}});
        QVERIFY(boxMaterialList(layout, 0).isEmpty());
    }

    void jsonRoundTrip()
    {
        Layout layout = layoutForPreset(QStringLiteral("remote12"));
        layout.style = 2;
        layout.marginsProfile = 2;
        layout.backgroundType = 3;
        layout.backgroundInput = QUuid::createUuid();
        layout.backgroundColour = QColor(1, 2, 3);
        layout.tagRule = 2;
        layout.tagSeconds = 5;
        layout.enter = 1;
        layout.duration = 900;
        layout.boxes[1].focus = 2;
        layout.boxes[1].focusPoint = QPointF(0.25, 0.75);
        layout.boxes[1].person = QStringLiteral("kim");
        layout.people = {QUuid(), QUuid::createUuid()};
        // The empty second list must survive as well, because a list's position ties it to its
        // box.
        layout.peopleLists = {{QUuid::createUuid()}, {}};
        layout.materialFade = 0;
        Layout read;
        QString error;
        QVERIFY2(readLayoutJson(layoutToJson(layout), read, &error), qPrintable(error));
        QCOMPARE(read, layout);
    }

    // Values from files and callers are checked, never clipped: a refusal leaves the record.
    void jsonRefusals_data()
    {
        QTest::addColumn<QString>("member");
        // This holds raw JSON text, so a row can supply a value of the wrong type as well as one
        // out of range.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("preset") << "preset" << "\"nine\"" << "Unknown layout preset: nine";
        QTest::addRow("gap") << "gap" << "5" << "Layout gap must be 0, 4, 8 or 16.";
        QTest::addRow("duration") << "duration" << "20000" << "duration must be 0-10000 ms.";
        QTest::addRow("no seconds") << "tagSeconds" << "0" << "tagSeconds must be 1-3600.";
        QTest::addRow("tag rule") << "tagRule" << "\"often\"" << "tagRule must be auto, always or timed.";
        QTest::addRow("framing") << "framing" << "\"XL\"" << "Framing must be MCU, MS or CU.";
        // Each number is within the canvas, but the right edge is not: 1000 + 1000 = 2000, beyond
        // 1920.
        QTest::addRow("box outside") << "boxes" << "[{\"role\":\"person\",\"rect\":[1000,0,1000,100]}]"
                                     << "Box rect must be [x, y, width, height] inside 1920x1080.";
        QTest::addRow("focus point") << "boxes"
                                     << "[{\"role\":\"person\",\"rect\":[0,0,10,10],\"focusPoint\":[0.5,1.5]}]"
                                     << "Box focusPoint must be [x, y] in 0-1.";
        // The empty objects carry no role or rect, yet the message expected is the one about the
        // count.
        QTest::addRow("eleven boxes") << "boxes"
                                      << "[{},{},{},{},{},{},{},{},{},{},{}]" << "A layout has at most 10 boxes.";
        QTest::addRow("source") << "people" << "[\"not a key\"]" << "Layout sources must be input keys.";
        QTest::addRow("flag") << "nameTags" << "1" << "nameTags must be true or false.";
    }
    void jsonRefusals()
    {
        QFETCH(QString, member);
        QFETCH(QString, json);
        QFETCH(QString, message);
        QJsonObject object = layoutToJson(layoutForPreset(QStringLiteral("t11")));
        // The value is wrapped in an object because the rows include bare strings and numbers,
        // while a JSON document is parsed here from an object or array.
        const QJsonDocument value = QJsonDocument::fromJson(("{\"v\":" + json + "}").toUtf8());
        // The rest of the object is valid, so a refusal can come only from the member replaced
        // here.
        object.insert(member, value.object().value(QLatin1String("v")));
        // The record starts as a different preset from the object read, so a partial write before
        // the refusal would show in the comparison.
        Layout kept = layoutForPreset(QStringLiteral("pip"));
        const Layout before = kept;
        QString error;
        QVERIFY(!readLayoutJson(object, kept, &error));
        QCOMPARE(error, message);
        QCOMPARE(kept, before);
    }

    // A file of an older program holds only the preset and the gap.
    void jsonOfPresetAndGapAlone()
    {
        Layout read;
        QString error;
        QVERIFY(readLayoutJson(QJsonObject{{"preset", "T11"}, {"gap", 16}}, read, &error));
        QCOMPARE(read.preset, QStringLiteral("t11"));
        QCOMPARE(read.gap, 16);
        QCOMPARE(read.duration, 600);
        // A stored integer that is no whole number takes the default.
        QVERIFY(readLayoutJson(QJsonObject{{"preset", "t11"}, {"gap", "4"}, {"tagSeconds", 2.5}}, read, &error));
        // A gap of the wrong type falls back to 8, while the number 5 is refused in
        // jsonRefusals(): only a whole number is checked against the permitted values.
        QCOMPARE(read.gap, 8);
        QCOMPARE(read.tagSeconds, 8);
    }
};

VASK_TEST_CLASS(LayoutGeometryTest)
#include "tst_layoutgeometry.moc"
