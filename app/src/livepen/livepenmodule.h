// The live pen as the engine sees it: the runtime of drawings, the LivePen functions, the
// Telestrator kind of AddInput, the stored "livePen" section, each pen's state element and the
// live background drawn under a drawing. Reached with engine.module<livepen::LivePenModule>().
// GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "livepen/runtime.h"

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::livepen {

class LivePenModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("livepen"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
    // The source of Telestrator inputs.
    void registerSources(media::SourceKinds &kinds) override;
    void attached() override;
    // A live background input under a drawing that is not frozen.
    QUuid backgroundInput(const InputItem &input) const override;
    void writeProductionXml(QXmlStreamWriter &xml) const override;
    void readProductionXml(const ProductionSections &sections) override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;

    Runtime &runtime() { return m_runtime; }
    const Runtime &runtime() const { return m_runtime; }

private:
    Runtime m_runtime;
};

// The engine's live-pen runtime; null when the module was not added.
Runtime *runtimeOf(const Engine &engine);
bool isTelestrator(const InputItem *input);
// The input's document with the aspect ratio of the engine's output picture.
Document &documentForInput(Engine &engine, const QUuid &input);
// Drops the documents of inputs that are neither in the production nor among the removed
// inputs that can still come back.
void pruneDocuments(Engine &engine);
// The XML state element of a telestrator input; empty for other inputs.
QString stateXml(const Engine &engine, const InputItem &input);

} // namespace kelm::livepen
