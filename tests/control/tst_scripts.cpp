// Scripts: the global list's JSON text, the line format and the check every script passes, the
// runner's threads and their stop (endless loops included), the script API of the bridge, and
// the origin every call of a script carries.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/linescript.h"
#include "control/scriptingmodule.h"
#include "control/scriptlist.h"
#include "control/scriptrunner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using kelm::FunctionCall;
using kelm::ScriptDef;
using kelm::control::ScriptingModule;
using kelm::control::ScriptRunnerImpl;
using kelm::testing::EngineRig;

namespace {

ScriptDef script(const QString &name, const QString &code, const QString &language = QStringLiteral("JavaScript"))
{
    ScriptDef def;
    def.name = name;
    def.code = code;
    def.language = language;
    return def;
}

// An engine with two inputs, the scripting module, and a function that records the origin of
// every call it gets.
struct ScriptRig
{
    EngineRig rig;
    ScriptingModule *module = nullptr;
    QList<int> probeOrigins;
    QStringList probeValues;

    explicit ScriptRig(const kelm::Settings &settings = kelm::Settings()) : rig(settings)
    {
        rig.addInputs(2, QStringLiteral("Colour"));
        rig.addInput(QStringLiteral("Lower third"), kelm::InputKind::Title);
        kelm::TitleField headline;
        headline.name = QStringLiteral("Headline.Text");
        headline.text = QStringLiteral("Hello <world>");
        rig.input(3).titleFields << headline;
        rig.engine->registerFunction(QStringLiteral("ProbeOrigin"), [this](const FunctionCall &call) {
            probeOrigins << call.origin;
            probeValues << call.value;
            return kelm::functionSucceeded();
        });
        module = &rig.addModule<ScriptingModule>();
    }
    ~ScriptRig()
    {
        runner().stopAll();
        runner().waitStopped(3000);
    }
    ScriptRunnerImpl &runner() { return module->runner(); }
    QStringList console() const { return module->runner().consoleLines(); }
    // Starts def and waits until it has ended by itself.
    bool runToEnd(const ScriptDef &def)
    {
        QString error;
        if (!runner().start(def, &error))
            return false;
        return QTest::qWaitFor([&] { return !runner().isRunning(def.name); }, 5000);
    }
};

} // namespace

