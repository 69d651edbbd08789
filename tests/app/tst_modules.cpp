#include "app/modules.h"
#include "common/namelist.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "layouts/layoutsmodule.h"
#include "livepen/livepenmodule.h"
#include "news/newsmodule.h"
#include "preset/elementtable.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "replay/replaymodule.h"

#include <QFile>
#include <QRegularExpression>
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

// A module that writes what the engine does with it into a shared log, and registers one
// function under its own name.
class LoggingModule : public EngineModule
{
public:
    LoggingModule(Engine &engine, QString name, QStringList needs, QStringList *log)
        : EngineModule(engine), m_name(std::move(name)), m_needs(std::move(needs)), m_log(log)
    {
    }

    QString name() const override { return m_name; }
    QStringList dependsOn() const override { return m_needs; }
    void registerFunctions(FunctionRegistry &registry) override
    {
        registry.add(m_name, [](const FunctionCall &) { return functionSucceeded(); });
    }
    void readProductionXml(const ProductionSections &) override { *m_log << m_name + QStringLiteral(" read"); }
    void start() override
    {
        *m_log << QStringLiteral("%1 start with %2 inputs").arg(m_name).arg(engine().state().inputs.size());
    }
    void stop() override { *m_log << m_name + QStringLiteral(" stop"); }

private:
    QString m_name;
    QStringList m_needs;
    QStringList *m_log;
};

// A service of the fakes below: one module provides it while started, another finds it.
struct Counter
{
    int value = 0;
};

class ProvidingModule : public LoggingModule
{
public:
    ProvidingModule(Engine &engine, QStringList *log) : LoggingModule(engine, QStringLiteral("provider"), {}, log) {}
    void start() override { engine().services().provide<Counter>(&counter); }
    void stop() override { engine().services().withdraw<Counter>(&counter); }
    Counter counter;
};

class FindingModule : public LoggingModule
{
public:
    FindingModule(Engine &engine, QStringList *log)
        : LoggingModule(engine, QStringLiteral("finder"), {QStringLiteral("provider")}, log)
    {
    }
    void start() override
    {
        if (Counter *counter = engine().services().find<Counter>())
            found = ++counter->value;
    }
    int found = 0;
};

void addLogging(Engine &engine, const QString &name, const QStringList &needs, QStringList *log)
{
    engine.addModule(std::make_unique<LoggingModule>(engine, name, needs, log));
}

