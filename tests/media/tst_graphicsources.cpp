/*
 * Checks the inputs that draw their own pictures: virtual sets, live pen drawings and comment
 * cards. Apart from the test of the document's own ratio limits, each test adds inputs to a
 * NewsRig, makes their sources and looks at what comes out. Pixels read from the media cache tell
 * what was drawn, and the cache's serial tells whether anything new was published. Live pen tests
 * draw into the document that the rig's runtime holds under the input's key, the same one the
 * source renders. Time is handed to the frames and strokes as milliseconds, so ages and
 * transitions are exact.
 */
#include "common/testmain.h"
#include "newsfixture.h"

#include "livepen/document.h"
#include "livepen/livepensource.h"
#include "media/virtualsetsource.h"
#include "news/virtualsets.h"
#include "render/mediacache.h"
#include "titles/commentrender.h"
#include "titles/commentsource.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;
using kelm::comments::createCommentSource;
using kelm::livepen::createLivePenSource;

namespace {

// A finished stroke of the tool from one point to another, drawn at atMs.
void drawStroke(livepen::Document &document, int tool, QPointF from, QPointF to, qint64 atMs)
{
    livepen::Settings settings;
    settings.tool = tool;
    settings.colour = QColor(255, 0, 0);
    settings.width = 12;
    // All three calls carry the same time, so the stroke's last point is at atMs and its age can
    // be counted from there.
    const int id = document.beginStroke(settings, from, -1, atMs);
    document.extendStroke(id, to, -1, atMs);
    document.endStroke(id, atMs);
}

} // namespace

class GraphicSourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownVirtualSetShowsItsIdAndNoPicture()
    {
        NewsRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Set"), InputKind::VirtualSet);
        // The blanks around the id are deliberate: the status text checked below must show it
        // trimmed.
        rig.item(key).media.set = QStringLiteral(" vask.nowhere ");
        rig.cache->syncInputs();
        // Read before the source exists, so a picture published while it is being made would show
        // up too.
        const quint64 before = rig.cache->serial(key);
        auto source = rig.make(&createVirtualSetSource, key);
        rig.cache->update();
        QCOMPARE(rig.item(key).statusText, QStringLiteral("가상 세트를 찾을 수 없습니다: vask.nowhere"));
        QCOMPARE(rig.cache->serial(key), before); // nothing published
    }

    // The layers other inputs fill stay transparent; the rest of the set is opaque.
    void virtualSetLeavesFilledLayersTransparent()
    {
        NewsRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Set"), InputKind::VirtualSet);
        rig.item(key).media.set = QStringLiteral("vask.newsroom");
        rig.item(key).media.hidden = {QStringLiteral("screen")};
        auto source = rig.make(&createVirtualSetSource, key);
        rig.cache->update();
        QVERIFY(rig.item(key).statusText.isEmpty());
        QCOMPARE(rig.cache->image(key).size(), kNewsOutput);
        // On the 1920x1080 output this point is at 0.73, 0.37, well inside the screen's area.
        QCOMPARE(rig.pixelAt(key, 1400, 400).alpha(), 0);   // the screen (0.56..0.92, 0.12..0.52)
        QCOMPARE(rig.pixelAt(key, 100, 100).alpha(), 255);  // the wall
        QCOMPARE(rig.pixelAt(key, 700, 850).alpha(), 255);  // the desk
        QVERIFY(kelm::findVirtualSet(QStringLiteral("vask.studio")));
    }

    // The first update publishes the empty drawing; then nothing until a stroke changes it,
    // and only the stroke's region is marked as changed.
    void livePenPublishesOnlyChanges()
    {
        NewsRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Pen"), InputKind::LivePen);
        auto source = rig.make(&createLivePenSource, key);
        rig.frameAt(*source, 0);
        const quint64 first = rig.cache->serial(key);
        QVERIFY(first > 0);
        QCOMPARE(rig.cache->image(key).size(), kNewsOutput);
        // Ten frames pass with no stroke drawn, and none of them may raise the serial.
        for (int ms = 40; ms <= 400; ms += 40)
            rig.frameAt(*source, ms);
        QCOMPARE(rig.cache->serial(key), first);

        livepen::Document &document = rig.livePen.runtime().document(key);
        drawStroke(document, livepen::Tool::Pen, QPointF(0.1, 0.1), QPointF(0.2, 0.1), 400);
        rig.frameAt(*source, 440);
        QVERIFY(rig.cache->serial(key) > first);
        // The middle of the stroke: 0.15 * 1920 = 288 and 0.1 * 1080 = 108.
        QCOMPARE(rig.pixelAt(key, 288, 108).red(), 255);
        const QRegion changed = rig.cache->dirtyRegion(key, first);
        QVERIFY(!changed.isEmpty());
        // The stroke is 0.1 of the width, 192 pixels plus its thickness, far below the limit of
        // 960. Marking the whole picture as changed would give 1920 and fail.
        QVERIFY(changed.boundingRect().width() < kNewsOutput.width() / 2);
    }

    // Laser strokes go 900 ms after their last point; other strokes stay.
    void laserStrokesExpire()
    {
        NewsRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Pen"), InputKind::LivePen);
        auto source = rig.make(&createLivePenSource, key);
        livepen::Document &document = rig.livePen.runtime().document(key);
        // Both strokes get the same time, so only the tool can account for one going and the other
        // staying.
        drawStroke(document, livepen::Tool::Laser, QPointF(0.5, 0.5), QPointF(0.6, 0.5), 1000);
        drawStroke(document, livepen::Tool::Pen, QPointF(0.1, 0.9), QPointF(0.2, 0.9), 1000);
        rig.frameAt(*source, 1000);
        QVERIFY(rig.pixelAt(key, 1050, 540).alpha() > 0);
        // The laser stroke is 899 ms old here and 901 ms old at the next frame, one millisecond on
        // either side of its limit.
        rig.frameAt(*source, 1899);
        QCOMPARE(document.strokes().size(), 2);
        rig.frameAt(*source, 1901);
        QCOMPARE(document.strokes().size(), 1);
        QCOMPARE(rig.pixelAt(key, 1050, 540).alpha(), 0);
        QVERIFY(rig.pixelAt(key, 288, 972).alpha() > 0);
    }

    void documentKeepsOnlySaneAspectRatios_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("kept");
        QTest::addRow("4:3") << 4.0 / 3.0 << 4.0 / 3.0;
        QTest::addRow("too narrow") << 0.05 << 16.0 / 9.0;
        QTest::addRow("too wide") << 20.0 << 16.0 / 9.0;
        QTest::addRow("not finite") << qInf() << 16.0 / 9.0;
        // NaN fails every ordered comparison, so a plain test for too small or too large would let
        // it through; it needs its own row.
        QTest::addRow("not a number") << qQNaN() << 16.0 / 9.0;
    }
    void documentKeepsOnlySaneAspectRatios()
    {
        QFETCH(double, ratio);
        QFETCH(double, kept);
        livepen::Document document;
        document.setAspectRatio(ratio);
        QCOMPARE(document.aspectRatio(), kept);
    }

    void livePenDocumentTakesTheOutputAspect()
    {
        // A 4:3 output differs from the 16:9 the document falls back to, so the ratio found below
        // must have come from the output.
        NewsRig rig(QSize(640, 480));
        const QUuid key = rig.addInput(QStringLiteral("Pen"), InputKind::LivePen);
        auto source = rig.make(&createLivePenSource, key);
        rig.frameAt(*source, 0);
        QCOMPARE(rig.livePen.runtime().document(key).aspectRatio(), 4.0 / 3.0);
    }

    // The provider gives the input's picture as the preview shows it, and never outlives its
    // source: the one made before takes over, and with none left there is none.
    void backgroundProviderGoesWithItsSource()
    {
        NewsRig rig;
        const QUuid red = rig.addInput(QStringLiteral("Red"), InputKind::Colour);
        rig.item(red).colour = QColor(255, 0, 0);
        rig.engine->mutableState().preview = red;
        // The red input needs its picture in the cache before a background is asked for, hence the
        // sync and the update here.
        rig.engine->markInputsChanged();
        rig.cache->syncInputs();
        rig.cache->update();
        const QUuid first = rig.addInput(QStringLiteral("Pen 1"), InputKind::LivePen);
        const QUuid second = rig.addInput(QStringLiteral("Pen 2"), InputKind::LivePen);
        livepen::Runtime &runtime = rig.livePen.runtime();

        auto one = rig.make(&createLivePenSource, first);
        auto two = rig.make(&createLivePenSource, second);
        QImage background = runtime.background(red);
        QCOMPARE(background.size(), kNewsOutput);
        QVERIFY(near(background.pixelColor(240, 135), QColor(255, 0, 0)));

        // The source made last goes first, so the earlier one has to take over. Dropping them the
        // other way round would not test that.
        two.reset();
        QVERIFY(runtime.backgroundProvider());
        QVERIFY(!runtime.background(red).isNull());
        one.reset();
        QVERIFY(!runtime.backgroundProvider());
        QVERIFY(runtime.background(red).isNull());
    }

    // The same comment for minutes is drawn once; a comment replacing it is drawn through the
    // old card's exit and the new card's entrance, then once at rest.
    void commentCardDrawsOnlyOnChange()
    {
        // Removes the renderer again even when a failed check returns early. Declared before the
        // rig and the source, it is destroyed after them.
        struct Installed
        {
            Installed() { comments::installCommentRenderer(comments::commentRendererServices()); }
            ~Installed() { comments::installCommentRenderer({}); }
        } installed;
        NewsRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Chat"), InputKind::Comments);
        CommentMessage first;
        first.id = QStringLiteral("c1");
        first.author = QStringLiteral("시청자");
        first.text = QStringLiteral("안녕하세요");
        // Shown ten seconds before time 0, so the card's entrance is over and it is at rest from
        // the start.
        rig.item(key).comments.showCard(first, -10000);
        auto source = rig.make(&createCommentSource, key);
        rig.cache->update();
        QVERIFY(rig.pixelAt(key, 300, 900).alpha() > 0); // the card at the lower left
        QCOMPARE(rig.pixelAt(key, 1500, 300).alpha(), 0);
        const quint64 drawn = rig.cache->serial(key);
        for (int s = 1; s <= 180; ++s)
            rig.frameAt(*source, s * 1000);
        QCOMPARE(rig.cache->serial(key), drawn);

        int draws = 0;
        quint64 last = drawn;
        CommentMessage second = first;
        // Author and text stay the same; the new id alone makes this another comment.
        second.id = QStringLiteral("c2");
        rig.item(key).comments.showCard(second, 200000);
        ++rig.item(key).comments.revision;
        // Sixteen frames, 100 ms apart. The nine from 200000 to 200800 each change the picture,
        // the one at 200900 draws the card at rest, and the last six must leave the serial alone:
        // 9 + 1 = 10.
        for (qint64 ms = 200000; ms <= 201500; ms += 100) {
            rig.frameAt(*source, ms);
            if (rig.cache->serial(key) != last) {
                ++draws;
                last = rig.cache->serial(key);
            }
        }
        QCOMPARE(draws, 10); // 0 to 800 ms through the 240 ms exit and 560 ms entrance, and at rest
    }
};

VASK_TEST_CLASS(GraphicSourcesTest)

#include "tst_graphicsources.moc"
