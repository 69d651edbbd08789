/*
 * Connects the live pen to the engine: it supplies the maker and the source of telestrator inputs,
 * hands out their documents and decides which background lies under a drawing. The other live pen
 * code reaches the shared drawings through runtimeOf. Once attached, the module prunes the
 * documents each time the engine reports that its inputs changed.
 */
#include "livepen/livepenmodule.h"

#include "core/engine.h"
#include "core/inputkinds.h"
#include "livepen/livepensource.h"
#include "livepen/telestratorinput.h"
#include "livepen/vocabulary.h"

#include <QSet>

namespace kelm::livepen {

Runtime *runtimeOf(const Engine &engine)
{
    auto *module = engine.module<LivePenModule>();
    return module ? &module->runtime() : nullptr;
}

bool isTelestrator(const InputItem *input)
{
    return input && input->type == InputKind::LivePen;
}

Document &documentForInput(Engine &engine, const QUuid &input)
{
    Document &document = runtimeOf(engine)->document(input);
    const QSize output = engine.settings().displayOutputSize;
    // Guards the division; without a height the document keeps the ratio it had.
    if (output.height() > 0)
        document.setAspectRatio(double(output.width()) / output.height());
    return document;
}

void pruneDocuments(Engine &engine)
{
    Runtime *runtime = runtimeOf(engine);
    if (!runtime)
        return;
    QSet<QUuid> kept;
    for (const InputItem &input : engine.state().inputs) {
        if (isTelestrator(&input))
            kept.insert(input.key);
    }
    for (const Engine::RemovedInput &removed : std::as_const(engine.removedInputs)) {
        if (isTelestrator(&removed.item))
            kept.insert(removed.item.key);
    }
    // documentKeys() returns a list of its own, so removing documents inside the loop is fine.
    for (const QUuid &key : runtime->documentKeys()) {
        if (!kept.contains(key))
            runtime->removeDocument(key);
    }
}

void LivePenModule::registerSources(media::SourceKinds &kinds)
{
    kinds.insert(InputKind::LivePen, &createLivePenSource);
}

void LivePenModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"Telestrator", "LivePen"}, [this](const AddInputRequest &request, FunctionResult *result) {
        *result = addTelestratorInput(engine(), request.rest);
        return true;
    });
}

void LivePenModule::attached()
{
    // With the runtime as context object, the connection ends when the runtime is destroyed.
    QObject::connect(&engine(), &Engine::inputsChanged, &m_runtime, [this] { pruneDocuments(engine()); });
}

QUuid LivePenModule::backgroundInput(const InputItem &input) const
{
    if (!isTelestrator(&input))
        return QUuid();
    const QUuid background = input.livePen.background;
    // A pen cannot be its own background, and an input that has since been removed counts as none.
    if (background.isNull() || background == input.key || !engine().findInput(background))
        return QUuid();
    const Document *document = m_runtime.findDocument(input.key);
    if (input.livePen.frozen && document && !document->background().isNull())
        return QUuid(); // the frozen still is part of the drawing's own picture
    return background;
}

void LivePenModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    out += stateXml(engine(), input);
}

} // namespace kelm::livepen