QStringList moduleNames(const Engine &engine)
{
    QStringList names;
    for (const auto &module : engine.modules())
        names << module->name();
    return names;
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

    // Every module of the list is added (none refused) after the modules it depends on, and the
    // modules other areas look up are there.
    void everyModuleComesAfterItsDependencies()
    {
        Engine engine(std::make_shared<ManualClock>());
        app::installModules(engine);
        QVERIFY2(engine.refusedModules().isEmpty(), qPrintable(engine.refusedModules().join(u' ')));
        QStringList before;
        for (const auto &module : engine.modules()) {
            for (const QString &needed : module->dependsOn())
                QVERIFY2(before.contains(needed), qPrintable(module->name() + QStringLiteral(" needs ") + needed));
            QVERIFY2(!before.contains(module->name()), qPrintable(module->name()));
            before << module->name();
        }
        QVERIFY(engine.module<preset::PresetModule>());
        QVERIFY(engine.module<replay::ReplayModule>());
        QVERIFY(engine.module<news::NewsModule>());
        QVERIFY(engine.module<news::LayoutsModule>());
        QVERIFY(engine.module<livepen::LivePenModule>());
        QCOMPARE(engine.module<news::LayoutsModule>()->dependsOn(), QStringList{QStringLiteral("news")});
    }

    // A module whose dependency is missing, comes after it or forms a circle with it is refused:
    // not added, its functions not registered, the log naming it and what it needs.
    void moduleWithoutItsDependenciesIsRefused_data()
    {
        QTest::addColumn<QList<QStringList>>("modules"); // name, then what it needs
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("added");
        QTest::addRow("missing") << QList<QStringList>{{"base"}, {"top", "base", "nowhere"}}
                                 << QStringList{"top.*nowhere"} << QStringList{"top"} << QStringList{"base"};
        QTest::addRow("added after it") << QList<QStringList>{{"top", "base"}, {"base"}}
                                        << QStringList{"top.*base"} << QStringList{"top"} << QStringList{"base"};
        QTest::addRow("circle") << QList<QStringList>{{"a", "b"}, {"b", "a"}, {"c"}}
                                << QStringList{"a.*needs b", "b.*needs a"} << QStringList{"a", "b"} << QStringList{"c"};
        QTest::addRow("all there") << QList<QStringList>{{"a"}, {"b", "a"}, {"c", "a", "b"}} << QStringList{}
                                   << QStringList{} << QStringList{"a", "b", "c"};
    }
    void moduleWithoutItsDependenciesIsRefused()
    {
        QFETCH(QList<QStringList>, modules);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, added);
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("module ") + warning));
        QStringList log;
        Engine engine(std::make_shared<ManualClock>());
        for (const QStringList &module : modules)
            addLogging(engine, module.first(), module.mid(1), &log);
        QCOMPARE(engine.refusedModules(), refused);
        QCOMPARE(moduleNames(engine), added);
        for (const QString &name : refused)
            QVERIFY2(!engine.functions().find(name), qPrintable(name));
        for (const QString &name : added)
            QVERIFY2(engine.functions().find(name), qPrintable(name));
    }

    // Nothing starts when the modules are added or the blank production is made; then every module
    // starts once, in list order, on the blank production.
    void startRunsInListOrderAfterTheBlankProduction()
    {
        QStringList log;
        Engine engine(std::make_shared<ManualClock>());
        addLogging(engine, QStringLiteral("a"), {}, &log);
        addLogging(engine, QStringLiteral("b"), {QStringLiteral("a")}, &log);
        addLogging(engine, QStringLiteral("c"), {}, &log);
        preset::newBlankProduction(engine);
        QCOMPARE(log, (QStringList{"a read", "b read", "c read"}));
        log.clear();
        engine.startModules();
        engine.startModules();
        QCOMPARE(log, (QStringList{"a start with 2 inputs", "b start with 2 inputs", "c start with 2 inputs"}));
        log.clear();
        engine.stopModules();
        engine.startModules(); // a stopped engine starts nothing again
        QCOMPARE(log, (QStringList{"c stop", "b stop", "a stop"}));
    }

    // stop() in reverse list order, once, whether the program stops the modules before the engine
    // goes or the engine's destructor does; never for modules that did not start.
    void stopRunsInReverseOrderOnce_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QStringList>("stops");
        QTest::addRow("stopped, then destroyed") << true << true << QStringList{"c stop", "b stop", "a stop"};
        QTest::addRow("destroyed only") << true << false << QStringList{"c stop", "b stop", "a stop"};
        QTest::addRow("never started") << false << true << QStringList{};
    }
    void stopRunsInReverseOrderOnce()
    {
        QFETCH(bool, started);
        QFETCH(bool, stopped);
        QFETCH(QStringList, stops);
        QStringList log;
        {
            Engine engine(std::make_shared<ManualClock>());
            for (const char *name : {"a", "b", "c"})
                addLogging(engine, QLatin1String(name), {}, &log);
            if (started)
                engine.startModules();
            log.clear();
            if (stopped) {
                engine.stopModules();
                engine.stopModules();
            }
        }
        QCOMPARE(log, stops);
    }

    // A service is found by the type it was provided as, until it is withdrawn; an owner going
    // withdraws only its own.
    void servicesAreFoundByTypeUntilWithdrawn()
    {
        struct Base
        {
            virtual ~Base() = default;
        };
        struct Derived : Base
        {
        };
        Services services;
        Derived derived;
        QCOMPARE(services.find<Base>(), nullptr);
        services.provide<Base>(&derived);
        QCOMPARE(services.find<Base>(), &derived);
        QCOMPARE(services.find<Derived>(), nullptr);
        QCOMPARE(services.find<Counter>(), nullptr);

        Derived later;
        services.provide<Base>(&later);
        services.withdraw<Base>(&derived); // the first owner goes: the later one stays
        QCOMPARE(services.find<Base>(), &later);
        services.withdraw<Base>(&later);
        QCOMPARE(services.find<Base>(), nullptr);

        Counter counter;
        services.provide<Counter>(&counter);
        services.provide<const Counter>(nullptr); // const or not, the same service
        QCOMPARE(services.find<Counter>(), nullptr);
        services.provide<const Counter>(&counter);
        QCOMPARE(services.find<Counter>(), &counter);
        services.withdraw<Counter>();
        QCOMPARE(services.find<Counter>(), nullptr);
    }

    // A module finds at its start what a module before it provided at its own, and the service
    // is gone once that module stopped.
    void modulesFindServicesProvidedBeforeThem()
    {
        QStringList log;
        Engine engine(std::make_shared<ManualClock>());
        auto providing = std::make_unique<ProvidingModule>(engine, &log);
        ProvidingModule *provider = providing.get();
        engine.addModule(std::move(providing));
        auto finding = std::make_unique<FindingModule>(engine, &log);
        FindingModule *finder = finding.get();
        engine.addModule(std::move(finding));
        QCOMPARE(engine.services().find<Counter>(), nullptr);
        engine.startModules();
        QCOMPARE(finder->found, 1);
        QCOMPARE(engine.services().find<Counter>(), &provider->counter);
        engine.stopModules();
        QCOMPARE(engine.services().find<Counter>(), nullptr);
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
            "playListItem", "dataSources", "dataSource", "dsTable", "newsGraphics", "call", "comments", "youtube",
            "youtubeEntry"};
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
