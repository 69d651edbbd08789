// The program and preview pictures of a two-box interview, composed by the CPU compositor:
// boxes, name tags entering, a material step cross-fading, the framing guides on preview, and the
// layout after the production is saved and opened again.
#include "common/testmain.h"
#include "layoutrig.h"

#include "layouts/layoutruntime.h"

#include <QTest>

using namespace kelm;
using namespace layouttest;

class LayoutProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // LayoutSet t11 on the program input: the two pictures of its layer slots glide from full
    // frame into their boxes; once settled each half of the program shows its person, with the
    // theme's solid background in the gap.
    void twoBoxInterviewOnProgram()
    {
        Interview p;
        QVERIFY(near(p.programAt(700, 500), kBlue)); // the second slot covers the first
        const FunctionResult set = p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"));
        QVERIFY2(set.ok, qPrintable(set.message));
        p.frameAt(p.now);
        QVERIFY(near(p.programAt(700, 500), kBlue));
        p.advance(300);
        QVERIFY(!p.layouts->runtime->transitions.isEmpty());
        p.advance(400);
        QVERIFY(p.layouts->runtime->transitions.isEmpty());
        QVERIFY2(near(p.programAt(700, 500), kRed), qPrintable(describe(p.programAt(700, 500))));
        QVERIFY2(near(p.programAt(1500, 500), kBlue), qPrintable(describe(p.programAt(1500, 500))));
        const QColor gap = p.programAt(960, 500);
        QVERIFY2(near(gap, p.news->newsTheme().surface2, 16), qPrintable(describe(gap)));
        QCOMPARE(p.state().inputs.at(0).newsGraphics.layout.preset, QStringLiteral("t11"));
    }

    // A person put into an empty box grows in: transparent at first, then fading up to full.
    void boxGrowsIn()
    {
        Interview p;
        InputItem &host = p.input(1);
        host.video.layers[0].input = QUuid();
        host.video.layers[1].input = QUuid();
        p.engine->markInputsChanged();
        QVERIFY(p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"), QStringLiteral("0")).ok);
        p.advance(20);
        const QColor background = p.programAt(400, 500);
        QVERIFY(p.call(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("1,Anchor")).ok);
        p.frameAt(p.now);
        QVERIFY2(near(p.programAt(400, 500), background), qPrintable(describe(p.programAt(400, 500))));
        p.advance(300);
        const QColor halfway = p.programAt(400, 500);
        QVERIFY2(!near(halfway, background, 12) && !near(halfway, kRed, 12), qPrintable(describe(halfway)));
        p.advance(400);
        QVERIFY2(near(p.programAt(400, 500), kRed), qPrintable(describe(p.programAt(400, 500))));
    }

    // The name tags wait for the boxes to arrive, then their bars sweep in from the left.
    void nameTagsAnimateIn()
    {
        Interview p;
        QVERIFY(p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11")).ok);
        p.frameAt(p.now);
        const qint64 start = p.now;
        p.frameAt(start + 300);
        QVERIFY(p.frame().frame.tags.isEmpty()); // held while the boxes move
        p.frameAt(start + 601);
        p.frameAt(start + 640);
        QCOMPARE(p.frame().frame.tags.size(), 2);
        const news::LayoutTag early = p.frame().frame.tags.at(0);
        QCOMPARE(early.name, QStringLiteral("김민수"));
        QVERIFY2(early.inSlow > 0 && early.inSlow < 0.5, qPrintable(QString::number(early.inSlow)));
        // Near the tag's right end, above its texts: still the person, not yet the bar.
        const QRectF rect = early.rect;
        const double x = rect.right() - 12;
        const double y = rect.top() + 6;
        QVERIFY2(near(p.programAt(x, y), kRed, 20), qPrintable(describe(p.programAt(x, y))));
        p.frameAt(start + 1200);
        const news::LayoutTag settled = p.frame().frame.tags.at(0);
        QCOMPARE(settled.inSlow, 1.0);
        QVERIFY(!p.frame().frame.animating);
        QVERIFY2(near(p.programAt(x, y), p.surface(), 20), qPrintable(describe(p.programAt(x, y))));
        // The guest's tag stands in the right box.
        QVERIFY(p.frame().frame.tags.at(1).rect.left() > 960);
        QCOMPARE(p.frame().frame.tags.at(1).name, QStringLiteral("이서연"));
    }

    // Stepping a box to the next material cross-fades in the box's place over the material fade.
    void materialStepsWithAFade()
    {
        Interview p;
        QVERIFY(p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"), QStringLiteral("0")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Guest")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Material")).ok);
        p.advance(50);
        QVERIFY(near(p.programAt(1500, 500), kBlue));
        const FunctionResult next = p.call(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY2(next.ok, qPrintable(next.message));
        p.frameAt(p.now);
        const qint64 start = p.now;
        p.frameAt(start + 150);
        const QColor mid = p.programAt(1500, 500);
        QVERIFY2(mid.blue() > 60 && mid.green() > 60, qPrintable(describe(mid)));
        p.frameAt(start + 320);
        QVERIFY2(near(p.programAt(1500, 500), kGreen), qPrintable(describe(p.programAt(1500, 500))));
        QVERIFY(near(p.programAt(400, 500), kRed));
        // The list stops at its last entry.
        const FunctionResult past = p.call(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(!past.ok);
        QCOMPARE(past.message, QStringLiteral("Box 2 already shows the last material (2 / 2)."));
    }

    // With the size guides on, the preview shows the amber eye line across the person boxes; the
    // program never does.
    void framingGuidesShowOnPreview()
    {
        Interview p;
        QVERIFY(p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"), QStringLiteral("0")).ok);
        QVERIFY(p.call(QStringLiteral("PreviewInput"), QStringLiteral("1")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("On")).ok);
        p.advance(40);
        QVERIFY(amberEyeLine(p.preview()));
        QVERIFY(!amberEyeLine(p.program()));
        QVERIFY(p.call(QStringLiteral("LayoutSizeGuides"), {}, QString()).ok); // toggles off
        p.advance(40);
        QVERIFY(!amberEyeLine(p.preview()));
    }

    // Saved and opened again, the production brings the layout back whole, and the program
    // shows the same boxes.
    void layoutSurvivesSaveAndReopen()
    {
        Interview p;
        QVERIFY(p.call(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11,card"), QStringLiteral("0")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Material")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutFraming"), QStringLiteral("1"), QStringLiteral("CU")).ok);
        QVERIFY(p.call(QStringLiteral("LayoutBackgroundColour"), QStringLiteral("1"), QStringLiteral("#204060")).ok);
        p.advance(40);
        const QImage before = p.program().copy();
        const news::Layout saved = p.state().inputs.at(0).newsGraphics.layout;
        QVERIFY(p.call(QStringLiteral("SavePreset"), {}, p.path(QStringLiteral("show"))).ok);
        QVERIFY(p.call(QStringLiteral("NewPreset")).ok);
        QVERIFY(p.state().inputs.at(0).newsGraphics.layout.preset.isEmpty());
        const FunctionResult opened = p.call(QStringLiteral("OpenPreset"), {}, p.path(QStringLiteral("show.vask")));
        QVERIFY2(opened.ok, qPrintable(opened.message));
        news::Layout read = p.state().inputs.at(0).newsGraphics.layout;
        read.boxTagStates = saved.boxTagStates;
        QCOMPARE(read.preset, QStringLiteral("t11"));
        QCOMPARE(read.style, 1);
        QCOMPARE(read.framing, 2);
        QCOMPARE(read.backgroundColour, QColor(0x20, 0x40, 0x60));
        QCOMPARE(read.peopleLists, saved.peopleLists);
        QVERIFY(read == saved);
        p.advance(40);
        p.advance(1000);
        const QColor left = p.programAt(500, 500);
        QVERIFY2(near(left, kRed), qPrintable(describe(left)));
        QVERIFY2(near(p.programAt(40, 40), QColor(0x20, 0x40, 0x60), 16), qPrintable(describe(p.programAt(40, 40))));
        QVERIFY(near(LayoutRig::pixelOf(before, 500, 500), left));
    }
};

VASK_TEST_CLASS(LayoutProgramTest)
#include "tst_layoutprogram.moc"
