// A subsystem joins the program as one folder plus a line in the module list and one in the UI's.
// The probe below is such a subsystem, written here only: an AddInput kind, a source, a stored
// element, a state attribute, an input settings page and a service. Each case shows one of them
// working through the real seams, with the program's own modules around it.
#include "api/apiserver.h"
#include "app/modules.h"
#include "common/testmain.h"
#include "core/clock.h"
#include "core/engine.h"
#include "core/enginemodule.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "core/xmlescape.h"
#include "media/sourcekinds.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetxml.h"
#include "preset/productiondocument.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"
#include "ui/uiregistry.h"

#include <QLabel>
#include <QTest>
#include <QXmlStreamWriter>

using namespace kelm;

namespace {

// The probe's inputs are of a kind that has no source or page in the program yet.
constexpr int kProbeKind = InputKind::Virtual;
// Tells the probe's inputs from others of the same kind: the word "alpha" is stored in the file
// field as "probe:alpha".
const QString kProbeMarker = QStringLiteral("probe:");

// Both tests are needed, since kProbeKind is a kind of the program and not the probe's own. The
// element writer, the source factory and the state attribute ask this before they touch an input.
bool isProbe(const InputItem &item)
{
    return item.type == kProbeKind && item.file.startsWith(kProbeMarker);
}

// What the probe offers other subsystems while it runs.
struct ProbeService
{
    // Raised through the pointer the service registry hands out, so the service case needs the
    // real object behind it.
    int asked = 0;
};

// The probe's element of a stored input keeps its word, which no element of the engine stores
// for this kind.
void readProbeElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // Without an open input the element is ignored. A missing attribute reads as empty text and
    // clears the name.
    if (InputItem *input = context.input())
        input->deviceName = attributes.value(QLatin1String("word")).toString();
}

// Returns before the start tag, so an input without the marker gets no trace of the probe in the
// stored text. For the word "delta" the result is <probe word="delta"/>, self-closed because
// nothing is written between start and end.
void writeProbeElement(QXmlStreamWriter &xml, const InputItem &input)
{
    if (!isProbe(input))
        return;
    xml.writeStartElement(QStringLiteral("probe"));
    xml.writeAttribute(QStringLiteral("word"), input.deviceName);
    xml.writeEndElement();
}

// Adds no behaviour to ExtraSource; it is a distinct type that a dynamic_cast can recognise.
class ProbeSource : public media::ExtraSource
{
public:
    using ExtraSource::ExtraSource;
    // Shared by the whole process and raised by the factory, not by the constructor. A case must
    // compare it with the value it had before.
    static inline int made = 0;
};

// The overrides fill the registries they are handed, and the lambdas in them capture nothing, so
// they do not depend on the module's address. The service is different: the registry then holds a
// pointer into this object.
class ProbeModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("probe"); }
    QStringList dependsOn() const override { return {QStringLiteral("preset")}; }

    void registerInputKinds(InputKindRegistry &kinds) override
    {
        // True means that the request was recognised, not that it succeeded; a refusal is told by
        // the error text. "Probe|alpha" arrives here with "alpha" as the rest, "Probe|" with
        // nothing.
        kinds.addReader({"Probe"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
            if (request.rest.isEmpty()) {
                error = QStringLiteral("Probe needs a word.");
                return true;
            }
            // The word goes into three fields with different readers: the title for display, the
            // file behind the marker for isProbe() and the state attribute, and the device name
            // for the stored element. The type selects the source factory.
            item.type = kProbeKind;
            item.title = request.rest;
            item.file = kProbeMarker + request.rest;
            item.deviceName = request.rest;
            return true;
        });
    }
    void registerSources(media::SourceKinds &kinds) override
    {
        kinds.insert(kProbeKind, [](const InputItem &item, const media::SourceSetup &setup,
                                    QObject *parent) -> media::MediaSource * {
            // The factory is registered for the whole kind, so an input without the marker can
            // reach it; null says that the probe makes no source for it.
            if (!isProbe(item))
                return nullptr;
            ++ProbeSource::made;
            return new ProbeSource(item, setup.context, parent);
        });
    }
    void registerInputElements(preset::InputElements &elements) const override
    {
        // The places are offsets from the program's own constants and move with them. The
        // OpenInput scope fits readProbeElement(), which writes to the input being read.
        elements.addReader(preset::place::kProductionElements + 50,
                           {"probe", preset::ReadScope::OpenInput, &readProbeElement});
        elements.addInputWriter(preset::place::kInputElements + 50, &writeProbeElement);
    }
    void appendInputStateAttributes(const InputItem &input, QString &out) const override
    {
        // Appends to the attributes already in the text, hence the leading blank. The marker is
        // cut off before escaping: "probe:a&b" becomes "a&b" and is written as probe="a&amp;b". A
        // bare ampersand would make the document malformed.
        if (isProbe(input))
            out += QStringLiteral(" probe=\"%1\"").arg(xmlEscaped(input.file.mid(kProbeMarker.size())));
    }
    // Hands out the address of a member; the module keeps ownership, so stop() must withdraw the
    // same pointer before the module goes away.
    void start() override { engine().services().provide<ProbeService>(&m_service); }
    void stop() override { engine().services().withdraw<ProbeService>(&m_service); }

