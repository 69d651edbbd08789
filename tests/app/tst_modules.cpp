#include "app/modules.h"
#include "common/namelist.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "layouts/layoutsmodule.h"
#include "livepen/livepenmodule.h"
#include "news/newsmodule.h"
#include "preset/elementtable.h"
#include "preset/presetmodule.h"
#include "replay/replaymodule.h"

#include <QFile>
#include <QTest>

using namespace kelm;

namespace {

// The named functions the program offers so far, one a line. Regenerate it after adding
// functions: VASK_WRITE_FUNCTION_NAMES=1 tst_app ModulesTest
const QString functionNamesFile = QStringLiteral(VASK_TEST_DATA "/function_names.txt");

QStringList readNames()
{
    return kelm::testing::readNameList(functionNamesFile);
}

QStringList missingFrom(const QStringList &wanted, const QStringList &have)
{
    QStringList missing;
    for (const QString &name : wanted) {
        if (!have.contains(name))
            missing << name;
    }
    return missing;
}

} // namespace

class ModulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every function of the engine and its modules is registered once, under the names and
    // spellings the callers use; a silent overwrite, a lost or a misspelt function shows here.
    void everyFunctionIsRegisteredOnce()
    {
        Engine engine(std::make_shared<ManualClock>());
        app::installModules(engine);
        QVERIFY2(engine.functions().refused().isEmpty(), qPrintable(engine.functions().refused().join(u' ')));

        const QStringList names = app::functionNames();
        if (qEnvironmentVariableIsSet("VASK_WRITE_FUNCTION_NAMES")) {
            QFile file(functionNamesFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
            file.write(names.join(u'\n').toUtf8() + '\n');
        }
        const QStringList wanted = readNames();
        QVERIFY2(!wanted.isEmpty(), qPrintable(functionNamesFile));
        const QStringList missing = missingFrom(wanted, names);
        const QStringList extra = missingFrom(names, wanted);
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QStringLiteral("missing: %1; not in the list: %2").arg(missing.join(u' '), extra.join(u' '))));
        QCOMPARE(names, wanted); // spelling and case-insensitive order
    }

    void modulesComeInListOrder()
    {
        Engine engine(std::make_shared<ManualClock>());
        app::installModules(engine);
        QStringList order;
        for (const auto &module : engine.modules())
            order << module->name();
        QCOMPARE(order, (QStringList{"media", "audio", "preset", "video", "sources", "titles", "inputtypes", "extras", "playlists", "quotes", "aiaudio", "aicamera", "replay", "news", "layouts", "livepen", "title inputs", "call", "comment inputs", "ptzpasswords", "scripting", "formats", "memorybudget", "coverage"}));
        QVERIFY(engine.module<preset::PresetModule>());
        QVERIFY(engine.module<replay::ReplayModule>());
        QVERIFY(engine.module<news::NewsModule>());
        QVERIFY(engine.module<news::LayoutsModule>());
        QVERIFY(engine.module<livepen::LivePenModule>());
    }

    // A stored production's elements, read by the engine's table: the modules' rows join the
    // engine's at the places the elements had when one fixed table named them all.
    void storedElementsKeepTheirNamesAndOrder()
    {
        Engine engine(std::make_shared<ManualClock>());
        app::installModules(engine);
        const preset::InputElements elements = preset::inputElementsOf(engine);
        QStringList names;
        for (const preset::ElementReaderRow &row : elements.readers())
            names << QString::fromLatin1(row.name);
        const QStringList wanted{
            "format", "input", "audio", "title", "field", "countdown", "binding", "titlePreset", "v", "list",
            "item", "source", "omt", "ndi", "graphic", "virtualSet", "trigger", "tally", "ptz", "videoMix",
            "videoVirtual", "videoAdjust", "videoCC", "videoKey", "videoPosition", "videoLayer",
            "videoLayerTemplate", "videoEffect", "aiCamera", "selection", "transition", "overlay", "master",
            "bus", "recording", "shortcut", "outputs", "script", "activator", "playLists", "playList",
            "playListItem", "dataSources", "dataSource", "dsTable", "newsGraphics", "call", "comments"};
        QCOMPARE(names, wanted);
    }

    // Module functions answer through the engine's road like its own.
    void moduleFunctionsAnswerThroughTheEngine()
    {
        Engine engine(std::make_shared<ManualClock>());
        app::installModules(engine);
        const FunctionResult property = engine.executeFunction(QStringLiteral("SetReplayProperty"), {},
                                                               QStringLiteral("Quality,HQ"), {}, {}, {}, OriginApi);
        QCOMPARE(property.message, QStringLiteral("There is no Instant Replay input."));
        const FunctionResult last = engine.executeFunction(QStringLiteral("OpenPreset"), {}, QString(), {}, {}, {},
                                                           OriginApi);
        QCOMPARE(last.message, QStringLiteral("Value (preset file) is required."));
    }
};

VASK_TEST_CLASS(ModulesTest)
#include "tst_modules.moc"
