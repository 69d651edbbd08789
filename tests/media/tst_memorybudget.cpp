#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "media/memorybudget.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// Productions on disk under a budget set in the settings: the budget module reads it when it is
// made, after the sandbox holds the setting.
struct BudgetHome
{
    SettingsSandbox sandbox;
    QTemporaryDir files;
    MemorySecretStore secrets;

    explicit BudgetHome(qint64 budgetMb) { QSettings().setValue(QStringLiteral("media/memoryBudgetMB"), budgetMb); }
};

struct ProductionBudgetRig : BudgetHome, testing::EngineRig
{
    preset::PresetModule *presets = nullptr;
    MemoryBudgetModule *budget = nullptr;

    explicit ProductionBudgetRig(qint64 budgetMb) : BudgetHome(budgetMb)
    {
        defaultOrigin = OriginUser;
        presets = &addModule<preset::PresetModule>();
        presets->secretStore = &secrets;
        presets->presetsFolder = files.filePath(QStringLiteral("presets"));
        budget = &addModule<MemoryBudgetModule>();
        preset::newBlankProduction(*engine);
    }

    QString path(const QString &name) const { return files.filePath(name); }

    // Puts `videos` Video inputs ("Clip 1" ...) between two colours after the blank production's
    // two inputs, past any budget, and saves them.
    QByteArray saveProduction(const QString &name, int videos)
    {
        preset::newBlankProduction(*engine);
        addInput(QStringLiteral("Opening colour"));
        for (int i = 1; i <= videos; ++i) {
            const QString clip = path(QStringLiteral("clip%1.mp4").arg(i));
            QFile file(clip);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            addInput(QStringLiteral("Clip %1").arg(i), InputKind::Video);
            engine->mutableState().inputs.last().file = clip;
        }
        addInput(QStringLiteral("Closing colour"));
        if (!call("SavePreset", {}, path(name)).ok)
            return {};
        QFile saved(path(name + QStringLiteral(".vask")));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    QStringList titles() const
    {
        QStringList out;
        for (const InputItem &input : state().inputs)
            out << input.title;
        return out;
    }
};

qint64 videoCost()
{
    return MemoryBudgetModule::inputCost(InputKind::Video, Settings().displayOutputSize);
}

} // namespace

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

    // A production whose media inputs pass the budget is not opened, from the operator or the
    // API: the live production stays, the file is untouched, and the message names the inputs
    // that do not fit. Two videos fit the budget here.
    void productionPastTheBudgetIsNotOpened_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addRow("operator") << int(OriginUser);
        QTest::addRow("api") << int(OriginApi);
    }
    void productionPastTheBudgetIsNotOpened()
    {
        QFETCH(int, origin);
        const qint64 budgetMb = (2 * videoCost() + videoCost() / 2) / kMegabyte;
        ProductionBudgetRig rig(budgetMb);
        QCOMPARE(rig.budget->budget(), budgetMb * kMegabyte);
        const QByteArray stored = rig.saveProduction(QStringLiteral("big"), 9);
        QVERIFY(!stored.isEmpty());
        const QString file = rig.path(QStringLiteral("big.vask"));

        preset::newBlankProduction(*rig.engine);
        rig.addInput(QStringLiteral("Live colour"));
        QVERIFY(rig.call("SavePreset", {}, rig.path(QStringLiteral("live"))).ok);
        const QString livePath = rig.engine->presetPath;

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("big\\.vask was not opened: Not enough memory")));
        const FunctionResult opened = rig.call("OpenPreset", {}, file, {}, {}, {}, origin);
        QVERIFY(!opened.ok);
        QCOMPARE(opened.message,
                 QStringLiteral("Not enough memory to open the production: its media inputs would need %1 MB, over the "
                                "budget of %2 MB. Inputs that do not fit (7): input 6 \"Clip 3\", input 7 \"Clip 4\", "
                                "input 8 \"Clip 5\", input 9 \"Clip 6\", input 10 \"Clip 7\", 2 more. The "
                                "production was not opened. Remove inputs from it or raise the setting "
                                "media/memoryBudgetMB.")
                     .arg(9 * videoCost() / kMegabyte)
                     .arg(budgetMb));
        QCOMPARE(rig.titles().size(), 3);
        QCOMPARE(rig.titles().last(), QStringLiteral("Live colour"));
        QCOMPARE(rig.engine->presetPath, livePath);
        QVERIFY(!rig.presets->hasUnsavedChanges());
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), stored);

        // With the budget raised the same file opens whole.
        rig.budget->setBudget(10 * videoCost());
        QVERIFY(rig.call("OpenPreset", {}, file, {}, {}, {}, origin).ok);
        QCOMPARE(rig.state().inputs.size(), 13);
    }

    // A production within the budget opens as before, whatever the live production held: the
    // inputs it replaces are not counted.
    void productionWithinTheBudgetOpens()
    {
        ProductionBudgetRig rig((2 * videoCost() + videoCost() / 2) / kMegabyte);
        QVERIFY(!rig.saveProduction(QStringLiteral("small"), 2).isEmpty());
        QVERIFY(!rig.saveProduction(QStringLiteral("other"), 2).isEmpty());
        QCOMPARE(rig.budget->used(), 2 * videoCost());
        const FunctionResult opened = rig.call("OpenPreset", {}, rig.path(QStringLiteral("small.vask")), {}, {}, {},
                                               OriginApi);
        QVERIFY2(opened.ok, qPrintable(opened.message));
        QCOMPARE(rig.titles().mid(2), (QStringList{QStringLiteral("Opening colour"), QStringLiteral("Clip 1"),
                                            QStringLiteral("Clip 2"), QStringLiteral("Closing colour")}));
        QCOMPARE(rig.engine->presetPath, QFileInfo(rig.path(QStringLiteral("small.vask"))).absoluteFilePath());
        // The budget still holds for the next input.
        QVERIFY(!rig.call("AddInput", {}, "Video|" + rig.path(QStringLiteral("clip1.mp4"))).ok);
    }

    // Every kind that draws a picture is counted, not only decoders: 999 titles hold about 8 GB
    // at 1080p. Colours and sound inputs hold no picture of the output's size.
    void everyPictureIsCounted_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("counted");
        QTest::addRow("title") << "Title|Name=Card" << true;
        QTest::addRow("layout") << "Layout|Name=Boxes" << true;
        QTest::addRow("live pen") << "Telestrator|Name=Board" << true;
        QTest::addRow("web page") << "Browser|https://example.org/" << true;
        QTest::addRow("news bar") << "NewsBar|Name=Bar" << true;
        QTest::addRow("colour") << "Colour|red" << false;
        QTest::addRow("blank") << "Blank" << false;
        QTest::addRow("sound device") << "AudioInput|Mic" << false;
    }
    void everyPictureIsCounted()
    {
        QFETCH(QString, description);
        QFETCH(bool, counted);
        testing::EngineRig rig;
        rig.engine->mutableSettings().displayOutputSize = QSize(1920, 1080);
        auto &budget = rig.addModule<MemoryBudgetModule>();
        budget.setBudget(1024 * kMegabyte);
        QList<InputItem> titles;
        for (int i = 0; i < 999; ++i) {
            InputItem title;
            title.key = QUuid::createUuid();
            title.type = InputKind::Title;
            title.title = QStringLiteral("Card %1").arg(i + 1);
            titles << title;
        }
        QVERIFY(budget.refuseProduction(titles).startsWith(QStringLiteral("Not enough memory to open the production")));
        QVERIFY(budget.cost(titles) > 7 * 1024 * kMegabyte);

        rig.engine->mutableState().inputs = titles.mid(0, 129); // 129 pictures: one more passes 1 GiB
        FunctionCall call;
        call.function = QStringLiteral("AddInput");
        call.value = description;
        const QString refusal = budget.refuseCall(call);
        QCOMPARE(!refusal.isEmpty(), counted);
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
