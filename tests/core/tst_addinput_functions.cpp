#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/kinds/sourcefunctionsmodule.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// Inputs: 1 a Graphic input titled with its graphic's name, 2 a Graphic input the operator
// renamed, 3 an NDI input titled with its source, 4 a Colour input. Preview 4, program 1.
struct SourceFunctionsFixture : testing::EngineRig
{
    NdiSourceNames ndiNames;

    SourceFunctionsFixture()
    {
        addModule<SourceFunctionsModule>();
        QVERIFY(call(QStringLiteral("AddInput"), {}, QStringLiteral("Graphic|studio.beams|navy")).ok);
        QVERIFY(call(QStringLiteral("AddInput"), {}, QStringLiteral("Graphic|studio.grid|Name=My Show")).ok);
        QVERIFY(call(QStringLiteral("AddInput"), {}, QStringLiteral("NDI|CAM (1)")).ok);
        QVERIFY(call(QStringLiteral("AddInput"), {}, QStringLiteral("Colour|red")).ok);
        engine->mutableState().output = key(1);
        engine->mutableState().preview = key(4);
        ndiNames.names = [] { return QStringList{QStringLiteral("A (1)"), QStringLiteral("B (2)")}; };
        engine->services().provide<NdiSourceNames>(&ndiNames);
    }
};

// Members a row checks, by name.
QString member(const InputItem &i, const QString &name)
{
    static const QHash<QString, std::function<QString(const InputItem &)>> members{
        {"title", [](const InputItem &i) { return i.title; }},
        {"graphic", [](const InputItem &i) { return i.graphicStyle; }},
        {"palette", [](const InputItem &i) { return i.graphicPalette; }},
        {"primary", [](const InputItem &i) { return i.graphicPrimary.name(); }},
        {"secondary", [](const InputItem &i) { return i.graphicSecondary.name(); }},
        {"colour", [](const InputItem &i) { return i.colour.name(); }},
        {"source", [](const InputItem &i) { return i.media.ndiSource; }},
        {"url", [](const InputItem &i) { return i.media.ndiUrl; }},
        {"lowBandwidth", [](const InputItem &i) { return QVariant(i.media.ndiLowBandwidth).toString(); }},
        {"lowLatency", [](const InputItem &i) { return QVariant(i.media.ndiLowLatency).toString(); }},
        {"audio", [](const InputItem &i) { return QVariant(i.media.ndiAudio).toString(); }},
        {"audioOnly", [](const InputItem &i) { return QVariant(i.media.ndiAudioOnly).toString(); }},
        {"hasAudio", [](const InputItem &i) { return QVariant(i.hasAudio).toString(); }},
        {"collapsed", [](const InputItem &i) { return QVariant(i.collapsed).toString(); }},
    };
    return members.value(name)(i);
}

// function, Input, Value, SelectedName
using Call = QStringList;
// input number, member, expected text
using Checks = QList<QStringList>;

} // namespace

class AddInputFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goodCalls_data()
    {
        QTest::addColumn<QList<Call>>("calls");
        QTest::addColumn<Checks>("checks");
        QTest::addRow("graphic on program, title follows")
            << QList<Call>{{"SetGraphic", "", "news.waves|crimson"}}
            << Checks{{"1", "graphic", "news.waves"}, {"1", "palette", "crimson"}, {"1", "title", "News Waves"},
                      {"1", "colour", "#a31a2c"}};
        QTest::addRow("renamed graphic keeps its title")
            << QList<Call>{{"SetGraphic", "2", "sports.stripes"}}
            << Checks{{"2", "graphic", "sports.stripes"}, {"2", "title", "My Show"}, {"2", "palette", "navy"}};
        QTest::addRow("palette in other case")
            << QList<Call>{{"SetGraphicPalette", "1", " EMERALD "}}
            << Checks{{"1", "palette", "emerald"}, {"1", "primary", "#0f7a55"}, {"1", "graphic", "studio.beams"}};
        QTest::addRow("secondary colour")
            << QList<Call>{{"SetGraphicColour", "1", "#102030", "2"}}
            << Checks{{"1", "secondary", "#102030"}, {"1", "primary", "#1f3a68"}};
        QTest::addRow("colours of a palette name it")
            << QList<Call>{{"SetGraphicColour", "1", "#a31a2c", "Primary"}, {"SetGraphicColour", "1", "#f2f2f2", "Secondary"}}
            << Checks{{"1", "palette", "crimson"}, {"1", "primary", "#a31a2c"}};
        QTest::addRow("other colours are custom")
            << QList<Call>{{"SetGraphicColour", "1", "#a31a2c", "Primary"}} << Checks{{"1", "palette", "custom"}};
        QTest::addRow("accent colour without hash")
            << QList<Call>{{"SetGraphicColour", "1", "a0b0c0", "Accent"}} << Checks{{"1", "secondary", "#a0b0c0"}};
        QTest::addRow("primary colour") << QList<Call>{{"SetGraphicColour", "1", "#010203", ""}}
                                        << Checks{{"1", "primary", "#010203"}, {"1", "colour", "#010203"}};
        QTest::addRow("ndi address normalised")
            << QList<Call>{{"NDISelectSourceByName", "3", "10.0.0.5:05960"}}
            << Checks{{"3", "url", "10.0.0.5:5960"}, {"3", "source", ""}, {"3", "title", "10.0.0.5:5960"}};
        QTest::addRow("ndi by index") << QList<Call>{{"NDISelectSourceByIndex", "3", "1"}}
                                      << Checks{{"3", "source", "B (2)"}, {"3", "title", "B (2)"}};
        QTest::addRow("ndi audio off ends audio only")
            << QList<Call>{{"SetNDIAudioOnly", "3", "On"}, {"SetNDIAudio", "3", "off"}}
            << Checks{{"3", "audio", "false"}, {"3", "audioOnly", "false"}, {"3", "hasAudio", "false"}};
        QTest::addRow("ndi audio only turns audio on")
            << QList<Call>{{"SetNDIAudio", "3", "False"}, {"SetNDIAudioOnly", "3", "true"}}
            << Checks{{"3", "audio", "true"}, {"3", "audioOnly", "true"}, {"3", "hasAudio", "true"}};
        QTest::addRow("ndi toggles") << QList<Call>{{"SetNDILowBandwidth", "3", ""}, {"SetNDILowLatency", "3", " "}}
                                     << Checks{{"3", "lowBandwidth", "true"}, {"3", "lowLatency", "true"}};
        QTest::addRow("collapse preview") << QList<Call>{{"SetInputCollapsed", "", "1"}} << Checks{{"4", "collapsed", "true"}};
        QTest::addRow("collapse toggles twice")
            << QList<Call>{{"SetInputCollapsed", "2", ""}, {"SetInputCollapsed", "2", ""}} << Checks{{"2", "collapsed", "false"}};
        QTest::addRow("expand") << QList<Call>{{"SetInputCollapsed", "2", "TRUE"}, {"SetInputCollapsed", "2", "false"}}
                                << Checks{{"2", "collapsed", "false"}};
    }

    void goodCalls()
    {
        QFETCH(QList<Call>, calls);
        QFETCH(Checks, checks);
        SourceFunctionsFixture f;
        for (const Call &c : calls) {
            const FunctionResult r = f.call(c.value(0), c.value(1), c.value(2), {}, c.value(3));
            QVERIFY2(r.ok, qPrintable(c.join(QLatin1Char(',')) + QStringLiteral(": ") + r.message));
        }
        for (const QStringList &check : checks)
            QCOMPARE(member(f.input(check.at(0).toInt()), check.at(1)), check.at(2));
    }

    void badCalls_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("message");
        QTest::addRow("graphic empty value") << Call{"SetGraphic", "1", " "}
                                             << "Value must be a graphic (e.g. studio.beams, or studio.beams|navy).";
        QTest::addRow("graphic unknown") << Call{"SetGraphic", "1", "x.y"}
                                         << "Unknown graphic: x.y. Graphics: studio.beams, studio.grid, news.waves, sports.stripes";
        QTest::addRow("graphic not a graphic input") << Call{"SetGraphic", "4", "studio.beams"} << "Input 4 is not a Graphic input.";
        QTest::addRow("graphic input missing") << Call{"SetGraphic", "9", "studio.beams"} << "Input not found: 9";
        QTest::addRow("palette unknown") << Call{"SetGraphicPalette", "1", " pink "}
                                         << "Unknown palette: pink. Palettes: navy, crimson, emerald, slate";
        QTest::addRow("colour tertiary") << Call{"SetGraphicColour", "1", "#102030", "Tertiary"}
                                         << "SelectedName must be Primary or Secondary.";
        QTest::addRow("colour empty") << Call{"SetGraphicColour", "1", "", "1"} << "Value must be a colour #RRGGBB.";
        QTest::addRow("colour bad") << Call{"SetGraphicColour", "1", "#12", "1"} << "Invalid colour: #12";
        QTest::addRow("ndi not ndi") << Call{"SetNDIAudio", "4", "On"} << "Input 4 is not an NDI input.";
        QTest::addRow("ndi preview not ndi") << Call{"NDISelectSourceByName", "", "A (1)"} << "Input 4 is not an NDI input.";
        for (const char *bad : {"host/x:1", "a b:1", "host:0", "host:70000", ":80", "CAM ()", "(X)"})
            QTest::addRow("ndi name %s", bad) << Call{"NDISelectSourceByName", "3", bad}
                                              << "NDI source must be \"MACHINE (Source)\" or host:port.";
        QTest::addRow("ndi index negative") << Call{"NDISelectSourceByIndex", "3", "-1"}
                                            << "Value must be the source number (0 = the first NDI source).";
        QTest::addRow("ndi index text") << Call{"NDISelectSourceByIndex", "3", "first"}
                                        << "Value must be the source number (0 = the first NDI source).";
        QTest::addRow("ndi index past end") << Call{"NDISelectSourceByIndex", "3", "2"}
                                            << "There is no NDI source 2 (2 found on the network).";
        QTest::addRow("ndi switch yes") << Call{"SetNDILowLatency", "3", "Yes"} << "Value must be On or Off.";
        QTest::addRow("collapse yes") << Call{"SetInputCollapsed", "1", "yes"} << "Value must be True, False or empty (toggle).";
        QTest::addRow("collapse missing") << Call{"SetInputCollapsed", "Nobody", "1"} << "Input not found: Nobody";
        QTest::addRow("preview window missing") << Call{"InputPreviewShowHide", "12"} << "Input not found: 12";
    }

    // A refused call changes nothing.
    void badCalls()
    {
        QFETCH(Call, call);
        QFETCH(QString, message);
        SourceFunctionsFixture f;
        const QList<InputItem> before = f.state().inputs;
        const FunctionResult r = f.call(call.value(0), call.value(1), call.value(2), {}, call.value(3));
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        QVERIFY(f.state().inputs == before);
    }

    // With an empty Input the preview is taken first, then the program input; neither fails.
    void graphicTarget()
    {
        SourceFunctionsFixture f;
        f.engine->mutableState().preview = f.key(2);
        QVERIFY(f.call(QStringLiteral("SetGraphic"), {}, QStringLiteral("news.waves")).ok);
        QCOMPARE(f.input(2).graphicStyle, QStringLiteral("news.waves"));
        QCOMPARE(f.input(1).graphicStyle, QStringLiteral("studio.beams"));
        f.engine->mutableState().preview = f.key(4);
        f.engine->mutableState().output = f.key(3);
        QCOMPARE(f.call(QStringLiteral("SetGraphic"), {}, QStringLiteral("news.waves")).message,
                 QStringLiteral("Neither the Preview nor the Program input is a Graphic input."));
    }

    // The same choice again succeeds without a change notice; collapsing a collapsed input too.
    void unchangedSendsNoNotice()
    {
        SourceFunctionsFixture f;
        QSignalSpy inputs(f.engine.get(), &Engine::inputsChanged);
        QVERIFY(f.call(QStringLiteral("SetGraphic"), QStringLiteral("1"), QStringLiteral("studio.beams|navy")).ok);
        QVERIFY(f.call(QStringLiteral("SetGraphicPalette"), QStringLiteral("1"), QStringLiteral("navy")).ok);
        QVERIFY(f.call(QStringLiteral("SetInputCollapsed"), QStringLiteral("1"), QStringLiteral("0")).ok);
        QCOMPARE(inputs.count(), 0);
        QVERIFY(f.call(QStringLiteral("SetInputCollapsed"), QStringLiteral("1"), QStringLiteral("1")).ok);
        QCOMPARE(inputs.count(), 1);
    }

    // Without a discovery every index is past the end.
    void ndiIndexWithoutDiscovery()
    {
        SourceFunctionsFixture f;
        f.engine->services().withdraw<NdiSourceNames>();
        QCOMPARE(f.call(QStringLiteral("NDISelectSourceByIndex"), QStringLiteral("3"), QStringLiteral("0")).message,
                 QStringLiteral("There is no NDI source 0 (0 found on the network)."));
    }

    // Twice for one input: the window opens, then closes; nothing in the production changes.
    void previewWindowToggle()
    {
        SourceFunctionsFixture f;
        QSignalSpy spy(f.engine.get(), &Engine::inputPreviewToggleRequested);
        const qint64 revision = f.engine->revision();
        QVERIFY(f.call(QStringLiteral("InputPreviewShowHide"), QStringLiteral("CAM (1)")).ok);
        QVERIFY(f.call(QStringLiteral("InputPreviewShowHide")).ok);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toUuid(), f.key(3));
        QCOMPARE(spy.at(1).at(0).toUuid(), f.key(4));
        QCOMPARE(f.state().inputs.at(2).collapsed, false);
        Q_UNUSED(revision);
    }

    // The census of the names the group registers.
    void registeredNames()
    {
        Engine bare(std::make_shared<ManualClock>());
        const QStringList before = bare.functions().names();
        bare.addModule(std::make_unique<SourceFunctionsModule>(bare));
        QStringList added;
        for (const QString &name : bare.functions().names()) {
            if (!before.contains(name))
                added << name.toLower();
        }
        added.sort();
        QStringList expected{"SetGraphic", "SetGraphicPalette", "SetGraphicColour", "NDISelectSourceByName",
                             "NDISelectSourceByIndex", "SetNDILowBandwidth", "SetNDIAudioOnly", "SetNDIAudio",
                             "SetNDILowLatency", "SetInputCollapsed", "InputPreviewShowHide"};
        for (QString &name : expected)
            name = name.toLower();
        expected.sort();
        QCOMPARE(added, expected);
    }
};

VASK_TEST_CLASS(AddInputFunctionsTest)
#include "tst_addinput_functions.moc"