private:
    // Exists as long as the module does, but can be looked up just between start() and stop().
    ProbeService m_service;
};

// The probe's line of the UI module list.
void installProbeUi(ui::UiRegistry &registry)
{
    registry.addInputSettingsPage({.id = QStringLiteral("probe"),
                                   .order = 1000,
                                   .title = {nullptr, "Probe"},
                                   .kinds = {kProbeKind},
                                   .make = [](const ui::InputSettingsPageContext &context) -> QWidget * {
                                       // The key may name no input, in which case the label stays
                                       // empty. The label is created without a parent, so the
                                       // caller of make has to take it over.
                                       const InputItem *input = context.engine.findInput(context.key);
                                       return new QLabel(input ? input->title : QString());
                                   }});
}

// The program's module list with the probe's line after it.
void installWithProbe(Engine &engine)
{
    app::installModules(engine);
    engine.addModule(std::make_unique<ProbeModule>(engine));
}

// Goes through the public AddInput function and not straight to the reader: "alpha" is sent as
// "Probe|alpha". The last added input is read after a success alone, because after a refusal it
// could be the key of an earlier one. Callers check for the null id.
QUuid addProbe(Engine &engine, const QString &word)
{
    const FunctionResult result =
        engine.executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("Probe|") + word, {}, {}, {}, 0);
    return result.ok ? engine.lastAddedInput : QUuid();
}

} // namespace

