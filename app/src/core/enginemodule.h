// A subsystem as the engine sees it. Each area that adds to the production (replay, news,
// layouts, preset files ...) gives the engine one module; the module list says in which order
// they are added, and the engine calls every hook of every module in that order.
// GUI thread, like the engine. Every hook has a default that does nothing.
#pragma once

#include "core/functionresult.h"
#include "core/productionsection.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

class QXmlStreamWriter;

namespace kelm {

class Engine;
class FunctionRegistry;
class InputKindRegistry;
class InputPictureMakers;
struct FunctionCall;
struct InputItem;
struct Scene;
struct SceneInput;
struct SwitcherState;

namespace media {
// Defined by the sources area, which core does not include: core only passes it along.
class SourceKinds;
} // namespace media

namespace preset {
// Defined by the preset area, which core does not include: core only passes it along.
class InputElements;
} // namespace preset

class EngineModule
{
public:
    // Where a module's tick step runs among the engine's own steps of the frame.
    enum class TickStage {
        AfterOverlays,    // volume fades, titles
        AfterAnimations,  // replay
        AfterFadeToBlack, // countdowns
        WithTriggers,     // play lists, after the trigger queue ran
        AfterTriggers,    // YouTube, AI camera, news graphics and runtime, layouts
        AfterFrame,       // outside the frame's queue hold: the overlay coverage check
    };
    // Where a module adds its layers to a scene.
    enum class SceneStage {
        Preview,        // on top of the preview scene
        Program,        // on top of the program scene
        VideoFinished,  // after the inputs and overlays of either scene are placed, before merging
    };
    explicit EngineModule(Engine &engine) : m_engine(engine) {}
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule &) = delete;
    EngineModule &operator=(const EngineModule &) = delete;

    virtual QString name() const = 0;

    // Called once when the module is added, after the modules before it registered theirs.
    virtual void registerFunctions(FunctionRegistry &registry) {}
    // Called once after registerFunctions.
    virtual void attached() {}

    // --- lifecycle ---
    // The names of the modules this one needs: the engine refuses it unless each was added
    // before it.
    virtual QStringList dependsOn() const { return {}; }
    // Called once for every module in list order after the blank production is made (in the
    // program; a test that needs it calls Engine::startModules); the module makes its long-running
    // objects here, finding what they need among the engine's services.
    virtual void start() {}
    // Called once in reverse list order before the engine goes, for a module that was started:
    // the objects made in start() go here.
    virtual void stop() {}

    // --- the frame ---
    virtual void tick(TickStage stage, qint64 nowMs, bool &changed) {}

    // --- scenes ---
    virtual void addSceneLayers(SceneStage stage, Scene &scene) const {}
    // Per input that the scene draws through the picture pipeline.
    virtual void animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const {}
    // The input drawn behind `input`, or null.
    virtual QUuid backgroundInput(const InputItem &input) const { return QUuid(); }
    // How many layer slots of the input its multi-box layout fills.
    virtual int boxCount(const QUuid &key) const { return 0; }

    // --- AddInput and the input list ---
    // Called once after registerFunctions: the module's AddInput kinds, asked before those
    // registered before them.
    virtual void registerInputKinds(InputKindRegistry &kinds) {}
    // Defaults a new input of any kind takes from the module's settings.
    virtual void prepareNewInput(InputItem &item) const {}
    // True when the module removes this input itself, with *result its answer.
    virtual bool removeInput(const QUuid &key, FunctionResult *result) { return false; }
    // The source factories of the module's input kinds, asked by the input source manager when
    // it is built, in module order, after the kinds the media area keeps itself.
    virtual void registerSources(media::SourceKinds &kinds) {}
    // The picture makers of the module's kinds that the media cache draws without a source,
    // asked when the cache is built.
    virtual void registerInputPictures(InputPictureMakers &makers) {}

    // --- the call road ---
    // A non-empty text refuses the call before it runs.
    virtual QString refuseCall(const FunctionCall &call) const { return QString(); }
    // Before a call runs, and after it succeeded, with preview and program as they were before it.
    virtual void beforeCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore) {}
    virtual void afterCall(const FunctionCall &call, const QUuid &previewBefore, const QUuid &programBefore) {}
    // A call for a secondary mix that the module answers itself: true with *result.
    virtual bool routeMixCall(const FunctionCall &call, FunctionResult *result) { return false; }

    // --- overlays and media ---
    virtual void overlayStarted(const QUuid &key) {}
    // True when the module ends the overlay on its own (an exit animation).
    virtual bool overlayEnding(int channel) { return false; }
    // True when the module handled the end of the input's media (a list moved on).
    virtual bool mediaCompleted(InputItem &input) { return false; }

    // --- the stored production ---
    // Writes the module's root elements of a stored production from the live one, after the
    // engine's own sections. Stored files name them: a name, once used, stays.
    virtual void writeProductionXml(QXmlStreamWriter &xml) const {}
    // A production was opened (or a blank one made): `sections` are its root elements that no
    // section of the engine reads. The module reads those it writes and returns to its blank
    // state where the production has none; it leaves the others alone.
    virtual void readProductionXml(const ProductionSections &sections) {}
    // A stored production with these inputs is about to replace the live one: a non-empty text
    // refuses the open, and the live production stays as it was.
    virtual QString refuseProduction(const QList<InputItem> &inputs) const { return QString(); }
    // The readers and writers of the elements the module's inputs keep in a stored production,
    // asked whenever the engine's table of them is built (preset::inputElementsOf).
    virtual void registerInputElements(preset::InputElements &elements) const {}

    // --- the state document ---
    // Appends the module's attributes of an input's start tag, every value escaped: after the
    // engine's attributes that every input has, before the sound attributes.
    virtual void appendInputStateAttributes(const InputItem &input, QString &out) const {}
    // Appends the module's child elements of an input element, every value escaped.
    virtual void appendInputStateXml(const InputItem &input, QString &out) const {}
    // Appends the module's elements of the document root, after the engine's elements of the
    // production and before the dynamic values.
    virtual void appendStateXml(QString &out) const {}

protected:
    Engine &engine() const { return m_engine; }

private:
    Engine &m_engine;
};

} // namespace kelm
