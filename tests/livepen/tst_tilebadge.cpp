// A telestrator's tile badge shows its drawing mode and stroke count, which live outside the
// engine's state: the tile paints again when either changes.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "livepen/livepenmodule.h"
#include "livepen/runtime.h"
#include "ui/inputbar/inputtile.h"

#include <QEvent>
#include <QTest>

using namespace kelm;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class LivePenTileBadgeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tilePaintsAgainWhenThePenChanges()
    {
        testing::EngineRig rig;
        rig.defaultOrigin = OriginUser;
        livepen::LivePenModule &pen = rig.addModule<livepen::LivePenModule>();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Telestrator")).ok);
        const QUuid key = rig.engine->lastAddedInput;
        QWidget host;
        host.resize(400, 300);
        auto *tile = new ui::InputTile(*rig.engine, nullptr, nullptr, key, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        PaintCounter counter;
        tile->installEventFilter(&counter);

        const QString input = key.toString(QUuid::WithoutBraces);
        QVERIFY(rig.call(QStringLiteral("LivePenDrawingOn"), input).ok);
        QVERIFY(pen.runtime().isDrawingMode(key));
        QTRY_VERIFY(counter.paints > 0);

        counter.paints = 0;
        Q_EMIT pen.runtime().changed(key); // a stroke added or removed
        QTRY_VERIFY(counter.paints > 0);

        // Another input's drawing leaves this tile alone.
        counter.paints = 0;
        Q_EMIT pen.runtime().changed(QUuid::createUuid());
        QTest::qWait(100);
        QCOMPARE(counter.paints, 0);
    }
};

VASK_TEST_CLASS(LivePenTileBadgeTest)
#include "tst_tilebadge.moc"