// Cases that need an engine build their own on a manual clock, so inputs and services do not carry
// over. The static source counter does.
class ModuleSeamTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void probeJoinsBesideTheProgramsModules()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        QVERIFY2(engine.refusedModules().isEmpty(), qPrintable(engine.refusedModules().join(u' ')));
        QVERIFY(engine.module<ProbeModule>());
    }

    void addInputMakesTheProbesKind()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        preset::newBlankProduction(engine);
        const QUuid key = addProbe(engine, QStringLiteral("alpha"));
        QVERIFY(!key.isNull());
        const InputItem *input = engine.findInput(key);
        QVERIFY(input);
        QCOMPARE(input->type, kProbeKind);
        QCOMPARE(input->title, QStringLiteral("alpha"));

        // An empty word must fail the call, and the reader's error text must come back as the
        // message.
        const FunctionResult refused =
            engine.executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("Probe|"), {}, {}, {}, 0);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, QStringLiteral("Probe needs a word."));
    }

    void theSourceTableMakesTheProbesSource()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        preset::newBlankProduction(engine);
        const QUuid key = addProbe(engine, QStringLiteral("beta"));
        QVERIFY(!key.isNull());

        // Declared before the table, so it is destroyed after it and the parent outlives the table
        // that uses it.
        QObject owner;
        media::SourceSetup setup;
        setup.context.engine = &engine;
        media::SourceTable table(media::inputSourceKinds(engine), setup, &owner);
        const int before = ProbeSource::made;
        // The input was added through the engine, but the table is built here by hand, so the
        // factory runs in this call and the counter rises by one.
        QVERIFY(table.syncInput(*engine.findInput(key)));
        QCOMPARE(ProbeSource::made, before + 1);
        QVERIFY(dynamic_cast<ProbeSource *>(table.source(key)));
    }

    void aStoredProductionKeepsTheProbesElement()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        preset::newBlankProduction(engine);
        const QUuid key = addProbe(engine, QStringLiteral("delta"));
        QVERIFY(!key.isNull());

        // The same rows serve writing and reading, so a match shows that the probe's writer and
        // reader agree.
        const preset::InputElements elements = preset::inputElementsOf(engine);
        const QByteArray stored = writePresetXml(elements, preset::toPresetDocument(engine));
        QVERIFY2(stored.contains("<probe word=\"delta\"/>"), stored.constData());

        // A fresh document: the word found in it can come from the stored text alone, not from the
        // engine's input.
        preset::PresetDocument document;
        QString error;
        QVERIFY2(readPresetXml(elements, stored, &document, &error), qPrintable(error));
        const auto found = std::find_if(document.inputs.cbegin(), document.inputs.cend(),
                                        [&](const InputItem &item) { return item.key == key; });
        QVERIFY(found != document.inputs.cend());
        QCOMPARE(found->deviceName, QStringLiteral("delta"));

        // Without the probe's rows the element is passed over and the word is not kept.
        Engine plain(std::make_shared<ManualClock>());
        app::installModules(plain);
        preset::PresetDocument without;
        QVERIFY(readPresetXml(preset::inputElementsOf(plain), stored, &without, &error));
        const auto other = std::find_if(without.inputs.cbegin(), without.inputs.cend(),
                                        [&](const InputItem &item) { return item.key == key; });
        // The input itself must survive an unknown child element; just the word is lost.
        QVERIFY(other != without.inputs.cend());
        QVERIFY(other->deviceName.isEmpty());
    }

    void theStateDocumentCarriesTheProbesAttribute()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        preset::newBlankProduction(engine);
        // The ampersand makes the case fail if the attribute is written unescaped.
        QVERIFY(!addProbe(engine, QStringLiteral("a&b")).isNull());
        const QString document = ApiServer::buildStateXml(engine);
        QVERIFY2(document.contains(QStringLiteral(" probe=\"a&amp;b\"")), qPrintable(document));
    }

    void theServiceLivesFromStartToStop()
    {
        Engine engine(std::make_shared<ManualClock>());
        installWithProbe(engine);
        // Installing a module is not enough: the service must be absent until startModules() has
        // run.
        QVERIFY(!engine.services().find<ProbeService>());
        preset::newBlankProduction(engine);
        engine.startModules();
        ProbeService *service = engine.services().find<ProbeService>();
        QVERIFY(service);
        ++service->asked;
        engine.stopModules();
        QVERIFY(!engine.services().find<ProbeService>());
    }

    void theInputSettingsWindowListsTheProbesPage()
    {
        // Needs no engine, since the page is looked up but its make function is not called.
        ui::UiRegistry registry;
        installProbeUi(registry);
        const auto pages = registry.inputSettingsPages(kProbeKind, ui::InputSettingsPage::List);
        QCOMPARE(pages.size(), size_t(1));
        QCOMPARE(pages.front()->id, QStringLiteral("probe"));
        // A page is listed for the kinds it names, so the video kind gets none. The lookup by id
        // must return the very page listed above, as the pointers are compared.
        QVERIFY(registry.inputSettingsPages(InputKind::Video, ui::InputSettingsPage::List).empty());
        QCOMPARE(registry.inputSettingsPage(QStringLiteral("probe")), pages.front());
    }
};

VASK_TEST_CLASS(ModuleSeamTest)
#include "tst_moduleseam.moc"
