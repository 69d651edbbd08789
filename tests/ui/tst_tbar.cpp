#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/main/tbar.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// "Camera 1" on program, "Camera 2" on preview, a T-bar 214 px wide as in the column.
struct TBarRig : testing::EngineRig
{
    std::unique_ptr<TBar> bar;
    QStringList faderValues; // the Values of every SetFader the T-bar sent

    explicit TBarRig(bool withPreview = true)
    {
        defaultOrigin = OriginUser;
        addInputs(2, QStringLiteral("Camera"));
        engine->mutableState().output = key(1);
        if (withPreview)
            engine->mutableState().preview = key(2);
        QObject::connect(engine.get(), &Engine::functionExecuted, [this](const FunctionCall &call, const FunctionResult &) {
            if (call.function == QLatin1String("SetFader"))
                faderValues << call.value;
        });
        bar = std::make_unique<TBar>(*engine);
        bar->resize(214, 52);
        bar->show();
    }
    ~TBarRig() { bar.reset(); }

    // The first x whose value is nearest to value (the track is narrower than 255 px).
    int xOf(int value) const
    {
        int best = 0;
        for (int x = 0; x < bar->width(); ++x) {
            if (std::abs(bar->valueAt(x) - value) < std::abs(bar->valueAt(best) - value))
                best = x;
        }
        return best;
    }
    QString valueText(int value) const { return QString::number(bar->valueAt(xOf(value))); }
};

// A move with the left button held, delivered at once.
void dragTo(QWidget *widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

// The fader: press, drag, what the engine refuses and what it shows during a transition.
class TBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressOnTheTrackJumpsThere()
    {
        TBarRig rig;
        const int x = rig.xOf(128);
        QCOMPARE(rig.bar->valueAt(x), 128);
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, QPoint(x, 30));
        QCOMPARE(rig.faderValues, QStringList{QStringLiteral("128")});
        QCOMPARE(rig.state().fader, 128);
        QVERIFY(rig.state().transition.running && rig.state().transition.manual);
        const QRect handle = rig.bar->handleRect(rig.state().fader);
        QVERIFY(std::abs(handle.center().x() - rig.bar->trackRect().center().x()) <= 1);
        QTest::mouseRelease(rig.bar.get(), Qt::LeftButton, {}, QPoint(x, 30));
        QCOMPARE(rig.state().fader, 128); // nothing snaps back
    }

    void dragToTheEndSwapsAndResets()
    {
        TBarRig rig;
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, QPoint(rig.xOf(40), 30));
        dragTo(rig.bar.get(), QPoint(rig.xOf(200), 30));
        dragTo(rig.bar.get(), QPoint(230, 30));
        QCOMPARE(rig.faderValues, (QStringList{rig.valueText(40), rig.valueText(200), "255"}));
        QCOMPARE(rig.state().output, rig.key(2));
        QCOMPARE(rig.state().preview, rig.key(1));
        QCOMPARE(rig.state().fader, 0);
        QVERIFY(!rig.state().transition.running);
        QVERIFY(!rig.bar->isDragging());
        QCOMPARE(rig.bar->handleRect(rig.state().fader), rig.bar->handleRect(0));
        dragTo(rig.bar.get(), QPoint(rig.xOf(100), 30));
        dragTo(rig.bar.get(), QPoint(230, 30));
        QCOMPARE(rig.faderValues.size(), 3); // nothing until the next press
    }

    void refusedFaderLeavesTheHandle()
    {
        TBarRig rig(false); // no preview input: "No input in Preview."
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, QPoint(rig.xOf(128), 30));
        QCOMPARE(rig.faderValues, QStringList{QStringLiteral("128")});
        QCOMPARE(rig.state().fader, 0);
        QVERIFY(!rig.state().transition.running);
        const QImage grab = rig.bar->grab().toImage();
        // The handle is still drawn at the left end, the engine's value.
        const QRect handle = rig.bar->handleRect(0);
        const int y = handle.top() + 3;
        QVERIFY(grab.pixel(handle.center().x() + 6, y) != grab.pixel(rig.xOf(128), y));
        QCOMPARE(grab.pixel(rig.xOf(128), y), grab.pixel(rig.xOf(160), y)); // no handle there
    }

    void grabOffsetIsKeptWhileDragging()
    {
        TBarRig rig;
        rig.call(QStringLiteral("SetFader"), QString(), QStringLiteral("100"));
        rig.faderValues.clear();
        const QRect handle = rig.bar->handleRect(100);
        const int grabX = handle.center().x() + 4;
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, QPoint(grabX, 30));
        QVERIFY(rig.faderValues.isEmpty()); // a press on the handle does not jump
        dragTo(rig.bar.get(), QPoint(grabX + 20, 30));
        QCOMPARE(rig.faderValues, QStringList{QString::number(rig.bar->valueAt(handle.center().x() + 20))});
    }

    void automaticTransitionShowsEffectAndProgress()
    {
        TBarRig rig;
        rig.call(QStringLiteral("SetTransitionEffect1"), QString(), QStringLiteral("Wipe"));
        rig.call(QStringLiteral("SetTransitionDuration1"), QString(), QStringLiteral("1000"));
        rig.tickAt(0);
        QVERIFY(rig.call(QStringLiteral("Transition1")).ok);
        rig.tickAt(250);
        QCOMPARE(rig.bar->labelText(), QStringLiteral("와이프 25%"));
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, QPoint(rig.xOf(128), 30));
        QCOMPARE(rig.state().fader, 0); // the engine ignores the fader meanwhile
        QCOMPARE(rig.bar->labelText(), QStringLiteral("와이프 25%"));
    }

    void labelFollowsFaderAndDrag()
    {
        TBarRig rig;
        QVERIFY(rig.bar->labelText().isEmpty());
        QTest::mousePress(rig.bar.get(), Qt::LeftButton, {}, rig.bar->handleRect(0).center());
        QCOMPARE(rig.bar->labelText(), QStringLiteral("0%"));
        dragTo(rig.bar.get(), QPoint(rig.xOf(128), 30));
        QCOMPARE(rig.bar->labelText(), QStringLiteral("50%"));
    }

    void narrowTrackNeverDividesByZero()
    {
        testing::EngineRig rig;
        TBar bar(*rig.engine);
        bar.resize(27, 52); // a track 1 px wide
        QCOMPARE(bar.valueAt(-100), 0);
        QCOMPARE(bar.valueAt(13), 0);
        QCOMPARE(bar.valueAt(14), 255);
        bar.resize(20, 52); // negative width
        QVERIFY(bar.valueAt(14) >= 0 && bar.valueAt(14) <= 255);
    }

    void colourBlendsBetweenTheTallies()
    {
        QCOMPARE(transitionColour(-1.0), previewColour());
        QCOMPARE(transitionColour(0.0), previewColour());
        QCOMPARE(transitionColour(1.0), programColour());
        QCOMPARE(transitionColour(3.0), programColour());
        // Green (hue ~0.40) to red (~0.99) runs over the shorter arc through yellow, not blue.
        const double hue = transitionColour(0.5).hsvHueF();
        QVERIFY2(hue < 0.25 || hue > 0.9, qPrintable(QString::number(hue)));
    }
};

VASK_TEST_CLASS(TBarTest)
#include "tst_tbar.moc"
