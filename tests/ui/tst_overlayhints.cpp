/*
 * Puts inputs on overlays through engine functions, ticks the engine by hand and checks which
 * hints reach a recording notifier. The coverage module works out on a tick what an overlay
 * covers, and OverlayHints turns that into text for the operator. A call alone therefore shows
 * nothing until the next at(). OverlayHints is created before the calls under test, and the rig
 * outlives it because the notifier writes into the rig.
 */
#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "ui/monitor/overlayhints.h"

#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// "Card" is a quote input with an opaque picture, "Camera 1" a plain colour input.
struct HintRig : testing::EngineRig
{
    // Each entry is the hint's text and how long it is to be shown, in milliseconds.
    QList<QPair<QString, int>> hints;
    QImage opaque = QImage(32, 18, QImage::Format_RGB32);
    InputPictures pictureLookup;

    HintRig()
    {
        defaultOrigin = OriginUser;
        addModule<OverlayCoverageModule>(); // the hints follow its coverage summary
        // Inputs are numbered in the order they are added, so the card is input 1 and the camera
        // input 2; the tests and key(1) below rely on it.
        addInput(QStringLiteral("Card"), InputKind::Quote);
        addInput(QStringLiteral("Camera 1"));
        input(2).colour = QColor(10, 20, 30);
        opaque.fill(Qt::white);
        // The parameter hides the rig's key() method, hence this->key(1). Inputs other than the
        // card get a null image, so the camera is judged by its colour alone.
        pictureLookup.picture = [this](const QUuid &key) { return key == this->key(1) ? opaque : QImage(); };
        engine->services().provide<InputPictures>(&pictureLookup);
    }

    OverlayHints::Notifier notifier()
    {
        return [this](const QString &text, int ms) { hints.append({text, ms}); };
    }

    void at(qint64 ms) { tickAt(ms); } // the tick publishes coverage changes
};

} // namespace

// The one-time hints about opaque full-frame overlays.
class OverlayHintsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quoteCardCoveringBothScreensHintsOnce()
    {
        HintRig rig;
        OverlayHints hints(*rig.engine, rig.notifier());
        rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("1"));
        rig.call(QStringLiteral("PreviewOverlayInput2"), QStringLiteral("1"));
        rig.at(2000);
        QCOMPARE(rig.hints.size(), 1);
        QVERIFY(rig.hints.first().first.startsWith(QStringLiteral("인용 배경이 꽉 차 있어")));
        QCOMPARE(rig.hints.first().second, 12000);
        rig.call(QStringLiteral("OverlayInput1Off"));
        // This tick lets the overlay be seen as off before the card returns; without it the tick
        // at 4000 would find no change and prove nothing about repeats.
        rig.at(2100);
        rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("1"));
        rig.at(4000);
        QCOMPARE(rig.hints.size(), 1); // off and on again: no second hint
    }

    void otherInputNamesItself()
    {
        HintRig rig;
        OverlayHints hints(*rig.engine, rig.notifier());
        rig.call(QStringLiteral("OverlayInput3In"), QStringLiteral("2"));
        rig.at(2000);
        QCOMPARE(rig.hints.size(), 1);
        QVERIFY(rig.hints.first().first.startsWith(QStringLiteral("Camera 1은(는) 화면을 꽉 채워")));
    }

    void nothingCoveringSaysNothing()
    {
        HintRig rig;
        // QColor built from three numbers is fully opaque (alpha 255). At 128 the camera lets the
        // picture below show through, so the same full-frame overlay no longer counts as covering.
        rig.input(2).colour.setAlpha(128);
        OverlayHints hints(*rig.engine, rig.notifier());
        rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("2"));
        rig.at(2000);
        QVERIFY(rig.hints.isEmpty());
    }

    void withoutNotifierNothingHappens()
    {
        HintRig rig;
        // The empty notifier has to be tolerated on both paths: the check that follows a coverage
        // change and the direct call to check().
        OverlayHints hints(*rig.engine, {});
        rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("2"));
        rig.at(2000);
        hints.check(); // no crash, nothing to tell
        QVERIFY(rig.hints.isEmpty());
    }
};

VASK_TEST_CLASS(OverlayHintsTest)
#include "tst_overlayhints.moc"
