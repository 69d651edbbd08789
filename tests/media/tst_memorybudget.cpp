#include "common/enginerig.h"
#include "common/testmain.h"
#include "media/memorybudget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

class MemoryBudgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The budget counts every media input at its cost for the output size; the input that would
    // pass it is refused with the figures, inputs of other kinds are never counted, and a
    // removal makes room again.
    void addInputStopsAtTheBudget_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::addRow("video") << "Video" << int(InputKind::Video);
        QTest::addRow("image") << "Image" << int(InputKind::Image);
        QTest::addRow("stream") << "Stream" << int(InputKind::Stream);
    }
    void addInputStopsAtTheBudget()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QTemporaryDir dir;
        QFile file(dir.filePath("clip.mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString description = type == "Stream" ? QStringLiteral("Stream|rtmp://127.0.0.1/live/key")
                                                     : QString(type + "|" + file.fileName());

        testing::EngineRig rig;
        auto &budget = rig.addModule<MemoryBudgetModule>();
        const qint64 cost = MemoryBudgetModule::inputCost(kind, rig.engine->settings().displayOutputSize);
        QVERIFY(cost > 0);
        budget.setBudget(3 * cost + cost / 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.call("AddInput", {}, description).ok);
        for (int i = 0; i < 5; ++i)
            QVERIFY(rig.call("AddInput", {}, "Colour|red").ok);
        const FunctionResult refused = rig.call("AddInput", {}, description);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message,
                 QStringLiteral("Not enough memory for another media input: the media inputs would need %1 MB, "
                                "over the budget of %2 MB. Remove inputs or raise the setting media/memoryBudgetMB.")
                     .arg(4 * cost / (1024 * 1024))
                     .arg(budget.budget() / (1024 * 1024)));
        QCOMPARE(rig.state().inputs.size(), 8);
        QVERIFY(rig.call("RemoveInput", "1").ok);
        QVERIFY(rig.call("AddInput", {}, description).ok);
    }

    // Without the setting the budget is half the machine's memory.
    void theDefaultIsHalfTheMachine()
    {
        testing::EngineRig rig;
        const auto &budget = rig.addModule<MemoryBudgetModule>();
        QCOMPARE(budget.budget(), MemoryBudgetModule::machineMemory() / 2);
        QVERIFY(budget.budget() > 0);
    }
};

VASK_TEST_CLASS(MemoryBudgetTest)
#include "tst_memorybudget.moc"