class ScriptsTest : public QObject
{
    Q_OBJECT

private slots:
    void listReadsOnlyNamedArrayEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // "name|language|code" per entry
        QTest::addRow("empty") << "" << QStringList();
        QTest::addRow("not json") << "[{" << QStringList();
        QTest::addRow("object, not array") << R"j({"name":"A"})j" << QStringList();
        QTest::addRow("language defaults")
            << R"j([{"name":"A","code":"Sleep(1)"}])j" << QStringList{"A|JavaScript|Sleep(1)"};
        QTest::addRow("unnamed and empty names dropped")
            << R"j([{"code":"x"},{"name":"","code":"y"},7,{"name":"B","language":"WebScripting"}])j"
            << QStringList{"B|WebScripting|"};
        QTest::addRow("non-string fields") << R"j([{"name":"C","language":3,"code":false}])j"
                                           << QStringList{"C|JavaScript|"};
    }
    void listReadsOnlyNamedArrayEntries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const ScriptDef &def : kelm::scriptsFromJson(text)) {
            QVERIFY(!def.inPreset);
            got << def.name + QLatin1Char('|') + def.language + QLatin1Char('|') + def.code;
        }
        QCOMPARE(got, expected);
    }

    void listWritesGlobalScriptsAndReadsThemBack()
    {
        ScriptDef local = script("Local", "Sleep(1)");
        local.inPreset = true;
        QCOMPARE(kelm::scriptsToJson({}), QString());
        QCOMPARE(kelm::scriptsToJson({local}), QString());

        const QList<ScriptDef> list{script("Zwei \"quoted\"", "var a = '한글';\r\n\tAPI.Function(\"Cut\");\n"), local,
                                    script("Eins", "Function=Cut\nSleep 100", "WebScripting")};
        const QString text = kelm::scriptsToJson(list);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(text.startsWith(QLatin1String("[{\"code\":")));
        const QList<ScriptDef> back = kelm::scriptsFromJson(text);
        QCOMPARE(back.size(), 2);
        for (int i : {0, 1}) {
            const ScriptDef &original = list.at(i == 0 ? 0 : 2);
            QCOMPARE(back.at(i).name, original.name);
            QCOMPARE(back.at(i).language, original.language);
            QCOMPARE(back.at(i).code, original.code);
            QVERIFY(!back.at(i).inPreset);
        }
    }

    void lineKinds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // function|input|value for calls, ms for pauses
        QTest::addRow("call") << "Function=Cut" << 1 << "Cut||";
        QTest::addRow("keys in any case") << "function=previewinput&INPUT=2" << 1 << "previewinput|2|";
        QTest::addRow("percent decoded") << "Function=SetText&Input=1&Value=Hello%20World" << 1 << "SetText|1|Hello World";
        QTest::addRow("pause with blanks") << "  Sleep 500  " << 2 << "500";
        QTest::addRow("pause lower case") << "sleep 500\r" << 2 << "500";
        QTest::addRow("pause too large") << "Sleep 99999999999999999999" << 2 << "0";
        QTest::addRow("blank") << " \t\r" << 0 << "";
        for (const char *bad : {"Sleep", "Sleep 1.5", "Sleep -5", "Sleep 5ms", "Input=2", "Function=",
                                "Function=%20%20", "// comment"})
            QTest::addRow("invalid: %s", bad) << bad << 3 << "";
    }
    void lineKinds()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        FunctionCall call;
        qint64 ms = -1;
        QCOMPARE(kelm::control::parseScriptLine(line, call, ms), kind);
        if (kind == 1)
            QCOMPARE(call.function + '|' + call.input + '|' + call.value, detail);
        if (kind == 2)
            QCOMPARE(QString::number(ms), detail);
    }

    void scriptCheck_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message"); // the beginning of the message
        QTest::addRow("line script") << "WebScripting" << "Function=Cut\n\nSleep 100\n  \n" << true << 0 << "";
        QTest::addRow("empty lines count") << "WebScripting" << "Function=Cut\n\nbad line" << false << 3
                                           << "Line 3: expected \"Function=...\" or \"Sleep <ms>\".";
        QTest::addRow("crlf line ends") << "Web Scripting" << "Function=Cut\r\nSleep 10\r\n" << true << 0 << "";
        QTest::addRow("language any case") << "WEB SCRIPTING" << "Sleep 1.5" << false << 1 << "Line 1:";
        QTest::addRow("two blanks mean JavaScript") << "Web  Scripting" << "Sleep 500" << false << 1
                                                    << "Error Line 1: SyntaxError";
        QTest::addRow("js ok, top-level return") << "JavaScript" << "var a = 1;\nreturn;\n" << true << 0 << "";
        QTest::addRow("js not run by the check") << "JavaScript" << "API.Function(\"ProbeOrigin\");" << true << 0 << "";
        QTest::addRow("js syntax error") << "JavaScript" << "var a = 1;\nvar = ;\n" << false << 2
                                         << "Error Line 2: SyntaxError";
        QTest::addRow("unknown language is JavaScript") << "Lua" << "var = 1;" << false << 1 << "Error Line 1:";
    }
    void scriptCheck()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(int, line);
        QFETCH(QString, message);
        QString error;
        int errorLine = -1;
        QCOMPARE(kelm::control::checkScript(script("S", code, language), &error, &errorLine), ok);
        QCOMPARE(errorLine, line);
        if (ok)
            QVERIFY2(error.isEmpty(), qPrintable(error));
        else
            QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    // A script that cuts every 100 ms switches the program until ScriptStop ends it.
    void cuttingScriptRunsAndStopsOnScriptStop()
    {
        ScriptRig s;
        s.rig.engine->setScripts({script("Cutter", "var n = 1;\n"
                                                   "for (;;) { n = 3 - n; API.Function(\"Cut\", String(n)); Sleep(100); }")});
        int programChanges = 0;
        QUuid program = s.rig.state().output;
        QObject::connect(s.rig.engine.get(), &kelm::Engine::functionExecuted, s.rig.engine.get(), [&] {
            if (s.rig.state().output != program) {
                program = s.rig.state().output;
                ++programChanges;
            }
        });
        QVERIFY(s.rig.call("ScriptStart", {}, "Cutter", {}, {}, {}, kelm::OriginUser).ok);
        QVERIFY(s.runner().isRunning("Cutter"));
        QTRY_VERIFY_WITH_TIMEOUT(programChanges >= 3, 5000);
        QVERIFY(s.rig.call("ScriptStop", {}, "Cutter", {}, {}, {}, kelm::OriginUser).ok);
        QTRY_VERIFY_WITH_TIMEOUT(!s.runner().isRunning("Cutter"), 1000);
        const int changesAtEnd = programChanges;
        QCoreApplication::processEvents(); // anything still queued by the run
        QCOMPARE(programChanges, changesAtEnd);
        QCOMPARE(s.console(), (QStringList{"Starting Script \"Cutter\"", "Stopping Script \"Cutter\""}));
    }

    void endlessScriptsStopWithinASecond_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        // Each JavaScript script writes "in" once it runs, so that the stop finds it inside its loop.
        QTest::addRow("js busy loop") << "JavaScript" << "console.log('in'); while (true) {}";
        QTest::addRow("js calls in a loop") << "JavaScript" << "console.log('in'); for (;;) API.Function(\"ProbeOrigin\");";
        QTest::addRow("js sleeps a minute") << "JavaScript" << "console.log('in'); Sleep(60000);";
        QTest::addRow("js waits without limit") << "JavaScript" << "console.log('in'); Input.Find(\"1\").WaitForCompletion();";
        QTest::addRow("line script pause") << "WebScripting" << "Function=ProbeOrigin\nSleep 60000\nFunction=ProbeOrigin&Value=after";
        QString calls;
        for (int i = 0; i < 20000; ++i)
            calls += QStringLiteral("Function=ProbeOrigin\n");
        QTest::addRow("line script of many calls") << "WebScripting" << calls;
    }
    void endlessScriptsStopWithinASecond()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        ScriptRig s;
        QString error;
        QVERIFY(s.runner().start(script("Endless", code, language), &error));
        QVERIFY(error.isEmpty());
        if (language == QLatin1String("JavaScript"))
            QTRY_VERIFY(s.console().contains("in"));
        else
            QTRY_VERIFY(!s.probeOrigins.isEmpty());
        s.runner().stop("Endless");
        QTRY_VERIFY_WITH_TIMEOUT(!s.runner().isRunning("Endless"), 1000);
        QVERIFY(!s.probeValues.contains("after"));
        QCOMPARE(s.console().last(), QStringLiteral("Stopping Script \"Endless\""));
        for (const QString &line : s.console())
            QVERIFY2(!line.contains(QLatin1String("Error")) && !line.contains(QLatin1String("failed")), qPrintable(line));
    }

    // A stop that comes before the thread made its engine still ends the script, without an error.
    void stopRightAfterStartRunsNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addRow("js") << "JavaScript" << "while (true) {}";
        QTest::addRow("line") << "WebScripting" << "Function=ProbeOrigin";
    }
    void stopRightAfterStartRunsNothing()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        ScriptRig s;
        QVERIFY(s.runner().start(script("Early", code, language), nullptr));
        s.runner().stop("Early");
        QVERIFY(s.runner().waitStopped(1000));
        QVERIFY(s.probeOrigins.isEmpty());
        QCOMPARE(s.console(), (QStringList{"Starting Script \"Early\"", "Stopping Script \"Early\""}));
    }

    // The calls of a script carry the origin of the chain that started it: never the operator's,
    // and an API start keeps the API's origin, so a script cannot lift an API caller's rights.
    void scriptCallsCarryTheStartersOrigin_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("callerOrigin");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("scriptOrigin");
        const QString code = QStringLiteral("API.Function(\"ProbeOrigin\")");
        QTest::addRow("stored, from the UI") << "ScriptStart" << "Probe" << int(kelm::OriginUser) << true
                                             << int(kelm::OriginAutomation);
        QTest::addRow("stored, from a trigger") << "ScriptStart" << "Probe" << int(kelm::OriginAutomation) << true
                                                << int(kelm::OriginAutomation);
        QTest::addRow("stored, from the API") << "ScriptStart" << "Probe" << int(kelm::OriginApi) << true
                                              << int(kelm::OriginApi);
        QTest::addRow("dynamic, from the UI") << "ScriptStartDynamic" << code << int(kelm::OriginUser) << true
                                              << int(kelm::OriginAutomation);
        QTest::addRow("dynamic line script, from the UI") << "ScriptStartDynamic" << "Function=ProbeOrigin"
                                                          << int(kelm::OriginUser) << true << int(kelm::OriginAutomation);
        QTest::addRow("dynamic, from the API") << "ScriptStartDynamic" << code << int(kelm::OriginApi) << false << -1;
    }
    void scriptCallsCarryTheStartersOrigin()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(int, callerOrigin);
        QFETCH(bool, started);
        QFETCH(int, scriptOrigin);
        ScriptRig s;
        s.rig.engine->setScripts({script("Probe", "API.Function(\"ProbeOrigin\");")});
        const kelm::FunctionResult result = s.rig.call(function, {}, value, {}, {}, {}, callerOrigin);
        QCOMPARE(result.ok, started);
        if (!started) {
            QVERIFY(!s.runner().isRunning("Dynamic"));
            return;
        }
        QTRY_VERIFY(!s.probeOrigins.isEmpty() && !s.runner().isRunning(function == "ScriptStart" ? "Probe" : "Dynamic"));
        QCOMPARE(s.probeOrigins, QList<int>{scriptOrigin});
    }

    // A script that the API started cannot start code of its own through ScriptStartDynamic.
    void apiStartedScriptCannotStartDynamicCode()
    {
        ScriptRig s;
        s.rig.engine->setScripts(
            {script("Launcher", "API.Function(\"ScriptStartDynamic\", \"\", \"API.Function('ProbeOrigin')\");")});
        QVERIFY(s.rig.call("ScriptStart", {}, "Launcher", {}, {}, {}, kelm::OriginApi).ok);
        QTRY_VERIFY(!s.runner().isRunning("Launcher"));
        QVERIFY(s.probeOrigins.isEmpty());
        QVERIFY(s.console().contains(
            "Launcher: Function ScriptStartDynamic failed: ScriptStartDynamic is disabled from the API for security."));
    }

    // The script API of the prelude, each line's console output as the script ends.
    void scriptApi_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines"); // between "Starting" and "Stopping"
        QTest::addRow("succeeding call writes nothing") << "Console.WriteLine(API.Function(\"ProbeOrigin\"))"
                                                        << QStringList{"true"};
        QTest::addRow("unknown function")
            << "console.log(API.Function(\"NoSuchThing\"))"
            << QStringList{"Api: Function NoSuchThing failed: No suitable Function could be found.", "false"};
        QTest::addRow("console.log joins with blanks") << "console.log('a', 1, true)" << QStringList{"a 1 true"};
        QTest::addRow("find by number and title")
            << "var i = Input.Find('2'); console.log(i.Title, i.Number, Input.Find('Colour 1').Number, i.State)"
            << QStringList{"Colour 2 2 1 Paused"};
        QTest::addRow("nothing found") << "console.log(Input.Find('nothing') === null)" << QStringList{"true"};
        QTest::addRow("replay documents are empty") << "console.log('[' + API.ReplayXML() + API.ReplayEventsXML() + ']')"
                                                    << QStringList{"[]"};
        QTest::addRow("sleep values that return at once")
            << "Sleep('abc'); Sleep(-5); Sleep(0); Sleep(); console.log('done')" << QStringList{"done"};
        QTest::addRow("state document") << "console.log(API.XML().indexOf('<zovo>') >= 0)" << QStringList{"true"};
        QTest::addRow("text field read")
            << "var t = Input.Find('Lower third'); console.log(t.Text('Headline.Text'), '[' + t.Text('headline.text') + ']',"
               " '[' + Input.Find('1').Text('Headline.Text') + ']')"
            << QStringList{"Hello <world> [] []"};
        QTest::addRow("wait polls once with 0") << "console.log(Input.Find('1').WaitForCompletion(0))"
                                                << QStringList{"false"};
        QTest::addRow("error ends the script") << "console.log('before');\nnoSuchName();\nconsole.log('after')"
                                               << QStringList{"before", "Api: Error Line 2: ReferenceError: noSuchName is not defined"};
        QTest::addRow("top-level return") << "console.log('a'); return; console.log('b')" << QStringList{"a"};
    }
    void scriptApi()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, lines);
        ScriptRig s;
        QVERIFY2(s.runToEnd(script("Api", code)), qPrintable(s.console().join('\n')));
        QStringList expected{"Starting Script \"Api\""};
        expected << lines << "Stopping Script \"Api\"";
        QCOMPARE(s.console(), expected);
    }

    void objectArgumentsReachTheCall()
    {
        ScriptRig s;
        QList<FunctionCall> calls;
        QObject::connect(s.rig.engine.get(), &kelm::Engine::functionExecuted, s.rig.engine.get(),
                         [&](const FunctionCall &call, const kelm::FunctionResult &) { calls << call; });
        QVERIFY(s.runToEnd(script("Args", "API.Function('ProbeOrigin', {Input: '1', Value: 'hello', SelectedName: 'T.Text'});\n"
                                          "API.Function('ProbeOrigin', Input.Find('2'), 'v');\n"
                                          "API.Function('ProbeOrigin', '1', 'hello', undefined, 'T.Text', '0');\n"
                                          "Overlay.Find(2).Out();\n"
                                          "Input.Find('3').Text('Headline.Text', 'new');")));
        QCOMPARE(calls.size(), 5);
        QCOMPARE(calls[0].input + '|' + calls[0].value + '|' + calls[0].selectedName, QStringLiteral("1|hello|T.Text"));
        QCOMPARE(calls[1].input, s.rig.keys[1].toString(QUuid::WithoutBraces));
        QCOMPARE(calls[2].duration + '|' + calls[2].selectedName + '|' + calls[2].selectedIndex, QStringLiteral("|T.Text|0"));
        QCOMPARE(calls[3].function, QStringLiteral("OverlayInput2Out"));
        QCOMPARE(calls[4].function + '|' + calls[4].value + '|' + calls[4].selectedName,
                 QStringLiteral("SetText|new|Headline.Text"));
        QCOMPARE(calls[4].input, s.rig.keys[2].toString(QUuid::WithoutBraces));
    }

    void lineScriptRunsItsLinesInOrder()
    {
        ScriptRig s;
        QVERIFY(s.runToEnd(script("Lines", "Function=ProbeOrigin&Value=one\r\n\nSleep 10\nfunction=probeorigin&value=Hello%20World\n"
                                           "Function=NoSuchThing\nFunction=ProbeOrigin&Value=three",
                                  "webscripting")));
        QCOMPARE(s.probeValues, (QStringList{"one", "Hello World", "three"}));
        QCOMPARE(s.probeOrigins, (QList<int>{2, 2, 2}));
        QVERIFY(s.console().contains("Lines: Function NoSuchThing failed: No suitable Function could be found."));
    }

    void runnerEdges()
    {
        ScriptRig s;
        ScriptRunnerImpl &runner = s.runner();
        QSignalSpy changed(&runner, &ScriptRunnerImpl::runningChanged);
        QCOMPARE(runner.runningTime("Script1"), -1);
        QVERIFY(runner.waitStopped(0));

        QString error = "stale";
        QVERIFY(!runner.start(script("Bad", "var = ;"), &error));
        QVERIFY(error.startsWith("Error Line 1:"));
        QCOMPARE(s.console(), QStringList{"Bad: " + error});
        QVERIFY(!runner.isRunning("Bad"));

        QVERIFY(runner.start(script("Script1", "Sleep(60000)"), &error));
        error = "stale";
        QVERIFY(runner.start(script("Script1", "Sleep(1)"), &error)); // running already
        QVERIFY(error.isEmpty());
        QVERIFY(runner.start(script("script1", "Sleep(60000)"), &error)); // another run
        QVERIFY(runner.isRunning("Script1") && runner.isRunning("script1"));
        QVERIFY(runner.runningTime("Script1") >= 0);
        QCOMPARE(s.console().count("Starting Script \"Script1\""), 1);
        QCOMPARE(changed.count(), 2);

        runner.stop("nothing");
        runner.stopAll();
        QVERIFY(runner.isRunning("Script1")); // until the thread has ended
        QVERIFY(runner.waitStopped(1000));
        QCOMPARE(changed.count(), 4);
    }

    // A production's script started from the API that allocates without end, or that never
    // waits, is stopped at its budget while the engine goes on answering calls; one that keeps
    // calling the API is never stopped for time. The runner and the console say why.
    void budgetsStopRunawayScripts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("memoryMb");
        QTest::addColumn<int>("turnSeconds");
        QTest::addColumn<QString>("reason");
        QTest::addRow("allocates without end") << "var s = \"x\"; while (true) s = s + s;" << 64 << 60
                                               << "it used more than 64 MB of memory.";
        QTest::addRow("never yields") << "while (true) {}" << 256 << 1
                                      << "it ran for more than 1 s without waiting (Sleep) or calling the API.";
        QTest::addRow("calls without end") << "for (;;) API.Function(\"ProbeOrigin\");" << 256 << 1 << QString();
    }
    void budgetsStopRunawayScripts()
    {
        QFETCH(QString, code);
        QFETCH(int, memoryMb);
        QFETCH(int, turnSeconds);
        QFETCH(QString, reason);
        kelm::Settings settings;
        settings.scriptingMemoryLimitMb = memoryMb;
        settings.scriptingTurnLimitSeconds = turnSeconds;
        ScriptRig s(settings);
        ScriptDef greedy = script("Greedy", code);
        greedy.inPreset = true;
        s.rig.engine->setScripts({greedy});
        QVERIFY(s.rig.call("ScriptStart", {}, "Greedy", {}, {}, {}, kelm::OriginApi).ok);
        QElapsedTimer running;
        running.start();
        int answered = 0;
        // A script that is not stopped by a budget is stopped here, past its time budget.
        while (s.runner().isRunning("Greedy") && running.elapsed() < 30000) {
            QVERIFY(s.rig.call("ProbeOrigin", {}, "test", {}, {}, {}, kelm::OriginUser).ok);
            ++answered;
            if (reason.isEmpty() && running.elapsed() > 2500)
                s.runner().stop("Greedy");
            QTest::qWait(20);
        }
        QVERIFY(!s.runner().isRunning("Greedy"));
        QVERIFY(answered > 0);
        QCOMPARE(s.runner().endReason("Greedy"), reason);
        QCOMPARE(s.console().contains("Greedy: Stopped: " + reason), !reason.isEmpty());
        QCOMPARE(s.console().last(), QStringLiteral("Stopping Script \"Greedy\""));
    }

    void consoleKeepsTheLast300Lines()
    {
        ScriptRig s;
        QVERIFY(s.runToEnd(script("Many", "for (var i = 1; i <= 305; ++i) console.log('line ' + i)")));
        const QStringList lines = s.console();
        QCOMPARE(lines.size(), 300);
        QCOMPARE(lines.first(), QStringLiteral("line 7"));
        QCOMPARE(lines.last(), QStringLiteral("Stopping Script \"Many\""));
    }

    // The engine's global scripts follow "scripting/list"; the production's own stay.
    void globalScriptsFollowTheSettings()
    {
        kelm::Settings settings;
        settings.scriptingList = kelm::scriptsToJson({script("Global", "Sleep(1)")});
        EngineRig rig(settings);
        ScriptDef local = script("Local", "Sleep(1)");
        local.inPreset = true;
        rig.engine->setScripts({local});
        rig.addModule<ScriptingModule>();
        QCOMPARE(rig.engine->scripts.size(), 2);
        QCOMPARE(rig.engine->scripts.at(0).name, QStringLiteral("Global"));
        QCOMPARE(rig.engine->scripts.at(1).name, QStringLiteral("Local"));
        QVERIFY(rig.engine->services().find<kelm::ScriptRunner>());

        settings.scriptingList = kelm::scriptsToJson({script("Other", "Sleep(1)")});
        rig.engine->applySettings(settings);
        QCOMPARE(rig.engine->scripts.size(), 2);
        QCOMPARE(rig.engine->scripts.at(0).name, QStringLiteral("Other"));
        QVERIFY(rig.engine->scripts.at(1).inPreset);
    }
};

VASK_TEST_CLASS(ScriptsTest)
#include "tst_scripts.moc"
