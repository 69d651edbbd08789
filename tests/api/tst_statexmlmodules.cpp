/*
 * Checks that a module added to an engine can put its own elements into the document built by
 * ApiServer::buildStateXml. A stub module writes a marker for each input it is handed and another
 * for the document as a whole. The test adds that module and one input, builds the text, then
 * finds each marker by its place among the surrounding tags.
 */
#include "api/apiserver.h"
#include "common/testmain.h"
#include "core/engine.h"

#include <QTest>

using namespace kelm;

namespace {

// Describes itself inside every input element and once at the end of the document.
class DescribingModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("describing"); }
    void appendInputStateXml(const InputItem &input, QString &out) const override
    {
        out += QStringLiteral("<described title=\"%1\" />").arg(input.title);
    }
    void appendStateXml(QString &out) const override { out += QStringLiteral("<describing on=\"True\" />"); }
};

} // namespace

class StateXmlModulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modulesDescribeThemselvesInTheDocument()
    {
        Engine engine(std::make_shared<ManualClock>());
        engine.addModule(std::make_unique<DescribingModule>(engine));
        QVERIFY(engine.executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("Blank"), {}, {}, {}, OriginUser).ok);
        const QString xml = ApiServer::buildStateXml(engine);
        // indexOf gives -1 for missing text, so input >= 0 followed by strictly rising positions
        // also proves that all three strings were found.
        const qsizetype input = xml.indexOf(QLatin1String("<input "));
        const qsizetype described = xml.indexOf(QLatin1String("<described title=\"Blank\" />"));
        const qsizetype inputEnd = xml.indexOf(QLatin1String("</input>"));
        QVERIFY(input >= 0 && input < described && described < inputEnd);
        // A module's root elements follow the production's own, before the dynamic values.
        QVERIFY(xml.contains(QLatin1String("</audio><describing on=\"True\" /><dynamic>")));
    }
};

VASK_TEST_CLASS(StateXmlModulesTest)
#include "tst_statexmlmodules.moc"
